#pragma once

#include "backend/storage/Settings.h"

#include <string>

namespace vyr {

// The current user's profile values: nearly all that the game remembers about a player. Game thread only.
class UserProfile : public Settings {
public:
    static UserProfile* getInstance();

    // Drops what is in memory, saved or not, and reads that local user's file.
    static void load(const std::string& userId);
    static void save();

    std::string getUserId() const { return mUserId; }

private:
    UserProfile() = default;

    std::string mUserId;
};

} // namespace vyr
