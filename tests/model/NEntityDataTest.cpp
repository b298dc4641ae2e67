// Entity base: flag rules, copies, type names, the ring operations of the array view
// and the family checks of the ring walks.

#include "model/NEntityData.h"
#include "model/NEntityCast.h"
#include "model/NRing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Pins down the entity base class and the ring that links entities. The first tests set key,
// handle and flag text on single entities and check what follows from them: flags, ring index,
// type name and copies. The array tests build rings from entities owned by their fixture, change
// them through a view, and check that the links agree in both directions. The last test mixes
// families in one ring and checks that typed walks go by what an entity is, not by what its key
// says.
TEST(NEntityDataTest, FreshEntityIsUndefinedWithFlag8Clear) {
    NEntityData e;
    EXPECT_TRUE(e.GetKey().IsEqualText("UUNUND"));
    EXPECT_TRUE(e.GetSubSubClass().IsEqualText("zzzz"));
    EXPECT_TRUE(e.GetFlagText().IsEqualText("XXXXXXXxX"));
    EXPECT_EQ(e.GetRow(), NEntityData::kNoRow);
    EXPECT_EQ(e.GetNumber(), -1);
    // A lone entity is a ring of one: both links point back to itself rather than to null.
    EXPECT_EQ(e.GetNext(), &e);
    EXPECT_EQ(e.GetPrev(), &e);
    EXPECT_EQ(e.GetListIndex(), -1);
}

// A handle below 60 clears flag 1, so 59 clears it and 60 leaves it. A large handle never raises a
// flag that was already clear, as the row with 120 shows.
TEST(NEntityDataTest, SetHandleKeepsFlag1OnlyFromHandle60) {
    struct Case {
        const char* flags;
        int handle;
        bool flag1;
    };
    const Case cases[] = {
        {"XXXXXXXxX", 59, false},
        {"XXXXXXXxX", 60, true},
        {"xXXXXXXxX", 120, false},
    };
    for (const Case& c : cases) {
        NEntityData e;
        e.SetFlagText(NString(c.flags));
        e.SetHandle(c.handle);
        EXPECT_EQ(e.GetHandle(), c.handle);
        EXPECT_EQ(e.GetFlag(1), c.flag1) << c.flags << " " << c.handle;
    }
}

// A capital X means set and a small x means clear. Digits are turned into these letters, and a
// short text is filled up to nine places with X: 101 becomes XxX followed by six more X.
TEST(NEntityDataTest, SetFlagTextWidensAndReadsDigits) {
    struct Case {
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"101", "XxXXXXXXX"},
        {"xX", "xXXXXXXXX"},
        {"", "XXXXXXXXX"},
        {"000000001", "xxxxxxxxX"},
        // Beyond nine characters nothing is converted.
        {"0000000011Z", "xxxxxxxxX1Z"},
        {"xXxXxXxXx", "xXxXxXxXx"},
    };
    for (const Case& c : cases) {
        NEntityData e;
        e.SetFlagText(NString(c.text));
        EXPECT_TRUE(e.GetFlagText().IsEqualText(c.stored)) << c.text << " -> " << e.GetFlagText().GetText();
    }
}

// Flag positions run from 1. Writing at 0 or 10 neither changes nor lengthens the nine-character
// text, and reading there gives false.
TEST(NEntityDataTest, FlagPositionsOutsideTheTextAreIgnored) {
    NEntityData e;
    e.SetFlag(0, false);
    e.SetFlag(10, false);
    EXPECT_TRUE(e.GetFlagText().IsEqualText("XXXXXXXxX"));
    EXPECT_FALSE(e.GetFlag(0));
    EXPECT_FALSE(e.GetFlag(10));
    e.SetFlag(3, false);
    EXPECT_FALSE(e.GetFlag(3));
    EXPECT_TRUE(e.GetFlag(2));
}

