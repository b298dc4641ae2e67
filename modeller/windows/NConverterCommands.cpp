// The converter-launch window's button table, file names, path checks, command file and
// the test of a conversion's result.

#include "modeller/windows/NConverterCommands.h"

#include "base/NTableFile.h"

#include <chrono>
#include <system_error>

namespace {

constexpr char kCommandFileSuffix[] = "_command_file";
constexpr char kCommandFileExtension[] = "txt";
constexpr char kLogExtension[] = "log";
constexpr char kTessivName[] = "tessiv";
constexpr char kQuibexName[] = "Quibex";

struct SuffixRow {
    int code;
    const char* suffix;
};

constexpr SuffixRow kSuffixes[] = {
    {10, "_bui"}, {11, "_bui"}, {2, "_nbdm"}, {6, "_nbdm"}, {7, "_nbdm_pp"},
};
constexpr char kDefaultSuffix[] = "_converted";

struct FaultRow {
    char c;
    NPathFault fault;
};

// '*' comes back as a blank and ',' as a decimal point when Tessiv reads; a tab splits
// the row and a line break ends it.
constexpr FaultRow kFaults[] = {
    {'*', NPathFault::Star}, {',', NPathFault::Comma}, {'\t', NPathFault::Tab},
    {'\r', NPathFault::LineBreak}, {'\n', NPathFault::LineBreak},
};

}  // namespace

const NConversionButton kConversionButtons[kConversionButtonCount] = {
    {1825, 1, "xml", "dvx"}, {1827, 2, "dvx", "xml"},  {1817, 3, "BUI", "dvx"},  {1833, 4, "xml", "dvx"},
    {1852, 5, "xml", "mrv"}, {1837, 6, "xml", "xml"},  {1855, 7, "xml", "xml"},  {1843, 8, "xml", "dvx"},
    {1858, 9, "xml", "mrv"}, {1846, 10, "xml", "bui"}, {1850, 11, "bui", "xml"}, {1829, 12, "xml", "mrv"},
};

const NConversionButton* FindConversionButton(int control) {
    for (const NConversionButton& button : kConversionButtons) {
        if (button.control == control) return &button;
    }
    return nullptr;
}

bool IsPreparedOnly(int code) {
    return code == 10 || code == 11;
}

NString GetOutputSuffix(int code) {
    for (const SuffixRow& row : kSuffixes) {
        if (row.code == code) return NString(row.suffix);
    }
    return NString(kDefaultSuffix);
}

NFileName MakeOutputFile(const NFileName& input, int code, const NString& outputExtension) {
    NFileName output(input);
    output.SetName(input.GetName() + GetOutputSuffix(code));
    output.SetExtension(outputExtension);
    return output;
}

NFileName MakeCommandFile(const NFileName& input) {
    NFileName file(input);
    file.SetName(input.GetName() + kCommandFileSuffix);
    file.SetExtension(NString(kCommandFileExtension));
    return file;
}

NFileName MakeLogFile(const NFileName& commandFile) {
    NFileName file(commandFile);
    file.SetExtension(NString(kLogExtension));
    return file;
}

NPathFault CheckCarriedPath(const NString& path) {
    for (const FaultRow& row : kFaults) {
        if (path.FindChar(row.c) >= 0) return row.fault;
    }
    if (path.GetLength() > NTableFile::kMaxLineLength) return NPathFault::TooLong;
    return NPathFault::None;
}

int WriteCommandFile(const NString& path, int code, const NString& input, const NString& output,
                     const NString& countryCode) {
    const NString rows[] = {NString(code), input, output, countryCode};
    NTableFile table;
    int row = 0;
    for (const NString& text : rows) table.SetCell(row++, 0, text);
    return table.WriteDataToFile(path, false);
}

NString MakeTessivArgument(const NString& commandFile) {
    NString argument(commandFile);
    argument.ReplaceChar(' ', '*');
    return argument;
}

NString GetTessivProgram(const NString& appDirectory) {
    return JoinPath(appDirectory, NString(kTessivName));
}

NString MakeQuibexCommandLine(const NString& appDirectory, const NString& input, const NString& output) {
    return JoinPath(appDirectory, NString(kQuibexName)) + " -in " + input + " -out " + output;
}

bool IsConversionDone(bool ranToEnd, const NString& output, std::filesystem::file_time_type start) {
    if (!ranToEnd) return false;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(std::filesystem::path(output.GetText()), error);
    // The file system stamps writes from a coarser clock than the one the start was read
    // from (up to 2 s on some volumes), so a write just after the start may seem earlier.
    return !error && written >= start - std::chrono::seconds(2);
}
