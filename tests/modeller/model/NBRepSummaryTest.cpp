// The building summary of a shipped example, the summary categories, the sort
// by name behind them and the choice lists of the data dialogs.
#include "NModellerModelTest.h"

#include <vector>

#include "base/NArrays.h"
#include "model/NGrafData.h"
#include "modeller/model/NModelQueries.h"

namespace {

// A building with its exterior (the current object) and the air material that
// volumes are filled with.
class Summary : public ModellerModelTest {
protected:
    // The base set-up must run first, because Add and the model calls below need its model.
    void SetUp() override {
        ModellerModelTest::SetUp();
        building = Add("BUI", 3, 119, "Building");
        exterior = Add("VEX", 120, 150, "Exterior");
        model->SetCurrentObject(NEntityRef(exterior->GetNumber(), exterior));
        model->AddNewMate(NString("GAS"));
    }

    std::string SummaryOf(NOTypData* object) {
        NString text;
        model->BuildSummaryText(object, text);
        return Text(text);
    }

    // The count of the summary line with that caption, -1 when there is none.
    int CountOf(const std::string& summary, const std::string& caption) {
        // The tab and the line end make the match cover the whole caption. Without the tab,
        // "Humidificateurs" would also match inside "DesHumidificateurs".
        const std::string tail = "\t" + caption + "\n";
        const size_t at = summary.find(tail);
        if (at == std::string::npos) return -1;
        // Goes back to the end of the line before. On the very first line rfind gives npos, and
        // adding 1 wraps it to 0, the start of the text. For "2\tZones" the part cut out is "2".
        const size_t start = summary.rfind('\n', at) + 1;
        return std::stoi(summary.substr(start, at - start));
    }

