/*
 * Shows boosters in two rows of slots, with a panel between them that explains the selected one
 * and offers to buy or use it. The list is settled once in init, while the nodes are built in
 * onEnter. A tap on an orb moves the selection and rebuilds the panel; a refresh from the booster
 * manager discards the orbs and builds them again in their new state. Exit, settings, help and
 * inbox hide the menu behind another window, whose callback shows it again or closes it.
 */
#include "game/hud/TZGameOrbsSelector.h"

#include "dialogs/Kit.h"
#include "dialogs/TZSelectorBlink.h"
#include "game/Running.h"
#include "game/hud/HudParts.h"
#include "state/GState.h"
#include "state/player/InboxManager.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "state/shop/UserShop.h"
#include "utils/Localization.h"
#include "utils/Preloader.h"
#include "utils/ScreenLocker.h"
#include "utils/TZSound.h"
#include "windows/level/TZWindowExitToMainMenu.h"
#include "windows/settings/TZWindowSettingsTabs.h"
#include "windows/shop/TZWindowTutorial.h"
#include "windows/social/PopInbox.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Size kSize{876, 537};
constexpr int kSlotsPerRow = 9;
constexpr int kSlotCount = 2 * kSlotsPerRow;
constexpr kit::Ink kBrown{{68, 31, 3}, kWhite};
constexpr char kDarkPlate[] = "Dialogs/Buy/item_count_bg_brown.png";
constexpr kit::Spot kTopLeft = kit::fraction(0, 1);

BusterItem itemOf(BusterType type) {
    return BusterManager::getInstance()->getItem(type);
}

Price priceOf(const BusterItem& item) {
    return UserShop::getInstance()->getProduct(item.getProductId()).getPrice("", "");
}

// One row above the info panel and one below it.
kit::Spot slotSpot(int slot) {
    // The first slot is 0.16 * 537, about 86, from the left edge, and the others follow at steps
    // of 88. Slot 10, for instance, is the second of the lower row: 10 % 9 = 1 gives x = 174, and
    // y is -183.
    const float x = 0.16f * kSize.height + 88 * static_cast<float>(slot % kSlotsPerRow);
    return kit::fraction(0, 0.5f).moved(x, slot < kSlotsPerRow ? 183 : -183);
}

// Puts a small picture on the orb's lower right.
Sprite* addMark(Node* orb, const char* file, float scale) {
    return place(orb, kit::sprite(file), Vec2{55, 15} * contentScale(),
                 {.z = kit::kOnTop, .scale = scale * contentScale()});
}

void markForSale(Node* orb, const std::string& currency) {
    orb->setColor({128, 128, 128});
    if (currency == Currency::COINS) {
        addMark(orb, "game/OrbsSelector/orbselector_button_green_plus.png", 0.6f);
    } else if (currency == Currency::CRYSTALS) {
        addMark(orb, "game/OrbsSelector/orbselector_button_purple_plus.png", 0.6f);
    }
}

// Lets the orb swell once and spring back. The scale to return to is read here, before the
// swelling starts, so the orb must already have its final scale; addOrb places it first.
void markReady(Node* orb, int uses) {
    orb->runAction(act::sequence(act::delay(0.5f), act::scaleBy(0.2f, 1.2f),
                                 act::elasticOut(act::scaleTo(1, orb->getScale()))));
    if (uses > 1) {
        place(addMark(orb, "game/OrbsSelector/orbselector_badge_bg.png", 0.4f),
              kit::lightLabel(std::to_string(uses), 60), kit::fraction(0.5f, 0.45f));
    }
}

void markSpent(Node* orb) {
    orb->setOpacity(128);
    orb->setColor({96, 96, 96});
}

} // namespace

TZGameOrbsSelector* TZGameOrbsSelector::create() {
    return engine::create<TZGameOrbsSelector>();
}

bool TZGameOrbsSelector::init() {
    initFrame(kSize);
    removeCloseButton();
    setKeypadEnabled(true);
    TZSound::getInstance()->preloadEffect("Sounds/05_purchase.mp3");
    texts = kit::windowTexts("orb_selector");
    // Taken once for the menu's whole life. A booster that acts from the start and becomes active
    // while the menu is open therefore keeps its slot, though a fresh call would leave it out.
    boosters = getBustersList();

    kit::listen(this, InboxManager::sigUpdate, &TZGameOrbsSelector::onInboxUpdated);
    kit::listen(this, BusterManager::sigRefresh, &TZGameOrbsSelector::onUpdateOrbs);
    kit::listen(this, Localization::nsUpdate, &TZGameOrbsSelector::onLocaleChanged);
    return true;
}

