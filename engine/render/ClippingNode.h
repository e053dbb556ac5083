#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where its stencil would be drawn or, inverted, everywhere else. The stencil is a
// node in this node's space that is never seen, but goes on stage with it, so it can run actions.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    bool init(Node* shape = nullptr);

    void setStencil(Node* shape);
    Node* getStencil() const { return stencil; }
    void setInverted(bool value) { inverted = value; }
    bool isInverted() const { return inverted; }
    // Below 1, the stencil's pictures count only where their alpha is above this; at 1, as whole rectangles.
    void setAlphaThreshold(float value) { alphaThreshold = value; }
    float getAlphaThreshold() const { return alphaThreshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

protected:
    void drawWithChildren() override;

private:
    Ref<Node> stencil;
    bool inverted = false;
    float alphaThreshold = 1;
};

} // namespace engine
