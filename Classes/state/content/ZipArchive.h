#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// A zip archive in memory. The bytes must outlive it.
class ZipArchive {
public:
    explicit ZipArchive(std::string_view bytes);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // False when the bytes are no archive.
    bool isOpen() const;

    // Writes every entry below the folder, whose path ends in "/". Stops at the first entry that is damaged,
    // cannot be written, or has a name that could lead out of the folder.
    bool extractTo(const std::string& folder);

private:
    // What minizip reads in place of a file.
    struct Source {
        std::string_view bytes;
        std::uint64_t position = 0;
    };

    static void* open(Source& source);
    bool hasNoEntries() const;
    bool extractEntry(const std::string& folder);
    bool writeEntry(const std::string& path);

    Source source;
    std::unique_ptr<void, int (*)(void*)> handle;
};
