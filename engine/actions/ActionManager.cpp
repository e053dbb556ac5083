#include "engine/actions/ActionManager.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager& ActionManager::getInstance() {
    static auto* instance = new ActionManager;
    return *instance;
}

Action* ActionManager::run(Node& node, ActionPtr action) {
    if (isRunning(*action) || action == stepping) {
        action = action->clone();
    }
    Run& started = place({&node, action});
    runs.push_back(&started);
    runsByNode[&node].push_back(&started);
    action->startWithTarget(&node);
    return action;
}

ActionManager::Run& ActionManager::place(Run run) {
    if (freePlaces.empty()) {
        return places.emplace_back(std::move(run));
    }
    Run& free = *freePlaces.back();
    freePlaces.pop_back();
    return free = std::move(run);
}

std::span<ActionManager::Run* const> ActionManager::runsOf(const Node* node) const {
    const auto found = runsByNode.find(node);
    return found == runsByNode.end() ? std::span<Run* const>{} : found->second;
}

void ActionManager::stop(const Node& node, const Action* action) {
    const auto own = runsOf(&node);
    const auto found = std::ranges::find_if(own, [&](const Run* run) { return run->action == action; });
    if (found != own.end()) {
        end(**found);
    }
}

void ActionManager::stopAll(const Node& node) {
    while (!runsOf(&node).empty()) {
        end(*runsOf(&node).back());
    }
}

Action* ActionManager::findByTag(const Node& node, int tag) const {
    const auto own = runsOf(&node);
    const auto found =
        std::ranges::find_if(own, [&](const Run* run) { return run->action->getTag() == tag; });
    return found == own.end() ? nullptr : (*found)->action.get();
}

int ActionManager::count(const Node& node) const {
    return static_cast<int>(runsOf(&node).size());
}

bool ActionManager::isRunning(const Action& action) const {
    return std::ranges::any_of(runsOf(action.getTarget()),
                               [&](const Run* run) { return run->action == &action; });
}

void ActionManager::end(Run& run) {
    const auto own = runsByNode.find(run.node);
    std::erase(own->second, &run);
    if (own->second.empty()) {
        runsByNode.erase(own);
    }
    // The caller may be the node, or an object that only a call inside the action keeps alive.
    Action* action = run.action;
    releaseAtEndOfFrame(run.node);
    releaseAtEndOfFrame(run.action);
    // An action that ends itself is stopped once its step has returned.
    if (action != stepping) {
        action->stop();
    }
}

void ActionManager::update(float dt) {
    // Fetching what a later run needs while this one steps hides some of the wait for memory.
    constexpr size_t kAhead = 4;
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (i + kAhead < count) {
            const Run& later = *runs[i + kAhead];
            __builtin_prefetch(later.node.get());
            __builtin_prefetch(later.action.get());
        }
        Run& run = *runs[i];
        if (!run.action || run.node->isPaused()) {
            continue;
        }
        // One that ends in its step is released only when the frame ends.
        Action* const action = run.action;
        stepping = action;
        action->step(dt);
        stepping = nullptr;
        if (!run.action) {
            action->stop();
        } else if (action->isDone()) {
            end(run);
        }
    }
    std::erase_if(runs, [this](Run* run) {
        if (run->action) {
            return false;
        }
        freePlaces.push_back(run);
        return true;
    });
}

void ActionManager::clear() {
    while (!runsByNode.empty()) {
        stopAll(*runsByNode.begin()->first);
    }
}

} // namespace engine
