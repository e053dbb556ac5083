/*
 * Draws a node into a window-sized picture and then erases a sprite's shape from its alpha.
 * Creation draws nothing, and the picture follows later changes of the node or the sprite only
 * when a mask method is called again.
 */
#include "ui/KXMask.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "ui/Pictures.h"

using namespace engine;

KXMask* KXMask::createMaskForObject(Node* object, Sprite* maskSprite) {
    auto* mask = make<KXMask>();
    mask->initWithObject(object, maskSprite);
    return mask;
}

bool KXMask::initWithObject(Node* node, Sprite* sprite) {
    setObject(node);
    setMask(sprite);
    masked = RenderTexture::create(winSize());
    if (!masked) {
        return false;
    }
    // The cut changes only the alpha, so the colours must not count as multiplied by it.
    masked->getSprite()->setBlendFunc(blend::kStraight);
    masked->setPosition(winSize().center());
    addChild(masked);
    return true;
}

void KXMask::mask() {
    if (masked && object) {
        masked->render([this] { object->visit(); });
    }
    reDrawMask();
}

void KXMask::maskWithClear(float r, float g, float b, float a) {
    if (masked) {
        masked->clear(toRgba({r, g, b, a}));
    }
    mask();
}

// Cuts add up: after the shape has moved, the earlier hole stays until the object is drawn over it
// or the picture is cleared.
void KXMask::reDrawMask() {
    if (!masked || !shape) {
        return;
    }
    masked->render([this] {
        Renderer::getInstance().setAlphaOnly(true);
        shape->visit();
        Renderer::getInstance().setAlphaOnly(false);
    });
}

void KXMask::setMask(Sprite* sprite) {
    shape = sprite;
    if (shape) {
        // This changes the sprite itself, so it would also erase wherever else it is drawn.
        shape->setBlendFunc(blend::kErase);
    }
}
