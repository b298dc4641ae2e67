// Shared fonts, brushes, colours and icon lists.

#include "modeller/shell/NSharedGdi.h"

#include "base/NConstants.h"
#include "base/NFileName.h"
#include "base/NSortedList.h"
#include "platform/ui/NImageList.h"

#include <array>
#include <memory>
#include <optional>

using platform::ui::MakeColourRef;
using platform::ui::NBrush;
using platform::ui::NColourRef;
using platform::ui::NFont;
using platform::ui::NImageList;
using platform::ui::NPainter;
using platform::ui::NRect;

namespace {

// Holds one process-wide set of fonts, brushes, icon lists and an icon look-up map, reached
// through Shared(). Fonts and brushes have to be filled by their Create functions before use,
// while the two icon lists are made on first access. Registering icons rebuilds both lists and the
// map in step, so one index stands for the same icon in the small list, the large list and kIcons.
// The fitting functions measure a text with growing fonts to pick the largest that stays inside a
// rectangle.
const char kSansSerifFace[] = "MS Sans Serif";
const char kArialFace[] = "Arial";
const char kErrorSmallBitmap[] = "mrv_misc_erro_s.bmp";
const char kSmallSuffix[] = "_s.bmp";
const char kLargeSuffix[] = "_l.bmp";
constexpr NColourRef kSilver = MakeColourRef(192, 192, 192);

// Red, green, blue of each colour of the table.
constexpr int kColourTable[kTableColourCount][3] = {
    {0, 0, 0},       {0, 0, 255},     {0, 255, 0},     {0, 255, 255},   {255, 0, 0},
    {255, 0, 255},   {255, 255, 0},   {255, 255, 255}, {0, 0, 128},     {0, 128, 0},
    {0, 128, 128},   {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {128, 128, 128},
    {192, 192, 192}, {255, 255, 255}, {0, 0, 0},       {168, 168, 168}, {255, 255, 0},
    {240, 240, 100}, {0, 255, 0},     {0, 0, 255},     {50, 50, 50},    {255, 0, 0},
};

// Table colour of each shared brush, in the order of NSharedBrush.
constexpr int kBrushColours[] = {7, 15, 7, 6, 6, 3, 6, 15, 15, 15};

// The position of an entry is its icon index, so an entry put in the middle shifts all later ones.
// An entry with an empty code is looked up by its index written as text. A key may occur twice:
// "mrv_vari_fdif" is loaded at two indexes under two codes.
const NIconEntry kIcons[kIconCount] = {
    {"mrv_misc_erro", "d_none"}, {"mrv_file_xnew", ""}, {"mrv_file_open", ""}, {"mrv_file_save", ""},
    {"mrv_file_quit", ""}, {"mrv_disp_larg", ""}, {"mrv_disp_smal", ""}, {"mrv_disp_list", ""},
    {"mrv_disp_repo", ""}, {"mrv_disp_full", ""}, {"mrv_disp_cbox", ""}, {"mrv_user_mini", ""},
    {"mrv_user_medi", ""}, {"mrv_user_maxi", ""}, {"mrv_user_rese", ""}, {"mrv_edit_xnew", ""},
    {"mrv_edit_cut1", ""}, {"mrv_edit_copy", ""}, {"mrv_move_toup", ""}, {"mrv_leaf_stud", "d_stud"},
    {"mrv_leaf_bibm", "d_bibm"}, {"mrv_leaf_site", "d_site"}, {"mrv_leaf_buil", "d_buil"},
    {"mrv_leaf_graf", "d_graf"}, {"mrv_otyp_fars", "d_fars"}, {"mrv_otyp_weat", "d_weat"},
    {"mrv_otyp_zone", "d_zone"}, {"mrv_otyp_volu", "d_volu"}, {"mrv_otyp_wall", "d_wall"},
    {"mrv_otyp_wind", "d_wind"}, {"mrv_otyp_treg", "d_othm"}, {"mrv_otyp_hreg", "d_olat"},
    {"mrv_otyp_vreg", "d_ovnt"}, {"mrv_otyp_preg", "d_opai"}, {"mrv_otyp_body", "d_obod"},
    {"mrv_otyp_ligh", "d_olam"}, {"mrv_otyp_equi", "d_oequ"}, {"mrv_mate_bmat", "d_mbmt"},
    {"mrv_mate_glas", "d_mgls"}, {"mrv_mate_xgas", "d_mgas"}, {"mrv_mate_liqu", "d_mliq"},
    {"mrv_mate_pain", "d_mpai"}, {"mrv_mate_xpcm", "d_mpcm"}, {"mrv_misc_info", ""}, {"mrv_misc_prin", ""},
    {"mrv_misc_xrun", ""}, {"mrv_misc_rept", ""}, {"mrv_misc_help", ""}, {"mrv_vari_temp", "d_vtmp"},
    {"mrv_vari_powe", "d_vpow"}, {"mrv_vari_acti", "d_vact"}, {"mrv_vari_angl", "d_vang"},
    {"mrv_vari_perc", "d_vprc"}, {"mrv_vari_xach", "d_vach"}, {"mrv_vari_thec", "d_vthe"},
    {"mrv_vari_effi", "d_veff"}, {"mrv_lang_fran", ""}, {"mrv_lang_grtb", ""}, {"mrv_lang_germ", ""},
    {"mrv_lang_ital", ""}, {"mrv_lang_span", ""}, {"mrv_tool_fcnv", ""}, {"mrv_tool_dynw", ""},
    {"mrv_disp_palt", ""}, {"mrv_disp_tree", ""}, {"mrv_vari_meta", "d_vmet"}, {"mrv_vari_clot", "d_vclo"},
    {"mrv_vari_tair", "d_vtai"}, {"mrv_vari_hrel", "d_vlat"}, {"mrv_vari_rcls", "d_vrcl"},
    {"mrv_vari_shad", "d_vbln"}, {"mrv_vw3D_sele", ""}, {"mrv_vw3D_rot1", ""}, {"mrv_vw3D_rot2", ""},
    {"mrv_vw3D_dmsl", ""}, {"mrv_vw3D_dmwr", ""}, {"mrv_vw3D_dmpt", ""}, {"mrv_vw3D_dmsi", ""},
    {"mrv_vw3D_viex", ""}, {"mrv_vw3D_viey", ""}, {"mrv_vw3D_viez", ""}, {"mrv_vw3D_vief", ""},
    {"mrv_tool_b3DI", ""}, {"mrv_tool_b3DO", ""}, {"mrv_tool_b3DV", ""}, {"mrv_vari_fdif", "d_vfdf"},
    {"mrv_vari_fdir", "d_vfdr"}, {"mrv_vari_pair", "d_vpai"}, {"mrv_vari_frat", "d_vfrt"},
    {"mrv_vari_fdat", "d_vfrp"}, {"mrv_vari_trad", "d_vtrd"}, {"mrv_vari_tsky", "d_vtsk"},
    {"mrv_vari_tres", "d_vtrs"}, {"mrv_vari_wins", "d_vwis"}, {"mrv_vari_wind", "d_vwid"},
    {"mrv_otyp_wale", ""}, {"mrv_otyp_wali", ""}, {"mrv_otyp_slae", ""}, {"mrv_otyp_slai", ""},
    {"mrv_otyp_dooe", ""}, {"mrv_otyp_dooi", ""}, {"mrv_wind_clos", ""}, {"mrv_wind_quit", ""},
    {"mrv_colo_banw", ""}, {"mrv_colo_bkbl", ""}, {"mrv_colo_bkwh", ""}, {"mrv_colo_bkgr", ""},
    {"mrv_vari_fdif", "mrv_enet_conx_s"}, {"mrv_enet_node", "mrv_enet_node_s"},
    {"mrv_move_todn", "mrv_move_todn_s"},
};

struct SharedResources {
    std::array<NFont, kSansSerifFontCount> sansSerif;
    std::array<NFont, kArialFontCount> arial;
    int sansSerifCount = 0;
    // The array takes its size from kBrushColours, so a colour added there also adds a brush.
    std::array<NBrush, sizeof(kBrushColours) / sizeof(kBrushColours[0])> brushes;
    std::unique_ptr<NImageList> small;
    std::unique_ptr<NImageList> large;
    // Made at once and later replaced, not reset, so the look-up and the registration can use it
    // without a null check.
    std::unique_ptr<NTextIntMap> iconMap = std::make_unique<NTextIntMap>();
};

SharedResources& Shared() {
    static SharedResources resources;
    return resources;
}

// Creates the 16-pixel list when there is none, so a caller that comes before registration, or
// after a release, gets an empty list.
NImageList& SmallList() {
    SharedResources& shared = Shared();
    if (!shared.small) shared.small = std::make_unique<NImageList>(16);
    return *shared.small;
}

NImageList& LargeList() {
    SharedResources& shared = Shared();
    if (!shared.large) shared.large = std::make_unique<NImageList>(32);
    return *shared.large;
}

// Indexes 0..count-1 of the family are tried in order; the last that fitted wins.
int FindFitting(NPainter& painter, const NRect& rect, const NString& text, const NFont* fonts, int count) {
    // 0 is also the result when not even the first font fits or when count is 0, so the result
    // alone does not prove that the text fits.
    int fitting = 0;
    for (int i = 0; i < count; ++i) {
        painter.SetFont(fonts[i]);
        const platform::ui::NSize size = painter.MeasureText(text.GetText());
        // Stopping at the first font that is too large relies on the fonts being in ascending
        // size. If the sizes at indexes 0 to 2 fit and index 3 does not, the result is 2.
        if (size.width > rect.Width() || size.height > rect.Height()) break;
        fitting = i;
    }
    return fitting;
}

// The first of the files that the list can read; a blank image when none can, so that
// the later icons keep their indexes.
void AddFirstReadable(NImageList& list, std::initializer_list<NString> paths,
                      std::optional<NColourRef> transparent) {
    for (const NString& path : paths) {
        // Returning after the first success adds exactly one image for each call, which keeps both
        // lists aligned with kIcons.
        if (list.AddFromFile(path.GetText(), transparent) >= 0) return;
    }
    list.AddBlank(kSilver, transparent);
}

void RegisterIcon(const NString& folder, int index) {
    const NIconEntry& entry = kIcons[index];
    const NString errorBitmap = JoinPath(folder, NString(kErrorSmallBitmap));
    NString small(entry.key);
    small.AppendText(kSmallSuffix);
    NString large(entry.key);
    large.AppendText(kLargeSuffix);
    // The small list gets silver as its transparent colour; the large list below gets none.
    AddFirstReadable(SmallList(), {JoinPath(folder, small), errorBitmap}, kSilver);
    // The 16-pixel error bitmap is scaled to the large list's size.
    AddFirstReadable(LargeList(), {JoinPath(folder, large), errorBitmap}, std::nullopt);
    // Index 0 is found under "d_none"; index 1 has an empty code and is found under "1".
    const NString code = entry.code[0] != '\0' ? NString(entry.code) : NString(index);
    Shared().iconMap->Insert(&code, &index);
}

}  // namespace

int CreateSharedFonts() {
    SharedResources& shared = Shared();
    for (int i = 0; i < kSansSerifFontCount; ++i) {
        // The first eight sizes go from 4 to 18 in steps of 2, then the step is 4: i = 7 gives 18,
        // i = 8 gives 22, i = 9 gives 26.
        shared.sansSerif[i] = NFont{kSansSerifFace, i < 8 ? 4 + 2 * i : 22 + 4 * (i - 8)};
    }
    // Until this is set the count is 0, and FindFittingFont returns 0 without measuring.
    shared.sansSerifCount = kSansSerifFontCount;
    // Arial sizes rise by one from 8, so index 4 is size 12.
    for (int j = 0; j < kArialFontCount; ++j) shared.arial[j] = NFont{kArialFace, 8 + j};
    return 0;
}

int GetSansSerifFontCount() {
    return Shared().sansSerifCount;
}

const NFont& GetSansSerifFont(int index) {
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge value in the
    // cast and is caught as well.
    return Shared().sansSerif.at(static_cast<size_t>(index));
}

const NFont& GetArialFont(int index) {
    return Shared().arial.at(static_cast<size_t>(index));
}

int FindFittingFont(NPainter& painter, const NRect& rect, const NString& text) {
    return FindFitting(painter, rect, text, Shared().sansSerif.data(), Shared().sansSerifCount);
}

// Uses the constant count, unlike the sans serif search, so CreateSharedFonts has to run first for
// the sizes to mean anything.
int FindFittingArialFont(NPainter& painter, const NRect& rect, const NString& text) {
    return FindFitting(painter, rect, text, Shared().arial.data(), kArialFontCount);
}

int SelectFittingFont(NPainter& painter, const NRect& rect, const NString& text) {
    const int index = FindFittingFont(painter, rect, text);
    // The search leaves the painter with the last font it tried, which may be the one that was too
    // large, so the chosen font is set again.
    painter.SetFont(Shared().sansSerif[static_cast<size_t>(index)]);
    return index;
}

int SelectFittingArialFont(NPainter& painter, const NRect& rect, const NString& text) {
    const int index = FindFittingArialFont(painter, rect, text);
    painter.SetFont(Shared().arial[static_cast<size_t>(index)]);
    return index;
}

NColourRef GetTableColour(int index) {
    // An index outside the table gives 0 instead of reading past its ends.
    if (index < 0 || index >= kTableColourCount) return 0;
    const int* rgb = kColourTable[index];
    return MakeColourRef(rgb[0], rgb[1], rgb[2]);
}

int CreateSharedBrushes() {
    SharedResources& shared = Shared();
    for (size_t i = 0; i < shared.brushes.size(); ++i) {
        // Goes through two tables: brush 1 has table colour 15, which is (192, 192, 192).
        shared.brushes[i] = NBrush::Solid(GetTableColour(kBrushColours[i]));
    }
    return 0;
}

const NBrush& GetSharedBrush(NSharedBrush brush) {
    return Shared().brushes.at(static_cast<size_t>(brush));
}

// The index must lie between 0 and kIconCount - 1.
const NIconEntry& GetIconEntry(int index) {
    return kIcons[index];
}

void RegisterIconLists() {
    // The folder is relative to the current directory, so the working directory at the time of the
    // call decides which bitmaps are loaded.
    RegisterIconListsFrom(JoinPath(NString("."), NS_FOLDER_BITMAPS));
}

void RegisterIconListsFrom(const NString& folder) {
    // Images are appended, so without this release a second registration would put the icons
    // behind the old ones and the indexes in the map would no longer match.
    ReleaseSharedIcons();
    for (int i = 0; i < kIconCount; ++i) RegisterIcon(folder, i);
}

// References obtained earlier from GetSmallIcons or GetLargeIcons are dangling after this and have
// to be fetched again.
void ReleaseSharedIcons() {
    SharedResources& shared = Shared();
    shared.small.reset();
    shared.large.reset();
    shared.iconMap = std::make_unique<NTextIntMap>();
}

int FindIconIndex(const NString& code) {
    const int* index = Shared().iconMap->Find(&code);
    // -1 stands for an unknown code, and for every code while no icons are registered.
    return index ? *index : -1;
}

const NImageList& GetSmallIcons() {
    return SmallList();
}

const NImageList& GetLargeIcons() {
    return LargeList();
}
