// Tessiv, the console converter: one run reads its command file (conversion
// code, input, output, language), runs the conversion the code names, prints
// the elapsed time and waits twice for ENTER. The exit code is always 0.
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/NConsole.h"
#include "base/NFileName.h"
#include "base/NString.h"
#include "base/NTableFile.h"
#include "converter/NNFmtData.h"
#include "geometry/NVec3.h"
#include "platform/NPlatform.h"
#include "trnsys/NLinkTRNSYS.h"
#include "xml/NLinkXML.h"

namespace {

// Tessiv ends right after its one conversion, and the system takes a
// process's memory back at once, where deleting a large model, its tables and
// its documents block by block takes a good part of the run: the converter of
// the run is left to the system. Held by a static pointer, it stays reachable,
// so that leak checkers do not report it.
template <class T>
T& LeftToTheSystem() {
    static T* converter = nullptr;
    converter = new T();
    return *converter;
}

// What the command file asks for.
struct NConversionRequest {
    NString directory;  // working directory + '/', where the NBDM converters find their data files
    NString input;
    NString output;
    bool french = false;  // row 4 exactly "FR"; only the NBDM and Zolt conversions follow it
};

void ConvertNeutralFile(const NConversionRequest& request) {
    NNFmtData& data = LeftToTheSystem<NNFmtData>();
    data.ConvertNeutralToDORVEXFormat(request.input, request.output);
}

// The NBDM and Zolt conversions share one converter object per run, its two
// French flags set from the command file.
void SetLanguage(NLinkXML& link, const NConversionRequest& request) {
    link.SetFrenchFlag(request.french ? 1 : 0);
    link.GetErrors().SetFrenchFlag(request.french ? 1 : 0);
}

void ConvertNBDMFile(const NConversionRequest& request) {
    NLinkXML& link = LeftToTheSystem<NLinkXML>();
    SetLanguage(link, request);
    link.ConvertNBDMToDorvex(request.directory, request.input, request.output);
}

void ExportToNBDM(const NConversionRequest& request) {
    NLinkXML& link = LeftToTheSystem<NLinkXML>();
    SetLanguage(link, request);
    link.ConvertDorvexToNBDM(request.input, request.output);
}

// Codes 4 and 6 leave geometry and doors out, codes 5 and 7 keep them.
void SetZoltOptions(NLinkXML& link, bool full) {
    link.WithGeometry = full ? 1 : 0;
    link.WithDoors = full ? 1 : 0;
}

// The NBDM file goes beside the input as "converted_" + its name, then on to
// Dorvex data. A converted file left by an earlier run is never taken for
// this run's result: the second step runs only after a successful first one.
void ConvertZoltToDorvex(const NConversionRequest& request, bool full) {
    NFileName converted(request.input);
    converted.SetName(NString("converted_") + converted.GetName());
    NLinkXML& link = LeftToTheSystem<NLinkXML>();
    SetLanguage(link, request);
    SetZoltOptions(link, full);
    if (link.ConvertZoltFileToNBDM(request.directory, request.input, converted.GetFullPath(), 0) != 0) return;
    link.ConvertNBDMToDorvex(request.directory, converted.GetFullPath(), request.output);
}

void ConvertZoltToNBDM(const NConversionRequest& request, bool full) {
    NLinkXML& link = LeftToTheSystem<NLinkXML>();
    SetLanguage(link, request);
    SetZoltOptions(link, full);
    link.ConvertZoltFileToNBDM(request.directory, request.input, request.output, 0);
}

// The TRNSYS converter keeps its French reports whatever the command file asks.
void ConvertTRNSYSFile(const NConversionRequest& request) {
    NLinkTRNSYS& link = LeftToTheSystem<NLinkTRNSYS>();
    link.ConvertTRNSYSToDorvex(request.input, request.output);
}

struct NConversion {
    const char* code;
    void (*run)(const NConversionRequest&);
};

// In the order the codes are compared.
const NConversion kConversions[] = {
    {"1", ConvertNBDMFile},
    {"12", ConvertNBDMFile},
    {"2", ExportToNBDM},
    {"3", ConvertTRNSYSFile},
    {"4", [](const NConversionRequest& r) { ConvertZoltToDorvex(r, false); }},
    {"5", [](const NConversionRequest& r) { ConvertZoltToDorvex(r, true); }},
    {"6", [](const NConversionRequest& r) { ConvertZoltToNBDM(r, false); }},
    {"7", [](const NConversionRequest& r) { ConvertZoltToNBDM(r, true); }},
    {"8", ConvertNeutralFile},
    {"9", ConvertNeutralFile},
};

const char kUnreadableCommandFile[] =
    "\nErreur en lecture du fichier de commande\n\n"
    "V\xE9rifiez que le r\xE9pertoire n'est pas en lecture seule\n\n"
    "Is the folder 'read only' ?\n\n";

void RunCommandFile(const NString& path, const NString& directory) {
    PrintConsoleText(NString("Command file : ") + path + "\n\n");
    // Paths keep their commas: the command file is read without the decimal-comma rule.
    NTableFile commands;
    // A folder would read as an empty table; it is no more readable than a missing file.
    const bool folder = platform::FileExists(std::string(path.GetText()) + platform::kPathSeparator + ".");
    if (folder || commands.ReadDataFromFile(path, -1, false) != 0) {
        PrintConsoleText(NString(kUnreadableCommandFile));
        return;
    }
    // Missing rows and cells read as empty texts.
    const NString code = commands.GetCellText(0, 0);
    NConversionRequest request;
    request.directory = directory;
    request.input = commands.GetCellText(1, 0);
    request.output = commands.GetCellText(2, 0);
    request.french = commands.GetCellText(3, 0).IsEqualText("FR");

    for (const NConversion& conversion : kConversions) {
        if (!code.IsEqualText(conversion.code)) continue;
        conversion.run(request);
        return;
    }
    PrintConsoleText(NString("Bad Code -> ") + code + "\n");
}

}  // namespace

int main(int argc, char** argv) {
    platform::UseMergingAllocator();
    g_NStringCount = 0;
    NVec3::ResetLiveCount();
    const int64_t start = platform::MonotonicMilliseconds();

    const std::string current = platform::GetCurrentDirectory();
    if (current.empty()) PrintConsoleText(NString("Unable to get the current directory !\n"));
    const NString directory =
        current.empty() ? NString() : NString((current + platform::kPathSeparator).c_str());

    if (argc != 0) {
        if (argc != 2) {
            char line[64];
            std::snprintf(line, sizeof line, "Bad arguments count (%d)\n", argc);
            PrintConsoleText(NString(line));
        } else {
            // Blanks of the path come as '*', which the command interpreter does not split.
            RunCommandFile(StarsToBlanks(NString(argv[1])), directory);
        }
    }

    platform::WaitForKey();
    char elapsed[64];
    std::snprintf(elapsed, sizeof elapsed, "\nGlobal Elapsed Time : %.2f s\n",
                  static_cast<double>(platform::MonotonicMilliseconds() - start) * 0.001);
    PrintConsoleText(NString(elapsed));
    PrintConsoleText(NString("Hit key ENTER to continue ...\n"));
    platform::WaitForKey();
    return 0;
}
