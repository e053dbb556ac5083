#pragma once

#include "backend/records/HighScore.h"

#include <utility>
#include <vector>

namespace vyr {

// The friends' rankings of one map, one for each level.
class HighScoreMap {
public:
    explicit HighScoreMap(uint16_t mapId, std::vector<HighScore> scores = {})
        : mMapId(mapId), mScores(std::move(scores)) {}

    bool empty() const { return mScores.empty(); }
    uint16_t getMapId() const { return mMapId; }
    void setMapId(uint16_t mapId) { mMapId = mapId; }
    const std::vector<HighScore>& getScores() const { return mScores; }
    void setScores(std::vector<HighScore> scores) { mScores = std::move(scores); }

    // Empty for a level without a ranking.
    HighScore getScore(uint16_t level) const;
    // A new ranking replaces that level's old one.
    void addScore(const HighScore& ranking);
    void mergeScores(const std::vector<HighScore>& rankings);

private:
    uint16_t mMapId;
    std::vector<HighScore> mScores;
};

} // namespace vyr
