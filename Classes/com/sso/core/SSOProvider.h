#pragma once

#include "com/sso/core/SSOProfile.h"

#include <sigc++/signal.h>

#include <cstdint>
#include <string>
#include <vector>

// The player's sign-in with one social network. The profile and the friends are kept in a file, so that
// the sign-in outlasts the run. Game thread only.
class SSOProvider {
public:
    enum class Type : std::int32_t { None = 0, Apple = 1, Facebook = 2 };

    sigc::signal<void(SSOProvider* provider, bool ok)> sigSignIn;
    sigc::signal<void(SSOProvider* provider, bool ok)> sigSignOut;
    sigc::signal<void(SSOProvider* provider)> sigLoadFriends;

    SSOProvider(const SSOProvider&) = delete;
    SSOProvider& operator=(const SSOProvider&) = delete;
    virtual ~SSOProvider() = default;

    // These only ask. Nothing changes until the network has answered, which the signals tell.
    virtual void signIn() {}
    virtual void signOut() {}
    virtual void loadFriends() {}

    virtual bool isSignIn() const { return !profile.empty(); }
    virtual bool isAvailable() const { return false; }

    Type getType() const { return type; }
    bool hasType(Type other) const { return type == other; }
    // The token is a secret and is never stored, so a later run is signed in without one.
    std::string getToken() const { return token; }
    SSOProfile getProfile() const { return profile; }
    std::vector<SSOProfile> getFriends() const { return friends; }

    // The network's answers. A sign-in without a token or without a user id has failed and changes nothing.
    void onSignIn(const std::string& newToken, const SSOProfile& newProfile);
    void onSignOut();
    void onLoadFriends(std::vector<SSOProfile> newFriends);

    void save() const;
    void load();

protected:
    SSOProvider(Type type, const std::string& fileName);

private:
    const Type type;
    const std::string path;
    std::string token;
    SSOProfile profile;
    std::vector<SSOProfile> friends;
};
