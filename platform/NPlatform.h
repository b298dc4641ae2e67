// Operating-system services of both programs: the console sink, the key wait,
// the monotonic clock, the working directory and file tests.
// Nothing above this folder touches the operating system directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

constexpr char kPathSeparator = '/';

// How console text reaches the terminal, from TESSIV_CONSOLE ("oem" or "utf8", default utf8).
enum class ConsoleEncoding { Utf8, Oem };
ConsoleEncoding GetConsoleEncoding();

// Windows-1252 text to UTF-8; with boxDrawing the bytes 218, 196, 191, 179, 192 and 217
// become the box-drawing characters they stand for on an OEM console.
std::string Cp1252ToUtf8(std::string_view text, bool boxDrawing = false);

// Writes bytes to standard output exactly as given.
void WriteConsoleBytes(std::string_view bytes);
// Writes Windows-1252 text to standard output, converted to UTF-8.
void WriteConsole1252(std::string_view text, bool boxDrawing = false);
void FlushConsole();

// Waits for one line of standard input; returns at once at end of input.
// Returns false when input has ended.
bool WaitForKey();

// Milliseconds of a monotonic wall clock, from an arbitrary origin.
int64_t MonotonicMilliseconds();

// The current directory without a closing separator; empty when it cannot be read.
std::string GetCurrentDirectory();

bool FileExists(const std::string& path);

// For a run that builds and drops whole models: freed small blocks merge at
// once instead of waiting in fast lists for one sweep over all of them at the
// next large request. Call first thing in main.
void UseMergingAllocator();

// Room for many small objects at once: a block of kLargePageBytes aligned to its size,
// which the system is asked to back with one large page, so that a walk over the objects
// needs few address translations. Never given back; nullptr when no memory is left.
constexpr size_t kLargePageBytes = size_t{2} << 20;
void* ReserveLargePageBlock();

}  // namespace platform
