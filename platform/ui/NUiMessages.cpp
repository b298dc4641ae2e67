// The handle registry and the delivery of private messages. The registry is touched only
// on the GUI thread: a message from a worker is carried there first and looked up on arrival.

#include "platform/ui/NUiMessages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <mutex>
#include <unordered_map>

namespace platform::ui {

namespace {

std::unordered_map<NWindowHandle, NMessageTarget*>& Registry() {
    static std::unordered_map<NWindowHandle, NMessageTarget*> registry;
    return registry;
}

NWindowHandle g_lastHandle = 0;

// The object in whose thread messages are delivered: the application's thread.
QObject* Courier() {
    static std::mutex mutex;
    static QPointer<QObject> courier;
    std::lock_guard<std::mutex> lock(mutex);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    if (!courier) {
        auto* object = new QObject;
        object->moveToThread(app->thread());
        object->setParent(app);
        courier = object;
    }
    return courier.data();
}

NMessageResult Deliver(NWindowHandle window, unsigned message, NWParam wParam, NLParam lParam) {
    const auto it = Registry().find(window);
    if (it == Registry().end()) return 0;
    return it->second->OnMessage(message, wParam, lParam);
}

}  // namespace

NWindowHandle RegisterMessageTarget(NMessageTarget* target) {
    const NWindowHandle handle = ++g_lastHandle;
    Registry()[handle] = target;
    return handle;
}

void UnregisterMessageTarget(NWindowHandle handle) {
    Registry().erase(handle);
}

bool PostWindowMessage(NWindowHandle window, unsigned message, NWParam wParam, NLParam lParam) {
    QObject* courier = Courier();
    if (!courier) return false;
    return QMetaObject::invokeMethod(
        courier, [=] { Deliver(window, message, wParam, lParam); }, Qt::QueuedConnection);
}

NMessageResult SendWindowMessage(NWindowHandle window, unsigned message, NWParam wParam, NLParam lParam) {
    QObject* courier = Courier();
    if (!courier) return 0;
    if (QThread::currentThread() == courier->thread()) return Deliver(window, message, wParam, lParam);
    NMessageResult result = 0;
    QMetaObject::invokeMethod(
        courier, [&] { result = Deliver(window, message, wParam, lParam); }, Qt::BlockingQueuedConnection);
    return result;
}

}  // namespace platform::ui
