#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

enum class InboxStatus : uint16_t { NONE = 0, PENDING = 1, ACCEPTED = 2, DELETED = 3 };

// What a friend can give.
struct InboxGiftType {
    static constexpr const char* LIFE = "life";
    static constexpr const char* COINS = "coins";
    static constexpr const char* CRYSTALS = "crystals";
    static constexpr const char* BUSTER = "orb";
    static constexpr const char* UNLOCK = "unlock";

    static bool isValid(std::string_view type) {
        return type == LIFE || type == COINS || type == CRYSTALS || type == BUSTER || type == UNLOCK;
    }
};

// What a friend can ask for.
struct InboxRequestType {
    static constexpr const char* LIFE = "life";
    static constexpr const char* UNLOCK = "unlock";

    static bool isValid(std::string_view type) { return type == LIFE || type == UNLOCK; }
};

// A present from one account to another.
struct InboxGift {
    std::string id;
    std::string from;
    std::string to;
    std::string type;
    uint32_t value = 0;
    InboxStatus status = InboxStatus::NONE;

    bool operator==(const InboxGift&) const = default;
};

// One account's plea to another for a present.
struct InboxRequest {
    std::string id;
    std::string from;
    std::string to;
    std::string type;
    InboxStatus status = InboxStatus::NONE;

    bool operator==(const InboxRequest&) const = default;
};

} // namespace vyr
