/*
 * Decides whether the bundle is due in the current session, then builds and opens the window that
 * sells it. show() asks checkIsNeedShow(), which holds the session counter against a
 * colon-separated setting in the profile, and create() then runs init(), which reads that setting
 * again and fetches the new and the crossed-out price. The session of a showing is written back to
 * the profile, so a second call in the same session only calls back. The window closes itself
 * after a successful purchase and stays open after a failed one.
 */
#include "windows/offers/TZWindowNonPayerOffer.h"

#include "dialogs/TZPrice.h"
#include "dialogs/TZSelectorBlink.h"
#include "dialogs/TZUnlimitedLivesMark.h"
#include "state/GState.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "ui/KXStrings.h"
#include "windows/shop/ShopKit.h"

using namespace engine;

namespace {

// Names both the bundle in the catalogue and its settings in the profile.
constexpr char kOfferId[] = "nonpayer_offer_conversion";
// The value kept under this key is the counter of the session that last showed the offer, not a
// yes or no.
constexpr char kShownInSession[] = "show_non_payer_offer";

// Positions of the parts in the colon-separated setting, so their order must match the stored
// text. kSettingCount has to stay last, since the size checks take it as the number of parts.
enum Setting { kReferenceProduct, kSessionsBefore, kSessionsBetween, kSettingCount };

constexpr kit::Spot kGoods{100, 40};
// Over the scenery and the buy button, from the back: the goods' frame, the small piles and the old price;
// the glitter and the unlimited-lives mark; the large pile and the ribbon; the ribbon's heading and the
// goods' count; the girl; the strip at her feet.
constexpr int kRibbonZ = shop::kGoodsZ;
constexpr int kHeadingZ = kRibbonZ + 1;
constexpr int kCountZ = shop::kGoodsZ + 1;
constexpr int kGirlZ = kCountZ + 1;
constexpr int kStripZ = kGirlZ + 1;

// Any in-game currency other than coins gets the crystal plate.
TZPriceType plateFor(const Price& price) {
    if (price.isRealMoney()) {
        return TZPriceType::Money;
    }
    return price.getCurrency() == Currency::COINS ? TZPriceType::Coins : TZPriceType::Crystals;
}

// The part is given in fractions of the picture, from its top left corner.
Sprite* cropped(Sprite* picture, Vec2 corner, Size part) {
    // A null picture is passed through untouched, so calls can be nested without a check in
    // between.
    if (picture) {
        // The size is copied before the cut. Of a picture of 1000 by 600, the corner {0, 0.2} and
        // the part {0.5, 0.5} give a piece of 500 by 300 that starts 120 below the top.
        const Size whole = picture->getContentSize();
        picture->setTextureRect(
            {whole.at(corner.x, corner.y), {whole.width * part.width, whole.height * part.height}});
    }
    return picture;
}

Node* stretched(Node* node, float scaleX, float scaleY) {
    if (node) {
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    }
    return node;
}

} // namespace

// The window is null both when the offer is not due and when init() refuses, and either way the
// callback runs at once, so the caller's flow goes on.
bool TZWindowNonPayerOffer::show(const Callback& onClosed) {
    auto* window = checkIsNeedShow() ? create(onClosed) : nullptr;
    if (!window) {
        onClosed();
        return false;
    }
    // Written only once a window exists. If create() fails, the session is not used up and the
    // offer stays due.
    profile::write(kShownInSession, UserProfile::getInstance()->getSessionCounter());
    window->open();
    return true;
}

// With 3 sessions before and 4 between, the offer is due in sessions 4, 8 and 12: (8 - 3 - 1) % 4
// is 0, while session 6 leaves 2.
bool TZWindowNonPayerOffer::checkIsNeedShow() {
    const UserProfile* player = UserProfile::getInstance();
    const std::vector<std::string> settings = getDataFromSettings();
    // The number of parts is checked here, before the settings are indexed below.
    if (!GState::getInstance()->isOnline() || player->isPayer() || settings.size() != kSettingCount) {
        return false;
    }
    // A part that is no number becomes 0, which turns the offer off. The 64-bit type keeps the
    // subtraction below from overflowing, whatever the setting says.
    const std::int64_t before = TextValue::parse<int>(settings[kSessionsBefore]).value_or(0);
    const std::int64_t between = TextValue::parse<int>(settings[kSessionsBetween]).value_or(0);
    const std::uint16_t session = player->getSessionCounter();
    // The tests for 0 must come first, since `between` is a divisor. Requiring session > before
    // keeps out earlier sessions, whose negative difference could also leave no remainder.
    return before != 0 && between != 0 && session > before && (session - before - 1) % between == 0 &&
           profile::read<std::uint16_t>(kShownInSession) != session;
}

std::vector<std::string> TZWindowNonPayerOffer::getDataFromSettings() {
    return KXStrings::SplitString(profile::read<std::string>(kOfferId), ":");
}

TZWindowNonPayerOffer* TZWindowNonPayerOffer::create(Callback onClosed) {
    return engine::create<TZWindowNonPayerOffer>(std::move(onClosed));
}

