#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace desktop {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failToWrite(const fs::path& folder, std::error_code cause) {
    throw std::runtime_error(fmt::format("cannot write to {}: {}", folder.string(), cause.message()));
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

void makePrivateFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    if (error) {
        failToWrite(folder, error);
    }
}

// Access rights do not tell: root has them all, even where no file can be made.
void checkWritable(const fs::path& folder) {
    std::string probe = folder / ".probe-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0) {
        failToWrite(folder, lastError());
    }
    close(file);
    unlink(probe.c_str());
}

} // namespace

DataFolder::DataFolder(const fs::path& path) : folder(fs::absolute(path)) {
    makePrivateFolder(folder);
    checkWritable(folder);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        failToWrite(folder, lastError());
    }
    // The system lifts this lock however the process ends, so none is ever left behind.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("another game is already using {}", folder.string()));
    }
}

DataFolder::~DataFolder() {
    close(descriptor);
}

fs::path DataFolder::usualPath() {
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return fs::path{data} / "tezmo";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path{home} / ".local/share/tezmo";
    }
    throw std::runtime_error("there is no home folder to keep the data in; name one with --data-dir");
}

fs::path DataFolder::subfolder(const std::string& name) const {
    makePrivateFolder(folder / name);
    return folder / name;
}

} // namespace desktop
