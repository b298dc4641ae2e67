// The surface dialog's rules without a window: the layout table per kind of object, the
// slope presets, the derived size, a wall's resistance and the checked storing.

#include "modeller/windows/NSurfaceRules.h"

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NOTypData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>

namespace {

// Reads a fresh building for each test, so what one test stores in a wall is not seen by the next.
class SurfaceRulesTest : public ::testing::Test {
protected:
    // The edition is static state shared by the whole test program. It is set before the model is
    // created and put back only after the model is gone.
    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        model = std::make_unique<NBRepData>();
        NString error;
        ASSERT_EQ(model->ReadDataFromFile(NString(TEST_DATA_DIR "/../model/two_zones.dvx"), error), 0)
            << error.GetText();
    }
    void TearDown() override {
        model.reset();
        NVLibData::SetEdition(NVLibEdition::Converter);
    }
    // Gives null when the entity found is not an NOTypData, so a caller should check the result
    // before using it.
    NOTypData* Object(const char* name) {
        return dynamic_cast<NOTypData*>(model->GetEntityByName(1, NString(name), 1).GetEntity());
    }
    std::unique_ptr<NBRepData> model;
};

// Builds the flags the layout depends on. A wall or window sets surface as well as its own flag,
// while a roof sets surface alone; an unknown kind sets none.
NSurfaceShape Shape(const char* kind) {
    NSurfaceShape shape;
    const std::string k(kind);
    shape.surface = k == "wall" || k == "window" || k == "roof";
    shape.wall = k == "wall";
    shape.window = k == "window";
    shape.volume = k == "volume";
    shape.zone = k == "zone";
    return shape;
}