std::vector<BusterType> TZGameOrbsSelector::getBustersList() {
    // The level after the last one counts as reached: with 9 as the last level, a booster that
    // requires 10 is listed and one that requires 11 is not.
    const int nextLevel = UserProfile::getInstance()->getLastLevel() + 1;
    std::vector<BusterType> byHand;
    std::vector<BusterType> atStart;
    for (const BusterItem& item : BusterManager::getInstance()->getItems()) {
        if (item.getRequiredLevel() > nextLevel) {
            continue;
        }
        if (!item.isAutoUsed()) {
            byHand.push_back(item.getType());
        } else if (!item.isActive()) {
            atStart.push_back(item.getType());
        }
    }
    byHand.insert(byHand.end(), atStart.begin(), atStart.end());
    return byHand;
}

void TZGameOrbsSelector::onEnter() {
    TZDialogWindow::onEnter();
    loadBusters();
    // By now the window has its place and scale, so the screen's corners can be found.
    loadButtons();
    // Must follow loadButtons, which creates the counter with a plain 0 and the glow unlit.
    onInboxUpdated();
}

// A node of that size, in points, centred on the window.
Node* TZGameOrbsSelector::addSheet(Size size) {
    Node* sheet = add(Node::create(), kit::kOrigin, {.anchor = anchor::kCenter});
    sheet->setContentSize(size);
    return sheet;
}

// Builds the sheet of orbs unless it is there. To force a rebuild, boosterNode must be null first,
// as onUpdateOrbs sees to.
void TZGameOrbsSelector::loadBusters() {
    if (boosterNode) {
        return;
    }
    boosterNode = addSheet(windowSize);
    if (boosters.empty()) {
        return showEmptyList();
    }
    if (selected == BusterType::None) {
        selected = boosters.front();
    }
    place(boosterNode, kit::plate("Dialogs/frame_bg.png", {780, 260}), kit::kCenter);
    // Each slot gets a socket, but with 5 boosters slots 5 to 17 stay empty. A nineteenth booster
    // would have no place.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        place(boosterNode, kit::sprite("game/OrbsSelector/orbselector_placefororb.png"), slotSpot(slot),
              {.scale = 1.05f});
        if (slot < std::ssize(boosters)) {
            addOrb(boosters[slot], slotSpot(slot));
        }
    }
    // Belongs to boosterNode and is made anew with it. It has to exist before updateInfoLayer,
    // which moves it to the selected orb.
    sparkle = place(boosterNode, TZSelectorBlink::create(), slotSpot(0), {.z = kit::kFront, .scale = 0.7f});
    updateInfoLayer();
}

// Stands in for the grid when there is nothing to list. The selection stays None, so
// updateInfoLayer returns before it touches the sparkle, which is not created here.
void TZGameOrbsSelector::showEmptyList() {
    constexpr Size kFrame{840, 320};
    if (background) {
        background->setVisible(false);
    }
    place(boosterNode, kit::plate("Dialogs/background_big.png", kFrame), kit::kCenter);
    place(boosterNode, kit::plate(kDarkPlate, {720, 200}), kit::kCenter);
    emptyLabel =
        place(boosterNode, kit::lightLabel(texts["default"], 42, {.box = {680, 0}, .fit = {680, 180}}),
              kit::kCenter, kit::kAbovePlate);
}

void TZGameOrbsSelector::addOrb(BusterType type, const kit::Spot& slot) {
    const BusterItem item = itemOf(type);
    Sprite* orb = place(boosterNode, kit::orb(item.getId()), slot,
                        {.z = kit::kAbovePlate, .scale = kit::toPoints(2 * 0.57f)});
    if (!orb) {
        return;
    }
    // The touch area, not the orb, carries the id that onClickOrbItem reads back.
    place(orb, own(kit::hitArea({75, 100}, {this, &TZGameOrbsSelector::onClickOrbItem})), kit::kCenter,
          {.tag = item.getId()});
    if (!item.isActive()) {
        markForSale(orb, priceOf(item).getCurrency());
    } else if (item.isUsed()) {
        markSpent(orb);
    } else {
        markReady(orb, item.getCount());
    }
}

void TZGameOrbsSelector::updateInfoLayer() {
    // The pointer is cleared in the same step, so that the early return below leaves no reference
    // to a removed node.
    getContentLayer()->removeChild(std::exchange(infoNode, nullptr));
    if (selected == BusterType::None) {
        return;
    }
    // The place in the list is also the slot: the third booster gives 2. This relies on selected
    // being in boosters, from which both loadBusters and the orbs' tags take it.
    const auto slot = static_cast<int>(std::ranges::find(boosters, selected) - boosters.begin());
    sparkle->setPosition(slotSpot(slot).in(*boosterNode));

    const Texts about = Localization::getInstance()->getExtrasDictionary(static_cast<int>(selected));
    const kit::TextLayout paragraph{.box = {kSize.width * 0.85f, kSize.height * 0.4f},
                                    .align = HAlign::Left,
                                    .verticalAlign = VAlign::Top};
    infoNode = add(Node::create());
    place(infoNode, kit::label(about["name"], 44, kBrown), {0, 100});
    place(infoNode, kit::label(about["description"], 32, kBrown, paragraph), {0, -25});
    addStateOrButton(itemOf(selected));
}

