/*
 * Builds the parts of a storm cloud from sprites, and leaves it to the caller to place, scale and
 * stack them. Each function answers null when its picture cannot be made, so callers have to check
 * before they use the size.
 */
#include "map/CloudBank.h"

#include "dialogs/Placement.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace cloud_bank {

namespace {

struct Flash {
    Vec2 place;
    float pauseAfter;
};

constexpr Flash kFlashes[] = {{{150, 600}, 2}, {{100, 300}, 1.5f}, {{180, 400}, 2.5f}, {{110, 200}, 2.5f}};
constexpr float kFlashSeconds = 0.1f;

Sprite* standing(const char* file) {
    Sprite* picture = Sprite::create(file);
    if (picture) {
        picture->setAnchorPoint(anchor::kBottomLeft);
    }
    return picture;
}

} // namespace

Sprite* border() {
    return standing("Menu/Cloud/cloudBorder.png");
}

Sprite* body() {
    return standing("Menu/Cloud/cloudBody.png");
}

Sprite* lightning() {
    Sprite* bolt = Sprite::create("Menu/Cloud/thunder.png");
    if (!bolt) {
        return nullptr;
    }
    std::vector<ActionPtr> flashes;
    for (const Flash& flash : kFlashes) {
        // The bolt jumps to its new place first, while the flash before has left it transparent,
        // so the jump is not seen.
        flashes.push_back(act::sequence(act::place(kit::toPoints(flash.place)),
                                        act::fadeTo(kFlashSeconds, kOpaque), act::fadeTo(kFlashSeconds, 0),
                                        act::delay(flash.pauseAfter)));
    }
    // Without this the bolt would stand fully visible until the end of its first flash.
    bolt->setOpacity(0);
    bolt->runAction(act::forever(act::sequence(std::move(flashes))));
    return bolt;
}

} // namespace cloud_bank
