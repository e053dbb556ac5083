/*
 * Reads and writes the shell's files through the game's FileWriter. Both directions make the path
 * absolute, so that a read and a write of one file use the same name.
 */
#include "desktop/shell/JsonFile.h"

#include "engine/platform/Log.h"
#include "utils/FileWriter.h"

namespace desktop {

std::string readWholeFile(const std::filesystem::path& file) {
    std::string text;
    FileWriter::getInstance()->readData(std::filesystem::absolute(file).string(), text);
    return text;
}

// A phone's shell keeps its records off the game's thread, and so does this one.
void writeJsonFile(const std::filesystem::path& file, const nlohmann::json& content,
                   std::function<void()> onStored) {
    // Invalid UTF-8 becomes a replacement character; by default dump would throw on it.
    const std::string text = content.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    FileWriter::getInstance()->write(
        std::filesystem::absolute(file).string(), text,
        [onStored = std::move(onStored)](const std::string& path, const std::optional<std::string>& bytes) {
            // The callback comes after the replacement has succeeded, so it can count on the new
            // file.
            if (FileWriter::replaceFile(path, bytes)) {
                if (onStored) {
                    onStored();
                }
                return true;
            }
            engine::platformLog(engine::LogPriority::Error, "shell", "Cannot write " + path);
            return false;
        });
}

} // namespace desktop
