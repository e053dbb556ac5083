#pragma once

#include "backend/net/Http.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace vyr {

// One account's writes that have not reached the server yet, oldest first, kept across runs.
// Only the network thread uses the queues.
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
    const std::vector<Item>& getItems() const { return mItems; }
    bool empty() const { return mItems.empty(); }

    void push(const Item& item, bool saveNow);
    void remove(uint64_t id, bool saveNow);

    void load();
    // A queue that never changed writes nothing.
    void save() const;

private:
    static std::list<RestCache> mCaches;

    bool mChanged = false;
    std::string mUserId;
    std::string mFileName;
    std::vector<Item> mItems;
};

} // namespace vyr
