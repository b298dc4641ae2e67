// Numbered private messages between windows, addressed by handle. A handle names a window
// while it exists; a message to a window that has gone is dropped.
#pragma once

#include "platform/ui/NUiTypes.h"

#include <cstdint>

namespace platform::ui {

// 0 names no window; handles are never reused.
using NWindowHandle = uint32_t;

// What a window implements to receive private messages.
class NMessageTarget {
public:
    virtual ~NMessageTarget() = default;
    virtual NMessageResult OnMessage(unsigned message, NWParam wParam, NLParam lParam) = 0;
};

// Registration, done by the window base on the GUI thread.
NWindowHandle RegisterMessageTarget(NMessageTarget* target);
void UnregisterMessageTarget(NWindowHandle handle);

// Queues the message for the window; from any thread. Messages posted from one thread
// arrive in the order they were posted. Returns false when there is no application.
bool PostWindowMessage(NWindowHandle window, unsigned message, NWParam wParam, NLParam lParam);

// Runs the window's handler and returns its result. On the GUI thread the handler runs at
// once; from another thread the call waits until the GUI thread has run it. A window that
// does not exist gives 0.
NMessageResult SendWindowMessage(NWindowHandle window, unsigned message, NWParam wParam, NLParam lParam);

}  // namespace platform::ui
