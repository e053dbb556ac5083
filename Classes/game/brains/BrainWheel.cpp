#include "game/brains/BrainWheel.h"

#include "game/Media.h"
#include "game/Running.h"
#include "game/brains/Puppets.h"
#include "game/bubble/Bubble.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kTurnTime = 0.3f;

} // namespace

void BrainWheel::onEventShoot(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    GPMatrix& grid = running::grid();
    Bubbles ring = grid.getNeighboursWheel(bubble, 1);
    std::ranges::reverse(ring);
    showTurn(ring);

    // Each swap puts one bubble in its new place, and leaves the next one waiting in the last place.
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        grid.swapBubbles(ring[i], i == 0 ? ring.back() : ring[i - 1]);
    }
}

void BrainWheel::showTurn(const Bubbles& ring) {
    Sprite* stage = puppets::raiseStage(*bubble, -1, 0.5f);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        Sprite* puppet = puppets::standIn(*ring[i], 0, kTurnTime - 0.01f);
        puppet->setPosition(puppets::placeOf(*ring[i], *bubble));
        puppet->runAction(act::moveTo(kTurnTime, puppets::placeOf(*ring[(i + 1) % ring.size()], *bubble)));
        stage->addChild(puppet);
    }
    bubble->getBaseSprite()->runAction(act::rotateBy(kTurnTime, -60));
}
