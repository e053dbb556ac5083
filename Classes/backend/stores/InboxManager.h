#pragma once

#include "backend/records/Inbox.h"

#include <string>
#include <vector>

namespace vyr {

// One user's gifts and requests as the server last listed them, with what the player has done about each.
class InboxManager {
public:
    using Strings = std::vector<std::string>;

    explicit InboxManager(const std::string& userId);

    const std::string& getUserId() const { return mUserId; }

    // The server's list replaces the stored one, but known items keep their local status. Those whose status
    // the server has wrong are appended to `changed`.
    void merge(const std::vector<InboxGift>& incoming, std::vector<InboxGift>& changed);
    void merge(const std::vector<InboxRequest>& incoming, std::vector<InboxRequest>& changed);
    void updateStatus(const Strings& ids, InboxStatus status);

    // No types means any type.
    std::vector<InboxGift> getGifts(InboxStatus status, const Strings& types) const;
    std::vector<InboxRequest> getRequests(InboxStatus status, const Strings& types) const;
    uint16_t getGiftsCount(InboxStatus status, const Strings& types) const;
    uint16_t getRequestsCount(InboxStatus status, const Strings& types) const;

    void load();
    bool save() const;

private:
    std::string mUserId;
    std::string mFileName;
    std::vector<InboxGift> mGifts;
    std::vector<InboxRequest> mRequests;
};

} // namespace vyr
