// Tessiv run as a program, with an argument vector and no input: its argument
// and command file, the dispatch by conversion code, and neutral-format
// conversions end to end, checked on the console (timings masked) and in the
// rows of the Dorvex file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "base/NTableFile.h"
#include "tests/NTempFolder.h"

// POSIX leaves the declaration of this variable to the program. RunTessiv copies it to give the
// child nearly the same environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path kData = TEST_DATA_DIR;
// Two levels above the data folder, so a data path of /r/tests/data gives /r. A trailing slash in
// TEST_DATA_DIR would use up one of the two steps.
const fs::path kRepository = kData.parent_path().parent_path();

// Looks for tessiv beside the running test program, so the result depends on neither the working
// directory nor the search path. It is absolute, which matters because the child changes its
// folder before it starts the program.
fs::path TessivPath() {
    char self[PATH_MAX];
    // readlink adds no terminating zero, so one byte is held back for the one written below. On
    // failure the path stays empty and SetUp stops the test.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return fs::path();
    self[length] = '\0';
    return fs::path(self).parent_path() / "tessiv";
}

struct NRun {
    // Stays -1 when the pipe or the fork fails, or when a signal ends the child; no exit status
    // can have that value.
    int exitCode = -1;
    std::string console;
};

// Runs tessiv in the folder with standard input from /dev/null; console is "oem" or "" for the default.
NRun RunTessiv(const Lines& arguments, const fs::path& folder, const std::string& console = "") {
    const std::string program = TessivPath().string();
    // Holds the argument strings themselves, while argv only points into them. The list is
    // therefore complete before the first pointer is taken. The program's own name comes first, as
    // the argument count of tessiv includes it.
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    // execve finds the end of either array by a null pointer.
    argv.push_back(nullptr);

    std::vector<std::string> variables;
    // An inherited TESSIV_CONSOLE is dropped, so the setting of the person running the tests
    // cannot change the expected output. 15 is the length of the name with its '='.
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "TESSIV_CONSOLE=", 15) != 0) variables.push_back(*variable);
    if (!console.empty()) variables.push_back("TESSIV_CONSOLE=" + console);
    // Taken only after the last push_back: a growing vector moves its strings, and pointers to
    // short ones would no longer be valid.
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    NRun run;
    int output[2];
    if (pipe(output) != 0) return run;
    // Both arrays are ready by now, so the child needs no allocation between fork and execve. If
    // fork fails, the parent's path below reads nothing and the exit code stays -1.
    const pid_t child = fork();
    if (child == 0) {
        const int input = open("/dev/null", O_RDONLY);
        // Input comes from /dev/null, so the closing "Hit key ENTER" prompt finds the end of input
        // and does not wait. Standard error is not redirected and is not part of the console text.
        if (input < 0 || dup2(input, 0) < 0 || dup2(output[1], 1) < 0 || chdir(folder.c_str()) != 0)
            _exit(126);
        // Descriptor 1 already refers to the pipe, so both originals can go. They would otherwise
        // stay open in tessiv.
        close(output[0]);
        close(output[1]);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. 127 says the program did not start, 126 above that its
        // surroundings could not be set up.
        _exit(127);
    }
    // The parent has to give up its own write end first: as long as it is open, read never reports
    // the end and the loop below would hang.
    close(output[1]);
    char buffer[4096];
    ssize_t n;
    // Everything is read before waitpid. In the other order a child with more output than the pipe
    // holds would block on writing while the parent waits for it to end.
    while ((n = read(output[0], buffer, sizeof buffer)) > 0)
        run.console.append(buffer, static_cast<size_t>(n));
    close(output[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

// Turns "12.34 s" at the end of a line into "X.XX s". The pattern asks for exactly two decimals
// and the line feed, so other numbers on the console keep their value.
std::string MaskTimings(const std::string& text) {
    static const std::regex timing("[0-9]+\\.[0-9][0-9] s\n");
    return std::regex_replace(text, timing, "X.XX s\n");
}

// Written in masked form, so it and the other texts with X.XX can be compared only with a console
// that went through MaskTimings.
const std::string kEnd = "\nGlobal Elapsed Time : X.XX s\nHit key ENTER to continue ...\n";

const std::string kTitle = "\xE2\x94\x8C" +
                           [] {
                               // The 77 bars are joined in a loop because each box character takes
                               // three bytes in UTF-8.
                               std::string line;
                               for (int i = 0; i < 77; ++i) line += "\xE2\x94\x80";
                               return line;
                           }() +
                           "\xE2\x94\x90\n\xE2\x94\x82               Neutral format to Dorvex converter, "
                           "version 6.50g             \xE2\x94\x82\n" +
                           "\xE2\x94\x94" +
                           [] {
                               std::string line;
                               for (int i = 0; i < 77; ++i) line += "\xE2\x94\x80";
                               return line;
                           }() +
                           "\xE2\x94\x98\n\n";

std::string Heading(const fs::path& input, const fs::path& output) {
    // The word is split after \xC3\xA9 because a hex escape takes in every hex digit that follows:
    // the next letter 'e' would become part of the number.
    return kTitle +
           "Fichier entr\xC3\xA9"
           "e = " +
           input.string() + "\nFichier sortie = " + output.string() + "\n\nStep 1/7\n";
}

// Continues where Heading stops, after step 1. The summary of counts comes next and then
// kExecuted, so a full run is Heading, kAllSteps, Summary, kExecuted and kEnd.
const std::string kAllSteps =
    "Step 2/7\nStep 3/7\nStep 4/7\nStep 5/7\nStep 6/7\n\nConvertNeutralToDORVEXFormat A : X.XX s\n";
const std::string kExecuted = "\nConvertNeutralToDORVEXFormat C : X.XX s\nStep 7/9\n";

// Builds the list of counts in the order of the console. A negative count leaves its line out,
// which is how a run without any materials line is described: Summary(-1, 0, 0, 0, 0) starts with
// the zones.
std::string Summary(int materials, int zones, int volumes, int walls, int windows) {
    std::string text = "\nLa conversion donne :\n\n";
    char line[64];
    const auto add = [&](int count, const char* what) {
        if (count < 0) return;
        // The width of 4 pads small counts with blanks, so a 1 is printed behind three of them.
        std::snprintf(line, sizeof line, "\t%4d %s\n", count, what);
        text += line;
    };
    add(materials, "mat\xC3\xA9riaux");
    add(zones, "zones");
    add(volumes, "volumes");
    add(walls, "murs (Dorvex)");
    add(windows, "fen\xC3\xAAtres");
    return text + "\n";
}

// A Dorvex file read back, with its rows found by key and name or by number.
class NDorvexRows {
public:
    explicit NDorvexRows(const fs::path& path) {
        // The result is kept for IsRead instead of being checked here, as a constructor cannot use
        // ASSERT. Tests ask IsRead before they trust a row.
        m_read = m_table.ReadDataFromFile(NString(path.c_str()), -1, false);
    }
    bool IsRead() const { return m_read == 0; }

    // Column 0 holds the key and column 8 the name. The first match wins and -1 means none, so a
    // test checks the result before it reads cells of that row.
    int Find(const char* key, const char* name) const {
        for (int row = 0; row < m_table.GetRowCount(); ++row)
            if (Cell(row, 0) == key && Cell(row, 8) == name) return row;
        return -1;
    }
    int FindNumber(const std::string& number) const {
        // Numbers sit in column 1 and are compared as text, so "06" and "6" are different here.
        for (int row = 0; row < m_table.GetRowCount(); ++row)
            if (Cell(row, 1) == number) return row;
        return -1;
    }
    Lines NamesOf(const char* key) const {
        Lines names;
        for (int row = 0; row < m_table.GetRowCount(); ++row)
            if (Cell(row, 0) == key) names.push_back(Cell(row, 8));
        return names;
    }
    std::string Cell(int row, int column) const { return m_table.GetCellText(row, column).GetText(); }
    // The rows of an object's network elements, along the chain of next numbers.
    std::vector<int> Elements(int object) const {
        std::vector<int> rows;
        // The object's column 16 names its first element, and column 10 of each element names the
        // next. The walk ends when no row has that number; the limit of 64 ends it in a file whose
        // chain leads back into itself.
        for (int row = FindNumber(Cell(object, 16)); row >= 0 && rows.size() < 64;
             row = FindNumber(Cell(row, 10)))
            rows.push_back(row);
        return rows;
    }
    int Count() const { return m_table.GetRowCount(); }

private:
    NTableFile m_table;
    int m_read = -1;
};

class TessivRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so a missing program is reported by its path
        // and not by a failed comparison.
        ASSERT_TRUE(fs::exists(TessivPath())) << TessivPath();
        m_dir = MakeTempFolder("tessiv");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Creates the folders above the file and replaces an earlier file of that name. The stream is
    // a temporary that closes at the end of its statement, so the content is on disk before a
    // program is started on it.
    fs::path Write(const fs::path& path, const std::string& content) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // A command file of the four rows, each ended by a line feed.
    fs::path WriteCommands(const std::string& code, const fs::path& input, const fs::path& output,
                           const std::string& language = "FR") {
        // The rows are the conversion code, the input, the output and the language. The file is
        // always cmd.txt, so a loop over cases overwrites it and has to run each case before
        // writing the next.
        return Write(m_dir / "cmd.txt",
                     code + "\n" + input.string() + "\n" + output.string() + "\n" + language + "\n");
    }
    NRun Run(const fs::path& commands, const std::string& console = "") {
        NRun run = RunTessiv({commands.string()}, m_dir, console);
        // Refused conversions are expected to exit with 0 too; their failure shows in the console
        // text and in the missing output file.
        EXPECT_EQ(run.exitCode, 0);
        run.console = MaskTimings(run.console);
        return run;
    }
    // What tessiv prints first once it has its one argument: the path after stars have been turned
    // into blanks.
    std::string Opening(const fs::path& commands) { return "Command file : " + commands.string() + "\n\n"; }

    fs::path m_dir;
};

// ---- Command line and command file ------------------------------------------------

TEST_F(TessivRun, ArgumentCount) {
    // The number printed includes the program's name, so no argument gives 1 and two give 3. No
    // command file is opened, hence no opening line is expected.
    const struct {
        Lines arguments;
        const char* printed;
    } cases[] = {
        {{}, "Bad arguments count (1)\n"},
        {{"a", "b"}, "Bad arguments count (3)\n"},
    };
    for (const auto& c : cases) {
        const NRun run = RunTessiv(c.arguments, m_dir);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(MaskTimings(run.console), c.printed + kEnd);
    }
}

TEST_F(TessivRun, StarsInTheArgumentAreBlanks) {
    const fs::path input = m_dir / "a b" / "house.txt";
    const fs::path commands = m_dir / "a b" / "cmd.txt";
    // The command file exists but the house does not. The resulting error 18254 with the house's
    // path is enough to show that the file was found and read.
    Write(commands, "8\n" + input.string() + "\n" + (m_dir / "a b" / "house.dvx").string() + "\nFR\n");
    NRun run = RunTessiv({(m_dir / "a*b" / "cmd.txt").string()}, m_dir);
    EXPECT_EQ(run.exitCode, 0);
    // The opening line must already show the path with its blank, although the argument was given
    // with a star.
    EXPECT_EQ(run.console.rfind(Opening(commands), 0), 0u) << run.console;
    EXPECT_NE(run.console.find("## Erreur 18254 : " + input.string() + ": file doesn't exist"),
              std::string::npos);
}

TEST_F(TessivRun, UnreadableCommandFile) {
    const std::string refused =
        "\nErreur en lecture du fichier de commande\n\nV\xC3\xA9rifiez que le r\xC3\xA9pertoire n'est pas en "
        "lecture "
        "seule\n\nIs the folder 'read only' ?\n\n";
    // Besides a file that does not exist, a folder is tried; both have to end in the same message.
    for (const fs::path& commands : {m_dir / "missing.txt", m_dir}) {
        const NRun run = Run(commands);
        EXPECT_EQ(run.console, Opening(commands) + refused + kEnd);
    }
}

TEST_F(TessivRun, ConversionCodes) {
    // Codes are compared as whole texts: "01" and " 1" are refused although "1" is a valid code,
    // and each is repeated on the console just as it was read.
    const struct {
        const char* file;
        const char* printed;
    } cases[] = {
        {"01\n", "Bad Code -> 01\n"},   {" 1\n", "Bad Code ->  1\n"}, {"13\n", "Bad Code -> 13\n"},
        {"10\n", "Bad Code -> 10\n"},   {"", "Bad Code -> \n"},  // missing rows read as empty texts
        {"\tx\n", "Bad Code -> \n"},                             // so does a row without a first cell
        {"1,2\n", "Bad Code -> 1,2\n"},                          // commas are kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path commands = Write(m_dir / "cmd.txt", c.file);
        EXPECT_EQ(Run(commands).console, Opening(commands) + c.printed + kEnd);
    }
}

TEST_F(TessivRun, NeutralFormatIsFrenchWhateverTheLanguageRow) {
    const fs::path input = m_dir / "house.txt";
    const fs::path output = m_dir / "house.dvx";
    // Four spellings, English among them, have to give the very same French console text.
    for (const char* language : {"FR", "fr", "FR ", "EN"}) {
        const fs::path commands = WriteCommands("9", input, output, language);
        EXPECT_EQ(Run(commands).console,
                  Opening(commands) + Heading(input, output) + "\nListe des erreurs et avertissements :\n" +
                      "## Erreur 18254 : " + input.string() + ": file doesn't exist\n\n" + kEnd);
    }
}

TEST_F(TessivRun, CommandFileWithCrLfAndCommasInPaths) {
    // The comma stands in the folder's name, so it has to survive both the reading of the command
    // file and the opening of the two files. A single length makes no building, which is why the
    // counts below are zero and the materials line is absent.
    const fs::path input = Write(m_dir / "x,y" / "house.txt", "LET L1 = LENGTH(2)\n");
    const fs::path output = m_dir / "x,y" / "house.dvx";
    // Each row ends in CR LF here; a carriage return left on a row would spoil the code, the paths
    // and the heading.
    const fs::path commands =
        Write(m_dir / "cmd.txt", "8\r\n" + input.string() + "\r\n" + output.string() + "\r\nFR\r\n");
    EXPECT_EQ(Run(commands).console, Opening(commands) + Heading(input, output) + kAllSteps +
                                         Summary(-1, 0, 0, 0, 0) + kExecuted + kEnd);
    EXPECT_TRUE(fs::exists(output));
}

TEST_F(TessivRun, OemConsole) {
    // The input does not exist, which is enough here because the heading is printed before the
    // file is read.
    const fs::path commands = WriteCommands("8", m_dir / "house.txt", m_dir / "house.dvx");
    const std::string console = Run(commands, "oem").console;
    // The bytes of the DOS code pages for the box corner and bar, one byte each where UTF-8 takes
    // three. The small e with acute accent is likewise the single byte 0x82.
    EXPECT_NE(console.find("\n\xDA\xC4\xC4"), std::string::npos);
    EXPECT_NE(console.find("Fichier entr\x82"
                           "e = "),
              std::string::npos);
}

// ---- Neutral-format conversions ---------------------------------------------------

TEST_F(TessivRun, OneWallHouse) {
    const fs::path input = kData / "pipeline" / "one_wall_house.txt";
    const fs::path output = m_dir / "house.dvx";
    const fs::path commands = WriteCommands("8", input, output);
    // The full console text is compared, so an additional warning or a step printed twice would
    // fail the test.
    EXPECT_EQ(Run(commands).console, Opening(commands) + Heading(input, output) + kAllSteps +
                                         Summary(0, 1, 1, 1, 0) + kExecuted + kEnd);

    const NDorvexRows dvx(output);
    ASSERT_TRUE(dvx.IsRead());
    EXPECT_EQ(dvx.Cell(0, 9), "6.50g");
    const int zone = dvx.Find("OLFZON", "Z1");
    const int volume = dvx.Find("OVLVIN", "V1");
    const int wall = dvx.Find("OSFWAL", "W1");
    const int material = dvx.Find("MBMBMT", "MAT1");
    const int coating = dvx.Find("MBMPAN", "COAT1");
    const int exterior = dvx.Find("OVLVEX", "Exterior");
    // Find gives -1 for a missing row, and the cells read below need real rows.
    ASSERT_TRUE(zone >= 0 && volume >= 0 && wall >= 0 && material >= 0 && coating >= 0 && exterior >= 0);

    // The default inner volume is gone; V1 has its mirror.
    EXPECT_EQ(dvx.NamesOf("OVLVIN"), (Lines{"Soil", "V1", "V1_Mirror"}));
    // Row, column and expected text. Where the expected value is itself a cell, the check follows
    // a link: column 2 of the volume and of the wall must hold the number that the zone's row has
    // in column 3.
    const struct {
        int row;
        int column;
        std::string expected;
    } cells[] = {
        {volume, 2, dvx.Cell(zone, 3)},  // the volume and the wall are in Z1
        {volume, 22, "75"},
        {wall, 2, dvx.Cell(zone, 3)},
        {wall, 21, "12.5"},  // area
        {wall, 23, "90"},    // slope
        {wall, 24, "0"},     // azimuth
        {material, 9, "1.75"},
        {material, 10, "1000"},
        {material, 11, "800"},
        {coating, 16, "0.6"},
        {coating, 17, "0.9"},
        {coating, 20, "4"},
    };
    for (const auto& c : cells) EXPECT_EQ(dvx.Cell(c.row, c.column), c.expected) << c.row << ":" << c.column;

    // Inside V1, outside the exterior, and the layers coating / MAT1 0.2 m / coating.
    const std::vector<int> elements = dvx.Elements(wall);
    // Five elements: the inside volume, coating, material, coating and the exterior. The size is
    // asserted because the lines below index them directly.
    ASSERT_EQ(elements.size(), 5u);
    // The two ends of the chain name a volume in column 14, while the layers between them name
    // their material or coating in column 11.
    EXPECT_EQ(dvx.Cell(elements[0], 14), dvx.Cell(volume, 1));
    EXPECT_EQ(dvx.Cell(elements[1], 11), dvx.Cell(coating, 1));
    EXPECT_EQ(dvx.Cell(elements[2], 11), dvx.Cell(material, 1));
    // The thickness of the layer in metres, kept on the element and not on the material's row.
    EXPECT_EQ(dvx.Cell(elements[2], 20), "0.2");
    EXPECT_EQ(dvx.Cell(elements[3], 11), dvx.Cell(coating, 1));
    EXPECT_EQ(dvx.Cell(elements[4], 14), dvx.Cell(exterior, 1));
}

TEST_F(TessivRun, ConditionalBranches) {
    // Either branch gives one length and an empty building.
    for (const char* file : {"metric_branch_chosen_by_define.txt", "imperial_branch_without_define.txt"}) {
        const fs::path input = kData / "reader" / file;
        const fs::path output = m_dir / "branch.dvx";
        const fs::path commands = WriteCommands("8", input, output);
        EXPECT_EQ(Run(commands).console, Opening(commands) + Heading(input, output) + kAllSteps +
                                             Summary(-1, 0, 0, 0, 0) + kExecuted + kEnd);
    }
}

TEST_F(TessivRun, LineCheckErrorIsFollowedByItsEmptyTwin) {
    // The second line reuses the name L1. The run stops within step 4, so neither step 5 nor the
    // summary appears.
    const fs::path input = Write(m_dir / "house.txt", "LET L1 = LENGTH(2)\nLET L1 = LENGTH(3)\n");
    const fs::path output = m_dir / "house.dvx";
    const fs::path commands = WriteCommands("8", input, output);
    EXPECT_EQ(Run(commands).console,
              Opening(commands) + Heading(input, output) +
                  "Step 2/7\nStep 3/7\nStep 4/7\n\nListe des erreurs et avertissements :\n"
                  "## Erreur 18205 : deux noms identiques (L1)\n## Erreur 18205 : \n\n" +
                  kEnd);
    // An error found while the lines are checked must leave no output behind.
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(TessivRun, MissingNeutralFile) {
    const fs::path input = m_dir / "house.txt";
    const fs::path output = m_dir / "house.dvx";
    const fs::path commands = WriteCommands("8", input, output);
    // The heading ends with "Step 1/7" and the error follows it at once: the run stops at reading
    // and later steps are not announced.
    EXPECT_EQ(Run(commands).console, Opening(commands) + Heading(input, output) +
                                         "\nListe des erreurs et avertissements :\n## Erreur 18254 : " +
                                         input.string() + ": file doesn't exist\n\n" + kEnd);
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(TessivRun, ZoneInsideTheBuildingFailsAtExecution) {
    const fs::path input = kData / "pipeline" / "zone_inside_building.txt";
    const fs::path output = m_dir / "house.dvx";
    const fs::path commands = WriteCommands("8", input, output);
    // Unlike an error in the line check, this one shows up when the commands are executed. Step 6
    // and the first timing are still printed, then the error list takes the place of the summary.
    EXPECT_EQ(Run(commands).console,
              Opening(commands) + Heading(input, output) +
                  "Step 2/7\nStep 3/7\nStep 4/7\nStep 5/7\nInternal Error\nStep 6/7\n\n"
                  "ConvertNeutralToDORVEXFormat A : X.XX s\n\nListe des erreurs et avertissements :\n"
                  "## Erreur 18233 : erreur interne \xC3\xA0 l'ex\xC3\xA9"
                  "cution d'une commande18233\n\n" +
                  kEnd);
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(TessivRun, UnwritableOutputIsReported) {
    const fs::path input = kData / "pipeline" / "one_wall_house.txt";
    // The folder "missing" is never created, so the output cannot be opened although the input
    // converts well.
    const fs::path output = m_dir / "missing" / "house.dvx";
    const std::string console = Run(WriteCommands("8", input, output)).console;
    // Neither the summary nor the last step may appear, since both would announce a success.
    EXPECT_EQ(console.find("La conversion donne"), std::string::npos);
    EXPECT_EQ(console.find("Step 7/9"), std::string::npos);
    EXPECT_NE(console.find("\nListe des erreurs et avertissements :\n## Erreur "), std::string::npos);
    // The message has to end with the path of the output; its wording and code are left open.
    EXPECT_NE(console.find(output.string() + "\n"), std::string::npos) << console;
}

TEST_F(TessivRun, BuildingSettingsReachTheSettingRows) {
    // Settings sit in fixed rows of the file, so they are addressed by row and column. Day 10 is 7
    // + 3, that is day 3 of week 2, and these go to two neighbouring cells. ALBEDO must work with
    // and without its BUILDING prefix.
    const struct {
        const char* line;
        int row;
        int column;
        const char* expected;
    } cases[] = {
        {"SET ALBEDO = 0.35", 3, 9, "0.35"}, {"SET BUILDING.ALBEDO = 0.35", 3, 9, "0.35"},
        {"SET FIRST_DAY = 10", 4, 12, "3"},  // day in the week
        {"SET FIRST_DAY = 10", 4, 13, "2"},  // week
        {"SET TIME_STEP = 30", 5, 9, "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const fs::path input = Write(m_dir / "house.txt", std::string(c.line) + "\n");
        const fs::path output = m_dir / "house.dvx";
        // The returned console is not needed here; Run itself checks the exit code. Each case
        // overwrites the house and its output.
        Run(WriteCommands("8", input, output));
        const NDorvexRows dvx(output);
        ASSERT_TRUE(dvx.IsRead());
        EXPECT_EQ(dvx.Cell(c.row, c.column), c.expected);
    }
}

TEST_F(TessivRun, ShippedExamplesConvert) {
    // The command files name their paths from the repository's top folder.
    fs::copy(kRepository / "examples", m_dir / "examples", fs::copy_options::recursive);
    // The examples write their results to build/, and an output in a folder that does not exist is
    // an error.
    fs::create_directories(m_dir / "build");
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(m_dir / "examples")) {
        const fs::path commands = entry.path() / "command.txt";
        if (!fs::exists(commands)) continue;
        // NBDM and TRNSYS examples run from data/, beside the default data: see below.
        const int code = std::ifstream(commands).get();
        // Looks at the first character of the file only, so codes 10 to 12 are skipped along with
        // 1.
        if (code == '1' || code == '3') continue;
        SCOPED_TRACE(commands.string());
        ++examples;
        // Passed as a relative path and run from the temporary top folder, the way the example's
        // own relative paths are meant to be used.
        const std::string relative = fs::relative(commands, m_dir).string();
        NRun run = RunTessiv({relative}, m_dir);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.console.find("Step 7/9\n"), std::string::npos) << run.console;
        EXPECT_EQ(run.console.find("## Erreur"), std::string::npos) << run.console;

        std::ifstream rows(commands);
        std::string line;
        // The work is in the loop's condition: after three reads the line holds the third row, the
        // output path.
        for (int i = 0; i < 3 && std::getline(rows, line); ++i) {
        }
        EXPECT_TRUE(NDorvexRows(m_dir / line).IsRead()) << line;
    }
    // Guards against a loop that passes because it found no example at all.
    EXPECT_GT(examples, 0);
}

// ---- NBDM import (codes 1 and 12) ---------------------------------------------------

TEST_F(TessivRun, ShippedNbdmExampleConvertsFromTheDataFolder) {
    fs::copy(kRepository / "examples", m_dir / "examples", fs::copy_options::recursive);
    fs::copy(kRepository / "data", m_dir / "data", fs::copy_options::recursive);
    fs::create_directories(m_dir / "build");
    // Run from data/, where the default data lies, so the argument and the paths in the command
    // file go up one level first.
    NRun run = RunTessiv({"../examples/nbdm_two_zones/command.txt"}, m_dir / "data");
    EXPECT_EQ(run.exitCode, 0);
    // The English heading goes with the English "## Error" looked for below; a French run would
    // print "## Erreur" and make that check useless.
    EXPECT_NE(run.console.find("Input  file : ../examples/nbdm_two_zones/house.xml\n"), std::string::npos)
        << run.console;
    EXPECT_NE(run.console.find("Step 7/7\n"), std::string::npos) << run.console;
    EXPECT_EQ(run.console.find("## Error"), std::string::npos) << run.console;
    NDorvexRows rows(m_dir / "build" / "nbdm_two_zones.dvx");
    ASSERT_TRUE(rows.IsRead());
    // Finding a wall and a window by name shows that the building itself arrived, not just an
    // empty table.
    EXPECT_GE(rows.Find("OSFWAL", "South wall"), 0);
    EXPECT_GE(rows.Find("OSFWND", "South window"), 0);
}

TEST_F(TessivRun, ShippedTrnsysExampleConvertsFromTheDataFolder) {
    fs::copy(kRepository / "examples", m_dir / "examples", fs::copy_options::recursive);
    fs::copy(kRepository / "data", m_dir / "data", fs::copy_options::recursive);
    fs::create_directories(m_dir / "build");
    NRun run = RunTessiv({"../examples/trnsys_two_zones/command.txt"}, m_dir / "data");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.console.find("Step 5/5\n"), std::string::npos) << run.console;
    // This example reports in French, so the French word is the one that must be absent.
    EXPECT_EQ(run.console.find("## Erreur"), std::string::npos) << run.console;
    std::ifstream rows(m_dir / "examples" / "trnsys_two_zones" / "command.txt");
    std::string line;
    for (int i = 0; i < 3 && std::getline(rows, line); ++i) {
    }
    // A carriage return from a file with CR LF line ends would otherwise become part of the output
    // path.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The path in the command file is relative to data/, the folder the program ran in, and is
    // resolved the same way here.
    EXPECT_TRUE(NDorvexRows(m_dir / "data" / line).IsRead()) << line;
}

TEST_F(TessivRun, ShippedExamplesExportAndZoltConvert) {
    fs::copy(kRepository / "examples", m_dir / "examples", fs::copy_options::recursive);
    fs::copy(kRepository / "data", m_dir / "data", fs::copy_options::recursive);
    fs::create_directories(m_dir / "build");
    // The neutral-format house, then its Dorvex file back to NBDM, from the top folder.
    RunTessiv({"examples/two_zones/command.txt"}, m_dir);
    const fs::path dorvex = m_dir / "build" / "two_zones.dvx";
    // Stops the test if the first conversion gave nothing: last_write_time would throw, and the
    // export has this file as its input.
    ASSERT_TRUE(fs::exists(dorvex));
    const auto before = fs::last_write_time(dorvex);
    std::string console = RunTessiv({"examples/two_zones/command_export.txt"}, m_dir).console;
    EXPECT_NE(console.find("Step 5/5\n"), std::string::npos) << console;
    EXPECT_EQ(console.find("## Error"), std::string::npos) << console;
    EXPECT_TRUE(fs::exists(m_dir / "build" / "two_zones.xml"));
    // The export only reads the Dorvex file; an unchanged time shows that it was not written
    // again.
    EXPECT_EQ(fs::last_write_time(dorvex), before);

    // The Zolt house to Dorvex data through its converted file, and to NBDM.
    console = RunTessiv({"../examples/zolt_two_rooms/command_code4.txt"}, m_dir / "data").console;
    EXPECT_NE(console.find("Step 7/7\n"), std::string::npos) << console;
    // The conversion leaves its intermediate NBDM file beside the input, under the input's name
    // with "converted_" before it.
    EXPECT_TRUE(fs::exists(m_dir / "examples" / "zolt_two_rooms" / "converted_house.xml"));
    console = RunTessiv({"../examples/zolt_two_rooms/command_code6.txt"}, m_dir / "data").console;
    EXPECT_NE(console.find("Step 2/2\n"), std::string::npos) << console;
    EXPECT_EQ(console.find("## Error"), std::string::npos) << console;
    for (const char* command : {"command_code4.txt", "command_code6.txt"}) {
        std::ifstream rows(m_dir / "examples" / "zolt_two_rooms" / command);
        std::string line;
        for (int i = 0; i < 3 && std::getline(rows, line); ++i) {
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_TRUE(fs::exists(m_dir / "data" / line)) << line;
    }
}

// The NBDM import writes the bytes it wrote when it corrected the model read back from a
// first write of its file: it now corrects the model in memory, or, when a cell holds a ','
// (a reader turns each cell's first ',' into '.'), still through the file.
TEST_F(TessivRun, NbdmImportKeepsItsBytes) {
    // Copied next to the command file, because Run starts the program in the temporary folder.
    for (const char* data : {"default.txt", "W4-lib.dat"}) fs::copy(kRepository / "data" / data, m_dir / data);
    const fs::path fixtures = kRepository / "tests" / "xml" / "import";
    const struct {
        fs::path input;
        const char* expected;
    } cases[] = {
        {kRepository / "examples" / "nbdm_two_zones" / "house.xml", "house_expected.dvx"},
        {fixtures / "comma_names.xml", "comma_names_expected.dvx"},
    };
    const fs::path output = m_dir / "out.dvx";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.string());
        // Both cases share one output name. Without the removal, a second conversion that wrote
        // nothing would be compared with the first one's file.
        fs::remove(output);
        Run(WriteCommands("1", c.input, output));
        // Binary mode on both sides, so line ends are part of the comparison.
        std::ifstream written(output, std::ios::binary), expected(fixtures / c.expected, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}),
                  std::string(std::istreambuf_iterator<char>(expected), {}));
    }
    // Reads the output of the last case, the one with commas in its names, so that case has to
    // stay last. The names are looked up with '.' in the place of the comma.
    NDorvexRows rows(output);
    ASSERT_TRUE(rows.IsRead());
    EXPECT_GE(rows.Find("OLFZON", "Day. east wing"), 0);
    EXPECT_GE(rows.Find("MBMBMT", "Oak. oiled"), 0);
}