// Every flag and the ring read back what the texts say after each kind of change, on texts
// shorter and longer than the flags kept beside the handles.
TEST(NEntityDataTest, FlagsAndRingFollowEveryChange) {
    // Works out the expected flags and ring from the texts alone, then compares them with what the
    // entity answers. The range -1 to 22 goes past both ends of even the twenty-character text
    // used below.
    const auto expectAsText = [](const NEntityData& e, const char* step) {
        const NString& text = e.GetFlagText();
        for (int position = -1; position <= 22; ++position) {
            const bool inText = position >= 1 && position <= text.GetLength();
            // inText must be tested first, as it keeps the index within the text.
            EXPECT_EQ(e.GetFlag(position), inText && text.GetText()[position - 1] == 'X')
                << step << " " << text.GetText() << " @" << position;
        }
        const char letter = e.GetKey().GetLength() > 0 ? e.GetKey().GetText()[0] : '\0';
        // The place of the letter in this string is the ring index: M is 0, O is 1, up to V at 5.
        // A letter that is not found gives npos, which turns negative as an int, so ring >= 0 is
        // also the test for a match.
        const int ring = std::string("MOEGPV").find(letter);
        EXPECT_EQ(e.GetListIndex(), letter && ring >= 0 ? ring : -1) << step << " " << e.GetKey().GetText();
    };
    NEntityData e;
    expectAsText(e, "new");
    e.SetFlagText(NString("x1X0"));
    expectAsText(e, "short text");
    e.SetFlagText(NString("xXxXxXxXxXxXxXxXxXXx"));
    expectAsText(e, "long text");
    // Positions 18 and 2 are set in the long text and get cleared, 18 lying well past the usual
    // nine. Position 16 is set already, so setting it again must change nothing.
    e.SetFlag(18, false);
    e.SetFlag(2, false);
    e.SetFlag(16, true);
    expectAsText(e, "set");
    e.SetKey(NString("GVAPOW"));
    expectAsText(e, "key");
    // An empty key has no first letter, so the entity must drop the ring index 3 it got from
    // GVAPOW and answer -1.
    e.SetKey(NString(""));
    expectAsText(e, "empty key");
    NEntityData source;
    source.SetKey(NString("OSFWAL"));
    source.SetFlagText(NString("XxXXXXXxX"));
    e.CopyFrom(source);
    expectAsText(e, "copy");
}

// The eight arguments fill positions 1 to 8, and the ninth is X even when all of them are false. A
// true fifth argument gives the X in the middle of the first text.
TEST(NEntityDataTest, MakeFlagTextEndsWithX) {
    EXPECT_TRUE(MakeFlagText(false, false, false, false, true, false, false, false).IsEqualText("xxxxXxxxX"));
    EXPECT_TRUE(
        MakeFlagText(false, false, false, false, false, false, false, false).IsEqualText("xxxxxxxxX"));
}

TEST(NEntityDataTest, CopyFromNamesNumberedCopies) {
    struct Case {
        int number;
        const char* name;
    };
    // Only a target with a number above 0 gets the prefix: 7 gives Copy_7 of Wall_3, while 0 and
    // -1 take the plain source name.
    const Case cases[] = {{0, "Wall_3"}, {-1, "Wall_3"}, {7, "Copy_7 of Wall_3"}, {12, "Copy_12 of Wall_3"}};
    for (const Case& c : cases) {
        NEntityData source;
        source.SetName(NString("Wall_3"));
        source.SetKey(NString("OSFWAL"));
        source.SetFlagText(NString("XxXXXXXxX"));
        source.SetHandle(120);
        source.SetOwnerHandle(151);
        source.SetNumber(3);
        source.SetRow(4);

        NEntityData copy;
        // The number must be set before CopyFrom, because the new name is built from the target's
        // number and not from the source's 3.
        copy.SetNumber(c.number);
        copy.SetMarked(true);
        copy.CopyFrom(source);
        EXPECT_TRUE(copy.GetName().IsEqualText(c.name)) << copy.GetName().GetText();
        EXPECT_TRUE(copy.GetKey().IsEqualText("OSFWAL"));
        EXPECT_TRUE(copy.GetFlagText().IsEqualText("XxXXXXXxX"));
        EXPECT_EQ(copy.GetHandle(), 120);
        EXPECT_EQ(copy.GetOwnerHandle(), 151);
        EXPECT_EQ(copy.GetNumber(), c.number);
        // Row, mark and ring links describe an entity's own place and are not copied. The source's
        // row 4 is not taken over, the mark set above is cleared, and the copy stays alone in its
        // ring.
        EXPECT_EQ(copy.GetRow(), NEntityData::kNoRow);
        EXPECT_FALSE(copy.IsMarked());
        EXPECT_EQ(copy.GetNext(), &copy);
    }
}

