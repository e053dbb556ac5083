#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

class NetworkIO;

// Puts the game's files on the disk on a thread of its own, so that a save costs its caller a copy of the
// bytes and never a wait for slow storage. Files are written in the order in which they were handed over; a
// file handed over again while its last version still waits replaces that version, so a burst of saves costs
// one write. Any thread may hand over, but each file only from one thread at a time.
class FileWriter {
public:
    // Writes the bytes as the whole file, or deletes it when there are none; true when that is done. It runs
    // on the writer's thread.
    using Commit = std::function<bool(const std::string& path, const std::optional<std::string>& bytes)>;
    using Flush = std::function<bool(const std::string& path)>;

    // The end of the run waits for what the writer still holds, up to the bound of `finish`.
    static FileWriter* getInstance();

    void write(const std::string& path, std::string bytes, const Commit& commit);
    void remove(const std::string& path, const Commit& commit);
    // What the file is to its readers while the writer holds a version of it: the bytes, or nothing for a
    // file that is being deleted. Empty when the writer holds none.
    std::optional<std::optional<std::string>> held(const std::string& path) const;
    // Reads a whole file as its readers must see it: the version that the writer holds, else the disk's.
    bool readData(const std::string& path, std::string& out) const;
    // Whether the last write of the file failed, and no later one was handed over.
    bool hasFailed(const std::string& path) const;
    // Waits until everything handed over so far is on the disk, or the time is up, which is logged.
    bool finish(std::chrono::milliseconds bound = kFinishBound);

    // The durable way to replace a file: a private draft, flushed, then renamed over the old one, so that a
    // reader finds either version whole, also after a power cut.
    static bool replaceFile(const std::string& path, const std::optional<std::string>& bytes);
    // The same on the caller's thread and without the flushes, for a file that can be made again: it is never
    // found torn, but a power cut may take its newest version.
    static bool replaceFileUnflushed(const std::string& path, const std::string& bytes);
    // Returns once what was written to the file, or to the folder's list of names, is on the disk.
    static bool flushToDisk(const std::string& path);
    // Where a host wants to see how the game fares on slow storage, every flush goes through this.
    static void setFlush(Flush flush);

    static constexpr std::chrono::milliseconds kFinishBound{5000};

private:
    struct Job {
        std::optional<std::string> bytes;
        Commit commit;
    };
    // The version being written, and the newer one that waits for its turn.
    struct Slot {
        std::shared_ptr<const Job> writing;
        std::shared_ptr<const Job> waiting;
    };

    FileWriter();
    // Never called: a write that outlasts the wait at the end of a run still uses the writer.
    ~FileWriter() = default;
    static bool replace(const std::string& path, const std::string& bytes, bool flushed);
    void handOver(const std::string& path, Job job);
    void writeNext(const std::string& path);

    mutable std::mutex guard;
    std::condition_variable emptied;
    std::map<std::string, Slot> slots;
    std::set<std::string> failures;
    std::unique_ptr<NetworkIO> thread;
};
