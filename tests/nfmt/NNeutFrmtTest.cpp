// Converter base: generated names, named values written once, the reset before
// a conversion and the last stage into Dorvex's data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nfmt/NNeutFrmt.h"
#include "tests/NTempFolder.h"

namespace {

// Returns the command table as standard strings in row order, so that a whole table can be
// compared at once.
std::vector<std::string> CommandLines(const NNeutFrmt& converter) {
    std::vector<std::string> lines;
    const NNFmtData& data = converter.GetNFmtData();
    for (int row = 0; row < data.GetCommandCount(); ++row)
        lines.emplace_back(data.GetCommandText(row).GetText());
    return lines;
}

std::vector<std::string> MessageLines(const NMessageList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.emplace_back(list.GetAt(i)->line.GetText());
    return lines;
}

// Gives each test a fresh converter with the numbering back at zero.
class NNeutFrmtTest : public testing::Test {
protected:
    // The counter is static and shared by all converters, so without this reset the numbers in
    // generated names would depend on which tests ran before.
    void SetUp() override { NNeutFrmt::ResetNameCounter(); }
    NNeutFrmt converter;
};

TEST_F(NNeutFrmtTest, BuildVariableNameFollowsTheTypeAndSharesOneCounter) {
    struct Case {
        const char* type;
        const char* name;
        const char* expected;
    };
    // In call order: only the numbered forms take the next counter value.
    const Case cases[] = {
        {"VERTEX", "", "DVX_VERTEX_0"},
        {"POLYGON", "", "DVX_POLYGON_1"},
        {"MATERIAL", "Brick", "DVX_MATERIAL_Brick"},
        {"SLOPE", "90", "DVX_SLOPE_90_DEG"},
        {"POWER", "Hall", "DVX_POWER_Hall"},
        {"AIRCHANGE", "Hall", "DVX_AIRCHANGE_Hall"},
        {"REPARTITION", "G1", "DVX_REPARTITION_G1"},
        {"TEMPERATURE", "Zone1", "DVX_Zone1_TEMPERATURE_SetPoint"},
        {"HUMIDITY", "Zone1", "DVX_Zone1_HUMIDITY_SetPoint"},
        {"MIRROR", "W1", "W1_MIRROR"},
        {"TEMPERATURE", "", "DVX_TEMPERATURE_2"},
        {"LAYER", "X", "DVX_LAYER_X_3"},
        {"AREA", "Ignored", "DVX_AREA_4"},
        {"MATERIALS", "", "DVX_MATERIALS_5"},
    };
    // The cases share one converter and depend on their order. VERTEX takes 0 and POLYGON 1, the
    // eight named forms that follow take nothing, and so the unnamed TEMPERATURE gets 2. LAYER
    // keeps its name and adds 3, while AREA drops its name and gets 4. MATERIALS gets a number
    // because the type is compared as a whole and is not MATERIAL.
    for (const Case& c : cases)
        EXPECT_EQ(std::string(converter.BuildVariableName(c.type, c.name).GetText()), c.expected) << c.type;
}

TEST_F(NNeutFrmtTest, DefineValueWritesEachTrimmedTextOnce) {
    struct Case {
        const char* value;
        const char* name;
    };
    // Texts, not numbers: 0.60 is a value of its own, " 0.6 " is 0.6.
    const Case cases[] = {
        {"0.6", "DVX_ABSORPTION_0"},
        {"0.6", "DVX_ABSORPTION_0"},
        {" 0.6 ", "DVX_ABSORPTION_0"},
        {"0.60", "DVX_ABSORPTION_1"},
    };
    // The second and third calls find the value stored by the first and return its name, so the
    // counter moves on only for 0.60.
    for (const Case& c : cases)
        EXPECT_EQ(std::string(converter.DefineAbsorption(c.value).GetText()), c.name)
            << "'" << c.value << "'";
    // The name of a slope is built from its value. The blank must be trimmed first, or the two
    // calls would give different names.
    EXPECT_EQ(converter.DefineSlope(" 90").GetText(), std::string("DVX_SLOPE_90_DEG"));
    EXPECT_EQ(converter.DefineSlope("90").GetText(), std::string("DVX_SLOPE_90_DEG"));
    // Six calls leave three lines, one for each distinct pair of type and trimmed text.
    EXPECT_EQ(CommandLines(converter), (std::vector<std::string>{"LET DVX_ABSORPTION_0 = ABSORPTION(0.6)",
                                                                 "LET DVX_ABSORPTION_1 = ABSORPTION(0.60)",
                                                                 "LET DVX_SLOPE_90_DEG = SLOPE(90)"}));
    // The named values grow in step with the LET lines. An ASSERT is used because the next line
    // dereferences the third entry.
    ASSERT_EQ(converter.GetNamedValueCount(), 3);
    const NTextTriple& slope = *converter.GetNamedValue(2);
    EXPECT_EQ(std::string(slope.type.GetText()) + "|" + slope.name.GetText() + "|" + slope.value.GetText(),
              "SLOPE|DVX_SLOPE_90_DEG|90");
}

TEST_F(NNeutFrmtTest, FindValueNameMatchesTypeAndValueExactly) {
    // The text "?-!" is the answer for a value that has no name, as here before LENGTH 2 is
    // defined.
    EXPECT_EQ(std::string(converter.FindValueName("LENGTH", "2").GetText()), "?-!");
    // Kept in a variable because the table below holds a pointer into its text.
    const NString name = converter.DefineLength("2");
    struct Case {
        const char* type;
        const char* value;
        const char* expected;
    };
    // Type and value must both match character for character: another type, another case or
    // another spelling of the same number finds nothing.
    const Case cases[] = {
        {"LENGTH", "2", name.GetText()},
        {"AREA", "2", "?-!"},
        {"length", "2", "?-!"},
        {"LENGTH", "2.0", "?-!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(converter.FindValueName(c.type, c.value).GetText()), c.expected)
            << c.type << c.value;
}

TEST_F(NNeutFrmtTest, ResetDataEmptiesTheListsAndHandsOnTheLanguage) {
    const NString before = converter.DefineEmission("0.9");
    // The warning list is given the opposite language on purpose. The reset passes the converter's
    // flag to the command table and its error list, but this list keeps its 1.
    converter.GetNFmtData().GetWarnings().SetFrenchFlag(1);
    converter.SetFrenchFlag(0);
    converter.ResetData();

    EXPECT_EQ(converter.GetNamedValueCount(), 0);
    EXPECT_EQ(converter.GetNFmtData().GetCommandCount(), 0);
    EXPECT_EQ(converter.GetNFmtData().GetFrenchFlag(), 0);
    EXPECT_EQ(converter.GetNFmtData().GetErrors().GetFrenchFlag(), 0);
    EXPECT_EQ(converter.GetNFmtData().GetWarnings().GetFrenchFlag(), 1);
    const NString after = converter.DefineEmission("0.9");
    // The reset empties the lists but not the static counter, so the same value is written again
    // under a new number.
    EXPECT_FALSE(after.IsEqual(before));
    EXPECT_EQ(CommandLines(converter),
              std::vector<std::string>{std::string("LET ") + after.GetText() + " = EMISSION(0.9)"});
}

// A stage that fails stops before the file is written; what the command table
// collected reaches the converter's lists and its error count either way.
TEST_F(NNeutFrmtTest, ConvertNFMTToDorvexMergesTheCommandTableMessages) {
    // A new folder, so that an output file found later can only come from this conversion.
    const NTempFolder folder("neut_failed_conversion");
    const std::filesystem::path output = folder.Path() / "neut_failed_conversion.dvx";
    NNFmtData& data = converter.GetNFmtData();
    // Both entries go straight into the command table, past the converter, whose own lists are
    // still empty at this point.
    data.AddWarning(7, "earlier warning");
    data.AddRawCommandLine("LET A = NOSUCHTYPE(1)");

    // The step messages go to standard output and are the sign of how far the conversion came.
    testing::internal::CaptureStdout();
    const int code = converter.ConvertNFMTToDorvex(output.string().c_str());
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_NE(code, 0);
    EXPECT_EQ(printed.find("Step 7/7"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(output));
    // Makes sure that there is an error to merge. Without it the comparisons below would also hold
    // for two empty lists.
    EXPECT_GE(data.GetErrorCount(), 1);
    EXPECT_EQ(converter.GetErrorCount(), data.GetErrorCount());
    EXPECT_EQ(MessageLines(converter.GetErrors()), MessageLines(data.GetErrors()));
    EXPECT_EQ(MessageLines(converter.GetWarnings()), MessageLines(data.GetWarnings()));
}

TEST_F(NNeutFrmtTest, ConvertNFMTToDorvexWritesTheOutputAfterStepSeven) {
    const NTempFolder folder("neut_one_zone");
    const std::filesystem::path output = folder.Path() / "neut_one_zone.dvx";
    // A single zone is enough for all the stages to succeed.
    converter.AddZone("Z1", nullptr, nullptr);

    testing::internal::CaptureStdout();
    const int code = converter.ConvertNFMTToDorvex(output.string().c_str());
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(code, 0) << MessageLines(converter.GetErrors()).size();
    // The two steps must follow each other directly, with nothing printed between them.
    EXPECT_NE(printed.find("Step 6/7\nStep 7/7\n"), std::string::npos) << printed;
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(converter.GetErrorCount(), 0);
    std::filesystem::remove(output);
}

}  // namespace
