// The step thread's events and loop.
#include "modeller/thermal/ui/NWallStepper.h"

// Keeps signalled events as bits of one mutex-guarded mask and paces a loop of steps by them.
// Signal sets a bit and wakes the waiting loop; WaitForStart and TakeNext clear the bit they act
// on, so an event signalled twice before it is taken counts once. Run waits for start, then
// alternates between sending a due step and waiting in TakeNext for an event or the next due time.
void NStepEvents::Signal(NStepEvent event) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_set |= Bit(event);
    }
    m_signal.notify_all();
}

void NStepEvents::ResetAll() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_set = 0;
}

bool NStepEvents::IsSignalled(NStepEvent event) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return (m_set & Bit(event)) != 0;
}

bool NStepEvents::WaitForStart() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_signal.wait(lock, [this] { return (m_set & (Bit(NStepEvent::Start) | Bit(NStepEvent::Stop))) != 0; });
    if ((m_set & Bit(NStepEvent::Start)) == 0) return false;
    m_set &= ~Bit(NStepEvent::Start);
    return true;
}

bool NStepEvents::TakeNext(std::chrono::steady_clock::time_point deadline, NStepEvent& taken) {
    // With pause and resume both pending, pause is taken first and resume on the next call, so the
    // loop ends up running.
    static constexpr NStepEvent kOrder[] = {NStepEvent::Pause, NStepEvent::Step, NStepEvent::Resume,
                                            NStepEvent::Stop};
    int steering = 0;
    for (NStepEvent e : kOrder) steering |= Bit(e);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_signal.wait_until(lock, deadline, [&] { return (m_set & steering) != 0; })) return false;
    for (NStepEvent e : kOrder) {
        if (m_set & Bit(e)) {
            m_set &= ~Bit(e);
            taken = e;
            return true;
        }
    }
    return false;
}

int NStepLoop::Run(NStepEvents& events, const std::function<void()>& sendStep, int steps) {
    using Clock = std::chrono::steady_clock;
    // Taken before the wait for start: if start comes more than 50 ms later, the first step goes
    // out at once.
    Clock::time_point last = Clock::now();
    if (!events.WaitForStart()) return 0;
    int sent = 0;
    bool running = true;
    bool single = false;
    while (sent < steps) {
        if ((running || single) && Clock::now() - last > kStepInterval) {
            sendStep();
            ++sent;
            // Counted from the end of sendStep, so a slow step delays the next one instead of
            // causing a burst.
            last = Clock::now();
            single = false;
        }
        // Until the next step is due, or a 50 ms timeout while nothing is to be sent.
        const Clock::time_point deadline = running || single
                                               ? last + kStepInterval + std::chrono::milliseconds(1)
                                               : Clock::now() + kStepInterval;
        NStepEvent event;
        if (!events.TakeNext(deadline, event)) continue;
        if (event == NStepEvent::Pause) {
            running = false;
            single = false;
        } else if (event == NStepEvent::Step) {
            single = true;
        } else if (event == NStepEvent::Resume) {
            running = true;
        } else if (event == NStepEvent::Stop) {
            break;
        }
    }
    return sent;
}
