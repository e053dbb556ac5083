#pragma once

#include "dialogs/MapScreen.h"
#include "state/events/AdventureManager.h"
#include "utils/TZDataReader.h"

#include <vector>

// The map of one adventure, as its package draws it: fifteen levels, and the box of the gifts found in them.
// It pays the adventure's prize when that is due. What the gifts bring is booked when it leaves the stage.
class TZWindowAdventuresSelectorNew : public MapScreen, public KXButtonProtocol {
public:
    static constexpr int kGiftButtonTag = 100;

    // Null when the package's design or levels cannot be read.
    static TZWindowAdventuresSelectorNew* create(const AdventureManager::Adventure& shown,
                                                 engine::Callback onClosed = {});
    bool init(const AdventureManager::Adventure& shown, engine::Callback onClosed);

    void open() override;
    // Leaves the adventure.
    void close() override;
    void onExit() override;

    void onButtonPress(engine::Node* /*button*/) override { showBoxOpen(true); }
    void onButtonRelease(engine::Node* /*button*/) override { showBoxOpen(false); }

private:
    void updateTitle();
    void addInboxButton();
    void onUpdateInbox();
    void onClickInbox();
    void onClickClose();

    void updateContent();
    engine::Size addMapPicture();
    void addLevel(std::uint16_t level, bool isOpen, engine::Size mapSize);
    engine::Sprite* packagePicture(const std::string& key) const;
    void animateEntry();
    void payPrizeIfDue();
    void onClickLevel(engine::Node* sender);
    void onLevelBeginCallback(engine::Node* sender);

    void updateGiftsButton();
    void showBoxOpen(bool isOpen);
    void shakeGiftBox();
    void onClickUnpackGifts();
    void onUnpackerCallback(engine::Node* sender);
    void unpackFinalAnimationCoins(int heaps);
    void unpackFinalAnimationCrystals(int count);
    void unpackFinalAnimationExtraGifts();
    void flyFromBox(const char* picture, int count, float hoverSeconds);
    void showClaim(const std::string& text);
    void bookGifts();

    AdventureManager::Adventure adventure;
    TZDataReader reader;
    // While a gift is being opened, which nothing may interrupt.
    bool busy = false;

    // As this window counts them, ahead of the profile.
    int gifts = 0;
    int coins = 0;
    int crystals = 0;

    engine::Node* mainLayer = nullptr;
    engine::Node* mapLayer = nullptr;
    std::vector<engine::Node*> levelNodes;
    engine::Node* titleNode = nullptr;
    KXLabelTTF* titleLabel = nullptr;
    engine::Node* inboxBadge = nullptr;
    KXLabelTTF* inboxLabel = nullptr;
    engine::Node* giftNode = nullptr;
    engine::Node* closedBox = nullptr;
    engine::Node* openBox = nullptr;
};
