#pragma once

#include "backend/net/Http.h"

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <vector>

namespace vyr {

// One account's writes that have not reached the server yet, oldest first, kept across runs. The game thread
// puts a write in before it is sent, and the network thread takes it out once the server has it. Each change
// is saved at once, and in the order in which the changes were made.
class RestCache {
public:
    struct Item {
        uint64_t id = 0;
        int64_t time = 0;
        int64_t timeout = 0;
        HttpMethod method = HttpMethod::GET;
        std::string user;
        std::string path;
        std::string data;
        std::vector<std::string> headers;
    };

    // The account's one queue, loaded on first use.
    static RestCache* getCache(const std::string& userId);

    explicit RestCache(const std::string& userId);

    const std::string& getUserId() const { return mUserId; }
    std::vector<Item> getItems() const;
    bool empty() const;

    // An item that the queue holds already, by its id, is not added again. A new one goes ahead of the first
    // item that `isLater` picks, and else at the end.
    void push(const Item& item, bool saveNow, const std::function<bool(const Item&)>& isLater = {});
    void remove(uint64_t id, bool saveNow);

    void load();
    // A queue that never changed writes nothing.
    void save() const;
    // Runs `then` once the queue as it is now is on the disk, or the disk has refused it.
    void whenSettled(std::function<void()> then) const;

private:
    void saveLocked() const;

    static std::list<RestCache> mCaches;
    // Guards every queue, and the list of them.
    static std::recursive_mutex mGuard;

    bool mChanged = false;
    std::string mUserId;
    std::string mFileName;
    std::vector<Item> mItems;
};

} // namespace vyr
