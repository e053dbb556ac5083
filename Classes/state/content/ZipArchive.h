#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A zip archive in memory. The bytes must outlive it.
class ZipArchive {
public:
    // The most that one extraction may write: bytes of all entries together, and entries of any kind, each
    // folder that a name makes counting as one more.
    struct Bounds {
        std::uint64_t bytes = 0;
        std::uint64_t entries = 0;
    };

    explicit ZipArchive(std::string_view bytes);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // False when the bytes are no archive.
    bool isOpen() const;

    // Writes every entry below the folder, whose path ends in "/", except those whose names could lead out of
    // it. Stops at the first entry that is damaged or cannot be written, and before anything past a bound.
    bool extractTo(const std::string& folder, const Bounds& bounds);

private:
    // What minizip reads in place of a file.
    struct Source {
        std::string_view bytes;
        std::uint64_t position = 0;
    };

    // Folders are known by number; the one that the archive is extracted to is the first.
    static constexpr std::size_t kTargetFolder = 0;

    static void* open(Source& source);
    bool hasNoEntries() const;
    bool extractEntry(const std::string& folder, Bounds& left);
    // The folders of the path, given by their names, that the extraction has yet to make.
    std::uint64_t foldersToMake(const std::vector<std::string_view>& path) const;
    // Makes the folders of the path that are missing, and gives the last one's path without the steps that
    // stay where they are.
    std::optional<std::string> makeFolders(const std::string& folder,
                                           const std::vector<std::string_view>& path);
    bool writeEntry(const std::string& path, std::uint64_t& bytesLeft);

    Source source;
    std::unique_ptr<void, int (*)(void*)> handle;
    // Each folder that the extraction has made, by the number of the folder that holds it and its name, so
    // that a name is walked once however long it is, and the disk is asked nothing twice.
    std::map<std::pair<std::size_t, std::string>, std::size_t> madeFolders;
};
