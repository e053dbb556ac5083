#include "utils/FileWriter.h"

#include "utils/FileHelper.h"
#include "utils/Logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kDraftSuffix = ".new";

std::mutex flushGuard;
FileWriter::Flush flushSeam;
std::mutex clockGuard;
FileWriter::Clock clockSeam;

FileWriter::TimePoint now() {
    const std::lock_guard lock{clockGuard};
    return clockSeam ? clockSeam() : std::chrono::steady_clock::now();
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

bool FileWriter::writeNewFile(const std::string& path, std::string_view bytes) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return false;
    }
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    bool written = true;
    while (written && !bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        written = count > 0;
        bytes.remove_prefix(written ? static_cast<std::size_t>(count) : 0);
    }
    return ::close(descriptor) == 0 && written;
}

FileWriter* FileWriter::getInstance() {
    // On a disk that has stopped answering, the thread is still in its write when the process ends, so the
    // writer is never taken down. Made after the log, the wait at the end runs while the log is still there.
    static FileWriter* const instance = new FileWriter;
    static const struct EndOfRun {
        // What ends the process next takes down what a write uses, so no write starts after this.
        ~EndOfRun() {
            instance->finishBeforeEnd();
            const std::lock_guard lock{instance->guard};
            instance->closed = true;
        }
    } endOfRun;
    return instance;
}

FileWriter::FileWriter() {
    // The log must outlive the writer's last line.
    Logger::getInstance();
    thread = std::thread{[this] { run(); }};
}

void FileWriter::write(const std::string& path, std::string bytes, const Commit& commit, Journal journal) {
    handOver(path, {std::move(bytes), commit, journal});
}

void FileWriter::remove(const std::string& path, const Commit& commit, Journal journal) {
    handOver(path, {std::nullopt, commit, journal});
}

void FileWriter::handOver(const std::string& path, Job job) {
    {
        const std::lock_guard lock{guard};
        const Count count = ++handedOver;
        Slot& slot = slots[path];
        const Journal journal = job.journal;
        slot.newest = std::make_shared<const Job>(std::move(job));
        if (slot.oldestWaiting == 0) {
            slot.oldestWaiting = count;
        }
        if (slot.sinceTaken == 0) {
            slot.sinceTaken = count;
        }
        const auto open = opened.find(std::this_thread::get_id());
        if (journal && open != opened.end() &&
            (!open->second.set->journal || open->second.set->journal == journal)) {
            open->second.set->journal = journal;
            join(path, slot, open->second.set);
        }
        if (!slot.set || slot.set->openIn == 0) {
            queue(path, slot);
        }
    }
    changed.notify_all();
}

void FileWriter::join(const std::string& path, Slot& slot, const std::shared_ptr<Set>& set) {
    if (!slot.set) {
        slot.set = set;
        set->paths.push_back(path);
    } else if (slot.set != set) {
        merge(slot.set, set);
    }
}

// The set that is open on a thread stays the one that the thread holds.
void FileWriter::merge(const std::shared_ptr<Set>& from, const std::shared_ptr<Set>& into) {
    // `from` may be a slot's own pointer, which the loop replaces, and may be the set's last owner.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<Set> absorbed = from;
    for (const std::string& path : absorbed->paths) {
        slots.at(path).set = into;
        into->paths.push_back(path);
    }
    into->openIn += absorbed->openIn;
    into->journaled.insert(into->journaled.end(), absorbed->journaled.begin(), absorbed->journaled.end());
    for (auto& [thread, open] : opened) {
        if (open.set == absorbed) {
            open.set = into;
        }
    }
}

FileWriter::Together::Together() {
    getInstance()->open();
}

FileWriter::Together::~Together() {
    getInstance()->close();
}

bool FileWriter::isTogether() const {
    const std::lock_guard lock{guard};
    return opened.contains(std::this_thread::get_id());
}

void FileWriter::open() {
    const std::lock_guard lock{guard};
    Opened& open = opened[std::this_thread::get_id()];
    if (open.depth++ == 0) {
        open.set = std::make_shared<Set>();
        open.set->openIn = 1;
    }
}

void FileWriter::close() {
    {
        const std::lock_guard lock{guard};
        const auto open = opened.find(std::this_thread::get_id());
        if (--open->second.depth > 0) {
            return;
        }
        const std::shared_ptr<Set> set = std::move(open->second.set);
        opened.erase(open);
        if (--set->openIn > 0) {
            return;
        }
        for (const std::string& path : set->paths) {
            queue(path, slots.at(path));
        }
    }
    changed.notify_all();
}

void FileWriter::whenOnDisk(std::function<void()> then) {
    addFence({0, std::move(then), std::nullopt});
}

void FileWriter::whenSettled(const std::string& path, std::function<void()> then) {
    addFence({0, std::move(then), path});
}

void FileWriter::addFence(Fence fence) {
    {
        const std::lock_guard lock{guard};
        fence.handedOver = handedOver;
        if (!isOnDisk(fence)) {
            fences.push_back(std::move(fence));
            return;
        }
    }
    fence.then();
}

