#pragma once

#include "dialogs/Kit.h"

// The glass of lives of the level and the map: a liquid that stands as high as the lives are many, their
// number, and the wait for the next one. It covers the screen's left corner, and places its parts by that
// corner's size.
class LivesGlass : public engine::Node {
public:
    static constexpr int kGlassZ = 2;
    static constexpr int kOverGlassZ = kGlassZ + 1;

    // Sizes are points. The texts lie at `textZ`: over the glass, or under it and seen through it.
    static LivesGlass* create(engine::Size cornerSize, kit::Ink ink, float timerFontSize,
                              int textZ = kOverGlassZ);
    bool init(engine::Size cornerSize, kit::Ink ink, float timerFontSize, int textZ);

    // Shows what the profile says now. Cheap enough for every frame.
    void refresh();
    // Keeps the liquid level while the device turns.
    void tilt(engine::Vec3 gravity);

    const engine::Node& getGlass() const { return *glass; }
    engine::Sprite& getLiquid() const { return *liquid; }
    // Whether it shows the wait for a life.
    bool isRefilling() const { return supply == Supply::Counted && shownLives < shownMaximum; }

private:
    enum class Supply { Counted, UnlimitedForNow, UnlimitedForGood };

    void switchTo(Supply next);
    void showCount();
    void fillTo(int level);
    void settle();
    engine::Vec2 atHeight(float share) const;

    engine::Sprite* liquid = nullptr;
    engine::Node* glass = nullptr;
    engine::Node* infinitySign = nullptr;
    KXLabelTTF* countLabel = nullptr;
    KXLabelTTF* timerLabel = nullptr;

    Supply supply = Supply::Counted;
    // The count and the maximum on show; the count is -1 when they need drawing.
    int shownLives = -1;
    int shownMaximum = 0;
    engine::Vec2 smoothedTilt{0, 0};
};
