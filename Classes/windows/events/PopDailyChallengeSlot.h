#pragma once

#include "dialogs/TZDialogWindow.h"

#include <array>
#include <cstdint>

class SlotReel;

// The daily event's slot machine. It draws the next level to win, unless one is drawn already, and shows a
// cup for each of today's wins. Its result is the level's id when the player wants to play it.
class PopDailyChallengeSlot : public TZDialogWindow {
public:
    static PopDailyChallengeSlot* create(engine::Callback onClosed = {});
    bool init(engine::Callback onClosed);

    void update(float dt) override;

private:
    void addReels();
    void addCups(bool freshDraw);
    void celebrate(engine::Node* cup, const kit::Spot& spot);
    void setPlayable(bool playable);

    std::uint16_t levelId = 0;
    std::array<SlotReel*, 4> reels{};
    KXButton* playButton = nullptr;
};
