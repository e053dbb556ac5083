#pragma once

#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace desktop {

// One member of the JSON object in a file. Empty when the file is absent, damaged or of another shape.
template <typename T>
T readJsonMember(const std::filesystem::path& file, const std::string& name) {
    try {
        const std::string text = engine::Files::read(std::filesystem::absolute(file).string()).value_or("");
        return nlohmann::json::parse(text).at(name).get<T>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

// Replaces the file whole or not at all. A failure is logged.
void writeJsonFile(const std::filesystem::path& file, const nlohmann::json& content);

} // namespace desktop
