#pragma once

#include "ui/KXControl.h"

#include <string>

// A box whose check mark a tap fades in and out.
class KXCheckbox : public KXControl {
public:
    static KXCheckbox* create();
    static KXCheckbox* create(const std::string& background, const std::string& mark,
                              engine::Callback onChange);

    using KXControl::init;
    bool init(const std::string& backgroundFile, const std::string& markFile, engine::Callback callback);

    // Shows the state of `checked`, and reports it.
    using KXControl::update;
    void update();
    void setDebugMode(bool) {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    bool checked = false;
    // A swipe that merely ends on the box is no tap.
    bool dragGuard = true;

private:
    engine::Callback onChange;
    engine::Ref<engine::Node> background;
    engine::Ref<engine::Node> mark;
    engine::Vec2 touchStart{0, 0};
};
