// The creators of the class the user chose and the new-entity list they fill.
#include "NModellerModelTest.h"

#include <vector>

#include "base/NVLibData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"

namespace {

// Cut before the last "e", which would otherwise be read as a further digit of the hex escape.
const char* const kNoClassText = "Aucune classe n'est s\xE9lectionn\xE9"
                                 "e ...";

// Copies the list in its order, so a test can compare the whole content with a vector: an extra,
// missing or misplaced entity fails.
std::vector<NEntityData*> NewEntities(NBRepData& model) {
    std::vector<NEntityData*> out;
    for (int i = 0; i < model.GetMarkedList().GetCount(); ++i) out.push_back(*model.GetMarkedList().GetAt(i));
    return out;
}

bool Contains(const std::vector<NEntityData*>& list, const NEntityData* entity) {
    for (const NEntityData* e : list)
        if (e == entity) return true;
    return false;
}

// A recording building with its exterior and the air volumes are filled with.
class Creators : public ModellerModelTest {
protected:
    void SetUp() override {
        ModellerModelTest::SetUp();
        Add("BUI", 3, 119, "Building");
        NOTypData* exterior = Add("VEX", 120, 150, "Exterior");
        model->SetCurrentObject(NEntityRef(exterior->GetNumber(), exterior));
        model->AddNewMate(NString("GAS"));
        // Recording starts once the building, exterior and gas are in place; an entity added while
        // it is off stays out of the list, as NewEntityListUpkeep shows.
        model->SetRecordNewEntities(true);
    }

    NEntityRef AddOfClass(const char* type, int owner, NOTypData* source = nullptr) {
        // Both outputs are reset before the call, so a code of 0 or 50 afterwards comes from this
        // call and not from the one before.
        code = -1;
        message = NString();
        return model->AddNewOtypOfClass(NString(type), owner, -1, NString(), NString(), source, -1, code, message);
    }

    int code = -1;
    NString message;
};

TEST_F(Creators, VariableOfEachClass) {
    struct Case {
        const char* classText;
        int kind;
        const char* value;
    };
    const Case cases[] = {
        {"TOR", 2, "1"},   {"POW", 700, "0"}, {"TAI", 310, "18"}, {"HRE", 330, "50"}, {"ACH", 353, "1"},
        {"FRT", 355, "0"}, {"FRP", 631, "0"}, {"ANG", 6, "0"},    {"PRC", 3, "100"},  {"FLT", 641, "0"},
        {"FLH", 642, "0"}, {"EFF", 4, "100"}, {"ECJ", 974, "0.1"},
    };
    const NVLibData library(NVLibEdition::Modeller);
    for (const Case& c : cases) {
        // The class reaches the creator through the model, not as an argument. The code starts at
        // -1, which is neither the success value 0 nor the refusal value 50.
        model->SetCurrentClassText(NString(c.classText));
        int messageCode = -1;
        NString text;
        const NEntityRef ref = model->AddNewGrafOfClass(nullptr, messageCode, text);
        NGrafData* variable = dynamic_cast<NGrafData*>(ref.GetEntity());
        ASSERT_NE(variable, nullptr) << c.classText;
        EXPECT_EQ(messageCode, 0);
        EXPECT_EQ(variable->GetCodedKind(), c.kind) << c.classText;
        const std::string descriptor = Text(variable->GetCodedString().GetCodeText());
        // The series holds the value, or 1 under the value as its multiplier.
        const std::string value(c.value);
        // For the value "18" the descriptor passes if it ends in "X18", or if it starts with "18*"
        // and ends in "X1".
        const bool held = descriptor.substr(descriptor.size() - value.size() - 1) == "X" + value ||
                          (descriptor.rfind(value + "*", 0) == 0 && descriptor.substr(descriptor.size() - 2) == "X1");
        EXPECT_TRUE(held) << c.classText << " " << descriptor;
        EXPECT_EQ(Text(variable->GetName()), Text(library.GetVariableLabel(c.kind))) << c.classText;
        EXPECT_EQ(Text(variable->GetFlagText()), "XXXXXXxxX");
        EXPECT_EQ(variable->GetHandle(), 73);
        EXPECT_EQ(model->GetCurrentVariable(), variable);
        // The loop keeps using one model, yet the list holds just the latest variable: each
        // creation starts the list anew.
        EXPECT_EQ(NewEntities(*model), std::vector<NEntityData*>{variable}) << c.classText;
    }
    EXPECT_EQ(Text(model->GetCurrentVariable()->GetName()), Text(library.GetVariableLabel(974)));
}

TEST_F(Creators, VariableWithoutClassCreatesNothing) {
    model->SetCurrentClassText(NString("ZON"));
    // "ZON" names no variable class. Putting an object into the list first shows that the refused
    // call empties it.
    model->AddToMarkedList(model->GetRing(kListObjects));
    int messageCode = 0;
    NString text;
    EXPECT_TRUE(model->AddNewGrafOfClass(nullptr, messageCode, text).IsEmpty());
    EXPECT_EQ(messageCode, 50);
    EXPECT_EQ(Text(text), kNoClassText);
    EXPECT_EQ(model->GetMarkedList().GetCount(), 0);
    EXPECT_EQ(model->GetRing(kListVariables), nullptr);
}

TEST_F(Creators, VariableFromASourceTakesItsKind) {
    model->SetCurrentClassText(NString("TAI"));
    int messageCode = 0;
    NString text;
    NGrafData* source = dynamic_cast<NGrafData*>(model->AddNewGrafOfClass(nullptr, messageCode, text).GetEntity());
    ASSERT_NE(source, nullptr);
    // With the class text empty, kind 310 can come only from the source, which was made under
    // "TAI".
    model->SetCurrentClassText(NString());
    NGrafData* copy = dynamic_cast<NGrafData*>(model->AddNewGrafOfClass(source, messageCode, text).GetEntity());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->GetCodedKind(), 310);
    EXPECT_EQ(model->GetCurrentVariable(), copy);
}

