// The step thread's loop on a thread of its own: an uninterrupted run, pause with single
// steps and resume, stop while paused, stop before start, and the thread's processor time
// over a second of pause.
#include "modeller/thermal/ui/NWallStepper.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Processor time charged so far to the thread behind this clock, in seconds. The difference of two
// readings tells a thread that works from one that sleeps, which wall time can't.
double ThreadSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Runs the step loop on a thread of its own. The atomics are read while that thread runs; sent is
// a plain int, so a test may read it only after join().
struct Stepper {
    NStepEvents events;
    std::atomic<int> steps{0};
    std::atomic<bool> ended{false};
    std::atomic<clockid_t> clock{0};
    int sent = -1;
    std::thread thread;

    void Start(int count) {
        thread = std::thread([this, count] {
            // The thread looks up its own processor clock before entering the loop, so the clock
            // is in place once the first step has been counted.
            clockid_t c;
            pthread_getcpuclockid(pthread_self(), &c);
            clock = c;
            sent = NStepLoop::Run(
                events, [this] { ++steps; }, count);
            ended = true;
        });
    }
    template <class Pred>
    bool WaitFor(Pred pred, std::chrono::milliseconds limit = 10s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // A failed ASSERT leaves the test with the loop still running, and destroying a joinable
    // std::thread ends the program. Stop is signalled first so that join() can return.
    ~Stepper() {
        if (thread.joinable()) {
            events.Signal(NStepEvent::Stop);
            thread.join();
        }
    }
};

TEST(StepLoop, UninterruptedRunSendsEveryStepPaced) {
    Stepper s;
    s.Start(20);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(s.steps, 0) << "nothing before start";
    const auto begin = std::chrono::steady_clock::now();
    s.events.Signal(NStepEvent::Start);
    s.thread.join();
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    EXPECT_EQ(s.sent, 20);
    EXPECT_EQ(s.steps, 20);
    // 20 steps of 50 ms make at least 1 s. Only the lower bound is tested, since a loaded machine
    // may take longer.
    EXPECT_GE(elapsed, 20 * 50ms);
}

TEST(StepLoop, PauseSingleStepsResumeAndStop) {
    Stepper s;
    s.Start(168);
    s.events.Signal(NStepEvent::Start);
    ASSERT_TRUE(s.WaitFor([&] { return s.steps >= 3; }));
    s.events.Signal(NStepEvent::Pause);
    // The loop clears Pause when it takes it. The sleep after that lets a step already under way
    // be counted before the paused total is read.
    ASSERT_TRUE(s.WaitFor([&] { return !s.events.IsSignalled(NStepEvent::Pause); }));
    std::this_thread::sleep_for(120ms);
    const int paused = s.steps;

    // A second of pause: the thread waits, it does not spin.
    const double cpuBefore = ThreadSeconds(s.clock);
    std::this_thread::sleep_for(1s);
    const double cpu = ThreadSeconds(s.clock) - cpuBefore;
    EXPECT_EQ(s.steps, paused);
    EXPECT_LT(cpu, 0.01) << "processor seconds while paused";
    std::printf("step thread processor time over 1 s of pause: %.6f s\n", cpu);

    for (int single = 1; single <= 2; ++single) {
        s.events.Signal(NStepEvent::Step);
        ASSERT_TRUE(s.WaitFor([&] { return s.steps == paused + single; }));
        // 150 ms is three step periods, so a loop that went on running after the single step would
        // show extra steps here.
        std::this_thread::sleep_for(150ms);
        EXPECT_EQ(s.steps, paused + single) << "a single step is one hour";
    }
    s.events.Signal(NStepEvent::Resume);
    ASSERT_TRUE(s.WaitFor([&] { return s.steps >= paused + 5; }));
    s.events.Signal(NStepEvent::Pause);
    std::this_thread::sleep_for(120ms);
    s.events.Signal(NStepEvent::Stop);
    ASSERT_TRUE(s.WaitFor([&] { return s.ended.load(); }));
    s.thread.join();
    EXPECT_LT(s.sent, 168);
    EXPECT_EQ(s.sent, s.steps);
}

TEST(StepLoop, StopBeforeStartSendsNothing) {
    Stepper s;
    s.Start(168);
    s.events.Signal(NStepEvent::Stop);
    ASSERT_TRUE(s.WaitFor([&] { return s.ended.load(); }));
    s.thread.join();
    // Stop must also end the wait for Start, and the loop then reports that no step was sent.
    EXPECT_EQ(s.sent, 0);

    // Starting a run resets what the previous one left.
    s.events.Signal(NStepEvent::Pause);
    s.events.ResetAll();
    for (NStepEvent e :
         {NStepEvent::Start, NStepEvent::Pause, NStepEvent::Step, NStepEvent::Resume, NStepEvent::Stop})
        EXPECT_FALSE(s.events.IsSignalled(e));
}

}  // namespace
