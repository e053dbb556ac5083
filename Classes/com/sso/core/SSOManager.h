#pragma once

#include <sigc++/signal.h>

#include <array>
#include <string>
#include <vector>

// TODO(pending): everything in this file; nobody can sign in yet.
struct SSOProfile {
    std::string userId;
    std::string name;
    std::string picture;
    std::string locale;
    std::string email;
};

class SSOProvider {
public:
    enum class Type : int { None = 0, Apple = 1, Facebook = 2 };

    Type getType() const { return Type::None; }
    SSOProfile getProfile() const { return {}; }
    std::vector<SSOProfile> getFriends() const { return {}; }
    bool isSignIn() const { return false; }
    void signOut() {}
    void loadFriends() {}
};

class SSOManager {
public:
    static constexpr std::array types{SSOProvider::Type::Apple, SSOProvider::Type::Facebook};

    sigc::signal<void(SSOProvider*, bool)> sigSignIn;
    sigc::signal<void(SSOProvider*, bool)> sigSignOut;
    sigc::signal<void(SSOProvider*)> sigLoadFriends;

    static SSOManager* getInstance() {
        static SSOManager instance;
        return &instance;
    }

    SSOProvider* getProvider(SSOProvider::Type) { return &provider; }
    bool isSignIn(SSOProvider::Type) const { return false; }
    void signIn(SSOProvider::Type) {}
    void signOut() {}

private:
    SSOProvider provider;
};
