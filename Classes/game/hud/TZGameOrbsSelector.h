#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/BusterType.h"
#include "state/shop/PurchaseHelper.h"
#include "utils/Texts.h"

#include <vector>

class BusterItem;

// The pause menu. It lists the boosters that the player may use or buy, and leads to the exit, the settings,
// the help and the inbox.
class TZGameOrbsSelector : public TZDialogWindow, public PurchaseHelper {
public:
    static TZGameOrbsSelector* create();
    bool init();

    // The boosters that are used by hand, then those that act from a level's start and are not yet active.
    static std::vector<BusterType> getBustersList();

    void onEnter() override;
    void keyBackClicked() override;

    // The first tap selects a booster, and the second buys or uses it.
    void onClickOrbItem(engine::Node* button);
    void onClickUseItem();
    void onClickBuyItem();
    void onClickExit();
    void onClickSettings();
    void onClickHelp();
    void onClickInbox();

    void onExitCallback(engine::Node* window);
    void onSettingsCallback(engine::Node* window);
    void onHelpCallback();

    void onInboxUpdated();
    void onUpdateOrbs();
    void onLocaleChanged();

private:
    engine::Node* addSheet(engine::Size size);
    void loadBusters();
    void showEmptyList();
    void addOrb(BusterType type, const kit::Spot& slot);
    void updateInfoLayer();
    void addStateOrButton(const BusterItem& item);
    void loadButtons();
    KXButton* addMenuButton(const std::string& name, float x, engine::Callback onClick);
    void addInboxButton();
    KXButton* own(KXButton* button) const;
    void giveWayTo(KXDialog* window);

    Texts texts;
    std::vector<BusterType> boosters;
    BusterType selected = BusterType::None;
    bool firstTapPending = true;

    // The first two are built anew whenever the boosters change.
    engine::Node* boosterNode = nullptr;
    engine::Node* infoNode = nullptr;
    engine::Node* buttonsNode = nullptr;
    engine::Node* sparkle = nullptr;
    KXLabelTTF* emptyLabel = nullptr;
    // Null without the inbox button.
    engine::Node* inboxGlow = nullptr;
    KXLabelTTF* inboxCount = nullptr;
};
