#pragma once

#include "windows/events/PrizeWindow.h"

#include <array>
#include <vector>

// The scratch card for the day's fourth win. Three of its six cells show the prize, which is drawn when the
// card is built and can be claimed once every cell has been uncovered.
class PopDailyChallengeReward : public PrizeWindow {
public:
    // The two heaps of crystals only fill the card, and are never won.
    enum class Prize { Coins = 1, UnlimitedLives = 2, Crystals = 3, Crystals100 = 4, Crystals1000 = 5 };

    struct Winnings {
        Prize kind = Prize::Coins;
        int coins = 0;

        bool operator==(const Winnings&) const = default;
    };

    static constexpr int kHighestRoll = 9999;

    static Winnings winningsFor(int roll);

    static PopDailyChallengeReward* create(engine::Callback onClosed = {});
    bool init(engine::Callback onClosed);

    Winnings getWinnings() const { return winnings; }

    void open() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    struct Cell {
        Prize kind = Prize::Coins;
        kit::Spot spot;
        // The points that the finger has yet to pass.
        std::vector<engine::Vec2> checkPoints;
        // What lights the cell up once it is uncovered.
        engine::Node* highlight = nullptr;
    };

    void addCells();
    void addScratchLayer();
    // Whether the touch is within that multiple of the scratch layer's size.
    bool scratchWithin(float reach, const engine::Touch& touch);
    void scratch(engine::Vec2 point);
    void uncover(Cell& cell);
    void reveal();
    void celebrate(const Cell& cell);
    void grantPrize() override;

    Winnings winnings;
    std::array<Cell, 6> cells;
    engine::Node* clipper = nullptr;
    engine::Node* stamps = nullptr;
    engine::Node* scratchLayer = nullptr;
    KXButton* claimButton = nullptr;
};
