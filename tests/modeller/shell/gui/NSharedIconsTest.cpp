// The shared icon lists over the shipped bitmaps: fixed indexes, the map from codes to
// icons, and missing files that give way to the error icon without moving later icons.

#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NImageList.h"

#include "NUiTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::ui::MakeColourRef;
using platform::ui::NImageList;

const std::string kShippedBitmaps = std::string(SHIPPED_DATA_DIR) + "/Bitmaps";

// The picture a list of that size makes of one file.
QImage Reference(const std::string& folder, const std::string& file, int size) {
    NImageList list(size);
    const std::optional<platform::ui::NColourRef> silver =
        size == 16 ? std::optional<platform::ui::NColourRef>(MakeColourRef(192, 192, 192)) : std::nullopt;
    EXPECT_EQ(list.AddFromFile(folder + "/" + file, silver), 0) << file;
    return list.Pixmap(0).toImage();
}

QImage SmallAt(int index) {
    return GetSmallIcons().Pixmap(index).toImage();
}

QImage LargeAt(int index) {
    return GetLargeIcons().Pixmap(index).toImage();
}

class NSharedIconsTest : public ::testing::Test {
protected:
    void TearDown() override {
        ReleaseSharedIcons();
        if (!m_copy.empty()) fs::remove_all(m_copy);
    }
    // A copy of the shipped bitmaps without the files named.
    std::string CopyWithout(std::initializer_list<const char*> missing) {
        if (!m_copy.empty()) fs::remove_all(m_copy);
        m_copy = MakeTempFolder("mervan_icons");
        fs::copy(kShippedBitmaps, m_copy);
        for (const char* name : missing) fs::remove(m_copy / name);
        return m_copy.string();
    }

    fs::path m_copy;
};

TEST_F(NSharedIconsTest, EveryIconKeepsTheIndexOfItsTableEntry) {
    RegisterIconListsFrom(NString(kShippedBitmaps.c_str()));
    ASSERT_EQ(GetSmallIcons().Count(), kIconCount);
    ASSERT_EQ(GetLargeIcons().Count(), kIconCount);
    EXPECT_EQ(SmallAt(22), Reference(kShippedBitmaps, "mrv_leaf_buil_s.bmp", 16));
    EXPECT_EQ(SmallAt(56), Reference(kShippedBitmaps, "mrv_lang_fran_s.bmp", 16));
    EXPECT_EQ(LargeAt(56), Reference(kShippedBitmaps, "mrv_lang_fran_l.bmp", 32));
    // Entry 107 shows the pictures of entry 85 under a code of its own.
    EXPECT_EQ(SmallAt(107), SmallAt(85));
    EXPECT_NE(SmallAt(22), SmallAt(56));

    struct Case {
        const char* code;
        int index;
    };
    const Case cases[] = {{"d_zone", 26}, {"1", 1},    {"d_none", 0},           {"d_buil", 22},
                          {"56", 56},     {"d_vfdf", 85}, {"mrv_enet_conx_s", 107}, {"mrv_move_todn_s", 109},
                          {"d_nothing", -1}, {"0", -1}};
    for (const Case& c : cases) EXPECT_EQ(FindIconIndex(NString(c.code)), c.index) << c.code;
}

TEST_F(NSharedIconsTest, MissingBitmapsGiveTheErrorIconAndKeepLaterIndexes) {
    const std::string folder = CopyWithout({"mrv_file_open_s.bmp", "mrv_file_open_l.bmp"});
    RegisterIconListsFrom(NString(folder.c_str()));
    ASSERT_EQ(GetSmallIcons().Count(), kIconCount);
    EXPECT_EQ(SmallAt(2), Reference(folder, "mrv_misc_erro_s.bmp", 16));
    EXPECT_EQ(SmallAt(3), Reference(folder, "mrv_file_save_s.bmp", 16));
    // The large list takes the small error bitmap at its own size.
    EXPECT_EQ(LargeAt(2), Reference(folder, "mrv_misc_erro_s.bmp", 32));
    EXPECT_EQ(LargeAt(2).size(), QSize(32, 32));
    EXPECT_EQ(LargeAt(3), Reference(folder, "mrv_file_save_l.bmp", 32));
}

TEST_F(NSharedIconsTest, WithoutTheErrorBitmapABlankKeepsTheIndexes) {
    const std::string folder = CopyWithout({"mrv_misc_erro_s.bmp", "mrv_file_open_s.bmp"});
    RegisterIconListsFrom(NString(folder.c_str()));
    ASSERT_EQ(GetSmallIcons().Count(), kIconCount);
    ASSERT_EQ(GetLargeIcons().Count(), kIconCount);
    EXPECT_EQ(SmallAt(3), Reference(folder, "mrv_file_save_s.bmp", 16));
    EXPECT_EQ(SmallAt(22), Reference(folder, "mrv_leaf_buil_s.bmp", 16));
    EXPECT_EQ(FindIconIndex(NString("d_zone")), 26);
    // The blank is see-through on the small list.
    EXPECT_EQ(qAlpha(SmallAt(2).pixel(8, 8)), 0);
}

}  // namespace
