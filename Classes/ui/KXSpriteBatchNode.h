#pragma once

#include "engine/render/SpriteBatch.h"

// A batch whose sprites take their alpha from the sheet's mask, if it has one.
class KXSpriteBatchNode : public engine::SpriteBatch {
public:
    // Null when the picture is missing. A batch grows as needed, whatever the capacity.
    static KXSpriteBatchNode* create(const std::string& file, unsigned capacity = 0);

    // If the picture cannot be loaded, nothing changes.
    void setAlphaFromGrayscale(const std::string& file);
};
