/*
 * Ignores rating and update requests, and answers update checks and age queries through the
 * shell's queue.
 */
#include "desktop/shell/AppStoreService.h"

namespace desktop {

AppStoreService::AppStoreService(Shell& shell) {
    constexpr char kClass[] = "net/corvexgames/store/StoreUtils";
    for (const char* method : {"makeRate", "makeUpdate", "updateAgeRange"}) {
        shell.define(kClass, method, [] {});
    }
    shell.define(kClass, "checkUpdate",
                 [&shell] { shell.answers().post([] { StoreUtils::postUpdateAvailable(false); }); });
    shell.define(kClass, "queryAgeRange", [this, &shell](int /*age*/) {
        // The answer is picked when the query arrives, not when the queue gives it.
        shell.answers().post([answer = nextAgeAnswer()] {
            StoreUtils::postAgeRangeResponse(static_cast<int>(answer.status), answer.lower, answer.upper);
        });
    });
}

AppStoreService::AgeAnswer AppStoreService::nextAgeAnswer() {
    const auto answers = ageAnswers.lock();
    const AgeAnswer answer = answers->empty() ? AgeAnswer{} : answers->front();
    // With A and B listed, queries get A, B, B and so on; an empty list gives the default.
    if (answers->size() > 1) {
        answers->pop_front();
    }
    return answer;
}

} // namespace desktop
