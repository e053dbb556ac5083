/*
 * Looks up and replaces rankings by level; a lookup finds none until one is added or the list is
 * given whole.
 */
#include "backend/stores/HighScoreMap.h"

#include "backend/Lookup.h"

namespace vyr {

HighScore HighScoreMap::getScore(uint16_t level) const {
    return copyBy(mScores, level, &HighScore::getLevel);
}

void HighScoreMap::addScore(const HighScore& ranking) {
    // Erases all entries of the level, should the list given whole hold several.
    std::erase_if(mScores, [&](const HighScore& old) { return old.getLevel() == ranking.getLevel(); });
    mScores.push_back(ranking);
}

void HighScoreMap::mergeScores(const std::vector<HighScore>& rankings) {
    for (const HighScore& ranking : rankings) {
        addScore(ranking);
    }
}

} // namespace vyr
