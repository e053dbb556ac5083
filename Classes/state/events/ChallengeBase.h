#pragma once

#include <cstdint>

// The numbers are stored in profiles.
enum class ChallengeState : std::uint16_t { Idle = 0, Running = 1, Finished = 3 };

// An event that the player starts, and that then runs for a fixed time. Times are UTC seconds.
class ChallengeBase {
public:
    virtual ~ChallengeBase() = default;

    // Whether the event is on offer or under way.
    virtual bool isValid() const;
    virtual bool isRunning() const { return hasState(ChallengeState::Running); }
    virtual bool isExpired() const { return getLeftTime() < 1; }
    bool hasState(const ChallengeState& value) const { return state == value; }

    virtual std::int64_t getStarted() const { return started; }
    virtual std::int64_t getExpired() const { return expired; }
    virtual std::int64_t getDuration() const { return duration; }
    // Never below 0.
    virtual std::int64_t getLeftTime() const;

    virtual void start();
    virtual void finish();
    // Leaves the event idle and invalid, for a subclass to read its configuration again.
    virtual void refresh();
    virtual void reset();

    virtual bool loadContext() { return true; }
    virtual bool saveContext() { return true; }

protected:
    std::int64_t started = 0;
    std::int64_t expired = 0;
    std::int64_t duration = 0;
    // Set by a subclass whose configuration is usable.
    bool valid = false;
    ChallengeState state = ChallengeState::Idle;

private:
    void clearTimes();
};
