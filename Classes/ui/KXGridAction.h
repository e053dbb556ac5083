#pragma once

#include "engine/actions/Action.h"
#include "ui/KXGrid3D.h"

class KXSprite;

// An action that gives its KXSprite a grid. The grid outlasts it, and keeps the last shape.
// On any other node, only time passes.
class KXGridAction : public engine::CopyableAction<KXGridAction> {
public:
    static engine::ActionPtr create(float duration, engine::Size gridSize);

    KXGridAction(float duration, engine::Size gridSize) : CopyableAction(duration), gridSize(gridSize) {}

    // A new grid for the target.
    virtual KXGrid3D* getGrid() { return nullptr; }

    void startWithTarget(engine::Node* node) override;
    void update(float) override {}

protected:
    engine::Size gridSize;
    KXSprite* sprite = nullptr;
};

// The base of the effects, which work out every vertex from its flat place in each frame.
class KXGrid3DAction : public KXGridAction {
public:
    using KXGridAction::KXGridAction;

    KXGrid3D* getGrid() override;

    engine::Vec3 vertex(KXGrid3D::Position position) const;
    engine::Vec3 originalVertex(KXGrid3D::Position position) const;
    void setVertex(KXGrid3D::Position position, engine::Vec3 pixels);

protected:
    // Moves each vertex to `shape(flat place in pixels, position in the grid)`, but for `margin` outer rings.
    template <typename Shape>
    void deform(Shape shape, int margin = 0) {
        const KXGrid3D::Position last = lastPosition() - margin;
        for (int column = margin; column <= last.x; ++column) {
            for (int row = margin; row <= last.y; ++row) {
                const KXGrid3D::Position position{column, row};
                setVertex(position, shape(originalVertex(position), position));
            }
        }
    }

private:
    // Negative without a grid.
    KXGrid3D::Position lastPosition() const;
};
