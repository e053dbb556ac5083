#include "server/Content.h"

#include "server/Text.h"

#include <fmt/format.h>

namespace server {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

/// Hands the file's JSON to the reader, and names the file in whatever goes wrong.
template <class Reader>
auto load(const std::filesystem::path& file, Reader read) {
    const auto text = readFile(file);
    if (!text) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    try {
        return read(Json::parse(*text));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::vector<Package> readPackages(const Json& index) {
    std::vector<Package> packages;
    for (const Json& entry : index) {
        const std::filesystem::path file = entry.at("file").get<std::string>();
        packages.push_back({entry.at("id"), entry.at("name"), entry.at("key"), entry.at("type"),
                            entry.at("version"), file.filename()});
    }
    return packages;
}

std::vector<DemoFriend> readFriends(const Json& file) {
    std::vector<DemoFriend> friends;
    for (const Json& entry : file.at("friends")) {
        DemoFriend person{
            {"fb", entry.at("id")}, entry.at("name"), entry.at("lastLevel"), entry.at("typicalScore")};
        for (const Json& gift : entry.value("gifts", Json::array())) {
            person.welcome.push_back(
                {.kind = InboxKind::Gift, .type = gift.at("type"), .value = gift.at("value")});
        }
        for (const Json& type : entry.value("requests", Json::array())) {
            person.welcome.push_back({.kind = InboxKind::Request, .type = type});
        }
        friends.push_back(std::move(person));
    }
    return friends;
}

ChestSchedule readSchedule(const Json& entry) {
    const ChestSchedule schedule{entry.at("firstStart"), entry.at("everyDays"), entry.at("hours")};
    if (schedule.everyDays < 1) {
        throw std::runtime_error("everyDays must be at least 1");
    }
    return schedule;
}

} // namespace

std::string ChestSchedule::windowAt(std::int64_t now) const {
    const std::int64_t period = everyDays * kSecondsPerDay;
    const std::int64_t sinceStart = ((now - firstStart) % period + period) % period;
    return fmt::format("{}:{}", now - sinceStart, hours);
}

Content::Content(const std::filesystem::path& folder)
    : folder(folder),
      catalogue(load(folder / "catalogue.json", [](Json file) { return Catalogue{std::move(file)}; })),
      friends(load(folder / "friends.json", readFriends)) {
    load(folder / "settings.json", [this](const Json& file) {
        settings = file.at("values").get<Fields>();
        chests = readSchedule(file.at("chestChallenge"));
    });
    if (const auto index = folder / "packages" / "index.json"; exists(index)) {
        packages = load(index, readPackages);
    }
}

} // namespace server
