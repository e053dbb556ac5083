#pragma once

#include "engine/scene/Layer.h"

// A look at the whole grid, until the player touches the screen. It pauses the level as a dialog does.
class GPMatrixView : public engine::Layer {
public:
    // The picture of the grid may be null.
    static GPMatrixView* create(engine::Node* gridPicture);

    ~GPMatrixView() override;
    bool init(engine::Node* gridPicture);

    // Fades away and leaves the scene.
    void close();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Node* mask = nullptr;
    engine::Node* rays = nullptr;
    engine::Node* innerRays = nullptr;
    engine::Node* picture = nullptr;
    bool closing = false;
};
