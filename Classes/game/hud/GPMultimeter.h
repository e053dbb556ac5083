#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <string>

namespace engine {
class Label;
}

// The score multiplier, on top of a glowing tube that rises with it.
class GPMultimeter : public engine::Node {
public:
    static GPMultimeter* create();
    bool init();

    // Where the shouts appear. Without one there are none.
    void setEffectNode(engine::Node* node) { effectNode = node; }

    // 0 until it is first set.
    std::int16_t getMultiplier() const { return multiplier; }
    // With `withShout`, a word on the field hails the change.
    void setMultiplier(std::int16_t value, bool withShout);

    // Of the slot that holds the number. Its origin is the slot's centre.
    engine::Rect getWorldRect() const;

    void onLocaleChanged();

private:
    void addTube();
    void slideTo(int step);
    void shout(const std::string& text);

    std::int16_t multiplier = 0;
    float baseHeight = 0;
    engine::Node* slot = nullptr;
    engine::Label* label = nullptr;
    std::array<std::string, 6> shouts;
    engine::WeakRef<engine::Node> effectNode;
};
