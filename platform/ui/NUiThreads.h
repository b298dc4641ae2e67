// A worker thread that reports to the GUI thread through window messages, and the
// auto-reset event the threads are steered with.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace platform::ui {

// Runs one function at the lowest priority. The function talks to windows only through
// PostWindowMessage and SendWindowMessage.
class NWorkerThread {
public:
    NWorkerThread();
    // Waits for a running function, still delivering messages to the GUI thread meanwhile.
    ~NWorkerThread();
    NWorkerThread(const NWorkerThread&) = delete;
    NWorkerThread& operator=(const NWorkerThread&) = delete;

    // False when a function is still running.
    bool Start(std::function<void()> work);
    bool IsRunning() const;
    // Returns when the function has ended; the GUI thread keeps delivering messages.
    void Wait();

private:
    std::unique_ptr<QThread> thread_;
};

// Set wakes one waiter, or the next one, and the event is reset by that wake.
class NAutoResetEvent {
public:
    void Set();
    // True when the event was set, which resets it; waits at most the given time.
    bool Wait(int milliseconds);
    // Wait without waiting.
    bool Poll() { return Wait(0); }

private:
    std::mutex mutex_;
    std::condition_variable signal_;
    bool set_ = false;
};

}  // namespace platform::ui
