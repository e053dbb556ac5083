#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

#include <vector>

namespace engine {

// One element of the scene graph: a place, a size, children, and the actions and schedules that drive it.
//
// A child's origin is its parent's lower left corner. A node is "on stage" (isRunning) between onEnter and
// onExit; off stage its actions and schedules wait. Overrides of the stage hooks call their base.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create();

    Node() = default;
    Node(const Node&) = delete;
    ~Node() override;
    bool init() { return true; }

    // Placement. Actions go through the virtual setters; the transform uses what Node's own setters stored.
    virtual void setPosition(Vec2 value);
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }
    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }

    virtual void setScale(float value);
    virtual void setScaleX(float value);
    virtual void setScaleY(float value);
    virtual float getScale() const { return getScaleX(); }
    virtual float getScaleX() const { return scale.x; }
    virtual float getScaleY() const { return scale.y; }

    // Clockwise degrees.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation; }
    void setSkew(Vec2 degrees);
    Vec2 getSkew() const { return skew; }

    virtual void setContentSize(Size value);
    Size getContentSize() const { return contentSize; }
    // The point, as fractions of the size, that lies at the position and about which the node scales and
    // turns.
    virtual void setAnchorPoint(Vec2 value);
    Vec2 getAnchorPoint() const { return anchorPoint; }
    // When set, the position is that of the unscaled lower left corner. Layers and scenes start this way.
    void setIgnoreAnchorPointForPosition(bool value);

    virtual void setVisible(bool value) { visible = value; }
    bool isVisible() const { return visible; }
    // Whether the node and all its ancestors are visible.
    bool isShown() const { return visible && (!parent || parent->isShown()); }

    // Colour and opacity. Any node stores them, but only one that hasOpacity() shows them, and fades and
    // tints leave the others alone. A node that cascades passes its opacity on to its children, and so has
    // one.
    virtual bool hasOpacity() const { return cascadeOpacity; }
    virtual void setOpacity(uint8_t value) { opacity = value; }
    virtual uint8_t getOpacity() const { return opacity; }
    virtual void setColor(Color value) { color = value; }
    // Not virtual, so that a derived class may give the name to a colour of another kind; a node that answers
    // another colour overrides currentColor.
    Color getColor() const { return currentColor(); }
    virtual void setCascadeOpacityEnabled(bool value) { cascadeOpacity = value; }
    virtual bool isCascadeOpacityEnabled() const { return cascadeOpacity; }
    virtual void setCascadeColorEnabled(bool value) { cascadeColor = value; }
    virtual bool isCascadeColorEnabled() const { return cascadeColor; }
    // The node's own, multiplied by what its ancestors cascade.
    virtual uint8_t getDisplayedOpacity() const;
    virtual Color getDisplayedColor() const;

    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }
    void setUserObject(Object* object) { userObject = object; }
    Object* getUserObject() const { return userObject; }

    // Children are kept in drawing order: by z, and equals in the order of their arrival. Those with a
    // negative z are drawn behind their parent. A null child, such as a sprite whose picture is missing, is
    // ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int childTag);
    // A removed node lives until the frame ends, so it may remove itself from anywhere. With `withCleanup`,
    // the actions and schedules of the node and its descendants end; without, they wait for its return.
    void removeChild(Node* child, bool withCleanup = true);
    void removeChildByTag(int childTag, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);
    void setZOrder(int z);
    int getZOrder() const { return zOrder; }

    Node* getParent() const { return parent; }
    // Copy the list before adding or removing children in a loop over it.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    Node* getChildByTag(int childTag) const;
    template <typename T>
    T* getChildByTag(int childTag) const {
        return dynamic_cast<T*>(getChildByTag(childTag));
    }

    // Spaces. A node's own space has its origin at the node's lower left corner.
    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    // The upright box around the node, in its parent's space and in the world.
    Rect getBoundingBox() const;
    Rect getWorldBox() const;

    // The stage.
    virtual void onEnter();
    // Follows onEnter as soon as no scene transition is under way.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Ends the actions and schedules of the node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return running; }

    // Draws the node and its children, if it is visible.
    virtual void visit();
    // Draws the node alone, in its own space.
    virtual void draw() {}

    // Actions. runAction returns the action as it runs, and ignores null.
    Action* runAction(ActionPtr action);
    // Shorthand for a delay followed by a call.
    Action* runAfter(float delay, Callback callback);
    void stopAction(Action* action);
    void stopActionByTag(int actionTag);
    void stopAllActions();
    Action* getActionByTag(int actionTag) const;
    int getRunningActionCount() const;

    // Schedules; see Scheduler. A selector is a method of this node, such as &Clock::tick.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    template <typename Self, typename Method>
    void schedule(Method Self::*selector, float interval = 0) {
        Scheduler::getInstance().schedule(static_cast<Self*>(this), selector, interval, paused);
    }
    template <typename Self, typename Method>
    void scheduleOnce(Method Self::*selector, float delay) {
        Scheduler::getInstance().scheduleOnce(static_cast<Self*>(this), selector, delay, paused);
    }
    template <typename Selector>
    void unschedule(Selector selector) {
        Scheduler::getInstance().unschedule(this, selector);
    }
    void unscheduleAll();

    // These concern the node alone, not its children.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    bool isPaused() const { return paused; }

protected:
    virtual Color currentColor() const { return color; }
    // What visit() does once the node's transform is in place: the children behind, draw(), the children in
    // front. Override it to wrap them in a clip or another render state.
    virtual void drawWithChildren();

private:
    void insertInDrawingOrder(Ref<Node> child);
    void bringOnStage(Node& child);
    Affine computeTransform() const;

    // What the actions read and write in most frames comes first, within the object's first 64 bytes, one
    // or two lines of memory.
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    mutable bool transformIsStale = true;
    bool paused = true;
    bool visible = true;
    uint8_t opacity = kOpaque;
    bool running = false;
    bool leaving = false;
    bool transitionFinished = false;
    bool ignoreAnchor = false;

    Vec2 skew{0, 0};
    Vec2 anchorPoint{0, 0};
    Size contentSize;
    float rotation = 0;
    mutable Affine transform;

    Color color = kWhite;
    bool cascadeOpacity = false;
    bool cascadeColor = false;

    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    int zOrder = 0;
    int tag = kNoTag;
    Ref<Object> userObject;
};

} // namespace engine
