#include "engine/actions/Action.h"

#include "engine/actions/Actions.h"

#include <algorithm>

namespace engine {
namespace {

// Sixty steps of 1/60 s must count as a whole second, whichever way they were rounded.
constexpr double kRoundingSlack = 1e-5;

} // namespace

Action::Action(float duration) : duration(duration > 0 ? duration : 0) {}

void Action::startWithTarget(Node* node) {
    target = node;
    elapsed = 0;
    stepped = false;
}

// An action starts somewhere within a frame, so its first step takes no time: the start is always shown.
void Action::step(float dt) {
    if (std::exchange(stepped, true)) {
        elapsed += dt;
    }
    update(isDone() ? 1 : static_cast<float>(elapsed / duration));
}

bool Action::isDone() const {
    return stepped && elapsed + kRoundingSlack >= duration;
}

ActionPtr Action::reverse() const {
    return act::reverseTime(clone());
}

} // namespace engine
