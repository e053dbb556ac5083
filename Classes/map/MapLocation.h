#pragma once

#include "engine/scene/Layer.h"
#include "utils/MapLocationData.h"

#include <cstdint>
#include <string>

// One piece of the map: a landscape about the layer's origin, its ornaments, and the obelisks of the levels
// that the player may reach. A tap on one of those starts the way into its level.
class MapLocation : public engine::Layer {
public:
    static MapLocation* create(std::uint16_t chapterId, const MapLocationData& data);

    ~MapLocation() override;
    bool init(std::uint16_t chapter, const MapLocationData& record);

    const MapLocationData& getData() const { return data; }
    bool isOpen(std::uint16_t unlocks) const { return data.id <= unlocks || data.autounlock != 0; }
    // Whether obelisks that are built from now on take taps.
    void setPlayable(bool value) { playable = value; }

    // Builds the content for the player's present progress, unless it exists.
    using Layer::update;
    void update();
    void clearContent();

    // The sender's tag is the level.
    void onClickObelisk(engine::Node* sender);
    void onLevelBeginCallback(engine::Node* window);

private:
    void createBackground();
    void createObelisk(const MapObeliskData& record);
    void createObject(const MapObjectData& record);
    bool isRevealed(const MapObjectData& record, int lastReachable) const;

    std::uint16_t chapterId = 0;
    MapLocationData data;
    bool playable = true;
    std::string backgroundPath;
    engine::Node* content = nullptr;
    engine::Node* batch = nullptr;
};
