#pragma once

#include "utils/AppVersion.h"

#include <cstdint>
#include <random>
#include <string>

// Facts about the app and the device, the device's services, and random identifiers.
class SystemUtils {
public:
    static constexpr char kVersion[] = "2.134.1457";

    static SystemUtils* getInstance();

    static const std::string& getPlatform();
    static const std::string& getUserAgent();
    static const std::string& getAppName();
    static const AppVersion& getAppVersion();
    // Whole seconds since 1970, UTC.
    static std::int64_t getSystemTime();

    static std::string createHash(int length);
    // Never 0.
    static std::uint64_t getId();

    // Both bounds are included.
    template <class T>
    static T getRandom(T from, T to) {
        std::random_device device{"/dev/urandom"};
        return std::uniform_int_distribution<T>{from, to}(device);
    }

    virtual bool isOnline() = 0;
    virtual std::string getLocale() = 0;
    virtual std::string getDeviceInfo() = 0;
    virtual std::string getDeviceModel() = 0;
    virtual std::string getFreeMemory() = 0;
    virtual void setDoNotBackup(const std::string& path) = 0;
    // 0 clears the badge on the app's icon.
    virtual void setBadgeNumber(unsigned short number) = 0;
    virtual void goToUrl(const std::string& url) = 0;
    virtual void setVibrate(float value) = 0;

    virtual ~SystemUtils() = default;
};