// The ring index needs only the first letter of the key, the type name needs more. OSF therefore
// sits in ring 1 although its type is Undefined, while ITXVRS starts with a letter that has no
// ring and gets -1.
TEST(NEntityDataTest, TypeNameAndListIndexComeFromTheKey) {
    struct Case {
        const char* key;
        const char* typeName;
        int list;
    };
    const Case cases[] = {
        {"OSRHRE", "T. Regulator", 1},
        {"OSRVOL", "Ventilator", 1},
        {"OVLVIN", "Interior", 1},
        {"MBMPCM", "Building Phase Change Material", 0},
        {"MBMPAN", "Painting Material", 0},
        {"ECNSWR", "Undefined", 2},
        {"GELTAI", "T. Regulator", 3},
        {"PPOSTD", "Study", 4},
        {"VVXSTD", "Study", 5},
        {"OSFXYZ", "Undefined", 1},
        {"ITXVRS", "Undefined", -1},
        {"", "Undefined", -1},
        {"OSF", "Undefined", 1},
    };
    for (const Case& c : cases) {
        NEntityData e;
        e.SetKey(NString(c.key));
        EXPECT_TRUE(e.GetTypeName().IsEqualText(c.typeName)) << c.key;
        EXPECT_EQ(e.GetListIndex(), c.list) << c.key;
    }
}

// A key is one family letter, a two-letter class code and a three-letter type code: OSFWND reads
// as O, SF and WND.
TEST(NEntityDataTest, KeyTestsCompareWholeCodes) {
    NEntityData e;
    e.SetKey(NString("OSFWND"));
    EXPECT_TRUE(e.IsOtyp());
    EXPECT_TRUE(e.IsClassSF());
    EXPECT_TRUE(e.IsWND());
    EXPECT_FALSE(e.IsWAL());
    EXPECT_TRUE(e.GetClassCode().IsEqualText("SF"));
    EXPECT_TRUE(e.GetTypeCode().IsEqualText("WND"));

    // A key cut short has a short type code, which matches no full code.
    e.SetKey(NString("OSFWN"));
    EXPECT_FALSE(e.IsWND());
    EXPECT_TRUE(e.GetTypeCode().IsEqualText("WN"));

    e.SetKey(NString("MBMLIQ"));
    EXPECT_TRUE(e.IsMaterialKind());
    // The family and class are the same as in MBMLIQ; the unknown type code alone makes the test
    // fail.
    e.SetKey(NString("MBMXYZ"));
    EXPECT_FALSE(e.IsMaterialKind());
}

// On a plain entity the setter has no effect and the getters answer null and -1, so code holding a
// base pointer may call them without knowing the family.
TEST(NEntityDataTest, EndsBelongToNetworkElementsOnly) {
    NEntityData e;
    NEntityData other;
    e.SetFirstEnd(&other);
    EXPECT_EQ(e.GetFirstEnd(), nullptr);
    EXPECT_EQ(e.GetFirstEndNumber(), -1);
}

TEST(NEntityDataTest, PropertyIndexSelectsValueTexts) {
    // Maps a property index to its value text: indexes 0 to 2 use texts 4 to 6, 3 to 5 use texts 1
    // to 3, and 6 to 8 use texts 7 to 9. The two orders must not be mixed up.
    const int valueText[9] = {4, 5, 6, 1, 2, 3, 7, 8, 9};
    NEntityTextData e;
    for (int index = 0; index < 9; ++index) {
        e.SetPropertyText(index, NString(100 + index));
        EXPECT_TRUE(e.GetText(valueText[index]).IsEqual(NString(100 + index))) << index;
        EXPECT_TRUE(e.GetPropertyText(index).IsEqual(NString(100 + index))) << index;
    }
    e.SetPropertyText(9, NString("x"));
    e.SetPropertyText(-1, NString("x"));
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(e.GetText(i).IsEqualText("x"));
    // Reading and writing differ outside the range: a write at 9 or -1 is ignored, while a read at
    // 12 falls back to the last text, 9.
    EXPECT_TRUE(e.GetPropertyText(12).IsEqual(e.GetText(9)));
}

TEST(NEntityDataTest, ReferenceSetTakesTheEntityNumber) {
    NEntityData e;
    e.SetNumber(12);
    NEntityRef ref;
    ref.Set(&e);
    EXPECT_EQ(ref.GetNumber(), 12);
    EXPECT_EQ(ref.GetEntity(), &e);
    ref.Set(nullptr);
    EXPECT_TRUE(ref.IsEmpty());
}

