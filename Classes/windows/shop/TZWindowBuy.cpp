/*
 * Runs the currency shop as a row of tabs over one grid layer that is emptied and refilled for
 * each tab. The chosen tab is kept in openTab, which lets it be set before the window opens and
 * selected again on opening. Every pack reports back through buyResultCallback, which closes the
 * shop after a sale.
 */
#include "windows/shop/TZWindowBuy.h"

#include "dialogs/Kit.h"
#include "state/player/UserProfile.h"
#include "ui/KXTabButtons.h"
#include "windows/shop/TZWindowBuyItem.h"

#include <array>

using namespace engine;

namespace {

using enum BuyItemType;

constexpr std::array kCrystalPacks{Crystals1, Crystals2, Crystals3, Crystals4, Crystals5, Crystals6};
constexpr std::array kCoinPacks{Coins1, Coins2, Coins3, Coins4, Coins5, Coins6};
// Two rows of three, left to right and top first. There must be a place for each crystal and coin
// pack, as the loops index this table by pack.
constexpr std::array<kit::Spot, 6> kPlaces{
    {{-240, 100}, {0, 100}, {240, 100}, {-240, -150}, {0, -150}, {240, -150}}};

} // namespace

TZWindowBuy* TZWindowBuy::create(Callback onClosed) {
    auto* window = make<TZWindowBuy>();
    return window->initBuyWithCallback(std::move(onClosed)) ? window : nullptr;
}

bool TZWindowBuy::initBuyWithCallback(Callback onClosed) {
    const Texts texts = kit::windowTexts("buy_money");
    initFrame({900, 720}, std::move(onClosed));
    setTitle(texts["title"]);

    // The grid has to exist before the tabs' callback can run, because that callback clears it.
    gridLayer = add(kit::group(), {0, -10});
    tabs = kit::addTabs(getContentLayer(), {texts["button_1"], texts["button_2"], texts["button_3"]},
                        {this, &TZWindowBuy::tabButtonsOnClick});
    add(kit::plate("Dialogs/frame_bg.png", {800, 525}), {0, -50}, kit::kBehind);
    return true;
}

void TZWindowBuy::open() {
    TZDialogWindow::open();
    setOpenTab(openTab);
}

// Needs an initialised window, since it uses the tab row at once.
void TZWindowBuy::setOpenTab(TZWindowBuySections tab) {
    openTab = tab;
    tabs->setSelectedByTag(static_cast<int>(tab));
}

void TZWindowBuy::tabButtonsOnClick() {
    openTab = static_cast<TZWindowBuySections>(tabs->getTag());
    gridLayer->removeAllChildren();
    switch (openTab) {
    case TZWindowBuySections::Crystals: return tabBuyCrystals();
    case TZWindowBuySections::Coins: return tabBuyCoins();
    case TZWindowBuySections::Bundles: return tabBuyPackages();
    }
}

// A player who has paid before sees the largest pack first. The packs are made smallest first all the same,
// so that the best buy's ribbon lies over the pack below it, where a payer has one.
void TZWindowBuy::tabBuyCrystals() {
    const bool payer = UserProfile::getInstance()->isPayer();
    for (std::size_t index = 0; index < kCrystalPacks.size(); ++index) {
        // For a payer the places run backwards: pack 0 goes to place 5 at the bottom right, and
        // pack 5 to place 0 at the top left.
        addPack(kCrystalPacks[index], kPlaces[payer ? kPlaces.size() - 1 - index : index]);
    }
}

void TZWindowBuy::tabBuyCoins() {
    for (std::size_t index = 0; index < kCoinPacks.size(); ++index) {
        addPack(kCoinPacks[index], kPlaces[index]);
    }
}

void TZWindowBuy::tabBuyPackages() {
    constexpr char kRule[] = "Dialogs/Shop/title_delimiter.png";

    addPack(Bundle1, {-260, -20});
    addPack(Bundle2, {0, -20});
    addPack(Bundle3, {260, -20});
    // The rules are children of the grid too, so they vanish with the bundles when another tab is
    // chosen.
    place(gridLayer, kit::sprite(kRule), {0, 150});
    place(gridLayer, kit::flippedY(kit::sprite(kRule)), {0, -230});
}

void TZWindowBuy::addPack(BuyItemType type, const kit::Spot& spot) {
    place(gridLayer, TZWindowBuyItem::create(type, {this, &TZWindowBuy::buyResultCallback}), spot);
}

void TZWindowBuy::buyResultCallback(Node* sender) {
    // Other results leave the shop open for another try.
    if (sender->getTag() == static_cast<int>(TZWindowBuyItem::Result::Bought)) {
        close();
    }
}
