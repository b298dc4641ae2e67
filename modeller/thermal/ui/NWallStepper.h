// The pacing of the wall calculation's step thread: the five events it is steered with
// (start, pause, step, resume, stop), each with its own state, and the loop that asks for
// one hour at most every 50 ms while running or for a single step, waiting on a monotonic
// clock in between.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

enum class NStepEvent { Start, Pause, Step, Resume, Stop };

class NStepEvents {
public:
    // Each event stays signalled until the loop takes it.
    void Signal(NStepEvent event);
    void ResetAll();
    bool IsSignalled(NStepEvent event) const;

    // Waits without limit for start; false when stop came first (start is then left as it is).
    bool WaitForStart();
    // Takes the first signalled event of pause, step, resume and stop, in that order,
    // waiting until the deadline when none is; false when none came.
    bool TakeNext(std::chrono::steady_clock::time_point deadline, NStepEvent& taken);

private:
    static int Bit(NStepEvent event) { return 1 << static_cast<int>(event); }

    mutable std::mutex m_mutex;
    std::condition_variable m_signal;
    int m_set = 0;
};

class NStepLoop {
public:
    static constexpr std::chrono::milliseconds kStepInterval{50};

    // Waits for start, then calls sendStep (which returns once the hour is handled) up to
    // `steps` times, paced and steered by the events; returns the number of steps sent.
    static int Run(NStepEvents& events, const std::function<void()>& sendStep, int steps);
};
