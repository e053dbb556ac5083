// The gift box in the corner of an adventure's map, and what comes out of it.
#include "engine/core/Random.h"
#include "state/player/UserProfile.h"
#include "ui/KXStrings.h"
#include "windows/adventure/TZWindowAdventuresSelectorNew.h"
#include "windows/adventure/TZWindowAdventuresUnpackGifts.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using Gift = TZWindowAdventuresUnpackGifts::Gift;

// Serves twice: as the box at rest in the corner, and as the prize that flies out when a gift
// holds more gifts.
constexpr char kClosedBox[] = "Dialogs/AdventuresSelector/adventureGiftBoxClose.png";
constexpr int kShakeTag = 1001;
// Over the map and all that flies on it.
constexpr int kUnpackerZ = 99;

// What one, two and three heaps are worth.
constexpr std::array kCoinsByHeaps{100, 250, 500};
constexpr int kCrystalsInGift = 3;
// The opened gift is itself used up, so this prize leaves the player one gift richer, not two.
constexpr int kGiftsInGift = 2;

std::string note(const char* key, const char* placeholder, int amount) {
    return KXStrings::ReplaceAll(kit::popupTexts("bonus_location/map")[key], placeholder,
                                 std::to_string(amount));
}

// Out to a random place short of the corner, a bob there, and back to the origin.
ActionPtr flight(Vec2 corner, float hoverSeconds) {
    // With the corner at {400, 300}, the flight ends between 80 and 320 across and between 60 and
    // 210 up.
    const Vec2 end = corner * Vec2{randomReal(0.2f, 0.8f), randomReal(0.2f, 0.7f)};
    // The bends are measured by the height alone on both axes: with a corner 300 high, the first
    // control point is {60, 60}.
    const Bezier curve{Vec2{0.2f, 0.2f} * corner.y, end + Vec2{-0.1f, 0.1f} * corner.y, end};
    // Each call draws its own length, from one to two times hoverSeconds, so prizes that start
    // together soon drift apart.
    const auto bob = [&](float height) {
        return act::ease(Ease::SineInOut, act::moveBy(hoverSeconds * randomReal(1, 2), {0, height}));
    };
    // The prize starts small and unseen, as flyFromBox places it, and removes itself once it is
    // back.
    return act::sequence(
        act::spawn(act::scaleTo(0.5f, 1), act::fadeTo(0.5f, kOpaque), act::bezierTo(0.5f, curve)), bob(10),
        bob(-10),
        act::spawn(act::fadeTo(0.4f, 0), act::scaleTo(0.4f, 0.5f),
                   act::ease(Ease::SineOut, act::moveTo(0.5f, {0, 0}))),
        act::removeSelf());
}

} // namespace

// Rebuilds the corner from the current count, so it must run after each change of gifts. All
// children of giftNode go, a claim bubble still on show among them.
void TZWindowAdventuresSelectorNew::updateGiftsButton() {
    giftNode->removeAllChildren();
    giftNode->stopAllActions();
    // The old picture went with the children. An empty box gets no new one, and showBoxOpen tells
    // that by the null.
    openBox = nullptr;
    closedBox = place(giftNode, kit::sprite(kClosedBox));
    const Size box = kit::designSize(closedBox);
    // Half the box minus half the screen is a place in the lower left corner, counted from the
    // screen's centre. Setting it anew also undoes any offset that a stopped shake left behind.
    giftNode->setPosition(kit::toPoints(box.center() - screen().center()));
    // An empty box is just the closed picture, with no button, counter or shake.
    if (gifts <= 0) {
        return;
    }

    openBox = place(giftNode, kit::sprite("Dialogs/AdventuresSelector/adventureGiftBoxOpen.png"),
                    kit::kOrigin, {.hidden = true});
    KXButton* button = claim(kit::hitArea(box, {this, &TZWindowAdventuresSelectorNew::onClickUnpackGifts}));
    // The delegate calls swap the two pictures while the button is held; the click itself goes to
    // onClickUnpackGifts.
    button->setDelegate(this);
    place(giftNode, button, kit::kOrigin, {.tag = kGiftButtonTag});

    constexpr kit::Spot kCounter{60, -35};
    const std::string count = fmt::format("{}/{}", gifts, UserProfile::kMaxGifts);
    place(giftNode, kit::sprite("Dialogs/AdventuresSelector/gifts_count_background.png"), kCounter,
          {.z = kit::kAbovePlate, .scale = 0.8f});
    // Two digits before the slash need the smaller type to fit the plate.
    place(giftNode, kit::label(count, gifts < 10 ? 30 : 24, {{128, 0, 0}, kWhite}), kCounter.moved(0, -2),
          kit::kFront);
    if (gifts == UserProfile::kMaxGifts) {
        shakeGiftBox();
    }
}

