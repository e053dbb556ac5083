#pragma once

#include "server/Catalogue.h"

namespace server {

struct Package {
    std::string id;
    std::string name;
    std::string key;
    std::string type;
    std::string version;
    std::string file;
};

/// Someone to play against and to trade lives with, known by the id that the sandbox sign-in lists.
struct DemoFriend {
    Identity identity;
    std::string name;
    int lastLevel = 0;
    int typicalScore = 0;
    /// What the friend sends to a player who has just signed in; sender and receiver are left open.
    std::vector<InboxItem> welcome;
};

/// The chest challenge comes round again and again: `hours` long, once in every `everyDays` days.
struct ChestSchedule {
    std::int64_t firstStart = 0;
    int everyDays = 0;
    int hours = 0;

    /// "start:hours" of the latest window that has begun.
    std::string windowAt(std::int64_t now) const;
};

/// The content folder, as read at start. Throws std::runtime_error when a file is missing or damaged.
struct Content {
    explicit Content(const std::filesystem::path& folder);

    std::filesystem::path folder;
    Catalogue catalogue;
    std::vector<Package> packages;
    std::vector<DemoFriend> friends;
    Fields settings;
    ChestSchedule chests;
};

} // namespace server
