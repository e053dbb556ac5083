/*
 * Supplies the default behaviour that the kinds of bubble inherit, driven by two inputs: events,
 * which fireEvent routes to a handler, and state changes, which call the onState methods. Handlers
 * mostly decide and then switch the bubble's state, and the state methods start effects and settle
 * the consequences. A Hit becomes a Destroy only through yieldToStrike, and Destroy in turn enters
 * the Destroy state before the cell is emptied. A multiplier is handed to the field on each
 * default way out: Dead, Destroy, Kill and Fall.
 */
#include "game/brains/BrainBase.h"

#include "com/gcenter/Achivements.h"
#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/brains/Match.h"
#include "game/brains/Reward.h"
#include "game/brains/ShotBoosters.h"
#include "game/bubble/Bubble.h"
#include "game/bubble/BubbleUtils.h"
#include "game/creatures/SpiderWeb.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::size_t kSmallestMatch = 3;
// A match this large also earns the BigBurst feat; it still pops like any other.
constexpr std::size_t kSmallestBigMatch = 21;
constexpr float kSmokeFrameTime = 0.05f;
// The pull on what has bounced off the floor, and on a lost shot.
constexpr float kBounceVelocity = 0.1f;
constexpr float kLostShotVelocity = 0.03f;

} // namespace

bool Weakness::includes(BubbleType striker) const {
    // Strikers not listed here match no weakness, whatever the flags say. For example,
    // kBlastAndFirefly answers true to BombRadius and Firefly, but false to Lightning and to Bomb.
    switch (striker) {
    case BubbleType::BombRadius: return blast;
    case BubbleType::Lightning: return lightning;
    case BubbleType::Firefly: return firefly;
    case BubbleType::StoneBombDouble: return stoneRing;
    case BubbleType::IceBombDouble: return iceRing;
    default: return false;
    }
}

bool BrainBase::init(Bubble* owner) {
    bubble = owner;
    return true;
}

bool BrainBase::validate(std::initializer_list<BubbleType> types) const {
    return std::ranges::find(types, type) == types.end();
}

void BrainBase::loadContent(BubbleColor newColor) {
    color = newColor;
    bubble->remBaseSprite();
    bubble->remSecondSprite();
    bubble->remBusterSprite();
    bubble->remMultiplierSprite();
}

void BrainBase::loadPicture(const std::string& frameName, BubbleColor newColor) {
    // The call is qualified because overrides of loadContent call this method; a virtual call
    // would lead back into them without end. The old pictures must go before the new one is set.
    BrainBase::loadContent(newColor);
    bubble->setSprite(Bubble::Slot::Base, frameName);
}

void BrainBase::loadColored(BubbleColor newColor) {
    BrainBase::loadContent(newColor);
    // This call is virtual, so a kind that draws its colour differently gets its own picture here.
    updateColor();
}

void BrainBase::addOverlay(const std::string& frameName) {
    bubble->setSprite(Bubble::Slot::Second, frameName);
}

void BrainBase::updateColor() {
    // A recolouring keeps the existing sprite and changes only its frame. After loadContent there
    // is no base sprite, so a new one is made.
    if (Sprite* base = bubble->getBaseSprite()) {
        base->setFrame(bubbleFrameName(color));
    } else {
        bubble->setSprite(Bubble::Slot::Base, bubbleFrameName(color));
    }
    if (SpiderWeb* web = bubble->getSpiderWeb()) {
        web->updateColor(color);
    }
}

bool BrainBase::isEffectFinish() const {
    const Sprite* effect = bubble->getEffectSprite();
    // A bubble without an effect sprite counts as finished, so waiting on this cannot hang on an
    // effect that was never started.
    return !effect || effect->getRunningActionCount() == 0;
}

void BrainBase::onStateDead() {
    handOverMultiplier();
    bubble->remBaseSprite();
    bubble->remSecondSprite();
    bubble->remBusterSprite();
    const BubbleType explosion = hasType(BubbleType::Bomb) ? BubbleType::Bomb : BubbleType::None;
    bubble->runAnimEffect(
        BubbleUtils::getBubbleExplosion(explosion, BubbleColor::None, kSmokeFrameTime, false), false);
}

void BrainBase::onStateDestroy() {
    handOverMultiplier();
}

