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
    runs.push_back(std::make_unique<Run>(Run{&node, action}));
    runsByNode[&node].push_back(runs.back().get());
    action->startWithTarget(&node);
    return action;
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
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        Run& run = *runs[i];
        if (!run.action || run.node->isPaused()) {
            continue;
        }
        const ActionPtr action = run.action;
        stepping = action;
        action->step(dt);
        stepping = nullptr;
        if (!run.action) {
            action->stop();
        } else if (action->isDone()) {
            end(run);
        }
    }
    std::erase_if(runs, [](const auto& run) { return !run->action; });
}

void ActionManager::clear() {
    while (!runsByNode.empty()) {
        stopAll(*runsByNode.begin()->first);
    }
}

} // namespace engine
