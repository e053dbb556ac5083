#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>
#include <vector>

class MapLocation;

// What the world map shares with a tool for laying out maps: the chapter and its locations. The game never
// switches the edit mode on.
class MapEditor : public engine::Layer {
public:
    std::uint16_t getChapterId() const { return chapterId; }
    bool isEditMode() const { return editMode; }
    void addHideEditMode(engine::Node* node) { hiddenInEditMode.emplace_back(node); }

protected:
    std::uint16_t chapterId = 0;
    // From left to right.
    std::vector<MapLocation*> locations;

private:
    std::vector<engine::WeakRef<engine::Node>> hiddenInEditMode;
    bool editMode = false;
};
