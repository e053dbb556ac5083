#pragma once

#include "com/sso/core/SSOProvider.h"

#include <array>

// The one way to the social sign-ins: reaches a provider by its type and passes on the signals of them all.
// A type without a provider does nothing and answers false or null. Game thread only.
class SSOManager {
public:
    static constexpr std::array types = {SSOProvider::Type::Apple, SSOProvider::Type::Facebook};

    sigc::signal<void(SSOProvider* provider, bool ok)> sigSignIn;
    sigc::signal<void(SSOProvider* provider, bool ok)> sigSignOut;
    sigc::signal<void(SSOProvider* provider)> sigLoadFriends;

    static SSOManager* getInstance();

    SSOProvider* getProvider(SSOProvider::Type type) const;
    void signIn(SSOProvider::Type type);
    void signOut(SSOProvider::Type type);
    // Of every provider that is signed in.
    void signOut();
    bool isSignIn(SSOProvider::Type type) const;
    bool isAvailable(SSOProvider::Type type) const;

private:
    SSOManager();
};