// The first case that fits wins, so the level is asked only about a booster that is active and
// unused, and the use button is left for one that passes every check.
void TZGameOrbsSelector::addStateOrButton(const BusterItem& item) {
    constexpr kit::Spot kButtonSpot{0, -80};
    const kit::Look buttonLook{.z = kit::kFront, .tag = item.getId()};
    const auto stateLine = [this](const char* key, kit::Ink ink) {
        return kit::label(texts[key], 32, ink, {.fit = {700, 0}});
    };

    if (!item.isActive()) {
        const Price price = priceOf(item);
        const bool inCrystals = price.getCurrency() == Currency::CRYSTALS;
        KXButton* buy = kit::button(kit::kGreen, {250, 85}, {this, &TZGameOrbsSelector::onClickBuyItem});
        kit::priced(buy, price.getAmount(), inCrystals ? Currency::CRYSTALS : Currency::COINS, {-70, -3});
        place(infoNode, own(buy), kButtonSpot, buttonLook);
    } else if (item.isUsed()) {
        place(infoNode, stateLine("state_3", {{0, 128, 0}, kWhite}), {0, -90});
    } else if (!running::level().canUseBuster(selected)) {
        place(infoNode, stateLine("state_2", {{128, 0, 0}, kWhite}), {0, -90});
    } else if (item.isAutoUsed()) {
        place(infoNode, kit::plate(kDarkPlate, {740, 60}), kButtonSpot);
        place(infoNode, stateLine("state_1", {{164, 255, 164}, kBlack}), kButtonSpot);
    } else {
        KXButton* use = kit::button(kit::kGreen, {350, 85}, {texts["button_1"], 48, kit::kOnGreen},
                                    {this, &TZGameOrbsSelector::onClickUseItem});
        place(infoNode, own(use), kButtonSpot, buttonLook);
    }
}

void TZGameOrbsSelector::loadButtons() {
    if (buttonsNode) {
        return;
    }
    // The screen's upper right corner, seen from the window's centre. With the window in the
    // middle of the screen, a sheet twice as large covers the screen: a corner at (600, 400) gives
    // 1200 by 800. Buttons can then be placed by fractions of the screen.
    const Vec2 corner = getContentLayer()->convertToNodeSpace(winSize().at(1, 1));
    buttonsNode = addSheet(Size{corner.x, corner.y} * 2);

    KXButton* resume = kit::button("game/OrbsSelector/button_show_hide_normal.png",
                                   {this, &TZGameOrbsSelector::menuCloseCallback});
    place(resume, kit::sprite("game/OrbsSelector/orbselector_close.png"), kit::kOrigin, kit::kBehind);
    // A button 100 wide has its centre 70 from the screen's edges, which leaves a gap of 20.
    place(buttonsNode, own(resume), kit::Spot{-kit::designSize(resume).at(0.7f, 0.7f), {1, 1}});

    addMenuButton("exit", 60, {this, &TZGameOrbsSelector::onClickExit});
    addMenuButton("settings", 160, {this, &TZGameOrbsSelector::onClickSettings});
    addMenuButton("help", 260, {this, &TZGameOrbsSelector::onClickHelp});
    if (GState::getInstance()->isAuthMode(AuthMode::Facebook)) {
        addInboxButton();
    }
}

KXButton* TZGameOrbsSelector::addMenuButton(const std::string& name, float x, Callback onClick) {
    const std::string picture = "game/menu/button_" + name;
    KXButton* button =
        KXButton::create(picture + "_normal.png", picture + "_pressed.png", std::move(onClick));
    return place(buttonsNode, own(button), kTopLeft.moved(x, -60));
}

void TZGameOrbsSelector::addInboxButton() {
    constexpr kit::Spot kCounter{39.5f, 28};
    // The count shows over the glow.
    constexpr int kCountZ = kit::kFront + 1;
    KXButton* inbox = addMenuButton("mail", 360, {this, &TZGameOrbsSelector::onClickInbox});
    inboxGlow = place(inbox, kit::sprite("game/OrbsSelector/mail_red-glow_ingamebut.png"), {11.5f, 0},
                      {.z = kit::kFront, .opacity = 0});
    place(inbox, kit::sprite("game/OrbsSelector/mail_counter.png"), kCounter, kit::kAbovePlate);
    inboxCount = place(inbox, kit::lightLabel("0", 28), kCounter, kCountZ);
}

