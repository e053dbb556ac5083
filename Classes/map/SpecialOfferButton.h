#pragma once

#include "engine/scene/Node.h"

// The side button of the running special offer.
// TODO(pending): everything; there is never an offer.
class SpecialOfferButton : public engine::Node {
public:
    // Null without an offer.
    static SpecialOfferButton* create() { return nullptr; }

    void setPriority(int /*priority*/) {}
};
