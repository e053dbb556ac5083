#include "state/events/ChallengeBase.h"

#include "utils/TimeUtils.h"

#include <algorithm>

bool ChallengeBase::isValid() const {
    return valid && !hasState(ChallengeState::Finished);
}

std::int64_t ChallengeBase::getLeftTime() const {
    return std::max<std::int64_t>(expired - TimeUtils::getUTCTime(), 0);
}

void ChallengeBase::start() {
    started = TimeUtils::getUTCTime();
    expired = started + duration;
    state = ChallengeState::Running;
}

void ChallengeBase::finish() {
    clearTimes();
    state = ChallengeState::Finished;
}

void ChallengeBase::refresh() {
    valid = false;
    state = ChallengeState::Idle;
}

void ChallengeBase::reset() {
    clearTimes();
    ChallengeBase::refresh();
}

void ChallengeBase::clearTimes() {
    started = 0;
    expired = 0;
    duration = 0;
}
