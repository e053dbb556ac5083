#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;

// A picture that stretches to its content size while its corners keep their shape; anchored at its centre.
// The picture is cut into thirds unless setCapInsets says otherwise. Corners shrink where they do not fit.
class NineSlice : public Node {
public:
    // Without a size, that of the picture. Null when the picture or frame is missing.
    static NineSlice* create(const std::string& file);
    static NineSlice* create(const std::string& file, Size size);
    static NineSlice* createWithFrame(const std::string& frameName);
    static NineSlice* createWithFrame(const std::string& frameName, Size size);

    NineSlice();
    ~NineSlice() override;
    bool init(SpriteFrame* picture);

    // The part that stretches both ways, in points from the picture's top left.
    void setCapInsets(const Rect& middle) { stretched = middle; }
    Size getOriginalSize() const;

    bool hasOpacity() const override { return true; }
    void draw() override;

private:
    Ref<SpriteFrame> frame;
    Rect stretched;
};

} // namespace engine
