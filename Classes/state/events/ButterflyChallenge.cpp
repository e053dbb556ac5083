#include "state/events/ButterflyChallenge.h"

#include "backend/BackendDelegate.h"
#include "state/JsonFields.h"
#include "state/MapIds.h"
#include "state/content/PackageManager.h"
#include "state/player/ProfileStore.h"
#include "state/player/UserProfile.h"
#include "utils/FileHelper.h"
#include "utils/TimeUtils.h"

namespace {

constexpr char kContextKey[] = "bf_challenge";
// The field of the backend's record that holds the stage reached.
constexpr char kStageField[] = "level";

} // namespace

ButterflyChallenge* ButterflyChallenge::getInstance() {
    static ButterflyChallenge instance;
    return &instance;
}

void ButterflyChallenge::reportStage(std::uint16_t mapId, std::uint16_t stage) {
    vyr::BackendDelegate::setChallenge.emit(mapId, {{kStageField, std::to_string(stage)}});
}

void ButterflyChallenge::setLevelId(std::uint16_t stage) {
    levelId = stage;
    saveContext();
}

bool ButterflyChallenge::isValid() const {
    return ChallengeBase::isValid() && UserProfile::getInstance()->getLastLevel() >= kEventsLevel &&
           (TimeUtils::getDayOfWeek(TimeUtils::getLocalTime()) == dayOfWeek || isRunning());
}

bool ButterflyChallenge::isPlayable() const {
    return isValid() && isRunning() && !isExpired();
}

void ButterflyChallenge::start() {
    ChallengeBase::start();
    setLevelId(0);
}

void ButterflyChallenge::finish() {
    ChallengeBase::finish();
    setLevelId(0);
}

void ButterflyChallenge::refresh() {
    ChallengeBase::refresh();
    const PackageManager* packages = PackageManager::getInstance();
    const auto installed = packages->getPackages(PackageManager::PackageType::BUTTERFLY);
    if (installed.empty()) {
        return;
    }
    path = packages->getPackagePath(installed.front());
    const auto config = JsonFields::parse(FileHelper::getFileContent(path + "config.json"));
    const auto configuredMapId = JsonFields::integer<std::uint16_t>(config, "mapId");
    if (!isButterflyMap(configuredMapId)) {
        return;
    }

    valid = true;
    resumeOrBegin(configuredMapId);
    name = JsonFields::text(config, "name", "Challenge");
    duration = JsonFields::integer<int>(config, "duration");
    dayOfWeek = JsonFields::integer(config, "dayOfWeek", kDefaultWeekday);
    computeExpiry();
    if (isValid()) {
        askBackendForProgress();
    }
}

// Each week's event has a map id of its own.
void ButterflyChallenge::resumeOrBegin(std::uint16_t configuredMapId) {
    if (!loadContext() || mapId != configuredMapId) {
        mapId = configuredMapId;
        levelId = 0;
        started = 0;
        state = ChallengeState::Idle;
    }
}

void ButterflyChallenge::computeExpiry() {
    const std::int64_t now = TimeUtils::getUTCTime();
    expired = 0;
    if (hasState(ChallengeState::Idle)) {
        started = now - TimeUtils::getLocalTime() % TimeUtils::SECONDS_DAY;
        expired = started + TimeUtils::SECONDS_DAY;
    } else if (isRunning()) {
        // A start in the future means that the date was set back.
        valid = started <= now;
        expired = started + duration;
    }
}

// The event may have been completed on another device.
void ButterflyChallenge::askBackendForProgress() {
    const auto onRecord = [this, askedMapId = mapId, asker = UserProfile::getInstance()->getUserId()](
                              const vyr::Property& record, bool ok) {
        const bool isCurrent = askedMapId == mapId && asker == UserProfile::getInstance()->getUserId();
        if (ok && isCurrent && record.get<std::uint16_t>(kStageField, 0) >= kStageCount) {
            finish();
        }
    };
    vyr::BackendDelegate::getChallenge.emit(mapId, onRecord);
}

void ButterflyChallenge::reset() {
    if (mapId != 0) {
        reportStage(mapId, 1);
    }
    profile::write(kContextKey, std::string{});
    ChallengeBase::reset();
}

bool ButterflyChallenge::loadContext() {
    const auto context = JsonFields::parse(profile::read<std::string>(kContextKey));
    if (!context.is_object()) {
        return false;
    }
    mapId = JsonFields::integer<std::uint16_t>(context, "mapId");
    levelId = JsonFields::integer<std::uint16_t>(context, "levelId");
    started = JsonFields::integer<std::int64_t>(context, "started");
    state = ChallengeState{JsonFields::integer<std::uint16_t>(context, "state")};
    return true;
}

bool ButterflyChallenge::saveContext() {
    const JsonFields::Value context{
        {"levelId", levelId}, {"mapId", mapId}, {"started", started}, {"state", state}};
    profile::write(kContextKey, context.dump());
    return true;
}
