#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace kit {

// Has the node repeat the action for ever. A null node, as a missing picture is, is passed over.
inline void loop(engine::Node* node, engine::ActionPtr action) {
    if (node) {
        node->runAction(engine::act::forever(std::move(action)));
    }
}

} // namespace kit
