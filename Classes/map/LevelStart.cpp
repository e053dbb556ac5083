/*
 * Carries a level from the tap to the game through GState: select stores it there and playSelected
 * reads it back, so a select that answered true has to come first.
 */
#include "map/LevelStart.h"

#include "dialogs/Kit.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "utils/Preloader.h"
#include "windows/shop/TZWindowBuyLives.h"

namespace level_start {

bool select(std::uint16_t level) {
    kit::playClick();
    // Checked before anything is stored, so a refused tap leaves the earlier selection and
    // adventure as they were.
    if (GState::needToBuyLives()) {
        TZWindowBuyLives::create({})->open();
        return false;
    }
    GState::getInstance()->setActiveAdventure({});
    GState::getInstance()->setSelectedLevel(level);
    return true;
}

void playSelected() {
    GState::getInstance()->setActiveAdventure({});
    Preloader::create()->loadGame(kMainMapId, GState::getInstance()->getSelectedLevel());
}

} // namespace level_start
