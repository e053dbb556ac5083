/*
 * Passes leaderboard and achievement requests to a Java class over the bridge, with the
 * leaderboard's id taken from the deployment. An achievement's progress comes back as a serialised
 * protobuf message and goes out as a whole number. What the shell does by itself or cannot do is
 * an empty override, so callers need not ask first.
 */
#include "com/gcenter/GCenter.h"
#include "com/gcenter/GCenterModels.pb.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/JavaBridge.h"

using engine::JavaBridge;

namespace {

constexpr char kJavaClass[] = "net/corvexgames/gcenter/GCenterManager";

// The game service, as the Java shell offers it. The shell signs in and shows banners by itself, and
// achievements cannot be reset.
class GCenterAndroid final : public GCenter {
public:
    void auth() override {}
    // A constant yes, so code that waits for a sign-in goes ahead at once.
    bool isAuthenticated() override { return true; }
    void setShowsCompletionBanner(bool /*shown*/) override {}
    void resetAchievements() override {}

    void showLeaderboard() override {
        JavaBridge::call(kJavaClass, "showLeaderboard", engine::deployment().leaderboardId);
    }

    void submitLeaderboardScore(unsigned score) override {
        JavaBridge::call(kJavaClass, "submitLeaderboardScore", engine::deployment().leaderboardId, score);
    }

    void showAchievements() override { JavaBridge::call(kJavaClass, "showAchievements"); }

    GCenterAchievement getAchievement(const std::string& id) override {
        const auto bytes = JavaBridge::call<engine::JavaBytes>(kJavaClass, "getAchievement", id);
        GCenterModels::Achievement message;
        // An answer that does not parse counts as no progress, so it cannot pass for an earned
        // achievement.
        return {id, message.ParseFromString(bytes.data) ? message.progress() : 0};
    }

    void submitAchievementProgress(const std::string& id, float progress) override {
        // The cast drops the fraction: 99.9 goes out as 99, not as complete.
        JavaBridge::call(kJavaClass, "submitAchievementProgress", id, static_cast<int>(progress));
    }
};

} // namespace

GCenter* GCenter::getInstance() {
    static GCenterAndroid instance;
    return &instance;
}
