#include "utils/FileWriter.h"

#include "app/NetworkIO.h"
#include "utils/FileHelper.h"
#include "utils/Logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace {

constexpr std::string_view kDraftSuffix = ".new";

std::mutex flushGuard;
FileWriter::Flush flushSeam;

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

bool writePrivately(const std::string& path, std::string_view bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    // A draft left by an earlier run keeps whatever mode it had.
    bool written = ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    while (written && !bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        written = count > 0;
        bytes.remove_prefix(written ? static_cast<std::size_t>(count) : 0);
    }
    return ::close(descriptor) == 0 && written;
}

} // namespace

FileWriter* FileWriter::getInstance() {
    // On a disk that has stopped answering, the thread is still in its write when the process ends, so the
    // writer is never taken down. Made after the log, the wait at the end runs while the log is still there.
    static FileWriter* const instance = new FileWriter;
    static const struct EndOfRun {
        ~EndOfRun() { instance->finish(); }
    } endOfRun;
    return instance;
}

FileWriter::FileWriter() : thread(NetworkIO::createNetworkIO()) {
    // The log must outlive the writer's last line.
    Logger::getInstance();
}

void FileWriter::write(const std::string& path, std::string bytes, const Commit& commit) {
    handOver(path, {std::move(bytes), commit});
}

void FileWriter::remove(const std::string& path, const Commit& commit) {
    handOver(path, {std::nullopt, commit});
}

void FileWriter::handOver(const std::string& path, Job job) {
    bool queued = false;
    {
        const std::lock_guard lock{guard};
        failures.erase(path);
        Slot& slot = slots[path];
        queued = slot.waiting != nullptr;
        slot.waiting = std::make_shared<const Job>(std::move(job));
    }
    // A version that replaces a waiting one takes its turn.
    if (!queued) {
        thread->send([this, path] { writeNext(path); });
    }
}

void FileWriter::writeNext(const std::string& path) {
    std::shared_ptr<const Job> job;
    {
        const std::lock_guard lock{guard};
        Slot& slot = slots.at(path);
        slot.writing = std::exchange(slot.waiting, nullptr);
        job = slot.writing;
    }
    const bool done = job->commit(path, job->bytes);
    if (!done) {
        Logger::warn("FileWriter - cannot write %s", path.c_str());
    }
    const std::lock_guard lock{guard};
    Slot& slot = slots.at(path);
    slot.writing = nullptr;
    if (!done && !slot.waiting) {
        failures.insert(path);
    }
    if (!slot.waiting) {
        slots.erase(path);
    }
    if (slots.empty()) {
        emptied.notify_all();
    }
}

std::optional<std::optional<std::string>> FileWriter::held(const std::string& path) const {
    const std::lock_guard lock{guard};
    const auto found = slots.find(path);
    if (found == slots.end()) {
        return std::nullopt;
    }
    const Slot& slot = found->second;
    return (slot.waiting ? slot.waiting : slot.writing)->bytes;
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
    return failures.contains(path);
}

bool FileWriter::finish(std::chrono::milliseconds bound) {
    std::unique_lock lock{guard};
    if (emptied.wait_for(lock, bound, [this] { return slots.empty(); })) {
        return true;
    }
    Logger::warn("FileWriter - %zu files are still waiting for the disk after %lld ms", slots.size(),
                 static_cast<long long>(bound.count()));
    return false;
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
    if (!writePrivately(draft, bytes) || (flushed && !flushToDisk(draft)) ||
        !FileHelper::rename(draft, path)) {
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
