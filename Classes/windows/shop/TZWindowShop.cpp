/*
 * Shows the booster shop, with the details of one booster beside a scrolling grid of them all and
 * two currency counters in the corner. The selection in selectedType drives the display: init,
 * setSelectedItem and taps on cells set it, and updateInfo redraws the grid and the details from
 * it. A tap on another cell selects it, and a tap on the selected one tries to buy it. Purchases
 * are started without a callback, so their effects reach the window through the signals it
 * subscribes to in init.
 */
#include "windows/shop/TZWindowShop.h"

#include "dialogs/TZShopItem.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "state/shop/UserShop.h"
#include "ui/KXLayerScrollVertical.h"
#include "ui/KXSprite.h"
#include "ui/KXStrings.h"
#include "utils/Localization.h"
#include "windows/shop/ShopKit.h"
#include "windows/shop/TZWindowBuy.h"
#include "windows/shop/TZWindowTutorial.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

using enum BusterType;

// The grid is filled in this order, three to a row, and the first entry is the fallback selection.
// A booster that is not listed here has no cell and cannot be selected.
constexpr std::array kListOrder{
    Additional4Lives, Wealth,           ExtraMultipliers, Bomb,
    Precision,        AlternativeColor, BubblesScroll,    MultipliersProtection,
    Detonator,        Lightning,        FireBall,         SpectrumBall,
    Rewind,           StopTimer,        EthernalLife,     PandoraProtection,
    LastRecount,      GhostCrushers,    SuperFloor,       Antielectricity,
    Clearness,
};

constexpr char kTexts[] = "popup_SHOP";
constexpr kit::Ink kPageInk{{62, 21, 0}, {255, 255, 190}};
constexpr kit::Skin kBackSkin{"Dialogs/Shop/back_button_normal.png", "Dialogs/Shop/back_button_pressed.png"};
constexpr kit::Skin kPlusSkin{"Dialogs/Shop/button_plus_normal.png", "Dialogs/Shop/button_plus_pressed.png"};
constexpr float kTabletScale = 0.9f;
constexpr int kAboveBook = 1000;

// A new amount shows at its own width; the opening amount's narrowing goes with that amount's text.
void showAmount(KXLabelTTF& counter, int amount) {
    const std::string text = std::to_string(amount);
    // If the text is the same, nothing is touched, so a signal about the other currency does not
    // undo this counter's narrowing.
    if (counter.getString() != text) {
        // The parent is the holder that addCounter puts around the label, so the label must stay
        // its direct child.
        counter.getParent()->setScaleX(1);
        counter.setString(text);
    }
}

} // namespace

TZWindowShop* TZWindowShop::create(Callback onClosed) {
    // None is not in kListOrder, so init falls back to the first booster there.
    return create(None, std::move(onClosed));
}

TZWindowShop* TZWindowShop::create(BusterType type, Callback onClosed) {
    return engine::create<TZWindowShop>(type, std::move(onClosed));
}

bool TZWindowShop::init(BusterType type, Callback onClosed) {
    initWithWinTypeCallback(TZFullscreenType::Shop, std::move(onClosed));
    selectedType = std::ranges::count(kListOrder, type) > 0 ? type : kListOrder.front();
    shop::preloadPurchaseSound();

    const Texts texts = kit::popupTexts(kTexts);
    const float scale = GState::getInstance()->isIPad() ? kTabletScale : 1;
    mainLayer = place(this, kit::group(), {0, -10}, {.z = kit::kAbovePlate, .scale = scale});
    place(mainLayer, KXSprite::create("Dialogs/Shop/background_book.jpg"));
    place(this, kit::lightLabel(texts["title"], 38, {.box = {300, 50}, .fit = {300, 50}}), {-80, 263},
          {.z = kit::kAbovePlate, .anchor = Vec2{1, 1}});
    addDetails(texts);
    addBuyButton(texts);
    addList();
    addBackButton();

    const UserProfile* player = UserProfile::getInstance();
    currencyLayer = place(this, kit::group(), kit::kOrigin, {.z = kAboveBook, .scale = 0.66f});
    coinsLabel = addCounter("Dialogs/Shop/coinslot.png", -150, player->getCoins(),
                            {this, &TZWindowShop::onClickBuyCoins});
    crystalsLabel = addCounter("Dialogs/Shop/crystal-slot.png", -415, player->getMoney(),
                               {this, &TZWindowShop::onClickBuyCrystals});

    // Subscribed last, because the handlers use the labels, the cells and the buy button without
    // checking that they exist.
    kit::listen(this, UserProfile::sigUpdateCurrency, &TZWindowShop::onUpdateCurrency);
    kit::listen(this, UserShop::nsUpdatePurchases, &TZWindowShop::updateInfo);
    return true;
}

