#include "engine/platform/Files.h"

#include "engine/platform/Guarded.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

struct Folders {
    std::string assetRoot;
    std::string writable;
    std::vector<std::string> searchPaths;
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

// Where a file of this name may be, best place first.
std::vector<std::string> candidates(const std::string& name) {
    if (isAbsolute(name)) {
        return {name};
    }
    const auto known = folders();
    std::vector<std::string> paths;
    for (const std::string& folder : known->searchPaths) {
        std::string path = isAbsolute(folder) ? folder : known->assetRoot + folder;
        path += name;
        paths.push_back(std::move(path));
    }
    paths.push_back(known->assetRoot + name);
    return paths;
}

} // namespace

void Files::setAssetRoot(std::string_view folder) {
    folders()->assetRoot = asFolder(folder);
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
    folders()->searchPaths = std::move(paths);
}

std::vector<std::string> Files::searchPaths() {
    return folders()->searchPaths;
}

std::optional<std::string> Files::find(std::string_view name) {
    for (std::string& path : candidates(std::string{name})) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) {
            return std::move(path);
        }
    }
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
