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
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kBlockSize = 8192;
// The record that closes every archive, and is all there is of one without entries.
constexpr std::string_view kEndRecordSignature = "PK\5\6";
constexpr std::size_t kEndRecordSize = 22;

// A drive letter makes a name absolute, or relative to another folder, wherever backslashes separate folders.
bool hasDrive(const std::string& name) {
    return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

bool hasParentStep(std::string_view name) {
    for (std::size_t start = 0;;) {
        const std::size_t slash = name.find('/', start);
        if (name.substr(start, slash - start) == "..") {
            return true;
        }
        if (slash == std::string_view::npos) {
            return false;
        }
        start = slash + 1;
    }
}

// By now "/" stands between the steps of a name, whatever the archive used. Each step is read once, however
// many there are.
bool staysInFolder(const std::string& name) {
    return !name.empty() && name.find('\0') == std::string::npos && !name.starts_with('/') &&
           !hasDrive(name) && !hasParentStep(name);
}

// The names of the folders on an entry's path, outermost first: all of its name for a folder, else what comes
// before the last "/". Steps that stay where they are ("." and empty ones) make no folder.
std::vector<std::string_view> foldersOnPath(std::string_view name) {
    std::vector<std::string_view> folders;
    for (std::size_t start = 0, slash = name.find('/'); slash != std::string_view::npos;
         start = slash + 1, slash = name.find('/', start)) {
        if (const std::string_view folder = name.substr(start, slash - start);
            !folder.empty() && folder != ".") {
            folders.push_back(folder);
        }
    }
    return folders;
}

bool makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directory(path, error);
    return !error;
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
    madeFolders.clear();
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
    const std::vector<std::string_view> path = stays ? foldersOnPath(name) : std::vector<std::string_view>{};
    // The folders that the name makes, and its file; at least one for every entry.
    const std::uint64_t cost = std::max<std::uint64_t>(foldersToMake(path) + !name.ends_with('/'), 1);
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
    const std::optional<std::string> madeFolder = makeFolders(folder, path);
    if (!madeFolder) {
        return false;
    }
    return name.ends_with('/') || writeEntry(*madeFolder + name.substr(name.rfind('/') + 1), left.bytes);
}

std::uint64_t ZipArchive::foldersToMake(const std::vector<std::string_view>& path) const {
    std::size_t parent = kTargetFolder;
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        const auto made = madeFolders.find({parent, std::string{path[depth]}});
        if (made == madeFolders.end()) {
            return path.size() - depth;
        }
        parent = made->second;
    }
    return 0;
}

std::optional<std::string> ZipArchive::makeFolders(const std::string& folder,
                                                   const std::vector<std::string_view>& path) {
    std::size_t parent = kTargetFolder;
    std::string made = folder;
    for (const std::string_view name : path) {
        made.append(name).push_back('/');
        const auto [known, isNew] =
            madeFolders.try_emplace({parent, std::string{name}}, madeFolders.size() + 1);
        if (isNew && !makeFolder(made)) {
            return std::nullopt;
        }
        parent = known->second;
    }
    return made;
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
