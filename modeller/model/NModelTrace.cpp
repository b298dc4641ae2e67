// The trace log of the modeller's building model.
#include "modeller/model/NModelTrace.h"

#include "platform/NPlatform.h"

#include <cstdarg>
#include <vector>

namespace {

std::FILE* g_traceFile = nullptr;

}  // namespace

void SetModelTraceFile(std::FILE* file) {
    g_traceFile = file;
}

void ModelTrace(const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (g_traceFile) {
        std::vfprintf(g_traceFile, format, args);
        va_end(args);
        return;
    }
    // The console gets its own encoding; a trace file keeps the bytes.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length > 0) {
        std::vector<char> text(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        platform::WriteConsole1252(std::string_view(text.data(), static_cast<size_t>(length)));
    }
    va_end(args);
}
