// The converter-launch window's rules: output and command file names by code, the rows
// and line ends of the command file, Tessiv's argument, the paths a command file cannot
// carry, a command file that cannot be written, and the result test.

#include "modeller/windows/NConverterCommands.h"

#include "base/NTableFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;

// Follows a converter launch from button to result. A button's code and extension give the output
// name, the command file and its log are named from the input, WriteCommandFile writes the rows
// the converter reads, and IsConversionDone judges the output afterwards. The name and path tests
// use paths that need not exist; the ConverterFiles tests write real files in a temporary folder
// made and removed around each test.
struct OutputCase {
    int code;
    const char* input;
    const char* expected;
};

TEST(ConverterNames, OutputFollowsTheCodesSuffixAndExtension) {
    // The suffix depends on the code, not on the extension alone: codes 6 and 7 both turn
    // house.xml into an xml file, but as "_nbdm" and "_nbdm_pp". Codes 5, 9 and 12 share
    // "_converted.mrv", so the same input gives the same output name for them.
    const OutputCase cases[] = {
        {1, "/data/house.xml", "/data/house_converted.dvx"},
        {2, "/data/house.dvx", "/data/house_nbdm.xml"},
        {3, "/data/house.BUI", "/data/house_converted.dvx"},
        {5, "/data/house.xml", "/data/house_converted.mrv"},
        {6, "/data/house.xml", "/data/house_nbdm.xml"},
        {7, "/data/house.xml", "/data/house_nbdm_pp.xml"},
        {9, "/data/house.txt", "/data/house_converted.mrv"},
        {10, "/data/house.xml", "/data/house_bui.bui"},
        {11, "/data/house.bui", "/data/house_bui.xml"},
        {12, "/data/house.xml", "/data/house_converted.mrv"},
    };
    for (const OutputCase& c : cases) {
        const NConversionButton* button = nullptr;
        // FindConversionButton searches by command number, so a search by code has to walk the
        // table itself.
        for (const NConversionButton& b : kConversionButtons) {
            if (b.code == c.code) button = &b;
        }
        ASSERT_NE(button, nullptr) << c.code;
        const NFileName output = MakeOutputFile(NFileName(NString(c.input)), c.code, NString(button->outputExtension));
        EXPECT_STREQ(output.GetFullPath().GetText(), c.expected) << "code " << c.code;
    }
}

TEST(ConverterNames, ButtonsCarryTheirCodes) {
    EXPECT_EQ(FindConversionButton(1825)->code, 1);
    // Command numbers and codes do not run in step: 1825 is code 1, but 1829, four further on, is
    // code 12. The table has to be consulted.
    EXPECT_EQ(FindConversionButton(1829)->code, 12);
    EXPECT_STREQ(FindConversionButton(1817)->inputExtension, "BUI");
    // An unknown command number gives null, so a caller must check before reading the button.
    EXPECT_EQ(FindConversionButton(1831), nullptr);
    // Takes the conversion code, not the command number of the button.
    EXPECT_TRUE(IsPreparedOnly(10));
    EXPECT_TRUE(IsPreparedOnly(11));
    EXPECT_FALSE(IsPreparedOnly(12));
}

TEST(ConverterNames, CommandFileAndLogLieBesideTheInput) {
    const NFileName command = MakeCommandFile(NFileName(NString("/data/house.xml")));
    EXPECT_STREQ(command.GetFullPath().GetText(), "/data/house_command_file.txt");
    // The log is named from the command file, not from the input: only the extension changes, from
    // .txt to .log.
    EXPECT_STREQ(MakeLogFile(command).GetFullPath().GetText(), "/data/house_command_file.log");
}

TEST(ConverterNames, TessivArgumentWritesBlanksAsStars) {
    EXPECT_STREQ(MakeTessivArgument(NString("/my data/h_command_file.txt")).GetText(), "/my*data/h_command_file.txt");
    // Each blank becomes its own star, with no merging: two blanks give "**", and the one before
    // the slash is kept too. A star already in the path would read the same as a blank, and
    // CheckCarriedPath reports it as NPathFault::Star.
    EXPECT_STREQ(MakeTessivArgument(NString("/a  b /c")).GetText(), "/a**b*/c");
    EXPECT_STREQ(GetTessivProgram(NString("/opt/mervan")).GetText(), "/opt/mervan/tessiv");
    EXPECT_STREQ(MakeQuibexCommandLine(NString("/opt"), NString("/d/a.xml"), NString("/d/a_bui.bui")).GetText(),
                 "/opt/Quibex -in /d/a.xml -out /d/a_bui.bui");
}

// The path is a std::string because the TooLong case is built at run time.
struct FaultCase {
    std::string path;
    NPathFault fault;
};

TEST(ConverterPaths, RefusesWhatTheCommandFileCannotCarry) {
    // Blanks and shell characters are accepted. The last path is a slash plus kMaxLineLength
    // letters, one character over that length.
    const FaultCase cases[] = {
        {"/my data/house.xml", NPathFault::None},
        {"/d;$(rm x)/house.xml", NPathFault::None},
        {"/d/ho*use.xml", NPathFault::Star},
        {"/d,1/house.xml", NPathFault::Comma},
        {"/d\t/house.xml", NPathFault::Tab},
        {"/d\r/house.xml", NPathFault::LineBreak},
        {"/d\n/house.xml", NPathFault::LineBreak},
        {"/" + std::string(NTableFile::kMaxLineLength, 'a'), NPathFault::TooLong},
    };
    for (const FaultCase& c : cases) {
        EXPECT_EQ(CheckCarriedPath(NString(c.path.c_str())), c.fault) << c.path.substr(0, 30);
    }
}

class ConverterFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("converter_commands");
    }
    void TearDown() override { fs::remove_all(folder_); }
    static std::string Read(const fs::path& path) {
        // Binary mode keeps the "\r\n" pairs as they are on disk; text mode on Windows would turn
        // them into "\n".
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path folder_;
};

TEST_F(ConverterFiles, CommandFileHoldsFourRowsWithAFinalLineBreak) {
    const std::string path = (folder_ / "house_command_file.txt").string();
    ASSERT_EQ(WriteCommandFile(NString(path.c_str()), 1, NString("/data/house.xml"),
                               NString("/data/house_converted.dvx"), NString("FR")),
              0);
    EXPECT_EQ(Read(path), "1\r\n/data/house.xml\r\n/data/house_converted.dvx\r\nFR\r\n");
}

TEST_F(ConverterFiles, CommandFileThatCannotBeWrittenIsReported) {
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const std::string path = (folder_ / "missing" / "house_command_file.txt").string();
    EXPECT_NE(WriteCommandFile(NString(path.c_str()), 1, NString("a"), NString("b"), NString("FR")), 0);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ConverterFiles, ResultCountsOnlyWhenWrittenSinceTheStart) {
    const fs::path output = folder_ / "house_converted.dvx";
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // time is read.
    std::ofstream(output) << "x";
    const auto written = fs::last_write_time(output);
    const NString name(output.string().c_str());
    EXPECT_TRUE(IsConversionDone(true, name, written));
    EXPECT_FALSE(IsConversionDone(false, name, written));
    // A file dated slightly before the start still counts: 5 milliseconds is tolerated, 3 seconds
    // is not.
    EXPECT_TRUE(IsConversionDone(true, name, written + std::chrono::milliseconds(5)));
    EXPECT_FALSE(IsConversionDone(true, name, written + std::chrono::seconds(3)));
    EXPECT_FALSE(IsConversionDone(true, NString((folder_ / "none.dvx").string().c_str()), written));
}

}  // namespace
