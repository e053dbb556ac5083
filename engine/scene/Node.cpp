/*
 * Keeps a tree of nodes and walks it for placement, stage events and drawing. The placement
 * setters store a value and mark the local transform stale; it is rebuilt when next asked for, and
 * world transforms multiply it up the parent chain. Children sit in one list sorted by z, which
 * drawWithChildren() relies on. Stage hooks run down the tree and may change it meanwhile, so
 * those walks use a copy of the list and check the running, leaving and transitionFinished flags.
 * Actions and schedules are passed on to ActionManager and Scheduler.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Treats 255 as one and rounds down: 128 and 128 give 16384 / 255 = 64. The product is computed as
// int, so it does not overflow a byte.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}

// Hooks may add and remove children, so this goes over those that were there at the start and still are.
template <typename Function>
void forEachChild(Node& node, Function function) {
    // The copy holds a Ref to each child, so a child that a hook removes stays valid until the
    // loop has passed it.
    for (const auto& child : std::vector{node.getChildren()}) {
        if (child->getParent() == &node) {
            function(*child);
        }
    }
}

} // namespace

Node* Node::create() {
    return make<Node>();
}

Node::~Node() {
    // A child may outlive this node if something else holds it, and must not keep a pointer to a
    // dead parent.
    for (const auto& child : children) {
        child->parent = nullptr;
    }
}

void Node::setPosition(Vec2 value) {
    position = value;
    transformIsStale = true;
}

void Node::setScale(float value) {
    setScaleX(value);
    setScaleY(value);
}

void Node::setScaleX(float value) {
    scale.x = value;
    transformIsStale = true;
}

void Node::setScaleY(float value) {
    scale.y = value;
    transformIsStale = true;
}

void Node::setRotation(float degrees) {
    rotation = degrees;
    transformIsStale = true;
}

void Node::setSkew(Vec2 degrees) {
    skew = degrees;
    transformIsStale = true;
}

void Node::setContentSize(Size value) {
    contentSize = value;
    transformIsStale = true;
}

void Node::setAnchorPoint(Vec2 value) {
    anchorPoint = value;
    transformIsStale = true;
}

void Node::setIgnoreAnchorPointForPosition(bool value) {
    ignoreAnchor = value;
    transformIsStale = true;
}

uint8_t Node::getDisplayedOpacity() const {
    // Climbs for as long as the parent cascades: 128 under a cascading parent of 128 shows as 64.
    // The call names Node:: to skip overrides in the parent, so the opacities multiplied are the
    // ones stored in Node.
    return parent && parent->cascadeOpacity ? multiply(opacity, parent->Node::getDisplayedOpacity())
                                            : opacity;
}

Color Node::getDisplayedColor() const {
    if (!parent || !parent->cascadeColor) {
        return color;
    }
    const Color tint = parent->Node::getDisplayedColor();
    return {multiply(color.r, tint.r), multiply(color.g, tint.g), multiply(color.b, tint.b)};
}

void Node::addChild(Node* child) {
    if (child) {
        addChild(child, child->zOrder);
    }
}

void Node::addChild(Node* child, int z) {
    if (child) {
        addChild(child, z, child->tag);
    }
}

void Node::addChild(Node* child, int z, int childTag) {
    if (!child) {
        return;
    }
    assert(!child->parent && "a node has one parent");
    child->parent = this;
    child->zOrder = z;
    child->tag = childTag;
    // The child has its parent and its place in the list before it goes on stage, so its onEnter
    // can already use both.
    insertInDrawingOrder(child);
    if (running) {
        bringOnStage(*child);
    }
}

void Node::insertInDrawingOrder(Ref<Node> child) {
    // The upper bound puts a newcomer after its equals: with z values 0, 0, 1, a new 0 goes in at
    // index 2.
    const auto place = std::ranges::upper_bound(children, child->zOrder, {}, &Node::zOrder);
    children.insert(place, std::move(child));
}

void Node::bringOnStage(Node& child) {
    // While onEnter walks the children, the hook of one may take this node off stage, and then the
    // rest stay off too. It may also remove and add back a sibling, which is then already running
    // when the walk gets to it.
    if (!running || child.running) {
        return;
    }
    child.onEnter();
    if (!child.parent) {
        // It removed itself on the way in, perhaps before it counted as being on stage.
        if (child.running) {
            child.onExit();
        }
    } else if (transitionFinished && child.running && !child.transitionFinished) {
        // A child that joins after the transition is over would otherwise miss this call, since
        // the parent's own round has passed.
        child.onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool withCleanup) {
    // The leaving flag stops recursion: a child that calls removeFromParent() in its onExit or
    // cleanup comes back here and returns at once.
    if (!child || child->parent != this || child->leaving) {
        return;
    }
    // The child still has its parent while it hears of its exit.
    child->leaving = true;
    if (child->running) {
        child->onExit();
    }
    if (withCleanup) {
        child->cleanup();
    }
    child->leaving = false;
    child->parent = nullptr;

    // Looked up only now, because the hooks above may have added or removed siblings and so moved
    // the child within the list.
    const auto place = std::ranges::find(children, child, &Ref<Node>::get);
    // Must come before the erase, which drops the list's own Ref: the child may be the very object
    // whose method is running.
    releaseAtEndOfFrame(*place);
    children.erase(place);
}

void Node::removeChildByTag(int childTag, bool withCleanup) {
    removeChild(getChildByTag(childTag), withCleanup);
}

void Node::removeAllChildren(bool withCleanup) {
    forEachChild(*this, [&](Node& child) { removeChild(&child, withCleanup); });
}

void Node::removeFromParent(bool withCleanup) {
    if (parent) {
        parent->removeChild(this, withCleanup);
    }
}

void Node::setZOrder(int z) {
    zOrder = z;
    if (parent) {
        // Holds the node while it is out of the list. It goes back in behind its equals in the
        // list, so setting the same z again still brings it in front of them.
        Ref<Node> self{this};
        std::erase(parent->children, this);
        parent->insertInDrawingOrder(std::move(self));
    }
}

Node* Node::getChildByTag(int childTag) const {
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

Affine Node::computeTransform() const {
    Affine result{{scale.x, 0}, {0, scale.y}, position};
    if (rotation != 0) {
        const float sine = std::sin(glm::radians(rotation));
        const float cosine = std::cos(glm::radians(rotation));
        // Positive angles turn clockwise with y up: at 90 degrees the sine is 1 and the cosine 0,
        // so the x axis becomes (0, -1) and points down.
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    if (skew != Vec2{0, 0}) {
        const Vec2 slope = glm::tan(glm::radians(skew));
        // The skew is multiplied on the right, so it acts before scale and rotation. A skew of
        // (45, 0) has slope (1, 0): a point one unit up also moves one unit right.
        result = result * Affine{{1, slope.y}, {slope.x, 1}, {0, 0}};
    }
    // Shifts the origin so that the anchor lands on the position. Size 100 x 50 with a centred
    // anchor gives pivot (50, 25); at position (200, 100) and scale 2 the origin is (100, 50).
    // With ignoreAnchor the pivot is added back, giving (150, 75), so that at scale 1 the corner
    // lies exactly on the position.
    const Vec2 pivot = contentSize.at(anchorPoint.x, anchorPoint.y);
    result.origin = result.apply(-pivot) + (ignoreAnchor ? pivot : Vec2{0, 0});
    return result;
}

const Affine& Node::getNodeToParentTransform() const {
    // Reads and clears the flag in one step. A new setter that affects computeTransform() must set
    // it, or the old matrix stays in use.
    if (std::exchange(transformIsStale, false)) {
        transform = computeTransform();
    }
    return transform;
}

Affine Node::getNodeToWorldTransform() const {
    return parent ? parent->getNodeToWorldTransform() * getNodeToParentTransform()
                  : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getNodeToWorldTransform().inverse().apply(world);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{{0, 0}, contentSize});
}

Rect Node::getWorldBox() const {
    return getNodeToWorldTransform().apply(Rect{{0, 0}, contentSize});
}

void Node::onEnter() {
    // Set before the children are visited, because bringOnStage() does nothing while the parent is
    // not running.
    running = true;
    resumeSchedulerAndActions();
    forEachChild(*this, [this](Node& child) { bringOnStage(child); });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished = true;
    forEachChild(*this, [](Node& child) {
        // A child that a sibling's hook removed and added back has already had this call from
        // bringOnStage().
        if (child.running && !child.transitionFinished) {
            child.onEnterTransitionDidFinish();
        }
    });
}

void Node::onExit() {
    // Cleared first, so that a child added by one of the exit hooks below is not brought on stage.
    running = false;
    transitionFinished = false;
    pauseSchedulerAndActions();
    forEachChild(*this, [](Node& child) {
        if (child.running) {
            child.onExit();
        }
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::visit() {
    if (!visible) {
        return;
    }
    Renderer& renderer = Renderer::getInstance();
    renderer.pushTransform(getNodeToParentTransform());
    drawWithChildren();
    renderer.popTransform();
}

void Node::drawWithChildren() {
    // By index: a child may change the list while it is visited.
    size_t i = 0;
    // Relies on the z order and shares the index with the loop below: for z values -1, 0, 2 it
    // stops at index 1, the node draws itself, and the other two follow.
    for (; i < children.size() && children[i]->zOrder < 0; ++i) {
        children[i]->visit();
    }
    draw();
    for (; i < children.size(); ++i) {
        children[i]->visit();
    }
}

Action* Node::runAction(ActionPtr action) {
    return action ? ActionManager::getInstance().run(*this, std::move(action)) : nullptr;
}

Action* Node::runAfter(float delay, Callback callback) {
    return runAction(act::sequence(act::delay(delay), act::call(std::move(callback))));
}

void Node::stopAction(Action* action) {
    ActionManager::getInstance().stop(*this, action);
}

void Node::stopActionByTag(int actionTag) {
    stopAction(getActionByTag(actionTag));
}

void Node::stopAllActions() {
    ActionManager::getInstance().stopAll(*this);
}

Action* Node::getActionByTag(int actionTag) const {
    return ActionManager::getInstance().findByTag(*this, actionTag);
}

int Node::getRunningActionCount() const {
    return ActionManager::getInstance().count(*this);
}

void Node::scheduleUpdate(int priority) {
    // Passes the current pause state on, so that a schedule set up before onEnter waits until the
    // node is on stage.
    Scheduler::getInstance().scheduleUpdate(this, priority, paused);
}

void Node::unscheduleUpdate() {
    Scheduler::getInstance().unscheduleUpdate(this);
}

void Node::unscheduleAll() {
    Scheduler::getInstance().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
    paused = true;
    Scheduler::getInstance().setPaused(this, true);
}

void Node::resumeSchedulerAndActions() {
    paused = false;
    Scheduler::getInstance().setPaused(this, false);
}

} // namespace engine
