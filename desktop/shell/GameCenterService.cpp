/*
 * Records achievement progress and leaderboard scores in game-center.json. The constructor loads
 * both maps before it defines the methods, and submissions go through raise, which writes the file
 * only when a figure improves.
 */
#include "desktop/shell/GameCenterService.h"

#include "com/gcenter/GCenterModels.pb.h"
#include "desktop/shell/JsonFile.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace desktop {
namespace {

void show(std::string_view title, const GameCenterService::Figures& figures) {
    engine::platformLog(engine::LogPriority::Info, "gcenter",
                        fmt::format("{}: {}", title, nlohmann::json(figures).dump()));
}

} // namespace

GameCenterService::GameCenterService(Shell& shell) : file(shell.context().dataFolder / "game-center.json") {
    *records.lock() = {readJsonMember<Figures>(file, "achievements"),
                       readJsonMember<Figures>(file, "scores")};

    constexpr char kClass[] = "net/corvexgames/gcenter/GCenterManager";
    shell.define(kClass, "showAchievements", [this] { show("Achievements", achievements()); });
    shell.define(kClass, "showLeaderboard",
                 [this](const std::string& /*id*/) { show("Best scores", scores()); });
    shell.define(kClass, "getAchievement", [this](const std::string& id) { return getAchievement(id); });
    shell.define(kClass, "submitAchievementProgress",
                 [this](const std::string& id, int percent) { raise(&Records::achievements, id, percent); });
    shell.define(kClass, "submitLeaderboardScore",
                 [this](const std::string& id, int score) { raise(&Records::scores, id, score); });
}

// An unknown achievement, or a service that is down, gives a message with no field set rather than
// an error.
engine::JavaBytes GameCenterService::getAchievement(const std::string& id) {
    GCenterModels::Achievement achievement;
    const auto kept = records.lock();
    if (available && kept->achievements.contains(id)) {
        achievement.set_id(id);
        achievement.set_progress(static_cast<float>(kept->achievements.at(id)));
    }
    return {achievement.SerializeAsString()};
}

// The member pointer picks the map, so achievements and scores share one rule.
void GameCenterService::raise(Figures Records::*figures, const std::string& id, int value) {
    if (!available) {
        return;
    }
    const auto kept = records.lock();
    // With 40 kept, 30 is ignored and 55 replaces it. A new id starts at 0, so a first value of 0
    // adds the entry but writes nothing.
    if (int& best = ((*kept).*figures)[id]; value > best) {
        best = value;
        // Both maps go out because the file is replaced whole. The lock is still held, so versions
        // reach the writer in the order of the changes.
        writeJsonFile(file, {{"achievements", kept->achievements}, {"scores", kept->scores}});
    }
}

} // namespace desktop