void TZWindowAdventuresSelectorNew::showBoxOpen(bool isOpen) {
    if (closedBox && openBox) {
        closedBox->setVisible(!isOpen);
        openBox->setVisible(isOpen);
    }
}

// A full box takes no more gifts, so it asks to be opened.
void TZWindowAdventuresSelectorNew::shakeGiftBox() {
    constexpr std::array<Vec2, 8> kOffsets{
        {{3, 2}, {-3, 2}, {-3, -2}, {3, -2}, {-3, 2}, {3, 2}, {-3, 2}, {0, 0}}};
    // The delay is part of the repeated sequence, so the box rests for a second between bursts.
    std::vector<ActionPtr> steps{act::delay(1)};
    for (const Vec2& offset : kOffsets) {
        // The targets are absolute and fixed here, around the present position, so the box must
        // stand at rest when this is called. The last offset, {0, 0}, brings it home before the
        // next round.
        steps.push_back(act::moveTo(randomReal(0.02f, 0.05f), giftNode->getPosition() + offset));
    }
    giftNode->runAction(act::tagged(kShakeTag, act::forever(act::sequence(std::move(steps)))));
}

// The busy flag keeps a second unpacker from starting before the first has reported, so each click
// that gets through costs exactly one gift.
void TZWindowAdventuresSelectorNew::onClickUnpackGifts() {
    if (busy) {
        return;
    }
    kit::playClick();
    giftNode->stopAllActions();
    busy = true;
    place(mainLayer,
          TZWindowAdventuresUnpackGifts::create({this, &TZWindowAdventuresSelectorNew::onUnpackerCallback}),
          kit::kOrigin, kUnpackerZ);
}

// The unpacker reports its draw as its tag. The win is only counted in this window here; bookGifts
// hands it to the profile later.
void TZWindowAdventuresSelectorNew::onUnpackerCallback(Node* sender) {
    const auto gift = static_cast<Gift>(sender->getTag());
    // The opened gift is taken off in any case: from 4 gifts, MoreGifts leads to 5 and any other
    // prize to 3.
    gifts += (gift == Gift::MoreGifts ? kGiftsInGift : 0) - 1;
    // This has to come before the animations, since showClaim hangs its bubble on giftNode, which
    // is emptied here.
    updateGiftsButton();

    const auto winCoins = [this](int heaps) {
        // Heaps count from one and the table from zero: two heaps read entry 1, which is 250
        // coins.
        coins += kCoinsByHeaps.at(heaps - 1);
        unpackFinalAnimationCoins(heaps);
    };
    switch (gift) {
    case Gift::FewCoins: winCoins(1); break;
    case Gift::SomeCoins: winCoins(2); break;
    case Gift::ManyCoins: winCoins(3); break;
    case Gift::Crystals:
        crystals += kCrystalsInGift;
        unpackFinalAnimationCrystals(kCrystalsInGift);
        break;
    case Gift::MoreGifts: unpackFinalAnimationExtraGifts(); break;
    }
    // The prizes may still be in the air; the next gift need not wait for them.
    busy = false;
}

