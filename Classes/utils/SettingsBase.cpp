#include "utils/SettingsBase.h"

#include "utils/Codec.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"

SettingsBase::SettingsBase(std::string fileName, bool autosave)
    : fileName(std::move(fileName)), autosave(autosave) {}

void SettingsBase::save_Internal() {
    // A write that the disk refused is made again by the next save, changed or not.
    if (dirty || FileWriter::getInstance()->hasFailed(getRootPath() + fileName)) {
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
    return FileWriter::getInstance()->readData(getRootPath() + name, text);
}

// The file is replaced whole on the writer's thread, so that a kill in the middle of a save leaves the old
// settings, and a frame never waits for the disk.
bool SettingsBase::saveData(const std::string& name, const std::string& text) {
    FileWriter::getInstance()->write(getRootPath() + name, text, &FileWriter::replaceFile);
    return true;
}
