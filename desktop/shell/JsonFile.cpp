#include "desktop/shell/JsonFile.h"

#include "engine/platform/Log.h"
#include "utils/FileHelper.h"

namespace desktop {

void writeJsonFile(const std::filesystem::path& file, const nlohmann::json& content) {
    const std::string draft = file.string() + ".new";
    const std::string text = content.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!FileHelper::saveData(draft, text) || !FileHelper::rename(draft, file.string())) {
        engine::platformLog(engine::LogPriority::Error, "shell", "Cannot write " + file.string());
    }
}

} // namespace desktop
