#pragma once

#include "desktop/shell/Shell.h"

#include <atomic>

namespace desktop {

// A sandbox social network with one player, whose friends are the stand-in backend's demo friends.
class SignInService final : public Service {
public:
    static constexpr char kPlayerId[] = "100000000000000";
    static constexpr char kPlayerName[] = "Robin Vale";

    enum class Outcome {
        SignedIn,
        // No token.
        Cancelled,
        // A token, but no profile.
        Failed,
    };

    explicit SignInService(Shell& shell);

    // How sign-ins end from now on. A sign-out always succeeds.
    void answerSignInsWith(Outcome next) { outcome = next; }
    void setAvailable(bool value) { available = value; }

private:
    void signIn();
    void loadFriends();

    Shell& shell;
    std::atomic<Outcome> outcome = Outcome::SignedIn;
    std::atomic<bool> available = true;
};

} // namespace desktop
