// Application start: the xcb platform, whose window positions the windows rely on, unless
// the environment names another one.

#include "platform/ui/NGuiApplication.h"

#include "platform/ui/NUiFont.h"
#include "platform/ui/NUiText.h"
#include "platform/ui/NWindow.h"

#include <QApplication>

namespace platform::ui {

NGuiApplication::NGuiApplication(int& argc, char** argv, std::string_view name) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(ToQString(name));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(MakeFont("MS Sans Serif", 11));
}

NGuiApplication::~NGuiApplication() = default;

int NGuiApplication::Run(NWindow& main) {
    main.quitsApplication_ = true;
    if (main.isHidden()) main.ShowModeless();
    return QApplication::exec();
}

}  // namespace platform::ui
