#pragma once

#include "state/shop/BusterType.h"

#include <cstdint>
#include <string>

// One booster: what it is, and where it stands in the current level attempt.
class BusterItem {
public:
    enum class State : std::uint16_t {
        Off = 0,
        // Ready for use, with its purchase still owned.
        Activated = 1,
        // Its purchase has been spent.
        Applied = 2,
    };

    bool empty() const { return type == BusterType::None; }
    // The type's number, which names the booster's pictures.
    std::uint16_t getId() const { return static_cast<std::uint16_t>(type); }
    BusterType getType() const { return type; }
    const std::string& getProductId() const { return productId; }
    const std::string& getTitle() const { return title; }
    const std::string& getDescription() const { return description; }
    std::uint16_t getRequiredLevel() const { return requiredLevel; }

    bool isLocked() const { return locked; }
    // Stays owned through attempts in which it is not used.
    bool isPermanent() const { return permanent; }
    // The level uses it by itself.
    bool isAutoUsed() const { return autoUsed; }
    // Whether it has been announced during this run.
    bool isShowInfo() const { return showInfo; }

    bool isActive() const { return state != State::Off; }
    bool isUsed() const { return count == 0; }
    // Uses left in this attempt, and uses per attempt.
    std::uint16_t getCount() const { return count; }
    std::uint16_t getCountMax() const { return countMax; }

private:
    friend class BusterManager;

    BusterType type = BusterType::None;
    bool locked = true;
    bool permanent = false;
    bool autoUsed = false;
    bool showInfo = false;
    State state = State::Off;
    std::uint16_t count = 0;
    std::uint16_t countMax = 0;
    std::uint16_t requiredLevel = 0;
    std::string productId;
    std::string title;
    std::string description;
};
