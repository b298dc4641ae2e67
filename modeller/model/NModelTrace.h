// The trace log of the modeller's building model: where its checks and debug
// prints go. Standard output unless the modeller names a file; nothing here
// waits for a key.
#pragma once

#include <cstdio>

// The file the prints write to; null goes back to standard output. The caller
// keeps the file open while it is set.
void SetModelTraceFile(std::FILE* file);

// printf into the trace log; the texts go out as their bytes.
void ModelTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
