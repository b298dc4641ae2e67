// Helpers of the GUI tests: waiting for a window, answering a modal box, screenshots.
#pragma once

#include "platform/ui/NGuiApplication.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace uitest {

// The tests' application object, made by their entry point.
platform::ui::NGuiApplication& App();

// Shows a window and waits until it is on screen. Without a window manager a window takes
// the focus only once it is mapped, so it is activated then; tests running side by side take
// the focus from each other, so none waits for it (QTest's clicks and keys need none).
inline bool ShowAndWait(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    w.activateWindow();
    return true;
}

// Runs `act` on the first application-modal widget of type T once it appears.
template <typename T>
void WhenModalAppears(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start(20);
}

// Saves a picture of the widget under ui_screenshots/ of the working folder, to look at.
inline bool SaveScreenshot(QWidget& w, const std::string& name) {
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral("ui_screenshots"));
    return w.grab().save(QStringLiteral("ui_screenshots/") + QString::fromStdString(name) + ".png");
}

}  // namespace uitest
