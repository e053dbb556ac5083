/*
 * Draws a stage's marker, lit for any number except 0, which means not reached. The number itself
 * is not shown. A stage both reached and current also gets a glow that swells and shrinks between
 * scales 0.8 and 1.1.
 */
#include "map/ButterflyObelisk.h"

#include "dialogs/Kit.h"
#include "dialogs/Loop.h"

#include <fmt/format.h>

using namespace engine;

ButterflyObelisk* ButterflyObelisk::create(std::uint16_t number, bool current) {
    return engine::create<ButterflyObelisk>(number, current);
}

bool ButterflyObelisk::init(std::uint16_t number, bool current) {
    const bool reached = number != 0;
    place(this, kit::sprite(fmt::format("maps/butterfly/obelisk_{}.png", reached ? "on" : "off")),
          kit::kOrigin, kit::kAbovePlate);
    if (reached && current) {
        kit::loop(place(this, kit::sprite("maps/butterfly/obelisk_glow.png")),
                  act::sequence(act::scaleTo(1, 0.8f), act::scaleTo(1, 1.1f)));
    }
    return true;
}
