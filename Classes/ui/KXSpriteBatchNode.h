#pragma once

#include "engine/render/SpriteBatch.h"

// A sprite batch whose alpha comes from a grayscale picture.
// TODO(pending): the alpha mask.
class KXSpriteBatchNode : public engine::SpriteBatch {
public:
    static KXSpriteBatchNode* create(const std::string& file, unsigned /*capacity*/) {
        return engine::create<KXSpriteBatchNode>(file);
    }
};
