/*
 * Answers score questions by passing them to the backend client and returning what its handlers
 * fill in, with no copy kept here. Rankings are flattened into HighScore lines, and one that is
 * missing can be fetched on the way. When the backend reports new rankings, the signal is passed
 * on so that callers can ask again.
 */
#include "state/player/ScoreManager.h"

#include "backend/BackendDelegate.h"

using vyr::BackendDelegate;

ScoreManager* ScoreManager::getInstance() {
    static ScoreManager instance;
    return &instance;
}

ScoreManager::ScoreManager() {
    BackendDelegate::nsHighScoresUpdated.connect(sigc::mem_fun(*this, &ScoreManager::onVyrHighScoreUpdated));
}

vyr::Score ScoreManager::getScore(std::uint16_t mapId, std::uint16_t level) const {
    vyr::Score score;
    BackendDelegate::getScore.emit(mapId, level, score);
    return score;
}

std::vector<vyr::Score> ScoreManager::getScores(std::uint16_t mapId) const {
    std::vector<vyr::Score> scores;
    BackendDelegate::getScores.emit(mapId, scores);
    return scores;
}

std::uint16_t ScoreManager::getLastLevel(std::uint16_t mapId) const {
    // Stays 0 when no handler writes to it, which callers such as UserProfile::isIntro read as no
    // progress.
    std::uint16_t level = 0;
    BackendDelegate::getScoreLastLevel.emit(mapId, level);
    return level;
}

std::uint16_t ScoreManager::getKeysCount(std::uint16_t mapId) const {
    std::uint16_t count = 0;
    BackendDelegate::getScoreKeysCount.emit(mapId, count);
    return count;
}

void ScoreManager::fetchScores(std::uint16_t mapId) {
    BackendDelegate::fetchScores.emit(mapId, {});
}

std::vector<HighScore> ScoreManager::getHighScore(std::uint16_t mapId, std::uint16_t level,
                                                  bool fetchWhenMissing) {
    vyr::HighScore ranking;
    BackendDelegate::getHighScore.emit(mapId, level, ranking);
    // The fetch covers just this level, as both ends of the range. Without fetchWhenMissing an
    // empty ranking falls through the loop and also gives an empty list.
    if (ranking.empty() && fetchWhenMissing) {
        fetchHighScores(mapId, level, level);
        return {};
    }
    std::vector<HighScore> lines;
    for (const vyr::HighScore::Item& item : ranking.getItems()) {
        lines.push_back({item.userId, ranking.getLevel(), item.score, item.position});
    }
    return lines;
}

void ScoreManager::fetchHighScores(std::uint16_t mapId, std::uint16_t firstLevel, std::uint16_t lastLevel) {
    BackendDelegate::fetchHighScore.emit(mapId, firstLevel, lastLevel, {});
}

// The signal names no map or level, so a listener has to query again for the ranking it shows.
void ScoreManager::onVyrHighScoreUpdated() {
    sigHighScoresUpdated.emit();
}
