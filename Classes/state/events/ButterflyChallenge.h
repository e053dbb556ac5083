#pragma once

#include "state/events/ChallengeBase.h"

#include <cstdint>
#include <string>

// The weekly butterfly event: five stages on a map of its own, which a content package brings. It can be
// started on one weekday; until then its time left runs to local midnight.
class ButterflyChallenge : public ChallengeBase {
public:
    static constexpr std::uint16_t kStageCount = 5;

    static ButterflyChallenge* getInstance();
    // Tells the backend which stage of that map the player has reached, for their other devices.
    static void reportStage(std::uint16_t mapId, std::uint16_t stage);

    // The package's folder, ending in "/".
    const std::string& getPath() const { return path; }
    const std::string& getName() const { return name; }
    std::uint16_t getMapId() const { return mapId; }
    // The last stage won; 0 before the first.
    std::uint16_t getLevelId() const { return levelId; }
    void setLevelId(std::uint16_t stage);

    bool isValid() const override;
    // Whether a stage may be begun: the event runs and its time is not up. Once it is, nothing of the event
    // is played or paid, though its announcement has yet to mark it finished.
    bool isPlayable() const;
    void start() override;
    void finish() override;
    void refresh() override;
    void reset() override;
    bool loadContext() override;
    bool saveContext() override;

private:
    static constexpr int kDefaultWeekday = 2;

    ButterflyChallenge() = default;

    void resumeOrBegin(std::uint16_t configuredMapId);
    void computeExpiry();
    void askBackendForProgress();

    std::uint16_t mapId = 0;
    std::uint16_t levelId = 0;
    // 0 is Sunday.
    int dayOfWeek = kDefaultWeekday;
    std::string name;
    std::string path;
};
