// The converter-launch window's rules without a display: its conversion buttons, the names
// of the output and command files, the paths a command file can carry, the command file
// itself, Tessiv's program and argument, and the test of a conversion's result.
#pragma once

#include "base/NFileName.h"
#include "base/NString.h"

#include <filesystem>
#include <string>

struct NConversionButton {
    int control;
    int code;
    const char* inputExtension;
    const char* outputExtension;
};

constexpr int kConversionButtonCount = 12;
extern const NConversionButton kConversionButtons[kConversionButtonCount];
// Null for a control that is not a conversion button.
const NConversionButton* FindConversionButton(int control);

// Codes 10 and 11 only prepare a command line for an outside tool; nothing is started.
bool IsPreparedOnly(int code);
// "_bui", "_nbdm", "_nbdm_pp" or "_converted".
NString GetOutputSuffix(int code);
// The input's folder, its name followed by the code's suffix, the output extension.
NFileName MakeOutputFile(const NFileName& input, int code, const NString& outputExtension);
// Beside the input: its name followed by "_command_file", extension "txt".
NFileName MakeCommandFile(const NFileName& input);
// Beside the command file: its name, extension "log"; Tessiv's console output.
NFileName MakeLogFile(const NFileName& commandFile);

// Why a path cannot go into the command file or Tessiv's argument.
enum class NPathFault { None, Star, Comma, Tab, LineBreak, TooLong };
NPathFault CheckCarriedPath(const NString& path);

// The four rows (code, input, output, country code), one cell each; 0, or the table
// file's error code when the file cannot be written.
int WriteCommandFile(const NString& path, int code, const NString& input, const NString& output,
                     const NString& countryCode);
// The command file's path with every blank written as '*'.
NString MakeTessivArgument(const NString& commandFile);
// The application folder's "tessiv".
NString GetTessivProgram(const NString& appDirectory);
// The command line of codes 10 and 11.
NString MakeQuibexCommandLine(const NString& appDirectory, const NString& input, const NString& output);

// A conversion succeeded when the program ran to its end and its output exists and was
// written at or after the start (within the file system's time stamp steps).
bool IsConversionDone(bool ranToEnd, const NString& output, std::filesystem::file_time_type start);
