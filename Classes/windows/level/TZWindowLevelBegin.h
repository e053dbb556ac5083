#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/PurchaseHelper.h"

#include <cstdint>
#include <string>

class TZWindowLevelFriends;
struct KeyPictures;

// Stands before every level of the main map and the adventures: its keys, the next score to reach, three
// boosters, and the friends' ranking beside it.
class TZWindowLevelBegin : public TZDialogWindow, public PurchaseHelper {
public:
    enum class Result { Dismissed = 0, Play = 1 };

    // The score to aim for.
    struct NextTarget {
        enum class Kind { FirstKey = 0, SecondKey = 1, ThirdKey = 2, Record = 3 };

        Kind kind = Kind::FirstKey;
        std::uint32_t score = 0;
        // Whose record it is.
        std::string userId;
        std::string picture;
        std::string text;
    };

    // For a level of the active adventure, or else of the main map.
    static TZWindowLevelBegin* create(std::uint16_t level, engine::Callback onClosed = {});
    bool init(std::uint16_t levelId, engine::Callback onClosed);

    NextTarget calcNextTarget() const;

    void open() override;
    void onClickPlay() { closeWith(Result::Play); }

private:
    void aimAtNextFriend(NextTarget& target) const;
    void loadNextTarget(const KeyPictures& pictures);
    void loadFriends(bool fetchWhenMissing);
    void showFriends();
    void onShowFriends();
    void onHighScoreUpdated();

    std::uint16_t mapId = 0;
    std::uint16_t level = 0;
    std::uint16_t keys = 0;
    TZWindowLevelFriends* friends = nullptr;
    KXButton* playButton = nullptr;
};
