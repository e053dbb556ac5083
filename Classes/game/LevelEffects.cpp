/*
 * Builds nodes and actions whose whole course is fixed when they are created, so the caller only
 * adds or runs them. Where a node runs two sequences side by side, their times are tuned to each
 * other, and a change to one duration calls for a look at the other.
 */
#include "game/LevelEffects.h"

#include "dialogs/Kit.h"
#include "engine/scene/Director.h"
#include "game/Media.h"
#include "state/shop/BusterItem.h"
#include "ui/KXLabelTTF.h"
#include "ui/KXStrings.h"
#include "utils/Fonts.h"
#include "utils/Localization.h"

using namespace engine;

namespace {

constexpr Vec2 kOrbPlace{0, 50};

KXLabelTTF* headline(const std::string& text, float size, Color color, Color shadow, float shadowSize) {
    auto* label = KXLabelTTF::create(text, Fonts::DEFAULT, size, color, shadow);
    label->shadowOpacity = 1;
    label->shadowSize = shadowSize * contentScale();
    return label;
}

// Turns slowly while it grows, waits and fades. The fade starts after 1.2 s, together with that of
// the orb and the title.
Sprite* sparkle() {
    Sprite* light = media::spriteFromFile("game/OrbsSelector/orb_button_sparkle.png");
    light->setPosition(kOrbPlace);
    light->setScale(0.8f * contentScale());
    light->setBlendFunc(blend::kOneOne);
    light->runAction(act::rotateBy(5, 180));
    light->runAction(
        act::sequence(act::scaleTo(0.4f, 2 * contentScale()), act::delay(0.8f), act::fadeOut(0.7f)));
    return light;
}

} // namespace

Node* LevelEffects::shotsLeftHint(int shots, Vec2 destination) {
    const std::string pattern = Localization::getInstance()->getHintsDictionary()["bubble_rest"];
    const std::string text = KXStrings::Replace(pattern, "@@", std::to_string(shots));
    KXLabelTTF* hint = headline(text, 80, {255, 250, 0}, {0, 0, 50}, 1.5f);
    hint->setScale(1.5f);
    // Grows in for 1 s, flies for 0.5 s and is then removed. The second sequence waits out that
    // first second and shrinks the hint during the flight, so both end at 1.5 s.
    hint->runAction(act::sequence(act::elasticOut(act::scaleTo(1, 1)),
                                  act::ease(Ease::SineOut, act::moveTo(0.5f, destination)),
                                  act::removeSelf()));
    hint->runAction(act::sequence(act::delay(1), act::spawn(act::scaleTo(0.5f, 0.01f), act::fadeOut(0.5f))));
    return hint;
}

Node* LevelEffects::boosterBanner(const BusterItem& booster) {
    Node* banner = Node::create();
    banner->setScale(1.5f);
    // The banner is gone after 0.8 + 0.5 + 0.2 = 1.5 s and takes its children along. The parts
    // begin to fade at 1.2 s, while it shrinks.
    banner->runAction(act::sequence(act::elasticOut(act::scaleTo(0.8f, 1)), act::delay(0.5f),
                                    act::scaleTo(0.2f, 0.3f), act::removeSelf()));
    banner->addChild(sparkle());

    Sprite* orb = kit::orb(booster.getId());
    orb->setPosition(kOrbPlace);
    orb->setScale(1.5f);
    KXLabelTTF* title = headline(booster.getTitle(), 60, kWhite, {255, 69, 0}, 1.4f);
    title->setPositionY(-30);
    for (Node* part : std::initializer_list<Node*>{orb, title}) {
        part->runAction(act::sequence(act::delay(1.2f), act::fadeOut(0.8f)));
        banner->addChild(part);
    }
    return banner;
}

ActionPtr LevelEffects::quake(Vec2 rest) {
    constexpr float kJolt = 0.05f;
    // The three jolts do not cancel out: {3, 3}, {-3, 3} and {-3, -3} add up to {-3, 3}. The
    // closing move to the rest point removes that drift, so the next tremor starts clean.
    const auto tremor = [rest](Vec2 first, Vec2 second, Vec2 third) {
        return act::sequence(act::moveBy(kJolt, first), act::moveBy(kJolt, second), act::moveBy(kJolt, third),
                             act::moveTo(kJolt, rest));
    };
    // Four tremors of 0.2 s each shake for 0.8 s, while the rocking is over after 0.3 s.
    const auto shake = act::sequence(tremor({3, 3}, {-3, 3}, {-3, -3}), tremor({3, -3}, {-3, 3}, {-3, -3}),
                                     tremor({3, 3}, {-3, 3}, {-3, -3}), tremor({3, -1}, {-3, 1}, {-1, -3}));
    const auto rock =
        act::sequence(act::rotateTo(0.1f, -0.5f), act::rotateTo(0.1f, 0.5f), act::rotateTo(0.1f, 0));
    return act::spawn(shake, rock);
}
