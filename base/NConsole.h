// Console output of the system's texts. Texts are Windows-1252; the console gets
// either their OEM form (as the converter always printed them) or UTF-8.
#pragma once

#include "base/NString.h"

// Prints a text as the system prints its OEM form.
void PrintConsoleText(const NString& text);
// Prints a line of a title box: the bytes 218, 196, 191, 179, 192 and 217 are box-drawing
// characters, the rest is text.
void PrintConsoleBoxLine(const NString& line);
// Prints plain ASCII as it is (internal-fault lines).
void PrintConsoleRaw(const char* text);