void BrainBase::onStateParking() {
    Bubbles group;
    running::grid().findMatch(bubble, getColor(), group);
    // Tested apart from the smaller limit, so that a group of 21 gets both the feat and the pop. A
    // group of 2 is a miss, unless the bubble is boosted.
    if (group.size() >= kSmallestBigMatch) {
        Achivements::getInstance()->activate(Feat::BigBurst, 0, true);
    }
    if (group.size() >= kSmallestMatch) {
        matchBubbles(group);
    } else if (!bubble->isBoosted()) {
        running::grid().onMissMatch();
    }
    bubble->switchState(StateId::Idle);
}

void BrainBase::onStateFalling() {
    // validate is true when the type is not in the list, so these three leave here and keep their
    // booster and their overlay's animation.
    if (validate({BubbleType::Pandora, BubbleType::Timer, BubbleType::TimerInver})) {
        return;
    }
    bubble->setBuster(BusterType::None);
    if (Sprite* overlay = bubble->getSecondSprite()) {
        overlay->stopAllActions();
        overlay->setRotation(0);
    }
}

void BrainBase::onStateBonus() {
    const Reward reward = Reward::draw(type);
    bonus = reward.bonus;
    points = reward.points;
    // Only a reward of shots carries a colour of its own; for other rewards the old colour stays.
    if (bonus == BubbleBonus::Shots) {
        color = reward.shotColor;
    }
    reward.dress(*bubble);
    bubble->runAnimEffect(
        BubbleUtils::getBubbleExplosion(BubbleType::Simple, BubbleColor::Blue, kSmokeFrameTime));
    // The cast comes before the division, so the tenths survive: a roll of 7 gives 3.7, where
    // integer division would give 3.
    bubble->setFallingTime(3 + static_cast<float>(dice::below(11)) / 10);
    running::level().playSound(GPSoundId::Reward);
}

void BrainBase::onStateCollectBonus() {
    Reward::sendToCounter(*bubble);
}

void BrainBase::onStateChangeColor() {
    // The splash shows the old colour, so it has to start before the new one is drawn.
    burst(color);
    color = running::grid().getRandomColor();
    // Without a base sprite updateColor would create one, and a bubble that shows no picture would
    // gain one.
    if (bubble->getBaseSprite()) {
        updateColor();
    }
}

void BrainBase::fireEvent(BubbleEvent event, Bubble* other, const BubbleInfo& info) {
    switch (event) {
    case BubbleEvent::Park: return onEventPark(other, info);
    case BubbleEvent::NeighbourDestroyed: return onEventNeighbourDestroyed(other, info);
    case BubbleEvent::Hit: return onEventHit(other, info);
    case BubbleEvent::Shoot: return onEventShoot(other, info);
    case BubbleEvent::Fall: return onEventFall(other, info);
    case BubbleEvent::Boundary: return onEventBoundary(other, info);
    case BubbleEvent::TimerTick: return onEventTimerTick(other, info);
    case BubbleEvent::LastRow: return onEventLastRow(other, info);
    case BubbleEvent::Destroy: return onEventDestroy(other, info);
    case BubbleEvent::Kill: return onEventKill(other, info);
    default: return;
    }
}

void BrainBase::matchBubbles(const Bubbles& group) {
    Match{*bubble, group}.pop();
}

void BrainBase::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    yieldToStrike(hitter, info);
}

void BrainBase::onEventPark(Bubble* shot, const BubbleInfo& /*info*/) {
    if (!shot) {
        return;
    }
    // The type goes first: the switch may replace this brain, and the booster must land on the new
    // one. isBoosted then sees the shot's booster and decides between setting it off and looking
    // for a match.
    bubble->switchType(shot->getType(), shot->getColor());
    bubble->setBuster(shot->getBuster());
    if (bubble->isBoosted()) {
        setOffShotBooster(*bubble);
    } else {
        bubble->switchState(StateId::Parking);
    }
    running::grid().setShouldUpdateBubbles(true);
}

