/*
 * Holds one map's results and works out the key total and the highest level afresh from the whole
 * list after each change, so neither can drift from it.
 */
#include "backend/stores/ScoreMap.h"

#include "backend/Lookup.h"

namespace vyr {

void ScoreMap::setScores(std::vector<Score> scores) {
    mScores = std::move(scores);
    update();
}

Score ScoreMap::getScore(uint16_t level) const {
    return copyBy(mScores, level, &Score::level);
}

void ScoreMap::putScore(const Score& score) {
    // A stored 500 points with 3 keys, given 800 with 1 key, becomes 800 with 3.
    if (Score* stored = findBy(mScores, score.level, &Score::level)) {
        stored->score = std::max(stored->score, score.score);
        stored->earned = std::max(stored->earned, score.earned);
    } else {
        mScores.push_back(score);
    }
    update();
}

void ScoreMap::update() {
    mKeys = 0;
    mLevel = 0;
    for (const Score& score : mScores) {
        mKeys += score.earned;
        mLevel = std::max(mLevel, score.level);
    }
}

} // namespace vyr
