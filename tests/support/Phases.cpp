#include "tests/support/Phases.h"

#include "engine/platform/Files.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace test {
namespace {

// Made before any of the game's singletons, and so removed only after they have written their last.
const TempFolder& workspace() {
    static const TempFolder folder;
    return folder;
}

std::filesystem::path noteFile(const std::string& name) {
    return workspace() / "notes" / name;
}

} // namespace

void phase(const std::function<void()>& body) {
    if (testing::Test::HasFailure()) {
        return;
    }
    // The folder must exist before the processes part.
    dataFolder();
    Process process{[&body] {
        body();
        return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
    }};
    if (const int status = process.wait(); status != EXIT_SUCCESS) {
        ADD_FAILURE() << "A phase ended with status " << status;
    }
}

const std::filesystem::path& dataFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::create_directory(workspace() / "data");
        return workspace() / "data";
    }();
    return folder;
}

void remember(const std::string& name, const std::string& value) {
    writeFile(noteFile(name), value);
}

std::optional<std::string> recall(const std::string& name) {
    return engine::Files::read(noteFile(name).string());
}

} // namespace test
