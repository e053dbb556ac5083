/*
 * Gives tests a scratch folder and simple whole-file reading and writing.
 */
#include "tests/support/TempFolder.h"

#include "engine/platform/Files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace test {

TempFolder::TempFolder() : maker(getpid()) {
    // mkdtemp replaces the six X's in place, so afterwards the string holds the real path.
    std::string name = std::filesystem::temp_directory_path() / "tezmo-test-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    folder = name;
}

TempFolder::~TempFolder() {
    // A forked child has a copy of this object, and must not delete the folder under its parent.
    if (getpid() == maker) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream{file, std::ios::binary};
    // Flushing here brings out a write error, such as a full disk, which the stream's destructor
    // would swallow.
    if (!(stream << bytes).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string readFile(const std::filesystem::path& file) {
    return engine::Files::read(std::filesystem::absolute(file).string()).value_or("");
}

} // namespace test
