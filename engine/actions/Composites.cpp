// The actions that arrange other actions in time.

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Wrapper.h"

#include <algorithm>

namespace engine::act {
namespace {

using Actions = std::vector<ActionPtr>;

Actions transformed(const Actions& actions, ActionPtr (Action::*transform)() const) {
    Actions result;
    std::ranges::transform(actions, std::back_inserter(result), transform);
    return result;
}

// Time only moves on from step to step: when an ease swings back, finished steps stay finished.
class Sequence final : public Action {
public:
    explicit Sequence(Actions actions) : steps(std::move(actions)) {
        for (const auto& step : steps) {
            duration += step->getDuration();
        }
        goTo(0);
    }

    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        goTo(0);
        currentStart = 0;
        currentIsRunning = false;
    }

    void update(float t) override {
        const float now = t * duration;
        while (current < steps.size()) {
            Action& step = *currentStep;
            if (!std::exchange(currentIsRunning, true)) {
                step.startWithTarget(target);
            }
            // A last step that takes time stays open, so that it can follow an overshoot.
            const float length = step.getDuration();
            if (length > 0 && (now < currentStart + length || current + 1 == steps.size())) {
                const float fraction = t == 1 ? 1 : (now - currentStart) / length;
                step.update(current == 0 ? fraction : std::max(fraction, 0.0f));
                return;
            }
            step.update(1);
            stop();
            currentStart += length;
            goTo(current + 1);
        }
    }

    void stop() override {
        if (std::exchange(currentIsRunning, false)) {
            currentStep->stop();
        }
    }

    ActionPtr clone() const override {
        return tagged(getTag(), sequence(transformed(steps, &Action::clone)));
    }

    ActionPtr reverse() const override {
        Actions reversed = transformed(steps, &Action::reverse);
        std::ranges::reverse(reversed);
        return sequence(std::move(reversed));
    }

private:
    void goTo(size_t step) {
        current = step;
        currentStep = step < steps.size() ? steps[step].get() : nullptr;
    }

    Actions steps;
    size_t current = 0;
    // steps[current], kept at hand: a frame need not fetch the list to find it.
    Action* currentStep = nullptr;
    float currentStart = 0;
    bool currentIsRunning = false;
};

// Plays actions of one duration side by side.
class Spawn final : public Action {
public:
    Spawn(Actions actions, float duration) : Action(duration), parts(std::move(actions)) {}

    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        for (const auto& part : parts) {
            part->startWithTarget(node);
        }
    }

    void update(float t) override {
        for (const auto& part : parts) {
            part->update(t);
        }
    }

    void stop() override {
        for (const auto& part : parts) {
            part->stop();
        }
    }

    ActionPtr clone() const override { return tagged(getTag(), spawn(transformed(parts, &Action::clone))); }
    ActionPtr reverse() const override { return spawn(transformed(parts, &Action::reverse)); }

private:
    Actions parts;
};

class Repeat final : public Wrapper {
public:
    Repeat(ActionPtr action, float duration, unsigned times)
        : Wrapper(std::move(action), duration), times(times) {}

    void startWithTarget(Node* node) override {
        Wrapper::startWithTarget(node);
        round = 0;
    }

    void update(float t) override {
        const float rounds = t * static_cast<float>(times);
        for (; round + 1 < times && rounds >= static_cast<float>(round + 1); ++round) {
            inner->update(1);
            inner->stop();
            inner->startWithTarget(target);
        }
        inner->update(std::clamp(rounds - static_cast<float>(round), 0.0f, 1.0f));
    }

    ActionPtr clone() const override { return tagged(getTag(), repeat(inner->clone(), times)); }
    ActionPtr reverse() const override { return repeat(inner->reverse(), times); }

private:
    unsigned times;
    unsigned round = 0;
};

class Forever final : public Wrapper {
public:
    explicit Forever(ActionPtr action) : Wrapper(std::move(action), 0) {}

    void step(float dt) override {
        inner->step(dt);
        if (!inner->isDone() || isCancelled()) {
            return;
        }
        const float surplus = inner->getElapsed() - inner->getDuration();
        inner->stop();
        inner->startWithTarget(target);
        // The next round gets the time left over, so that a loop does not drift. One that is shorter than
        // a frame waits for the next frame instead.
        if (inner->getDuration() > dt) {
            inner->step(0);
            inner->step(std::max(surplus, 0.0f));
        }
    }

    void update(float) override {}
    bool isDone() const override { return false; }
    ActionPtr clone() const override { return tagged(getTag(), forever(inner->clone())); }
    ActionPtr reverse() const override { return forever(inner->reverse()); }

private:
    bool isCancelled() const { return !ActionManager::getInstance().isRunning(*this); }
};

} // namespace

ActionPtr sequence(Actions steps) {
    std::erase(steps, nullptr);
    return makeRef<Sequence>(std::move(steps));
}

ActionPtr spawn(Actions parts) {
    std::erase(parts, nullptr);
    float longest = 0;
    for (const auto& part : parts) {
        longest = std::max(longest, part->getDuration());
    }
    for (auto& part : parts) {
        if (part->getDuration() < longest) {
            part = sequence(part, delay(longest - part->getDuration()));
        }
    }
    return makeRef<Spawn>(std::move(parts), longest);
}

ActionPtr repeat(ActionPtr action, unsigned times) {
    if (!action || times == 0) {
        return delay(0);
    }
    const float duration = action->getDuration() * static_cast<float>(times);
    return makeRef<Repeat>(std::move(action), duration, times);
}

ActionPtr forever(ActionPtr action) {
    return action ? ActionPtr{makeRef<Forever>(std::move(action))} : nullptr;
}

ActionPtr tagged(int tag, ActionPtr action) {
    if (action) {
        action->setTag(tag);
    }
    return action;
}

} // namespace engine::act
