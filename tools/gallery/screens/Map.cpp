/*
 * Stages the main map, its intro and the windows that open over it. The functions prepare global
 * state first and then show the scene, because the map is built from what it finds at that moment.
 */
#include "map/MainMap.h"
#include "map/MapIntro.h"
#include "map/MapSelector.h"
#include "map/TZWindowOpenNewLocation.h"
#include "state/GState.h"
#include "state/player/InboxManager.h"
#include "state/player/UserProfile.h"
#include "tests/support/Player.h"
#include "tools/gallery/Gallery.h"

namespace {

using test::Driver;
using test::returning;

void showMap(Driver& game) {
    GState::getInstance()->setMapFirstStart(false);
    game.showScene(MainMap::scene(0, 0));
    game.wait(1.5);
}

void showMapWithMail(Driver& game) {
    game.backend().books().deliver({.from = "1", .to = test::currentAccount(), .type = "life", .value = 1});
    InboxManager::getInstance()->fetch();
    // The message travels through the backend, so the map must wait until the inbox has it. Opened
    // earlier, it could be drawn without the mail.
    game.waitUntil([] { return InboxManager::getInstance()->getMessageCount() > 0; });
    UserProfile::getInstance()->addUnlimitedLivesTime(5400);
    showMap(game);
}

// As a player sees it who has replayed an earlier level.
void showLock(Driver& game) {
    GState::getInstance()->setMapFirstStart(false);
    game.showScene(MainMap::scene(0, 20));
    // Drags 200 to the left, which moves the map on towards what lies to the right.
    game.drag({900, 400}, {700, 400}, 200);
    game.wait(1);
}

void showIntro(Driver& game) {
    game.showScene(MapIntro::scene());
    // A label takes a scale only once it has been drawn.
    game.draw();
    game.wait(4);
}

// Keeps a factory rather than a window, so that the window is created after the map is up.
auto overMap(std::function<KXDialog*()> window) {
    return [window = std::move(window)](Driver& game) {
        showMap(game);
        window()->open();
        game.wait(1);
    };
}

const gallery::Screens screens{
    {"map", showMap, returning({.lastLevel = 6, .keysPerLevel = 2, .lives = 3})},
    {"map-events", showMapWithMail, returning({.lastLevel = 124, .coins = 128500, .signedIn = true})},
    {"map-lock", showLock, returning({.lastLevel = 20, .unlockedLocations = 2, .events = false})},
    {"map-intro", showIntro},
    {"map-chapters", overMap([] { return MapSelector::create(); }), returning({.lastLevel = 6})},
    {"map-first-location", overMap([] { return TZWindowOpenNewLocation::create(1); }), returning({})},
    {"map-new-location", overMap([] { return TZWindowOpenNewLocation::create(2); }),
     returning({.lastLevel = 10})},
};

} // namespace