void TZWindowAdventuresSelectorNew::unpackFinalAnimationCoins(int heaps) {
    flyFromBox("Dialogs/Buy/coins2.png", heaps, 0.5f);
    showClaim(note("winCoins", "@COINS@", kCoinsByHeaps.at(heaps - 1)));
}

void TZWindowAdventuresSelectorNew::unpackFinalAnimationCrystals(int count) {
    flyFromBox("Dialogs/Buy/cristal1.png", 1, 0.5f);
    showClaim(note("winCrystals", "@CRYSTALS@", count));
}

void TZWindowAdventuresSelectorNew::unpackFinalAnimationExtraGifts() {
    flyFromBox(kClosedBox, kGiftsInGift, 0.3f);
    showClaim(note("winBox", "@GIFTS@", kGiftsInGift));
}

void TZWindowAdventuresSelectorNew::flyFromBox(const char* picture, int count, float hoverSeconds) {
    // Longer than any flight.
    constexpr float kSwarmSeconds = 3.5f;
    // The swarm hangs on the map and not on giftNode, so opening the next gift does not wipe out
    // prizes still in flight.
    Node* swarm = place(mapLayer, kit::group(), kit::kOrigin, kit::kOnTop);
    swarm->setPosition(giftNode->getPosition());
    // The longest flight takes 0.5 seconds out, two bobs of up to 1 second each, and 0.5 seconds
    // back: 3 seconds in all.
    swarm->runAction(act::sequence(act::delay(kSwarmSeconds), act::removeSelf()));

    // The swarm must be in position by now, as the window's upper right corner is converted to its
    // coordinates. Its origin is the box, which is where flight brings the prizes back to.
    const Vec2 corner = swarm->convertToNodeSpace(winSize().at(1, 1));
    for (int i = 0; i < count; ++i) {
        if (Sprite* prize = place(swarm, kit::sprite(picture), kit::kOrigin, {.scale = 0.5f, .opacity = 0})) {
            prize->runAction(flight(corner, hoverSeconds));
        }
    }
}

void TZWindowAdventuresSelectorNew::showClaim(const std::string& text) {
    Node* bubble = place(giftNode, kit::group(), {150, 60}, {.z = kit::kSparkle, .scale = 0.8f});
    const Sprite* plate = place(bubble, kit::sprite("Dialogs/AdventuresSelector/claim_background.png"),
                                kit::kOrigin, {.opacity = 0});
    place(bubble, kit::label(text, 36, kTitleInk, {.fit = kit::designSize(plate) * 0.85f}), {0, 10},
          {.z = kit::kAbovePlate, .opacity = 0});
    // Plate and text fade separately, for 0.2 + 1.6 + 0.2 = 2 seconds, which is just as long as
    // the bubble takes to rise, wait, rise again and be removed.
    for (const auto& part : bubble->getChildren()) {
        part->runAction(act::sequence(act::fadeTo(0.2f, kOpaque), act::delay(1.6f), act::fadeTo(0.2f, 0)));
    }
    const auto rise = [] { return act::moveBy(0.5f, kit::point(0, 20)); };
    bubble->runAction(act::sequence(rise(), act::delay(1), rise(), act::removeSelf()));
}

// The gift count is a total, so only its difference from the profile is booked: 3 here against 5
// there books -2. Coins and crystals are winnings since the last booking.
void TZWindowAdventuresSelectorNew::bookGifts() {
    UserProfile* player = UserProfile::getInstance();
    if (gifts != player->getGifts()) {
        player->addGifts(gifts - player->getGifts(), true);
    }
    if (coins > 0 || crystals > 0) {
        // The exchange zeroes both counts as they are handed over, so a second call cannot pay
        // them twice.
        player->addCurrency(std::exchange(coins, 0), std::exchange(crystals, 0), true);
    }
}
