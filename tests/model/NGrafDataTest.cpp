// Variables: kinds, controllers, descriptor changes and the flag-3 rule.

#include "model/NGrafData.h"

#include <gtest/gtest.h>

namespace {

// Covers variables, whose kind number settles key, sub-sub-class and flag 4, and whose coded
// descriptor carries the kind together with the values. The tests set a variable up, change it
// through its handle, function, descriptor or definition, and read back both the variable and its
// descriptor, which must agree on the kind. This helper builds a descriptor holding a list of
// integers for the value array test: it appends the texts in order, sets the count, then stores
// the values.
NCodedString IntegerList(std::initializer_list<const char*> texts) {
    NCodedString descriptor;
    descriptor.SetModeR();
    NList<NString> values;
    for (const char* t : texts) values.InsertAt(values.GetCount(), NString(t));
    descriptor.SetKindI(static_cast<int>(texts.size()));
    descriptor.SetValues(values, false);
    return descriptor;
}

TEST(NGrafDataTest, FreshVariableHasNoOwner) {
    NGrafData v;
    EXPECT_TRUE(v.GetOwnerName().IsEqualText("-"));
    EXPECT_EQ(v.GetOwnerNumber(), -1);
    EXPECT_EQ(v.GetOwner(), nullptr);
    EXPECT_EQ(v.GetOwnerHandle(), -1);
    EXPECT_EQ(v.GetCodedString().GetLetter(8), 'L');
}

TEST(NGrafDataTest, KindGivesKeyAndSubSubClass) {
    struct Case {
        int kind;
        const char* key;
        const char* subSubClass;
    };
    // The text passed in survives only for 310 and 971 in this table; the other known kinds bring
    // their own sub-sub-class. Kinds 951 and 999 leave the bare family letter G and d_none.
    const Case cases[] = {
        {2, "GDMTOR", "d_vact"},   {310, "GELTAI", "given"},  {315, "GELTMP", "d_vtmp"},
        {700, "GPWPOW", "d_vpow"}, {770, "GPWLPW", "d_vepw"}, {971, "GSPNRJ", "given"},
        {978, "GSPICP", "d_vicp"}, {951, "G", "d_none"},      {999, "G", "d_none"},
    };
    for (const Case& c : cases) {
        NGrafData v;
        v.SetUpKind(c.kind, NString("given"));
        EXPECT_TRUE(v.GetKey().IsEqualText(c.key)) << c.kind << ": " << v.GetKey().GetText();
        EXPECT_TRUE(v.GetSubSubClass().IsEqualText(c.subSubClass)) << c.kind;
        EXPECT_EQ(v.GetCodedKind(), c.kind);
        EXPECT_EQ(v.GetCodedString().GetIntAt(1, 3), 9);
    }
}

TEST(NGrafDataTest, Flag4ClearedForSpecialKinds) {
    struct Case {
        int kind;
        bool flag4;
    };
    const Case cases[] = {{611, false}, {612, false}, {951, false}, {961, false},
                          {971, false}, {310, true},  {700, true}};
    for (const Case& c : cases) {
        NGrafData v;
        v.SetUpKind(c.kind, NString("d_x"));
        EXPECT_EQ(v.GetFlag(4), c.flag4) << c.kind;
    }
}

TEST(NGrafDataTest, ControllersAreNamedByKindUnderHandle9) {
    struct Case {
        int kind;
        int handle;
        const char* name;
        int number;  // -1: not written
    };
    // Handle 9 turns a variable into a controller: it takes a name that goes with its kind, and
    // the two digits at position 10 get a number. Kinds 310 and 330 share a name but get 2 and 5.
    // Kind 700 has no such name and stays mine, as does 310 under handle 5.
    const Case cases[] = {
        {310, 9, "T. Regulator", 2},
        {330, 9, "T. Regulator", 5},
        {520, 9, "Direct Solar Flux Controller", 3},
        {430, 9, "Wind Direction Controller", 10},
        {320, 9, "Sky Temperature Controller", 8},
        {700, 9, "mine", -1},
        {310, 5, "mine", -1},
        {270, 11, "mine", 2},
    };
    for (const Case& c : cases) {
        NGrafData v;
        v.SetName(NString("mine"));
        v.SetUpKind(c.kind, NString("d_x"));
        // Read between SetUpKind and SetHandle, so a difference later can only come from the
        // handle.
        const int before = v.GetCodedString().GetIntAt(10, 2);
        v.SetHandle(c.handle);
        EXPECT_EQ(v.GetHandle(), c.handle);
        EXPECT_TRUE(v.GetName().IsEqualText(c.name))
            << c.kind << " " << c.handle << ": " << v.GetName().GetText();
        if (c.number >= 0) {
            EXPECT_EQ(v.GetCodedString().GetIntAt(10, 2), c.number) << c.kind;
        } else if (c.handle != 9) {
            EXPECT_EQ(v.GetCodedString().GetIntAt(10, 2), before) << c.kind;
        }
    }

    NGrafData sky;
    sky.SetHandle(9);
    // Here the handle comes before the kind, the reverse of the cases above, and DefineFromKind
    // must still settle the sub-sub-class.
    sky.DefineFromKind(320);
    EXPECT_TRUE(sky.GetSubSubClass().IsEqualText("d_vtsk"));
}

TEST(NGrafDataTest, TheKindFollowsEveryDescriptorChange) {
    // The kind is kept beside the descriptor: after each change it is the one the
    // descriptor's text carries.
    NCodedString other;
    other.SetModeR();
    other.SetNumberA(9);
    other.SetNumberB(315);
    NGrafData source;
    source.SetUpKind(770, NString("d_vepw"));
    struct Step {
        const char* what;
        void (*change)(NGrafData&, const NCodedString&, const NGrafData&);
    };
    // The steps run in this order on one variable, so each starts from the state the previous one
    // left. The lambdas become plain function pointers and so cannot capture, which is why the
    // descriptor and the source are passed in.
    const Step steps[] = {
        {"new", [](NGrafData&, const NCodedString&, const NGrafData&) {}},
        {"set up", [](NGrafData& v, const NCodedString&, const NGrafData&) { v.SetUpKind(700, NString("x")); }},
        {"defined", [](NGrafData& v, const NCodedString&, const NGrafData&) { v.DefineFromKind(310); }},
        {"controller", [](NGrafData& v, const NCodedString&, const NGrafData&) { v.SetHandle(NGrafData::kControllerHandle); }},
        {"assigned", [](NGrafData& v, const NCodedString& d, const NGrafData&) { v.AssignCodedString(d); }},
        {"code text", [](NGrafData& v, const NCodedString&, const NGrafData& s) { v.SetCodeText(s.GetCodedString().GetCodeText()); }},
        {"multiplier", [](NGrafData& v, const NCodedString&, const NGrafData&) { v.AdjustCodedString(NString("2.5")); }},
        {"values", [](NGrafData& v, const NCodedString&, const NGrafData&) { v.DefineCodedValues(4); }},
        {"real", [](NGrafData& v, const NCodedString&, const NGrafData&) { v.ConvertToReal(NString("R")); }},
        {"function", [](NGrafData& v, const NCodedString&, const NGrafData&) { v.SetFunction(NString("SSSNo_File"), -1); }},
        {"definition", [](NGrafData& v, const NCodedString&, const NGrafData& s) { v.AssignDefinition(s); }},
    };
    NGrafData v;
    for (const Step& step : steps) {
        step.change(v, other, source);
        EXPECT_EQ(v.GetCodedKind(), v.GetCodedString().GetIntAt(4, 3)) << step.what;
    }
    // The last step took over the definition of source, which was set up as 770. This fixes the
    // actual value, where the loop only compares two readings with each other.
    EXPECT_EQ(v.GetCodedKind(), 770);
}

// A plain entity loses flag 1 under a handle below 60; a variable keeps it.
TEST(NGrafDataTest, HandleBelow60KeepsFlag1) {
    NGrafData v;
    v.SetHandle(9);
    EXPECT_TRUE(v.GetFlag(1));
}

TEST(NGrafDataTest, Flag3FollowsFunctionDescriptors) {
    NGrafData v;
    v.SetUpKind(310, NString("d_x"));
    v.SetFunction(NString("SSSNo_File"), -1);
    EXPECT_FALSE(v.GetFlag(3));
    EXPECT_TRUE(v.IsKindF());

    // Raised again by hand so that the next assignments show their effect: a plain descriptor
    // leaves flag 3 alone, and a function descriptor clears it.
    v.SetFlag(3, true);
    NCodedString plain;
    plain.SetModeR();
    plain.SetKindS();
    v.AssignCodedString(plain);
    EXPECT_TRUE(v.GetFlag(3));

    NCodedString function;
    function.SetModeR();
    function.SetFunction(NString("file"), 0);
    v.AssignCodedString(function);
    EXPECT_FALSE(v.GetFlag(3));

    v.SetFlag(3, true);
    // Setting the descriptor as text follows the same rule as assigning it.
    v.SetCodeText(plain.GetCodeText());
    EXPECT_TRUE(v.GetFlag(3));
}

TEST(NGrafDataTest, ValueArrayOfIntegerLists) {
    NGrafData v;
    v.AssignCodedString(IntegerList({"4", "5", "6"}));
    NArray<int> values;
    // The second argument is a least size, not a limit. Three values asked for with 10 are filled
    // up with -1 from index 3 on, while asking with 2 still returns all three.
    v.GetValueArray(values, 10);
    ASSERT_EQ(values.GetCount(), 10);
    EXPECT_EQ(values[0], 4);
    EXPECT_EQ(values[2], 6);
    for (int i = 3; i < 10; ++i) EXPECT_EQ(values[i], -1) << i;
    v.GetValueArray(values, 2);
    EXPECT_EQ(values.GetCount(), 3);

    NGrafData real;
    real.SetUpKind(310, NString("d_x"));
    // The array still holds three entries from the call before. A variable without an integer list
    // must empty it, not leave old values behind.
    real.GetValueArray(values, 10);
    EXPECT_EQ(values.GetCount(), 0);

    NGrafData listed;
    listed.SetUpKind(700, NString("d_x"));
    // Turns the descriptor into an integer list with the single value 17.
    listed.DefineCodedValues(17);
    EXPECT_TRUE(listed.GetCodedString().IsKindI());
    listed.GetValueArray(values, 0);
    ASSERT_EQ(values.GetCount(), 1);
    EXPECT_EQ(values[0], 17);
}

TEST(NGrafDataTest, SwitchedOnMeansOneActivityValueAboveHalf) {
    NGrafData on;
    on.SetUpKind(2, NString("d_vact"));
    // A variable of kind 2 counts as switched on straight after SetUpKind, so each case below
    // spoils just one condition.
    EXPECT_TRUE(on.IsSwitchedOn());

    NGrafData off;
    off.SetUpKind(2, NString("d_vact"));
    NCodedString zero(off.GetCodedString());
    zero.SetAllValues(NString("0"));
    off.AssignCodedString(zero);
    EXPECT_FALSE(off.IsSwitchedOn());

    NGrafData changing;
    changing.SetUpKind(2, NString("d_vact"));
    NCodedString twoValues(changing.GetCodedString());
    NList<NString> values;
    // Only the first value is changed to 0 and the list is written back. Values that are not all
    // the same do not count as switched on, even if some of them are above one half.
    twoValues.GetValues(values, 0);
    *values.GetAt(0) = NString("0");
    twoValues.SetValues(values, false);
    changing.AssignCodedString(twoValues);
    EXPECT_FALSE(changing.IsSwitchedOn());

    // The values are all 1 here, but 310 is not the activity kind, so the answer must still be
    // false.
    NGrafData setPoint;
    setPoint.SetUpKind(310, NString("d_x"));
    NCodedString ones(setPoint.GetCodedString());
    ones.SetAllValues(NString("1"));
    setPoint.AssignCodedString(ones);
    EXPECT_FALSE(setPoint.IsSwitchedOn());
}

TEST(NGrafDataTest, AssignDefinitionTakesTheSourceName) {
    NEntityData owner;
    owner.SetName(NString("Zone_4"));
    owner.SetNumber(4);
    NGrafData source;
    source.SetName(NString("Default heating set point"));
    source.SetUpKind(310, NString("d_x"));
    source.SetOwner(&owner);
    source.SetHandle(73);

    NGrafData copy;
    // AssignDefinition leaves the target's own number alone. Unlike CopyFrom on a numbered entity,
    // it also takes the name as it is, without a Copy_30 prefix.
    copy.SetNumber(30);
    copy.AssignDefinition(source);
    EXPECT_TRUE(copy.GetName().IsEqualText("Default heating set point"));
    EXPECT_TRUE(copy.GetCodedString().GetCodeText().IsEqual(source.GetCodedString().GetCodeText()));
    // Both variables refer to the same owner entity; the owner itself is not duplicated.
    EXPECT_EQ(copy.GetOwner(), &owner);
    EXPECT_TRUE(copy.GetOwnerName().IsEqualText("Zone_4"));
    EXPECT_EQ(copy.GetOwnerNumber(), 4);
    EXPECT_EQ(copy.GetHandle(), 73);
    EXPECT_EQ(copy.GetNumber(), 30);

    // Taking the owner away must also reset the name and number kept with it, back to the state of
    // a fresh variable.
    copy.SetOwner(nullptr);
    EXPECT_TRUE(copy.GetOwnerName().IsEqualText("-"));
    EXPECT_EQ(copy.GetOwnerNumber(), -1);
}

}  // namespace
