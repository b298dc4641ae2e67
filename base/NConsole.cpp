// Console output of the system's texts, through the platform console sink.
#include "base/NConsole.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/NPlatform.h"

namespace {

bool IsBoxByte(unsigned char c) {
    return c == 218 || c == 196 || c == 191 || c == 179 || c == 192 || c == 217;
}

std::string_view View(const NString& text) {
    return std::string_view(text.GetText(), std::strlen(text.GetText()));
}

}  // namespace

void PrintConsoleText(const NString& text) {
    if (platform::GetConsoleEncoding() == platform::ConsoleEncoding::Oem)
        platform::WriteConsoleBytes(View(text.GetOemText()));
    else
        platform::WriteConsole1252(View(text));
}

void PrintConsoleBoxLine(const NString& line) {
    if (platform::GetConsoleEncoding() != platform::ConsoleEncoding::Oem) {
        platform::WriteConsole1252(View(line), true);
        return;
    }
    // The box bytes already are OEM bytes; only the text between them is converted.
    const std::string_view text = View(line);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsBoxByte(static_cast<unsigned char>(text[i]))) continue;
        if (i > start) {
            const NString run(std::string(text.substr(start, i - start)).c_str());
            out.append(View(run.GetOemText()));
        }
        if (i < text.size()) out.push_back(text[i]);
        start = i + 1;
    }
    platform::WriteConsoleBytes(out);
}

void PrintConsoleRaw(const char* text) {
    if (text) platform::WriteConsoleBytes(text);
}
