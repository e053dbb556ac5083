#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

// Opens one gift: it unwraps the picture from left to right, draws what is inside, removes itself, and
// reports that as its tag.
class TZWindowAdventuresUnpackGifts : public engine::Layer {
public:
    enum class Gift { FewCoins = 1, SomeCoins = 2, ManyCoins = 3, Crystals = 4, MoreGifts = 5 };

    static constexpr int kHighestRoll = 99;

    static Gift giftFor(int roll);

    static TZWindowAdventuresUnpackGifts* create(engine::Callback onOpened);
    bool init(engine::Callback onOpened);

    void onEnter() override;

private:
    void onUpdateAnimation(float dt);
    void close();

    int step = 0;
    int steps = 0;
    engine::Callback callback;
    // The wrapping that is left, and the size of all of it.
    engine::Sprite* mask = nullptr;
    engine::Size maskSize;
};