void TZWindowShop::addDetails(const Texts& texts) {
    const auto write = [this](const std::string& text, float size, kit::Spot spot, kit::TextLayout layout) {
        return place(mainLayer, kit::label(text, size, kPageInk, layout), spot, kit::kAbovePlate);
    };
    // The empty labels get their text from updateInfo, which open() calls.
    nameLabel = write("", 40, {-200, 210}, {.fit = {350, 60}});
    durationLabel = write(texts["active_one_time"], 28, {-110, 120},
                          {.box = {210, 100}, .align = HAlign::Left, .verticalAlign = VAlign::Top});
    descriptionLabel = write("", 28, {-190, -115}, {.box = {350, 270}, .align = HAlign::Left});
    // This label shares its place with the buy button, and needLevelLabel shares its place with
    // the description. updateInfo shows at most one of each pair.
    activeLabel = write(texts["active_text"], 42, {-120, 50}, {.fit = {200, 50}});
    needLevelLabel = write(texts["need_level"], 36, {-190, -115}, {.fit = {300, 50}});

    place(mainLayer, kit::sprite("Dialogs/Shop/title_delimiter.png"), {-200, 180});
    orbBackground = place(mainLayer, shop::goodsFrame(), {-300, 95}, kit::kOnTop);
    place(mainLayer, kit::button(kit::kHelp, {this, &TZWindowShop::onClickItemHelp}), {-400, -240},
          shop::kHelpZ);
}

void TZWindowShop::addBuyButton(const Texts& texts) {
    // Both icons start hidden on the same spot, and showPrice reveals the one that fits the price.
    constexpr kit::Look kIcon{.z = kit::kOnTop, .hidden = true};

    auto* group = place(mainLayer, kit::group(), {-120, 50}, {.z = kit::kFront, .scale = 0.8f});
    buyButton = place(
        group,
        kit::button(kit::kGreen, {200, 75}, {"", 44, kit::kPriceInk}, {this, &TZWindowShop::onClickBuyItem}),
        {0, -4}, {.z = kit::kFront, .tag = kBuyTag});
    priceLabel = place(buyButton, kit::label(texts["buy_button"], 56, kit::kPriceInk), {25, -5}, kit::kFront);
    crystalIcon = place(buyButton, kit::currencyIcon(Currency::CRYSTALS), kit::kPriceIconSpot, kIcon);
    coinIcon = place(buyButton, kit::currencyIcon(Currency::COINS), kit::kPriceIconSpot, kIcon);
}

