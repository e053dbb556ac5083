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

void FileWriter::write(const std::string& path, std::string bytes, const Commit& commit) {
    handOver(path, {std::move(bytes), commit});
}

void FileWriter::remove(const std::string& path, const Commit& commit) {
    handOver(path, {std::nullopt, commit});
}

void FileWriter::handOver(const std::string& path, Job job) {
    {
        const std::lock_guard lock{guard};
        const Count count = ++handedOver;
        Slot& slot = slots[path];
        slot.newest = std::make_shared<const Job>(std::move(job));
        if (slot.oldestWaiting == 0) {
            slot.oldestWaiting = count;
        }
        if (slot.sinceTaken == 0) {
            slot.sinceTaken = count;
        }
        queue(path, slot);
    }
    changed.notify_all();
}

void FileWriter::whenOnDisk(std::function<void()> then) {
    {
        const std::lock_guard lock{guard};
        if (!isOnDisk(handedOver)) {
            fences.push_back({handedOver, std::move(then)});
            return;
        }
    }
    then();
}

bool FileWriter::isOnDisk(Count count) const {
    return std::ranges::all_of(slots,
                               [count](const auto& entry) { return entry.second.oldestWaiting > count; });
}

std::vector<FileWriter::Fence> FileWriter::takePassedFences() {
    std::vector<Fence> passed;
    std::erase_if(fences, [&](Fence& fence) {
        if (!isOnDisk(fence.handedOver)) {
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

void FileWriter::retryFailed() {
    for (auto& [path, slot] : slots) {
        if (slot.failed) {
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
    slot.sinceTaken = 0;
    const std::shared_ptr<const Job> job = slot.newest;
    writing = true;
    lock.unlock();
    const bool done = job->commit(path, job->bytes);
    lock.lock();
    writing = false;
    // Only this thread removes slots, so the reference still holds.
    std::vector<Fence> passed;
    if (done) {
        if (slot.newest == job) {
            // A wait that began during the write may have asked for it again.
            std::erase(turns, path);
            slots.erase(path);
        } else {
            slot.failed = false;
            slot.oldestWaiting = slot.sinceTaken;
        }
        // The disk takes writes again.
        retryFailed();
        retryDelay = kFirstRetryDelay;
        passed = takePassedFences();
    } else {
        if (!std::exchange(slot.failed, true)) {
            Logger::warn("FileWriter - cannot write %s, which is tried again until it holds", path.c_str());
        }
        nextRetry = now() + retryDelay;
    }
    changed.notify_all();
    if (!passed.empty()) {
        lock.unlock();
        for (const Fence& fence : passed) {
            fence.then();
        }
        lock.lock();
    }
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
