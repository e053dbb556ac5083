#pragma once

#include "utils/TextValue.h"

#include <string>

// A map of texts that lives in memory and is kept in one file of the settings folder.
class SettingsBase {
public:
    virtual ~SettingsBase() = default;

protected:
    // With autosave, every write rewrites the file at once.
    SettingsBase(std::string fileName, bool autosave);

    // Writes only when something changed since the last successful write.
    virtual void save_Internal();
    virtual void load_Internal();
    virtual std::string getRootPath();
    virtual bool readData(const std::string& name, std::string& text);
    virtual bool saveData(const std::string& name, const std::string& text);

    template <class T>
    T get_Internal(const std::string& key, const T& fallback) const {
        return TextValue::get(values, key, fallback, "SettingsBase:get_Internal");
    }

    template <class T>
    void put_Internal(const std::string& key, const T& value) {
        values[key] = TextValue::format(value);
        dirty = true;
        if (autosave) {
            save_Internal();
        }
    }

private:
    const std::string fileName;
    const bool autosave;
    bool dirty = false;
    TextValue::Map values;
};
