// The icon bitmaps shipped in data/Bitmaps/: every entry of the icon table has
// its small (16 x 16) and large (32 x 32) picture as a 24-bit BMP file.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

// The icon table's keys in registration order; entry 107 reuses the files of 85.
const char* const kIconKeys[] = {
    "mrv_misc_erro", "mrv_file_xnew", "mrv_file_open", "mrv_file_save", "mrv_file_quit", "mrv_disp_larg",
    "mrv_disp_smal", "mrv_disp_list", "mrv_disp_repo", "mrv_disp_full", "mrv_disp_cbox", "mrv_user_mini",
    "mrv_user_medi", "mrv_user_maxi", "mrv_user_rese", "mrv_edit_xnew", "mrv_edit_cut1", "mrv_edit_copy",
    "mrv_move_toup", "mrv_leaf_stud", "mrv_leaf_bibm", "mrv_leaf_site", "mrv_leaf_buil", "mrv_leaf_graf",
    "mrv_otyp_fars", "mrv_otyp_weat", "mrv_otyp_zone", "mrv_otyp_volu", "mrv_otyp_wall", "mrv_otyp_wind",
    "mrv_otyp_treg", "mrv_otyp_hreg", "mrv_otyp_vreg", "mrv_otyp_preg", "mrv_otyp_body", "mrv_otyp_ligh",
    "mrv_otyp_equi", "mrv_mate_bmat", "mrv_mate_glas", "mrv_mate_xgas", "mrv_mate_liqu", "mrv_mate_pain",
    "mrv_mate_xpcm", "mrv_misc_info", "mrv_misc_prin", "mrv_misc_xrun", "mrv_misc_rept", "mrv_misc_help",
    "mrv_vari_temp", "mrv_vari_powe", "mrv_vari_acti", "mrv_vari_angl", "mrv_vari_perc", "mrv_vari_xach",
    "mrv_vari_thec", "mrv_vari_effi", "mrv_lang_fran", "mrv_lang_grtb", "mrv_lang_germ", "mrv_lang_ital",
    "mrv_lang_span", "mrv_tool_fcnv", "mrv_tool_dynw", "mrv_disp_palt", "mrv_disp_tree", "mrv_vari_meta",
    "mrv_vari_clot", "mrv_vari_tair", "mrv_vari_hrel", "mrv_vari_rcls", "mrv_vari_shad", "mrv_vw3D_sele",
    "mrv_vw3D_rot1", "mrv_vw3D_rot2", "mrv_vw3D_dmsl", "mrv_vw3D_dmwr", "mrv_vw3D_dmpt", "mrv_vw3D_dmsi",
    "mrv_vw3D_viex", "mrv_vw3D_viey", "mrv_vw3D_viez", "mrv_vw3D_vief", "mrv_tool_b3DI", "mrv_tool_b3DO",
    "mrv_tool_b3DV", "mrv_vari_fdif", "mrv_vari_fdir", "mrv_vari_pair", "mrv_vari_frat", "mrv_vari_fdat",
    "mrv_vari_trad", "mrv_vari_tsky", "mrv_vari_tres", "mrv_vari_wins", "mrv_vari_wind", "mrv_otyp_wale",
    "mrv_otyp_wali", "mrv_otyp_slae", "mrv_otyp_slai", "mrv_otyp_dooe", "mrv_otyp_dooi", "mrv_wind_clos",
    "mrv_wind_quit", "mrv_colo_banw", "mrv_colo_bkbl", "mrv_colo_bkwh", "mrv_colo_bkgr", "mrv_vari_fdif",
    "mrv_enet_node", "mrv_move_todn",
};

// Puts the least significant byte first, as BMP headers store their numbers: bytes 36 03 00 00
// (hex) give 0x336 = 822. The caller must make sure that at + count lies within the string, since
// operator[] checks nothing, and count may not exceed 4 or the top bytes shift out.
uint32_t Little(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended and setting all
    // the higher bits.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(NIconBitmaps, EveryIconHasBothSizesAsTwentyFourBitBitmaps) {
    static_assert(sizeof(kIconKeys) / sizeof(kIconKeys[0]) == 110, "the icon table");
    for (const char* key : kIconKeys) {
        // Only the first pair spells out its type; the second takes it from there.
        for (const auto& [suffix, size] : {std::pair<const char*, uint32_t>{"_s.bmp", 16}, {"_l.bmp", 32}}) {
            const std::string name = std::string(key) + suffix;
            std::ifstream file(std::string(SHIPPED_DATA_DIR) + "/Bitmaps/" + name, std::ios::binary);
            // ASSERT ends the whole test, so icons after a missing file go unchecked, whereas the
            // EXPECT lines below let the loop go on.
            ASSERT_TRUE(file) << name;
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            // 54 is the 14-byte file header plus the 40-byte info header. The reads below reach
            // offset 33 at most, so this check must stay ahead of them.
            ASSERT_GE(bytes.size(), 54u) << name;
            EXPECT_EQ(bytes.substr(0, 2), "BM") << name;
            EXPECT_EQ(Little(bytes, 2, 4), bytes.size()) << name;
            EXPECT_EQ(Little(bytes, 14, 4), 40u) << name;
            EXPECT_EQ(Little(bytes, 18, 4), size) << name;
            // A top-down bitmap stores a negative height, which reads here as a huge unsigned
            // value and fails.
            EXPECT_EQ(Little(bytes, 22, 4), size) << name;
            EXPECT_EQ(Little(bytes, 28, 2), 24u) << name;
            EXPECT_EQ(Little(bytes, 30, 4), 0u) << name;  // uncompressed
            // BMP rows are padded to multiples of 4 bytes, but 16 * 3 = 48 and 32 * 3 = 96 need no
            // padding. With pixels starting at 54 the files are 54 + 768 = 822 and 54 + 3072 =
            // 3126 bytes; trailing bytes would fail.
            EXPECT_EQ(bytes.size(), Little(bytes, 10, 4) + size * size * 3) << name;
        }
    }
}

}  // namespace
