/*
 * Routes each call to the provider of the given type and repeats the providers' signals as its
 * own. A listener connects once and tells the networks apart by the provider argument. No sign-in
 * state is kept here; each question goes to the provider.
 */
#include "com/sso/core/SSOManager.h"

#include "com/sso/core/SSOAppleProvider.h"
#include "com/sso/core/SSOFacebookProvider.h"

SSOManager* SSOManager::getInstance() {
    static SSOManager instance;
    return &instance;
}

SSOManager::SSOManager() {
    for (const SSOProvider::Type type : types) {
        // Not checked for null, so each entry of types needs its case in getProvider.
        SSOProvider* provider = getProvider(type);
        provider->sigSignIn.connect(sigSignIn.make_slot());
        provider->sigSignOut.connect(sigSignOut.make_slot());
        provider->sigLoadFriends.connect(sigLoadFriends.make_slot());
    }
}

SSOProvider* SSOManager::getProvider(SSOProvider::Type type) const {
    switch (type) {
    case SSOProvider::Type::Apple: return SSOAppleProvider::getInstance();
    case SSOProvider::Type::Facebook: return SSOFacebookProvider::getInstance();
    default: return nullptr;
    }
}

void SSOManager::signIn(SSOProvider::Type type) {
    if (SSOProvider* provider = getProvider(type)) {
        provider->signIn();
    }
}

void SSOManager::signOut(SSOProvider::Type type) {
    if (SSOProvider* provider = getProvider(type)) {
        provider->signOut();
    }
}

void SSOManager::signOut() {
    for (const SSOProvider::Type type : types) {
        // A provider that is not signed in is not asked, so its listeners hear of no needless
        // sign-out.
        if (isSignIn(type)) {
            signOut(type);
        }
    }
}

bool SSOManager::isSignIn(SSOProvider::Type type) const {
    const SSOProvider* provider = getProvider(type);
    return provider && provider->isSignIn();
}

bool SSOManager::isAvailable(SSOProvider::Type type) const {
    const SSOProvider* provider = getProvider(type);
    return provider && provider->isAvailable();
}
