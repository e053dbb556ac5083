#pragma once

#include "ui/KXControl.h"

// A row of a scroll list that builds its heavy parts only while it can be seen. Every row is told after every
// movement, so a repeated onLoad or onUnload must do nothing.
class KXLayerScrollItemProtocol {
public:
    // The rectangle is the list's view, in the world.
    virtual bool checkIntersect(const engine::Rect& visibleRect) = 0;
    virtual void onLoad() = 0;
    virtual void onUnload() = 0;

protected:
    ~KXLayerScrollItemProtocol() = default;
};

// What the two scroll lists share: a clipped view of a content layer that is dragged along one axis, within
// hard bounds, and glides on when it is let go.
//
// The view and content sizes are design pixels. Everything inside the list is in points.
class KXLayerScroll : public KXControl {
public:
    engine::Layer* getContentLayer() const { return contentLayer; }
    void addChildToContainer(engine::Node* node, bool update);
    void removeAllChildsFromContainer(bool cleanup = true);
    // The content is never shorter than the view. The offset stays until the next movement.
    void setContentLayerSize(engine::Size size);
    // Loads the rows in view and unloads the others.
    void updateItems();
    void setDebugMode(bool on);

    // Whether the latest touch was the list's. Unlike a drag, this outlasts the release.
    bool isTouchBegan() const { return touchBegan; }
    bool isDragging() const { return dragging; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    bool clipping = true;

protected:
    enum class Axis { X, Y };

    struct Range {
        float min;
        float max;
    };

    explicit KXLayerScroll(Axis axis) : axis(axis) {}

    bool init(engine::Size viewSize, engine::Size contentSize);
    void drawWithChildren() override;

    virtual Range offsetRange() const = 0;
    virtual bool acceptsTouches() const { return true; }
    virtual void willLoad(engine::Node& /*row*/) {}

    // Returns whether the content now rests against either end.
    bool scrollBy(float distance);

    // Points moved by the last drag step or glide frame.
    float velocity = 0;

private:
    engine::Rect viewRect() const;
    float along(engine::Vec2 point) const { return axis == Axis::X ? point.x : point.y; }
    void deaccelerateScrolling();

    const Axis axis;
    engine::Ref<engine::Layer> contentLayer;
    float lastTouch = 0;
    bool dragging = false;
    bool touchBegan = false;
};
