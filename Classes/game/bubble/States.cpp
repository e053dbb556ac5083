/*
 * Runs the phases of a bubble's life as objects that the bubble holds one at a time. A phase with
 * an entry step hands it to the matching hook of the brain; its update then moves the bubble,
 * counts time and asks the bubble to switch to the next phase. A pandora whose fall runs out, for
 * one, goes through Bonus and CollectBonus to Dead, which empties the bubble and returns it to
 * Idle. The falling time is kept in the bubble, not in the phase, so one phase can set it for the
 * next.
 */
#include "game/bubble/States.h"

#include "game/Running.h"
#include "game/brains/BrainBase.h"
#include "game/bubble/Bubble.h"
#include "game/field/GPConfig.h"

#include <algorithm>
#include <cmath>

namespace {

// Below these heights an electric floor burns what falls, and a black bomb goes off.
constexpr float kElectricHeight = 250;
constexpr float kBombHeight = 350;

void credit(const BrainBase& reward) {
    GPCore& level = running::level();
    switch (reward.getBonus()) {
    case BubbleBonus::Star:
    case BubbleBonus::PandoraStar: return level.addLevelScore(reward.getPoints());
    case BubbleBonus::Coins: return level.addLevelCoins(level.getBonusCoins());
    case BubbleBonus::Shots:
        return level.addLevelShoots(running::field().isBusterRunning(BusterType::SuperFloor) ? 2 : 1, true);
    case BubbleBonus::Present: return level.addLevelPresent(1);
    case BubbleBonus::None: return;
    }
}

} // namespace

bool StateBase::init(Bubble* owner) {
    bubble = owner;
    return true;
}

// Looks the brain up at the moment of the call, so after a change of type the new kind answers.
// The result is always true: a begin that ends here never reports failure.
bool StateBase::tellBrain(void (BrainBase::*hook)()) {
    (bubble->getBrain()->*hook)();
    return true;
}

// The time is spent only once it is below zero: 0.05 seconds at steps of 0.025 reach 0 on the
// second call and give true on the third. Later calls go on subtracting and stay true until
// someone sets a new time.
bool StateBase::spendFallingTime(float dt) {
    bubble->setFallingTime(bubble->getFallingTime() - std::min(dt, Bubble::kLongestStep));
    return bubble->getFallingTime() < 0;
}

bool StateIdle::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateIdle);
}

// The flattest aim climbs the slowest, and has the time to reach the top of the field and to come back down
// to the floor when it meets nothing there. Only what flies flatter still, as a finger beside the launcher
// can aim it, bursts on the way.
float StateLaunched::longestFlight() {
    // Worked out once, on the first call. The path is the climb from the launcher to the highest
    // place of a bubble's centre, one radius under the top, plus the way down to the floor. The
    // sine takes the vertical share of the speed: at 30 degrees, for example, 7.5 a step would
    // climb 3.75, or 375 units a second.
    static const float seconds = [] {
        constexpr float kTop = GPConfig::FIELD_HEIGTH - Bubble::RADIUS;
        constexpr float kClimb =
            (kTop - GPConfig::kLauncherPosition.y) + (kTop - GPConfig::FIELD_BOTTOM_BOUNDARY);
        const float climbPerStep = Bubble::SPEED * std::sin(glm::radians(GPConfig::kFlattestAim));
        return kClimb / climbPerStep * Bubble::kBaseStep;
    }();
    return seconds;
}

void StateLaunched::update(float dt) {
    // Capped, so a frame of 0.1 seconds uses up only 0.025 of the flight.
    timeLeft -= std::min(dt, Bubble::kLongestStep);
    bubble->updatePosition(dt);
    if (timeLeft < 0) {
        bubble->switchState(StateId::Dead);
        running::grid().onMissMatch();
    }
}

bool StateDead::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateDead);
}

void StateDead::update(float dt) {
    bubble->updatePosition(dt);
    if (bubble->getBrain()->isEffectFinish()) {
        // This swaps the brain but leaves the state at Dead, so the switch to Idle has to follow.
        // In this order the Idle hook runs on the empty cell's brain, not on that of the bubble
        // that died.
        bubble->makeEmpty();
        bubble->switchState(StateId::Idle);
    }
}

bool StateDestroy::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateDestroy);
}

