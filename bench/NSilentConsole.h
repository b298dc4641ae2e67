// Standard output goes to /dev/null while a benchmarked conversion prints.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

// Swaps descriptor 1 itself, so nested objects must end in reverse order.
class NSilentConsole {
public:
    NSilentConsole() {
        // Text buffered earlier still reaches the real output.
        std::fflush(stdout);
        m_saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~NSilentConsole() {
        // Without this flush, text buffered meanwhile would appear after the restore.
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
    }
    NSilentConsole(const NSilentConsole&) = delete;
    NSilentConsole& operator=(const NSilentConsole&) = delete;

private:
    int m_saved;
};
