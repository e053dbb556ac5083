#pragma once

#include "desktop/shell/Shell.h"
#include "engine/platform/Guarded.h"
#include "utils/StoreUtils.h"

#include <deque>

namespace desktop {

// The app store's rating, update and age services. There is never an update, and the player is an adult.
class AppStoreService final : public Service {
public:
    struct AgeAnswer {
        AgeRangeStatus status = AgeRangeStatus::Known;
        int lower = 18;
        int upper = 99;
    };

    explicit AppStoreService(Shell& shell);

    // The answers to the coming age queries, in turn. The last one stays.
    void answerAgeWith(std::deque<AgeAnswer> answers) { *ageAnswers.lock() = std::move(answers); }

private:
    AgeAnswer nextAgeAnswer();

    engine::Guarded<std::deque<AgeAnswer>> ageAnswers;
};

} // namespace desktop
