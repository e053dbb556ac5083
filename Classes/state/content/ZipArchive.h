#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

    static void* open(Source& source);
    bool hasNoEntries() const;
    bool extractEntry(const std::string& folder, Bounds& left);
    bool writeEntry(const std::string& path, std::uint64_t& bytesLeft);

    Source source;
    std::unique_ptr<void, int (*)(void*)> handle;
};
