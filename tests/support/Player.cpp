/*
 * Turns a description of an experienced player into hooks on a test game's setup. The account hook
 * writes profile, scores, purchases and sign-in link into the backend's books; the launch hook
 * prepares what lies outside them, such as the stored sign-in and the lives. Each hook then runs
 * the base setup's own hook, if there is one, so the base can build on or change what was
 * furnished.
 */
#include "tests/support/Player.h"

#include "desktop/shell/SignInService.h"
#include "engine/platform/Clock.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "tests/support/TempFolder.h"
#include "utils/MapManager.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace test {
namespace {

using desktop::SignInService;

constexpr int kExtendedMaxLives = 9;

server::Fields profileOf(const Player& player) {
    const std::string now = std::to_string(engine::Clock::utcSeconds());
    // The division drops the remainder, so the count rises as soon as a location's last level is
    // won. With N levels per location, lastLevel N - 1 gives 1 and lastLevel N gives 2, because
    // the next level lies in the second location.
    const int locations =
        player.unlockedLocations.value_or(player.lastLevel / MapManager::LEVELS_PER_LOCATION + 1);
    server::Fields fields = player.fields;
    // Insertion leaves a key that is already there alone, so a value from the player's own fields
    // wins over the one derived here. The later emplace of the maximum lives keeps the same rule.
    fields.insert({{server::field::kCoins, std::to_string(player.coins)},
                   {server::field::kCrystals, std::to_string(player.crystals)},
                   {"unlockedLocations", std::to_string(locations)},
                   {"intro", "0"},
                   {"ageRange", "18 - 34"},
                   {"consent", now},
                   {"consent_vppa", now}});
    if (std::ranges::count(player.boosters, BusterType::Additional4Lives) > 0) {
        fields.emplace(server::field::kMaxLives, std::to_string(kExtendedMaxLives));
    }
    return fields;
}

void enterInBooks(const Player& player, server::Books& books, const std::string& account) {
    books.setFields(account, profileOf(player));
    for (int level = 1; level <= player.lastLevel; ++level) {
        books.addScore(account, kMainMapId, {level, player.pointsPerLevel, player.keysPerLevel});
    }
    // A booster that is listed twice is entered as two purchases of one.
    for (const BusterType booster : player.boosters) {
        books.addPurchase(account, BusterManager::getProductId(booster), 1);
    }
    if (player.signedIn) {
        // This id must be the one that storeSignIn writes to the device, or the two sides would
        // disagree about who is signed in.
        books.link(account, {"fb", SignInService::kPlayerId});
    }
}

void storeSignIn() {
    const nlohmann::json profile{{"userId", SignInService::kPlayerId},
                                 {"name", SignInService::kPlayerName},
                                 {"picture", ""},
                                 {"locale", "en"},
                                 {"gender", ""},
                                 {"email", ""}};
    const nlohmann::json state{{"friends", nlohmann::json::array()}, {"profile", profile}, {"token", ""}};
    writeFile(dataFolder() / "sso/fb.bin", state.dump());
}

// What the backend does not keep for a player.
void prepareDevice(const Player& player, Driver& game) {
    if (player.signedIn) {
        storeSignIn();
    }
    if (player.lives) {
        // The slot keeps a copy of the number, since it runs at readiness and not during this
        // call.
        GState::nsReady.connect([lives = *player.lives] { UserProfile::getInstance()->setLives(lives); });
    }
    if (!player.events) {
        game.backend().books().overrideSettings({{"chests_challenge", ""}, {"daily_challenge", "0"}});
    }
    if (!player.offers) {
        game.backend().books().withholdPackages({"specialoffer"});
    }
}

} // namespace

Setup returning(Player player, Setup base) {
    Setup setup = base;
    // Else the profile's language would replace the device's at readiness.
    player.fields.emplace("locale", base.language);
    // An account that is opened later, as after a deletion, is a newcomer's.
    const auto furnished = std::make_shared<std::atomic<bool>>(false);
    // The flag is shared by pointer, so copies of the hook still furnish one account between them.
    // The exchange returns the old value: false for the first account, true for each later one,
    // which gets just the base's hook.
    setup.onNewUser = [=](server::Books& books, const std::string& account) {
        if (!furnished->exchange(true)) {
            enterInBooks(player, books, account);
        }
        if (base.onNewUser) {
            base.onNewUser(books, account);
        }
    };
    setup.beforeLaunch = [=](Driver& game) {
        prepareDevice(player, game);
        if (base.beforeLaunch) {
            base.beforeLaunch(game);
        }
    };
    return setup;
}

std::string currentAccount() {
    return UserProfile::getInstance()->getCorvexId();
}

} // namespace test
