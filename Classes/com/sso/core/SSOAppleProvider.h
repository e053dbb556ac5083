#pragma once

#include "com/sso/core/SSOProvider.h"

// The sign-in with Apple, whatever the platform.
class SSOAppleProvider : public SSOProvider {
public:
    static SSOAppleProvider* getInstance();

protected:
    SSOAppleProvider() : SSOProvider(Type::Apple, "apple.bin") {}
};
