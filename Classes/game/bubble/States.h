#pragma once

#include "engine/core/Object.h"
#include "game/bubble/BubbleTypes.h"

#include <string>

class BrainBase;

// One phase of a bubble. Entering it tells the bubble's brain; the phases of flight also move the bubble and
// decide when they are over.
class StateBase : public engine::Object {
public:
    explicit StateBase(StateId id) : id(id) {}
    virtual bool init(Bubble* owner);

    // False refuses the switch.
    virtual bool begin(StateBase* /*previous*/) { return false; }
    virtual void end(StateBase* /*next*/) { bubble = nullptr; }
    virtual void update(float /*dt*/) {}

    StateId getStateId() const { return id; }
    bool hasId(StateId value) const { return id == value; }

protected:
    // Calls the hook of the bubble's brain, and accepts the switch.
    bool tellBrain(void (BrainBase::*hook)());
    // Runs the bubble's falling time down. True once it is over.
    bool spendFallingTime(float dt);

    // Null once the state has ended.
    Bubble* bubble = nullptr;

private:
    StateId id;
};

// At rest.
class StateIdle final : public StateBase {
public:
    StateIdle() : StateBase(StateId::Idle) {}
    bool begin(StateBase* previous) override;
};

// A shot on its way. One that meets nothing in time is a miss.
class StateLaunched final : public StateBase {
public:
    // In seconds. A shot that has not struck by then bursts.
    static float longestFlight();

    StateLaunched() : StateBase(StateId::Launched) {}
    bool begin(StateBase* /*previous*/) override { return true; }
    void update(float dt) override;

private:
    float timeLeft = longestFlight();
};

// A flight that is going up in smoke.
class StateDead final : public StateBase {
public:
    StateDead() : StateBase(StateId::Dead) {}
    bool begin(StateBase* previous) override;
    void update(float dt) override;
};

// Popped in the grid.
class StateDestroy final : public StateBase {
public:
    StateDestroy() : StateBase(StateId::Destroy) {}
    bool begin(StateBase* previous) override;
};

// Doing what its kind does: counting down, guarding itself, striking.
class StateActive final : public StateBase {
public:
    StateActive() : StateBase(StateId::Active) {}
    bool begin(StateBase* previous) override;
};

// A cell that has just taken a shot in, and looks for a match.
class StateParking final : public StateBase {
public:
    StateParking() : StateBase(StateId::Parking) {}
    bool begin(StateBase* previous) override;
};

// Cut loose, and on its way to the floor.
class StateFalling final : public StateBase {
public:
    StateFalling() : StateBase(StateId::Falling) {}
    bool begin(StateBase* previous) override;
    void update(float dt) override;
};

// A reward that bounces, and then waits on the floor.
class StateBonus final : public StateBase {
public:
    StateBonus() : StateBase(StateId::Bonus) {}
    bool begin(StateBase* previous) override;
    void update(float dt) override;
};

// A reward on its way to its counter, where it is credited.
class StateCollectBonus final : public StateBase {
public:
    StateCollectBonus() : StateBase(StateId::CollectBonus) {}
    bool begin(StateBase* previous) override;
    void update(float dt) override;
};

// Given another colour by a chaotic bubble.
class StateChangeColor final : public StateBase {
public:
    StateChangeColor() : StateBase(StateId::ChangeColor) {}
    bool begin(StateBase* previous) override;
};

// A lost shot that drops away.
class StateLastRow final : public StateBase {
public:
    StateLastRow() : StateBase(StateId::LastRow) {}
    bool begin(StateBase* previous) override;
    void update(float dt) override;
};

// From a state's id to its object and its name. An id beyond the last counts as the last.
class StateUtils {
public:
    // Null for StateId::None.
    static StateBase* create(Bubble* bubble, StateId id);
    static std::string getStateName(StateId id);
};
