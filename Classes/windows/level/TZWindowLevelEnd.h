#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/PlayData.h"

#include <cstdint>
#include <string>
#include <vector>

class TZWindowLevelFriends;

// How an attempt ended. The last two are wins.
enum class ENDWINDOW_MODE : int {
    PressExit = 1,
    HitSpirit = 2,
    NoBubble = 3,
    NoKeys = 4,
    Good = 5,
    Final = 6
};

// The result of the attempt in the play data: its keys, and the winnings or the reason of the loss.
class TZWindowLevelEnd : public TZDialogWindow {
public:
    enum class Result { Dismissed = 0, Replay = 74553, Next = 74555 };

    static TZWindowLevelEnd* create(std::uint16_t level, ENDWINDOW_MODE mode, engine::Callback onClosed = {});
    bool init(std::uint16_t levelId, ENDWINDOW_MODE mode, engine::Callback onClosed);

    void onClickReplay() { playOn(Result::Replay); }
    void onClickNextLevel() { playOn(Result::Next); }

    void open() override;
    void afterTransitionIn(engine::Node* sender) override;
    void transitionOut(engine::Node* sender) override;

private:
    // A label that counts up to its total.
    struct Counter {
        KXLabelTTF* label = nullptr;
        std::uint32_t total = 0;
        std::uint32_t step = 1;
        std::uint32_t shown = 0;
    };

    engine::Node* makeGoodResultLayer();
    static engine::Node* makeBadResultLayer(const std::string& subtitle);
    void addCounter(KXLabelTTF* label, std::uint32_t total, std::uint32_t ticks);
    void updateScoresAndCoins();
    void addButtons(bool offersNext);
    void setButtonsEnabled(bool enabled);
    void playOn(Result result);
    void loadFriends();
    void showFriends();
    void onShowFriends();

    std::uint16_t mapId = 0;
    std::uint16_t level = 0;
    PlayData attempt;
    // In the order in which they count.
    std::vector<Counter> counters;
    TZWindowLevelFriends* friends = nullptr;
    KXButton* replayButton = nullptr;
    KXButton* nextButton = nullptr;
};
