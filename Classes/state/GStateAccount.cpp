// Signing in and out. The game never shows a social identity that the backend's current user does not carry.

#include "backend/BackendDelegate.h"
#include "backend/storage/UserManager.h"
#include "com/sso/core/SSOManager.h"
#include "dialogs/PopMessageBox.h"
#include "state/GState.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "utils/Localization.h"
#include "utils/Logger.h"
#include "utils/OneSignalWrapper.h"

#include <fmt/format.h>

using vyr::BackendDelegate;

namespace {

using ProviderType = SSOProvider::Type;

constexpr float kDeletionFailureDelay = 1;

// A current user must exist, as the pointer is dereferenced without a check. Fetch the reference
// anew instead of keeping it, because a switch changes who the current user is.
const vyr::User& currentUser() {
    return *vyr::UserManager::getInstance()->getCurrentUser();
}

// The backend's name for the provider.
vyr::Provider identityProviderOf(const SSOProvider& provider) {
    switch (provider.getType()) {
    case ProviderType::Apple: return vyr::Provider::APPLE;
    case ProviderType::Facebook: return vyr::Provider::FB;
    default: return vyr::Provider::NONE;
    }
}

// Signing out takes a while, so a provider that is still signed in may belong to the previous user.
bool belongsToCurrentUser(const SSOProvider& provider) {
    // Being signed in is not enough: the provider's own id must equal the one the backend's user
    // carries for that same provider.
    return provider.isSignIn() &&
           provider.getProfile().userId == currentUser().getProviderId(identityProviderOf(provider));
}

void linkProviderId(vyr::User* user, const vyr::Provider& provider, const std::string& id) {
    vyr::UserManager* users = vyr::UserManager::getInstance();
    if (provider == vyr::Provider::APPLE) {
        users->linkAppleId(user, id);
    } else if (provider == vyr::Provider::FB) {
        users->linkFacebookId(user, id);
    }
}

} // namespace

void GState::connectProviders() {
    SSOManager* providers = SSOManager::getInstance();
    providers->sigSignIn.connect(sigc::mem_fun(*this, &GState::onSignIn));
    providers->sigSignOut.connect(sigc::mem_fun(*this, &GState::onSignOut));
    providers->sigLoadFriends.connect(sigc::mem_fun(*this, &GState::onLoadFriends));
}

bool GState::isAuthMode(const AuthMode& mode) const {
    const bool apple = SSOManager::getInstance()->isSignIn(ProviderType::Apple);
    const bool facebook = SSOManager::getInstance()->isSignIn(ProviderType::Facebook);
    switch (mode) {
    // Both providers can be signed in at once. Apple and Facebook then both hold, while Guest
    // holds only when neither is signed in.
    case AuthMode::Guest: return !apple && !facebook;
    case AuthMode::Apple: return apple;
    case AuthMode::Facebook: return facebook;
    }
    // Reached just for a number outside the enumeration. Without a default label, a compiler can
    // warn when a new mode lacks its case.
    return false;
}

// Returns before the outcome is known. That comes through onSignIn(), which asks the backend to
// switch users, and onVyrSwitchUserComplete(), which emits nsSignIn.
void GState::signInApple() {
    SSOManager::getInstance()->signIn(ProviderType::Apple);
}

void GState::signInFacebook() {
    SSOManager::getInstance()->signIn(ProviderType::Facebook);
}

// nsSignOut is emitted without waiting for the providers, so one of them may still count as signed
// in when the listeners run.
void GState::signOut() {
    SSOManager::getInstance()->signOut();
    nsSignOut.emit();
}

// Just asks for the deletion; the social sign-ins stay until the backend confirms it in
// onVyrDeleteUserComplete().
void GState::deleteUser() {
    BackendDelegate::deleteUser.emit();
}

void GState::reconcileProviders() {
    const vyr::User& user = currentUser();
    Logger::custom(
        fmt::format("pid:{},fid:{},aid:{}", user.getCorvexId(), user.getFacebookId(), user.getAppleId()));
    for (const ProviderType type : SSOManager::types) {
        SSOProvider* provider = SSOManager::getInstance()->getProvider(type);
        // There are three cases: a sign-in of the current user updates the profile, one of
        // somebody else is ended, and a provider that is not signed in is left alone.
        if (belongsToCurrentUser(*provider)) {
            onPatchProfile(provider);
        } else if (provider->isSignIn()) {
            provider->signOut();
        }
    }
}

