#pragma once

#include "engine/scene/Layer.h"

#include <string>

// A message that swells and fades above everything for three seconds, and blocks touches meanwhile.
class TZFloatLabel : public engine::Layer {
public:
    static TZFloatLabel* create(const std::string& text);

    bool initFloatLabel(const std::string& message);

    void open();
    void close();

private:
    void addBackdrop();
    void addText();

    std::string text;
    engine::Ref<engine::Layer> messageLayer;
};
