/*
 * Announces a booster that a level unlocks, with either a buy button or a mark that it is owned.
 * One lookup serves both checkIsShow, which tells whether an announcement is due, and init, which
 * picks the booster to show. Opening the window flags that booster as shown.
 */
#include "windows/shop/TZWindowNewOrbAvailable.h"

#include "dialogs/Kit.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"

using namespace engine;

namespace {

constexpr kit::Spot kHeading{100, 160};
constexpr kit::Spot kButton{100, 70};
// The mark of an owned booster stands over the whole face of its plate.
constexpr int kMarkZ = kit::kOnTop + 1;

BusterType unannouncedAt(std::uint16_t level) {
    // The first match wins. If two boosters share a level, the second can come up only once the
    // first is active or flagged as shown.
    for (const BusterItem& item : BusterManager::getInstance()->getItems()) {
        if (item.getRequiredLevel() == level && !item.isActive() && !item.isShowInfo()) {
            return item.getType();
        }
    }
    return BusterType::None;
}

} // namespace

bool TZWindowNewOrbAvailable::checkIsShow(std::uint16_t level) {
    // With a last level of 7, level 8 can be announced, but a replay of 7 cannot. A last level of
    // 0 or 1 rules out any announcement, and so does an active adventure.
    const std::uint16_t last = UserProfile::getInstance()->getLastLevel();
    return GState::getInstance()->getActiveAdventure().empty() && last > 1 && last < level &&
           unannouncedAt(level) != BusterType::None;
}

TZWindowNewOrbAvailable* TZWindowNewOrbAvailable::create(std::uint16_t level, Callback onClosed) {
    return engine::create<TZWindowNewOrbAvailable>(level, std::move(onClosed));
}

bool TZWindowNewOrbAvailable::init(std::uint16_t level, Callback onClosed) {
    initWithWintypeCallback(TZWindowType::Square, std::move(onClosed));
    setDialogPosition(anchor::kCenter);
    booster = unannouncedAt(level);
    // With nothing to announce, the window is still created, but without title or content.
    if (!hasBuster()) {
        return true;
    }
    const Texts texts = kit::popupTexts("pop_NEW_EXTRA");
    setTitle(texts["title"]);
    addShowcase({.scale = 1.2f, .frameZ = kit::kFront, .sparkleZ = kit::kSparkle, .orbZ = kit::kAbovePlate});
    addPitch(texts["line_1"], {0, -90});
    if (BusterManager::getInstance()->canPurchase(booster)) {
        addHeading(boosterName(), kHeading);
        addBuyButton(texts["button"], 200, kButton, {.crystal = {-50, -3}, .coin = {-50, -3}});
    } else {
        addOwnedNote();
    }
    return true;
}

void TZWindowNewOrbAvailable::addOwnedNote() {
    addHeading(kit::popupTexts("popup_SHOP")["active_text"], kHeading);
    auto* plate = add(kit::sprite("Dialogs/Shop/shop_item_active_bg.png"), kButton, kit::kFront);
    place(plate, kit::sprite("Dialogs/active.png"), kit::kCenter, kMarkZ);
}

void TZWindowNewOrbAvailable::open() {
    TZDialogWindow::open();
    // Flagged here and not in init, so a window that is created but never opened leaves its
    // announcement due.
    BusterManager::getInstance()->setShowInfo(booster, true);
}
