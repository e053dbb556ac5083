#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Action;
class Node;
using ActionPtr = Ref<Action>;

// Something that happens to a node over time. Actions.h has the ready-made ones.
//
// A run is startWithTarget, then update with the fraction of the duration that has passed (0 in the first
// frame, 1 in the last; an ease may overshoot), then stop. An action serves one node at a time.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    explicit Action(float duration = 0);

    virtual void startWithTarget(Node* node);
    virtual void update(float t) = 0;
    // Called when the run ends, in time or early.
    virtual void stop() {}

    virtual ActionPtr clone() const = 0;
    // The action that undoes this one. By default, a copy played backwards.
    virtual ActionPtr reverse() const;

    // Advances an action that keeps its own time; one inside another is only updated.
    virtual void step(float dt);
    virtual bool isDone() const;

    float getDuration() const { return duration; }
    float getElapsed() const { return static_cast<float>(elapsed); }
    Node* getTarget() const { return target; }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

protected:
    Node* target = nullptr;
    float duration;

private:
    // Before the time, in the padding after the duration: what the base part of every step reads then lies
    // within the object's first 64 bytes, one or two lines of memory.
    bool stepped = false;
    double elapsed = 0;
    int tag = kNoTag;
};

// Gives an action that is made of plain values its clone().
template <typename Derived, typename Base = Action>
class CopyableAction : public Base {
public:
    using Base::Base;

    ActionPtr clone() const override { return makeRef<Derived>(static_cast<const Derived&>(*this)); }
};

} // namespace engine
