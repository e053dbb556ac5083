#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Puts the game's files on the disk on a thread of its own, so that a save costs its caller a copy of the
// bytes and never a wait for slow storage. Files are written in the order in which they were handed over; a
// file handed over again while its last version still waits replaces that version in its turn, so a burst of
// saves costs one write. A version that the disk refuses stays with the writer, which reads serve, and is
// written again until it holds or a newer one replaces it. Files handed over together land together: a
// journal keeps their versions until all are written, and a start completes what it finds there. Any thread
// may hand over, but each file only from one thread at a time.
class FileWriter {
public:
    // Writes the bytes as the whole file, or deletes it when there are none; true when that is done. It runs
    // on the writer's thread.
    using Commit = std::function<bool(const std::string& path, const std::optional<std::string>& bytes)>;
    using Flush = std::function<bool(const std::string& path)>;
    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;
    // Paths with their versions, nothing standing for a deletion.
    using Versions = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // Keeps the versions of files that are to land together where the next start finds them, flushed, and
    // forgets them when given none; true when that is done. It runs on the writer's thread.
    using Journal = bool (*)(const Versions& versions);

    // While one lives, the files that this thread hands over with a journal land together, with the other
    // files of that journal that they join: after a kill or a power cut, the next start finds all of their
    // versions or none. A file stays with its set until the set has landed, so a later version of it, from
    // any thread, lands with the set too. They may be nested.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };

    // The end of the run waits for what the writer still holds, within the bound that its ending shares.
    static FileWriter* getInstance();

    // Whether this thread holds a `Together` now.
    bool isTogether() const;

    void write(const std::string& path, std::string bytes, const Commit& commit, Journal journal = nullptr);
    void remove(const std::string& path, const Commit& commit, Journal journal = nullptr);
    // What the file is to its readers while the writer holds a version of it: the bytes, or nothing for a
    // file that is being deleted. Empty when the writer holds none.
    std::optional<std::optional<std::string>> held(const std::string& path) const;
    // Reads a whole file as its readers must see it: the version that the writer holds, else the disk's.
    bool readData(const std::string& path, std::string& out) const;
    // Whether the disk refused the last write of the file, whose newest version is not on the disk yet.
    bool hasFailed(const std::string& path) const;
    // Runs `then` once every version handed over so far is on the disk, or has been replaced by a later one
    // that is: at once on the caller's thread when there is none, else on the writer's thread. Versions
    // handed over afterwards do not hold it up, nor does it hold up any write.
    void whenOnDisk(std::function<void()> then);
    // The same for the versions of one file alone, or as soon as the disk has refused the newest of them.
    void whenSettled(const std::string& path, std::function<void()> then);
    // Tries again what the disk refused, then waits until nothing is left to write, or the time is up, which
    // is logged. True when everything handed over so far is on the disk.
    bool finish(std::chrono::milliseconds bound = kFinishBound);
    // The same for a moment after which the process may end: going to the background, the shutdown and the
    // end of the run. The waits of one ending share one bound, each getting what the earlier ones left.
    bool finishBeforeEnd();
    // The run goes on after all, as on a return from the background: its next ending has the whole bound.
    void carryOn();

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
    // Where a host steps time by hand, the writer spaces its tries by this clock, and hears through
    // `clockMoved` that it moved.
    static void setClock(Clock clock);
    void clockMoved();
    // When the writer means to try again what the disk refused; empty while it refuses nothing.
    std::optional<TimePoint> nextTry() const;
    // Makes the file anew, private to the owner, in place of whatever file or link had the name: nothing is
    // ever written through a link or into a file that another holds open. It is not flushed.
    static bool writeNewFile(const std::string& path, std::string_view bytes);

    static constexpr std::chrono::milliseconds kFinishBound{5000};
    // How long a version that the disk refused waits before it is tried again, unless another write holds
    // first, which shows that the disk takes writes again: briefly after a write that held, since a disk
    // often refuses only for a moment, and twice as long after each try in vain, up to the longest wait.
    // A disk that heals is only seen at a try, so the longest wait bounds how long a healed disk still lacks
    // the file; and it keeps a disk that refuses for good at a few tries a second.
    static constexpr std::chrono::milliseconds kFirstRetryDelay{150};
    static constexpr std::chrono::milliseconds kLongestRetryDelay{400};

private:
    struct Job {
        std::optional<std::string> bytes;
        Commit commit;
        Journal journal = nullptr;
    };
    // Files that land together. While a thread holds it open it takes that thread's hand-overs and is not
    // written.
    struct Set {
        std::vector<std::string> paths;
        Journal journal = nullptr;
        int openIn = 0;
        // What the journal on the disk holds of the set, from a try that wrote it and did not land.
        Versions journaled;
    };
    struct Opened {
        std::shared_ptr<Set> set;
        int depth = 0;
    };
    // Hand-overs are counted from 1, over all files.
    using Count = uint64_t;
    // A file with a version that is not on the disk yet: the newest one handed over, whether it waits for its
    // turn, and whether the disk refused the last write.
    struct Slot {
        std::shared_ptr<const Job> newest;
        bool queued = false;
        bool failed = false;
        // The hand-over of the oldest version that neither it nor a later one has brought to the disk.
        Count oldestWaiting = 0;
        // The first hand-over since the writer last took a version of the file; 0 for none.
        Count sinceTaken = 0;
        // The set that the file lands with; none for a file that lands alone.
        std::shared_ptr<Set> set;
    };
    struct Fence {
        Count handedOver;
        std::function<void()> then;
        // Only this file's versions count, and its refusal passes too; none for every file's.
        std::optional<std::string> path;
    };

    FileWriter();
    // Never called: a write that outlasts the wait at the end of a run still uses the writer.
    ~FileWriter() = default;
    static bool replace(const std::string& path, const std::string& bytes, bool flushed);
    void handOver(const std::string& path, Job job);
    void join(const std::string& path, Slot& slot, const std::shared_ptr<Set>& set);
    void merge(const std::shared_ptr<Set>& from, const std::shared_ptr<Set>& into);
    void open();
    void close();
    void addFence(Fence fence);
    void run();
    void writeNext(std::unique_lock<std::mutex>& lock);
    void writeSet(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Set>& set);
    Versions journaledBesides(const Set& set) const;
    // Needs the lock. The version of the file that is now on the disk frees its slot, unless a later one
    // waits.
    void written(const std::string& path, const std::shared_ptr<const Job>& job);
    void landed(std::unique_lock<std::mutex>& lock);
    void settle(std::unique_lock<std::mutex>& lock);
    void queue(const std::string& path, Slot& slot);
    void retryFailed();
    bool anyFailed() const;
    bool isBusy() const;
    bool isOnDisk(const Fence& fence) const;
    // Needs the lock; the fences are run without it.
    std::vector<Fence> takePassedFences();

    mutable std::mutex guard;
    std::condition_variable changed;
    std::map<std::string, Slot> slots;
    // The files whose newest version waits for its turn, in the order of their turns.
    std::deque<std::string> turns;
    bool writing = false;
    // Set at the end of the run, after which no write starts.
    bool closed = false;
    TimePoint nextRetry;
    std::chrono::milliseconds retryDelay = kFirstRetryDelay;
    Count handedOver = 0;
    std::vector<Fence> fences;
    std::map<std::thread::id, Opened> opened;
    std::chrono::milliseconds endingLeft = kFinishBound;
    std::thread thread;
};
