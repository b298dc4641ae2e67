// The trace log of the modeller's building model.
#include "modeller/model/NModelTrace.h"

#include <cstdarg>

namespace {

std::FILE* g_traceFile = nullptr;

}  // namespace

void SetModelTraceFile(std::FILE* file) {
    g_traceFile = file;
}

std::FILE* GetModelTraceFile() {
    return g_traceFile ? g_traceFile : stdout;
}

void ModelTrace(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(GetModelTraceFile(), format, args);
    va_end(args);
}
