/*
 * Connects a node to the touch and keypad dispatchers for as long as it is on stage. The setters
 * store what is wanted and register at once only if the layer is running; otherwise onEnter reads
 * the flags and registers then, and onExit takes the layer off both dispatchers but keeps the
 * flags for its return.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    Node::setContentSize(winSize());
    Node::setAnchorPoint(anchor::kCenter);
    setIgnoreAnchorPointForPosition(true);
}

Layer::~Layer() {
    KeypadDispatcher::getInstance().removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled) {
    // The new value is stored even when this returns early, so a layer off stage still registers
    // in onEnter.
    if (std::exchange(touchEnabled, enabled) == enabled || !isRunning()) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher::getInstance().removeDelegate(this);
    }
}

void Layer::listenForTouches(int priority, bool swallows) {
    listeningPriority = priority;
    listeningSwallows = swallows;
    // Set directly, because setTouchEnabled would return without registering if touches were
    // already on.
    touchEnabled = true;
    if (isRunning()) {
        registerWithTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::getInstance().addDelegate(this, listeningPriority, listeningSwallows);
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled = enabled;
    if (enabled && isRunning()) {
        KeypadDispatcher::getInstance().addDelegate(this);
    } else {
        KeypadDispatcher::getInstance().removeDelegate(this);
    }
}

// No flag is kept here: the schedule itself is the state, so cleanup() ends the readings and
// onEnter does not start them again.
void Layer::setAccelerometerEnabled(bool enabled, float interval) {
    if (enabled) {
        schedule(&Layer::readAccelerometer, interval);
    } else {
        unschedule(&Layer::readAccelerometer);
    }
}

void Layer::readAccelerometer() {
    didAccelerate({0, -1, 0});
}

// The layer registers before its children do, so that at equal priority they are asked first.
void Layer::onEnter() {
    if (touchEnabled) {
        registerWithTouchDispatcher();
    }
    if (keypadEnabled) {
        KeypadDispatcher::getInstance().addDelegate(this);
    }
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::getInstance().removeDelegate(this);
    KeypadDispatcher::getInstance().removeDelegate(this);
    Node::onExit();
}

} // namespace engine