bool FileWriter::isOnDisk(const Fence& fence) const {
    const auto passed = [&fence](const Slot& slot) { return slot.oldestWaiting > fence.handedOver; };
    if (fence.path) {
        const auto found = slots.find(*fence.path);
        return found == slots.end() || passed(found->second) || found->second.failed;
    }
    return std::ranges::all_of(slots, [&](const auto& entry) { return passed(entry.second); });
}

std::vector<FileWriter::Fence> FileWriter::takePassedFences() {
    std::vector<Fence> passed;
    std::erase_if(fences, [&](Fence& fence) {
        if (!isOnDisk(fence)) {
            return false;
        }
        passed.push_back(std::move(fence));
        return true;
    });
    return passed;
}

// A version that replaces a waiting one takes its turn.
void FileWriter::queue(const std::string& path, Slot& slot) {
    if (!std::exchange(slot.queued, true)) {
        turns.push_back(path);
    }
}

// A set that a thread holds open waits for it.
void FileWriter::retryFailed() {
    for (auto& [path, slot] : slots) {
        if (slot.failed && (!slot.set || slot.set->openIn == 0)) {
            queue(path, slot);
        }
    }
}

bool FileWriter::isBusy() const {
    return writing || (!closed && !turns.empty());
}

bool FileWriter::anyFailed() const {
    return std::ranges::any_of(slots, [](const auto& entry) { return entry.second.failed; });
}

void FileWriter::run() {
    std::unique_lock lock{guard};
    for (;;) {
        while (closed || turns.empty()) {
            if (closed || !anyFailed()) {
                changed.wait(lock);
            } else if (const auto left = nextRetry - now(); left > TimePoint::duration::zero()) {
                changed.wait_for(lock, left);
            } else {
                retryFailed();
                retryDelay = std::min(2 * retryDelay, kLongestRetryDelay);
            }
        }
        writeNext(lock);
    }
}

void FileWriter::writeNext(std::unique_lock<std::mutex>& lock) {
    const std::string path = std::move(turns.front());
    turns.pop_front();
    Slot& slot = slots.at(path);
    slot.queued = false;
    if (slot.set) {
        // An open set has its turn when it closes.
        if (slot.set->openIn == 0) {
            writeSet(lock, slot.set);
        }
        return;
    }
    slot.sinceTaken = 0;
    const std::shared_ptr<const Job> job = slot.newest;
    writing = true;
    lock.unlock();
    const bool done = job->commit(path, job->bytes);
    lock.lock();
    // Only this thread removes slots, so the reference still holds.
    if (done) {
        written(path, job);
        landed(lock);
        return;
    }
    if (!std::exchange(slot.failed, true)) {
        Logger::warn("FileWriter - cannot write %s, which is tried again until it holds", path.c_str());
    }
    nextRetry = now() + retryDelay;
    settle(lock);
}

// The journal holds the set's versions until each file has its own, so a kill in between leaves the next
// start what it needs to finish the set.
void FileWriter::writeSet(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Set>& set) {
    const std::shared_ptr<Set> taken = set;
    std::vector<std::shared_ptr<const Job>> jobs;
    Versions versions;
    for (const std::string& path : taken->paths) {
        Slot& slot = slots.at(path);
        slot.queued = false;
        slot.sinceTaken = 0;
        slot.set.reset();
        jobs.push_back(slot.newest);
        versions.emplace_back(path, slot.newest->bytes);
    }
    std::erase_if(turns, [&](const std::string& path) {
        return std::ranges::find(taken->paths, path) != taken->paths.end();
    });
    const Versions besides = journaledBesides(*taken);
    Versions journal = besides;
    journal.insert(journal.end(), versions.begin(), versions.end());
    writing = true;
    lock.unlock();
    const bool journalWritten = taken->journal(journal);
    bool done = journalWritten;
    for (std::size_t index = 0; done && index < jobs.size(); ++index) {
        done = jobs[index]->commit(versions[index].first, jobs[index]->bytes);
    }
    done = done && taken->journal(besides);
    lock.lock();
    if (done) {
        for (std::size_t index = 0; index < jobs.size(); ++index) {
            written(versions[index].first, jobs[index]);
        }
        landed(lock);
        return;
    }
    // The set stays whole, with whatever set took one of its files meanwhile.
    const std::vector<std::string> paths = std::move(taken->paths);
    taken->paths.clear();
    taken->openIn = 0;
    std::shared_ptr<Set> into = taken;
    if (journalWritten) {
        taken->journaled = std::move(versions);
    }
    for (const std::string& path : paths) {
        if (const Slot& slot = slots.at(path); slot.set) {
            into = slot.set;
        }
    }
    if (into != taken) {
        into->journaled.insert(into->journaled.end(), taken->journaled.begin(), taken->journaled.end());
        taken->journaled.clear();
    }
    for (const std::string& path : paths) {
        Slot& slot = slots.at(path);
        join(path, slot, into);
        if (!std::exchange(slot.failed, true)) {
            Logger::warn("FileWriter - cannot write %s, which is tried again until it holds", path.c_str());
        }
    }
    nextRetry = now() + retryDelay;
    settle(lock);
}

