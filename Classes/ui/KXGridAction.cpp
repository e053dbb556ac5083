/*
 * Attaches a grid to the target sprite when the action starts, and gives the effects access to its
 * vertices. A live grid with the same number of cells is kept; otherwise getGrid supplies a new
 * one, marked active before the sprite receives it.
 */
#include "ui/KXGridAction.h"

#include "ui/KXSprite.h"

#include <cmath>

using namespace engine;

ActionPtr KXGridAction::create(float duration, Size gridSize) {
    return KXGrid3D::isValidSize(gridSize) ? makeRef<KXGridAction>(duration, gridSize) : nullptr;
}

void KXGridAction::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    sprite = dynamic_cast<KXSprite*>(node);
    if (!sprite) {
        return;
    }
    KXGrid3D* present = sprite->getGrid3D();
    // A grid stores whole cells, so 10.5 columns must become 10 here, or the comparison below
    // would fail.
    const Size cells{std::trunc(gridSize.width), std::trunc(gridSize.height)};
    if (present && present->active && present->getGridSize() == cells) {
        present->reuse();
    } else if (KXGrid3D* grid = getGrid()) {
        grid->active = true;
        sprite->setGrid3D(grid);
    }
}

KXGrid3D* KXGrid3DAction::getGrid() {
    return sprite ? KXGrid3D::create(gridSize, sprite->getTexture(), !sprite->isFlipY()) : nullptr;
}

Vec3 KXGrid3DAction::vertex(KXGrid3D::Position position) const {
    return sprite->getGrid3D()->vertex(position);
}

Vec3 KXGrid3DAction::originalVertex(KXGrid3D::Position position) const {
    return sprite->getGrid3D()->originalVertex(position);
}

void KXGrid3DAction::setVertex(KXGrid3D::Position position, Vec3 pixels) {
    sprite->getGrid3D()->setVertex(position, pixels);
}

// The sprite's grid decides, since another effect may have replaced it meanwhile.
KXGrid3D::Position KXGrid3DAction::lastPosition() const {
    const KXGrid3D* grid = sprite ? sprite->getGrid3D() : nullptr;
    if (!grid || !KXGrid3D::isValidSize(grid->getGridSize())) {
        // From -1 the loops in deform end before their first step, so updates without a usable
        // grid touch no vertex.
        return {-1, -1};
    }
    return {grid->getGridSize().width, grid->getGridSize().height};
}
