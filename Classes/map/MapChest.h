#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <functional>

// A chest of the chest event on its level's obelisk. It counts the event's time down, and fades with it.
class MapChest : public engine::Sprite {
public:
    // The index is the chest's place in the event's run, and picks its picture.
    static MapChest* create(std::uint16_t level, std::uint16_t index);
    bool init(std::uint16_t chestLevel, std::uint16_t chestIndex);

    std::uint16_t getLevel() const { return level; }
    std::uint16_t getIndex() const { return index; }
    void setOnClick(std::function<void(MapChest*)> function) { onClick = std::move(function); }

private:
    void onClickHandler();

    std::uint16_t level = 0;
    std::uint16_t index = 0;
    std::function<void(MapChest*)> onClick;
};
