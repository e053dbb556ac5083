#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

class KXButton;
class TZDialogWindow;
class TZWindowLevelFriendItem;

// The stored ranking of a level among friends, which slides out from behind the level's windows. Its origin
// is its centre.
class TZWindowLevelFriends : public engine::Node {
public:
    static constexpr int kSendToAllTag = 777;

    // Whether the player has friends to be ranked with on that map.
    static bool isOffered(std::uint16_t mapId);

    // The list is the same for both kinds, "begin" and "end".
    static TZWindowLevelFriends* create(std::uint16_t mapId, std::uint16_t level, const std::string& kind);
    bool init(std::uint16_t mapId, std::uint16_t level);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value);
    bool isEmpty() const { return rows.empty(); }

    void hideBehind(TZDialogWindow& window);
    // Comes out to the window's right.
    void slideOut(float delay, float duration);

    void onClickToAll();

private:
    // Returns the height at which a further row would stand.
    float addRows(std::uint16_t mapId, std::uint16_t level);

    bool enabled = false;
    std::vector<TZWindowLevelFriendItem*> rows;
    KXButton* sendToAllButton = nullptr;
};
