#pragma once

#include "backend/BackendDelegate.h"
#include "tests/support/Phases.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vyr {

using Strings = std::vector<std::string>;
using Hub = BackendDelegate;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A device with an empty data folder. The client's singletons last as long as the process, so each test needs
// a process of its own, which CTest gives it.
class BackendTest : public testing::Test {
protected:
    BackendTest();
    ~BackendTest() override;

    static void useService(const std::string& address, const std::filesystem::path& caFile);
    // Plays the game thread until the condition holds.
    static void waitUntil(const std::function<bool()>& condition);
    // Plays it until no request is under way, including those that replies have set off.
    static void settle();

    // Starts the client for a game whose new players have 100 coins, and which sells whatever it is asked
    // for. Its notifications are written to `heard`.
    void startClient();
    Strings takeHeard() { return std::exchange(heard, {}); }
    Hub::Done hear(const std::string& name);

    // The text inside a stored file's envelope; "(none)" without a sound file.
    static std::string stored(const std::string& name);
    static void store(const std::string& name, const std::string& text);
    static std::string profile(const std::string& key);

    const std::filesystem::path folder = test::dataFolder();
    Strings heard;
    Hub::Retry retry;
};

PurchaseOrder orderOf(const std::string& productId, const std::string& currency);

} // namespace vyr
