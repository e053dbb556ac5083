#pragma once

#include <string>

// What the game service knows of one achievement.
struct GCenterAchievement {
    std::string id;
    // Percent, 0 to 100.
    float progress = 0;
};

// The platform's game service, with its leaderboard and its achievements. Game thread only.
class GCenter {
public:
    static GCenter* getInstance();
    virtual ~GCenter() = default;

    virtual void auth() = 0;
    virtual bool isAuthenticated() = 0;
    virtual void setShowsCompletionBanner(bool shown) = 0;

    virtual void showLeaderboard() = 0;
    virtual void submitLeaderboardScore(unsigned score) = 0;

    virtual void showAchievements() = 0;
    virtual void resetAchievements() = 0;
    // Answers at once; the progress is 0 when the service knows none.
    virtual GCenterAchievement getAchievement(const std::string& id) = 0;
    virtual void submitAchievementProgress(const std::string& id, float progress) = 0;
};
