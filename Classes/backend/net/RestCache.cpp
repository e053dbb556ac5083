#include "backend/net/RestCache.h"

#include "backend/storage/Storage.h"
#include "backend/storage/StoredJson.h"

#include <algorithm>

namespace vyr {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RestCache::Item, id, time, timeout, method, user, path, data, headers)

std::list<RestCache> RestCache::mCaches;
std::recursive_mutex RestCache::mGuard;

RestCache* RestCache::getCache(const std::string& userId) {
    const std::lock_guard lock{mGuard};
    const auto cache = std::ranges::find(mCaches, userId, &RestCache::mUserId);
    return cache == mCaches.end() ? &mCaches.emplace_back(userId) : &*cache;
}

RestCache::RestCache(const std::string& userId) : mUserId(userId), mFileName(userId + "_request.bin") {
    load();
}

std::vector<RestCache::Item> RestCache::getItems() const {
    const std::lock_guard lock{mGuard};
    return mItems;
}

bool RestCache::empty() const {
    const std::lock_guard lock{mGuard};
    return mItems.empty();
}

void RestCache::push(const Item& item, bool saveNow, const std::function<bool(const Item&)>& isLater) {
    const std::lock_guard lock{mGuard};
    if (std::ranges::find(mItems, item.id, &Item::id) == mItems.end()) {
        const auto later = isLater ? std::ranges::find_if(mItems, isLater) : mItems.end();
        mItems.insert(later, item);
        mChanged = true;
    }
    if (saveNow) {
        saveLocked();
    }
}

void RestCache::remove(uint64_t id, bool saveNow) {
    const std::lock_guard lock{mGuard};
    mChanged |= std::erase_if(mItems, [id](const Item& item) { return item.id == id; }) > 0;
    if (saveNow) {
        saveLocked();
    }
}

void RestCache::load() {
    const std::lock_guard lock{mGuard};
    mItems.clear();
    // One unreadable element must not cost the player the other writes.
    for (const Json& element : loadJson<std::vector<Json>>(mFileName).value_or(std::vector<Json>())) {
        if (std::optional<Item> item = convertJson<Item>(element)) {
            mItems.push_back(std::move(*item));
        }
    }
}

void RestCache::save() const {
    const std::lock_guard lock{mGuard};
    saveLocked();
}

// Under the guard, so that the version handed over last is the newest.
void RestCache::saveLocked() const {
    if (mChanged) {
        saveJson(mFileName, mItems);
    }
}

void RestCache::whenSettled(std::function<void()> then) const {
    Storage::getInstance()->whenSettled(mFileName, std::move(then));
}

} // namespace vyr
