#pragma once

#include <string>

// Sets the tags by which the push service tells players apart.
class OneSignalWrapper {
public:
    static OneSignalWrapper* getInstance();

    virtual void setTag(const std::string& key, const std::string& value) = 0;

    virtual ~OneSignalWrapper() = default;
};
