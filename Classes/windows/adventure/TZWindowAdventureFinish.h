#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/events/AdventureManager.h"

// Congratulates the player on finishing an adventure, and names the prize that its map has just paid.
class TZWindowAdventureFinish : public TZDialogWindow {
public:
    static TZWindowAdventureFinish* create(const AdventureManager::Adventure& adventure,
                                           engine::Callback onClosed = {});
    bool init(const AdventureManager::Adventure& adventure, engine::Callback onClosed);

private:
    void addAvatar();
    void addTreasure();
    void onClickShare() { close(); }
};
