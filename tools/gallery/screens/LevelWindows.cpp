/*
 * Stages the windows before and after level 2, with and without friends' scores. Both paths first
 * go through awaitRanking, so that a signed-in player's window opens on scores that have already
 * arrived.
 */
#include "state/GState.h"
#include "state/player/ScoreManager.h"
#include "tests/support/Player.h"
#include "tools/gallery/Gallery.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/level/TZWindowLevelEnd.h"

namespace {

using test::Driver;
using test::returning;

constexpr std::uint16_t kLevel = 2;

void awaitRanking(Driver& game) {
    // Without a Facebook sign-in there is nothing to wait for, and the function returns at once.
    if (GState::getInstance()->isAuthMode(AuthMode::Facebook)) {
        game.wait(1);
        ScoreManager::getInstance()->fetchHighScores(0, kLevel, kLevel);
        // More than one entry is required, so a list with a single score does not end the wait.
        game.waitUntil([] { return ScoreManager::getInstance()->getHighScore(0, kLevel, false).size() > 1; });
    }
}

void showBegin(Driver& game) {
    awaitRanking(game);
    TZWindowLevelBegin::create(kLevel)->open();
    game.wait(4);
}

auto showEnd(ENDWINDOW_MODE mode, std::uint16_t keys) {
    return [=](Driver& game) {
        // Replaces the play data as a whole, so fields not named here return to their defaults
        // instead of keeping earlier values.
        awaitRanking(game);
        *GState::getInstance()->getPlayData() = {
            .levelId = kLevel, .keys = keys, .score = 24650, .coins = 340};
        TZWindowLevelEnd::create(kLevel, mode)->open();
        game.wait(4);
    };
}

const gallery::Screens screens{
    {"level-begin", showBegin, returning({.lastLevel = 1})},
    {"level-begin-keys", showBegin, returning({.lastLevel = 30, .keysPerLevel = 2})},
    {"level-begin-friends", showBegin, returning({.lastLevel = 30, .signedIn = true})},
    {"level-end-won", showEnd(ENDWINDOW_MODE::Good, 2), returning({.lastLevel = 2})},
    {"level-end-friends", showEnd(ENDWINDOW_MODE::Good, 3), returning({.lastLevel = 2, .signedIn = true})},
    {"level-end-lost", showEnd(ENDWINDOW_MODE::NoBubble, 0), returning({.lastLevel = 1})},
};

} // namespace
