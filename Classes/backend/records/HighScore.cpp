#include "backend/records/HighScore.h"

#include <algorithm>

namespace vyr {

void HighScore::add(const std::string& userId, uint32_t score, uint16_t position) {
    mItems.push_back({userId, score, position});
}

void HighScore::update(const std::string& userId, uint32_t score) {
    if (const auto listed = std::ranges::find(mItems, userId, &Item::userId); listed != mItems.end()) {
        if (listed->score > score) {
            return;
        }
        mItems.erase(listed);
    } else if (mItems.size() >= kMaxLines) {
        // A newcomer takes the last of the lines that the board shows, even with the lowest score of all.
        mItems.resize(kMaxLines - 1);
    }

    // The list is an excerpt, so positions may have gaps. The new line takes the free position just above
    // the line it overtakes, and only pushes that line down when there is none.
    Item entry{userId, score, 0};
    const auto overtaken =
        std::ranges::find_if(mItems, [&](const Item& item) { return score >= item.score; });
    if (overtaken != mItems.end() && overtaken->position > 0) {
        entry.position = overtaken->position - 1;
    }
    mItems.insert(overtaken, std::move(entry));

    uint16_t previous = 0;
    for (Item& item : mItems) {
        item.position = std::max<uint16_t>(item.position, previous + 1);
        previous = item.position;
    }
}

} // namespace vyr
