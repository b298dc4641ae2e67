// Building objects: typing, measures, mirrors, copies and the rebuilding of child rings.

#include "model/NOTypData.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/NBRepData.h"
#include "model/NEnetData.h"

namespace {

// Checks building objects in two parts. The first builds single objects without a model, sets
// their numbered texts and reads back names, flags, areas, orientation, mirrors and copies. The
// second uses a fixture whose model owns the objects and their child elements, and checks how
// LinkChildren reorders a ring by the elements' link numbers. Construction and a later
// SetSubSubClass with the same code can leave different values, so several tests type the object
// once more before they set and read it.
TEST(NOTypDataTest, NewZoneIsNamedByIndexAndLosesItsClassDefaults) {
    NOTypData zone(nullptr, NString("ZON"), 3);
    EXPECT_TRUE(zone.GetName().IsEqualText("Zone_3"));
    EXPECT_TRUE(zone.GetKey().IsEqualText("OLFZON"));
    EXPECT_TRUE(zone.GetSubSubClass().IsEqualText("d_zone"));
    EXPECT_TRUE(zone.GetFlag(1));
    // The second round of defaults undoes the zone's main value.
    EXPECT_TRUE(zone.GetObjectText(5).IsEqualText("---"));
    zone.SetSubSubClass(NString("ZON"));
    EXPECT_TRUE(zone.GetObjectText(5).IsEqualText("1"));
}

TEST(NOTypDataTest, ConstructionDefaultsByType) {
    struct Case {
        const char* code;
        const char* valueText6;
        bool flag6;
    };
    // Text 6, a size, and flag 6 depend on the type code. The handle indexes, the list text and
    // the first child number start with their "none" values whatever the code, the empty one
    // included.
    const Case cases[] = {{"WND", "0", false}, {"VIN", "1000", true}, {"WAL", "1", true},
                          {"TAI", "1", false}, {"EQP", "1", false},   {"", "1", true}};
    for (const Case& c : cases) {
        NOTypData o(nullptr, NString(c.code), 1);
        EXPECT_TRUE(o.GetText(6).IsEqualText(c.valueText6)) << c.code;
        EXPECT_EQ(o.GetFlag(6), c.flag6) << c.code;
        EXPECT_TRUE(o.GetObjectText(7).IsEqualText("-1;-1;"));
        EXPECT_TRUE(o.GetListText().IsEqualText("-1"));
        EXPECT_EQ(o.GetFirstChildNumber(), -1);
    }
}

TEST(NOTypDataTest, SetSubSubClassTable) {
    struct Case {
        const char* code;
        const char* key;
        const char* subSubClass;
        const char* text5;  // object text 5 after typing
        const char* flags;  // flags 1 to 5 after typing from all set
        int kind;
    };
    // An X is a set flag and an x a cleared one, so GRF clears flags 1, 3, 4 and 5 and keeps flag
    // 2. Where text 5 reads "---", typing has left the constructor's value in place. VOL is the
    // one row that replaces the kind number, 3 by 6.
    const Case cases[] = {
        {"STD", "OLFSTD", "d_stud", "1", "xXXxx", 3},      {"ZON", "OLFZON", "d_zone", "1", "XXXxx", 3},
        {"GRF", "OLFGRF", "d_graf", "1", "xXxxx", 3},      {"GLS", "OLFGLS", "d_mgls", "---", "xXXxx", 3},
        {"LIQ", "OLFLIQ", "d_mliq", "---", "xxXxx", 3},    {"FRS", "OFLFRS", "d_fars", "No file", "xXXxx", 3},
        {"VEX", "OVLVEX", "d_vext", "1.E+12", "XXXxx", 3}, {"VIN", "OVLVIN", "d_volu", "1", "XXXxx", 3},
        {"WAL", "OSFWAL", "d_wall", "1", "XXXXX", 3},      {"LMP", "OCRLMP", "d_olam", "---", "XXXXX", 3},
        {"VOL", "OSRVOL", "d_ovol", "---", "XXXXX", 6},    {"HRE", "OSRHRE", "d_olat", "---", "XXXXX", 3},
    };
    for (const Case& c : cases) {
        NOTypData o(nullptr, NString(""), 1);
        // All flags start set so that each one cleared by typing shows up; from a cleared start
        // the rows would look alike.
        o.SetFlagText(NString("XXXXXXXXX"));
        o.SetKindNumber(3);
        EXPECT_FALSE(o.SetSubSubClass(NString(c.code)));
        EXPECT_TRUE(o.GetKey().IsEqualText(c.key)) << c.code;
        EXPECT_TRUE(o.GetSubSubClass().IsEqualText(c.subSubClass)) << c.code;
        EXPECT_TRUE(o.GetObjectText(5).IsEqualText(c.text5)) << c.code;
        EXPECT_TRUE(o.GetFlagText().SubString(0, 5).IsEqualText(c.flags))
            << c.code << ": " << o.GetFlagText().GetText();
        EXPECT_EQ(o.GetKindNumber(), c.kind) << c.code;
    }

    NOTypData window(nullptr, NString(""), 1);
    window.SetText(8, NString("0"));
    // Typing a window turns a slope of 0 into 90, so a caller who wants another slope has to set
    // it after the type.
    window.SetSubSubClass(NString("WND"));
    EXPECT_TRUE(window.GetText(8).IsEqualText("90"));
}

TEST(NOTypDataTest, UnknownTypeCodeOnlySetsFlag2) {
    NOTypData o(nullptr, NString(""), 1);
    // Cleared beforehand, so that finding it set at the end proves the unknown code did it. Key
    // and sub-sub-class stay as they were, unlike in a material, whose key takes over the unknown
    // code.
    o.SetFlag(2, false);
    o.SetName(NString("x"));
    EXPECT_TRUE(o.SetSubSubClass(NString("XYZ")));
    EXPECT_TRUE(o.GetKey().IsEqualText("UUNUND"));
    EXPECT_TRUE(o.GetSubSubClass().IsEqualText("zzzz"));
    EXPECT_TRUE(o.GetFlag(2));
}

TEST(NOTypDataTest, EmptyNameTakesTypeNameAndNextNumber) {
    NOTypData o(nullptr, NString(""), 1);
    // The name uses this number plus one, hence the 7 in both names below. The first typing still
    // sees the undefined key; the second starts with the wall key and can pick "Wall".
    o.SetNumber(6);
    o.SetSubSubClass(NString("WAL"));
    // The key is typed after the name is chosen.
    EXPECT_TRUE(o.GetName().IsEqualText("Undefined_7"));
    o.SetName(NString(""));
    o.SetSubSubClass(NString("WAL"));
    EXPECT_TRUE(o.GetName().IsEqualText("Wall_7"));
}

TEST(NOTypDataTest, AreaOfSurfacesVolumesAndZones) {
    struct Case {
        const char* code;
        const char* x;
        const char* y;
        const char* z;
        const char* multiplicity;
        int mode;
        float area;
    };
    // Surfaces measure width times height times multiplicity: 2 * 1.5 * 2 = 6. For a window, mode
    // 1 gives the 80 percent from object text 9, which is 4.8, and mode 2 the remaining 1.2; a
    // wall ignores that share. A volume multiplies its three sizes, a zone counts as 1 and TAI as
    // 0.
    const Case cases[] = {
        {"WND", "2", "1.5", "1", "2", 0, 6.0f},
        {"WND", "2", "1.5", "1", "2", 1, 4.8f},
        {"WND", "2", "1.5", "1", "2", 2, 1.2f},
        {"WAL", "2", "1.5", "1", "2", 1, 6.0f},
        {"WAL", "3", "2", "1",
         "\xA0"
         "4",
         0, 24.0f},
        {"VIN", "2", "3", "4", "1", 0, 24.0f},
        {"ZON", "2", "3", "4", "1", 0, 1.0f},
        {"TAI", "2", "3", "4", "1", 0, 0.0f},
    };
    for (const Case& c : cases) {
        NOTypData o(nullptr, NString(c.code), 1);
        o.SetSubSubClass(NString(c.code));
        o.SetText(4, NString(c.x));
        o.SetText(5, NString(c.y));
        o.SetText(6, NString(c.z));
        o.SetObjectText3(NString(c.multiplicity));
        o.SetObjectText9(NString("80"));
        // Starts at -1 so that the 0 expected below must have been written by GetArea; success
        // resets the error and does not just leave it alone.
        int error = -1;
        EXPECT_FLOAT_EQ(o.GetArea(c.mode, &error), c.area) << c.code << " mode " << c.mode;
        EXPECT_EQ(error, 0);
    }
}

TEST(NOTypDataTest, TooSmallSurfaceIsReportedButStillMeasured) {
    NOTypData wall(nullptr, NString("WAL"), 2);
    wall.SetText(4, NString("0"));
    int error = 0;
    NString message;
    // A width of 0 sets the error and the message but still returns the product, 0. Both outputs
    // may be left out, as the last call of this test does.
    EXPECT_FLOAT_EQ(wall.GetArea(0, &error, &message), 0.0f);
    EXPECT_EQ(error, NOTypData::kErrorSmallSurface);
    EXPECT_TRUE(message.IsEqualText("Too small surface for Wall_2"));
    EXPECT_FLOAT_EQ(wall.GetArea(0), 0.0f);
}

TEST(NOTypDataTest, MultiplicityDropsOneNoBreakSpace) {
    struct Case {
        const char* text;
        const char* multiplicity;
    };
    // The literals are split because a hex escape takes in every hex digit after it: "\xA012"
    // would be one escape, not a no-break space and "12". One such space is dropped wherever it
    // stands, and a second one stays.
    const Case cases[] = {{"\xA0"
                           "12",
                           "12"},
                          {"1\xA0"
                           "2",
                           "12"},
                          {"\xA0\xA0"
                           "5",
                           "\xA0"
                           "5"},
                          {"3", "3"},
                          {"", ""}};
    for (const Case& c : cases) {
        NOTypData o(nullptr, NString("WAL"), 1);
        o.SetObjectText3(NString(c.text));
        EXPECT_TRUE(o.GetMultiplicityText().IsEqualText(c.multiplicity)) << c.text;
    }
}

TEST(NOTypDataTest, SurfaceOrientationBySlope) {
    struct Case {
        const char* code;
        const char* slope;
        bool up;
        bool vertical;
        bool down;
    };
    // Both limits belong to the sloped side: 45 is still upward and 135 already downward, with
    // vertical strictly between them. A volume has no orientation, even at 90.
    const Case cases[] = {
        {"WAL", "45", true, false, false},  {"WAL", "45.1", false, true, false},
        {"WAL", "90", false, true, false},  {"WND", "135", false, false, true},
        {"WAL", "180", false, false, true}, {"VIN", "90", false, false, false},
    };
    for (const Case& c : cases) {
        NOTypData o(nullptr, NString(c.code), 1);
        o.SetSubSubClass(NString(c.code));
        // Set after typing, because typing can write the slope itself, as it does for a window.
        o.SetText(8, NString(c.slope));
        EXPECT_EQ(o.IsUpwardSurface(), c.up) << c.code << " " << c.slope;
        EXPECT_EQ(o.IsVerticalSurface(), c.vertical) << c.code << " " << c.slope;
        EXPECT_EQ(o.IsDownwardSurface(), c.down) << c.code << " " << c.slope;
    }
}

TEST(NOTypDataTest, SmallTextSetters) {
    NOTypData o(nullptr, NString("WAL"), 1);
    // The short "5;6;" is ignored and leaves the default pair, whereas "12;13;" replaces it.
    o.SetHandleIndexText(NString("5;6;"));
    EXPECT_TRUE(o.GetObjectText(7).IsEqualText("-1;-1;"));
    o.SetHandleIndexText(NString("12;13;"));
    EXPECT_TRUE(o.GetObjectText(7).IsEqualText("12;13;"));

    // The first entry replaces the "-1" that stands for an empty list; later ones are added behind
    // a semicolon.
    o.AddListText(NString("4"));
    EXPECT_TRUE(o.GetListText().IsEqualText("4"));
    o.AddListText(NString("5"));
    EXPECT_TRUE(o.GetListText().IsEqualText("4;5"));

    o.SetObjectText1Flag(false);
    EXPECT_TRUE(o.GetObjectText(1).IsEqualText("X"));
    EXPECT_FALSE(o.IsObjectText2N());
    o.SetObjectText2(NString("N1"));
    EXPECT_TRUE(o.IsObjectText2N());

    o.SetMirroredNumberText(NString("17"));
    EXPECT_EQ(o.GetMirroredNumber(), 17);
    EXPECT_TRUE(o.GetMirroredNumberText().IsEqualText("17"));
}

TEST(NOTypDataTest, MirrorsLinkBothWaysButNeverToThemselves) {
    NOTypData volume(nullptr, NString("VIN"), 1);
    NOTypData mirror(nullptr, NString("VIN"), 2);
    volume.SetNumber(30);
    // Flag 8 starts cleared and the others set. Mirroring clears flags 1, 4 and 5 and keeps the
    // rest, which gives "xXXxxXXxX".
    mirror.SetFlagText(NString("XXXXXXXxX"));
    mirror.MakeMirrorOf(&volume);
    EXPECT_TRUE(mirror.IsMirror());
    EXPECT_EQ(mirror.GetMirrored(), &volume);
    EXPECT_EQ(volume.GetMirror(), &mirror);
    EXPECT_TRUE(volume.HasMirror());
    EXPECT_FALSE(volume.IsMirror());
    EXPECT_EQ(mirror.GetMirroredNumber(), 30);
    EXPECT_TRUE(mirror.GetFlagText().IsEqualText("xXXxxXXxX"));

    NOTypData alone(nullptr, NString("VIN"), 3);
    // Neither an object itself nor null is accepted as the mirrored object; both calls leave the
    // links empty and the mirrored number at -1.
    alone.MakeMirrorOf(&alone);
    alone.MakeMirrorOf(nullptr);
    EXPECT_FALSE(alone.IsMirror());
    EXPECT_FALSE(alone.HasMirror());
    EXPECT_EQ(alone.GetMirroredNumber(), -1);
}

TEST(NOTypDataTest, CopyValuesStartsWithoutChildrenOrRelatedVariable) {
    NOTypData source(nullptr, NString("WAL"), 1);
    source.SetSubSubClass(NString("WAL"));
    source.SetText(4, NString("3.5"));
    source.SetObjectText3(
        NString("\xA0"
                "2"));
    source.SetObjectText(6, NString("001000000001"));
    source.SetKindNumber(5);
    source.SetFirstChildNumber(44);
    source.SetExtraText(4, NString("41"));
    NEntityData variable;
    source.SetRelatedObject(&variable);

    NOTypData copy(nullptr, NString("WND"), 2);
    NEnetData child(NString("FIC"));
    copy.SetChildren(&child);
    // The number has to be set before the copy is made, since it goes into the new name: "Copy_9
    // of Wall_1".
    copy.SetNumber(9);
    copy.Assign(source);
    EXPECT_TRUE(copy.GetKey().IsEqualText("OSFWAL"));
    EXPECT_TRUE(copy.GetName().IsEqualText("Copy_9 of Wall_1"));
    EXPECT_TRUE(copy.GetText(4).IsEqualText("3.5"));
    EXPECT_TRUE(copy.GetObjectText(3).IsEqualText("2"));
    EXPECT_TRUE(copy.GetObjectText(6).IsEqualText("001000000001"));
    EXPECT_EQ(copy.GetKindNumber(), 5);
    EXPECT_EQ(copy.GetFirstChildNumber(), 44);
    EXPECT_TRUE(copy.GetExtraText(4).IsEqualText("41"));
    EXPECT_FALSE(copy.HasRelatedObject());
    EXPECT_EQ(copy.GetRelatedNumber(), -1);
    // The ring the copy had before is detached but stays reachable as the previous children, so
    // its elements are not lost. The first child number 44 is copied as a plain value and brings
    // no ring with it.
    EXPECT_EQ(copy.GetChildren(), nullptr);
    EXPECT_EQ(copy.GetPreviousChildren(), &child);
}

TEST(NOTypDataTest, DescriptorRecordsKeepTheirHeadOnResize) {
    NOTypData o(nullptr, NString("TAI"), 1);
    o.SetDescriptorCount(2);
    o.GetDescriptorRecord(0)->text = "first";
    o.SetDescriptorCount(5);
    EXPECT_EQ(o.GetDescriptorCount(), 5);
    EXPECT_TRUE(o.GetDescriptorRecord(0)->text.IsEqualText("first"));
    // Shrinking keeps the records that still fit, and an index past the new count answers null. A
    // negative count is taken as 0.
    o.SetDescriptorCount(1);
    EXPECT_TRUE(o.GetDescriptorRecord(0)->text.IsEqualText("first"));
    EXPECT_EQ(o.GetDescriptorRecord(1), nullptr);
    o.SetDescriptorCount(-3);
    EXPECT_EQ(o.GetDescriptorCount(), 0);
}

// ---- children ---------------------------------------------------------------------

class ChildrenTest : public ::testing::Test {
protected:
    // An object owned by the model whose child ring holds elements of these numbers,
    // in this ring order, each with the given link number.
    NOTypData* MakeObject(const char* code, std::vector<std::pair<int, int>> children) {
        auto* object = new NOTypData(&m_model, NString(code), 1);
        object->SetSubSubClass(NString(code));
        NEntityArray ring;
        for (const auto& [number, link] : children) {
            auto* element = new NEnetData(NString("REA"));
            element->SetNumber(number);
            element->SetLinkNumber(link);
            // GetHandleIndexes reads this value; adding 100 keeps it distinct from the element
            // number, so element 3 must answer 103 and not 3.
            element->SetRowValue14(100 + number);
            ring.InsertEntity(nullptr, element);
        }
        object->SetChildren(ring.GetHead());
        // Starts from the ring the model already has, so a second object joins the first. The head
        // is written back afterwards, because with an empty ring the insertion creates it.
        NEntityArray objects(m_model.GetRing(kListObjects));
        objects.InsertEntity(nullptr, object);
        m_model.SetRing(kListObjects, objects.GetHead());
        return object;
    }

