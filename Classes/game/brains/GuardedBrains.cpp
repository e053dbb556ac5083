/*
 * Every shot flips these bubbles between two sprites: the coloured base for the open form and the
 * overlay for the guarded one. The flip only switches the state; the state handlers then call
 * showForm, and canHit reads the same state to decide what gets through.
 */
#include "game/brains/GuardedBrains.h"

#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "game/bubble/BubbleUtils.h"

using namespace engine;

namespace {

constexpr int kGlintTag = 401;

} // namespace

bool BrainGuarded::canHit(const BubbleInfo& info) const {
    return bubble->hasState(StateId::Active) ? kBlastOnly.includes(info.type) : BrainBase::canHit(info);
}

void BrainGuarded::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst(color);
    // Takes away the guard's picture, which could otherwise outlast the bubble.
    bubble->remSecondSprite();
}

void BrainGuarded::showForm(bool guarded) {
    if (Sprite* base = bubble->getBaseSprite()) {
        base->setVisible(!guarded);
        if (!guarded) {
            base->setZOrder(Bubble::ZORDER_SPRITE_SECOND);
        }
    }
    if (Sprite* guard = bubble->getSecondSprite()) {
        guard->setVisible(guarded);
    }
    bubble->runAnimEffect(
        BubbleUtils::getBubbleExplosion(BubbleType::Simple, BubbleColor::Blue, 0.03f, false));
}

void BrainGuarded::onEventShoot(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    // Any state other than active leads to the guarded form, not just idle.
    bubble->switchState(bubble->hasState(StateId::Active) ? StateId::Idle : StateId::Active);
}

void BrainGhost::loadContent(BubbleColor newColor) {
    loadColored(newColor);
    addOverlay("bubble/ghost_00.png");
    // The overlay added above is the second sprite, so it has to exist before it can be animated.
    bubble->getSecondSprite()->runAction(media::loop("bubble/ghost_%02d.png", 7, 0.05f, true));
}

void BrainGhost::updateColor() {
    BrainBase::updateColor();
    Sprite* base = bubble->getBaseSprite();
    if (!base->getChildByTag(kGlintTag)) {
        Sprite* glint = BubbleUtils::getChostBlick();
        glint->setPosition(base->getContentSize().center());
        base->addChild(glint, 0, kGlintTag);
    }
}

void BrainGhost::showForm(bool guarded) {
    // The old effect is cleared first, because the base call starts the animation of the new flip.
    bubble->remEffectSprite();
    BrainGuarded::showForm(guarded);
}

void BrainGhost::onEventPark(Bubble* shot, const BubbleInfo& info) {
    if (!shot || !shot->hasType(BubbleType::Simple) || shot->isBoosted()) {
        BrainBase::onEventPark(shot, info);
        return;
    }
    // The ghost keeps its cell and takes only the colour. The colour is set before updateColor,
    // which redraws from it, and before the grid is told to update.
    color = shot->getColor();
    updateColor();
    bubble->switchState(StateId::Parking);
    running::grid().setShouldUpdateBubbles(true);
}

void BrainShield::loadContent(BubbleColor newColor) {
    loadColored(newColor);
    addOverlay("bubble/shield.png");
}

void BrainShield::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    // Asks again on arrival, so a hit event sent without checking canHit first cannot break
    // through the guard.
    if (canHit(info)) {
        BrainBase::onEventHit(hitter, info);
    }
}
