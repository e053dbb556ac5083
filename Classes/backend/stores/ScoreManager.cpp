/*
 * Holds one user's scores by map, and the friends' rankings beside them. Replacing or adding
 * scores writes all maps to the user's file again, while fetch states and rankings stay in memory
 * only. Reading a map that isn't held gives an empty or zero value and doesn't create it. A merge
 * with the server's scores keeps the better record of each level and collects what the server has
 * yet to receive.
 */
#include "backend/stores/ScoreManager.h"

#include "backend/Lookup.h"
#include "backend/storage/Storage.h"
#include "utils/HashUtils.h"

#include <fmt/format.h>

namespace vyr {
namespace {

// The file is a run of blocks, one for each map: id and record count, then the records. A record is level,
// score and keys. All numbers are little-endian, and a record's two short ones are padded to four bytes.
constexpr size_t kBlockHeaderSize = 4;
// Level 2, padding 2, score 4, keys 2 and padding 2 bytes.
constexpr size_t kRecordSize = 12;
constexpr uint16_t kPadding = 0;

// Writes each number low byte first, so a uint16_t 258 becomes the bytes 2 and 1. The argument's
// type sets the width, so an int would take four bytes and shift all that follows.
template <class... Numbers>
void append(std::string& bytes, Numbers... numbers) {
    const auto appendOne = [&](auto number) {
        for (size_t index = 0; index < sizeof number; ++index) {
            bytes.push_back(static_cast<char>(number >> 8 * index));
        }
    };
    (appendOne(numbers), ...);
}

// Doesn't check the length: the caller must make sure that enough bytes remain. Each call removes
// what it read, so calls must follow the order of writing.
template <class Number>
Number take(std::string_view& bytes) {
    Number number = 0;
    for (size_t index = 0; index < sizeof number; ++index) {
        number |= static_cast<Number>(static_cast<unsigned char>(bytes[index])) << 8 * index;
    }
    bytes.remove_prefix(sizeof number);
    return number;
}

Score takeRecord(std::string_view& bytes) {
    Score score;
    score.level = take<uint16_t>(bytes);
    bytes.remove_prefix(sizeof kPadding);
    score.score = take<uint32_t>(bytes);
    score.earned = take<uint16_t>(bytes);
    bytes.remove_prefix(sizeof kPadding);
    return score;
}

} // namespace

ScoreManager::ScoreManager(const std::string& userId) : mUserId(userId), mFileName(userId + "_scores.bin") {
    load();
}

FetchState ScoreManager::getFetchState(uint16_t mapId) const {
    const ScoreMap* map = findMap(mapId);
    return map ? map->getState() : FetchState::NOT_FETCHED;
}

void ScoreManager::setFetchState(uint16_t mapId, FetchState state) {
    // Creates the map if needed, so a map may be held, and later saved, without any scores.
    openMap(mapId).setState(state);
}

std::vector<Score> ScoreManager::getScores(uint16_t mapId) const {
    const ScoreMap* map = findMap(mapId);
    return map ? map->getScores() : std::vector<Score>();
}

void ScoreManager::setScores(uint16_t mapId, const std::vector<Score>& scores) {
    openMap(mapId).setScores(scores);
    save();
}

Score ScoreManager::getScore(uint16_t mapId, uint16_t level) const {
    const ScoreMap* map = findMap(mapId);
    return map ? map->getScore(level) : Score();
}

void ScoreManager::putScore(uint16_t mapId, const Score& score) {
    openMap(mapId).putScore(score);
    save();
}

uint16_t ScoreManager::getLastLevel(uint16_t mapId) const {
    const ScoreMap* map = findMap(mapId);
    return map ? map->getLevel() : 0;
}

uint16_t ScoreManager::getKeysCount(uint16_t mapId) const {
    const ScoreMap* map = findMap(mapId);
    return map ? map->getKeys() : 0;
}

// Hashes sums, so the order of the records doesn't matter. Levels 1 and 2 with 100 and 250 points
// and 3 and 1 keys hash "3_350_4". A map that isn't held gives an empty string, but one held
// without scores hashes "0_0_0".
std::string ScoreManager::getScoreChecksum(uint16_t mapId) const {
    const ScoreMap* map = findMap(mapId);
    if (!map) {
        return {};
    }
    uint64_t levels = 0;
    uint64_t points = 0;
    uint64_t keys = 0;
    for (const Score& score : map->getScores()) {
        levels += score.level;
        points += score.score;
        keys += score.earned;
    }
    return HashUtils::md5(fmt::format("{}_{}_{}", levels, points, keys));
}

// With 500 points here and 400 incoming for a level, the local record is kept and also appended to
// `upload`; with 600 incoming, the incoming one stays. On equal points the incoming record wins,
// keys included.
void ScoreManager::mergeWith(uint16_t mapId, const std::vector<Score>& incoming, std::vector<Score>& upload) {
    std::vector<Score> merged = incoming;
    for (const Score& local : getScores(mapId)) {
        // Looked up anew for each record, since push_back may move the array and leave an earlier
        // pointer dangling.
        Score* remote = findBy(merged, local.level, &Score::level);
        if (!remote) {
            merged.push_back(local);
            upload.push_back(local);
        } else if (remote->score < local.score) {
            *remote = local;
            upload.push_back(local);
        }
    }
    setScores(mapId, merged);
}

HighScore ScoreManager::getHighScore(uint16_t mapId, uint16_t level) const {
    const HighScoreMap* map = findBy(mRankings, mapId, &HighScoreMap::getMapId);
    return map ? map->getScore(level) : HighScore();
}

void ScoreManager::mergeHighScores(uint16_t mapId, const std::vector<HighScore>& rankings) {
    if (HighScoreMap* map = findBy(mRankings, mapId, &HighScoreMap::getMapId)) {
        map->mergeScores(rankings);
    } else {
        mRankings.emplace_back(mapId, rankings);
    }
}

void ScoreManager::updateHighScore(const std::string& userId, uint16_t mapId, uint16_t level,
                                   uint32_t score) {
    HighScore ranking = getHighScore(mapId, level);
    // A level without a ranking gives an empty one, which must get its level before the merge can
    // file it under that level.
    ranking.setLevel(level);
    ranking.update(userId, score);
    mergeHighScores(mapId, {ranking});
}

void ScoreManager::load() {
    std::string content;
    // Does nothing once any map is held, so a repeated call can't overwrite scores in memory.
    if (mUserId.empty() || !mMaps.empty() || !Storage::getInstance()->readData(mFileName, content)) {
        return;
    }
    for (std::string_view bytes = content; bytes.size() >= kBlockHeaderSize;) {
        const auto mapId = take<uint16_t>(bytes);
        const auto count = take<uint16_t>(bytes);
        // A block cut short ends the loading, and the maps read before it stay. A count of 3 needs
        // 36 bytes after the header.
        if (bytes.size() < count * kRecordSize) {
            return;
        }
        std::vector<Score> scores(count);
        std::ranges::generate(scores, [&] { return takeRecord(bytes); });
        // A map saved without records is passed over, so it counts as not fetched after a restart.
        if (!scores.empty()) {
            openMap(mapId).setScores(std::move(scores));
        }
    }
}

bool ScoreManager::save() const {
    // Without maps or a user id nothing is written, and a file that exists stays as it is.
    if (mMaps.empty() || mUserId.empty()) {
        return false;
    }
    std::string bytes;
    for (const ScoreMap& map : mMaps) {
        append(bytes, map.getMapId(), static_cast<uint16_t>(map.getScores().size()));
        for (const Score& score : map.getScores()) {
            append(bytes, score.level, kPadding, score.score, score.earned, kPadding);
        }
    }
    return Storage::getInstance()->saveData(mFileName, bytes);
}

const ScoreMap* ScoreManager::findMap(uint16_t mapId) const {
    return findBy(mMaps, mapId, &ScoreMap::getMapId);
}

// Adds the map when it is missing, so it serves the writers; readers use findMap.
ScoreMap& ScoreManager::openMap(uint16_t mapId) {
    ScoreMap* map = findBy(mMaps, mapId, &ScoreMap::getMapId);
    return map ? *map : mMaps.emplace_back(mapId);
}

} // namespace vyr
