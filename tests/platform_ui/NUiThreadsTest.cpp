// The auto-reset event and the worker thread.

#include "platform/ui/NUiThreads.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace {

using namespace platform::ui;

// Checks that one successful poll uses up a set event, then steers a worker with two events, one
// that lets its loop begin and one that ends it. The test follows the worker through an atomic
// counter, and joins it before reading a plain variable it wrote.
TEST(AutoResetEvent, ASetWakesOneWaitAndResets) {
    NAutoResetEvent e;
    EXPECT_FALSE(e.Poll());
    e.Set();
    e.Set();  // sets do not add up
    EXPECT_TRUE(e.Poll());
    EXPECT_FALSE(e.Poll());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(e.Wait(30));
    // Five milliseconds less than the wait, to allow for timer granularity.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(25));
}

TEST(AutoResetEvent, AWaitingWorkerWakesOnSet) {
    NAutoResetEvent start;
    NAutoResetEvent stop;
    std::atomic<int> steps{0};
    NWorkerThread worker;
    ASSERT_TRUE(worker.Start([&] {
        // The timeout lets the worker end by itself if the start never comes.
        if (!start.Wait(5000)) return;
        while (!stop.Poll()) {
            ++steps;
            QThread::msleep(1);
        }
    }));
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_FALSE(worker.Start([] {})) << "one function at a time";
    // Gives a worker that did not really wait the time to count a step.
    QThread::msleep(20);
    EXPECT_EQ(steps.load(), 0);
    start.Set();
    while (steps.load() < 3) QThread::msleep(1);
    stop.Set();
    worker.Wait();
    EXPECT_FALSE(worker.IsRunning());
    const int done = steps.load();
    QThread::msleep(10);
    EXPECT_EQ(steps.load(), done);
    // A finished worker starts again.
    bool ran = false;
    ASSERT_TRUE(worker.Start([&] { ran = true; }));
    worker.Wait();
    EXPECT_TRUE(ran);
}

}  // namespace
