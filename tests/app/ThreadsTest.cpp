/*
 * Checks the two ways in which work passes between threads: EngineHelper gathers tasks from other
 * threads and runs them on the game thread when the scheduler is updated, and NetworkIO runs the
 * tasks sent to it in order on a worker.
 */
#include "app/EngineHelper.h"
#include "app/NetworkIO.h"
#include "engine/core/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EngineHelperTest, OneDrainRunsEverythingInOrderOnTheGameThread) {
    const auto gameThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    const auto note = [&](const char* name) {
        return [&, name] { ran.push_back(std::this_thread::get_id() == gameThread ? name : "elsewhere"); };
    };

    // Pushed first but noted last: the inner task joins the queue behind the others, and the same
    // drain still gets to it.
    EngineHelper::push([&] { EngineHelper::push(note("pushed by a task")); });
    EngineHelper::push(nullptr);
    // Joined at once, so that the worker's place in the queue is certain.
    std::thread{[&] { EngineHelper::push(note("from a worker")); }}.join();
    EngineHelper::push(note("from the game"));

    // A drain is not yet due after 0.25 seconds, but it is after 0.25 + 0.1 = 0.35.
    engine::Scheduler::getInstance().update(0.25f);
    EXPECT_THAT(ran, IsEmpty());
    engine::Scheduler::getInstance().update(0.1f);
    EXPECT_THAT(ran, ElementsAre("from a worker", "from the game", "pushed by a task"));
}

// Destruction follows creation at once, so it often comes before the worker has even begun.
TEST(NetworkIOTest, FinishesEveryTaskInOrderBeforeItDies) {
    for (int count = 0; count < 50; ++count) {
        std::vector<int> ran;
        auto worker = NetworkIO::createNetworkIO();
        for (int task = 0; task < count; ++task) {
            worker->send([&ran, task] { ran.push_back(task); });
        }
        // Has to wait for the last task, as the vector is read below without a lock.
        worker.reset();

        std::vector<int> expected(count);
        std::iota(expected.begin(), expected.end(), 0);
        ASSERT_EQ(ran, expected);
    }
}
