#pragma once

#include "backend/records/Score.h"

#include <vector>

namespace vyr {

// How far the download of a map's scores has come in this run.
enum class FetchState : uint32_t { NOT_FETCHED = 0, FETCHED = 2, FAILED = 3 };

// The player's results on one map.
class ScoreMap {
public:
    explicit ScoreMap(uint16_t mapId) : mMapId(mapId) {}

    uint16_t getMapId() const { return mMapId; }
    // The keys earned on all levels together.
    uint16_t getKeys() const { return mKeys; }
    // The highest level with a result.
    uint16_t getLevel() const { return mLevel; }
    FetchState getState() const { return mState; }
    void setState(FetchState state) { mState = state; }

    const std::vector<Score>& getScores() const { return mScores; }
    void setScores(std::vector<Score> scores);
    // Empty for a level without a result.
    Score getScore(uint16_t level) const;
    // Keeps the better score and, independently, the higher key count.
    void putScore(const Score& score);

private:
    void update();

    uint16_t mMapId;
    uint16_t mKeys = 0;
    uint16_t mLevel = 0;
    std::vector<Score> mScores;
    FetchState mState = FetchState::NOT_FETCHED;
};

} // namespace vyr
