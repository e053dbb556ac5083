#pragma once

#include "utils/Params.h"

#include <string>

// TODO(pending): everything; nothing is reported yet.
class FirebaseAnalytics {
public:
    static void event(const std::string& /*name*/, const Params& /*params*/) {}
};
