#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of one screen's nodes, as large as the window.
class Scene : public Node {
public:
    static Scene* create();

    Scene();
};

} // namespace engine
