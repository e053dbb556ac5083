/*
 * Builds the window for a newly opened location from its texts, a strip of its background and the
 * reward, and pays that reward on closing. init stores the location number before anything else,
 * since the choice of texts, the close button, the reward row and the payment all depend on
 * whether it is the first.
 */
#include "map/TZWindowOpenNewLocation.h"

#include "dialogs/Kit.h"
#include "map/MainMap.h"
#include "state/player/UserProfile.h"
#include "ui/KXStrings.h"
#include "utils/Localization.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace engine;

TZWindowOpenNewLocation* TZWindowOpenNewLocation::create(std::uint16_t location, Callback onClosed) {
    return engine::create<TZWindowOpenNewLocation>(location, std::move(onClosed));
}

bool TZWindowOpenNewLocation::init(std::uint16_t number, Callback onClosed) {
    location = number;
    const Texts texts =
        kit::popupTexts(isFirstLocation() ? "pop_LOCATION_UNLOCKED_first" : "pop_LOCATION_UNLOCKED");
    const Texts land = Localization::getInstance()->getLocationDictionary(location);
    // A missing price counts as 0, and so does text that doesn't start with a number.
    price = land.has("price") ? std::atoi(land["price"].c_str()) : 0;

    initFrame({840, 690}, std::move(onClosed));
    setTitle(KXStrings::Replace(texts["title"], "@@", land["location_name"]));
    if (!isFirstLocation()) {
        removeCloseButton();
    }
    addPicture();
    add(kit::darkLabel(texts["line_2"], 38,
                       {.box = {700, 100}, .fit = {700, 0}, .verticalAlign = VAlign::Top}),
        {0, -35}, kit::kAbovePlate);
    addReward();

    // The button's caption is borrowed from the texts of another popup, so a change there shows
    // here too.
    const kit::Caption caption{kit::popupTexts("pop_good_level")["button_1"], 42, kit::kOnGreen};
    add(kit::sprite("Dialogs/Interface/bottom_frame_for_button.png"), {0, -270}, kit::kFront);
    add(kit::button(kit::kGreen, {350, 80}, caption, {this, &TZWindowOpenNewLocation::dialogOnClose}),
        {0, -270}, {.z = kit::kFront, .tag = kButtonTag});
    return true;
}

// A band from the middle of the location's level background.
void TZWindowOpenNewLocation::addPicture() {
    constexpr kit::Spot kSpot{0, 140};
    constexpr float kBandWidth = 564;

    Sprite* picture = kit::sprite(
        fmt::format("maps/map{}/backgrounds/game_background_{}.jpg", MainMap::getShownChapterId(), location));
    Sprite* frame = picture ? kit::sprite("Dialogs/OpenNewLocation/border.png") : nullptr;
    if (!frame) {
        return;
    }
    const Size whole = picture->getContentSize();
    // Fits the background's full width to the frame. With a picture 1200 wide and a frame 600 wide
    // the scale is 0.5; dividing the band by it turns the size on screen into texture units, so a
    // frame 200 high cuts out 400.
    const float scale = frame->getContentSize().width / whole.width;
    const Size band{kit::toPoints(kBandWidth), frame->getContentSize().height};
    picture->setTextureRect({{0, whole.height / 3}, band / scale});
    add(picture, kSpot, {.scale = scale * 1.05f});
    place(this, frame, kSpot, {.z = kit::kAbovePlate, .scale = 1.1f});
}

// The first location's stands for what every player starts with.
void TZWindowOpenNewLocation::addReward() {
    const auto amount = [](int value) {
        return kit::darkLabel(std::to_string(value), 56, {.fit = {650, 0}});
    };
    Sprite* coins = kit::sprite("Dialogs/OpenNewLocation/moneys.png");
    // These amounts are display only for the first location: close adds no coins for it.
    if (isFirstLocation()) {
        add(amount(price), {-150, -190});
        add(coins, {-50, -185}, {.scale = 1.2f});
        add(amount(5), {90, -190});
        add(kit::sprite("Dialogs/OpenNewLocation/crystall.png"), {140, -185}, {.scale = 1.2f});
    } else {
        add(amount(price), {-50, -200});
        add(coins, {50, -195}, {.scale = 1.3f});
    }
}

void TZWindowOpenNewLocation::close() {
    // Keeps a call on a window that isn't open from paying the reward.
    if (!getIsOpen()) {
        return;
    }
    kit::playClick();
    if (!isFirstLocation()) {
        UserProfile::getInstance()->addCoins(price, /*tellServer=*/true);
    }
    TZDialogWindow::close();
}
