#include "utils/SettingsBase.h"

#include "utils/Codec.h"
#include "utils/FileHelper.h"

SettingsBase::SettingsBase(std::string fileName, bool autosave)
    : fileName(std::move(fileName)), autosave(autosave) {}

void SettingsBase::save_Internal() {
    if (dirty) {
        std::string text;
        Codec::convert(values, text);
        dirty = !saveData(fileName, text);
    }
}

void SettingsBase::load_Internal() {
    if (std::string text; readData(fileName, text)) {
        Codec::convert(text, values);
    }
}

std::string SettingsBase::getRootPath() {
    static const std::string folder = [] {
        std::string path = FileHelper::getWritablePath() + "tz-config/";
        FileHelper::createDirectory(path);
        return path;
    }();
    return folder;
}

bool SettingsBase::readData(const std::string& name, std::string& text) {
    return FileHelper::readData(getRootPath() + name, text);
}

bool SettingsBase::saveData(const std::string& name, const std::string& text) {
    return FileHelper::saveData(getRootPath() + name, text);
}
