#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that can take input while it is on stage. It starts as large as the window, is positioned by its
// lower left corner, and scales and turns about its centre.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();

    Layer();
    ~Layer() override;

    // While enabled and on stage, the layer is registered through registerWithTouchDispatcher().
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    // Enables touches with the priority and flag that the default registration uses (else 0 and swallowing).
    void listenForTouches(int priority, bool swallows);
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);

    // While enabled and on stage, didAccelerate gets a reading every `interval` seconds.
    void setAccelerometerEnabled(bool enabled, float interval = 0.1f);
    // The pull of gravity in g, along the screen's axes. The device is taken to stand upright, at rest.
    virtual void didAccelerate(Vec3 /*acceleration*/) {}

    void onEnter() override;
    // Also takes the layer off the touch dispatcher if it had put itself there directly.
    void onExit() override;

private:
    void readAccelerometer();

    bool touchEnabled = false;
    bool keypadEnabled = false;
    int listeningPriority = 0;
    bool listeningSwallows = true;
};

} // namespace engine
