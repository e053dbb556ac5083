#include "engine/core/GameThread.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/FadeTransition.h"
#include "tests/engine/Stage.h"

#include <climits>
#include <thread>

namespace engine {
namespace {

using DirectorTest = Stage;
using testing::ElementsAre;
using testing::IsEmpty;

struct Ticker : Node {
    void update(float) override { updated(); }
    void tick() { ticked(); }
    Callback updated;
    Callback ticked;
};

struct Arrival : Scene {
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        ++arrivals;
    }
    int arrivals = 0;
};

TEST_F(DirectorTest, UpdatesRunByPriorityThenTimersThenTasks) {
    for (const int priority : {INT_MAX, 0, INT_MIN}) {
        auto* ticker = add<Ticker>();
        ticker->updated = note(std::to_string(priority));
        ticker->scheduleUpdate(priority);
    }
    auto* timed = add<Ticker>();
    timed->ticked = note("timer");
    timed->schedule(&Ticker::tick);
    std::jthread{[this] { runOnGameThread(note("task")); }}.join();
    step();
    EXPECT_THAT(events, ElementsAre("-2147483648", "0", "2147483647", "timer", "task"));
}

TEST_F(DirectorTest, ASelectorIsNotDoubledAndCanEndItself) {
    auto* ticker = add<Ticker>();
    ticker->ticked = [&] {
        note("tick")();
        if (events.size() == 3) {
            ticker->unschedule(&Ticker::tick);
        }
    };
    ticker->schedule(&Ticker::tick, 5);
    ticker->schedule(&Ticker::tick, 1);
    step(119);
    EXPECT_EQ(events.size(), 1u);
    step();
    EXPECT_EQ(events.size(), 2u);
    step(300);
    EXPECT_EQ(events.size(), 3u);

    ticker->ticked = [&] {
        note("again")();
        ticker->scheduleOnce(&Ticker::tick, 0);
    };
    ticker->scheduleOnce(&Ticker::tick, 0);
    step(2);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(DirectorTest, AFadeRunsInPlaceOfBothScenesAndFreesTheOldOne) {
    const WeakRef<Node> old = add();
    old->runAction(act::forever(act::call(old.get(), [] {})));
    auto* next = make<Arrival>();
    auto* fade = FadeTransition::create(0.5f, next);
    director.replaceScene(fade);
    EXPECT_EQ(runningScene(), scene);

    step(30);
    EXPECT_EQ(runningScene(), fade);
    EXPECT_TRUE(old->isRunning() && next->isRunning());
    EXPECT_FALSE(TouchDispatcher::getInstance().isEnabled());
    EXPECT_EQ(next->arrivals, 0);

    step(2);
    EXPECT_EQ(runningScene(), next);
    EXPECT_EQ(next->arrivals, 1);
    EXPECT_TRUE(TouchDispatcher::getInstance().isEnabled());
    EXPECT_FALSE(old);
}

TEST_F(DirectorTest, TheLastSceneAskedForWins) {
    const WeakRef<Scene> overtaken = Scene::create();
    director.replaceScene(FadeTransition::create(0.5f, overtaken));
    step(10);
    const WeakRef<Scene> skipped = Scene::create();
    skipped->runAction(act::delay(1));
    director.replaceScene(FadeTransition::create(0.5f, skipped));
    auto* last = make<Arrival>();
    director.replaceScene(FadeTransition::create(0.5f, last));
    step(40);
    EXPECT_EQ(runningScene(), last);
    EXPECT_EQ(last->arrivals, 1);
    EXPECT_FALSE(overtaken || skipped);
}

TEST_F(DirectorTest, ObserversMayComeAndGoDuringAPost) {
    auto& center = NotificationCenter::getInstance();
    Node* first = add();
    Node* second = add();
    Node* third = add();
    center.addObserver(first, "bell", [&] {
        center.removeAllObservers(first);
        center.removeObserver(second, "bell");
        center.addObserver(third, "bell", note("third"));
    });
    center.addObserver(second, "bell", note("second"));
    center.post("bell");
    EXPECT_THAT(events, IsEmpty());
    center.post("bell");
    third->removeFromParent();
    step();
    center.post("bell");
    EXPECT_THAT(events, ElementsAre("third"));
}

} // namespace
} // namespace engine
