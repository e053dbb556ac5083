/*
 * Builds the window that sells a full set of lives and shows the current count with a countdown to
 * the next one. A player signed in through Facebook also gets a button for asking friends. Both
 * buttons share one handler, which tells them apart by their tags and either starts the purchase
 * or opens a social window. The two labels are refreshed once at the end of the set-up and then on
 * each sigUpdateLife.
 */
#include "windows/shop/TZWindowBuyLives.h"

#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "utils/TimeUtils.h"
#include "windows/account/PopConnect.h"
#include "windows/shop/ShopKit.h"
#include "windows/social/PopFriends.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr char kProductId[] = "fullset_lives";

} // namespace

TZWindowBuyLives* TZWindowBuyLives::create(Callback onClosed) {
    return engine::create<TZWindowBuyLives>(std::move(onClosed));
}

bool TZWindowBuyLives::init(Callback onClosed) {
    const Texts texts = kit::popupTexts("pop_BUY_SET_lifes_new");
    initFrame({680, 620}, std::move(onClosed));
    setTitle(texts["title"]);
    setTag(static_cast<int>(Result::Dismissed));

    // Read once, to choose the layout. With friends the buy button sits at -130, which leaves room
    // for the ask button at -230; without them it moves down to -170.
    const bool hasFriends = GState::getInstance()->isAuthMode(AuthMode::Facebook);
    // The buttons, their ornaments included, lie over everything else.
    infoLayer = add(kit::group());
    buttonLayer = add(kit::group());
    addHeart();
    addCountdown(texts);
    place(infoLayer,
          kit::darkLabel(texts[hasFriends ? "description" : "description_2"], 36, {.box = {560, 210}}),
          {0, hasFriends ? -10 : -30}, kit::kAbovePlate);
    addBuyButton(texts, {0, hasFriends ? -130 : -170});
    if (hasFriends) {
        addAskButton(texts);
    }

    // Called by hand so that the labels are right before the first signal. It writes to both of
    // them, so addHeart and addCountdown must have run.
    onUpdateLife();
    kit::listen(this, UserProfile::sigUpdateLife, &TZWindowBuyLives::onUpdateLife);
    return true;
}

void TZWindowBuyLives::addHeart() {
    constexpr kit::Spot kSpot{-180, 145};

    place(infoLayer, shop::goodsFrame(), kSpot);
    place(infoLayer, kit::shine(), kSpot, {.scale = 1.5f});
    place(infoLayer, shop::heart(), kSpot, {.scale = 1.3f});
    livesLabel = place(infoLayer, kit::lightLabel("0", 55), kSpot.movedByPoints(-1, -5));
}

void TZWindowBuyLives::addCountdown(const Texts& texts) {
    constexpr kit::Spot kPlate{80, 110};

    place(infoLayer, kit::darkLabel(texts["timer_for_next_life"], 35), {80, 170});
    place(infoLayer, kit::plate("Dialogs/Buy/item_count_bg_brown.png", {160, 60}), kPlate, kit::kAbovePlate);
    timerLabel = place(infoLayer, kit::lightLabel("00:00", 43), kPlate.movedByPoints(0, -2), kit::kFront);
}

void TZWindowBuyLives::addBuyButton(const Texts& texts, const kit::Spot& spot) {
    constexpr char kOrnament[] = "Dialogs/Interface/pattern_for-buttom.png";

    auto* button = kit::button(kit::kGreen, {450, 85}, {texts["valor_3"], 40, kit::kDark},
                               {this, &TZWindowBuyLives::dialogGetExtraLifeOnClose});
    // The caption moves left to make room for the amount at 143 and the crystal at 173.
    button->setTextPositionX(button->getTextPositionX() - kit::toPoints(30));
    place(button, kit::lightLabel(fmt::format("{}", shop::firstPrice(kProductId).getAmount()), 40), {143, 0},
          kit::kAbovePlate);
    place(button, kit::sprite("Dialogs/OpenNewLocation/crystall.png"), {173, 3}, kit::kAbovePlate);

    place(buttonLayer, button, spot, {.z = kit::kFront, .tag = static_cast<int>(Result::Buy)});
    place(buttonLayer, kit::sprite(kOrnament), spot.moved(-240, 0));
    place(buttonLayer, kit::flippedX(kit::sprite(kOrnament)), spot.moved(240, 0));
}

void TZWindowBuyLives::addAskButton(const Texts& texts) {
    constexpr kit::Spot kSpot{0, -230};

    place(buttonLayer,
          kit::button(kit::kBlueSimple, {350, 75}, {texts["valor_1"], 35},
                      {this, &TZWindowBuyLives::dialogGetExtraLifeOnClose}),
          kSpot, {.z = kit::kFront, .tag = static_cast<int>(Result::AskFriends)});
    place(buttonLayer, kit::sprite("Dialogs/Interface/bottom_frame_for_button.png"), kSpot,
          {.z = kit::kFront, .scale = 0.9f});
}

void TZWindowBuyLives::onUpdateLife() {
    const UserProfile* player = UserProfile::getInstance();
    const std::int16_t lives = player->getLives();
    // With full lives there is no next one to wait for, so the timer keeps its text: a window
    // opened at that moment shows 00:00.
    if (lives < player->getMaxLives()) {
        timerLabel->setString(TimeUtils::formatTime(player->getNextLifeTime()));
    }
    // The exchange stores the new count and compares the old one. With 3 lives, the first call
    // finds 0 and writes "3"; the next finds 3 and leaves the label alone. The starting 0 matches
    // the text that addHeart gives the label.
    if (std::exchange(shownLives, lives) != lives) {
        livesLabel->setString(std::to_string(lives));
    }
}

void TZWindowBuyLives::dialogGetExtraLifeOnClose(Node* sender) {
    // The window takes over the pressed button's tag, which picks the branch below and remains as
    // the result even if the purchase fails.
    setTag(sender->getTag());
    kit::playClick();
    if (getTag() == static_cast<int>(Result::AskFriends)) {
        return askFriends();
    }
    makePurchase(kProductId, {}, {}, [this](bool bought) {
        if (bought) {
            close();
        }
    });
}

// The player may have been signed out since the button was made.
void TZWindowBuyLives::askFriends() {
    // A guest gets the sign-in window instead, whose callback closes this one.
    if (GState::getInstance()->isAuthMode(AuthMode::Guest)) {
        PopConnect::create({this, &TZWindowBuyLives::windowNeedConnectToFBCallback})->open();
    } else {
        PopFriends::create(PopFriends::Mode::AskLives)->open();
    }
}
