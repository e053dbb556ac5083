#pragma once

#include "windows/events/PrizeWindow.h"

#include <cstdint>

// Opens the chest that the player has just reached. Building the window collects the chest.
class PopChestChallengeReward : public PrizeWindow {
public:
    // A claim leaves this tag on the callback's target, which is how the level screen is told to go on.
    static constexpr int kNextLevelTag = 74555;

    static PopChestChallengeReward* create(engine::Callback onClosed = {});
    bool init(engine::Callback onClosed);

private:
    void addLights();
    void addChest(const char* picture);
    void addPrize(const char* picture, const kit::Spot& spot);
    KXButton* addButton(const char* textKey, engine::Callback onClick);
    void onClickOpen(engine::Node* button);
    void onClickClaim();
    void grantPrize() override;

    // The chest's colour; 0 when none was ready, which leaves nothing to show or to grant.
    std::uint16_t tier = 0;
    engine::WeakRef<engine::Node> opener;
    engine::Node* chest = nullptr;
};
