// Worker thread over QThread; event over a condition variable.

#include "platform/ui/NUiThreads.h"

#include <QEventLoop>
#include <QThread>

#include <chrono>

namespace platform::ui {

NWorkerThread::NWorkerThread() = default;

NWorkerThread::~NWorkerThread() {
    Wait();
}

bool NWorkerThread::Start(std::function<void()> work) {
    if (IsRunning()) return false;
    Wait();
    thread_.reset(QThread::create(std::move(work)));
    thread_->start(QThread::LowestPriority);
    return true;
}

bool NWorkerThread::IsRunning() const {
    return thread_ && !thread_->isFinished();
}

void NWorkerThread::Wait() {
    if (!thread_) return;
    // A worker may be waiting for the GUI thread to answer a sent message: keep answering.
    while (!thread_->wait(5)) {
        QEventLoop loop;
        loop.processEvents(QEventLoop::AllEvents, 5);
    }
}

void NAutoResetEvent::Set() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        set_ = true;
    }
    signal_.notify_one();
}

bool NAutoResetEvent::Wait(int milliseconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!signal_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return set_; }))
        return false;
    set_ = false;
    return true;
}

}  // namespace platform::ui
