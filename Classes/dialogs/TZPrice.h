#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The icon on a price plate. A price in real money brings its own sign.
enum class TZPriceType { Money = 1, Crystals = 2, Coins = 3 };

// The green price plate.
class TZPrice : public engine::Layer {
public:
    static TZPrice* create(TZPriceType type, const std::string& text);

    bool initPriceWithCallback(TZPriceType type, const std::string& text);
};
