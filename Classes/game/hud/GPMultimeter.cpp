/*
 * Shows the multiplier in a slot on an animated tube and moves the whole node up or down with it.
 * A new value passes through setMultiplier, which updates the number, slides the node to its step
 * and may raise a shout. The shouts are read for the current language beforehand, and live on
 * another node, so the slide does not carry them along.
 */
#include "game/hud/GPMultimeter.h"

#include "dialogs/Kit.h"
#include "engine/text/Label.h"
#include "game/Media.h"
#include "game/hud/HudParts.h"
#include "state/GState.h"
#include "ui/KXShaderCache.h"
#include "ui/KXSpriteBatchNode.h"
#include "utils/Localization.h"
#include "utils/TZDataReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kTopStep = 20;
constexpr float kStepHeight = 15;
constexpr float kSecondsPerStep = 0.1f;
constexpr int kTubeSegments = 8;
constexpr int kTubeFrames = 7;

// The first shout laments a lost multiplier; the others rise with the gain.
std::size_t shoutIndex(int from, int to) {
    // Tested first, so a move to 1 gives index 0 whatever it came from, 0 included.
    if (to == 1) {
        return 0;
    }
    // From 2 to 5 the gain is 3, which gives index 2; from 2 to 9 it is 7, which gives 4.
    const int gain = to - from;
    if (gain >= 2 && gain <= 4) {
        return gain - 1;
    }
    return gain >= 5 && gain <= 9 ? 4 : 5;
}

// Springs up, breathes once, and spins away towards the meter.
ActionPtr shoutMotion() {
    const auto arrive = act::spawn(act::elasticOut(act::scaleTo(0.2f, 0.95f)),
                                   act::ease(Ease::SineInOut, act::moveTo(0.2f, {0, 0})));
    const auto leave =
        act::spawn(act::scaleTo(0.4f, 0.4f), act::ease(Ease::SineInOut, act::moveTo(0.4f, {-320, -50})));
    // Lasts 1.6 seconds in all: 0.2, twice 0.5, and 0.4. The fades and the spin in shout are timed
    // to this, with the way out beginning at 1.2.
    return act::sequence(arrive, act::ease(Ease::SineOut, act::scaleTo(0.5f, 1.05f)),
                         act::ease(Ease::SineIn, act::scaleTo(0.5f, 0.95f)), leave, act::removeSelf());
}

} // namespace

GPMultimeter* GPMultimeter::create() {
    return engine::create<GPMultimeter>();
}

bool GPMultimeter::init() {
    baseHeight = GState::getInstance()->isIPad() ? 120 : 180;
    addTube();

    slot = place(this, media::spriteFromFile("game/ui/multiplyer_slot.png"), kit::kOrigin,
                 {.scale = 0.5f * contentScale()});
    slot->setPosition({-8.5f, 80});
    label = place(slot, Label::create("x1", Fonts::DEFAULT, Fonts::getSize(48)), kit::kCenter.moved(0, 2),
                  {.color = Color{122, 255, 221}});

    onLocaleChanged();
    kit::listen(this, Localization::nsUpdate, &GPMultimeter::onLocaleChanged);
    return true;
}

void GPMultimeter::addTube() {
    auto* tube =
        KXSpriteBatchNode::create(TZDataReader::sharedDataReader()->getParameterFile("game_girl_image"), 10);
    // The slot and the number do not depend on the tube, so the meter works without it.
    if (!tube) {
        return;
    }
    tube->setShaderProgram(KXShaderCache::sharedShaderCache()->programForKey(KXShaderCache::kMask));
    addChild(tube);
    for (int index = 0; index < kTubeSegments; ++index) {
        const std::string name = index == 0 ? "frame-up_" : "frame-part_";
        Sprite* segment = place(tube, media::sprite(name + "00.png"));
        segment->setPosition({-10, -55 * index});
        // Neighbours flicker at different speeds.
        segment->runAction(
            media::loop(name + "%02d.png", kTubeFrames, 0.07f - 0.01f * static_cast<float>(index % 3)));
    }
}

void GPMultimeter::onLocaleChanged() {
    const Texts texts = kit::popupTexts("multiplierManager");
    // The array has one place for each index that shoutIndex returns, 0 to 5, and each needs its
    // text.
    for (std::size_t index = 0; index < shouts.size(); ++index) {
        shouts[index] = fmt::format(" {} ", texts[fmt::format("text_{}", index)]);
    }
}

void GPMultimeter::setMultiplier(std::int16_t value, bool withShout) {
    // The multiplier starts at 0, so the first value set, even 1, counts as a change and moves the
    // meter to its step.
    const std::int16_t previous = std::exchange(multiplier, value);
    if (previous == value) {
        return;
    }
    label->setString(fmt::format("x{}", value));
    // Beyond 20 only the number goes on: at 25 the label reads x25 while the meter stays at step
    // 20.
    slideTo(std::min<int>(value, kTopStep));
    if (withShout && effectNode) {
        shout(shouts[shoutIndex(previous, value)]);
    }
}

void GPMultimeter::slideTo(int step) {
    stopAllActions();
    // Counted from the height and not from the old multiplier, since a slide may have been cut
    // short. With a base of 180, a height of 233 is step 3; going on to step 6 aims at 270 and
    // takes 0.3 seconds.
    const int current = static_cast<int>(std::floor((getPositionY() - baseHeight) / kStepHeight));
    if (step != current) {
        const Vec2 target{getPositionX(), baseHeight + static_cast<float>(step) * kStepHeight};
        const float seconds = static_cast<float>(std::abs(step - current)) * kSecondsPerStep;
        runAction(act::ease(Ease::SineOut, act::moveTo(seconds, target)));
    }
}

void GPMultimeter::shout(const std::string& text) {
    auto* words = KXLabelTTF::create(text, Fonts::DEFAULT, 80, {5, 122, 235}, kWhite, /*manualUpdate=*/true);
    words->shadowOpacity = 1;
    words->shadowSize = 1.5f * contentScale();
    // Must follow the shadow settings, and come before the flames are scaled to the width of the
    // words.
    words->updateTexture();

    Sprite* flames = media::sprite("field/multiplayer_00.png");
    flames->setAnchorPoint({0.5f, 0.27f});
    // Words 600 wide over flames 100 wide give 7.2; words 200 wide would give 2.4, so the least
    // scale of 4 holds.
    flames->setScale(std::max(words->getContentSize().width / flames->getContentSize().width * 1.2f, 4.0f));
    flames->runAction(media::loop("field/multiplayer_%02d.png", 5, 0.05f));

    Node* holder = place(effectNode.get(), Node::create(), kit::kOrigin, {.scale = 0.4f});
    holder->setPositionY(100);
    for (Node* part : std::initializer_list<Node*>{flames, words}) {
        holder->addChild(part);
        part->runAction(act::sequence(act::delay(1.4f), act::fadeTo(0.2f, 0)));
    }
    holder->runAction(
        act::sequence(act::delay(1.2f), act::ease(Ease::ExponentialIn, act::rotateBy(0.5f, -360))));
    holder->runAction(shoutMotion());
}

Rect GPMultimeter::getWorldRect() const {
    return hud::centredWorldRect(*slot);
}
