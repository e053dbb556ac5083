#include "state/content/ZipArchive.h"

#include "utils/FileHelper.h"
#include "utils/Logger.h"

#include <fmt/format.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t kBlockSize = 8192;
// The record that closes every archive, and is all there is of one without entries.
constexpr std::string_view kEndRecordSignature = "PK\5\6";
constexpr std::size_t kEndRecordSize = 22;

bool staysInFolder(const std::string& name) {
    const std::filesystem::path path{name};
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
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
    std::uint64_t bytesLeft = bounds.bytes;
    std::uint64_t entriesLeft = bounds.entries;
    int step = unzGoToFirstFile(handle.get());
    while (step == UNZ_OK && entriesLeft > 0 && extractEntry(folder, bytesLeft)) {
        --entriesLeft;
        step = unzGoToNextFile(handle.get());
    }
    return step == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipArchive::extractEntry(const std::string& folder, std::uint64_t& bytesLeft) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(handle.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
    }
    std::string name(info.size_filename, '\0');
    unzGetCurrentFileInfo64(handle.get(), nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0);
    std::ranges::replace(name, '\\', '/');
    if (!staysInFolder(name)) {
        Logger::warn(fmt::format("ZipArchive: skipped {:?}, which leads out of its folder", name));
        return true;
    }
    // The reader never gives more than an entry declares, so a declared size past the bound is refused early.
    if (info.uncompressed_size > bytesLeft) {
        return false;
    }
    const std::string path = folder + name;
    return FileHelper::createDirectory(path.substr(0, path.rfind('/') + 1)) &&
           (FileHelper::isDirectory(path) || writeEntry(path, bytesLeft));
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
