#pragma once

#include "windows/account/LegalWindow.h"

// Tells a player who is under age that the game cannot be played.
class PopAgeBlock : public LegalWindow {
public:
    static PopAgeBlock* create() { return engine::create<PopAgeBlock>(); }
    bool init();
};
