/*
 * Finds a node's place in the world; worldPosition goes through the parent, so there must be one.
 */
#include "game/hud/HudParts.h"

#include "engine/scene/Node.h"

engine::Rect hud::centredWorldRect(const engine::Node& node) {
    const engine::Rect box = node.getWorldBox();
    return {box.center(), box.size};
}

engine::Vec2 hud::worldPosition(const engine::Node& node) {
    return node.getParent()->convertToWorldSpace(node.getPosition());
}
