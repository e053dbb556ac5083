/*
 * Offers shots and crystals for real money and decides on which days the offer is due.
 * checkIsShow() keeps a count of days played in the settings and lets the offer through once
 * enough have passed. open() records the date, which blocks further showings that day. The two
 * buttons end the window with a Result, and the buying one does so only when the purchase
 * succeeds.
 */
#include "windows/offers/TZWindowBubblesCrystalsDirectPayment.h"

#include "dialogs/TZSelectorBlink.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "ui/KXStrings.h"
#include "utils/KXSettings.h"
#include "utils/TimeUtils.h"
#include "windows/shop/ShopKit.h"

#include <fmt/chrono.h>

using namespace engine;

namespace {

constexpr char kProductId[] = "crystals10extrabubbles";

constexpr char kPreviousShowDate[] = "BubblesCrystalsDirectPayment_PreviousShowDate";
constexpr char kLastDate[] = "BubblesCrystalsDirectPayment_LastDate";
constexpr char kCountDays[] = "BubblesCrystalsDirectPayment_CountDays";
constexpr char kNever[] = "2000-01-01";
// Days of play after the first on which the offer still holds back.
constexpr long kQuietDays = 5;
// The ribbon on the crystals' frame lies over the goods, and its words over the ribbon.
constexpr int kRibbonZ = kit::kFront + 1;
constexpr int kRibbonTextZ = kRibbonZ + 1;

std::string localDate() {
    // fmt::gmtime applies no time zone of its own, so the date follows getLocalTime() as it
    // stands.
    return fmt::format("{:%Y-%m-%d}", fmt::gmtime(static_cast<std::time_t>(TimeUtils::getLocalTime())));
}

// Counts today, unless that has been done. The first day is day 0.
long countDaysPlayed(const std::string& today) {
    const std::string lastDate = KXSettings::getString(kLastDate, kNever);
    long days = KXSettings::getInteger(kCountDays, 0);
    if (lastDate != today) {
        // kNever means that no day has been counted yet. After that a gap of any length adds just
        // one: play on the 1st, 2nd and 9th gives 0, 1 and 2.
        days = lastDate == kNever ? 0 : days + 1;
        KXSettings::setString(kLastDate, today, true);
        KXSettings::setInteger(kCountDays, days);
    }
    return days;
}

void addSlot(Node* group, const kit::Spot& spot, const std::string& picture, const std::string& amount) {
    place(group, shop::goodsFrame(), spot, kit::kAbovePlate);
    place(group, TZSelectorBlink::create(0.7f), spot, kit::kAbovePlate);
    place(group, kit::sprite(picture), spot, kit::kFront);
    place(group, kit::darkLabel(amount, 38), spot.moved(0, -100), kit::kAbovePlate);
}

} // namespace

bool TZWindowBubblesCrystalsDirectPayment::checkIsShow() {
    // Both tests come before the count, so asking offline or for a payer counts no day.
    if (!GState::getInstance()->isOnline() || UserProfile::getInstance()->isPayer()) {
        return false;
    }
    const std::string today = localDate();
    // The count begins at 0, so 6 > 5 first holds on the seventh day counted. On a day when the
    // offer has already been shown, the count is not reached.
    return KXSettings::getString(kPreviousShowDate, kNever) != today && countDaysPlayed(today) > kQuietDays;
}

void TZWindowBubblesCrystalsDirectPayment::updateValuesForCheckIsShow() {
    KXSettings::setString(kPreviousShowDate, localDate(), true);
}

TZWindowBubblesCrystalsDirectPayment* TZWindowBubblesCrystalsDirectPayment::create(Callback onClosed) {
    return engine::create<TZWindowBubblesCrystalsDirectPayment>(std::move(onClosed));
}

bool TZWindowBubblesCrystalsDirectPayment::init(Callback onClosed) {
    constexpr kit::Ink kOnRed{{30, 9, 0}, kWhite};

    const Texts texts = kit::popupTexts("pop_6_BUBBLES_SPECIAL");
    initFrame({600, 650}, std::move(onClosed));
    // The red button below takes over from the frame's close button, so that declining goes
    // through onClickClose().
    removeCloseButton();
    setTitle(texts["title"]);
    setTag(static_cast<int>(Result::Declined));

    addGoods(texts);
    const std::string pitch =
        KXStrings::ReplaceAll(texts["description"], "@PRICE@", shop::storePriceText(kProductId));
    add(kit::darkLabel(pitch, 38, {.box = {460, 210}, .fit = {500, 220}}), {0, -40}, kit::kAbovePlate);
    add(kit::button(kit::kGreen, {400, 80}, {texts["button1"], 46, kit::kOnGreen},
                    {this, &TZWindowBubblesCrystalsDirectPayment::onClickBuy}),
        {0, -150}, {.tag = static_cast<int>(Result::Bought)});
    add(kit::sprite("Dialogs/Shop/title_delimiter.png"), {0, -210}, kit::kFront);
    add(kit::button(kit::kRedSimple, {250, 70}, {texts["button2"], 38, kOnRed},
                    {this, &TZWindowBubblesCrystalsDirectPayment::onClickClose}),
        {0, -250}, {.tag = static_cast<int>(Result::Declined)});
    return true;
}

void TZWindowBubblesCrystalsDirectPayment::addGoods(const Texts& texts) {
    constexpr kit::Spot kShots{-120, 0};
    constexpr kit::Spot kCrystals{120, 0};
    constexpr kit::Ink kRibbonInk{kWhite, {200, 0, 0}};

    // Spots inside the group are relative to it: the crystals at (120, 0) stand at (120, 150) in
    // the window, and their ribbon 65 higher.
    auto* group = add(kit::group(), {0, 150}, kit::kAbovePlate);
    // The shots take line_2 and the crystals line_1, the reverse of their order on screen.
    addSlot(group, kShots, "Dialogs/BuyBubbles/bubbles_2.png", texts["line_2"]);
    place(group, kit::sprite("Dialogs/Interface/green_plus.png"), kit::kOrigin, kit::kAbovePlate);
    addSlot(group, kCrystals, "Dialogs/Buy/cristal3.png", texts["line_1"]);
    place(group, kit::sprite("Dialogs/Interface/red_ribbon.png"), kCrystals.moved(0, 65), kRibbonZ);
    place(group, kit::label(texts["label"], 34, kRibbonInk), kCrystals.moved(0, 72), kRibbonTextZ)
        ->setScaleY(1.1f);
}

void TZWindowBubblesCrystalsDirectPayment::open() {
    TZDialogWindow::open();
    // Recorded on opening, so a window that is created but not opened leaves today's showing
    // unused.
    updateValuesForCheckIsShow();
}

void TZWindowBubblesCrystalsDirectPayment::onClickBuy() {
    shop::playPurchaseSound();
    makeStorePurchase(kProductId, {}, [this](bool bought) {
        // A purchase that does not succeed leaves the window open, so the player can try again or
        // decline.
        if (bought) {
            closeWith(Result::Bought);
        }
    });
}