// One row per kind of object, laid out without a window. Groups and rows are looked up by control
// id, so their order in the layout does not matter.
TEST(SurfaceLayoutTest, GroupsAndRowsFollowTheKindOfObject) {
    const struct {
        const char* kind;
        int dimensionHeight;
        int lowerBandTop;
        bool initialFrame, orientationFrame, dimensionFrame;
        bool depth, glazedCount, cavityHeight, blinds, positionsReadOnly;
        int positionXRow;  // rows under the dimension group's title
    } cases[] = {
        {"wall", 137, 157, true, true, true, false, false, true, false, true, 3},
        {"window", 157, 157, true, true, true, true, true, false, true, true, 4},
        {"roof", 157, 157, true, true, true, false, false, false, false, true, 3},
        {"volume", 157, 59, true, false, true, true, false, false, false, false, 4},
        {"zone", 157, 59, false, false, false, false, false, false, false, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const NSurfaceLayout layout = LayoutSurfaceDialog(Shape(c.kind), 0);
        const NSurfaceGroup* dims = layout.FindGroup(1066);
        ASSERT_NE(dims, nullptr);
        EXPECT_EQ(dims->rect.Height(), c.dimensionHeight);
        EXPECT_EQ(dims->rect.top, c.lowerBandTop);
        EXPECT_EQ(layout.FindGroup(1070)->rect.left, 462);
        EXPECT_EQ(layout.FindGroup(1070)->rect.right, 692);
        EXPECT_TRUE(layout.FindGroup(1063)->frameShown);
        EXPECT_TRUE(layout.FindGroup(1067)->frameShown);
        EXPECT_EQ(layout.FindGroup(1068)->frameShown, c.initialFrame);
        EXPECT_EQ(layout.FindGroup(1069)->frameShown, c.orientationFrame);
        EXPECT_EQ(dims->frameShown, c.dimensionFrame);
        EXPECT_EQ(layout.FindRow(1074)->shown, c.depth);
        EXPECT_EQ(layout.FindRow(1747)->shown, c.glazedCount);
        EXPECT_EQ(layout.FindRow(1760)->shown, c.cavityHeight);
        EXPECT_EQ(layout.FindRow(1779)->shown, c.blinds);
        EXPECT_EQ(layout.FindRow(1783)->readOnly, c.positionsReadOnly);
        EXPECT_TRUE(layout.FindRow(1783)->shown);
        EXPECT_TRUE(layout.FindRow(1766)->shown);
        // Rows are 20 high and the first starts 14 below the group's top. For a wall this gives
        // 157 + 14 + 3 * 20 = 231, for a volume 59 + 14 + 4 * 20 = 153.
        EXPECT_EQ(layout.FindRow(1783)->rect.top, dims->rect.top + 14 + 20 * c.positionXRow);
        // The miscellaneous group packs its shown rows under the resistance.
        if (c.glazedCount) {
            // The glazed count and the cavity height are expected in the same place, one row under
            // 1089, because a kind showing one does not show the other and no gap is left.
            EXPECT_EQ(layout.FindRow(1747)->rect.top, layout.FindRow(1089)->rect.top + 20);
        }
        if (c.cavityHeight) {
            EXPECT_EQ(layout.FindRow(1760)->rect.top, layout.FindRow(1089)->rect.top + 20);
        }
        EXPECT_EQ(layout.boundaryShown, Shape(c.kind).surface);
    }
}

// Ties the layout to the list of stored ids: a row that can be edited but is missing from that
// list would lose what the user typed. Radio rows are exempt, as they hold no text of their own.
TEST(SurfaceLayoutTest, FieldsShownButNotStoredAreReadOnly) {
    const NSurfaceLayout layout = LayoutSurfaceDialog(Shape("wall"), 0);
    const std::vector<int> stored = GetStoredSurfaceIds();
    for (const NSurfaceRow& row : layout.rows) {
        if (row.kind == NSurfaceRow::Kind::Radios) continue;
        const bool isStored = std::find(stored.begin(), stored.end(), row.fieldId) != stored.end();
        if (!isStored) {
            EXPECT_TRUE(row.readOnly) << row.fieldId;
        }
    }
}

TEST(SurfaceLayoutTest, SlopePresetsAndDerivedSize) {
    const struct {
        const char* slope;
        // The preset is matched on the text, not on its value: "90" selects 1712, but "90.0" falls
        // to 1715 like "45" and the empty text.
        int radio;
    } presets[] = {{"90", 1712}, {"0", 1709}, {"180", 1717}, {"45", 1715}, {"", 1715}, {"90.0", 1715}};
    for (const auto& p : presets) EXPECT_EQ(GetSlopePreset(NString(p.slope)), p.radio) << p.slope;
    // The way back from radio to text. 1715 stands for no fixed slope, so it has no text to offer.
    EXPECT_STREQ(GetSlopePresetText(1717).GetText(), "180");
    EXPECT_TRUE(GetSlopePresetText(1715).IsEmpty());
    // The flag decides whether the third size counts: 5 * 4 * 2.5 = 50 with it, 5 * 4 = 20
    // without.
    EXPECT_STREQ(GetDerivedSizeText(NString("5"), NString("4"), NString("2.5"), true).GetText(), "50");
    EXPECT_STREQ(GetDerivedSizeText(NString("5"), NString("4"), NString("2.5"), false).GetText(), "20");
}

// Each layer adds its thickness divided by its conductivity: 0.2 / 1.75 = 0.114 and 0.1 / 0.04 =
// 2.5, together 2.614. The second object has no such sum and gives dashes, not a zero.
TEST_F(SurfaceRulesTest, WallResistanceIsTheSumOfItsLayers) {
    // 0.2 m of concrete (1.75 W/m.K) and 0.1 m of insulation (0.04 W/m.K).
    EXPECT_STREQ(GetWallResistanceText(*Object("LIVING_NORTH_WALL")).GetText(), "2.614");
    EXPECT_STREQ(GetWallResistanceText(*Object("LIVING_AIR")).GetText(), "---");
}

TEST_F(SurfaceRulesTest, TypedTextsAreCheckedBeforeAnyIsStored) {
    NOTypData* wall = Object("LIVING_NORTH_WALL");
    ASSERT_NE(wall, nullptr);
    // The rows run on the same wall, so accepted values stay: after "7.5" is stored, the refused
    // "7.5m" and "0" must both leave 7.5 in place. Positions and azimuth may be negative; slope,
    // width and cavity height may not.
    const struct {
        const char* what;
        int id;
        const char* text;
        bool accepted;
    } cases[] = {
        {"width", 1072, "7.5", true},        {"width not a number", 1072, "7.5m", false},
        {"width zero", 1072, "0", false},    {"position negative", 1783, "-3.25", true},
        {"position text", 1783, "abc", false}, {"azimuth", 1091, "-45", true},
        {"slope negative", 1092, "-10", false}, {"items", 1057, "3", true},
        {"items zero", 1057, "0", false},    {"items above the spin", 1057, "1001", false},
        {"cavity height", 1760, "2.1", true}, {"cavity negative", 1760, "-1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NString before = GetStoredSurfaceText(*wall, c.id);
        const NString name = wall->GetName();
        // The valid name comes first in the batch on purpose. If texts were stored as they are
        // checked, a refused second text would leave the wall renamed.
        const std::vector<int> refused =
            StoreSurfaceTexts(*wall, {{1797, NString("RENAMED")}, {c.id, NString(c.text)}});
        if (c.accepted) {
            EXPECT_TRUE(refused.empty());
            EXPECT_STREQ(GetStoredSurfaceText(*wall, c.id).GetText(), c.text);
            EXPECT_STREQ(wall->GetName().GetText(), "RENAMED");
        } else {
            EXPECT_EQ(refused, std::vector<int>{c.id});
            EXPECT_STREQ(GetStoredSurfaceText(*wall, c.id).GetText(), before.GetText());
            EXPECT_STREQ(wall->GetName().GetText(), name.GetText());
        }
        // Puts the name back, since on a wall already called RENAMED a refused row could not show
        // that the name was held back.
        StoreSurfaceTexts(*wall, {{1797, NString("LIVING_NORTH_WALL")}});
    }
    // The value texts go where the property indexes say.
    StoreSurfaceTexts(*wall, {{1091, NString("12")}, {1092, NString("33")}, {1073, NString("2.75")},
                              {1801, NString("1.5")}});
    // Reads the properties by index rather than through GetStoredSurfaceText, so a wrong index
    // used for both storing and reading would still be noticed.
    EXPECT_STREQ(wall->GetText(7).GetText(), "12");
    EXPECT_STREQ(wall->GetText(8).GetText(), "33");
    EXPECT_STREQ(wall->GetText(5).GetText(), "2.75");
    EXPECT_STREQ(wall->GetText(3).GetText(), "1.5");
}

TEST_F(SurfaceRulesTest, AnUnchangedTextIsNotChecked) {
    NOTypData* wall = Object("LIVING_NORTH_WALL");
    // Puts a text that is not a number straight into the property behind 1074. Storing the same
    // "u" again is accepted because it changes nothing, and it does not hold back the new width in
    // the same batch.
    wall->SetText(6, NString("u"));
    EXPECT_TRUE(StoreSurfaceTexts(*wall, {{1074, NString("u")}, {1072, NString("8")}}).empty());
    EXPECT_STREQ(wall->GetText(4).GetText(), "8");
}

}  // namespace
