/*
 * Offers extra bubbles, joined by up to three random boosters once the player has bought before.
 * The number of earlier purchases sets how many boosters are drawn, and together with the outcome
 * of the draw it selects the product. Both are fixed during initialisation, so the price, the orbs
 * on show and the boosters handed over after the sale belong to the same offer.
 */
#include "windows/shop/TZWindowBuyAdditionalBubblesAndOrbs.h"

#include "dialogs/TZSelectorBlink.h"
#include "windows/shop/ShopKit.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTopTier = 3;

// How one, two and three boosters stand in their row.
struct Row {
    float firstX;
    float pitch;
    const char* connector;
};

// Indexed by the number of boosters less one. Two stand at -115 and 115, three at -180, 0 and 180,
// so each row is centred; the row of three has no connecting ornament.
constexpr std::array<Row, kTopTier> kRows{{
    {0, 0, "Dialogs/Interface/curles_01.png"},
    {-115, 230, "Dialogs/Interface/curles_02.png"},
    {-180, 180, nullptr},
}};

} // namespace

TZWindowBuyAdditionalBubblesAndOrbs* TZWindowBuyAdditionalBubblesAndOrbs::create(int purchases,
                                                                                 Callback onClosed) {
    auto* window = make<TZWindowBuyAdditionalBubblesAndOrbs>();
    return window->initBuyAdditionalBubblesAndOrbs(purchases, std::move(onClosed)) ? window : nullptr;
}

std::vector<BusterType> TZWindowBuyAdditionalBubblesAndOrbs::getOfferBusters(int count) {
    std::vector<BusterType> types = shop::drawBoosters(shop::isSingleUse);
    // The clamp means the list is only ever shortened. Asking for three when two can be drawn
    // gives two, and a negative count gives none.
    types.resize(std::clamp(count, 0, static_cast<int>(types.size())));
    return types;
}

// The number in the id follows the purchases, not the boosters found. Two purchases with boosters
// give "extra_5bubbles_orb2"; five purchases with none give "extra_5bubbles_3".
std::string TZWindowBuyAdditionalBubblesAndOrbs::getProductId(int purchases, int offered) {
    if (purchases <= 0) {
        return "5_bubbles";
    }
    return fmt::format("extra_5bubbles_{}{}", offered > 0 ? "orb" : "", std::min(purchases, kTopTier));
}

bool TZWindowBuyAdditionalBubblesAndOrbs::initBuyAdditionalBubblesAndOrbs(int purchases, Callback onClosed) {
    // Drawn first, because the product and the layout depend on whether any booster was found. The
    // cap also keeps the row lookup within its table.
    boosters = getOfferBusters(std::min(purchases, kTopTier));
    productId = getProductId(purchases, static_cast<int>(boosters.size()));
    const bool plain = boosters.empty();

    const Texts texts = kit::windowTexts("add_bubbles_and_orbs");
    initFrame({720, plain ? 520 : 650}, std::move(onClosed));
    removeCloseButton();
    setTitle(texts["title"], 1, 1.5f);
    // Set from the start, so the window counts as refused until a sale says otherwise.
    setTag(static_cast<int>(Result::Refused));

    addOffer(texts, {0, plain ? 50 : 120});
    addButtons(texts, {0, plain ? -100 : -170});
    if (!plain) {
        addBoosters();
    }
    return true;
}

void TZWindowBuyAdditionalBubblesAndOrbs::addOffer(const Texts& texts, const kit::Spot& spot) {
    constexpr kit::Spot kShots{-220, 0};

    auto* offer = add(kit::group(), spot);
    place(offer, shop::goodsFrame(), kShots, shop::kBehindGoodsZ);
    place(offer, TZSelectorBlink::create(), kShots, shop::kGlitterZ);
    place(offer, kit::sprite("Dialogs/BuyBubbles/bubbles_2.png"), kShots, shop::kGoodsZ);
    place(offer, kit::darkLabel(texts["message"], 38, {.box = {360, 0}, .verticalAlign = VAlign::Top}),
          {80, 0}, kit::kAbovePlate);
}

void TZWindowBuyAdditionalBubblesAndOrbs::addButtons(const Texts& texts, const kit::Spot& spot) {
    const Price price = shop::firstPrice(productId);
    // A currency other than coins, even that of an empty price, is shown with the crystal.
    const std::string& icon = price.getCurrency() == Currency::COINS ? Currency::COINS : Currency::CRYSTALS;

    auto* buy = kit::button(kit::kGreen, {500, 85}, {texts["button1"], 48, kit::kDark},
                            {this, &TZWindowBuyAdditionalBubblesAndOrbs::buttonBuyOnClick});
    // Shifts the caption left to make room for the icon and the amount on the button's right side.
    buy->setTextPositionX(buy->getTextPositionX() - kit::toPoints(50));
    place(buy, kit::label(std::to_string(price.getAmountInt()), 56, kit::kPriceInk), {185, -5}, kit::kFront);
    place(buy, kit::currencyIcon(icon), {130, -2}, kit::kOnTop);

    auto* buttons = add(kit::group(), spot, kit::kAbovePlate);
    place(buttons, buy, kit::kOrigin, kit::kFront);
    place(buttons,
          kit::button(kit::kRedSimple, {200, 75}, {texts["button2"], 38},
                      {this, &TZWindowBuyAdditionalBubblesAndOrbs::buttonCloseOnClik}),
          {0, -85}, kit::kFront);
}

void TZWindowBuyAdditionalBubblesAndOrbs::addBoosters() {
    // Requires at least one booster, as the index would wrap round on an empty list; the caller
    // checks this.
    const Row& row = kRows[boosters.size() - 1];
    auto* group = add(kit::group(), {0, -40});
    if (row.connector) {
        place(group, kit::sprite(row.connector), kit::kOrigin, {.scale = 0.9f});
    }
    kit::Spot slot{row.firstX, 0};
    for (const BusterType type : boosters) {
        place(group, kit::sprite("Dialogs/BuyBubbles/buy_orbs_back.png"), slot.moved(0, -30),
              {.scale = 0.9f});
        // Placing comes before bobbing, which takes the node's current position as its centre.
        shop::bob(place(group, kit::orb(static_cast<int>(type)), slot,
                        {.z = kit::kAbovePlate, .scale = kit::toPoints(1.6f)}));
        slot = slot.moved(row.pitch, 0);
    }
}

void TZWindowBuyAdditionalBubblesAndOrbs::buttonBuyOnClick() {
    kit::playClick();
    makePurchase(productId, {}, {}, [this](bool bought) {
        if (bought) {
            // The boosters are ordered only once the bubbles are paid for. Those orders don't rely
            // on this window, so it can close straight after.
            std::ranges::for_each(boosters, shop::giveBooster);
            closeWith(Result::Bought);
        }
    });
}