bool StateActive::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateActive);
}

bool StateParking::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateParking);
}

bool StateFalling::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateFalling);
}

void StateFalling::update(float dt) {
    bubble->updatePosition(dt);
    const float height = bubble->getPositionY();
    // Comes before the height tests, which are therefore skipped once the time is spent. A ladybug
    // then stays in this state and simply keeps moving.
    if (spendFallingTime(dt)) {
        // A pandora is always worth a star, and a ladybug always reaches the floor.
        if (bubble->hasType(BubbleType::Pandora)) {
            // StateBonus counts down the same time, which is below zero here. The new value has to
            // be set before the switch, so that the hook can still replace it.
            bubble->setFallingTime(0.1f);
            bubble->switchState(StateId::Bonus);
        } else if (!bubble->hasType(BubbleType::Ladybug)) {
            bubble->switchState(StateId::Dead);
        }
    } else if (running::field().getElectricPeriod() > 0 && height < kElectricHeight) {
        bubble->switchState(StateId::Dead);
    } else if (bubble->hasType(BubbleType::Bomb) && height < kBombHeight) {
        // An event and not a switch to Dead, which leaves the outcome to the bomb's brain.
        bubble->fireEvent(BubbleEvent::Destroy);
    }
}

bool StateBonus::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateBonus);
}

void StateBonus::update(float dt) {
    // A reward without a downward pull stays where it is while its time runs out.
    if (bubble->getVelocity() > 0) {
        bubble->updatePosition(dt);
    }
    if (spendFallingTime(dt)) {
        bubble->switchState(StateId::CollectBonus);
    }
}

bool StateCollectBonus::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateCollectBonus);
}

void StateCollectBonus::update(float /*dt*/) {
    // Waits for the actions on the bubble itself to end; with none running, the reward is paid on
    // the first update. Paying comes before the switch, while the brain still holds the reward,
    // and leaving this state keeps it from being paid again.
    if (bubble->getRunningActionCount() == 0) {
        credit(*bubble->getBrain());
        bubble->switchState(StateId::Dead);
    }
}

bool StateChangeColor::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateChangeColor);
}

bool StateLastRow::begin(StateBase* /*previous*/) {
    return tellBrain(&BrainBase::onStateLastRow);
}

void StateLastRow::update(float dt) {
    bubble->updatePosition(dt);
    if (spendFallingTime(dt)) {
        bubble->switchState(StateId::Dead);
    }
}

// None gives null, not a state object. LastRow has no case of its own and shares the default with
// any unknown number, so a new StateId needs its own case here.
StateBase* StateUtils::create(Bubble* bubble, StateId id) {
    switch (id) {
    case StateId::None: return nullptr;
    case StateId::Idle: return engine::create<StateIdle>(bubble);
    case StateId::Launched: return engine::create<StateLaunched>(bubble);
    case StateId::Dead: return engine::create<StateDead>(bubble);
    case StateId::Destroy: return engine::create<StateDestroy>(bubble);
    case StateId::Active: return engine::create<StateActive>(bubble);
    case StateId::Parking: return engine::create<StateParking>(bubble);
    case StateId::Falling: return engine::create<StateFalling>(bubble);
    case StateId::Bonus: return engine::create<StateBonus>(bubble);
    case StateId::CollectBonus: return engine::create<StateCollectBonus>(bubble);
    case StateId::ChangeColor: return engine::create<StateChangeColor>(bubble);
    default: return engine::create<StateLastRow>(bubble);
    }
}

std::string StateUtils::getStateName(StateId id) {
    static constexpr std::array kNames{
        "StateId::NONE",    "StateId::IDLE",          "StateId::LAUNCHED",     "StateId::DEAD",
        "StateId::DESTROY", "StateId::ACTIVE",        "StateId::PARKING",      "StateId::FALLING",
        "StateId::BONUS",   "StateId::COLLECT_BONUS", "StateId::CHANGE_COLOR", "StateId::LAST_ROW",
    };
    // The names stand in the order of the StateId values, 0 to 11, and must keep to it. A larger
    // number gets the last name, and so does a negative one, because the cast makes it huge.
    return kNames[std::min(static_cast<std::size_t>(id), kNames.size() - 1)];
}
