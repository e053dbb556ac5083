#include "tests/engine/Stage.h"

namespace engine {
namespace {

using NodeTest = Stage;
using testing::ElementsAre;

struct Hooked : Node {
    void onEnter() override {
        entering();
        Node::onEnter();
    }
    void onExit() override {
        exiting();
        Node::onExit();
    }
    Callback entering;
    Callback exiting;
};

TEST_F(NodeTest, TurnsClockwiseAndScalesAboutItsAnchor) {
    Node* node = add();
    node->setContentSize({100, 50});
    node->setAnchorPoint(anchor::kCenter);
    node->setPosition({300, 200});
    node->setScale(2);
    node->setRotation(90);
    Node* child = Node::create();
    node->addChild(child);

    EXPECT_THAT(node->convertToWorldSpace({100, 25}), IsAt(300, 100));
    EXPECT_THAT(child->convertToWorldSpace({0, 0}), IsAt(250, 300));
    EXPECT_THAT(child->convertToNodeSpace({300, 200}), IsAt(50, 25));
    EXPECT_THAT(node->getBoundingBox().origin, IsAt(250, 100));

    node->setRotation(0);
    node->setSkew({45, 0});
    EXPECT_THAT(node->convertToWorldSpace({50, 50}), IsAt(350, 250));

    node->setScale(0);
    EXPECT_FALSE(Rect(0, 0, 100, 50).contains(node->convertToNodeSpace({300, 200})));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerButScalesAboutItsCentre) {
    auto* layer = add<Layer>();
    layer->setPosition({10, 20});
    EXPECT_THAT(layer->convertToWorldSpace({0, 0}), IsAt(10, 20));
    layer->setScale(0.5f);
    EXPECT_THAT(layer->convertToWorldSpace({0, 0}), IsAt(330, 200));
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    const auto tags = [this] {
        std::vector<int> result;
        std::ranges::transform(scene->getChildren(), std::back_inserter(result), &Node::getTag);
        return result;
    };
    for (const auto& [tag, z] : {std::pair{1, 0}, {2, 5}, {3, 0}, {4, -1}}) {
        scene->addChild(Node::create(), z, tag);
    }
    EXPECT_THAT(tags(), ElementsAre(4, 1, 3, 2));
    scene->getChildByTag(1)->setZOrder(5);
    EXPECT_THAT(tags(), ElementsAre(4, 3, 2, 1));
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereAskedFor) {
    Node* group = add();
    Node* child = Node::create();
    group->addChild(child);
    group->runAction(act::fadeOut(0));
    step();
    EXPECT_EQ(group->getOpacity(), 255);

    group->setOpacity(51);
    child->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    group->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
}

TEST_F(NodeTest, MayRemoveItselfWhileEnteringOrLeaving) {
    auto* early = make<Hooked>();
    early->entering = [early] { early->removeFromParent(); };
    scene->addChild(early);
    EXPECT_FALSE(early->isRunning());

    auto* late = add<Hooked>();
    late->exiting = [&] {
        note("exit")();
        late->removeFromParent();
    };
    late->removeFromParent();
    EXPECT_THAT(events, ElementsAre("exit"));
    EXPECT_TRUE(scene->getChildren().empty());

    const WeakRef<Node> watched[] = {early, late};
    EXPECT_TRUE(watched[0] && watched[1]);
    step();
    EXPECT_FALSE(watched[0] || watched[1]);
}

TEST_F(NodeTest, ACallbackDoesNotOutliveItsTarget) {
    Node* target = add();
    const Callback callback{target, note("called")};
    callback();
    target->removeFromParent();
    step();
    callback();
    EXPECT_THAT(events, ElementsAre("called"));
}

} // namespace
} // namespace engine
