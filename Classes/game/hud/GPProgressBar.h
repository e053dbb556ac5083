#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>
#include <vector>

namespace engine {
class ProgressBar;
}

// The score bar. It fills towards the last key's score, and marks the score of each key.
class GPProgressBar : public engine::Layer {
public:
    static GPProgressBar* create();
    bool init();

    // Every call flashes the filled part.
    void setPercentage(float percentage);
    float getPercentage() const;

    // At first only the first key's score shows.
    void setKeysScores(const std::vector<std::uint32_t>& scores);
    // An index that is no key's is ignored.
    void setKeyScoreVisible(int index, bool on);
    // In the world. For an index that is no key's, the bar's origin.
    engine::Vec2 getKeyPosition(int index) const;

private:
    engine::Node* findKeyLabel(int index) const;

    engine::ProgressBar* fill = nullptr;
    engine::ProgressBar* glow = nullptr;
    std::vector<engine::Node*> keyLabels;
};
