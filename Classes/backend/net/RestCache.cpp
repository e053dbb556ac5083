#include "backend/net/RestCache.h"

#include "backend/storage/StoredJson.h"

#include <algorithm>

namespace vyr {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RestCache::Item, id, time, timeout, method, user, path, data, headers)

std::list<RestCache> RestCache::mCaches;

RestCache* RestCache::getCache(const std::string& userId) {
    const auto cache = std::ranges::find(mCaches, userId, &RestCache::mUserId);
    return cache == mCaches.end() ? &mCaches.emplace_back(userId) : &*cache;
}

RestCache::RestCache(const std::string& userId) : mUserId(userId), mFileName(userId + "_request.bin") {
    load();
}

void RestCache::push(const Item& item, bool saveNow) {
    mItems.push_back(item);
    mChanged = true;
    if (saveNow) {
        save();
    }
}

void RestCache::remove(uint64_t id, bool saveNow) {
    mChanged |= std::erase_if(mItems, [id](const Item& item) { return item.id == id; }) > 0;
    if (saveNow) {
        save();
    }
}

void RestCache::load() {
    mItems.clear();
    // One unreadable element must not cost the player the other writes.
    for (const Json& element : loadJson<std::vector<Json>>(mFileName).value_or(std::vector<Json>())) {
        if (std::optional<Item> item = convertJson<Item>(element)) {
            mItems.push_back(std::move(*item));
        }
    }
}

void RestCache::save() const {
    if (mChanged) {
        saveJson(mFileName, mItems);
    }
}

} // namespace vyr