    static std::vector<int> ChildNumbers(const NOTypData* object) {
        std::vector<int> numbers;
        NEntityArray ring(object->GetChildren());
        for (int i = 0; i < ring.GetSize(); ++i) {
            // Relinking has to keep both directions in step; a next pointer without its matching
            // previous pointer would pass a check of the numbers alone.
            EXPECT_EQ(ring.GetAt(i)->GetNext()->GetPrev(), ring.GetAt(i));
            numbers.push_back(ring.GetAt(i)->GetNumber());
        }
        return numbers;
    }

    NBRepData m_model;
};

TEST_F(ChildrenTest, LinkChildrenFollowsTheChain) {
    // Each pair is a number and the number of the next element, with -1 as the end. From 3 the
    // chain runs to 5 and then 4, so the ring order 3, 4, 5 becomes 3, 5, 4.
    NOTypData* wall = MakeObject("WAL", {{3, 5}, {4, -1}, {5, 4}});
    NEntityData* oldHead = wall->GetChildren();
    wall->SetFirstChildNumber(3);
    m_model.LinkChildren(wall);
    EXPECT_EQ(ChildNumbers(wall), (std::vector<int>{3, 5, 4}));
    EXPECT_EQ(wall->GetFirstChildNumber(), 3);
    EXPECT_EQ(wall->GetPreviousChildren(), oldHead);
}

TEST_F(ChildrenTest, LinkChildrenStopsAtALoopAndLosesNoElement) {
    // From 4 the chain goes to 6 and back to 4, where it must stop. Elements 3 and 5 are not on it
    // and follow behind in their old order.
    NOTypData* wall = MakeObject("WAL", {{3, 4}, {4, 6}, {5, -1}, {6, 4}});
    wall->SetFirstChildNumber(4);
    m_model.LinkChildren(wall);
    EXPECT_EQ(ChildNumbers(wall), (std::vector<int>{4, 6, 3, 5}));
    EXPECT_EQ(wall->GetFirstChildNumber(), 4);
}

TEST_F(ChildrenTest, LinkChildrenLeavesTheRingWithoutAFirstChild) {
    // 0 and -1 name no child, and 9 is a number that no element has. In each case the ring keeps
    // its head and order, although the links would give a chain.
    for (int first : {0, -1, 9}) {
        NOTypData* wall = MakeObject("WAL", {{3, 4}, {4, -1}});
        NEntityData* head = wall->GetChildren();
        wall->SetFirstChildNumber(first);
        m_model.LinkChildren(wall);
        EXPECT_EQ(wall->GetChildren(), head) << first;
        EXPECT_EQ(ChildNumbers(wall), (std::vector<int>{3, 4})) << first;
    }
    m_model.LinkChildren(nullptr);
}

TEST_F(ChildrenTest, LinkChildrenTakesNoElementOfAnotherObject) {
    NOTypData* other = MakeObject("WAL", {{8, -1}});
    // Element 3 links to 8, which exists in the model but in the other wall's ring. The chain ends
    // at 3, because taking 8 over would tear it out of that ring.
    NOTypData* wall = MakeObject("WAL", {{3, 8}});
    wall->SetFirstChildNumber(3);
    m_model.LinkChildren(wall);
    EXPECT_EQ(ChildNumbers(wall), (std::vector<int>{3}));
    EXPECT_EQ(ChildNumbers(other), (std::vector<int>{8}));
}

TEST_F(ChildrenTest, HandleIndexesOfFirstAndLastChild) {
    NOTypData* wall = MakeObject("WAL", {{3, -1}, {4, -1}, {5, -1}});
    // -7 is a value no element supplies, so it shows whether an output was written. The method
    // leaves both untouched when it has nothing to give, which means callers must set them
    // beforehand.
    int first = -7;
    int last = -7;
    wall->GetHandleIndexes(first, last);
    EXPECT_EQ(first, 103);
    EXPECT_EQ(last, 105);

    // Without children, or for a class without network ends, nothing is given.
    NOTypData* empty = MakeObject("TAI", {});
    first = last = -7;
    empty->GetHandleIndexes(first, last);
    EXPECT_EQ(first, -7);
    // The zone does have a child, so here it is the class, not an empty ring, that keeps the
    // outputs unwritten.
    NOTypData* zone = MakeObject("ZON", {{6, -1}});
    zone->GetHandleIndexes(first, last);
    EXPECT_EQ(first, -7);
    EXPECT_EQ(last, -7);
}

}  // namespace
