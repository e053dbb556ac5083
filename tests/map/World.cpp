/*
 * Writes a made-up level list into the data folder, loads it before launch, and later shows the
 * map scene on request. The list is built inside a callback that runs with the game's setup, so
 * inWorld itself touches no file; enterMap works on the running game.
 */
#include "tests/map/World.h"

#include "map/MainMap.h"
#include "state/GState.h"
#include "tests/support/Phases.h"
#include "tests/support/TempFolder.h"
#include "utils/LevelManager.h"
#include "utils/MapManager.h"

#include <fmt/format.h>

namespace test {

Setup inWorld(Player player, int lastLevel) {
    const auto registerLevels = [lastLevel](Driver&) {
        std::string levels;
        // The bound is included: 220 gives 221 levels, numbered 0 to 220, and a negative one gives
        // an empty list.
        for (int level = 0; level <= lastLevel; ++level) {
            levels += fmt::format(R"(<level level="{}" killer_count="9" scores="100:200:300" coins="1:2:3">)"
                                  "0000001111000000 0000002720000000 {}</level>",
                                  level, std::string(128, '0'));
        }
        const auto file = dataFolder() / "levels.xml";
        writeFile(file, fmt::format("<container><levels>{}</levels></container>", levels));
        LevelManager::getInstance()->loadLevels(0, file, MapManager::LEVELS_PER_LOCATION);
    };
    // Else an offer would cover the map.
    player.fields.emplace("paidUser", "1");
    return returning(std::move(player), {.boot = Boot::BlankScene, .beforeLaunch = registerLevels});
}

MainMap* enterMap(Driver& game, std::uint16_t level, std::uint16_t fromMap) {
    // Cleared before the scene is shown, as the flag is global state that outlives a scene.
    GState::getInstance()->setMapFirstStart(false);
    game.showScene(MainMap::scene(fromMap, level));
    return game.find<MainMap>();
}

} // namespace test
