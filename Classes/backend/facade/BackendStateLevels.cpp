// Level results, friends' rankings, and the reports of starts, wins and challenges.

#include "backend/facade/BackendState.h"
#include "backend/rest/RestApi.h"
#include "backend/stores/FriendManager.h"
#include "backend/stores/ScoreManager.h"

namespace vyr {

void BackendState::getScore(uint16_t mapId, uint16_t level, Score& out) {
    out = mScores->getScore(mapId, level);
}

void BackendState::getScores(uint16_t mapId, std::vector<Score>& out) {
    out = mScores->getScores(mapId);
}

void BackendState::getScoreLastLevel(uint16_t mapId, uint16_t& level) {
    level = mScores->getLastLevel(mapId);
}

void BackendState::getScoreKeysCount(uint16_t mapId, uint16_t& count) {
    count = mScores->getKeysCount(mapId);
}

// Goes from cheap to costly: a map already marked FETCHED is answered at once, then checksums are
// compared, and only a difference leads to a download.
void BackendState::fetchScores(uint16_t mapId, const Done& done) {
    if (mScores->getFetchState(mapId) == FetchState::FETCHED) {
        return finish(done, true);
    }
    // The asker is taken when the lambda is built, before the request goes out, so the reply is
    // judged against the user who asked.
    const auto onChecksum = [=, this, asker = currentUser()](const std::string& checksum,
                                                             const RestStatus& status) {
        if (!isUsable(status, asker)) {
            finish(done, false);
        } else if (checksum == mScores->getScoreChecksum(mapId)) {
            // A match does not mark the map as FETCHED here, so a later call compares checksums
            // again.
            finish(done, true);
        } else {
            downloadScores(mapId, done);
        }
    };
    api().getScoresChecksum(currentAccount(), mapId, onChecksum);
}

// Takes a fresh asker, which is the same user, because fetchScores has just checked the first one.
// The scores are merged before done is called, so the caller can read them from within it.
void BackendState::downloadScores(uint16_t mapId, const Done& done) {
    const auto onScores = [=, this, asker = currentUser()](const std::vector<Score>& list,
                                                           const RestStatus& status) {
        const bool ok = isUsable(status, asker);
        if (ok) {
            mergeScores(mapId, list);
        }
        finish(done, ok);
    };
    api().getScores(currentAccount(), mapId, onScores);
}

// Works in both directions: incoming results go into the store, and those that mergeWith puts into
// upload go to the server. Marking the map as FETCHED makes further calls of fetchScores return at
// once.
void BackendState::mergeScores(uint16_t mapId, const std::vector<Score>& incoming) {
    std::vector<Score> upload;
    mScores->mergeWith(mapId, incoming, upload);
    mScores->setFetchState(mapId, FetchState::FETCHED);
    if (!upload.empty()) {
        // Not queued: should it be lost, the next comparison of checksums finds these results again.
        api().putScores(currentAccount(), mapId, upload, {}, false);
    }
}

void BackendState::getHighScore(uint16_t mapId, uint16_t level, HighScore& out) {
    out = mScores->getHighScore(mapId, level);
}

// Asks for the rankings of the current friends over a range of levels. Without friends there is
// nothing to ask, which counts as success and emits no nsHighScoresUpdated.
void BackendState::fetchHighScore(uint16_t mapId, uint16_t startLevel, uint16_t endLevel, const Done& done) {
    Strings friendIds;
    for (const FriendProfile& profile : mFriends->getFriends()) {
        friendIds.push_back(profile.getCorvexId());
    }
    if (friendIds.empty()) {
        return finish(done, true);
    }
    const User* asker = currentUser();
    const auto onRankings = [=, this](const std::vector<HighScore>& rankings, const RestStatus& status) {
        if (!isUsable(status, asker)) {
            return finish(done, false);
        }
        // Merged before done and the signal, so both find the new rankings in the store.
        mScores->mergeHighScores(mapId, rankings);
        finish(done, true);
        BackendDelegate::nsHighScoresUpdated.emit();
    };
    api().getHighScore(currentAccount(), mapId, startLevel, endLevel, HighScore::kMaxLines, friendIds,
                       onRankings);
}

// The game counts lives itself and patches them separately, so level reports ask the server to leave them be.
void BackendState::startLevel(uint16_t mapId, uint16_t level, Property fields) {
    // `fields` is a copy, so the caller's object stays as it was. put sets the value whatever the
    // game passed in.
    fields.put("updateLives", 0);
    fields.put("updateLifeTimer", 0);
    api().startLevel(currentAccount(), mapId, level, fields, printStatus("RestApi::startLevel - "));
}

// Stores the result before reporting it, so getScore and getHighScore can answer with it without
// waiting for the server. The reply is only printed.
void BackendState::winLevel(uint16_t mapId, uint16_t level, uint32_t score, uint16_t earned,
                            Property fields) {
    mScores->putScore(mapId, {level, score, earned});
    mScores->updateHighScore(currentAccount(), mapId, level, score);

    fields.put("score", score);
    fields.put("earned", earned);
    fields.put("updateLives", 0);
    // Unlike the fields above, coins from the game are respected: 40 stays 40, and only a missing
    // value becomes 0.
    fields.putIfAbsent("coins", 0);
    api().winLevel(currentAccount(), mapId, level, fields, printStatus("RestApi::winLevel - "));
}

// On failure, or after a change of user, done gets an empty Property and false, so data fetched
// for one user does not reach another.
void BackendState::getChallenge(uint16_t mapId, const BackendDelegate::ChallengeDone& done) {
    const auto onData = [done, asker = currentUser()](const Property& data, const RestStatus& status) {
        if (done) {
            const bool ok = isUsable(status, asker);
            done(ok ? data : Property(), ok);
        }
    };
    api().getChallenge(currentAccount(), mapId, onData);
}

// The game gets no answer to this. The status of the patch is only printed.
void BackendState::setChallenge(uint16_t mapId, const Property& data) {
    api().patchChallenge(currentAccount(), mapId, data, printStatus("RestApi::patchChallenge - "));
}

} // namespace vyr