// A web holds its bubble in place; only the spider on it goes.
void BrainBase::onEventDestroy(Bubble* /*hitter*/, const BubbleInfo& /*info*/) {
    // The state is entered while the bubble still has its kind and colour, which onStateDestroy
    // needs for the explosion. Emptying the cell first would lose them.
    bubble->switchState(StateId::Destroy);
    SpiderWeb* web = bubble->getSpiderWeb();
    if (!web) {
        bubble->makeEmpty();
        return;
    }
    web->showEffect(bubble->getEffectDelay());
    if (web->hasSpider()) {
        web->removeSpider();
        running::grid().removeSpider(web->getWebId());
    }
}

void BrainBase::onEventKill(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    // Kill never enters the Destroy state, so the multiplier has to be handed over here.
    handOverMultiplier();
    bubble->remEffectSprite();
    // A colour that orders below Blue is raised to Blue, so the splash always has a colour from
    // Blue upwards.
    const BubbleColor splash = std::max(getColor(), BubbleColor::Blue);
    bubble->runAnimEffect(
        BubbleUtils::getBubbleExplosion(BubbleType::Simple, splash, kSmokeFrameTime, false));
    if (!bubble->hasSpiderWeb()) {
        bubble->makeEmpty();
    }
}

void BrainBase::onEventFall(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    // Handing the multiplier over before cloning keeps it from falling along with the copy. The
    // copy does the falling, while this cell stays in the grid and is emptied.
    handOverMultiplier();
    running::grid().onFallBubble(bubble->clone(nullptr), bubble->getWorldPoint());
    bubble->makeEmpty();
}

void BrainBase::onEventBoundary(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    // A falling bubble becomes a reward at its first contact and lands at the next. A falling
    // Ladybug skips this and ends in the last branch, as Dead. One already in CollectBonus ignores
    // the boundary.
    if (bubble->hasState(StateId::Falling) && !hasType(BubbleType::Ladybug)) {
        bubble->setVelocity(kBounceVelocity);
        bubble->switchState(StateId::Bonus);
    } else if (bubble->hasState(StateId::Bonus)) {
        Reward::land(*bubble);
    } else if (!bubble->hasState(StateId::CollectBonus)) {
        // Only a shot still in flight counts as a miss; anything else that ends here costs
        // nothing.
        if (bubble->hasState(StateId::Launched)) {
            running::grid().onMissMatch();
        }
        bubble->setVelocity(kBounceVelocity);
        // If every bounce began the smoke anew, a flight that bounces low would never end.
        bubble->ensureState(StateId::Dead);
    }
}

void BrainBase::onEventLastRow(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    const int roll = dice::below(11);
    // The one roll sets both directions. A 7 gives 7 / 10 - 0.5 = 0.2 sideways and, in whole
    // numbers, 7 / 3 - 4 = -2 for the drop.
    const int drop = roll / 3 - 4;
    bubble->setMotion(static_cast<float>(roll) / 10 - 0.5f, static_cast<float>(drop));
    bubble->setFallingTime(1.5f);
    bubble->setVelocity(kLostShotVelocity);
    bubble->switchState(StateId::LastRow);
}

bool BrainBase::yieldToStrike(Bubble* hitter, const BubbleInfo& info) {
    if (!weakness.includes(info.type)) {
        return false;
    }
    // The info is passed on unchanged, because overrides of onEventDestroy tell the effects apart
    // by its type.
    bubble->fireEvent(BubbleEvent::Destroy, hitter, info);
    return true;
}

void BrainBase::becomePlainOfAnyColor() {
    bubble->switchType(BubbleType::Simple, std::max(running::grid().getRandomColor(), BubbleColor::Blue));
}

void BrainBase::burst(BubbleColor burstColor) {
    bubble->runAnimEffect(BubbleUtils::getBubbleExplosion(BubbleType::Simple, burstColor, kBurstFrameTime));
}

void BrainBase::explode(BubbleType explosionType) {
    bubble->runAnimEffect(BubbleUtils::getBubbleExplosion(explosionType, color, kBurstFrameTime));
}

void BrainBase::raiseEffect() {
    // This finds only an effect that already exists, so call it after the explosion has been
    // started.
    if (Sprite* effect = bubble->getEffectSprite()) {
        effect->setZOrder(Bubble::ZORDER_EFFECT);
    }
}

void BrainBase::handOverMultiplier() {
    if (const Multiplier carried = bubble->takeMultiplier()) {
        running::field().addMultiplier(carried, false);
    }
}
