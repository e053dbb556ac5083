#include "engine/input/TouchDispatcher.h"
#include "tests/engine/Stage.h"

#include <climits>

namespace engine {
namespace {

using testing::ElementsAre;

struct Pad : Layer {
    bool onTouchBegan(const Touch& touch) override {
        report("began", touch);
        began();
        return true;
    }
    void onTouchMoved(const Touch& touch) override { report("moved", touch); }
    void onTouchEnded(const Touch& touch) override { report("ended", touch); }
    void keyBackClicked() override {
        events->push_back(name + " back");
        began();
    }
    void report(const std::string& what, const Touch& touch) {
        events->push_back(name + " " + what + (touch.isMarked() ? "*" : ""));
        location = touch.getLocation();
    }

    std::string name;
    std::vector<std::string>* events = nullptr;
    Callback began;
    Vec2 location;
};

struct InputTest : Stage {
    Pad* pad(const std::string& name, int priority, bool swallows) {
        auto* layer = add<Pad>();
        layer->name = name;
        layer->events = &events;
        layer->listenForTouches(priority, swallows);
        return layer;
    }
    void finger(TouchPhase phase) { touches.handleDeviceTouch(phase, 0, {100, 20}); }

    TouchDispatcher& touches = TouchDispatcher::getInstance();
};

TEST_F(InputTest, TouchesGoByPriorityUntilSwallowed) {
    pad("last", INT_MAX, true);
    pad("older", 0, true);
    pad("newer", 0, true);
    const Pad* first = pad("first", INT_MIN, false);
    finger(TouchPhase::Began);
    finger(TouchPhase::Ended);
    EXPECT_THAT(events, ElementsAre("first began", "newer began", "first ended", "newer ended"));
    EXPECT_THAT(first->location, IsAt(100, 700));
}

TEST_F(InputTest, DelegatesMayChangeDuringADispatch) {
    Pad* a = pad("a", 1, false);
    Pad* b = pad("b", 2, false);
    Pad* c = pad("c", 3, false);
    a->began = [&] {
        a->removeFromParent();
        b->removeFromParent();
        touches.setPriority(c, -5);
        pad("d", 0, false);
    };
    finger(TouchPhase::Began);
    step();
    finger(TouchPhase::Ended);
    finger(TouchPhase::Began);
    EXPECT_THAT(events, ElementsAre("a began", "c began", "c ended", "c began", "d began"));
}

TEST_F(InputTest, AMarkedTouchWithTheFingersIdIsClaimedApart) {
    const auto hand = makeRef<Touch>(0, Vec2{5, 5}, Touch::Source::Marked);
    Pad* only = pad("pad", 0, true);
    only->began = [&] {
        only->began = nullptr;
        touches.dispatch(TouchPhase::Began, *hand);
    };
    finger(TouchPhase::Began);
    finger(TouchPhase::Ended);
    finger(TouchPhase::Moved);
    touches.dispatch(TouchPhase::Moved, *hand);
    EXPECT_THAT(events, ElementsAre("pad began", "pad began*", "pad ended", "pad moved*"));
}

TEST_F(InputTest, KeysReachOnlyLayersThatAreStillOnStage) {
    Pad* a = pad("a", 0, true);
    Pad* b = pad("b", 0, true);
    a->setKeypadEnabled(true);
    b->setKeypadEnabled(true);
    a->began = [b] { b->removeFromParent(); };
    KeypadDispatcher::getInstance().dispatch(Key::Back);
    EXPECT_THAT(events, ElementsAre("a back"));
}

} // namespace
} // namespace engine
