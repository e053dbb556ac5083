#pragma once

#include "ui/KXControl.h"

#include <optional>
#include <string>
#include <vector>

class KXLabelTTF;

// A strip of tabs. The selected tab's tag becomes the strip's own, and each change is reported at once.
class KXTabButtons : public KXControl {
public:
    static KXTabButtons* create(const std::string& fontName, float fontSize, engine::Callback onChange);

    bool init(const std::string& font, float size, engine::Callback callback);

    // In points. A zero size leaves the pictures at their own; any other stretches them as 9-slices.
    void addButton(const std::string& normalImage, const std::string& selectedImage, const std::string& text,
                   int tag, engine::Vec2 position, engine::Size size = {});

    using KXControl::setColor;
    void setColor(engine::Color text, engine::Color outline);
    // Shows from the next selection on.
    void setColorSelected(engine::Color text, engine::Color outline);
    void setTabString(int tag, const std::string& text);
    void setDebugMode(bool) {}

    // An unknown tag changes nothing. The first selection is always reported.
    void setSelectedByTag(int tag);
    int getSelectedTag() const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Tab {
        engine::Ref<engine::Node> normalImage;
        engine::Ref<engine::Node> selectedImage;
        engine::Ref<KXLabelTTF> label;
        int tag = kNoTag;
    };

    std::optional<std::size_t> indexOf(int tag) const;
    void select(std::size_t index);

    engine::Callback onChange;
    std::string fontName;
    float fontSize = 0;
    std::vector<Tab> tabs;
    engine::Color textColour = engine::kWhite;
    engine::Color outlineColour = engine::kBlack;
    engine::Color selectedTextColour = engine::kBlack;
    engine::Color selectedOutlineColour = engine::kWhite;
    std::size_t pressedIndex = 0;
    std::size_t selectedIndex = 1;
    std::optional<std::size_t> lastNotifiedIndex;
};
