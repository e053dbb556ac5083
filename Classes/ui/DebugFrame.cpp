/*
 * Puts a stretched picture over an area of a node as a tagged child, first removing the earlier
 * one so that repeated calls do not pile up frames.
 */
#include "ui/DebugFrame.h"

#include "ui/Pictures.h"

namespace {

constexpr int kDebugFrameTag = 83663;

} // namespace

void showDebugFrame(engine::Node& node, std::optional<engine::Rect> area) {
    node.removeChildByTag(kDebugFrameTag);
    if (!area) {
        return;
    }
    if (engine::Sprite* frame = stretchedPicture("ramka.png", area->size)) {
        frame->setPosition(area->center());
        node.addChild(frame, 0, kDebugFrameTag);
    }
}