// Only the list of users keeps the social ids. Where it was lost, the sign-ins that the device still holds
// stand for them until the start-up's list of identities from the backend replaces them.
void GState::restoreSignIns() {
    vyr::User* user = vyr::UserManager::getInstance()->getCurrentUser();
    // A user who was not restored still has the stored ids, which must not be overwritten by what
    // the device holds.
    if (!user->isRestored()) {
        return;
    }
    for (const ProviderType type : SSOManager::types) {
        if (const SSOProvider* provider = SSOManager::getInstance()->getProvider(type);
            provider->isSignIn()) {
            linkProviderId(user, identityProviderOf(*provider), provider->getProfile().userId);
        }
    }
}

void GState::loadFriends() {
    for (const ProviderType type : SSOManager::types) {
        if (SSOProvider* provider = SSOManager::getInstance()->getProvider(type);
            belongsToCurrentUser(*provider)) {
            provider->loadFriends();
        }
    }
}

void GState::setPushTags() {
    const vyr::User& user = currentUser();
    OneSignalWrapper* push = OneSignalWrapper::getInstance();
    push->setTag("user_id_fb", user.getFacebookId());
    push->setTag("user_id_apple", user.getAppleId());
    push->setTag("user_id_corvex", user.getCorvexId());
}

void GState::onSignIn(SSOProvider* provider, bool ok) {
    // A failure is reported at once, and so is a provider the backend has no name for. A success
    // is not reported yet, as the switch of user can still fail.
    if (!ok || identityProviderOf(*provider).isNone()) {
        nsSignIn.emit(false);
        return;
    }
    BackendDelegate::switchUser.emit(provider->getProfile().userId, identityProviderOf(*provider));
}

void GState::onLoadFriends(SSOProvider* provider) {
    // Checked again after loadFriends(), since the current user may have changed while the friends
    // were loading. They would otherwise be stored with the wrong user.
    if (!belongsToCurrentUser(*provider)) {
        return;
    }
    std::vector<vyr::SocialFriend> friends;
    for (const SSOProfile& person : provider->getFriends()) {
        friends.push_back({.externalId = person.userId, .name = person.name, .picture = person.picture});
    }
    BackendDelegate::fetchFriends.emit(identityProviderOf(*provider), friends);
}

// Only the picture follows the social profile; the rest just fills gaps. The e-mail stays on the device.
void GState::onPatchProfile(SSOProvider* provider) {
    const SSOProfile social = provider->getProfile();
    UserProfile* player = UserProfile::getInstance();
    std::vector<std::string> changedKeys;
    if (player->getName().empty() && !social.name.empty()) {
        player->setName(social.name);
        changedKeys.emplace_back(profile::kName);
    }
    if (player->getEmail().empty() && !social.email.empty()) {
        player->setEmail(social.email);
    }
    if (!social.picture.empty() && social.picture != player->getPicture()) {
        player->setPicture(social.picture);
        changedKeys.emplace_back(profile::kPicture);
    }
    if (player->getLocale().empty() && !social.locale.empty()) {
        // Set before switchLocale(), whose update leads to onLocaleChanged(). That compares the
        // codes and, when they are equal, sends no patch of its own; the one below covers the
        // change.
        player->setLocale(social.locale);
        changedKeys.emplace_back(profile::kLocale);
        Localization::getInstance()->switchLocale(social.locale);
    }
    // A social profile that brings nothing new costs no request, although this runs at every start
    // for a player who is signed in.
    if (!changedKeys.empty()) {
        BackendDelegate::patchUser.emit(changedKeys);
    }
}

void GState::onVyrSwitchUserComplete(bool ok) {
    // Needed after a failure too: the provider that has just signed in does not match the user who
    // stays, and is signed out here.
    reconcileProviders();
    if (ok) {
        // Not earlier, or the friends would be stored with the user who is being left.
        loadFriends();
        setPushTags();
        Localization::getInstance()->switchLocale(UserProfile::getInstance()->getLocale());
        beginSession();
    }
    // Comes last, so that listeners find the new user's locale and session in place.
    nsSignIn.emit(ok);
}

void GState::onVyrDeleteUserComplete(bool ok) {
    if (ok) {
        signOut();
    } else {
        PopMessageBox::create("Delete Account failed, try again later", 0)
            ->openWithDelay(kDeletionFailureDelay);
    }
}