TEST_F(Creators, InteriorVolumeComesWithItsMirrorAndChildren) {
    const NEntityRef ref = AddOfClass("VIN", 120);
    NOTypData* volume = dynamic_cast<NOTypData*>(ref.GetEntity());
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(code, 0);
    ASSERT_NE(volume->GetMirror(), nullptr);
    // One creation call records more than the volume itself: its mirror and the entity GetChildren
    // returns have to be in the list too.
    const std::vector<NEntityData*> news = NewEntities(*model);
    EXPECT_TRUE(Contains(news, volume));
    EXPECT_TRUE(Contains(news, volume->GetMirror()));
    ASSERT_NE(volume->GetChildren(), nullptr);
    EXPECT_TRUE(Contains(news, volume->GetChildren()));
    EXPECT_EQ(model->GetCurrentOtyp(), volume);
    // The exterior stays the model's current object, which later links use.
    EXPECT_TRUE(model->GetCurrentObject().GetEntity()->IsVEX());
}

TEST_F(Creators, ObjectTypeOwnerAndRefusals) {
    // An empty type takes the class text; a source's type wins over both.
    model->SetCurrentClassText(NString("WAL"));
    // The explicit "ZON" wins over the class text "WAL".
    NOTypData* zone = dynamic_cast<NOTypData*>(AddOfClass("ZON", 120).GetEntity());
    ASSERT_NE(zone, nullptr);
    NOTypData* copy = dynamic_cast<NOTypData*>(AddOfClass("", 120, zone).GetEntity());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsZON());
    // The type is empty as before but there is no source now, so the class text "WAL" decides.
    NOTypData* wall = dynamic_cast<NOTypData*>(AddOfClass("", 120).GetEntity());
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->IsWAL());

    // A negative owner files the object under the default owner handle.
    model->SetDefaultOwnerHandle(zone->GetOwnerHandle());
    NOTypData* inZone = dynamic_cast<NOTypData*>(AddOfClass("WAL", -1).GetEntity());
    ASSERT_NE(inZone, nullptr);
    EXPECT_EQ(inZone->GetHandle(), zone->GetOwnerHandle());

    model->SetCurrentClassText(NString());
    model->AddToMarkedList(zone);
    EXPECT_TRUE(AddOfClass("", 120).IsEmpty());
    EXPECT_EQ(code, 50);
    EXPECT_EQ(Text(message), kNoClassText);
    // This refusal leaves the current object as it was, whereas the unknown type "XYZ" below
    // resets it to null.
    EXPECT_EQ(model->GetCurrentOtyp(), inZone);

    EXPECT_TRUE(AddOfClass("XYZ", 120).IsEmpty());
    EXPECT_EQ(model->GetCurrentOtyp(), nullptr);
    EXPECT_EQ(model->GetMarkedList().GetCount(), 0);
}