// ---- rings ------------------------------------------------------------------------

class NEntityArrayTest : public ::testing::Test {
protected:
    // The fixture owns the entity, and its address stays the same while the vector grows. An
    // entity made here must not be given to DeleteEntity, or it would be freed twice.
    NEntityData* Make(int number) {
        m_entities.push_back(std::make_unique<NEntityData>());
        m_entities.back()->SetNumber(number);
        return m_entities.back().get();
    }

    // Numbers in ring order, after checking that both directions agree.
    static std::vector<int> Numbers(const NEntityArray& ring) {
        std::vector<int> numbers;
        for (int i = 0; i < ring.GetSize(); ++i) {
            NEntityData* e = ring.GetAt(i);
            EXPECT_EQ(e->GetNext()->GetPrev(), e);
            EXPECT_EQ(e->GetPrev()->GetNext(), e);
            numbers.push_back(e->GetNumber());
        }
        // An empty ring has no last member to follow, so the closing link is checked only when
        // there is a head.
        if (ring.GetHead()) {
            EXPECT_EQ(ring.GetAt(ring.GetSize() - 1)->GetNext(), ring.GetHead());
        }
        return numbers;
    }

    // The result is a second view opened on the finished ring's head, so its members are gathered
    // from the links and not from the insertions.
    NEntityArray Ring(std::initializer_list<int> numbers) {
        NEntityArray ring;
        for (int n : numbers) ring.InsertEntity(nullptr, Make(n));
        return NEntityArray(ring.GetHead());
    }

    std::vector<std::unique_ptr<NEntityData>> m_entities;
};

TEST_F(NEntityArrayTest, InsertionPlaces) {
    NEntityArray ring;
    NEntityData* a = Make(1);
    // A null place means the end of the ring, and in an empty ring the new entity becomes the
    // head.
    ring.InsertEntity(nullptr, a);
    EXPECT_EQ(ring.GetHead(), a);
    ring.InsertEntity(nullptr, Make(2));
    ring.InsertEntity(nullptr, Make(3));
    EXPECT_EQ(Numbers(ring), (std::vector<int>{1, 2, 3}));

    // Before the head means at the end: the head stays.
    ring.InsertEntity(a, Make(4));
    EXPECT_EQ(Numbers(ring), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ring.GetHead(), a);

    // Position 2 holds entity 3, so 5 goes directly before it, between 2 and 3.
    ring.InsertEntity(ring.GetAt(2), Make(5));
    EXPECT_EQ(Numbers(ring), (std::vector<int>{1, 2, 5, 3, 4}));

    ring.InsertAfter(a, Make(6));
    // After a null place also means at the end. On an empty ring, as with other below, it starts
    // the ring.
    ring.InsertAfter(nullptr, Make(7));
    EXPECT_EQ(Numbers(ring), (std::vector<int>{1, 6, 2, 5, 3, 4, 7}));

    NEntityArray other;
    NEntityData* b = Make(8);
    other.InsertAfter(nullptr, b);
    EXPECT_EQ(other.GetHead(), b);
    EXPECT_EQ(other.GetSize(), 1);
}

TEST_F(NEntityArrayTest, RemovalMovesTheHeadAndEmptiesTheRing) {
    NEntityArray ring = Ring({1, 2, 3});
    NEntityData* head = ring.GetHead();
    // Removing the head hands that role to the next member, 2. Once the last member goes, the head
    // must become null, not point at the removed entity.
    ring.RemoveEntity(head);
    EXPECT_EQ(Numbers(ring), (std::vector<int>{2, 3}));
    EXPECT_EQ(ring.GetHead()->GetNumber(), 2);

    ring.RemoveEntity(ring.GetAt(1));
    EXPECT_EQ(Numbers(ring), (std::vector<int>{2}));
    EXPECT_EQ(ring.GetHead()->GetNext(), ring.GetHead());

    ring.RemoveEntity(ring.GetHead());
    EXPECT_EQ(ring.GetHead(), nullptr);
    EXPECT_EQ(ring.GetSize(), 0);
    EXPECT_EQ(ring.GetAt(0), nullptr);
}