TEST_F(TessivRun, NbdmCodesFollowTheLanguageRow) {
    // The data goes straight into the temporary folder, which is also where Run starts the
    // program.
    fs::copy(kRepository / "data", m_dir, fs::copy_options::recursive);
    const fs::path input = m_dir / "missing.xml";
    const struct {
        const char* code;
        const char* language;
        const char* heading;
    } cases[] = {
        {"1", "FR",
         "Fichier entr\xC3\xA9"
         "e : "},
        {"12", "EN", "Input  file : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Unlike the neutral format, these codes heed the language row: FR gives the French
        // heading, EN the English one.
        const std::string console = Run(WriteCommands(c.code, input, m_dir / "out.dvx", c.language)).console;
        EXPECT_NE(console.find(c.heading + input.string() + "\n"), std::string::npos) << console;
        // The file is refused in step 1 and nothing is written.
        EXPECT_EQ(console.find("Step 2/7"), std::string::npos) << console;
        EXPECT_FALSE(fs::exists(m_dir / "out.dvx"));
    }
}

TEST_F(TessivRun, ZoltFailureLeavesAStaleConvertedFileAlone) {
    fs::copy(kRepository / "data", m_dir, fs::copy_options::recursive);
    // A converted file of an earlier run beside an input that is not a Zolt file.
    const fs::path input = Write(m_dir / "house.xml", "<Project><Zone UID=\"Z1\"></Zone></Project>\n");
    // A complete house, which would convert without trouble if the program picked it up. Only then
    // would the checks below see a second stage or an output file.
    fs::copy(kRepository / "examples" / "nbdm_two_zones" / "house.xml", m_dir / "converted_house.xml");
    for (const char* code : {"4", "5"}) {
        SCOPED_TRACE(code);
        const std::string console = Run(WriteCommands(code, input, m_dir / "out.dvx")).console;
        EXPECT_NE(console.find("Step 1/2"), std::string::npos) << console;
        // "Step 1/7" would be the start of the NBDM import, which must not begin once the first
        // stage has failed.
        EXPECT_EQ(console.find("Step 1/7"), std::string::npos) << console;
        EXPECT_FALSE(fs::exists(m_dir / "out.dvx"));
    }
}

// ---- Inputs that are no building, or a damaged one -------------------------------

// Each run ends with an error that says what is wrong, and writes no output file.
TEST_F(TessivRun, BadInputsEndWithAnErrorAndNoOutput) {
    // Run starts the program in this folder and the cases give bare file names, so the expected
    // messages can hold short names in place of temporary paths.
    fs::copy(kRepository / "data", m_dir, fs::copy_options::recursive);  // default data for code 3
    const fs::path modelFixtures = kRepository / "tests" / "model" / "read";
    const char* const dorvexFiles[] = {
        "number_06_and_6_on_object_and_key_row.dvx", "number_070_object_and_70_variable.dvx",
        "number_070_polygon_and_70_object.dvx",      "number_070_polygon_and_70_variable.dvx",
        "number_070_object_and_70_material.dvx",     "object_key_without_class.dvx",
    };
    for (const char* name : dorvexFiles) fs::copy_file(modelFixtures / name, m_dir / name);
    for (const char* name :
         {"skeleton_overlapping_windows.txt", "trnsys_not_a_building.bui", "trnsys_end_before_the_zones.bui",
          "aggregate_wall_name_holding_a_parenthesis.txt"})
        fs::copy_file(kData / "badinputs" / name, m_dir / name);
    // An existing folder given as the input: it can be found but is no file to read.
    fs::create_directories(m_dir / "folder");
    Write(m_dir / "empty.bui", "");
    // Holds exactly as many line ends as the reader's limit, the smallest number that the message
    // "32600 lignes ou plus" covers.
    Write(m_dir / "long.txt", std::string(NTableFile::kMaxLines, '\n'));

    const std::string twice70 = "## Erreur 9999 : Number 70 is used twice in the building file ";
    // The command file asks for French in every case. The texts that are in English here come out
    // in English all the same, behind the French "## Erreur".
    const struct {
        const char* code;
        const char* input;
        const char* output;
        std::string error;
    } cases[] = {
        {"8", "folder", "out.dvx", "## Erreur 2 : folder : est un dossier, pas un fichier"},
        {"9", "folder", "out.mrv", "## Erreur 2 : folder : est un dossier, pas un fichier"},
        {"8", "long.txt", "out.dvx", "## Erreur 3 : long.txt : fichier trop long (32600 lignes ou plus)"},
        // Once took its own definition into its name at every rewrite, until memory ran out.
        {"8", "aggregate_wall_name_holding_a_parenthesis.txt", "out.dvx",
         "## Erreur 18202 : erreur de syntaxe dans la ligne "
         "ADD LIVING_SOUT(_WALL=WALL(LIVING_SOUTH;TO_SOUTH;UPRIGHT;LIVING_AIR;EXTERIOR)"},
        {"8", "skeleton_overlapping_windows.txt", "out.dvx",
         "## Erreur 18260 : Les \xC3\xA9l\xC3\xA9ments WT et WT se chevauchent sur un segment pour S"},
        {"3", "empty.bui", "out.dvx",
         "## Erreur 18428 : Fichier vide : ce n'est pas un b\xC3\xA2timent TRNSYS Type 56"},
        {"3", "folder", "out.dvx",
         "## Erreur 2 : Error while reading file folder : est un dossier, pas un fichier"},
        {"3", "long.txt", "out.dvx",
         "## Erreur 3 : Error while reading file long.txt : fichier trop long (32600 lignes ou plus)"},
        {"3", "trnsys_not_a_building.bui", "out.dvx",
         "## Erreur 18428 : Aucune couche (LAYER) dans le fichier : ce n'est pas un b\xC3\xA2timent TRNSYS "
         "Type 56"},
        {"3", "trnsys_end_before_the_zones.bui", "out.dvx",
         "## Erreur 18430 : Aucune zone (ZONE) avant la ligne END (ligne 8)"},
        {"2", "number_06_and_6_on_object_and_key_row.dvx", "out.xml",
         "## Erreur 9999 : Number 6 is used twice in the building file "
         "number_06_and_6_on_object_and_key_row.dvx: "
         "line 2 (key I) and line 3 (key O)"},
        {"2", "number_070_object_and_70_variable.dvx", "out.xml",
         twice70 + "number_070_object_and_70_variable.dvx: line 2 (key O) and line 3 (key G)"},
        {"2", "number_070_polygon_and_70_object.dvx", "out.xml",
         twice70 + "number_070_polygon_and_70_object.dvx: line 2 (key P) and line 3 (key O)"},
        {"2", "number_070_polygon_and_70_variable.dvx", "out.xml",
         twice70 + "number_070_polygon_and_70_variable.dvx: line 2 (key P) and line 3 (key G)"},
        {"2", "number_070_object_and_70_material.dvx", "out.xml",
         twice70 + "number_070_object_and_70_material.dvx: line 2 (key O) and line 3 (key M)"},
        {"2", "object_key_without_class.dvx", "out.xml",
         "## Erreur 9999 : The building file object_key_without_class.dvx, line 25 (key O): no known object "
         "type, the row cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.input);
        const NRun run = Run(WriteCommands(c.code, c.input, c.output));
        // The line feed after the message makes sure that nothing follows it on its line.
        EXPECT_NE(run.console.find(c.error + "\n"), std::string::npos) << run.console;
        // The output path is relative too, so it is looked for in the folder the program ran in.
        EXPECT_FALSE(fs::exists(m_dir / c.output));
    }
}

}  // namespace
