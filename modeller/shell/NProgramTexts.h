// Program-wide texts besides the application directory: the converter's command line
// (written by the converter-launch window before its runner starts, read by the runner) and
// the file to open after a conversion (written before that window asks the main window to
// open it). Both start empty; the main window empties them when it goes.
#pragma once

#include "base/NString.h"

const NString& GetConverterCommandLine();
void SetConverterCommandLine(const NString& text);
const NString& GetFileToOpen();
void SetFileToOpen(const NString& text);
// Empties both and frees their buffers.
void ClearProgramTexts();
