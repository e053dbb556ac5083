#include "com/sso/core/SSOAppleProvider.h"

namespace {

// This platform has no sign-in with Apple: it is unavailable, and requests go unanswered.
class SSOAppleProviderAndroid final : public SSOAppleProvider {};

} // namespace

SSOAppleProvider* SSOAppleProvider::getInstance() {
    static SSOAppleProviderAndroid instance;
    return &instance;
}
