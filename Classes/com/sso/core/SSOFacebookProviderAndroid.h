#pragma once

#include "com/sso/core/SSOFacebookProvider.h"

// The sign-in with Facebook, as the Java shell offers it.
class SSOFacebookProviderAndroid final : public SSOFacebookProvider {
public:
    static SSOFacebookProviderAndroid* getInstance();

    // Signs out first when somebody is signed in.
    void signIn() override;
    void signOut() override;
    void loadFriends() override;
    bool isAvailable() const override;

    // The shell's answers, from any thread. The bytes are an SSOModels::Profile and an SSOModels::Profiles.
    void native_onSignIn(const std::string& token, const std::string& bytes);
    void native_onSignOut();
    void native_onLoadFriends(const std::string& bytes);

private:
    SSOFacebookProviderAndroid() = default;
};
