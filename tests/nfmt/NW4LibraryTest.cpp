// WINDOW 4 glazing library: records by position and by window ID, the value
// and token rules of the report lines, and a missing library.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nfmt/NNeutFrmt.h"
#include "tests/NTempFolder.h"

namespace {

class NWorkingDirectory {
public:
    explicit NWorkingDirectory(const std::filesystem::path& path)
        : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~NWorkingDirectory() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

std::string Fields(const NW4Window& w) {
    std::string text = std::to_string(w.WindowId) + "|" + std::to_string(w.RecordIndex) + "|" +
                       std::to_string(w.Found) + "|" + w.Tilt.GetText() + "|" + w.Glazings.GetText() + "|" +
                       w.TotalHeight.GetText() + "|" + w.TotalWidth.GetText() + "|" +
                       w.GlassHeight.GetText() + "|" + w.GlassWidth.GetText() + "|";
    for (const NString& t : w.Thickness) text += std::string(t.GetText()) + ",";
    return text + "|" + w.Overall.GetText() + "|" + w.GlazedPercent.GetText();
}

// Record 0 is a plain record; record 1 has more glazings, an "mm" before its
// ':', a blank-padded value and no width line (the earlier width stays); the
// last record ends its number lines without a blank and has an empty glass height.
TEST(NW4LibraryTest, RecordsByPositionAndByWindowId) {
    NWorkingDirectory here(std::string(TEST_DATA_DIR) + "/neut/w4_three_records");
    struct Case {
        int windowId;
        int recordIndex;
        const char* fields;
    };
    const char* first = "11|0|1| 90| 2| 1500.0 | 1200.0 | 1300.0 | 1000.0 |0.004,0.006,,,,|2.95|72";
    // With no total height, the glass area over the 1e-7 guard stops at the int limit.
    const char* second = "12|1|1| 60| 3|| 1200.0 | 1000 |  1200  |0.003,0.005,0.008,,,|2.95|2147483647";
    // Thickness 1 has no blank after it and token 11 neither: the earlier tokens stand in.
    const char* last = "13|2|1| 60| 1| 1000.0 | 1000.0 |  |  1200  |0,0.005,0.008,,,|1.5|0";
    const Case cases[] = {
        {-1, 0, first},
        {-1, 1, second},
        {-1, 2, last},
        {11, -1, first},
        {12, -1, second},
        {13, -1, last},
        {-1, 3, "-1|-1|0| 60| 1| 1000.0 | 1000.0 |  |  1200  |0,0.005,0.008,,,|1.5|0"},
        {99, -1, "-1|-1|0| 60| 1| 1000.0 | 1000.0 |  |  1200  |0,0.005,0.008,,,|1.5|0"},
        {-1, -1, "13|2|0| 60| 1| 1000.0 | 1000.0 |  |  1200  |0,0.005,0.008,,,|1.5|0"},
    };
    for (const Case& c : cases) {
        NNeutFrmt converter;
        EXPECT_EQ(Fields(converter.ReadW4LibWindow(c.windowId, c.recordIndex)), c.fields)
            << c.windowId << " " << c.recordIndex;
        EXPECT_EQ(converter.GetErrorCount(), 0);
    }
}

TEST(NW4LibraryTest, MissingLibraryGivesOneErrorPerCall) {
    const NTempFolder folder("neut_without_w4_library");
    const std::filesystem::path& empty = folder.Path();
    NWorkingDirectory here(empty);
    NNeutFrmt converter;
    for (int call = 1; call <= 2; ++call) {
        EXPECT_EQ(Fields(converter.ReadW4LibWindow(11, -1)), "-9999|-1|0|||||||,,,,,||");
        EXPECT_EQ(converter.GetErrorCount(), call);
        ASSERT_EQ(converter.GetErrors().GetCount(), call);
        EXPECT_EQ(std::string(converter.GetErrors().GetAt(call - 1)->line.GetText()),
                  "## Erreur 9999 : Error while opening the Windows file W4-lib.dat");
    }
}

// The shipped library (CR LF lines): every record is found by its window ID,
// the last one included.
TEST(NW4LibraryTest, ShippedLibraryRecordsAreFound) {
    NWorkingDirectory here(std::string(TEST_DATA_DIR) + "/../../data");
    struct Case {
        int windowId;
        const char* glazings;
        const char* overall;
        const char* glazed;
    };
    const Case cases[] = {
        {1, " 1", "5.5025", "72"}, {2, " 2", "2.715", "72"},  {3, " 2", "2.685", "74"},
        {4, " 3", "1.8075", "72"}, {5, " 2", "2.7875", "63"},
    };
    for (const Case& c : cases) {
        NNeutFrmt converter;
        const NW4Window w = converter.ReadW4LibWindow(c.windowId, -1);
        EXPECT_EQ(w.Found, 1) << c.windowId;
        EXPECT_EQ(w.RecordIndex, c.windowId - 1);
        EXPECT_EQ(std::string(w.Glazings.GetText()), c.glazings) << c.windowId;
        EXPECT_EQ(std::string(w.Overall.GetText()), c.overall) << c.windowId;
        EXPECT_EQ(std::string(w.GlazedPercent.GetText()), c.glazed) << c.windowId;
        EXPECT_EQ(converter.GetErrorCount(), 0);
    }
}

}  // namespace
