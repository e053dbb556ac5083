#include "state/events/AdventureManager.h"

#include "state/JsonFields.h"
#include "state/content/PackageManager.h"
#include "utils/FileHelper.h"
#include "utils/SystemUtils.h"
#include "utils/TextValue.h"

#include <algorithm>

namespace {

using AdventureConfig = AdventureManager::AdventureConfig;
using AdventureGroup = AdventureManager::AdventureGroup;
using PackageType = PackageManager::PackageType;

std::uint16_t numberOrZero(const std::string& text) {
    return TextValue::parse<std::uint16_t>(text).value_or(0);
}

AdventureConfig readConfig(const JsonFields::Value& entry) {
    return {.orderId = JsonFields::integer<std::uint16_t>(entry, "orderId"),
            .mapId = numberOrZero(JsonFields::text(entry, "mapId")),
            .name = JsonFields::text(entry, "name"),
            .iconName = JsonFields::text(entry, "iconName"),
            .begin = AppVersion{JsonFields::text(entry, "begin")},
            .end = AppVersion{JsonFields::text(entry, "end")},
            .goal = JsonFields::text(entry, "goal")};
}

AdventureGroup readGroup(const JsonFields::Value& entry) {
    AdventureGroup group{.id = JsonFields::text(entry, "id"), .name = JsonFields::text(entry, "name")};
    for (const JsonFields::Value& bonus : JsonFields::array(entry, "bonuses")) {
        group.bonuses.push_back(readConfig(bonus));
    }
    std::ranges::stable_sort(group.bonuses, {}, &AdventureConfig::orderId);
    return group;
}

bool suitsThisApp(const AdventureConfig& config) {
    const AppVersion& app = SystemUtils::getAppVersion();
    return config.begin <= app && (config.end.empty() || app <= config.end);
}

} // namespace

AdventureManager* AdventureManager::getInstance() {
    static AdventureManager instance;
    return &instance;
}

bool AdventureManager::load() {
    if (!groups.empty()) {
        return false;
    }
    const PackageManager* packages = PackageManager::getInstance();
    const auto catalogues = packages->getPackages(PackageType::BONUS_INFO);
    if (catalogues.empty()) {
        return false;
    }
    infoPath = packages->getPackagePath(catalogues.front());

    const auto catalogue = JsonFields::parse(FileHelper::getFileContent(infoPath + "bonusInfo.json"));
    for (const JsonFields::Value& entry : JsonFields::array(catalogue, "groups")) {
        if (AdventureGroup group = readGroup(entry); !group.id.empty()) {
            groups.push_back(std::move(group));
        }
    }
    std::ranges::stable_sort(groups, {},
                             [](const AdventureGroup& group) { return numberOrZero(group.name); });
    return !groups.empty();
}

AdventureManager::Entry AdventureManager::find(const std::string& name) const {
    for (const AdventureGroup& group : groups) {
        const auto match = std::ranges::find(group.bonuses, name, &AdventureConfig::name);
        if (match != group.bonuses.end()) {
            return {&group, &*match};
        }
    }
    return {};
}

AdventureConfig AdventureManager::getAdventureConfig(const std::string& name) const {
    const Entry entry = find(name);
    return entry.config ? *entry.config : AdventureConfig{};
}

std::string AdventureManager::getIconPath(const std::string& name) const {
    const auto [group, config] = find(name);
    return config ? fmt::format("{}{}/{}", infoPath, group->name, config->iconName) : "";
}

std::string AdventureManager::getKeyIconPath(const std::string& name) const {
    const auto [group, config] = find(name);
    return config ? fmt::format("{}{}/b_key_{}.png", infoPath, group->name, config->orderId) : "";
}

AdventureManager::Adventure AdventureManager::getAdventure(const std::string& name) {
    if (const auto known = std::ranges::find(adventures, name, &Adventure::id); known != adventures.end()) {
        return *known;
    }
    const AdventureConfig config = getAdventureConfig(name);
    const PackageManager* packages = PackageManager::getInstance();
    const PackageManager::Package package = packages->getPackage(name);
    if (config.mapId == 0 || !suitsThisApp(config) || package.type != PackageType::BONUS) {
        return {};
    }
    adventures.push_back({config.mapId, package.name, packages->getPackagePath(package)});
    return adventures.back();
}

bool AdventureManager::tryDownload(const std::string& name) {
    PackageManager* packages = PackageManager::getInstance();
    const PackageManager::Package package = packages->getRemotePackage(name);
    if (package.type != PackageType::BONUS) {
        return false;
    }
    packages->download(package);
    return true;
}