// An entity outside the ring links only to itself, so unlinking it touches none of the ring's
// links, and the head must not be given up for it.
TEST_F(NEntityArrayTest, RemovingALoneStrangerKeepsTheRing) {
    NEntityArray ring = Ring({1, 2});
    NEntityData* stranger = Make(9);
    ring.RemoveEntity(stranger);
    EXPECT_EQ(Numbers(ring), (std::vector<int>{1, 2}));
}

TEST_F(NEntityArrayTest, DeleteEntityFreesIt) {
    NEntityArray ring = Ring({1});
    // Made with plain new and kept out of the fixture, because DeleteEntity frees it.
    auto* extra = new NEntityData;
    extra->SetNumber(2);
    ring.InsertEntity(nullptr, extra);
    const int live = g_NEntityDataCount;
    ring.DeleteEntity(extra);
    EXPECT_EQ(g_NEntityDataCount, live - 1);
    EXPECT_EQ(Numbers(ring), (std::vector<int>{1}));
}

TEST_F(NEntityArrayTest, SearchesByNumberAndPosition) {
    NEntityArray ring = Ring({4, 7, 7, 9});
    EXPECT_EQ(ring.FindByNumber(7), ring.GetAt(1));
    EXPECT_EQ(ring.FindByNumber(5), nullptr);
    // The search begins at the given member and goes round. From position 2 it finds the second 7,
    // where FindByNumber, starting at the head, finds the first; looking for 4 from there wraps
    // round to position 0.
    EXPECT_EQ(FindEntityInRing(ring.GetAt(2), 7), ring.GetAt(2));
    EXPECT_EQ(FindEntityInRing(ring.GetAt(2), 4), ring.GetAt(0));
    EXPECT_EQ(FindEntityInRing(nullptr, 4), nullptr);
    EXPECT_EQ(ring.IndexOf(ring.GetAt(3)), 3);
    EXPECT_EQ(ring.IndexOf(nullptr), -1);
    // IndexOf compares entities, not numbers: this new entity has number 4 like the head and is
    // still not found.
    EXPECT_EQ(ring.IndexOf(Make(4)), -1);
    EXPECT_EQ(NEntityArray().FindByNumber(4), nullptr);
}

TEST_F(NEntityArrayTest, AViewSeesChangesMadeThroughIt) {
    NEntityArray ring = Ring({1, 2});
    NEntityArray view(ring.GetHead());
    EXPECT_EQ(view.GetSize(), 2);
    view.InsertEntity(nullptr, Make(3));
    EXPECT_EQ(view.GetSize(), 3);
    EXPECT_EQ(view.IndexOf(view.GetAt(2)), 2);
    // Another view keeps its snapshot until refilled.
    EXPECT_EQ(ring.GetSize(), 2);
    ring.RefillItems();
    EXPECT_EQ(ring.GetSize(), 3);
}

}  // namespace

namespace {

// A ring damaged into holding another family (a key that names one family on
// an entity of another) hands out each member only as what it is.
TEST(NRingTest, MembersOfAnotherFamilyAreNeverHandedOutAsTheRingsFamily) {
    NOTypData object(nullptr, NString(), 0);
    NGrafData variable;
    // This key belongs to the object family, so a walk that trusted the first letter would hand a
    // variable out as an NOTypData.
    variable.SetKey(NString("OSFWAL"));
    NMateData material(NString(), 5);
    NEntityArray ring;
    for (NEntityData* member : {static_cast<NEntityData*>(&object), static_cast<NEntityData*>(&variable),
                                static_cast<NEntityData*>(&material)})
        ring.InsertEntity(nullptr, member);

    EXPECT_EQ(RingMembers<NOTypData>(ring.GetHead()), std::vector<NOTypData*>{&object});
    EXPECT_EQ(RingMembers<NGrafData>(ring.GetHead()), std::vector<NGrafData*>{&variable});
    EXPECT_EQ(RingMembers<NMateData>(ring.GetHead()), std::vector<NMateData*>{&material});
    // Without a family the walk filters nothing and returns all three members.
    EXPECT_EQ(RingMembers(ring.GetHead()).size(), 3u);
    EXPECT_EQ(AsObject(static_cast<NEntityData*>(&variable)), nullptr);
    EXPECT_EQ(AsGraf(static_cast<NEntityData*>(&object)), nullptr);
}

}  // namespace
