#pragma once

#include <string>

// Typed access to the current user's settings in the backend client's profile store.
class KXSettings {
public:
    static std::string getString(const std::string& key, const std::string& fallback);
    static long getInteger(const std::string& key, long fallback);
    static float getFloat(const std::string& key, float fallback);

    static void setString(const std::string& key, const std::string& value, bool saveNow);
    // Numbers are always saved at once.
    static void setInteger(const std::string& key, long value);
    static void setFloat(const std::string& key, float value);

    static void save();
};
