/*
 * Puts the engine's file lookup, std::filesystem and POSIX calls behind one set of functions whose
 * failures come back as false, zero or an empty result. Each std::filesystem call that touches the
 * disk gets an error_code, as it could throw without one. The listings and the tree removal build
 * on entryNames. getFiles and getFolders join folder and name as they are, so the folder's text
 * has to end with a slash.
 */
#include "utils/FileHelper.h"

#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace {

// stat follows links, so a link is judged by its target and a broken one gives nothing.
std::optional<struct stat> examine(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional{status} : std::nullopt;
}

std::vector<std::string> entryNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An unreadable folder gives no names; an error on the way keeps those found so far. The
    // iterator leaves out "." and "..", which removeTree would otherwise follow.
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    return names;
}

// A folder itself, and not a link to one.
bool isTree(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

bool isLink(const fs::path& path) {
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

// Unlike remove_all, this goes on past an entry that cannot be deleted.
void removeTree(const fs::path& path) {
    std::error_code ignored;
    if (isTree(path)) {
        for (const auto& name : entryNames(path)) {
            removeTree(path / name);
        }
    }
    // Last, because a folder has to be empty to go. If an entry stayed, this fails and the folder
    // stays too.
    fs::remove(path, ignored);
}

} // namespace

bool FileHelper::isFileExist(const std::string& path) {
    return engine::Files::exists(path);
}

std::string FileHelper::getFullPath(const std::string& name) {
    return engine::Files::fullPath(name);
}

std::string FileHelper::getFileContent(const std::string& path) {
    return engine::Files::read(path).value_or("");
}

std::string FileHelper::getWritablePath() {
    // Every file of the run stays in the folder where it began, even if the engine is told of another.
    static std::mutex guard;
    static std::string kept;
    // Held over both the test and the assignment, so that two first calls cannot both set the
    // path.
    const std::scoped_lock lock{guard};
    if (kept.empty()) {
        kept = engine::Files::writablePath();
    }
    return kept;
}

bool FileHelper::isDirectory(const std::string& path) {
    return path.ends_with('/');
}

std::string FileHelper::getFileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FileHelper::getFileExtension(const std::string& path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? "" : path.substr(dot + 1);
}

bool FileHelper::leavesFolder(const std::string& path) {
    // The leading slash goes, as the path is to be appended. "a/../../b" becomes "../b" and climbs
    // out; "a/../b" becomes "b" and does not.
    const fs::path normal = fs::path{path}.relative_path().lexically_normal();
    return !normal.empty() && *normal.begin() == "..";
}

bool FileHelper::isPlainFileName(std::string_view name) {
    // A zero byte would end the name early in C calls. As unsigned char, UTF-8 bytes above 127 are
    // not taken for control characters.
    const auto isUnfit = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isUnfit);
}

bool FileHelper::isDirectoryExist(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string FileHelper::getCurrentPath() {
    std::error_code error;
    const std::string path = fs::current_path(error);
    // An error gives an empty text without a slash, since a slash alone would name the root.
    return error || path.ends_with('/') ? path : path + '/';
}

std::size_t FileHelper::getFileSize(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::int64_t FileHelper::getFileCreated(const std::string& path) {
    const auto status = examine(path);
    return status ? status->st_ctime : 0;
}

std::int64_t FileHelper::getFileModified(const std::string& path) {
    const auto status = examine(path);
    return status ? status->st_mtime : 0;
}

std::vector<std::string> FileHelper::getFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& name : entryNames(folder)) {
        // A link to a file is listed here, one to a folder in getFolders, a broken one in neither.
        if (const auto status = examine(folder + name); status && !S_ISDIR(status->st_mode)) {
            files.push_back(folder + name);
        }
    }
    return files;
}

std::vector<std::string> FileHelper::getFolders(const std::string& folder) {
    std::vector<std::string> folders;
    for (const auto& name : entryNames(folder)) {
        if (isDirectoryExist(folder + name)) {
            folders.push_back(folder + name + "/");
        }
    }
    return folders;
}

bool FileHelper::createDirectory(const std::string& path) {
    if (!path.starts_with('/')) {
        return false;
    }
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // Asked anew because create_directories also returns false for a folder that was already
    // there.
    return isDirectoryExist(path);
}

bool FileHelper::removeDirectory(const std::string& path) {
    // With its closing slash, the path of a link would name the link's target.
    const auto last = path.find_last_not_of('/');
    if (last == std::string::npos) {
        return false;
    }
    // A file is taken for a folder whose deletion fails, and stays.
    if (const fs::path root = path.substr(0, last + 1); isTree(root) || isLink(root)) {
        removeTree(root);
    }
    return true;
}

bool FileHelper::remove(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

bool FileHelper::rename(const std::string& from, const std::string& to) {
    // An existing target file is replaced in one step, which FileWriter::replace relies on.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileHelper::readData(const std::string& path, std::string& out) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return false;
    }
    std::string data(size, '\0');
    std::ifstream file{path, std::ios::binary};
    // A file that shrank since it was measured fails here, before out is touched.
    if (!file.read(data.data(), std::ssize(data))) {
        return false;
    }
    out = std::move(data);
    return true;
}

bool FileHelper::saveData(const std::string& path, const std::string& data) {
    std::ofstream file{path, std::ios::binary};
    file.write(data.data(), std::ssize(data));
    // A full disk may only show when the buffer is flushed.
    file.close();
    // A failed opening sets the same flag, so this one test covers opening, writing and closing.
    return !file.fail();
}

bool FileHelper::flushToDisk(const std::string& path) {
    // Read-only is enough for fsync and also lets a folder be opened, as FileWriter::replace
    // needs.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}
