#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace test {

// Storage that loses at a power cut what was not flushed: the bytes of a file last from the file's flush, and
// its name from its folder's, and whatever was not flushed since the disk was made stands as it stood then.
// It watches the files of a few folders, and keeps its records in a folder of its own, so that the cut can
// come after the process that wrote was killed.
class PowerCutDisk {
public:
    PowerCutDisk(const std::vector<std::filesystem::path>& folders, std::filesystem::path records);
    PowerCutDisk(const PowerCutDisk&) = delete;
    PowerCutDisk& operator=(const PowerCutDisk&) = delete;

    // Notes what the flush makes lasting, then flushes: the file writer's flushes go through this.
    bool flush(const std::string& path);

    // Leaves the folders as the disk would after a power cut now: each with the files that its last flush
    // named, each with the bytes of its last flush, or empty without one. For when the writing process has
    // gone.
    static void cut(const std::filesystem::path& records);

private:
    void noteNames(std::size_t folder) const;
    void noteBytes(const std::filesystem::path& file) const;

    const std::filesystem::path records;
    std::vector<std::filesystem::path> folders;
    std::mutex guard;
};

} // namespace test