// A button may be built while another window lies on top, and must not take that window's priority.
KXButton* TZGameOrbsSelector::own(KXButton* button) const {
    return hud::swallowing(button, getDialogTouchPriority());
}

void TZGameOrbsSelector::onClickOrbItem(Node* button) {
    const BusterType type = BusterManager::getTypeById(button->getTag());
    // The first tap only selects, even on the preselected orb, which the player has not chosen
    // yet. The exchange stands first so that this tap clears the flag whichever orb it hits; from
    // then on a tap on the selected orb acts.
    if (std::exchange(firstTapPending, false) || type != selected) {
        selected = type;
    } else if (const BusterItem item = itemOf(type); !item.isActive()) {
        onClickBuyItem();
    } else if (!item.isUsed()) {
        onClickUseItem();
    }
    updateInfoLayer();
}

// Asks the level again, because the second tap on an orb gets here without the check that
// addStateOrButton makes before it shows the button.
void TZGameOrbsSelector::onClickUseItem() {
    if (running::level().canUseBuster(selected)) {
        close();
        BusterManager::getInstance()->useNow(selected, /*flag=*/false);
    }
}

// What is bought shows when the booster manager reports it.
void TZGameOrbsSelector::onClickBuyItem() {
    if (BusterManager::getInstance()->canPurchase(selected)) {
        makePurchase(BusterManager::getProductId(selected), "", "", [](bool) {});
    }
}

void TZGameOrbsSelector::onClickExit() {
    giveWayTo(TZWindowExitToMainMenu::create({this, &TZGameOrbsSelector::onExitCallback}));
}

void TZGameOrbsSelector::onClickSettings() {
    giveWayTo(TZWindowSettingsTabs::create({this, &TZGameOrbsSelector::onSettingsCallback}));
}

void TZGameOrbsSelector::onClickHelp() {
    giveWayTo(TZWindowTutorial::create(TZWindowTutorial::kPauseMenuPage,
                                       {this, &TZGameOrbsSelector::onHelpCallback}));
}

void TZGameOrbsSelector::onClickInbox() {
    giveWayTo(PopInbox::create({this, &TZGameOrbsSelector::onHelpCallback}));
}

// The menu stays open while it is hidden, which keeps the level paused.
void TZGameOrbsSelector::giveWayTo(KXDialog* window) {
    kit::playClick();
    // Each caller gives its window a callback that shows the menu again or closes it; otherwise it
    // would stay hidden.
    setVisible(false);
    window->open();
}

void TZGameOrbsSelector::onExitCallback(Node* window) {
    if (window->getTag() != static_cast<int>(TZWindowExitToMainMenu::Result::Leave)) {
        return setVisible(true);
    }
    running::level().showMessage(GPMessage::Left);
    close();
}

void TZGameOrbsSelector::onSettingsCallback(Node* window) {
    using Result = TZWindowSettingsTabs::Result;
    const auto result = static_cast<Result>(window->getTag());
    // Only signing in or out ends the menu, as both go on to the splash screen; the argument there
    // tells which of the two it was.
    if (result != Result::SignedOut && result != Result::SignIn) {
        return setVisible(true);
    }
    close();
    Preloader::create()->loadSplash(result == Result::SignIn);
}

void TZGameOrbsSelector::onHelpCallback() {
    setVisible(true);
}

// Closes the top window if one is open, and else the menu, provided the level is in its playing
// state. With a locked screen or a current level of 0 the key does nothing.
void TZGameOrbsSelector::keyBackClicked() {
    if (GState::getInstance()->getCurrentLevel() == 0 || ScreenLocker::isActive()) {
        return;
    }
    if (getCountOfOpenedWindows() > 0) {
        closeTopDialog();
    } else if (running::level().hasState(GPState::Playing)) {
        close();
    }
}

// Comes by signal as well as from onEnter, so it may run before the button is built or without
// one. The glow and the count are created together, and one check covers both.
void TZGameOrbsSelector::onInboxUpdated() {
    if (!inboxGlow) {
        return;
    }
    const int count = InboxManager::getInstance()->getMessageCount();
    inboxCount->setString(std::to_string(count));
    // A pulse from an earlier update is stopped first, or two would run on the same glow.
    inboxGlow->stopAllActions();
    inboxGlow->setVisible(count != 0);
    if (count != 0) {
        inboxGlow->runAction(act::forever(act::sequence(act::fadeTo(0.5f, kOpaque), act::fadeTo(0.5f, 64))));
    }
}

void TZGameOrbsSelector::onUpdateOrbs() {
    getContentLayer()->removeChild(std::exchange(boosterNode, nullptr));
    loadBusters();
}

void TZGameOrbsSelector::onLocaleChanged() {
    texts = kit::windowTexts("orb_selector");
    if (emptyLabel) {
        emptyLabel->setString(texts["default"]);
    }
    updateInfoLayer();
}
