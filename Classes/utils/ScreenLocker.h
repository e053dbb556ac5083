#pragma once

#include "engine/scene/Layer.h"

// The busy overlay: it dims the screen, spins a ball and blocks all touches while a long operation runs.
// Its owner holds it in an engine::Ref, so that close() is safe even after the scene has gone.
class ScreenLocker : public engine::Layer {
public:
    static constexpr int LOCKER_TAG = 10039;

    static ScreenLocker* create();
    bool init();

    // Whether the running scene shows a locker.
    static bool isActive();

    void show();
    void close();

    bool onTouchBegan(const engine::Touch&) override { return true; }
};
