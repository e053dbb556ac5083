#pragma once

#include "engine/render/Sprite.h"

// The sorceress, who holds the launcher in the crown of her staff.
class GPGirl : public engine::Sprite {
public:
    static GPGirl* create();
    bool init();

    engine::Sprite* getHandSprite() const { return hand; }
    engine::Sprite* getStickSprite() const { return stick; }
    // The recoil of a shot.
    void swing();

private:
    void addEyes();
    void addRibbons();
    void addStick();

    engine::Sprite* hand = nullptr;
    engine::Sprite* stick = nullptr;
};
