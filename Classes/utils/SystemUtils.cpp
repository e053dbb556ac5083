/*
 * Answers questions about the app from constants, and passes time and hashes on to other helpers.
 * The texts and the version are built on first use and then shared by reference.
 */
#include "utils/SystemUtils.h"

#include "utils/HashUtils.h"
#include "utils/TimeUtils.h"

#include <fmt/format.h>

#include <limits>

const std::string& SystemUtils::getPlatform() {
    static const std::string platform = "android";
    return platform;
}

// The device's description is read on the first call only, so a later change to it does not show
// here.
const std::string& SystemUtils::getUserAgent() {
    // Never destroyed: the network thread may still send while the process exits.
    static const auto* const userAgent = new std::string{
        fmt::format("CorvexGames/{} ({}, {})", kVersion, getPlatform(), getInstance()->getDeviceInfo())};
    return *userAgent;
}

const std::string& SystemUtils::getAppName() {
    static const std::string name = "TEZMO ANDROID";
    return name;
}

const AppVersion& SystemUtils::getAppVersion() {
    static const AppVersion version{kVersion};
    return version;
}

std::int64_t SystemUtils::getSystemTime() {
    return TimeUtils::getUTCTime();
}

std::string SystemUtils::createHash(int length) {
    return HashUtils::createHash(length);
}

std::uint64_t SystemUtils::getId() {
    // The lower bound of 1 is what keeps 0 out.
    return getRandom<std::uint64_t>(1, std::numeric_limits<std::uint64_t>::max());
}