void TZWindowShop::addList() {
    constexpr Size kView{400, 500};
    constexpr int kColumns = 3;
    // The 21 entries divide evenly into 7 rows. A count that is not a multiple of three would need
    // rounding up, or the last row would get no height in the list.
    constexpr int kRows = kListOrder.size() / kColumns;
    constexpr Vec2 kFirstCell{60, -72};
    constexpr Vec2 kPitch{130, -145};

    // Cells run downwards, so their offsets are negative and the sum is negated: 72 + 145 * 7
    // gives a content height of 1087.
    auto* list = KXLayerScrollVertical::create(kView, {kView.width, -(kFirstCell.y + kPitch.y * kRows)});
    // Half the view is subtracted to centre the list on {205, -15}, which puts its corner at {5,
    // -265}.
    place(mainLayer, list, {205 - kView.width / 2, -15 - kView.height / 2}, kit::kAbovePlate);
    for (const BusterType type : kListOrder) {
        // The number of cells made so far is the index of the next one. Index 4 gives row 1 and
        // column 1, which is {190, -217} before the conversion to points.
        const auto [row, column] = std::div(static_cast<int>(items.size()), kColumns);
        auto* cell = TZShopItem::create(type, {this, &TZWindowShop::onClickItemSelect});
        cell->setScale(0.83f);
        cell->setPosition(kit::toPoints(kFirstCell + kPitch * Vec2{column, row}));
        list->addChildToContainer(cell, true);
        // The list displays the cells, while items keeps plain pointers to them for updateInfo, so
        // a cell must not leave the list while the window lives.
        items.push_back(cell);
    }
    place(mainLayer, kit::sprite("Dialogs/Shop/background_shop_overlay.png"), {198, -17}, kit::kOnTop);
}

// It takes the place of the cross, which open() moves to the corner by its tag.
void TZWindowShop::addBackButton() {
    removeChildByTag(kCloseButtonTag);
    const kit::Caption caption{kit::windowTexts("shop")["button_back"], 36};
    place(this, kit::button(kBackSkin, kit::kOwnSize, caption, {this, &TZWindowShop::menuCloseCallback}),
          kit::kOrigin, {.z = kAboveBook, .tag = kCloseButtonTag, .anchor = Vec2{-0.1f, 1.1f}});
}

KXLabelTTF* TZWindowShop::addCounter(const char* slotPicture, float x, int amount, Callback onPlus) {
    auto* slot = place(currencyLayer, kit::plate(slotPicture, {260, 72}), {x, -48});
    place(slot, kit::button(kPlusSkin, std::move(onPlus)), kit::fraction(0.5f, 0.32f).moved(-14, 0),
          {.z = kit::kFront, .scale = 0.73f})
        ->setIgnoreAnchorPointForPosition(true);
    // Narrowed once, for the amount that the shop opens with, through a holder: the label's own scale would
    // not outlast its first drawing.
    constexpr float kWidest = 130;
    KXLabelTTF* counter = kit::lightLabel(std::to_string(amount), 48);
    Node* holder = place(slot, kit::group(), kit::fraction(0.5f, 0.46f));
    // A text 200 wide is scaled to 0.65 and so fits into 130. Narrower texts keep their full
    // width.
    if (const float width = counter->getContentSize().width * contentScale(); width > kWidest) {
        holder->setScaleX(kWidest / width);
    }
    return place(holder, counter);
}

void TZWindowShop::open() {
    TZDialogFullscreen::open();
    // The first drawing of the selection happens here, so setSelectedItem takes effect without
    // further calls if it is used between create and open.
    updateInfo();
    // The layer's origin goes to the corner of the screen, expressed in the window's own
    // coordinates. The counters lie to the left of it, at -150 and -415.
    currencyLayer->setPosition(convertToNodeSpace(winSize().at(1, 1)));
}

void TZWindowShop::setSelectedItem(const std::string& productId) {
    const auto match = std::ranges::find(kListOrder, productId, BusterManager::getProductId);
    // An unknown product id leaves the selection as it was.
    if (match != kListOrder.end()) {
        selectedType = *match;
    }
}

