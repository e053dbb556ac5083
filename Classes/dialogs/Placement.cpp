/*
 * Positions a node by its parent's size and applies only the looks that are given, before the
 * parent takes it in.
 */
#include "dialogs/Placement.h"

namespace kit {

void attach(engine::Node& parent, engine::Node& node, const Spot& spot, const Look& look) {
    node.setPosition(spot.in(parent));
    if (look.scale) {
        node.setScale(*look.scale);
    }
    if (look.rotation) {
        node.setRotation(*look.rotation);
    }
    if (look.opacity) {
        node.setOpacity(*look.opacity);
    }
    if (look.color) {
        node.setColor(*look.color);
    }
    if (look.anchor) {
        node.setAnchorPoint(*look.anchor);
    }
    if (look.hidden) {
        node.setVisible(false);
    }
    // With no tag given, the node keeps its own.
    parent.addChild(&node, look.z, look.tag.value_or(node.getTag()));
}

} // namespace kit
