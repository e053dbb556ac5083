/*
 * Stores level results and answers with scores, rankings among friends and the map's challenge.
 * putScores and winLevel share readScore, but one takes the level from the body and the other from
 * the path. getHighScores gathers the scores of the bearer and their friends by level, then ranks
 * each level on its own. The map comes from the path throughout, and results are stored for the
 * bearer alone.
 */
#include "server/Text.h"
#include "server/endpoints/Endpoints.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace server {

namespace {

struct Entry {
    std::string account;
    std::int64_t points = 0;
};

// Both numbers must come as JSON strings; get throws on a bare number.
Score readScore(int level, const Json& result) {
    return {level, parseNumber(result.at("score").get<std::string>(), kMax32),
            static_cast<int>(parseNumber(result.at("earned").get<std::string>(), kMax16))};
}

/// The client computes the same digest to learn whether it must download the list.
std::string checksum(const std::vector<Score>& scores) {
    // Only the sums count, so the order of the scores does not matter: level 1 with 500 points and
    // 3 keys and level 2 with 700 and 2 give the digest of "3_1200_5". With no scores it is that
    // of "0_0_0".
    std::int64_t levels = 0;
    std::int64_t points = 0;
    std::int64_t keys = 0;
    for (const Score& score : scores) {
        levels += score.level;
        points += score.points;
        keys += score.keys;
    }
    return md5(fmt::format("{}_{}_{}", levels, points, keys));
}

std::int64_t queryNumber(const Request& request, const std::string& name) {
    const auto found = request.query.find(name);
    // A missing parameter is passed on as empty text, so parseNumber alone decides what that
    // means.
    return parseNumber(found == request.query.end() ? "" : found->second, kMax16);
}

/// The best few, and the player wherever they stand.
Json ranking(std::vector<Entry> entries, std::int64_t count, const std::string& player) {
    // Stable, so equal points keep the order in which the entries came, here that of the account
    // ids. Ties still get positions of their own: 900, 700 and 700 stand at 1, 2 and 3.
    std::ranges::stable_sort(entries, std::greater{}, &Entry::points);
    Json lines = Json::array();
    int position = 0;
    for (const Entry& entry : entries) {
        // The position advances for skipped entries too: with a count of 2 and the player in fifth
        // place, the lines are 1, 2 and 5.
        if (++position <= count || entry.account == player) {
            lines.push_back({{"userId", entry.account}, {"score", entry.points}, {"position", position}});
        }
    }
    return lines;
}

} // namespace

Reply getScores(const Call& call) {
    const auto scores = call.books.scores(call.account, call.pathNumber("map"));
    Json list = Json::array();
    for (const Score& score : scores) {
        list.push_back({{"stage", score.level}, {"score", score.points}, {"earned", score.keys}});
    }
    // Without the usual quotes: the client compares the header's value as it stands.
    return {envelope("score", list), {{"etag", checksum(scores)}}};
}

Reply putScores(const Call& call) {
    for (const Json& result : parseList(call.request.body)) {
        const auto level = static_cast<int>(parseNumber(result.at("stage").get<std::string>(), kMax16));
        call.books.addScore(call.account, call.pathNumber("map"), readScore(level, result));
    }
    return success();
}

Reply getHighScores(const Call& call) {
    const auto first = queryNumber(call.request, "startLevel");
    const auto last = queryNumber(call.request, "endLevel");
    const auto count = queryNumber(call.request, "userCount");
    auto rivals = parseList(call.request.friends).get<std::set<std::string>>();
    // The bearer is ranked even when the friends list leaves them out, and the set keeps them from
    // appearing twice when it does not.
    rivals.insert(call.account);

    // Sorted by level, which gives the reply its order. A level on which none of them has a score
    // gets no entry.
    std::map<int, std::vector<Entry>> levels;
    for (const std::string& account : rivals) {
        for (const Score& score : call.books.scores(account, call.pathNumber("map"))) {
            // Both ends of the range are included.
            if (score.level >= first && score.level <= last) {
                levels[score.level].push_back({account, score.points});
            }
        }
    }
    Json list = Json::array();
    for (const auto& [level, entries] : levels) {
        list.push_back(
            envelope("highscore", {{"level", level}, {"scores", ranking(entries, count, call.account)}}));
    }
    return {envelope("highscore", list)};
}

Reply startLevel(const Call& call) {
    // Lives are the client's business, so the report's fields need only be well formed.
    parseFields(call.request.body);
    // Comes after the parsing, so a report that parseFields refuses costs no booster.
    spendSingleUseBoosters(call);
    return success();
}

Reply winLevel(const Call& call) {
    const Json result = parseJson(call.request.body);
    call.books.addScore(call.account, call.pathNumber("map"), readScore(call.pathNumber("level"), result));
    // A result without "coins" adds 0.
    call.books.add(call.account, field::kCoins, parseNumber(result.value("coins", "0"), kMax32));
    return success();
}

Reply getChallenge(const Call& call) {
    return {envelope("bf-challenge", call.books.challenge(call.account, call.pathNumber("map")))};
}

Reply patchChallenge(const Call& call) {
    call.books.setChallenge(call.account, call.pathNumber("map"), parseFields(call.request.body));
    return success();
}

} // namespace server
