#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace desktop {

// As the game last left it: the disk's, or the version that waits to be written.
std::string readWholeFile(const std::filesystem::path& file);

// One member of the JSON object in a file. Empty when the file is absent, damaged or of another shape.
template <typename T>
T readJsonMember(const std::filesystem::path& file, const std::string& name) {
    try {
        return nlohmann::json::parse(readWholeFile(file)).at(name).get<T>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

// Hands the file to the game's writer, which replaces it whole or not at all. A failure is logged. Once this
// version is on the disk, `onStored` runs on the writer's thread; never for a version that a later one
// replaced before its turn.
void writeJsonFile(const std::filesystem::path& file, const nlohmann::json& content,
                   std::function<void()> onStored = {});

} // namespace desktop
