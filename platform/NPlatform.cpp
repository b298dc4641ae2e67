// Linux implementation of the operating-system services.

#include "platform/NPlatform.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Unicode code points of 0x80..0x9F in Windows-1252; 0 where the code page has no character.
constexpr uint16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Zero means that the byte is not a box character; no listed byte maps to it, so callers can test
// for it.
uint32_t BoxCodePoint(unsigned char c) {
    switch (c) {
        case 218:
            return 0x250C;
        case 196:
            return 0x2500;
        case 191:
            return 0x2510;
        case 179:
            return 0x2502;
        case 192:
            return 0x2514;
        case 217:
            return 0x2518;
        default:
            return 0;
    }
}

// Writes one to three bytes, so cp must be below 0x10000, which the tables here keep to. U+00E9
// gives C3 A9, and U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

ConsoleEncoding GetConsoleEncoding() {
    const char* mode = std::getenv("TESSIV_CONSOLE");
    // The match is exact and case-sensitive; an unset variable or any other text means Utf8.
    if (mode && std::strcmp(mode, "oem") == 0) return ConsoleEncoding::Oem;
    return ConsoleEncoding::Utf8;
}

std::string Cp1252ToUtf8(std::string_view text, bool boxDrawing) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        // Plain char may be signed, and a byte from 0x80 up would then turn into a huge code
        // point.
        const auto c = static_cast<unsigned char>(ch);
        uint32_t cp = c;
        // With the flag byte 196 becomes U+2500, without it the letter U+00C4. Bytes outside 0x80
        // to 0x9F are otherwise their own code points.
        if (boxDrawing && BoxCodePoint(c) != 0) {
            cp = BoxCodePoint(c);
        } else if (c >= 0x80 && c < 0xA0) {
            cp = kCp1252High[c - 0x80];
            // The five unassigned bytes, such as 0x81, are shown as a question mark.
            if (cp == 0) cp = '?';
        }
        AppendUtf8(out, cp);
    }
    return out;
}

void WriteConsoleBytes(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void WriteConsole1252(std::string_view text, bool boxDrawing) {
    WriteConsoleBytes(Cp1252ToUtf8(text, boxDrawing));
}

void FlushConsole() {
    std::fflush(stdout);
}

bool WaitForKey() {
    // Brings out a buffered prompt before the read blocks.
    FlushConsole();
    int c;
    // Reads the whole line, so that leftover characters do not answer the next wait. Text that
    // ends without a newline returns false.
    while ((c = std::getchar()) != EOF) {
        if (c == '\n') return true;
    }
    return false;
}

int64_t MonotonicMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string GetCurrentDirectory() {
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // Only ERANGE, a buffer too small, is worth another try. The size doubles from 4096 bytes,
        // and 2 MiB is the last one tried.
        if (errno != ERANGE || buffer.size() > (1u << 20)) return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

bool FileExists(const std::string& path) {
    // Tests existence alone, so a directory passes too.
    return access(path.c_str(), F_OK) == 0;
}

void UseMergingAllocator() {
#ifdef M_MXFAST
    mallopt(M_MXFAST, 0);
#endif
}

void* ReserveLargePageBlock() {
    // Twice the size, so that an aligned block lies inside; the rest is given back.
    const size_t mapped = 2 * kLargePageBytes;
    void* area = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(area);
    // Rounds up to the next multiple, which needs a power of two. A start at 5 MiB gives 6 MiB;
    // the pieces from 5 to 6 and from 8 to 9 MiB are then unmapped.
    const uintptr_t aligned = (start + kLargePageBytes - 1) & ~(uintptr_t{kLargePageBytes} - 1);
    // An aligned start leaves no head, and munmap rejects a length of zero.
    if (aligned > start) munmap(area, aligned - start);
    const uintptr_t end = start + mapped;
    if (end > aligned + kLargePageBytes) munmap(reinterpret_cast<void*>(aligned + kLargePageBytes), end - aligned - kLargePageBytes);
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only a request: where the system keeps large pages off, the block has small ones.
    madvise(block, kLargePageBytes, MADV_HUGEPAGE);
#endif
    return block;
}

}  // namespace platform
