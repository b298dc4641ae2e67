// The GUI program's application object: Qt on the X11 platform, the installed fonts, and an
// event loop that ends when the program's main window closes while other windows stay usable.
#pragma once

#include <memory>
#include <string_view>

class QApplication;

namespace platform::ui {

class NWindow;

class NGuiApplication {
public:
    // The name titles message boxes.
    NGuiApplication(int& argc, char** argv, std::string_view name);
    ~NGuiApplication();

    // Runs the event loop until the main window closes; returns the program's exit code.
    int Run(NWindow& main);

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace platform::ui
