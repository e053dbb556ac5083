#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Canvas;
class Texture;

// A node that paints its own picture, as sharp as the size at which it appears on the screen calls for.
class PaintedNode : public Node {
public:
    PaintedNode();
    ~PaintedNode() override;

    // Has the picture painted again before it is next drawn.
    void repaint();

    void setContentSize(Size value) override;
    bool hasOpacity() const override { return true; }
    void draw() override;

protected:
    // The canvas is in the node's own units, from its top left, with y down.
    virtual void paint(Canvas& canvas) = 0;

private:
    Ref<Texture> createPicture();

    Ref<Texture> picture;
    float pixelsPerUnit = 0;
};

} // namespace engine
