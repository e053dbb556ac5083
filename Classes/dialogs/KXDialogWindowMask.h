#pragma once

#include "engine/scene/Layer.h"
#include "utils/TouchManager.h"

// An invisible layer that swallows every touch meant for what lies beneath it.
class KXDialogWindowMask : public engine::Layer {
public:
    static KXDialogWindowMask* create() { return engine::make<KXDialogWindowMask>(); }

    KXDialogWindowMask() {
        listenForTouches(TouchManager::getInstance()->registerTopTouchPriority(this), /*swallows=*/true);
    }
    ~KXDialogWindowMask() override { TouchManager::getInstance()->freeTouchPriority(this); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
};
