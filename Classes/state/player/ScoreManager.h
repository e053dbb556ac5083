#pragma once

#include "backend/records/Score.h"

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <cstdint>
#include <string>
#include <vector>

// One line of a level's ranking among friends.
struct HighScore {
    std::string userId;
    std::uint16_t level = 0;
    std::uint32_t score = 0;
    // Counted from 1.
    std::uint16_t position = 0;
};

// The current user's level results and the friends' rankings, as the backend client stores them.
class ScoreManager : public sigc::trackable {
public:
    static inline sigc::signal<void()> sigHighScoresUpdated;

    static ScoreManager* getInstance();

    // Empty for a level that was never won.
    vyr::Score getScore(std::uint16_t mapId, std::uint16_t level) const;
    std::vector<vyr::Score> getScores(std::uint16_t mapId) const;
    std::uint16_t getLastLevel(std::uint16_t mapId) const;
    std::uint16_t getKeysCount(std::uint16_t mapId) const;
    void fetchScores(std::uint16_t mapId);

    // A ranking that has to be fetched is empty for now; ask again on sigHighScoresUpdated.
    std::vector<HighScore> getHighScore(std::uint16_t mapId, std::uint16_t level, bool fetchWhenMissing);
    void fetchHighScores(std::uint16_t mapId, std::uint16_t firstLevel, std::uint16_t lastLevel);

private:
    ScoreManager();
    void onVyrHighScoreUpdated();
};
