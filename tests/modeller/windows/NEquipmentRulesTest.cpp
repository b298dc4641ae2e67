// The equipment dialog's rules without a window: the percentage split and its balance,
// the power modes offered and the bands per kind of object.

#include "modeller/windows/NEquipmentRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests the equipment dialog's decisions as plain data. SplitFromValues turns four exchange values
// into whole percentages, and BalanceSplit keeps them consistent while one is edited, the last
// part taking what remains of 100. For the rest, an NEquipmentShape describes the edited object:
// it determines the kind of power mode list, whether the choice is offered, and which bands
// LayoutEquipmentDialog makes and where they lie.
TEST(PercentSplitTest, PartsFromTheExchangeValues) {
    const struct {
        double values[4];
        int parts[4];
    } cases[] = {
        {{1, 1, 1, 1}, {25, 25, 25, 25}},
        {{0, 0, 0, 0}, {0, 0, 0, 100}},
        {{0.3, 0.2, 0.2, 0.3}, {30, 20, 20, 30}},
        {{1, 0, 0, 0}, {100, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const NPercentSplit split = SplitFromValues(c.values);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(split.parts[i], c.parts[i]) << c.values[0] << " part " << i;
    }
}

TEST(PercentSplitTest, RaisingOnePartBoundsTheOthersAndNeverShowsBelowZero) {
    NPercentSplit split;
    split.parts[0] = 60;
    split.parts[1] = 25;
    split.parts[2] = 25;
    split.bounds[0] = 100;
    // The first three parts add up to 110, so the remainder would be -10 and is held at 0. Each
    // other bound is what the remaining two parts leave: 100 - 60 - 25 = 15.
    BalanceSplit(split, 0);
    EXPECT_EQ(split.parts[3], 0);
    EXPECT_EQ(split.bounds[1], 15);
    EXPECT_EQ(split.bounds[2], 15);
    EXPECT_EQ(split.bounds[0], 100);  // the edited part keeps its bound
    split.parts[0] = 10;
    BalanceSplit(split, 0);
    // 100 - 10 - 25 - 25 = 40, which shows that parts 1 and 2 kept their 25 even while their bound
    // was 15. The bound now opens to 100 - 10 - 25 = 65.
    EXPECT_EQ(split.parts[3], 40);
    EXPECT_EQ(split.bounds[1], 65);
}

// Sets at most one type flag; a type not listed here leaves them all at their defaults.
NEquipmentShape Regulator(const char* type, bool inAirVolume) {
    NEquipmentShape shape;
    shape.regulator = true;
    shape.inAirVolume = inAirVolume;
    // Copied into a std::string so that == compares the text and not the pointers.
    const std::string t(type);
    shape.pai = t == "PAI";
    shape.tai = t == "TAI";
    shape.mai = t == "MAI";
    shape.vol = t == "VOL";
    shape.bod = t == "BOD";
    shape.hre = t == "HRE";
    return shape;
}

TEST(PowerModeTest, ModesOfferedByKindAndType) {
    EXPECT_EQ(GetOfferedPowerModes(1, true), (std::vector<int>{6, 7}));
    EXPECT_EQ(GetOfferedPowerModes(1, false), (std::vector<int>{7}));
    EXPECT_EQ(GetOfferedPowerModes(2, false), (std::vector<int>{7}));
    EXPECT_EQ(GetOfferedPowerModes(0, true), (std::vector<int>{3, 4, 5}));
    // The kind alone does not settle whether the choice is offered: TAI and MAI are both kind 0 in
    // an air volume, but only TAI offers it. Leaving the air volume moves TAI to kind 1, while BOD
    // stays kind 2 and only loses the choice.
    const struct {
        const char* type;
        bool inAirVolume;
        int kind;
        bool offered;
    } cases[] = {
        {"TAI", true, 0, true},   {"HRE", true, 0, true},  {"MAI", true, 0, false}, {"VOL", true, 0, false},
        {"PAI", true, 1, true},   {"BOD", true, 2, true},  {"TAI", false, 1, false}, {"PAI", false, 1, true},
        {"BOD", false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const NEquipmentShape shape = Regulator(c.type, c.inAirVolume);
        EXPECT_EQ(GetPowerModeListKind(shape), c.kind);
        EXPECT_EQ(IsPowerModeChoiceOffered(shape), c.offered);
    }
    NEquipmentShape editing = Regulator("BOD", false);
    // The table above refuses this same shape, so edit mode 4 by itself is what opens the choice.
    editing.editMode = 4;
    EXPECT_TRUE(IsPowerModeChoiceOffered(editing));
    EXPECT_STREQ(GetPowerModeText(6).GetText(), "Flux = k*(Delta Valeurs)");
    EXPECT_STREQ(GetPowerModeText(7).GetText(), "Flux Constant");
}

TEST(EquipmentLayoutTest, BandsPerKindOfObject) {
    NEquipmentShape load;
    load.inAirVolume = true;
    const struct {
        const char* what;
        NEquipmentShape shape;
        bool volumes, dimension, energy, onOff, percent, setPoint;
        // The power band is 97 high in the row with percentage rows and 37 in the others.
        int powerBandHeight;
    } cases[] = {
        {"regulator PAI in a zone", Regulator("PAI", false), true, true, false, false, false, true, 37},
        {"regulator TAI in an air volume", Regulator("TAI", true), false, false, true, true, false, true, 37},
        {"regulator MAI in an air volume", Regulator("MAI", true), false, false, true, false, false, false, 37},
        {"load in an air volume", load, false, false, true, true, true, false, 97},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NEquipmentLayout layout = LayoutEquipmentDialog(c.shape, 0);
        // A band that is not made still has its entry, with made false, so FindBand can be
        // dereferenced for each of these numbers.
        EXPECT_EQ(layout.FindBand(1062)->made, c.volumes);
        EXPECT_EQ(layout.FindBand(1813)->made, c.dimension);
        EXPECT_EQ(layout.FindBand(1830)->made, c.energy);
        EXPECT_EQ(layout.onOffRadios, c.onOff);
        EXPECT_EQ(layout.percentRows, c.percent);
        EXPECT_EQ(layout.setPointCombo, c.setPoint);
        const NEquipmentBand* power = layout.FindBand(1826);
        EXPECT_EQ(power->secondRect.Height(), c.powerBandHeight);
        EXPECT_EQ(power->secondRect.left, 231);
        // Bands follow each other 1 pixel apart; a band not made takes no room.
        const int made = 2 + (c.volumes ? 1 : 0) + (c.dimension ? 1 : 0);
        // Each optional band above pushes the power band down by 38: its top is 1 + 58 + 38 = 97
        // with neither, and 173 with both, as for PAI in a zone.
        EXPECT_EQ(power->firstRect.top, 1 + 58 + (made - 2) * 38 + 38);
        const NEquipmentBand* energy = layout.FindBand(1830);
        // Without an energy band, as for PAI, its rectangle starts at the power band's own top;
        // otherwise it starts one pixel below the power band's first rectangle.
        EXPECT_EQ(energy->firstRect.top, c.energy ? power->firstRect.bottom + 1 : power->firstRect.top);
    }
}

}  // namespace
