/*
 * Gives the simplest kinds of cell their answers to hits, shots and destruction. A hit usually
 * ends in a Destroy event on the same bubble, and the handler of that event decides between real
 * destruction, a change of type or a penalty. Where yieldToStrike() returns true, the handler
 * stops and the kind's own reaction is skipped.
 */
#include "game/brains/PlainBrains.h"

#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "game/creatures/SpiderWeb.h"

using namespace engine;

namespace {

constexpr std::int16_t kMinusPenalty = 5;

} // namespace

void BrainNone::loadContent(BubbleColor newColor) {
    BrainBase::loadContent(newColor);
    // A cell that becomes empty drops its web here, whichever way it was emptied.
    bubble->remSpiderWeb();
}

BrainSimple::BrainSimple()
    : BrainBase(BubbleType::Simple,
                {.blast = true, .lightning = true, .firefly = true, .stoneRing = true, .iceRing = true}) {}

// The web is tested first, so a webbed bubble refuses even the effects listed in the constructor.
bool BrainSimple::canHit(const BubbleInfo& info) const {
    return !bubble->hasSpiderWeb() && BrainBase::canHit(info);
}

void BrainSimple::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst(color);
}

void BrainSimple::onEventShoot(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    SpiderWeb* web = bubble->getSpiderWeb();
    if (!web || !web->hasSpider(SpiderType::Generator) || !running::grid().isVisible(bubble)) {
        return;
    }
    // The counter is read before shoot() is told of this shot, so a spider appears on the shot
    // that finds it at zero.
    if (web->getCounter() == 0) {
        running::grid().createSpider(web->getWebId());
    }
    web->shoot();
}

void BrainSimple::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    switch (info.type) {
    // Stone has no colour to keep, while ice passes the present colour on to the new brain.
    case BubbleType::StoneBombDouble: return bubble->switchType(BubbleType::StoneDouble, BubbleColor::None);
    case BubbleType::IceBombDouble: return bubble->switchType(BubbleType::IceDouble, color);
    default: return BrainBase::onEventHit(hitter, info);
    }
}

void BrainMinus::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    if (yieldToStrike(hitter, info)) {
        return;
    }
    running::level().addLevelShoots(-kMinusPenalty, true);
    // This leads to onEventDestroy() below, where the same info decides what becomes of the
    // bubble.
    bubble->fireEvent(BubbleEvent::Destroy, hitter, info);
    media::play("Sounds/-5_Bubble_Hit.mp3");
    running::level().setMissMatchSound(false);
}

void BrainMinus::onEventDestroy(Bubble* hitter, const BubbleInfo& info) {
    // An effect that this kind accepts destroys it, and whatever canHit() refuses leaves a plain
    // bubble.
    if (canHit(info)) {
        BrainBase::onEventDestroy(hitter, info);
    } else {
        becomePlainOfAnyColor();
    }
}

void BrainRubber::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst();
}

void BrainRubber::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    if (yieldToStrike(hitter, info)) {
        return;
    }
    // A squeeze to 0.8 and back to full size, 0.2 seconds in all.
    bubble->getBaseSprite()->runAction(act::sequence(act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, 1)));
    running::level().setMissMatchSound(false);
    running::grid().onMissMatch();
    media::play("Sounds/Rubber_Bubble_Hit.mp3");
}

// A bomb or a fire ball is judged by what its blast reaches, not by the touch.
void BrainPandora::onEventHit(Bubble* hitter, const BubbleInfo& /*info*/) {
    // Without a hitter nothing happens. Bombs and fire balls reach a pandora through the Destroy
    // event that devastate() sends.
    if (hitter && !hitter->hasBuster(BusterType::FireBall) && !hitter->hasBuster(BusterType::Bomb)) {
        bubble->fireEvent(BubbleEvent::Destroy, hitter);
    }
}

void BrainPandora::onEventDestroy(Bubble* /*hitter*/, const BubbleInfo& /*info*/) {
    // Neither branch calls the base handler, so the pandora itself is not destroyed here. A
    // protected one spends the protection instead of reporting the hit.
    if (getBuster() != BusterType::PandoraProtection) {
        running::grid().onHitPandora();
        media::play("Sounds/game_lose_level.mp3");
        return;
    }
    // All pandoras share the one protection.
    for (Bubble* pandora : running::grid().getBubbles(BubbleType::Pandora, false)) {
        pandora->setBuster(BusterType::None);
    }
    running::field().addBusterPeriod(BusterType::PandoraProtection, -1);
}
