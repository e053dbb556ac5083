#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>
#include <string>

class KXButton;
struct HighScore;

// One line of a level's ranking, as it is shown.
struct LevelFriendData {
    // Nothing unless the line is that of a known friend.
    static std::optional<LevelFriendData> ofFriend(const HighScore& line);

    std::string name;
    std::string userId;
    std::string picture;
    std::uint16_t place = 0;
    std::uint32_t score = 0;
};

// A row of the friends' ranking. A friend's has a heart that sends them a life; the player's has a flag.
class TZWindowLevelFriendItem : public engine::Node {
public:
    static TZWindowLevelFriendItem* create(const LevelFriendData& data);
    bool init(const LevelFriendData& record);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }
    const LevelFriendData& getData() const { return data; }

    // Whether this is a friend who has not been sent a life today.
    bool canReceiveLife() const;
    void onClickSendLife();
    // Lets the heart fly off, for good.
    void sendLifeEffect();

private:
    bool isPlayer() const;
    void addName();
    void addFlag();
    void addHeart();

    LevelFriendData data;
    bool enabled = false;
    // Both are null once the heart is spent.
    engine::Node* heart = nullptr;
    KXButton* heartButton = nullptr;
};
