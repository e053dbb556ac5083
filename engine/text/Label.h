#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine {

// A UTF-8 text in one font, white until it is given a colour. Its content size is right at once, while the
// glyphs are painted only when it is drawn.
class Label : public Sprite {
public:
    static Label* create(const std::string& text, const std::string& font, float fontSize, Size box = {},
                         HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Top);
    static Label* create(const std::string& text, const TextStyle& style);

    bool init(const std::string& initialText, const TextStyle& initialStyle);

    void setString(const std::string& value);
    const std::string& getString() const { return text; }
    void setStyle(const TextStyle& value);
    const TextStyle& getStyle() const { return style; }

private:
    void layOut();

    std::string text;
    TextStyle style;
};

} // namespace engine