    NOTypData* building = nullptr;
    NOTypData* exterior = nullptr;
};

// A null object asks for the summary of the whole building. Captions, order, blank lines and the
// single-byte accented letters must all match exactly.
TEST_F(Summary, ShippedExampleTextByteForByte) {
    ReadShippedExample();
    EXPECT_EQ(SummaryOf(nullptr),
              "====== Building ======\n\n"
              "2\tZones\n\n"
              "2\tVolumes miroirs\n"
              "2\tVolumes d'air\n"
              "2\tPlafonds ext\xE9rieurs\n"
              "2\tPlanchers ext\xE9rieurs\n"
              "6\tMurs ou portes ext\xE9rieures\n"
              "2\tFen\xEAtres\n\n"
              "0\tPlanchers int\xE9rieurs\n"
              "2\tCloisons ou portes int\xE9rieures\n\n"
              "2\tChauffages\n"
              "0\tClimatisations\n"
              "0\tFixations de temp\xE9rature\n\n"
              "0\tHumidificateurs\n"
              "0\tDesHumidificateurs\n"
              "0\tFixations d'humidit\xE9\n\n"
              "0\tEclairages\n"
              "0\tPersonnels\n"
              "2\tEquipements\n");
}

// Lines with nothing to count are still written with 0. A count of -1 would mean that the caption
// itself is missing.
TEST_F(Summary, EmptyBuildingGivesTheHeaderAndZeroCounts) {
    const std::string text = SummaryOf(nullptr);
    EXPECT_EQ(text.rfind("====== Building ======\n\n", 0), 0u);
    for (const char* caption : {"Zones", "Volumes d'air", "Fen\xEAtres", "Equipements"})
        EXPECT_EQ(CountOf(text, caption), 0) << caption;
}

TEST_F(Summary, MirrorsAirVolumesFloorsAndUpwardWalls) {
    NOTypData* first = Add("VIN", 120, 200, "First");
    Add("VIN", 120, 210, "Second");
    ASSERT_GT(model->AddMirrorVolume(first->GetNumber()), 0);
    // A downward surface of any type is a floor: a window always borders the
    // exterior; surfaces inside a volume border none. An upward wall that
    // borders no exterior is in no line.
    NOTypData* window = Add("WND", 120, 220, "Skylight below");
    // Text 8 gives the direction a surface faces: 180 is downward and 0 is upward.
    window->SetText8(NString("180"));
    NOTypData* floor = Add("WAL", first->GetOwnerHandle(), 230, "Floor");
    floor->SetText8(NString("180"));
    NOTypData* upward = Add("WAL", first->GetOwnerHandle(), 240, "Upward");
    upward->SetText8(NString("0"));

    const std::string text = SummaryOf(nullptr);
    EXPECT_EQ(CountOf(text, "Volumes miroirs"), 1);
    // The mirror has a line of its own and is not added to the air volumes, which stay at the two
    // made here.
    EXPECT_EQ(CountOf(text, "Volumes d'air"), 2);
    EXPECT_EQ(CountOf(text, "Planchers int\xE9rieurs"), 1);
    // This one is the window. It counts as an exterior floor by its direction and again as a
    // window by its type, so one object can appear in two lines.
    EXPECT_EQ(CountOf(text, "Planchers ext\xE9rieurs"), 1);
    EXPECT_EQ(CountOf(text, "Fen\xEAtres"), 1);
    EXPECT_EQ(CountOf(text, "Plafonds ext\xE9rieurs"), 0);
    EXPECT_EQ(CountOf(text, "Cloisons ou portes int\xE9rieures"), 0);
}

TEST_F(Summary, TemperatureFixationCountsOnlyInAnInteriorVolume) {
    NOTypData* zone = Add("ZON", 120, 300, "Zone");
    NOTypData* volume = Add("VIN", zone->GetOwnerHandle(), 310, "Air");
    NOTypData* inZone = Add("TAI", zone->GetOwnerHandle(), 320, "In zone");
    NOTypData* inVolume = Add("TAI", volume->GetOwnerHandle(), 330, "In volume");
    // Both get the same kind number, so the group they are filed in is the only thing that can
    // make the counts differ.
    inZone->SetKindNumber(5);
    inVolume->SetKindNumber(5);
    EXPECT_EQ(CountOf(SummaryOf(nullptr), "Fixations de temp\xE9rature"), 1);
}

TEST_F(Summary, ObjectSummaryCountsItsOwnTree) {
    NOTypData* zone = Add("ZON", 120, 300, "Living");
    NOTypData* volume = Add("VIN", zone->GetOwnerHandle(), 310, "Air");
    Add("EQP", volume->GetOwnerHandle(), 320, "Computers");
    Add("EQP", 120, 330, "Outside the zone");
    Add("ZON", 120, 340, "Office");

    const std::string text = SummaryOf(zone);
    EXPECT_EQ(text.rfind("====== Living ======\n\n", 0), 0u);
    // Includes the zone asked for. The second zone lies beside it and not below, so it is left
    // out.
    EXPECT_EQ(CountOf(text, "Zones"), 1);
    EXPECT_EQ(CountOf(text, "Volumes d'air"), 1);
    EXPECT_EQ(CountOf(text, "Equipements"), 1);
    // The building sees both objects of this type, the one in the zone's air and the one filed
    // outside the zone.
    EXPECT_EQ(CountOf(SummaryOf(nullptr), "Equipements"), 2);
}

TEST_F(Summary, CategoriesOutsideTheTableSelectNothing) {
    Add("ZON", 120, 300, "Zone");
    NEntityPtrList source;
    model->CollectEntitiesOfType(kListObjects, NString("ZON"), source);
    NEntityPtrList out;
    for (int category : {5, 27, -1}) {
        model->CollectObjectsOfCategory(source, category, out, false);
        EXPECT_EQ(out.GetCount(), 0) << category;
    }
    // The same source with a category that exists finds the zone, so the empty results above come
    // from the category and not from an empty source.
    model->CollectObjectsOfCategory(source, 6, out, false);
    EXPECT_EQ(out.GetCount(), 1);
}

// Equal names but for case keep the shared text order: lower case first.
TEST_F(Summary, SortByNameCaseInsensitiveFirstThenCase) {
    NEntityPtrList list;
    for (const char* name : {"b", "A", "a"}) list.InsertBeforeNode(nullptr, Add("ZON", 120, -1, name));
    SortEntitiesByName(list);
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(Text((*list.GetAt(i))->GetName()));
    // Ignoring case, "A" and "a" tie and both come before "b". The tie is then broken with lower
    // case first, the reverse of plain byte order.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "A", "b"}));

    // Source and output are the same list here. Emptying the output also empties the source, so a
    // caller who wants a result must pass two separate lists.
    model->CollectObjectsOfCategory(list, 6, list, true);
    EXPECT_EQ(list.GetCount(), 0);  // the out list is emptied first
}

TEST_F(Summary, VariableChoiceListTakesFlag2NonFunctionsOfTheCodes) {
    std::vector<NEntityData*> made;
    struct Case {
        int kind;
        bool flag2;
    };
    // Only the first two can be chosen: the third has flag 2 off, and code 700 is not among those
    // asked for.
    for (const Case& c : {Case{310, true}, Case{330, true}, Case{310, false}, Case{700, true}}) {
        NEntityData* variable =
            model->AddNewGraf(c.kind, 73, NString(), -1, NString("V") + NString(c.kind), NString("1")).GetEntity();
        variable->SetFlag(2, c.flag2);
        made.push_back(variable);
    }
    // Ring order: each new variable is linked right after the head.
    const NEntityArray variables(model->GetRing(kListVariables));
    NStringArray names;
    NPtrArray entities;
    int position = 0;
    // The position returned is the index of the entity with the given number within the filtered
    // list, here 1 for the second variable made.
    model->GetEntityChoiceList(variables, 310, 330, made[1]->GetNumber(), names, entities, position);
    ASSERT_EQ(names.GetCount(), 2);
    ASSERT_EQ(entities.GetCount(), 2);
    EXPECT_EQ(entities[0], made[0]);
    EXPECT_EQ(entities[1], made[1]);
    EXPECT_EQ(Text(names[1]), "V330");
    EXPECT_EQ(position, 1);

    model->GetEntityChoiceList(variables, 310, 310, 99999, names, entities, position);
    // The arrays still held two entries from the call before. A count of 1 shows that they are
    // refilled and not added to, and the unknown number gives position -1.
    EXPECT_EQ(names.GetCount(), 1);
    EXPECT_EQ(position, -1);
}

TEST_F(Summary, ChoiceListByTypeCode) {
    NOTypData* first = Add("ZON", 120, 300, "First");
    NOTypData* hidden = Add("ZON", 120, 310, "Hidden");
    NOTypData* second = Add("ZON", 120, 320, "Second");
    hidden->SetFlag(2, false);
    NEntityArray start(model->GetRing(kListObjects));
    NStringArray names;
    NPtrArray entities;
    // A start value that no correct result has, so the 0 checked below must have been set by the
    // call.
    int position = -5;
    model->RefreshEntityChoiceList(start, second->GetNumber(), kListObjects, NString("ZON"), names, entities,
                                   position);
    // In ring order, where each new object follows the head.
    ASSERT_EQ(names.GetCount(), 2);
    // The object made last stands closest to the head and so comes first. The hidden one between
    // the two is skipped because its flag 2 is off.
    EXPECT_EQ(Text(names[0]), "Second");
    EXPECT_EQ(entities[1], first);
    EXPECT_EQ(position, 0);
}

}  // namespace
