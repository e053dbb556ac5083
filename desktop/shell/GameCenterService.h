#pragma once

#include "desktop/shell/Shell.h"
#include "engine/platform/Guarded.h"

#include <atomic>

namespace desktop {

// A sandbox game service. It keeps the best score of each leaderboard and the furthest progress of each
// achievement in the data folder. It has no screens: asked to show one, it writes the figures to the log.
class GameCenterService final : public Service {
public:
    // By the game service's id.
    using Figures = std::map<std::string, int>;

    explicit GameCenterService(Shell& shell);

    // In percent.
    Figures achievements() { return records.lock()->achievements; }
    Figures scores() { return records.lock()->scores; }
    // A service that is down loses what it is sent, and knows no achievement.
    void setAvailable(bool value) { available = value; }

private:
    struct Records {
        Figures achievements;
        Figures scores;
    };

    engine::JavaBytes getAchievement(const std::string& id);
    void raise(Figures Records::*figures, const std::string& id, int value);

    const std::filesystem::path file;
    engine::Guarded<Records> records;
    std::atomic<bool> available = true;
};

} // namespace desktop
