/*
 * Keeps a bubble of two colours, which loses one half at a time instead of popping whole. Losing a
 * half turns it into a Simple bubble of the other colour, so this brain's work ends there; only a
 * BombRadius destroys both halves at once. The picture is rebuilt from the two colours whenever
 * they change.
 */
#include "game/brains/BrainDouble.h"

#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "utils/Params.h"

namespace {

constexpr char kFirstKey[] = "color_a";
constexpr char kSecondKey[] = "color_b";

} // namespace

void BrainDouble::setColor(BubbleColor firstColor, BubbleColor secondColor) {
    first = firstColor;
    second = secondColor;
    updateColor();
}

void BrainDouble::updateColor() {
    if (hasColor(BubbleColor::None)) {
        return;
    }
    engine::Sprite* rim = bubble->setSprite(Bubble::Slot::Base, "bubble/double_color.png");
    media::addCentered(rim, bubbleFrameName(first), -100);
    // The second colour's half sits at -99, one step above the full picture of the first at -100,
    // and so covers only part of it.
    media::addCentered(rim, "bubble/" + bubbleColorName(second) + "_half.png", -99);
}

void BrainDouble::save(Params& params) const {
    params.put(kFirstKey, static_cast<std::uint16_t>(first));
    params.put(kSecondKey, static_cast<std::uint16_t>(second));
}

void BrainDouble::load(const Params& params) {
    // Going through setColor redraws the picture along with restoring the halves.
    setColor(toBubbleColor(params.get(kFirstKey, 0)), toBubbleColor(params.get(kSecondKey, 0)));
}

void BrainDouble::onStateChangeColor() {
    burst(first);
    std::vector<BubbleColor> deck = running::grid().getRandomColors();
    const auto drawInto = [&](BubbleColor& half) {
        while (!deck.empty()) {
            // Each draw leaves the deck, so the loop ends; if nothing suitable is left, the half
            // keeps its colour. The second call already checks against the new first half.
            if (const BubbleColor drawn = dice::take(deck); !hasColor(drawn)) {
                half = drawn;
                return;
            }
        }
    };
    drawInto(first);
    drawInto(second);
    updateColor();
}

void BrainDouble::onEventDestroy(Bubble* hitter, const BubbleInfo& info) {
    if (info.type == BubbleType::BombRadius) {
        BrainBase::onEventDestroy(hitter, info);
    } else if (info.type == BubbleType::Firefly) {
        loseHalf(dice::fraction() < 1 ? second : first);
    } else if (hasColor(info.color)) {
        loseHalf(info.color);
    }
}

void BrainDouble::loseHalf(BubbleColor lost) {
    // The splash starts before the switch, since later calls on the bubble reach the new brain.
    burst(lost);
    bubble->switchType(BubbleType::Simple, lost == first ? second : first);
}
