// NApplication: Mervan's start. It prepares the shared drawing resources, records the
// current directory as the application directory, runs the main window and ends the
// program when that window closes. Its header names no toolkit type, so the program's
// entry point needs none.
#pragma once

class NApplication {
public:
    // The program's exit code: 0 once the main window has closed, 1 when the current
    // directory cannot be read.
    int Run(int& argc, char** argv);
};
