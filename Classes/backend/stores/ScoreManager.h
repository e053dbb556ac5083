#pragma once

#include "backend/stores/HighScoreMap.h"
#include "backend/stores/ScoreMap.h"

#include <string>
#include <vector>

namespace vyr {

// One user's level results, saved after every change, and the friends' rankings, which live in memory only.
// Queries about an unknown map or level give zero or an empty record.
class ScoreManager {
public:
    explicit ScoreManager(const std::string& userId);

    const std::string& getUserId() const { return mUserId; }

    FetchState getFetchState(uint16_t mapId) const;
    void setFetchState(uint16_t mapId, FetchState state);

    std::vector<Score> getScores(uint16_t mapId) const;
    void setScores(uint16_t mapId, const std::vector<Score>& scores);
    Score getScore(uint16_t mapId, uint16_t level) const;
    void putScore(uint16_t mapId, const Score& score);
    uint16_t getLastLevel(uint16_t mapId) const;
    uint16_t getKeysCount(uint16_t mapId) const;

    // Equals the server's when both sides hold the same results. Empty for an unknown map.
    std::string getScoreChecksum(uint16_t mapId) const;
    // Takes the server's results except where the local score is higher, and appends to `upload` the local
    // results that the server lacks or has worse.
    void mergeWith(uint16_t mapId, const std::vector<Score>& incoming, std::vector<Score>& upload);

    HighScore getHighScore(uint16_t mapId, uint16_t level) const;
    void mergeHighScores(uint16_t mapId, const std::vector<HighScore>& rankings);
    void updateHighScore(const std::string& userId, uint16_t mapId, uint16_t level, uint32_t score);

    void load();
    bool save() const;

private:
    const ScoreMap* findMap(uint16_t mapId) const;
    ScoreMap& openMap(uint16_t mapId);

    std::string mUserId;
    std::string mFileName;
    std::vector<ScoreMap> mMaps;
    std::vector<HighScoreMap> mRankings;
};

} // namespace vyr
