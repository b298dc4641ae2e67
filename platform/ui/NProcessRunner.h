// Starts a program with an argument vector (no command interpreter), from a working folder,
// with standard input from the null device, keeps what it writes, and reports its end to a
// window with a posted message.
#pragma once

#include "platform/ui/NUiMessages.h"

#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace platform::ui {

// The lParam of the end message; its wParam is the exit code (-1 when there is none).
enum NProcessEnd : int { kProcessExited = 0, kProcessCrashed = 1, kProcessFailedToStart = 2 };

class NProcessRunner {
public:
    NProcessRunner();
    // A program still running is killed.
    ~NProcessRunner();
    NProcessRunner(const NProcessRunner&) = delete;
    NProcessRunner& operator=(const NProcessRunner&) = delete;

    // Each argument reaches the program as one, blanks, quotes and ';' included. When the
    // program ends (or cannot start), `message` is posted to `window`. False while one runs.
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingFolder, NWindowHandle window, unsigned message);
    bool IsRunning() const;
    // Standard output and standard error as written, in the order they came.
    std::string Output() const;

private:
    void Report(int exitCode, NProcessEnd end);

    std::unique_ptr<QProcess> process_;
    NWindowHandle window_ = 0;
    unsigned message_ = 0;
    std::string output_;
};

}  // namespace platform::ui