// Each refusal comes before initFrame(), so nothing is built and onClosed is not handed on for an
// offer that lacks its settings or a price.
bool TZWindowNonPayerOffer::init(Callback onClosed) {
    const std::vector<std::string> settings = getDataFromSettings();
    if (settings.size() != kSettingCount) {
        return false;
    }
    const Product bundle = UserShop::getInstance()->getProduct(kOfferId);
    const Price price = bundle.getPrice({}, {});
    const Price oldPrice = shop::firstPrice(settings[kReferenceProduct]);
    if (price.empty() || oldPrice.empty()) {
        return false;
    }
    initFrame({720, 470}, std::move(onClosed));
    setTag(0);

    addScenery();
    addCrystals(bundle.getProperty(Currency::CRYSTALS, {}, 0));
    addOldPrice(oldPrice, price);
    addBuyButton(price);
    // The mark appears only for a positive time; 0 is passed as the fallback for a bundle without
    // one.
    if (const auto seconds = bundle.getProperty<std::int64_t>("immortality", {}, 0); seconds > 0) {
        add(TZUnlimitedLivesMark::create(seconds), {265, 95}, kit::kOnTop);
    }
    return true;
}

void TZWindowNonPayerOffer::addScenery() {
    constexpr kit::Spot kRibbon{0, 190};
    constexpr kit::Ink kHeadingInk{kWhite, {128, 32, 32}};

    add(stretched(kit::sprite("Dialogs/Interface/big_red_lenta.png"), 1, 1.3f), kRibbon, kRibbonZ);
    add(kit::label(kit::windowTexts("special_nonpayer_offer")["title"], 56, kHeadingInk), kRibbon, kHeadingZ);
    add(cropped(kit::sprite("Splash/splash_background.jpg"), {0, 0.2f}, {0.5f, 0.5f}), {0, 40},
        {.z = kit::kAbovePlate, .scale = 0.64f});
    // Only the upper 51 percent of the girl's picture is used, and the strip added next stands one
    // layer in front of her.
    add(cropped(kit::sprite("Dialogs/Vote/vote_girl.png"), {0, 0}, {1, 0.51f}), {-250, 30}, kGirlZ);
    add(kit::sprite("Dialogs/Buy/tabs_bg.png"), {0, -125}, {.z = kStripZ, .scale = 0.83f});
}

void TZWindowNonPayerOffer::addCrystals(int count) {
    constexpr kit::Ink kCountInk{{255, 245, 192}, {110, 0, 82}};

    add(shop::goodsFrame(), kGoods, {.z = shop::kBehindGoodsZ, .scale = 1.2f, .opacity = 0});
    add(TZSelectorBlink::create(), kGoods, shop::kGlitterZ);
    add(kit::sprite("Dialogs/Buy/cristal6.png"), kGoods, {.z = shop::kGoodsZ, .scale = 1.2f});
    // The small piles go to 70 on either side of the goods and 70 below, at (30, -30) and (170,
    // -30).
    for (const float x : {-70.0f, 70.0f}) {
        add(kit::sprite("Dialogs/Buy/cristal3.png"), kGoods.moved(x, -70),
            {.z = shop::kBehindGoodsZ, .scale = 1.3f});
    }
    // Each pulse ends at the scale of 1 where the next begins, so the endless loop shows no jump.
    add(kit::label(std::to_string(count), 64, kCountInk), kGoods, kCountZ)
        ->runAction(act::forever(act::sequence(act::ease(Ease::SineInOut, act::scaleTo(1, 1.5f)),
                                               act::ease(Ease::SineInOut, act::scaleTo(1, 1)))));
}

// The plate follows the currency of the new price, while the text on it is the old one.
void TZWindowNonPayerOffer::addOldPrice(const Price& old, const Price& price) {
    constexpr kit::Spot kSpot = kGoods.moved(0, -90);
    constexpr char kStroke[] = "Dialogs/BeginEndLevel/target_frame.png";

    add(TZPrice::create(plateFor(price), shop::cataloguePriceText(old)), kSpot,
        {.z = shop::kBehindGoodsZ, .rotation = -5});
    // Two copies of one picture, squashed flat and tilted by -20 and 10 degrees, cross out the
    // price.
    add(stretched(kit::sprite(kStroke), 0.25f, 0.15f), kSpot, {.z = shop::kBehindGoodsZ, .rotation = -20});
    add(stretched(kit::sprite(kStroke), 0.27f, 0.15f), kSpot, {.z = shop::kBehindGoodsZ, .rotation = 10});
}

void TZWindowNonPayerOffer::addBuyButton(const Price& price) {
    constexpr kit::Spot kSpot{0, -165};

    add(kit::sprite("Dialogs/Interface/bottom_frame_for_button.png"), kSpot);
    auto* button = add(kit::button(kit::kGreen, {350, 85}, {this, &TZWindowNonPayerOffer::onClickBuy}), kSpot,
                       {.z = kit::kFront, .tag = kBuyTag});
    // The text sits a little right of the middle to leave room for the icon on its left.
    place(button, kit::label(shop::cataloguePriceText(price), 56, kit::kPriceInk), {25, -5}, kit::kFront);
    place(button, shop::priceIcon(price), {-120, -2},
          {.z = kit::kOnTop, .scale = price.isRealMoney() ? 2 : 1});
}

// The window closes only when the purchase is reported as done. Otherwise it stays, and the player
// can press the button again.
void TZWindowNonPayerOffer::onClickBuy() {
    shop::playPurchaseSound();
    makeStorePurchase(kOfferId, {}, [this](bool bought) {
        if (bought) {
            close();
        }
    });
}
