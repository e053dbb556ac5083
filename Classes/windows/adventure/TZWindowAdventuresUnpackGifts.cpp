/*
 * Plays a short unwrapping animation and then draws one gift at random. Entering the stage starts
 * a timer that trims the mask a little at each tick; the last tick leads to close(), which takes
 * the layer off its parent, stores the draw as the tag and calls back. The draw is made only then,
 * so nothing seen before depends on it.
 */
#include "windows/adventure/TZWindowAdventuresUnpackGifts.h"

#include "dialogs/Kit.h"
#include "engine/core/Random.h"

#include <algorithm>

using namespace engine;

namespace {

using Gift = TZWindowAdventuresUnpackGifts::Gift;

constexpr float kRevealSeconds = 0.7f;

struct Odds {
    int highestRoll;
    Gift gift;
};

// Each row holds the highest roll that still wins its gift, so the rows must stay in rising order.
// Of the 100 rolls, 1 to 60 give few coins, 61 to 80 some, 81 to 90 many, 91 to 93 crystals, and 0
// and 94 to 99 more gifts.
constexpr std::array<Odds, 6> kOdds{{
    {0, Gift::MoreGifts},
    {60, Gift::FewCoins},
    {80, Gift::SomeCoins},
    {90, Gift::ManyCoins},
    {93, Gift::Crystals},
    {TZWindowAdventuresUnpackGifts::kHighestRoll, Gift::MoreGifts},
}};

} // namespace

Gift TZWindowAdventuresUnpackGifts::giftFor(int roll) {
    // Finds the first row not below the roll: 61 passes 60 and stops at 80. The cap keeps a higher
    // roll from running off the table.
    return std::ranges::lower_bound(kOdds, std::min(roll, kHighestRoll), {}, &Odds::highestRoll)->gift;
}

TZWindowAdventuresUnpackGifts* TZWindowAdventuresUnpackGifts::create(Callback onOpened) {
    return engine::create<TZWindowAdventuresUnpackGifts>(std::move(onOpened));
}

bool TZWindowAdventuresUnpackGifts::init(Callback onOpened) {
    callback = std::move(onOpened);
    steps = randomInt(20, 34);
    setContentSize({});
    setTag(0);

    Sprite* background = place(this, kit::sprite("Dialogs/AdventuresSelector/unpack_background.png"),
                               kit::kOrigin, {.scale = 0.8f});
    if (background) {
        mask = kit::sprite("Dialogs/AdventuresSelector/unpack_mask.png");
    }
    if (mask) {
        maskSize = mask->getContentSize();
        place(background, mask, kit::designSize(mask).at(1, 1), {.anchor = anchor::kTopRight});
    }
    const std::string word = kit::popupTexts("bonus_location/map")["unpack"];
    place(this, kit::label(word, 36, {{64, 29, 35}, {251, 252, 192}}, {.fit = {240, 0}}), kit::kOrigin,
          kit::kAbovePlate);
    return true;
}

void TZWindowAdventuresUnpackGifts::onEnter() {
    Layer::onEnter();
    // More steps mean shorter ticks, so the unwrapping takes about the same time whatever number
    // was drawn.
    schedule(&TZWindowAdventuresUnpackGifts::onUpdateAnimation, kRevealSeconds / static_cast<float>(steps));
}

void TZWindowAdventuresUnpackGifts::onUpdateAnimation(float /*dt*/) {
    if (mask) {
        // At step 5 of 20, a mask 200 wide has lost its left 50 and keeps 150. Its right edge
        // stays put, as it is anchored there.
        const float bare = maskSize.width * static_cast<float>(step) / static_cast<float>(steps);
        mask->setTextureRect({bare, 0, maskSize.width - bare, maskSize.height});
    }
    if (step++ >= steps) {
        close();
    }
}

void TZWindowAdventuresUnpackGifts::close() {
    removeFromParent();
    // The tag must be set before the callback, which reads the gift from it.
    setTag(static_cast<int>(giftFor(randomInt(0, kHighestRoll))));
    callback(this);
}
