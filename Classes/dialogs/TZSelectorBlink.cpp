/*
 * Builds a sparkle from six sprites, three glows behind and three rays in front, that add their
 * light to what is below them. Each sprite runs two endless loops side by side, one that flickers
 * and one that moves. The loops start during init and need no further calls.
 */
#include "dialogs/TZSelectorBlink.h"

#include "dialogs/Kit.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr char kGlow[] = "Dialogs/Interface/blink_0.png";
constexpr char kRays[] = "Dialogs/Interface/blink_1.png";
constexpr Color kYellow{255, 255, 64};
constexpr Color kPink{255, 100, 100};
constexpr int kGlowZ = -1;
constexpr int kRaysZ = 1;

float chance() {
    // The result is at least 0 and stays below 1. Adding 1.0 makes the sum a double, since
    // RAND_MAX + 1 could overflow an int.
    return static_cast<float>(std::rand() / (RAND_MAX + 1.0));
}

// Makes the steps of a sparkle. Each takes its least time and up to a second more, so that no two layers
// ever fall into step.
struct Tempo {
    // With a scale of 2 and a least time of 0.5, a step takes from 1 to 3 seconds. The length is
    // drawn when the step is made, so a loop repeats the same times in every round.
    float loosely(float least) const { return scale * (least + chance()); }

    ActionPtr wait(float least = 1) const { return act::delay(loosely(least)); }
    ActionPtr fade(uint8_t opacity, float least = 1) const { return act::fadeTo(loosely(least), opacity); }
    ActionPtr turn(float degrees, float least) const { return act::rotateBy(loosely(least), degrees); }
    ActionPtr breathe() const {
        return act::sequence(act::scaleTo(loosely(1), 0.8f), act::scaleTo(loosely(1), 1.1f));
    }

    float scale;
};

void addLayer(Node* sparkle, Sprite* light, const kit::Look& look, std::vector<ActionPtr> flicker,
              ActionPtr motion) {
    // A sprite that could not be placed is left out, and the others still sparkle.
    if (place(sparkle, light, kit::kOrigin, look)) {
        light->setBlendFunc(blend::kOneOne);
        light->runAction(act::forever(act::sequence(std::move(flicker))));
        light->runAction(act::forever(std::move(motion)));
    }
}

// Each turn follows a fade to 0, so a glow comes back at a new angle without being seen to move.
void addGlow(Node* sparkle, Tempo t) {
    addLayer(sparkle, kit::sprite(kGlow), {.z = kGlowZ},
             {t.wait(0.2f), t.fade(0, 0.5f), t.turn(52, 0), t.fade(255)}, t.breathe());
    addLayer(sparkle, kit::flippedX(kit::sprite(kGlow)), {.z = kGlowZ, .opacity = 0},
             {t.fade(0), t.turn(75, 0.2f), t.fade(255), t.wait(0.3f), t.fade(0), t.turn(75, 0.2f),
              t.fade(192), t.wait()},
             t.breathe());
    addLayer(sparkle, kit::sprite(kGlow), {.z = kGlowZ, .opacity = 0, .color = kYellow},
             {t.fade(0, 0.2f), act::rotateBy(t.scale * 0.18f, 33), t.fade(255), t.wait()}, t.breathe());
}

// The rays turn all the time, visible or not, the first one against the other two.
void addRays(Node* sparkle, Tempo t) {
    addLayer(sparkle, kit::flippedX(kit::sprite(kRays)), {.z = kRaysZ, .opacity = 0},
             {act::fadeTo(t.scale + chance(), 0), act::delay(t.scale * 1.12f), t.fade(168), t.wait(),
              act::fadeTo(t.scale * 0.55f, 0), t.wait(), t.fade(192)},
             t.turn(55, 1.5f));
    addLayer(
        sparkle, kit::sprite(kRays), {.z = kRaysZ, .opacity = 0, .color = kPink},
        {t.fade(0), t.wait(), act::fadeTo(t.scale * 0.96f, 128), t.wait(), t.fade(0), t.wait(), t.fade(192)},
        t.turn(-35, 1.5f));
    addLayer(sparkle, kit::sprite(kRays), {.z = kRaysZ, .opacity = 0, .color = kYellow},
             {t.fade(128), t.wait(), t.fade(0), t.wait(), t.fade(192), t.fade(0, 0.5f), t.wait()},
             t.turn(-35, 1.5f));
}

} // namespace

TZSelectorBlink* TZSelectorBlink::create(float timeScale) {
    auto* sparkle = make<TZSelectorBlink>();
    return sparkle->initSelectorBlink(timeScale) ? sparkle : nullptr;
}

bool TZSelectorBlink::initSelectorBlink(float timeScale) {
    setContentSize({});
    // Sets the layer's own value only; the lights added next start with the opacity from their
    // looks.
    Layer::setOpacity(0);
    addGlow(this, {timeScale});
    addRays(this, {timeScale});
    return true;
}

void TZSelectorBlink::setOpacity(uint8_t value) {
    Layer::setOpacity(value);
    // The lights are direct children, so one level is enough.
    for (const auto& light : getChildren()) {
        light->setOpacity(value);
    }
}
