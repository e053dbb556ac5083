#pragma once

#include "engine/actions/Action.h"

#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

// Steps the running actions, in the order in which they were started, and keeps their nodes alive.
// Game code reaches it through Node. An action started during a frame first steps in the next.
class ActionManager {
public:
    static ActionManager& getInstance();

    // Returns the action as it runs: a copy, if the given one is already running.
    Action* run(Node& node, ActionPtr action);
    void stop(const Node& node, const Action* action);
    void stopAll(const Node& node);
    Action* findByTag(const Node& node, int tag) const;
    int count(const Node& node) const;
    bool isRunning(const Action& action) const;

    void update(float dt);
    void clear();

private:
    // One action on one node. Both are null once it has ended.
    struct Run {
        Ref<Node> node;
        ActionPtr action;
    };

    std::span<Run* const> runsOf(const Node* node) const;
    void end(Run& run);

    Run& place(Run run);

    // The runs in the order in which they started. A run stays where it is while its action starts others,
    // and its place is given again only once update has dropped it from `runs`. The places are packed
    // together, so that a frame fetches few lines of memory to find its actions.
    std::vector<Run*> runs;
    std::deque<Run> places;
    std::vector<Run*> freePlaces;
    std::unordered_map<const Node*, std::vector<Run*>> runsByNode;
    const Action* stepping = nullptr;
};

} // namespace engine
