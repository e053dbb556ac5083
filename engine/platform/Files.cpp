#include "engine/platform/Files.h"

#include "engine/platform/Guarded.h"

#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace engine {
namespace {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Folders {
    std::string assetRoot;
    std::string writable;
    std::vector<std::string> searchPaths;
    // Where each name that was looked for was found. A game asks for the same few hundred assets over and
    // over, and each search asks the disk once for every search path.
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> found;
    // Tells a search that began before the last change of folders not to record what it found.
    std::uint64_t generation = 0;

    void forgetFound() {
        found.clear();
        ++generation;
    }
};

auto folders() {
    return processWide<Folders>().lock();
}

std::string asFolder(std::string_view path) {
    std::string folder{path};
    if (!folder.empty() && !folder.ends_with('/')) {
        folder += '/';
    }
    return folder;
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

// Where a file of this relative name may be, best place first.
std::vector<std::string> candidates(const Folders& known, std::string_view name) {
    std::vector<std::string> paths;
    for (const std::string& folder : known.searchPaths) {
        std::string path = isAbsolute(folder) ? folder : known.assetRoot + folder;
        path += name;
        paths.push_back(std::move(path));
    }
    paths.push_back(known.assetRoot + std::string{name});
    return paths;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

void Files::setAssetRoot(std::string_view folder) {
    const auto known = folders();
    known->assetRoot = asFolder(folder);
    known->forgetFound();
}

void Files::setWritablePath(std::string_view folder) {
    folders()->writable = asFolder(folder);
}

std::string Files::assetRoot() {
    return folders()->assetRoot;
}

std::string Files::writablePath() {
    return folders()->writable;
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    for (std::string& path : paths) {
        path = asFolder(path);
    }
    const auto known = folders();
    known->searchPaths = std::move(paths);
    known->forgetFound();
}

void Files::forgetFound() {
    folders()->forgetFound();
}

std::vector<std::string> Files::searchPaths() {
    return folders()->searchPaths;
}

std::optional<std::string> Files::find(std::string_view name) {
    // Files outside the search paths, such as those in the writable folder, come and go at any time.
    if (isAbsolute(name)) {
        std::string path{name};
        return isFile(path) ? std::optional{std::move(path)} : std::nullopt;
    }
    std::vector<std::string> paths;
    std::uint64_t generation = 0;
    {
        const auto known = folders();
        if (const auto hit = known->found.find(name); hit != known->found.end()) {
            return hit->second;
        }
        paths = candidates(*known, name);
        generation = known->generation;
    }
    // The disk is asked without the lock, which other threads may want meanwhile.
    for (std::string& path : paths) {
        if (isFile(path)) {
            if (const auto known = folders(); known->generation == generation) {
                known->found.emplace(name, path);
            }
            return std::move(path);
        }
    }
    // A miss is not remembered: an optional file may turn up, and a missing asset is a fault anyway.
    return std::nullopt;
}

std::string Files::fullPath(std::string_view name) {
    return find(name).value_or(std::string{name});
}

bool Files::exists(std::string_view name) {
    return find(name).has_value();
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = find(name);
    if (!path) {
        return std::nullopt;
    }
    std::ifstream file{*path, std::ios::binary | std::ios::ate};
    const std::streamoff size = file.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
