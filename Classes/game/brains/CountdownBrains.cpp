/*
 * Each shot moves an open, visible bomb one step down its count, and a count that has run out sets
 * off a blast before the new number is shown. The blast resets the count, widens the radius and
 * hands each cell in the circle to spreadTo, where subclasses decide what happens. The label is
 * made in loadContent, which must run before any state handler shows or hides the count.
 */
#include "game/brains/CountdownBrains.h"

#include "engine/text/Label.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "utils/Fonts.h"
#include "utils/Params.h"

namespace {

constexpr char kCounterKey[] = "br_count";
constexpr char kRadiusKey[] = "br_radius";

bool isBarePlain(const Bubble& bubble) {
    return bubble.hasType(BubbleType::Simple) && !bubble.hasSpiderWeb();
}

} // namespace

void BrainCountdown::loadContent(BubbleColor /*newColor*/) {
    loadPicture(design.picture);
    if (design.overlay) {
        addOverlay(design.overlay);
    }
    // Content can be loaded again on the same brain, and a second label must not be stacked on the
    // first.
    if (!label) {
        label = engine::Label::create("", Fonts::DEFAULT, 30);
        bubble->addChild(label, Bubble::ZORDER_TEXT);
    }
    // A double bomb that is knocked down while it counts stays active as the single one.
    if (bubble->hasState(StateId::Active)) {
        showCount(counter);
    } else {
        hideCount();
    }
}

void BrainCountdown::end(BrainBase* /*next*/) {
    bubble->removeChild(label);
}

void BrainCountdown::save(Params& params) const {
    params.put(kCounterKey, counter);
    params.put(kRadiusKey, radius);
}

void BrainCountdown::load(const Params& params) {
    counter = params.get(kCounterKey, kShotsPerBlast);
    radius = params.get<std::int16_t>(kRadiusKey, 0);
}

void BrainCountdown::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst();
}

void BrainCountdown::onEventShoot(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    // A bomb out of view or closed in pauses: its number is hidden, but the counter keeps its
    // value.
    if (!running::grid().isVisible(bubble) || running::grid().isClosed(bubble)) {
        bubble->ensureState(StateId::Idle);
        return;
    }
    bubble->ensureState(StateId::Active);
    // From a fresh 6, six shots show 6 down to 1 and leave 0. The seventh blasts, shows 6 again
    // and leaves 5, so later blasts come every six shots.
    if (counter <= 0) {
        blast();
    }
    showCount(counter);
    --counter;
}

void BrainCountdown::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    if (info.type == BubbleType::Firefly && design.single != BubbleType::None) {
        bubble->switchType(design.single, color);
    } else {
        BrainBase::onEventHit(hitter, info);
    }
}

void BrainCountdown::blast() {
    burst();
    media::play("Sounds/Bubble_Into_Ice.mp3");
    counter = kShotsPerBlast;
    // Raised before use, so the first blast reaches one cell and the second two. It is saved with
    // the counter, so a loaded bomb goes on widening.
    ++radius;
    for (Bubble* victim : running::grid().getNeighboursCircle(bubble, radius)) {
        spreadTo(*victim);
    }
}

void BrainCountdown::spreadTo(Bubble& victim) {
    if (victim.canBeHitBy(getType())) {
        victim.fireEvent(BubbleEvent::Hit, bubble, {getType()});
    }
}

void BrainCountdown::showCount(int count) {
    label->setString(std::to_string(count));
    label->setVisible(true);
}

void BrainCountdown::hideCount() {
    label->setVisible(false);
}

// Acts on the victim directly, with no hit event, so anything but a plain bubble without a web is
// left untouched.
void BrainIceBomb::spreadTo(Bubble& victim) {
    if (isBarePlain(victim)) {
        victim.setMultiplier(0);
        victim.switchType(BubbleType::Ice, victim.getColor());
    }
}

void BrainStoneBomb::spreadTo(Bubble& victim) {
    if (isBarePlain(victim)) {
        victim.switchType(BubbleType::Stone, BubbleColor::None);
    }
}
