#include "server/DemoFriends.h"

#include <random>

namespace server {

namespace {

constexpr int kMainMap = 0;

/// Scores scatter round the friend's typical one, so that the ranking differs from level to level.
void playLevels(Books& books, const std::string& account, const DemoFriend& person) {
    constexpr int kWorstPercent = 60;
    constexpr int kPercentRange = 81;
    std::minstd_rand luck(person.typicalScore);
    for (int level = 1; level <= person.lastLevel; ++level) {
        const int bonus = static_cast<int>(luck() % kPercentRange);
        const std::int64_t points = std::int64_t{person.typicalScore} * (kWorstPercent + bonus) / 100;
        books.addScore(account, kMainMap, {level, points / 10 * 10, 1 + 3 * bonus / kPercentRange});
    }
}

} // namespace

void enrolDemoFriends(Books& books, const std::vector<DemoFriend>& friends) {
    books.transaction([&] {
        for (const DemoFriend& person : friends) {
            const std::string account = books.openAccount(person.identity);
            if (!books.hasUser(account)) {
                books.markAsDemo(account);
                books.setFields(account, {{field::kAccount, account}, {"nickname", person.name}});
                playLevels(books, account, person);
            }
        }
    });
}

void welcome(Books& books, const std::vector<DemoFriend>& friends, const std::string& account) {
    if (!books.claimWelcome(account)) {
        return;
    }
    for (const DemoFriend& person : friends) {
        for (InboxItem item : person.welcome) {
            item.from = books.openAccount(person.identity);
            item.to = account;
            books.deliver(item);
        }
    }
}

} // namespace server
