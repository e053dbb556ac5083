#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

// The hand of the tutorials. It really touches the screen, with marked touches, so the level answers it as it
// would the player.
class GPTutorialHand : public engine::Node {
public:
    static GPTutorialHand* create();
    bool init();

    // Each does nothing when it makes no sense: a second press, or a move or release without a press.
    void touchBegan();
    void touchMoved();
    void touchEnded();

    // Drags a held touch along.
    void setPosition(engine::Vec2 value) override;
    void onExit() override;

private:
    engine::Vec2 getFingertip() const;
    void showPressed(bool pressed);

    engine::Node* handSprite = nullptr;
    engine::Node* pressSprite = nullptr;
    // Null unless the hand is pressing.
    engine::Ref<engine::Touch> touch;
};
