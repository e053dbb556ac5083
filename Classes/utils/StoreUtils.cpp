/*
 * Carries the store's answers to the game thread and emits them as signals. An age-range answer
 * may first lead to more queries, so listeners hear one result per finished request.
 */
#include "utils/StoreUtils.h"

#include "app/EngineHelper.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace {

constexpr short kAdultAge = 18;
constexpr short kLongestRetryPause = 5;

} // namespace

sigc::signal<void(bool available)> StoreUtils::nsUpdateAvailable;
sigc::signal<void(const AgeRangeStatus& status, short lower, short upper)> StoreUtils::nsFetchAgeRange;

void StoreUtils::fetchAgeRange(short retries) {
    maxRetries = retries;
    retriesMade = 0;
    queryAgeRange(kAdultAge);
}

void StoreUtils::onAgeRangeResponse(const AgeRangeStatus& status, short lower, short upper) {
    // With 7 retries the pauses are 1, 2, 3, 4, 5, 5 and 5, after which even TryAgain goes to the
    // listeners.
    if (status == AgeRangeStatus::TryAgain && retriesMade < maxRetries) {
        ++retriesMade;
        // The pause needs a scene to run on; without one the TryAgain answer is emitted at once.
        if (auto* scene = engine::runningScene()) {
            scene->runAfter(std::min(retriesMade, kLongestRetryPause), [this] { queryAgeRange(kAdultAge); });
            return;
        }
    }
    nsFetchAgeRange.emit(status, lower, upper);
}

void StoreUtils::postUpdateAvailable(bool available) {
    EngineHelper::push([available] { nsUpdateAvailable.emit(available); });
}

void StoreUtils::postAgeRangeResponse(int status, int lower, int upper) {
    EngineHelper::push([=] {
        getInstance()->onAgeRangeResponse(static_cast<AgeRangeStatus>(status), static_cast<short>(lower),
                                          static_cast<short>(upper));
    });
}
