/*
 * Runs a small set of LET commands through entity creation and skeleton expansion, then prints
 * what comes out. Expand loads the commands, expands them and reads the command list back; the
 * test prints that list with the code, the message and the collected errors and warnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/NNFmtData.h"

namespace {

using Lines = std::vector<std::string>;

Lines Expand(const Lines& input, int& code, bool& expanded, std::string& message, NNFmtData& data) {
    // These counters belong to the class and not to one data object, so they are reset before each
    // run to keep names or numbers from an earlier run out of this one.
    NNFmtData::ResetCounters();
    NNFmtData::ResetSkeletonCounters();
    for (const std::string& line : input) data.AddRawCommandLine(NString(line.c_str()));
    EXPECT_EQ(data.CreateEntityList(), 0);
    NString text;
    testing::internal::CaptureStdout();
    data.ProcessSkeletons(expanded, code, text);
    printf("%s", testing::internal::GetCapturedStdout().c_str());
    message = text.GetText();
    Lines out;
    for (int row = 0; row < data.GetCommandCount(); ++row) out.push_back(data.GetCommandText(row).GetText());
    return out;
}

TEST(NSkeletonScratch, Rectangle) {
    NNFmtData data;
    int code = 0;
    bool expanded = false;
    std::string message;
    // L1 to L4 close a 10 by 5 rectangle. Z3 lies 0.00000001 off the line from Z1 to Z2, so L5
    // closes a triangle of almost no area.
    const Lines out = Expand({"LET V = VECTOR(0;0;3)", "LET P1 = VERTEX(0;0;0)", "LET P2 = VERTEX(10;0;0)",
                              "LET P3 = VERTEX(10;5;0)", "LET P4 = VERTEX(0;5;0)", "LET L1 = LINE(P1;P2)",
                              "LET L2 = LINE(P2;P3)", "LET L3 = LINE(P3;P4)", "LET L4 = LINE(P4;P1)",
                              "LET Z1 = VERTEX(20;0;0)", "LET Z2 = VERTEX(21;0;0)", "LET Z3 = VERTEX(20.5;0.00000001;0)", "LET L5 = LINE(Z1;Z2;Z3;Z1)", "LET S = SKELETON(V;L1;L2;L3;L4;L5)"},
                             code, expanded, message, data);
    for (const auto& l : out) printf("%s\n", l.c_str());
    printf("code %d expanded %d msg %s\n", code, expanded, message.c_str());
    for (int i = 0; i < data.GetErrors().GetCount(); ++i) printf("E: %s\n", data.GetErrors().GetAt(i)->line.GetText());
    for (int i = 0; i < data.GetWarnings().GetCount(); ++i) printf("W: %s\n", data.GetWarnings().GetAt(i)->line.GetText());
}

}  // namespace