// Sets that began to land and have not: the journal goes on holding what it holds of them, whatever other set
// lands meanwhile, or a kill could leave them half written.
FileWriter::Versions FileWriter::journaledBesides(const Set& set) const {
    Versions besides;
    std::vector<const Set*> seen{&set};
    for (const auto& [path, slot] : slots) {
        const Set* other = slot.set.get();
        if (other && other->journal == set.journal && std::ranges::find(seen, other) == seen.end()) {
            seen.push_back(other);
            besides.insert(besides.end(), other->journaled.begin(), other->journaled.end());
        }
    }
    return besides;
}

void FileWriter::written(const std::string& path, const std::shared_ptr<const Job>& job) {
    Slot& slot = slots.at(path);
    if (slot.newest == job) {
        // A wait that began during the write may have asked for it again.
        std::erase(turns, path);
        slots.erase(path);
    } else {
        slot.failed = false;
        slot.oldestWaiting = slot.sinceTaken;
    }
}

// The disk takes writes again. The writer counts as busy until the fences that passed have run, so that
// whoever waits for it sees what they did.
void FileWriter::landed(std::unique_lock<std::mutex>& lock) {
    retryFailed();
    retryDelay = kFirstRetryDelay;
    settle(lock);
}

void FileWriter::settle(std::unique_lock<std::mutex>& lock) {
    const std::vector<Fence> passed = takePassedFences();
    if (!passed.empty()) {
        lock.unlock();
        for (const Fence& fence : passed) {
            fence.then();
        }
        lock.lock();
    }
    writing = false;
    changed.notify_all();
}

std::optional<std::optional<std::string>> FileWriter::held(const std::string& path) const {
    const std::lock_guard lock{guard};
    const auto found = slots.find(path);
    if (found == slots.end()) {
        return std::nullopt;
    }
    return found->second.newest->bytes;
}

bool FileWriter::readData(const std::string& path, std::string& out) const {
    if (auto version = held(path)) {
        if (*version) {
            out = std::move(**version);
        }
        return version->has_value();
    }
    return FileHelper::readData(path, out);
}

bool FileWriter::hasFailed(const std::string& path) const {
    const std::lock_guard lock{guard};
    const auto found = slots.find(path);
    return found != slots.end() && found->second.failed;
}

bool FileWriter::finish(std::chrono::milliseconds bound) {
    std::unique_lock lock{guard};
    retryFailed();
    changed.notify_all();
    if (changed.wait_for(lock, bound, [this] { return !isBusy(); })) {
        return slots.empty();
    }
    Logger::warn("FileWriter - %zu files are still waiting for the disk after %lld ms", slots.size(),
                 static_cast<long long>(bound.count()));
    return false;
}

bool FileWriter::finishBeforeEnd() {
    std::chrono::milliseconds left{};
    {
        const std::lock_guard lock{guard};
        left = endingLeft;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool done = finish(left);
    const auto spent =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const std::lock_guard lock{guard};
    endingLeft = std::max(endingLeft - spent, std::chrono::milliseconds{0});
    return done;
}

void FileWriter::carryOn() {
    const std::lock_guard lock{guard};
    endingLeft = kFinishBound;
}

bool FileWriter::replaceFile(const std::string& path, const std::optional<std::string>& bytes) {
    if (!bytes) {
        FileHelper::remove(path + std::string(kDraftSuffix));
        return FileHelper::remove(path) || !FileHelper::isFileExist(path);
    }
    return replace(path, *bytes, /*flushed=*/true);
}

bool FileWriter::replaceFileUnflushed(const std::string& path, const std::string& bytes) {
    return replace(path, bytes, /*flushed=*/false);
}

bool FileWriter::replace(const std::string& path, const std::string& bytes, bool flushed) {
    const std::string draft = path + std::string(kDraftSuffix);
    // The draft is made anew, so that nothing planted or left in its place is written through or keeps its
    // mode.
    if (!writeNewFile(draft, bytes) || (flushed && !flushToDisk(draft)) || !FileHelper::rename(draft, path)) {
        FileHelper::remove(draft);
        return false;
    }
    // Until the folder is on the disk, a power cut may still bring back the old version, whole.
    if (flushed) {
        flushToDisk(folderOf(path));
    }
    return true;
}

bool FileWriter::flushToDisk(const std::string& path) {
    Flush flush;
    {
        const std::lock_guard lock{flushGuard};
        flush = flushSeam;
    }
    return flush ? flush(path) : FileHelper::flushToDisk(path);
}

void FileWriter::setFlush(Flush flush) {
    const std::lock_guard lock{flushGuard};
    flushSeam = std::move(flush);
}

void FileWriter::setClock(Clock clock) {
    const std::lock_guard lock{clockGuard};
    clockSeam = std::move(clock);
}

void FileWriter::clockMoved() {
    const std::lock_guard lock{guard};
    changed.notify_all();
}

std::optional<FileWriter::TimePoint> FileWriter::nextTry() const {
    const std::lock_guard lock{guard};
    return anyFailed() ? std::optional(nextRetry) : std::nullopt;
}
