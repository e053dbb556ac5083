#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>

namespace vyr {
struct Score;
}

// A level's numbered stone. A pandora hovers over the next one to play; the others burn, under their keys.
class MapObelisk : public engine::Sprite {
public:
    // Its frames are in this sheet, which whoever shows obelisks loads first.
    static constexpr char kSheet[] = "Menu/items.plist";
    static constexpr char kSheetPicture[] = "Menu/items.png";
    static constexpr int kPandoraTag = 1;

    static MapObelisk* create(std::uint16_t level, const vyr::Score& score, bool current);
    bool init(std::uint16_t number, const vyr::Score& score, bool current);

    std::uint16_t getLevel() const { return level; }

private:
    void addNumber();
    void addPandora();
    void addFire();
    void addKeys(int count);

    std::uint16_t level = 0;
};
