/*
 * Keeps a user's gifts and requests in two lists and mirrors both to one JSON file. The
 * constructor loads the file; each merge, and each status update that finds an id, writes it whole
 * again. Gifts and requests share the templates below, so both follow the same rules.
 */
#include "backend/stores/InboxManager.h"

#include "backend/Lookup.h"
#include "backend/storage/StoredJson.h"

namespace vyr {

// The field names become the JSON keys, and reading requires each key, so a renamed field no
// longer matches files already written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InboxGift, id, from, to, type, value, status)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InboxRequest, id, from, to, type, status)

namespace {

struct InboxFile {
    std::vector<InboxGift> gifts;
    std::vector<InboxRequest> requests;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(InboxFile, gifts, requests)
};

// Stored items that the incoming list lacks are dropped along with their status, since that list
// becomes the stored one.
template <class Item>
void mergeItems(std::vector<Item>& stored, std::vector<Item> incoming, std::vector<Item>& changed) {
    for (Item& item : incoming) {
        if (const Item* known = findBy(stored, item.id, &Item::id); known && known->status != item.status) {
            // Set before the copy into `changed`, so that the copy carries the local status and
            // not the server's.
            item.status = known->status;
            changed.push_back(item);
        }
    }
    stored = std::move(incoming);
}

template <class Item>
bool setStatus(std::vector<Item>& items, const std::string& id, InboxStatus status) {
    Item* item = findBy(items, id, &Item::id);
    if (item) {
        item->status = status;
    }
    return item != nullptr;
}

// Takes the list by value, so that erasing the items that don't match leaves the manager's own
// list whole.
template <class Item>
std::vector<Item> select(std::vector<Item> items, InboxStatus status, const InboxManager::Strings& types) {
    std::erase_if(items, [&](const Item& item) {
        return item.status != status || (!types.empty() && std::ranges::count(types, item.type) == 0);
    });
    return items;
}

} // namespace

InboxManager::InboxManager(const std::string& userId) : mUserId(userId), mFileName(userId + "_inbox.bin") {
    load();
}

void InboxManager::merge(const std::vector<InboxGift>& incoming, std::vector<InboxGift>& changed) {
    mergeItems(mGifts, incoming, changed);
    save();
}

void InboxManager::merge(const std::vector<InboxRequest>& incoming, std::vector<InboxRequest>& changed) {
    mergeItems(mRequests, incoming, changed);
    save();
}

void InboxManager::updateStatus(const Strings& ids, InboxStatus status) {
    bool found = false;
    for (const std::string& id : ids) {
        // `|=` evaluates its right side even when `found` is already true, so every id is tried in
        // both lists.
        found |= setStatus(mGifts, id, status);
        found |= setStatus(mRequests, id, status);
    }
    if (found) {
        save();
    }
}

std::vector<InboxGift> InboxManager::getGifts(InboxStatus status, const Strings& types) const {
    return select(mGifts, status, types);
}

std::vector<InboxRequest> InboxManager::getRequests(InboxStatus status, const Strings& types) const {
    return select(mRequests, status, types);
}

uint16_t InboxManager::getGiftsCount(InboxStatus status, const Strings& types) const {
    return static_cast<uint16_t>(getGifts(status, types).size());
}

uint16_t InboxManager::getRequestsCount(InboxStatus status, const Strings& types) const {
    return static_cast<uint16_t>(getRequests(status, types).size());
}

void InboxManager::load() {
    if (std::optional<InboxFile> file = loadJson<InboxFile>(mFileName)) {
        mGifts = std::move(file->gifts);
        mRequests = std::move(file->requests);
    }
}

bool InboxManager::save() const {
    // With nothing left to keep, the file goes, so that old items don't return at the next load.
    if (mGifts.empty() && mRequests.empty()) {
        return Storage::getInstance()->remove(mFileName);
    }
    return saveJson(mFileName, InboxFile{mGifts, mRequests});
}

} // namespace vyr
