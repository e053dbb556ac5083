#pragma once

#include "engine/actions/Action.h"

namespace engine {

// The base of an action that plays one other action in its own way.
class Wrapper : public Action {
public:
    Wrapper(const ActionPtr& inner, float duration) : Action(duration), inner(inner) {}

    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        inner->startWithTarget(node);
    }
    void stop() override { inner->stop(); }

protected:
    ActionPtr inner;
};

} // namespace engine
