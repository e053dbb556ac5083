/*
 * Gives touch controls their shared behaviour: init samples the current touch priority, and
 * entering the stage registers the control with the dispatcher at that priority. Opacity is passed
 * to the children by hand, while delayed callbacks and hit tests go through small helpers.
 */
#include "ui/KXControl.h"

#include "engine/input/TouchDispatcher.h"
#include "utils/TouchManager.h"

#include <fmt/format.h>

namespace {

constexpr float kReportDelay = 0.01f;

} // namespace

bool KXControl::init() {
    priority = TouchManager::getInstance()->getCurrentTouchPriority();
    return true;
}

void KXControl::setHandlerPriority(int value) {
    priority = value;
    handlerPriority = value;
    engine::TouchDispatcher::getInstance().setPriority(this, value);
}

std::string KXControl::description() const {
    return fmt::format("<KXControl | Tag = {}>", getTag());
}

void KXControl::setOpacity(uint8_t value) {
    Layer::setOpacity(value);
    for (const auto& child : getChildren()) {
        if (child->hasOpacity()) {
            child->setOpacity(value);
        }
    }
}

void KXControl::registerWithTouchDispatcher() {
    // Records the priority actually in use, since setPriority can change `priority` while the
    // control is still being served at the old one.
    handlerPriority = priority;
    engine::TouchDispatcher::getInstance().addDelegate(this, priority, swallowsTouches);
}

void KXControl::onEnter() {
    registerWithTouchDispatcher();
    Layer::onEnter();
}

void KXControl::report(const engine::Callback& callback) {
    if (callback) {
        runAfter(kReportDelay, callback);
    }
}

bool KXControl::touches(const engine::Touch& touch, const engine::Node& node) {
    return engine::Rect{{0, 0}, node.getContentSize()}.contains(node.convertToNodeSpace(touch.getLocation()));
}
