#pragma once

#include "com/gcenter/Feat.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// One achievement, and how far the current user has come with it.
struct AchievementSlot {
    int number = 0;
    // Whether it has been earned.
    bool active = false;
    // The game service's id. Slot 0 is unused and has none.
    std::string id;
    // The percentage that was last reported.
    int previousValue = 0;
    int counter = 0;
};

// Turns what happens in play into progress on the game service's achievements. Its state is kept in the
// current user's profile, and follows a switch of user. Game thread only.
class Achivements : public engine::Object {
public:
    using Type = Feat;

    static Achivements* getInstance();

    // Reports one event. True when it earned the achievement or gave it a percentage, changed or not.
    bool activate(Type kind, int value, bool saveNow);
    // For kinds 1 to 20. Despite its name, addCounter sets the counter.
    void addCounter(Type kind, int value, bool saveNow);
    void resetCounter(Type kind, bool saveNow) { addCounter(kind, 0, saveNow); }
    // Writes only what has changed.
    void save();

    // Tells the game service a slot's percentage.
    void externalCall(int slotIndex, int progress);

private:
    static constexpr int kLastSlot = 100;
    static constexpr int kLastLevel = 400;

    Achivements() { init(); }

    void init();
    void load();
    void followUser();

    AchievementSlot* findSlot(Type kind, int value);
    // The percentage that the event brings its achievement to, if it gives one.
    std::optional<int> applyRule(Type kind, int value, AchievementSlot& slot);
    std::optional<int> countTowards(int goal, int reportEvery, AchievementSlot& slot);
    void advance(AchievementSlot& slot, int progress);

    std::array<AchievementSlot, kLastSlot + 1> slots;
    // How often each level of the main map has been played.
    std::array<std::int16_t, kLastLevel + 1> levelCounters{};
    bool dirty = false;
    // Whose state this is.
    std::string userId;
};
