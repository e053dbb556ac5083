#pragma once

#include "backend/records/ValueText.h"

#include <string>

namespace vyr {

// A key/value store kept in one stored file. A put changes memory only; callers save when they are done.
class Settings {
public:
    Settings() = default;
    explicit Settings(std::string fileName) : mFileName(std::move(fileName)) {}
    virtual ~Settings() = default;

    // T is a text, a flag or any number.
    template <class T>
    value::Result<T> get_Internal(const std::string& key, const T& fallback) const {
        return TextValue::get<value::Result<T>>(mValues, key, fallback, "Settings:get_Internal");
    }

    template <class T>
    void put_Internal(const std::string& key, const T& value) {
        mValues.insert_or_assign(key, value::toText(value));
        mDirty = true;
    }

    const value::Map& getValues() const { return mValues; }

    // Writes the file if anything changed since the last successful write.
    virtual void save_Internal();
    // Adds the file's values; keys already in memory keep theirs.
    virtual void load_Internal();

protected:
    // Forgets every value and turns to another file, which the next save will write.
    void reset(std::string fileName);

private:
    std::string mFileName;
    bool mDirty = false;
    value::Map mValues;
};

} // namespace vyr
