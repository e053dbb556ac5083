#pragma once

#include "com/sso/core/SSOProvider.h"

// The sign-in with Facebook, whatever the platform.
class SSOFacebookProvider : public SSOProvider {
public:
    static SSOFacebookProvider* getInstance();

protected:
    SSOFacebookProvider() : SSOProvider(Type::Facebook, "fb.bin") {}
};
