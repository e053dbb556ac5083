/*
 * Four kinds of exploding bubble turn a Hit or Destroy event into harm for other bubbles, which
 * they find through the running grid or field. BrainBombRadius and BrainLightning pass the damage
 * on as Hit events whose info names the striker, so each victim's own brain decides what follows.
 * BrainBombRow hands its cells to matchBubbles, and BrainBomb switches falling bubbles straight to
 * Dead. The explosion of the bomb itself starts on entering the Destroy state, after the base
 * class has handed over the multiplier.
 */
#include "game/brains/BombBrains.h"

#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "game/bubble/BubbleUtils.h"

using namespace engine;

namespace {

constexpr int kLightningStrikes = 3;

// A bolt crackles by mirroring itself.
ActionPtr crackle(Sprite* bolt) {
    const auto mirror = [bolt](bool x, bool y) {
        return act::sequence(act::delay(0.08f), act::call([=] {
                                 bolt->setFlipX(x);
                                 bolt->setFlipY(y);
                             }));
    };
    // The last mirroring brings back the unflipped picture. With the pause after it, the bolt
    // begins to fade at 4 * 0.08 + 0.08 = 0.4.
    return act::sequence(mirror(true, false), mirror(true, true), mirror(false, true), mirror(false, false),
                         act::delay(0.08f), act::fadeTo(0.1f, 0), act::removeSelf());
}

} // namespace

void BrainBombRadius::onStateDestroy() {
    BrainBase::onStateDestroy();
    explode(BubbleType::Bomb);
    raiseEffect();
}

void BrainBombRadius::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    // The bomb goes first, so that a chain never comes back to it.
    bubble->fireEvent(BubbleEvent::Destroy, hitter, info);
    for (Bubble* victim : running::grid().getNeighboursCircle(bubble, 1)) {
        if (victim->canBeHitBy(BubbleType::BombRadius)) {
            // The delay must be cleared before the event, because a victim that gives way starts
            // its explosion while the event is still being handled. A victim that is a BombRadius
            // too runs this same handler around its own cell.
            victim->setEffectDelay(0);
            victim->fireEvent(BubbleEvent::Hit, bubble, {BubbleType::BombRadius});
        }
    }
}

void BrainBombRow::loadContent(BubbleColor newColor) {
    loadPicture("bubble/line_destructor.png", newColor);
    Sprite* glow = media::addCentered(bubble->getBaseSprite(), "bubble/line_destructor_glow.png");
    glow->setScale(0.2f);
    glow->setOpacity(25);
    // Both cycles have halves of length 1, so the glow grows as it brightens. The opacity of 25 is
    // only the starting point: later pulses run between 127 and 51.
    glow->runAction(media::cycle(act::scaleTo(1, 0.7f), act::scaleTo(1, 0.2f)));
    glow->runAction(media::cycle(act::fadeTo(1, 127), act::fadeTo(1, 51)));
}

void BrainBombRow::onStateDestroy() {
    BrainBase::onStateDestroy();
    // explode() would play this at kBurstFrameTime, 0.04 a frame; the row's explosion runs slower,
    // at 0.05.
    bubble->runAnimEffect(BubbleUtils::getBubbleExplosion(BubbleType::BombRow, color, 0.05f, false));
    raiseEffect();
}

void BrainBombRow::onEventHit(Bubble* /*hitter*/, const BubbleInfo& /*info*/) {
    Bubbles row = running::grid().getNeighboursColomn(bubble);
    std::erase_if(row, [](const Bubble* cell) { return cell->isEmpty(); });
    matchBubbles(row);
}

void BrainLightning::loadContent(BubbleColor /*newColor*/) {
    loadPicture("bubble/lightning_0.png");
    bubble->getBaseSprite()->runAction(media::flicker("bubble/lightning_%d.png", 11));
}

void BrainLightning::onStateActive() {
    Bubbles candidates = running::grid().getBubbles(true);
    // Filtering before the colour is drawn means that a random colour comes from a bubble that
    // lightning may hit.
    std::erase_if(candidates, [](const Bubble* candidate) {
        return !candidate->isColored() || !candidate->canBeHitBy(BubbleType::Lightning);
    });
    if (!candidates.empty()) {
        const BubbleColor wanted =
            strikeColor == BubbleColor::None ? dice::pick(candidates)->getColor() : strikeColor;
        std::erase_if(candidates, [&](const Bubble* candidate) {
            return candidate == struckBy || !candidate->hasColor(wanted);
        });
        // Taking a target removes it from the list, so none is struck twice. With two candidates
        // left there are two strikes, and with none the bubble just destroys itself below.
        for (int i = 0; i < kLightningStrikes && !candidates.empty(); ++i) {
            strike(*dice::take(candidates));
        }
        // The bubble's own burst waits 0.4, the time its bolts crackle before they fade. It has to
        // be set before Destroy is fired.
        bubble->setEffectDelay(0.4f);
    }
    bubble->fireEvent(BubbleEvent::Destroy);
}

void BrainLightning::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst();
}

void BrainLightning::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    // This is set only while discharge runs, since onStateActive reads it from inside the state
    // switch. A discharge set off by a neighbour spares nobody.
    struckBy = hitter;
    discharge(hitter, info);
    struckBy = nullptr;
}

void BrainLightning::onEventNeighbourDestroyed(Bubble* neighbour, const BubbleInfo& info) {
    discharge(neighbour, info);
}

void BrainLightning::discharge(const Bubble* source, const BubbleInfo& info) {
    // Strikes can destroy neighbours, whose events come back here while the bubble is still
    // Active. Without this check it would discharge again in the middle of its strikes.
    if (bubble->hasState(StateId::Active)) {
        return;
    }
    // The colour in the info comes first, then that of the source. If neither gives one,
    // strikeColor keeps its value.
    if (info.type != BubbleType::None && info.color != BubbleColor::None) {
        strikeColor = info.color;
    } else if (source && source->isColored()) {
        strikeColor = source->getColor();
    }
    bubble->switchState(StateId::Active);
}

void BrainLightning::strike(Bubble& target) {
    Sprite* bolt = target.createSprite("effects/exp_lighting.png", Bubble::kExplosionTag);
    media::stretch(bolt, bubble->getPosition() - target.getPosition());
    bolt->runAction(crackle(bolt));
    target.setEffectDelay(0.3f);
    target.fireEvent(BubbleEvent::Hit, nullptr, {BubbleType::Lightning});
}

void BrainBomb::onStateDestroy() {
    BrainBase::onStateDestroy();
    explode(BubbleType::Bomb);
}

void BrainBomb::onEventDestroy(Bubble* hitter, const BubbleInfo& info) {
    // Only the blast of a BombRadius destroys this bomb in the usual way. Any other Destroy sets
    // it off against what is falling.
    if (info.type == BubbleType::BombRadius) {
        BrainBase::onEventDestroy(hitter, info);
        return;
    }
    for (Bubble* falling : running::field().getFlightBubbles(StateId::Falling)) {
        // onStateDead hands a multiplier over to the field, so it is zeroed before the switch to
        // keep it from being credited.
        falling->setMultiplier(0);
        falling->switchState(StateId::Dead);
    }
    media::play("Sounds/game_bomb.mp3");
}
