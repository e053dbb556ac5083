#pragma once

#include "engine/core/Callback.h"

#include <string>

// Chooses the special offer among the downloaded ones.
// TODO(pending): everything; there is never an offer.
class TZDynamicSpecialOffer {
public:
    static TZDynamicSpecialOffer* getInstance() {
        static TZDynamicSpecialOffer instance;
        return &instance;
    }

    bool showBeginLevelOnce(const engine::Callback& /*onClosed*/) { return false; }
    bool isActive(const std::string& /*key*/) { return false; }
};
