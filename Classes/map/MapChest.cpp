#include "map/MapChest.h"

#include "dialogs/Kit.h"
#include "engine/actions/Actions.h"
#include "state/events/ChestChallenge.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// After the bars, and just before the map's own drag.
constexpr int kTouchPriority = -1;

} // namespace

MapChest* MapChest::create(std::uint16_t level, std::uint16_t index) {
    return engine::create<MapChest>(level, index);
}

bool MapChest::init(std::uint16_t chestLevel, std::uint16_t chestIndex) {
    if (!setFile(fmt::format("ui/chest_map_{}.png", chestIndex))) {
        return false;
    }
    level = chestLevel;
    index = chestIndex;
    setCascadeOpacityEnabled(true);

    place(this, kit::sprite("ui/timer_ribbon.png"), kit::fraction(0.5f, 0.15f));
    // The map keeps its size in points at either content scale, and so does the countdown's lettering.
    KXLabelTTF* timer =
        kit::countdown(kit::lightLabel("00m:00s", 30 * contentScale(), {.box = {300, 50}}),
                       [] { return ChestChallenge::getInstance()->getExpiredTime(); },
                       {this, [this] { runAction(act::sequence(act::fadeTo(1, 0), act::removeSelf())); }});
    timer->setCascadeOpacityEnabled(true);
    place(this, timer, kit::fraction(0.5f, 0.07f));

    KXButton* button = kit::hitArea({100, 100}, {this, &MapChest::onClickHandler});
    button->setPriority(kTouchPriority);
    button->dragGuard = true;
    place(this, button, kit::kCenter);
    return true;
}

void MapChest::onClickHandler() {
    if (onClick) {
        onClick(this);
    }
}
