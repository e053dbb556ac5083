#include "state/content/ZipArchive.h"

#include "utils/FileHelper.h"
#include "utils/Logger.h"

#include <fmt/format.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t kBlockSize = 8192;
// The record that closes every archive, and is all there is of one without entries.
constexpr std::string_view kEndRecordSignature = "PK\5\6";
constexpr std::size_t kEndRecordSize = 22;

// A drive letter makes a name absolute, or relative to another folder, wherever backslashes separate folders.
bool hasDrive(const std::string& name) {
    return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

bool staysInFolder(const std::string& name) {
    const std::filesystem::path path{name};
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() && !hasDrive(name) &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

// What an entry adds to the folder: the folders that its name makes, and its file; at least one for every
// entry.
std::uint64_t costOf(const std::string& folder, const std::string& name) {
    std::uint64_t cost = name.ends_with('/') ? 0 : 1;
    for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        cost += !FileHelper::isDirectoryExist(folder + name.substr(0, slash + 1));
    }
    return std::max<std::uint64_t>(cost, 1);
}

} // namespace

ZipArchive::ZipArchive(std::string_view bytes) : source{bytes}, handle(open(source), unzClose) {}

void* ZipArchive::open(Source& source) {
    zlib_filefunc64_def access{};
    access.opaque = &source;
    access.zopen64_file = [](void* opaque, const void*, int) { return opaque; };
    access.zclose_file = [](void*, void*) { return 0; };
    access.zerror_file = [](void*, void*) { return 0; };
    access.ztell64_file = [](void*, void* stream) -> ZPOS64_T {
        return static_cast<Source*>(stream)->position;
    };
    access.zread_file = [](void*, void* stream, void* buffer, uLong size) -> uLong {
        auto& [bytes, position] = *static_cast<Source*>(stream);
        const std::size_t count = bytes.copy(static_cast<char*>(buffer), size, position);
        position += count;
        return count;
    };
    access.zseek64_file = [](void*, void* stream, ZPOS64_T offset, int origin) -> long {
        auto& [bytes, position] = *static_cast<Source*>(stream);
        const std::uint64_t base = origin == ZLIB_FILEFUNC_SEEK_END   ? bytes.size()
                                   : origin == ZLIB_FILEFUNC_SEEK_CUR ? position
                                                                      : 0;
        if (offset > bytes.size() - base) {
            return -1;
        }
        position = base + offset;
        return 0;
    };
    return unzOpen2_64("", &access);
}

// minizip refuses to open such an archive.
bool ZipArchive::hasNoEntries() const {
    return source.bytes.size() >= kEndRecordSize && source.bytes.starts_with(kEndRecordSignature);
}

bool ZipArchive::isOpen() const {
    return handle || hasNoEntries();
}

bool ZipArchive::extractTo(const std::string& folder, const Bounds& bounds) {
    if (!isOpen() || !FileHelper::createDirectory(folder)) {
        return false;
    }
    if (hasNoEntries()) {
        return true;
    }
    Bounds left = bounds;
    int step = unzGoToFirstFile(handle.get());
    while (step == UNZ_OK && extractEntry(folder, left)) {
        step = unzGoToNextFile(handle.get());
    }
    return step == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipArchive::extractEntry(const std::string& folder, Bounds& left) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(handle.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
    }
    std::string name(info.size_filename, '\0');
    unzGetCurrentFileInfo64(handle.get(), nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0);
    std::ranges::replace(name, '\\', '/');
    const bool stays = staysInFolder(name);
    const std::uint64_t cost = stays ? costOf(folder, name) : 1;
    if (cost > left.entries) {
        return false;
    }
    left.entries -= cost;
    if (!stays) {
        Logger::warn(fmt::format("ZipArchive: skipped {:?}, which leads out of its folder", name));
        return true;
    }
    // The reader never gives more than an entry declares, so a declared size past the bound is refused early.
    if (info.uncompressed_size > left.bytes) {
        return false;
    }
    const std::string path = folder + name;
    return FileHelper::createDirectory(path.substr(0, path.rfind('/') + 1)) &&
           (FileHelper::isDirectory(path) || writeEntry(path, left.bytes));
}

bool ZipArchive::writeEntry(const std::string& path, std::uint64_t& bytesLeft) {
    if (unzOpenCurrentFile(handle.get()) != UNZ_OK) {
        return false;
    }
    std::ofstream file{path, std::ios::binary};
    std::array<char, kBlockSize> block{};
    int count = 0;
    bool withinBound = true;
    while (file && (count = unzReadCurrentFile(handle.get(), block.data(), block.size())) > 0) {
        withinBound = static_cast<std::uint64_t>(count) <= bytesLeft;
        if (!withinBound) {
            break;
        }
        bytesLeft -= count;
        file.write(block.data(), count);
    }
    file.close();
    // Closing the entry compares its checksum, provided that all of it has been read.
    const bool whole = withinBound && count == 0 && unzeof(handle.get()) == 1;
    return unzCloseCurrentFile(handle.get()) == UNZ_OK && whole && !file.fail();
}
