/*
 * Limits a subtree to a shape given by a second node. That node is not a child, so each stage
 * callback is passed on to it by hand. Drawing puts the children between pushStencil and
 * popStencil, and the renderer calls back to draw the shape.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    return engine::create<ClippingNode>(stencil);
}

bool ClippingNode::init(Node* shape) {
    setStencil(shape);
    return true;
}

void ClippingNode::setStencil(Node* shape) {
    if (shape == stencil) {
        return;
    }
    // On stage, the old stencil has to leave and be cleaned up here, as it has no parent to do it.
    if (stencil && stencil->isRunning()) {
        stencil->onExit();
        stencil->cleanup();
    }
    releaseAtEndOfFrame(stencil);
    stencil = shape;
    if (stencil && isRunning()) {
        stencil->onEnter();
        stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // Keeps a stencil that setStencil has already put on stage from entering twice.
    if (stencil && !stencil->isRunning()) {
        stencil->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil) {
        stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExit() {
    if (stencil && stencil->isRunning()) {
        stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil) {
        stencil->cleanup();
    }
    Node::cleanup();
}

void ClippingNode::drawWithChildren() {
    // An absent or hidden stencil is an empty shape: nothing shows, or everything when inverted.
    if (!stencil || !stencil->isVisible()) {
        if (inverted) {
            Node::drawWithChildren();
        }
        return;
    }
    Renderer& renderer = Renderer::getInstance();
    renderer.pushStencil([this] { stencil->visit(); }, inverted, alphaThreshold);
    Node::drawWithChildren();
    renderer.popStencil();
}

} // namespace engine