TEST_F(Creators, MaterialOfClassBecomesTheCurrentMaterial) {
    model->SetCurrentClassText(NString("GLS"));
    const NEntityRef glass = model->AddNewMateOfClass(nullptr);
    ASSERT_FALSE(glass.IsEmpty());
    EXPECT_TRUE(glass.GetEntity()->IsGLS());
    // The ring's head is the air made first; the current material is the new one.
    EXPECT_NE(model->GetRing(kListMaterials), glass.GetEntity());
    EXPECT_EQ(model->GetCurrentMaterial(), glass.GetEntity());
    EXPECT_EQ(NewEntities(*model), std::vector<NEntityData*>{glass.GetEntity()});

    // "TAI" is no material class, so nothing is made and the glass stays current. The class text
    // is left at "TAI" for the copy below.
    model->SetCurrentClassText(NString("TAI"));
    EXPECT_TRUE(model->AddNewMateOfClass(nullptr).IsEmpty());
    EXPECT_EQ(model->GetCurrentMaterial(), glass.GetEntity());

    // A copy takes its source's type whatever the class.
    const NEntityRef copy = model->AddNewMateOfClass(dynamic_cast<NMateData*>(glass.GetEntity()));
    ASSERT_FALSE(copy.IsEmpty());
    EXPECT_TRUE(copy.GetEntity()->IsGLS());

    // A removed material is no longer current.
    model->RemoveEntity(copy.GetEntity());
    // The current material becomes null; it does not fall back to the glass that was current
    // before the copy.
    EXPECT_EQ(model->GetCurrentMaterial(), nullptr);
}

TEST_F(Creators, NewEntityListUpkeep) {
    NOTypData* first = Add("ZON", 120, 200, "First");
    NOTypData* second = Add("ZON", 120, 210, "Second");
    NEntityPtrList& list = model->GetMarkedList();
    // Emptied after the two Adds so that the positions are known. A null node makes
    // InsertBeforeNode put the entry at the end, so first is at 0 and second at 1.
    list.RemoveAll();
    for (NEntityData* e : {static_cast<NEntityData*>(first), static_cast<NEntityData*>(second)})
        list.InsertBeforeNode(nullptr, e);
    // Positions outside the list, past the end or negative, are ignored.
    model->RemoveFromNewEntities(5);
    model->RemoveFromNewEntities(-1);
    EXPECT_EQ(list.GetCount(), 2);
    model->RemoveFromNewEntities(0);
    EXPECT_EQ(NewEntities(*model), std::vector<NEntityData*>{second});

    // Built by hand, the material is in no list yet, but its number already comes from the model's
    // table. AddEntityToLists then files it where the lookup by number finds it and, while
    // recording is on, in the new-entity list.
    NMateData* loose = new NMateData(NString("BMT"), model->GetTable().TakeNextNumber());
    model->AddEntityToLists(loose);
    EXPECT_EQ(model->GetEntityByNumber(kListMaterials, loose->GetNumber()).GetEntity(), loose);
    EXPECT_TRUE(Contains(NewEntities(*model), loose));
    // With recording off, the same call leaves the new-entity list alone.
    model->SetRecordNewEntities(false);
    NMateData* quiet = new NMateData(NString("BMT"), model->GetTable().TakeNextNumber());
    model->AddEntityToLists(quiet);
    EXPECT_FALSE(Contains(NewEntities(*model), quiet));
}

}  // namespace
