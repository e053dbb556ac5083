#pragma once

// The game service's leaderboards and achievements.
// TODO(pending): everything.
class GCenter {
public:
    static GCenter* getInstance() {
        static GCenter instance;
        return &instance;
    }

    void auth() {}
    void setShowsCompletionBanner(bool /*shown*/) {}
};
