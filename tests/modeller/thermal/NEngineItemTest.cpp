// Engine items: kind codes and bits, variable and equation records, the
// generic convergence step, links, and the optical records of layers.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "base/NLaw.h"
#include "modeller/thermal/NEngineItem.h"
#include "modeller/thermal/NSolarGeometry.h"

namespace {

// A block whose node sums the test sets by position.
class TestBlock : public NBlocData {
public:
    // AddVariable stores its starting value through this call, so the override has to write the
    // value as well as count; otherwise new records would not hold the value they were given.
    void SetValueAndNodes(int code, float value) override {
        SetValueByCode(code, value);
        ++valueCalls;
    }
    // A position without an entry sums to 0, so a test only sets the positions it needs.
    double GetNodeSum(int position) const override {
        auto it = sums.find(position);
        return it == sums.end() ? 0.0 : it->second;
    }
    // The same step value is returned for every position.
    double GetStepValue(int position) const override { return stepValue; }

    std::map<int, double> sums;
    double stepValue = 0.0;
    int valueCalls = 0;
};

TEST(EngineBlock, KindCodesGiveTheirBits) {
    struct Case {
        int code;
        uint8_t bit;
    };
    // Each known code sets one bit of its own; 7 stands for a code without a bit.
    const Case cases[] = {{10, 0x04}, {11, 0x10}, {12, 0x20}, {45, 0x02}, {46, 0x01}, {110, 0x08}, {7, 0x00}};
    for (const Case& c : cases) {
        TestBlock block;
        block.SetKindCode(c.code);
        EXPECT_EQ(block.GetKindByte(), c.bit) << c.code;
        EXPECT_EQ(block.GetFirstKindCode(), c.code);
    }
    // The active bit survives a change of code; the first code is kept.
    TestBlock block;
    block.SetKindCode(10);
    block.AddVariable(310, false, 0.0f, 0.0f);
    block.UpdateActiveFlag();
    // 0x40 is the active bit, set because the new variable has an active equation, and 0x04 comes
    // from code 10. After the change to 46 the low part is replaced by 0x01 and 0x40 stays, giving
    // 0x41.
    EXPECT_EQ(block.GetKindByte(), 0x44);
    block.SetKindCode(46);
    EXPECT_EQ(block.GetKindByte(), 0x41);
    EXPECT_EQ(block.GetKindCode(), 46);
    EXPECT_EQ(block.GetFirstKindCode(), 10);
}

TEST(EngineBlock, AddVariableFillsBothRecords) {
    TestBlock block;
    block.SetKindCode(11);
    // The arguments are the code, whether the value is given rather than solved, the capacity and
    // the starting value. The first record is solved and has a capacity; the second is given and
    // has none.
    const int p = block.AddVariable(310, false, 250.0f, 19.5f);
    const int q = block.AddVariable(330, true, 0.0f, 0.008f);
    // The positions are used as indices below, so a wrong one stops the test here.
    ASSERT_EQ(p, 0);
    ASSERT_EQ(q, 1);
    EXPECT_EQ(block.valueCalls, 2);
    EXPECT_EQ(block.GetVariableCount(), 2);
    EXPECT_EQ(block.GetEquationCount(), 2);

    const NVariableRecord& temperature = block.GetRecord(p);
    EXPECT_EQ(temperature.code, 310);
    EXPECT_FLOAT_EQ(temperature.value, 19.5f);
    EXPECT_FLOAT_EQ(temperature.maximum, 1e7f);
    EXPECT_FLOAT_EQ(temperature.minimum, -1e7f);
    EXPECT_EQ(temperature.variableClass, 2);  // cavity block, kind 0

    const NEquationRecord& first = block.GetEquation(p);
    // A capacity of 250 adds kCapacity. The second record has a capacity of 0 and lacks that flag,
    // but carries kGiven.
    EXPECT_EQ(first.flags, NEquationRecord::kBalance | NEquationRecord::kActive | NEquationRecord::kCapacity);
    EXPECT_FLOAT_EQ(first.capacity, 250.0f);
    EXPECT_FLOAT_EQ(first.inverseCapacity, 1.0f / 250.0f);
    EXPECT_FLOAT_EQ(first.gain, 2e-7f);
    EXPECT_FLOAT_EQ(first.tolerance, 1e-6f);
    EXPECT_EQ(first.link.mode, NLinkDescriptor::kModePlain);

    const NEquationRecord& second = block.GetEquation(q);
    EXPECT_EQ(second.flags, NEquationRecord::kBalance | NEquationRecord::kActive | NEquationRecord::kGiven);

    // The humidity variable converts through its library routine.
    EXPECT_EQ(block.GetRecord(q).kind, 1);
    EXPECT_EQ(block.GetRecord(q).variableClass, 3);
    const float w = 0.008f, t = 20.0f, pressure = 101325.0f;
    EXPECT_DOUBLE_EQ(block.ConvertedValue(q, w, &t, &pressure, false), NLaw::GetRelativeHumidity(&w, &t, &pressure));
    EXPECT_DOUBLE_EQ(block.ConvertedValue(p, 21.0f, nullptr, nullptr, false), 21.0);
    // With the last argument true the result is the change per unit of the value, not the
    // converted value. For a temperature, which is not converted, that is 1.
    EXPECT_DOUBLE_EQ(block.ConvertedValue(p, 21.0f, nullptr, nullptr, true), 1.0);
    // The slope of the humidity is taken by a finite difference: w is moved from 0.008 to 0.018,
    // and the factor 100 below is 1 / 0.01. The addition is done in float here as well, so that
    // the rounding agrees within the tolerance.
    const float moved = w + 0.01f;
    EXPECT_NEAR(block.ConvertedValue(q, w, &t, &pressure, true),
                (NLaw::GetRelativeHumidity(&moved, &t, &pressure) - NLaw::GetRelativeHumidity(&w, &t, &pressure)) * 100,
                1e-6);

    // A second variable of a code takes its own capacity.
    const int again = block.AddVariable(310, false, 5.0f, 0.0f);
    EXPECT_FLOAT_EQ(block.GetEquation(again).capacity, 5.0f);
    EXPECT_FLOAT_EQ(block.GetEquation(p).capacity, 250.0f);
}

TEST(EngineBlock, CapacityBound) {
    struct Case {
        float c;
        bool flag;
        float inverse;
    };
    // A capacity of 1e-7 or less counts as none: the flag goes and the inverse is 0, so nothing is
    // divided by a tiny, zero or negative number. 2e-7 is above the bound and gives 1 / 2e-7 =
    // 5e6.
    const Case cases[] = {{1e-7f, false, 0.0f}, {0.0f, false, 0.0f}, {-3.0f, false, 0.0f}, {2e-7f, true, 5e6f}};
    for (const Case& c : cases) {
        TestBlock block;
        // Starting from a capacity of 100 means the flag is set beforehand, so the small values
        // have to clear it.
        block.AddVariable(310, false, 100.0f, 0.0f);
        block.SetCapacity(310, c.c);
        EXPECT_EQ((block.GetEquation(0).flags & NEquationRecord::kCapacity) != 0, c.flag) << c.c;
        EXPECT_FLOAT_EQ(block.GetEquation(0).inverseCapacity, c.inverse);
    }
    TestBlock block;
    block.SetCapacity(999, 4.0f);  // no record of the code: nothing happens
    EXPECT_EQ(block.GetVariableCount(), 0);
}

TEST(EngineBlock, EquationCountStopsAtTheLastSolvedRecord) {
    struct Case {
        std::vector<bool> given;
        int count;
    };
    // The count is the position of the last solved record plus one. In the first case that is
    // position 2, so the count is 3 and takes in the given record at position 1; the two given
    // records at the end fall outside.
    const Case cases[] = {
        {{false, true, false, true, true}, 3},
        {{true, true}, 0},
        {{false, false}, 2},
        {{}, 0},
    };
    for (const Case& c : cases) {
        TestBlock block;
        for (size_t i = 0; i < c.given.size(); ++i) block.AddVariable(300 + static_cast<int>(i), c.given[i], 0, 0);
        block.UpdateEquationCount();
        EXPECT_EQ(block.GetEquationCount(), c.count);
    }
}

TEST(EngineBlock, EnablingAndTheAlwaysDisabledCode) {
    TestBlock block;
    block.AddVariable(310, false, 0, 0);
    block.AddVariable(990, false, 0, 0);
    block.SetAllEnabled(true);
    EXPECT_TRUE(block.GetRecord(0).flags & NVariableRecord::kEnabled);
    EXPECT_FALSE(block.GetRecord(1).flags & NVariableRecord::kEnabled);
    // The item's flag records that all were enabled, even though one record stayed off.
    EXPECT_TRUE(block.GetItemFlags() & NEngineItem::kAllEnabled);
    // Asking for code 990 by name does not enable it either.
    block.SetEnabledByCode(990, true);
    EXPECT_FALSE(block.GetRecord(1).flags & NVariableRecord::kEnabled);
    block.SetAllEnabled(false);
    EXPECT_FALSE(block.GetRecord(0).flags & NVariableRecord::kEnabled);
    EXPECT_FALSE(block.GetItemFlags() & NEngineItem::kAllEnabled);
}

TEST(EngineBlock, VariableClassByBlockAndCode) {
    struct Case {
        int blockCode;
        int variableCode;
        int kind;
        int expected;
    };
    // For blocks 10 and 11 the codes 730 and 750 keep their kind as the class, while 731 adds 2:
    // kind 1 gives 3 and kind 0 gives 2. For blocks 12, 45 and 46 the class is the kind, even for
    // 731.
    const Case cases[] = {
        {10, 730, 1, 1}, {10, 731, 1, 3}, {10, 750, 0, 0}, {11, 731, 0, 2},
        {11, 730, 0, 0}, {46, 731, 1, 1}, {12, 310, 0, 0}, {45, 310, 1, 1},
    };
    for (const Case& c : cases) {
        TestBlock block;
        block.SetKindCode(c.blockCode);
        const int p = block.AddVariable(c.variableCode, false, 0, 0);
        EXPECT_EQ(block.VariableClass(p, c.kind), c.expected) << c.blockCode << " " << c.variableCode;
        // VariableClass works on the kind it is passed, GetRecordClass on the one stored in the
        // record. Once the kind is stored both must agree.
        block.SetVariableKind(p, c.kind);
        EXPECT_EQ(block.GetRecordClass(p), c.expected);
    }
}

TEST(EngineBlock, ConvergenceStepOnBalanceRecords) {
    TestBlock block;
    block.SetKindCode(45);  // classes equal the kinds
    const int p = block.AddVariable(310, false, 1000.0f, 20.0f);
    // The previous value differs from the present one by 1, so the capacity of 1000 adds 1000 to
    // the balance.
    block.GetRecord(p).previous = 21.0f;
    NLinkDescriptor& link = block.GetEquation(p).link;
    link.limit = 50.0f;
    link.sourceA = 30.0f;
    link.sourceB = 20.0f;
    block.sums[p] = 40.0;
    block.GetEquation(p).gain = 0.01f;
    // r = 50 + 30 + 20 - 40 + (21 - 20) x 1000 = 1060; d = 10.6.
    const double measure = block.ConvergenceStep(0);
    // The gain of 0.01 turns the remainder of 1060 into a step of 10.6, added to 20.
    EXPECT_NEAR(block.GetRecord(p).value, 30.6f, 1e-4);
    EXPECT_FLOAT_EQ(link.clamped, 50.0f);
    // The measure is the remainder relative to the new value, about 34.6. The tolerance of 1e-6 is
    // added to the divisor, which keeps a value of 0 from dividing by zero.
    EXPECT_NEAR(measure, 1060.0 / (30.6 + 1e-6), 1e-3);
    EXPECT_NEAR(block.GetEquation(p).peakA, measure, 1e-3);

    // Another class is left alone.
    EXPECT_EQ(block.ConvergenceStep(1), 0.0);
    EXPECT_NEAR(block.GetRecord(p).value, 30.6f, 1e-4);

    // Without the capacity flag the change of the value does not enter.
    block.SetCapacity(310, 0.0f);
    block.GetRecord(p).value = 0.0f;
    block.ConvergenceStep(0);
    EXPECT_NEAR(block.GetRecord(p).value, 0.6f, 1e-5);
}

TEST(EngineBlock, ConvergenceStepDampsCode350AndSkipsGivenRecords) {
    TestBlock block;
    block.SetKindCode(45);
    const int damped = block.AddVariable(350, false, 0.0f, 10.0f);
    // The given record gets the same gain, limit and previous value as the damped one, so only its
    // being given can explain that it stays at 5.
    const int given = block.AddVariable(360, true, 0.0f, 5.0f);
    block.GetRecord(damped).previous = 11.0f;
    block.GetRecord(given).previous = 11.0f;
    block.GetEquation(damped).gain = 1.0f;
    block.GetEquation(given).gain = 1.0f;
    block.GetEquation(damped).link.limit = 4.0f;
    block.GetEquation(given).link.limit = 4.0f;
    // d = 4 > 0.1 x |11 - 10|: a tenth of it is taken.
    block.ConvergenceStep(0);
    // The full step would lead to 14; a tenth of it leads to 10.4.
    EXPECT_NEAR(block.GetRecord(damped).value, 10.4f, 1e-5);
    EXPECT_FLOAT_EQ(block.GetRecord(given).value, 5.0f);
}

TEST(EngineBlock, ConvergenceStepClampsOtherRecords) {
    struct Case {
        int mode;
        float limit;
        double sum;
        float clamped;
    };
    // The positive mode keeps the result between 0 and the limit: 8 becomes 5, -3 becomes 0 and 3
    // passes. The negative mode mirrors this, from the limit up to 0: -8 becomes -5 and 4 becomes
    // 0. The plain mode lets 7.5 through although its limit is 0.
    const Case cases[] = {
        {NLinkDescriptor::kModeClampPositive, 5.0f, 8.0, 5.0f},
        {NLinkDescriptor::kModeClampPositive, 5.0f, -3.0, 0.0f},
        {NLinkDescriptor::kModeClampPositive, 5.0f, 3.0, 3.0f},
        {NLinkDescriptor::kModeClampNegative, -5.0f, -8.0, -5.0f},
        {NLinkDescriptor::kModeClampNegative, -5.0f, 4.0, 0.0f},
        {NLinkDescriptor::kModePlain, 0.0f, 7.5, 7.5f},
    };
    for (const Case& c : cases) {
        TestBlock block;
        block.SetKindCode(45);
        const int p = block.AddVariable(310, false, 0.0f, 1.0f);
        // Without kBalance the step takes its other way: it fills the clamped value of the link
        // and leaves the variable alone.
        block.GetEquation(p).flags &= static_cast<uint8_t>(~NEquationRecord::kBalance);
        block.GetEquation(p).link.mode = c.mode;
        block.GetEquation(p).link.limit = c.limit;
        block.GetEquation(p).link.sourceA = 0.5f;
        block.stepValue = 0.5;
        // In the first case the node sum is 9, and 9 - 0.5 - 0.5 brings back the 8 of the table.
        block.sums[p] = c.sum + 1.0;  // minus source A and the step value
        // Such records add nothing to the convergence measure.
        EXPECT_EQ(block.ConvergenceStep(0), 0.0);
        EXPECT_FLOAT_EQ(block.GetEquation(p).link.clamped, c.clamped) << c.mode << " " << c.sum;
        EXPECT_FLOAT_EQ(block.GetRecord(p).value, 1.0f);
    }
}

TEST(EngineBlock, StepDataPeaksAndActiveFlag) {
    TestBlock block;
    block.AddVariable(310, false, 0, 0);
    block.AddVariable(320, true, 0, 0);
    // The second record is given, so the equation count drops to 1. The reset below depends on
    // this.
    block.UpdateEquationCount();
    block.RaisePeakA(0, 3.0f);
    // A peak only rises, so the smaller 1 after the 3 has no effect.
    block.RaisePeakA(0, 1.0f);
    block.RaisePeakB(1, 2.0f);
    EXPECT_FLOAT_EQ(block.GetEquation(0).peakA, 3.0f);
    block.GetEquation(0).link.limit = 7.0f;
    block.CopyLimit(0);
    EXPECT_FLOAT_EQ(block.GetEquation(0).link.clamped, 7.0f);
    block.GetEquation(1).link.mode = 4;
    // The two resets reach differently far: the mode of record 1 goes back to plain, but its peak,
    // past the equation count of 1, is kept.
    block.ResetStepData(2);
    EXPECT_FLOAT_EQ(block.GetEquation(0).peakA, 0.0f);
    EXPECT_FLOAT_EQ(block.GetEquation(0).link.clamped, 0.0f);
    EXPECT_EQ(block.GetEquation(1).link.mode, NLinkDescriptor::kModePlain);
    EXPECT_FLOAT_EQ(block.GetEquation(1).peakB, 2.0f);  // beyond the equation count

    // Both equations have to lose their active flag, since one active equation would be enough to
    // keep the block active.
    for (int i = 0; i < 2; ++i) block.GetEquation(i).flags &= static_cast<uint8_t>(~NEquationRecord::kActive);
    block.UpdateActiveFlag();
    EXPECT_FALSE(block.GetKindByte() & kKindActive);

    block.GetRecord(0).previous = 3.0f;
    block.GetRecord(0).value = 1.0f;
    // The record was added with a capacity of 0, so one is set here. The flux is the fall from the
    // previous value times the capacity: (3 - 1) x 10 = 20.
    block.SetCapacity(310, 10.0f);
    EXPECT_DOUBLE_EQ(block.GetCapacityFlux(0), 20.0);
}

TEST(EngineItem, ValuesThroughTheMapAndCodeChecks) {
    TestBlock block;
    block.AddVariable(310, false, 0, 0);
    block.AddVariable(320, false, 0, 0);
    // Map entry 3 now leads to record 1. Entries that were not set read -1, as entry 0 does.
    block.SetMapEntry(3, 1);
    EXPECT_EQ(block.GetMapEntry(0), -1);
    EXPECT_EQ(block.GetMapEntry(3), 1);
    // The number is looked up in the map first, so 3 writes to record 1 and not to a code 3.
    block.SetValueAt(3, 4.0f);
    EXPECT_FLOAT_EQ(block.GetRecord(1).value, 4.0f);
    block.SetValueAt(310, 6.0f);  // not in the map: taken as a code
    EXPECT_FLOAT_EQ(block.GetRecord(0).value, 6.0f);
    // An unknown code and positions before or past the records are ignored. The values read after
    // the shift show that these three calls changed nothing.
    block.SetValueByCode(777, 1.0f);
    block.SetVariableValue(-1, 1.0f);
    block.SetVariableValue(5, 1.0f);
    block.ShiftValues();
    EXPECT_FLOAT_EQ(block.GetRecord(0).previous, 6.0f);
    EXPECT_FLOAT_EQ(block.GetRecord(1).older, 4.0f);
    EXPECT_EQ(block.FindRecord(777), -1);

    EXPECT_EQ(block.CheckVariableCodes(), 0);
    const int bad = block.AddVariable(-1, false, 0, 0);
    EXPECT_EQ(block.CheckVariableCodes(), 0);  // not mapped yet
    block.SetMapEntry(0, bad);
    // The check walks the map and not the records, so the bad code is found only once an entry
    // leads to it.
    EXPECT_EQ(block.CheckVariableCodes(), kBadVariableCode);
}

TEST(EngineItem, OwnsItsProfile) {
    // The live counts are shared by the whole program, so they are compared with their values
    // before the block and not with 0.
    const int profiles = NSolarProfile::GetLiveCount();
    const int blocks = NBlocData::GetLiveCount();
    {
        // The inner scope destroys the block before the last counts are read; the profile has to
        // go with it, since the block took it over.
        TestBlock block;
        block.SetProfile(std::make_unique<NSolarProfile>());
        EXPECT_EQ(NSolarProfile::GetLiveCount(), profiles + 1);
        EXPECT_EQ(NBlocData::GetLiveCount(), blocks + 1);
    }
    EXPECT_EQ(NSolarProfile::GetLiveCount(), profiles);
    EXPECT_EQ(NBlocData::GetLiveCount(), blocks);
}

TEST(EngineLink, KindBitsAndClasses) {
    struct Case {
        int code;
        uint8_t a;
        uint8_t b;
    };
    // Each code sets one bit in one of two bytes and leaves the other at 0. Code 50 sets none.
    const Case cases[] = {{30, 0x80, 0}, {29, 0x40, 0}, {25, 0x20, 0}, {28, 0x10, 0}, {26, 0x08, 0},
                          {24, 0x04, 0}, {23, 0x02, 0}, {21, 0x01, 0}, {99, 0, 0x10}, {-1, 0, 0x08},
                          {33, 0, 0x04}, {32, 0, 0x02}, {31, 0, 0x01}, {50, 0, 0}};
    for (const Case& c : cases) {
        NLinkData link;
        link.SetKindCode(c.code);
        EXPECT_EQ(link.GetKindBitsA(), c.a) << c.code;
        EXPECT_EQ(link.GetKindBitsB(), c.b) << c.code;
    }
    NLinkData link;
    link.SetKindCode(31);
    // Going from 31 to 23 moves the bit to the other byte, so the old one must be cleared or the
    // link would be of two kinds.
    link.SetKindCode(23);
    EXPECT_EQ(link.GetKindBitsB(), 0);

    struct ClassCase {
        int code;
        uint8_t itemFlags;
        int expected;
    };
    // With kind 1 the class is either the kind itself, 1, or the kind plus 2. Code 30 changes from
    // 1 to 3 when its flag is set.
    const ClassCase classes[] = {{30, 0, 1}, {30, NLinkData::kFlagFreeCode30, 3}, {31, 0, 1}, {32, 2, 1},
                                 {21, 0, 1}, {25, 0, 3},                          {99, 0, 3}};
    for (const ClassCase& c : classes) {
        NLinkData l;
        l.SetKindCode(c.code);
        l.SetItemFlags(c.itemFlags);
        EXPECT_EQ(l.VariableClass(0, 1), c.expected) << c.code;
    }

    const int links = NLinkData::GetLiveCount();
    auto carried = std::make_unique<NLinkData>();
    EXPECT_EQ(NLinkData::GetLiveCount(), links + 1);
    carried->SetKindCode(25);
    const int p = carried->AddVariable(310, false, 0, 0);
    // A link maps its variable by itself, so entry 0 leads to the new record at once. A block
    // needs SetMapEntry for that.
    EXPECT_EQ(carried->GetLinkedCode(), 310);
    EXPECT_EQ(carried->GetMapEntry(0), p);
    EXPECT_FALSE(carried->GetRecord(p).flags & NVariableRecord::kEnabled);
    carried.reset();
    EXPECT_EQ(NLinkData::GetLiveCount(), links);
}

TEST(EngineExchange, ComponentsKeepPlainRecords) {
    // The class adds nothing, so the checks see the plain behaviour of its base.
    class Component : public NExchangeBase {};
    Component component;
    component.SetKindCode(60);
    EXPECT_EQ(component.AddVariable(310, true, 9.0f, 9.0f), 0);
    EXPECT_EQ(component.VariableClass(0, 1), 0);
    EXPECT_EQ(component.FluxCalculation(), 0);
    // The starting value of 9 is not taken over: the record is made but keeps 0.
    EXPECT_FLOAT_EQ(component.GetRecord(0).value, 0.0f);
    EXPECT_EQ(component.GetKindCode(), 60);
}

using T = NExchangeData::Term;

TEST(ExchangeData, SidesAndTypes) {
    NExchangeData record;
    record.SetSide(0, 0.88f, 0.05f);
    // The first three terms add up to 1, so term 1 is 1 - 0.88 - 0.05 = 0.07. Terms 5 to 7 do the
    // same: term 5 is 0.88 x 0.894 = 0.78672, term 6 repeats the 0.05 and term 7 is the rest,
    // 0.16328.
    const float expected[] = {0.88f, 0.07f, 0.05f, 0.0f, 0.0f, 0.78672f, 0.05f, 0.16328f};
    for (int t = 0; t < 8; ++t) EXPECT_NEAR(record.GetTerm(0, t), expected[t], 1e-6) << t;
    // Setting side 0 leaves side 1 at -1, the mark of a term that was not set.
    EXPECT_FLOAT_EQ(record.GetTerm(1, T::T0), -1.0f);
    EXPECT_TRUE(record.GetFlags() & NExchangeData::kChanged);

    NExchangeData unset;
    EXPECT_FLOAT_EQ(unset.GetResistance(), -1.0f);
    EXPECT_FLOAT_EQ(unset.GetTerm(1, T::T8), -1.0f);

    // The argument chooses ready values for both sides: 0 gives those of SetSide with 0.88 and
    // 0.05, while 1 puts the whole share into terms 1 and 7.
    NExchangeData glass(0);
    NExchangeData opaque(1);
    EXPECT_FALSE(glass.IsSame(record));  // side 1 differs from the unset side
    for (int side = 0; side < 2; ++side) {
        EXPECT_NEAR(glass.GetTerm(side, T::T5), 0.78672f, 1e-6);
        EXPECT_FLOAT_EQ(glass.GetTerm(side, T::T8), 0.0f);
        EXPECT_FLOAT_EQ(opaque.GetTerm(side, T::T1), 1.0f);
        EXPECT_FLOAT_EQ(opaque.GetTerm(side, T::T7), 1.0f);
    }
    EXPECT_FLOAT_EQ(glass.GetResistance(), 1.0f);
    EXPECT_FLOAT_EQ(glass.GetSecond(), 0.0f);
    EXPECT_FALSE(glass.GetFlags() & (NExchangeData::kFlag0 | NExchangeData::kFlag1));

    NExchangeData reset(1);
    // Reset replaces a negative resistance by 0 but keeps a valid one, as the 0.2 further down
    // shows. The terms become those of a side that lets everything through, with 1 in terms 0 and
    // 5.
    reset.SetResistance(-2.0f);
    reset.Reset();
    EXPECT_FLOAT_EQ(reset.GetResistance(), 0.0f);
    const float transparent[] = {1, 0, 0, 0, 0, 1, 0, 0, 0};
    for (int t = 0; t < 9; ++t) EXPECT_FLOAT_EQ(reset.GetTerm(1, t), transparent[t]);
    NExchangeData kept(0);
    kept.SetResistance(0.2f);
    kept.Reset();
    EXPECT_FLOAT_EQ(kept.GetResistance(), 0.2f);
}

TEST(ExchangeData, AttenuateOnlyWhatLetsLightThrough) {
    NExchangeData glass(0);
    // The first factor scales term 0 and the second term 2: 0.88 x 0.5 = 0.44 and 0.05 x 2 = 0.10.
    // Term 1 takes up the rest, 0.46, so that the three still add up to 1.
    glass.Attenuate(0.5f, 2.0f);
    EXPECT_NEAR(glass.GetTerm(0, T::T0), 0.44f, 1e-6);
    EXPECT_NEAR(glass.GetTerm(1, T::T2), 0.10f, 1e-6);
    EXPECT_NEAR(glass.GetTerm(1, T::T1), 0.46f, 1e-6);

    NExchangeData transparent(0);
    transparent.Reset();
    NExchangeData flagged(0);
    flagged.SetFlags(NExchangeData::kFlag1);
    NExchangeData opaque(1);
    // Two cases are left as they are: a record that lets everything through and one marked with
    // kFlag1.
    for (NExchangeData* unchanged : {&transparent, &flagged}) {
        const float before = unchanged->GetTerm(0, T::T0);
        unchanged->Attenuate(0.5f, 2.0f);
        EXPECT_FLOAT_EQ(unchanged->GetTerm(0, T::T0), before);
    }
    // An opaque side stays as it is; the transparent one is attenuated.
    NExchangeData mixed(1);
    // Each side is judged by itself. Here 0.5 x 0.5 = 0.25 and 0.1 x 2 = 0.2 leave 0.55 for term
    // 1.
    mixed.SetSide(1, 0.5f, 0.1f);
    mixed.Attenuate(0.5f, 2.0f);
    EXPECT_FLOAT_EQ(mixed.GetTerm(0, T::T2), 0.0f);
    EXPECT_FLOAT_EQ(mixed.GetTerm(0, T::T1), 1.0f);
    EXPECT_NEAR(mixed.GetTerm(1, T::T0), 0.25f, 1e-6);
    EXPECT_NEAR(mixed.GetTerm(1, T::T1), 0.55f, 1e-6);
    opaque.Attenuate(0.5f, 2.0f);
    EXPECT_FLOAT_EQ(opaque.GetTerm(0, T::T1), 1.0f);
}

TEST(ExchangeData, SamenessCopiesAndCounters) {
    NExchangeData a(0);
    NExchangeData b(0);
    EXPECT_TRUE(a.IsSame(b));
    b.SetSide(1, 0.88f + 1e-5f, 0.05f);  // within |a| 1e-6 + 1e-5
    EXPECT_TRUE(a.IsSame(b));
    // The difference of 2e-4 is far beyond the tolerance of about 1.1e-5 at 0.88.
    b.SetSide(1, 0.8802f, 0.05f);
    EXPECT_FALSE(a.IsSame(b));

    const int live = NExchangeData::GetLiveCount();
    {
        NExchangeData source(1);
        source.SetFlags(NExchangeData::kFlag0);
        NExchangeData target(0);
        target.SetFlags(NExchangeData::kFlag1);
        target.CopyFrom(source);
        EXPECT_TRUE(target.IsSame(source));
        // The flags are replaced, not merged: kFlag1 of the target is gone, kFlag0 has come from
        // the source, and the record is marked as changed.
        EXPECT_EQ(target.GetFlags(), NExchangeData::kFlag0 | NExchangeData::kChanged);
        NExchangeData copy(target);
        // Source, target and copy make three, so the copy constructor has to count as well; if it
        // did not, the count would be too low after the scope.
        EXPECT_EQ(NExchangeData::GetLiveCount(), live + 3);
    }
    EXPECT_EQ(NExchangeData::GetLiveCount(), live);
}

}  // namespace