void TZWindowShop::updateInfo() {
    // All the cells are refreshed, not just the selected one, because the previous selection has
    // to lose its highlight and a purchase may have changed any of them.
    for (TZShopItem* cell : items) {
        cell->setSelected(cell->getBusterType() == selectedType);
        cell->update();
    }
    const BusterManager* boosters = BusterManager::getInstance();
    const BusterItem item = boosters->getItem(selectedType);
    const bool available = boosters->isAvailable(selectedType);
    const bool forSale = boosters->canPurchase(selectedType);
    const Texts texts = kit::popupTexts(kTexts);
    const Texts about = Localization::getInstance()->getExtrasDictionary(item.getId());

    nameLabel->setString(about["name"]);
    descriptionLabel->setString(about["description"]);
    durationLabel->setString(texts[item.isPermanent() ? "active_forever" : "active_one_time"]);
    // The text carries @@ as a placeholder, so a required level of 25 puts "25" in its place.
    needLevelLabel->setString(
        KXStrings::Replace(texts["need_level"], "@@", std::to_string(item.getRequiredLevel())));
    showPrice(shop::firstPrice(item.getProductId()));
    showOrb(available);

    // A booster for sale shows the button. One that is available but not for sale shows the active
    // label instead, and one that is not available shows the level it needs in place of its
    // description.
    buyButton->setVisible(forSale);
    activeLabel->setVisible(available && !forSale);
    descriptionLabel->setVisible(available);
    needLevelLabel->setVisible(!available);
}

void TZWindowShop::showPrice(const Price& price) {
    // Real money is written with two decimals, so 1.5 becomes "1.50", while game currency is
    // written as a whole number.
    priceLabel->setString(price.isRealMoney() ? fmt::format("{:.2f}", price.getAmount())
                                              : std::to_string(price.getAmountInt()));
    if (coinIcon && crystalIcon) {
        // Exactly one icon is visible after this: the crystal for crystals, the coin for any other
        // currency.
        crystalIcon->setVisible(price.getCurrency() == Currency::CRYSTALS);
        coinIcon->setVisible(!crystalIcon->isVisible());
    }
}

// A booster that is still locked leaves its frame empty.
void TZWindowShop::showOrb(bool available) {
    if (!orbBackground) {
        return;
    }
    // The old picture goes first, or each refresh would stack another frame on the last. The
    // pointer is replaced right after, so it does not keep pointing to the removed node.
    if (orbPicture) {
        orbPicture->removeFromParent();
    }
    orbPicture =
        place(orbBackground, shop::goodsFrame(), kit::kCenter, available ? kit::kFront : kit::kAbovePlate);
    if (available) {
        place(orbPicture, kit::orb(static_cast<int>(selectedType)), kit::kCenter,
              {.z = kit::kAbovePlate, .scale = kit::toPoints(2) * 0.93f});
    }
}

void TZWindowShop::onUpdateCurrency() {
    const UserProfile* player = UserProfile::getInstance();
    showAmount(*coinsLabel, player->getCoins());
    // The profile's getMoney is the crystal balance, as in init.
    showAmount(*crystalsLabel, player->getMoney());
}

void TZWindowShop::onClickItemSelect(Node* sender) {
    kit::playInterfaceClick();
    const auto* cell = dynamic_cast<TZShopItem*>(sender);
    if (!cell) {
        return;
    }
    // This holds for the booster selected on opening too, so its very first tap already tries to
    // buy it.
    if (cell->getBusterType() == selectedType) {
        return onClickBuyItem();
    }
    selectedType = cell->getBusterType();
    // Not at once, since the cell that would be redrawn is still handling its touch.
    runAction(act::call(this, &TZWindowShop::updateInfo));
}

// The outcome arrives through the two signals that the window listens to.
void TZWindowShop::onClickBuyItem() {
    // Checked here as well, because a tap on the selected cell arrives even while the buy button
    // is hidden. For a booster that cannot be bought, nothing happens.
    if (BusterManager::getInstance()->canPurchase(selectedType)) {
        makePurchase(BusterManager::getProductId(selectedType), {}, {}, {});
    }
}

void TZWindowShop::onClickItemHelp() {
    kit::playClick();
    // The help opens at the page for the selected booster, not at the beginning.
    TZWindowTutorial::create(TZWindowTutorial::pageOf(selectedType))->open();
}

void TZWindowShop::onClickBuyCoins() {
    kit::playClick();
    // Nothing is refreshed here. A changed balance reaches the counters through sigUpdateCurrency,
    // and the same goes for crystals below.
    shop::openCurrencyShop(TZWindowBuySections::Coins);
}

void TZWindowShop::onClickBuyCrystals() {
    kit::playClick();
    shop::openCurrencyShop(TZWindowBuySections::Crystals);
}
