#pragma once

#include "engine/actions/Action.h"

#include <utility>

namespace engine {

// The base of an action that plays one other action in its own way.
class Wrapper : public Action {
public:
    // As long as the inner action.
    explicit Wrapper(ActionPtr innerAction)
        : Action(innerAction->getDuration()), inner(std::move(innerAction)) {}
    Wrapper(ActionPtr innerAction, float duration) : Action(duration), inner(std::move(innerAction)) {}

    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        inner->startWithTarget(node);
    }
    void stop() override { inner->stop(); }

protected:
    ActionPtr inner;
};

} // namespace engine
