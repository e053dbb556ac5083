#include "tests/engine/Stage.h"

namespace engine {
namespace {

using ActionTest = Stage;
using testing::ElementsAre;
using testing::IsEmpty;

// The first frame of an action shows its start.
constexpr int kHalfSecond = 31;

TEST_F(ActionTest, MovementsPassTheirMiddleAndEndWhereTheyShould) {
    struct Case {
        ActionPtr action;
        Vec2 middle;
        Vec2 end;
    };
    const auto slide = [] { return act::moveBy(1, {100, 0}); };
    const Case cases[] = {
        {act::moveTo(1, {30, 50}), {20, 30}, {30, 50}},
        {slide()->reverse(), {-40, 10}, {-90, 10}},
        {act::jumpBy(1, {100, 0}, 40, 1), {60, 50}, {110, 10}},
        {act::bezierTo(1, {{10, 90}, {90, 90}, {90, 10}}), {50, 70}, {90, 10}},
        {act::spawn(slide(), act::moveBy(0.5f, {0, 20})), {60, 30}, {110, 30}},
        {act::repeat(act::moveBy(0.25f, {10, 0}), 4), {30, 10}, {50, 10}},
        {act::sequence(act::moveBy(0.5f, {8, 0}), act::moveBy(0.5f, {0, 8}))->reverse(), {10, 2}, {2, 2}},
        {act::ease(Ease::SineOut, slide()), {80.71, 10}, {110, 10}},
        {act::ease(Ease::ExponentialIn, slide()), {13.125, 10}, {110, 10}},
        {act::ease(Ease::BounceOut, slide()), {86.5625, 10}, {110, 10}},
        {act::easeIn(slide(), 2)->clone(), {35, 10}, {110, 10}},
        {act::easeIn(slide(), 2)->reverse(), {-65, 10}, {-90, 10}},
        {act::elasticOut(slide(), 1), {113.125, 10}, {110, 10}},
    };
    for (int index = 0; const auto& [action, middle, end] : cases) {
        SCOPED_TRACE(index++);
        Node* node = add();
        node->setPosition({10, 10});
        node->runAction(action);
        step(kHalfSecond);
        EXPECT_THAT(node->getPosition(), IsAt(middle.x, middle.y));
        step(29);
        EXPECT_EQ(node->getRunningActionCount(), 1);
        step();
        EXPECT_THAT(node->getPosition(), IsAt(end.x, end.y));
        EXPECT_EQ(node->getRunningActionCount(), 0);
    }
}

TEST_F(ActionTest, PropertiesGoFromWhereTheyStand) {
    Node* node = add();
    node->setCascadeOpacityEnabled(true);
    node->setRotation(350);
    node->setScale(2);
    node->runAction(act::spawn(act::rotateTo(1, 10), act::scaleBy(1, 2, -1), act::fadeTo(1, 55),
                               act::tintTo(1, {55, 255, 155}), act::skewBy(1, 20, 0)));
    step(kHalfSecond);
    EXPECT_NEAR(node->getRotation(), 360, 0.01);
    EXPECT_NEAR(node->getScaleX(), 3, 0.01);
    EXPECT_NEAR(node->getScaleY(), 0, 0.01);
    EXPECT_NEAR(node->getOpacity(), 155, 1);
    EXPECT_NEAR(node->getColor().b, 205, 1);
    EXPECT_THAT(node->getSkew(), IsAt(10, 0));
}

TEST_F(ActionTest, CallsRunOnceWhateverSurroundsThem) {
    const auto call = [this] { return act::call(note("call")); };
    const std::pair<ActionPtr, size_t> cases[] = {
        {act::sequence(act::delay(0), act::moveBy(0, {1, 1}), call()), 1},
        {act::sequence(act::removeSelf(), call()), 1},
        {act::spawn(call(), act::delay(0.5f)), 1},
        {act::elasticOut(act::sequence(act::scaleTo(1, 2), call())), 1},
        {act::ease(Ease::BounceOut, act::sequence(act::delay(0.8f), call(), act::delay(0.2f))), 1},
        {act::repeat(call(), 3), 3},
        {act::repeat(act::sequence(act::delay(0.1f), call()), 7), 7},
        {act::forever(act::sequence(act::delay(0.125f), call())), 16},
        {act::forever(act::sequence(call(), act::delay(0.1f), act::removeSelf())), 1},
    };
    for (int index = 0; const auto& [action, calls] : cases) {
        // Held here, since some of the cases remove the node themselves.
        const Ref<Node> node = add();
        node->runAction(action);
        step(122);
        node->removeFromParent();
        EXPECT_EQ(takeEvents().size(), calls) << "case " << index++;
    }
}

TEST_F(ActionTest, WaitsOffStageAndKeepsItsNodesAlive) {
    const WeakRef<Node> node = Node::create();
    const WeakRef<Node> listener = Node::create();
    node->runAfter(0.1f, {listener.get(), note("late")});
    step(60);
    ASSERT_TRUE(node && listener);
    EXPECT_THAT(events, IsEmpty());

    scene->addChild(node);
    node->pauseSchedulerAndActions();
    step(60);
    EXPECT_THAT(events, IsEmpty());
    node->resumeSchedulerAndActions();
    step(7);
    EXPECT_THAT(events, ElementsAre("late"));
    EXPECT_FALSE(listener);
}

TEST_F(ActionTest, StopsByTagAndServesTwoNodesThroughACopy) {
    const ActionPtr slide = act::tagged(7, act::sequence(act::moveBy(1, {60, 0}), act::hide()));
    Node* first = add();
    Node* second = add();
    first->runAction(slide);
    second->runAction(slide);
    step(kHalfSecond);
    second->stopActionByTag(7);
    step(60);
    EXPECT_THAT(first->getPosition(), IsAt(60, 0));
    EXPECT_THAT(second->getPosition(), IsAt(30, 0));
    EXPECT_TRUE(second->isVisible());
}

// A step may stop runs before and after its own, stop its own, and start others; the places of the runs
// that ended serve the runs started later.
TEST_F(ActionTest, StepsThatStopAndStartRunsLeaveEveryOtherRunAsItWas) {
    Node* earlier = add();
    Node* stopper = add();
    Node* later = add();
    Node* starter = add();
    Node* quitter = add();
    earlier->runAction(act::moveBy(1, {60, 0}));
    stopper->runAction(act::sequence(act::delay(0.5f), act::call([=] {
                                         earlier->stopAllActions();
                                         later->stopAllActions();
                                     })));
    later->runAction(act::moveBy(1, {60, 0}));
    starter->runAction(act::sequence(act::delay(0.5f), act::call([=] {
                                         starter->runAction(act::moveBy(0.5f, {0, 40}));
                                     })));
    quitter->runAction(act::forever(act::sequence(act::delay(0.25f), act::call([=] {
                                                      quitter->stopAllActions();
                                                      quitter->runAction(act::moveBy(0.5f, {20, 0}));
                                                  }))));
    step(kHalfSecond);
    EXPECT_THAT(earlier->getPosition(), IsAt(30, 0));
    EXPECT_THAT(later->getPosition(), IsAt(29, 0));
    EXPECT_THAT(starter->getPosition(), IsAt(0, 0));
    step(kHalfSecond);
    EXPECT_THAT(starter->getPosition(), IsAt(0, 40));
    EXPECT_THAT(quitter->getPosition(), IsAt(20, 0));

    Node* fresh = add();
    for (int i = 0; i < 8; ++i) {
        fresh->runAction(act::moveBy(0.5f, {10, 0}));
    }
    step(kHalfSecond);
    EXPECT_THAT(fresh->getPosition(), IsAt(80, 0));
    for (const Node* node : {earlier, stopper, later, starter, quitter, fresh}) {
        EXPECT_EQ(node->getRunningActionCount(), 0);
    }
    EXPECT_THAT(earlier->getPosition(), IsAt(30, 0));
}

} // namespace
} // namespace engine
