#pragma once

#include "engine/render/Sprite.h"

// The sorceress, who holds the launcher in the crown of her staff.
class GPGirl : public engine::Sprite {
public:
    // Her plain likeness, for tutorials, lacks the ribbon behind her and the flame on her staff.
    enum class Look { Full, Plain };

    static GPGirl* create(Look look = Look::Full);
    bool init(Look look);

    engine::Sprite* getHandSprite() const { return hand; }
    engine::Sprite* getStickSprite() const { return stick; }
    // The recoil of a shot.
    void swing();

private:
    void addEyes();
    void addRibbon();
    void addStick();
    void addFinery();

    engine::Sprite* hand = nullptr;
    engine::Sprite* stick = nullptr;
};
