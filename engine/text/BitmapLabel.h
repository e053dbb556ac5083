#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class BitmapFont;

// A text put together from the pictures of a .fnt font, and so cheap to change. It is anchored at its centre;
// lines are flush left, and characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    // Null when the font is missing.
    static BitmapLabel* create(const std::string& text, const std::string& fontFile);

    bool init(const std::string& initialText, const std::string& fontFile);

    void setString(const std::string& value);
    const std::string& getString() const { return text; }

    bool hasOpacity() const override { return true; }
    void draw() override;

private:
    struct PlacedGlyph {
        Rect rect;
        Rect texCoords;
    };

    void layOut();

    std::shared_ptr<const BitmapFont> font;
    std::string text;
    std::vector<PlacedGlyph> glyphs;
};

} // namespace engine
