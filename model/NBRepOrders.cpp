// The order executor of the building model: one verb and up to nine texts add,
// find, change, move, unlink or remove entities, or write a study setting into
// the data table; and the wrappers that run orders with fixed verbs.
#include "model/NBRepData.h"
#include "model/NEntityCast.h"

#include "base/NConsole.h"
#include "base/NUtilities.h"
#include "base/NVLibData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NKeywords.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"
#include "model/NRing.h"

namespace {

// Order words that the keyword table does not hold.
const char* const kWordRank = "DBP";
const char* const kWordBuilding = "BLD";
const char* const kWordNearSoil = "NEARSOIL";
const char* const kWordMetal = "MET";

// Boundary marks, the first character of an object's text 2.
const char* const kNoSolarFluxMark = "W";
const char* const kNoFluxMark = "N";

// Handle argument that asks CreateNewOtyp for the table's next free handle.
constexpr int kNewHandle = -9999;

// Objects made under another object by "ADD" (owner number in A3).
struct OwnedObjectKind {
    // Matched against a1 as a whole text. ExecuteAdd looks here before it tries the variable and
    // material tables, so a word added to two tables is taken by the first one searched.
    const char* code;
    // Passed to CreateNewOtyp as the type of the new object: ADD with LIG, for example, makes an
    // object of type LMP.
    const char* typeCode;
};
const OwnedObjectKind kOwnedObjectKinds[] = {
    {"LIG", "LMP"}, {"EQUIPMENT", "EQP"}, {"PEOPLE", "BOD"}, {"TRG", "TAI"},
    {"HRG", "HRE"}, {"VRG", "VOL"},       {"PRG", "PAI"},
};

// Variables made by "ADD": the variable kind of each order word.
struct VariableKind {
    const char* code;
    // Handed unchanged to AddNewGrafWithCode. Words may share a kind, as GAN and GPR share -1, so
    // the order word cannot be recovered from it.
    int kind;
};
const VariableKind kVariableKinds[] = {
    {"GAY", 2},   {"GPW", 700}, {"GTM", 310}, {"GHM", 330},
    {"GAC", 353}, {"GFR", 355}, {"GAN", -1},  {"GPR", -1},
};

// Used for membership only. The word itself becomes the type code, except that PNT becomes PAN and
// BMT may be retyped from the density and transmission texts in ExecuteAdd.
const char* const kMaterialKinds[] = {"BMT", "PCM", "GLS", "GAS", "LIQ", "PNT"};

// Study settings written straight into a special row; a second column of 0
// means one cell, otherwise the day-in-week and week cells of a day number.
struct SettingCell {
    const char* code;
    // Names a special row, not a position in the table: ExecuteSet turns it into a row index with
    // GetSpecialRowIndex, after HasSpecialRow has confirmed the row.
    int row;
    int column;
    int weekColumn;
};
// Precision is cell 9 of the numerics row; iterations are cell 10.
const SettingCell kSettingCells[] = {
    {"ALB", kDvxSiteRow, 9, 0},   {"TST", kDvxStepsRow, 9, 0},  {"SST", kDvxStepsRow, 10, 0},
    {"FST", kDvxStepsRow, 11, 0}, {"PRC", kDvxNumPRow, 9, 0},   {"ITR", kDvxNumPRow, 10, 0},
    {"IDY", kDvxDaysRow, 10, 0},  {"FDY", kDvxDaysRow, 12, 13}, {"LDY", kDvxDaysRow, 15, 16},
};

// Object attributes that set one text and refresh with a mode.
enum class TextSlot { Value, Object, Extra };
struct ObjectTextAttribute {
    const char* code;
    TextSlot slot;
    // Counts within the slot, so equal numbers in different slots are different texts: DMX is
    // value text 4, while WCK is object text 4.
    int index;
    int mode;
};
// WCK and WUF both write object text 4, so the later of two such orders wins. RTO is the one entry
// here that refreshes with kUpdateEntity instead of the object's own row.
const ObjectTextAttribute kObjectTextAttributes[] = {
    {"ORX", TextSlot::Value, 1, kUpdateOwnRow},  {"ORY", TextSlot::Value, 2, kUpdateOwnRow},
    {"ORZ", TextSlot::Value, 3, kUpdateOwnRow},  {"DMX", TextSlot::Value, 4, kUpdateOwnRow},
    {"DMY", TextSlot::Value, 5, kUpdateOwnRow},  {"DMZ", TextSlot::Value, 6, kUpdateOwnRow},
    {"AZM", TextSlot::Value, 7, kUpdateOwnRow},  {"SLP", TextSlot::Value, 8, kUpdateOwnRow},
    {"TIN", TextSlot::Extra, 3, kUpdateOwnRow},  {"HIN", TextSlot::Extra, 4, kUpdateOwnRow},
    {"NBI", TextSlot::Object, 3, kUpdateOwnRow}, {"RTO", TextSlot::Object, 2, kUpdateEntity},
    {"WCK", TextSlot::Object, 4, kUpdateOwnRow}, {"WUF", TextSlot::Object, 4, kUpdateOwnRow},
    {"WGR", TextSlot::Object, 9, kUpdateOwnRow},
};

// The exchange variable each multiplier attribute reaches through a child type.
struct MultiplierAttribute {
    const char* code;
    const char* childType;
};
const MultiplierAttribute kMultiplierAttributes[] = {
    {"PSW", "SWR"}, {"PLW", "LWR"}, {"PLT", "HSP"}, {"PCV", "THM"}};

// Connections whose first-end variable "SPT" and "POW" set, in this order.
const char* const kPowerChildTypes[] = {"THM", "SWR", "LWR", "HSP"};

struct ElementTextAttribute {
    const char* code;
    int index;
};
// WIT and ORZ address the same text 3, so setting one replaces the other; GetOrderValue reads both
// words back from that text too.
const ElementTextAttribute kElementTextAttributes[] = {
    {"WIT", 3}, {"ORX", 1}, {"ORY", 2}, {"ORZ", 3}, {"DMX", 4}, {"DMY", 5}, {"DMZ", 6},
};

// Material attributes that set one value text; a phase-change material also
// takes the text into its own fields (0: none).
struct MaterialTextAttribute {
    const char* code;
    int index;
    // SetMaterialAttribute tests this field alone before writing both, so an entry with a first
    // field needs a valid second one as well.
    int pcmField1;
    int pcmField2;
};
const MaterialTextAttribute kMaterialTextAttributes[] = {
    {"HCN", 3, 4, 5}, {"CAP", 4, 6, 8}, {"DNS", 5, 0, 0}, {"ECN", 8, 0, 0}};

// The position gives the field: entry i stands for field i + 1, because SetPcmText is called with
// numbers from 1. Reordering the words would send texts to other fields.
const char* const kPcmAttributes[NMateData::kPcmFieldCount] = {"PCM1", "PCM2", "PCM3", "PCM4", "PCM5",
                                                               "PCM6", "PCM7", "PCM8", "PCM9"};

// Linear search for the first entry whose code equals the text. The result points into the table
// passed in, here a constant one that outlives every caller, and is null when no entry matches,
// which callers use as the test for their branch.
template <typename Entry, size_t N>
const Entry* FindEntry(const Entry (&table)[N], const NString& code) {
    for (const Entry& entry : table)
        if (code.IsEqualText(entry.code)) return &entry;
    return nullptr;
}

template <size_t N>
bool IsOneOf(const char* const (&words)[N], const NString& code) {
    for (const char* word : words)
        if (code.IsEqualText(word)) return true;
    return false;
}

// The rank an order asks for: 1 when the text is empty.
int RankOf(const NString& text) {
    // A missing rank means the first match, while a text that reads as 0 or less comes back as it
    // is. The searches by rank therefore check for at least 1 before counting.
    return text.IsEmpty() ? 1 : text.GetInt();
}

// Second member of a ring (position 1), null when the ring has fewer than two.
NEntityData* SecondOfRing(NEntityData* head) {
    // A ring closes on itself, so the next of a lone member is that member. Without the comparison
    // with the head, a ring of one would offer its first element as its second.
    return head && head->GetNext() && head->GetNext() != head ? head->GetNext() : nullptr;
}

// First member of a ring, in ring order, whose type code is the code.
NEntityData* FirstOfType(NEntityData* head, const char* code) {
    return FindInRing(head, [code](NEntityData* entity) { return entity->HasTypeCode(code); });
}

// A volume is filled with something solid when it is a layer whose first
// element names a material that is not a gas; every other volume counts as
// holding gas.
bool HasGasFilling(const NOTypData* volume) {
    if (!volume->IsClassVL()) return true;
    const NEntityData* child = volume->GetChildren();
    if (!child) return true;
    const NEntityData* material = child->GetFirstEnd();
    return material && material->IsGAS();
}

// ---- ADD -----------------------------------------------------------------------

NEntityRef ExecuteAdd(NBRepData& model, const NString& a1, const NString& a2, const NString& a3,
                      const NString& a4, const NString& a5, const NString& a6, const NString& a7,
                      const NString& a8, const NString& a9) {
    // CreateNewOtyp fills this local and returns a reference to it. The return by value copies the
    // reference out before the local ends, so the function must not be changed to return a
    // reference.
    NEntityRef result;
    // The object is filed under the handle that SET ZON last chose, so the order of the two calls
    // decides where a wall, window or zone lands.
    if (a1.IsEqual(NS_WAL) || a1.IsEqual(NS_WND) || a1.IsEqual(NS_ZON))
        return model.CreateNewOtyp(result, a1, model.GetNewObjectHandle(), kNewHandle, a2);

    if (a1.IsEqual(NS_RND)) {
        const NEntityRef found = model.GetEntityByNumberText(kListObjects, a2);
        NOTypData* owner = AsObject(found.GetEntity());
        if (!owner) return found;
        // An empty a3 is passed on as -1; any other text is converted to a number. The element
        // takes the owner handle of the object it is added to.
        result =
            model.AddNewEnet(owner->GetOwnerHandle(), owner, NString("REA"), a3.IsEmpty() ? -1 : a3.GetInt());
        // The head of the ring is read after the insertion, so the refresh starts from whichever
        // child stands first by then.
        if (!result.IsEmpty()) model.UpdateDataRows(owner->GetChildren(), kUpdateEntity);
        return result;
    }

    if (const OwnedObjectKind* kind = FindEntry(kOwnedObjectKinds, a1)) {
        NOTypData* owner = AsObject(model.GetEntityByNumberText(kListObjects, a3).GetEntity());
        if (!owner) return NS_EMPTY_REF;
        // The new object is tied to its owner through the owner's handle: it is filed under that
        // handle and draws a fresh one for itself.
        return model.CreateNewOtyp(result, NString(kind->typeCode), owner->GetOwnerHandle(), kNewHandle, a2);
    }

    if (const VariableKind* kind = FindEntry(kVariableKinds, a1))
        return model.AddNewGrafWithCode(kind->kind, NBRepData::GetPowerVariableHandle(), NString(), a2, -1,
                                        a3, nullptr);

    if (IsOneOf(kMaterialKinds, a1)) {
        NString type(a1);
        if (a1.IsEqual(NS_PNT)) {
            type = "PAN";
        } else if (a1.IsEqual(NS_BMT)) {
            // The thresholds are compared in single precision.
            const float density = a5.ToReal();
            const float transmission = a6.ToReal();
            // The density is tested first, so a transparent material below 0.01 is still PAN. A
            // density of 1.2 with transmission 0.5 gives GAS, 2500 with 0.8 gives GLS, and 1800
            // with 0 matches no test and stays BMT.
            if (density < 0.01f)
                type = "PAN";
            else if (density < 10.0f && transmission > 0.01f)
                type = NS_GAS;
            else if (transmission > 0.01f)
                type = NS_GLS;
        }
        // These properties end with this call, so AddNewMate has to take what it needs from them
        // and must not keep the pointer.
        NMateData properties(type, kNewHandle, a2, a3, a4, a5, a6, a7, a8, a9);
        return model.AddNewMate(type, &properties, nullptr);
    }

    if (a1.IsEqual(NS_IVL)) {
        model.CreateNewOtyp(result, NString("VIN"), model.GetNewObjectHandle(), kNewHandle, a2);
        if (result.IsEmpty()) return result;
        NEntityRef mirror;
        model.CreateNewOtyp(mirror, NString("VIN"), NBRepData::GetDefaultHandle(), kNewHandle, NString());
        // The first number is the volume and the second its mirror; MakeMirror overwrites the
        // handle, name and flags of the second. When the mirror could not be created, the volume
        // stays and is still the answer.
        if (!mirror.IsEmpty()) model.MakeMirror(result.GetNumber(), mirror.GetNumber());
        return result;
    }

    if (a1.IsEqualText(kWordNearSoil)) {
        model.CreateNewOtyp(result, NString("VIN"), NBRepData::GetDefaultHandle(), kNewHandle, a2);
        NOTypData* volume = AsObject(result.GetEntity());
        if (!volume) return result;
        for (int flag : {1, 3, 4, 5}) volume->SetFlag(flag, false);
        volume->SetFlag(8, true);
        // The first child carries the material of a volume as its first end, which is where
        // GetLayerMaterial and HasGasFilling look. Placing the soil material there is what gives
        // the volume its filling.
        NEntityData* child = volume->GetChildren();
        if (child)
            child->SetFirstEnd(
                model.GetEntityByNumber(kListMaterials, model.GetSoilMaterialNumber()).GetEntity());
        // The rows follow the entity at once, as after every other change.
        model.UpdateDataRows(volume, kUpdateOwnRow);
        // The material is recorded on the child, not on the volume, so refreshing the volume's own
        // row would leave the child's row with its former first end.
        if (child) model.UpdateDataRows(child, kUpdateOwnRow);
        return result;
    }

    if (a1.IsEqual(NS_EVL))
        return model.CreateNewOtyp(result, NString("VEX"), NBRepData::GetDefaultHandle(), kNewHandle, a2);

    if (a1.IsEqual(NS_VTX)) return model.AddNewVx(a2, a3, a4, a5);

    if (a1.IsEqual(NS_PLG)) return model.AddNewPolygon(NString());

    // Reached when a1 matches no word of ADD. Nothing has been created by then, so the empty
    // answer leaves the model as it was.
    PrintConsoleRaw("NBRepData::ExecuteLOrder 8\n");
    return NS_EMPTY_REF;
}

NEntityRef FindFirstVolume(const NBRepData& model, bool gasFilled) {
    // The volumes of the objects ring in ring order, as a search by rank of
    // type code takes them, so the two searches cannot disagree.
    NEntityData* found = model.FindObjectOfType("VIN", [gasFilled](NEntityData* entity) {
        const NOTypData* volume = AsObject(entity);
        // Mirrors are passed over, so of the pair made by ADD IVL the volume itself is found and
        // not its copy. IVL asks with gasFilled true, NEARSOIL with false.
        return volume && !volume->IsMirror() && HasGasFilling(volume) == gasFilled;
    });
    return found ? NEntityRef(found->GetNumber(), found) : NS_EMPTY_REF;
}

// ---- GET -----------------------------------------------------------------------

NEntityRef ExecuteGet(NBRepData& model, const NString& a1, const NString& a2, const NString& a3,
                      const NString& a4) {
    const bool isCls = a1.IsEqual(NS_CLS);

    // Tested before the class questions, so these two words in a3 decide the path whatever a1
    // holds. The trace lines below report an unusual a1 but do not stop the order.
    if (a3.IsEqual(NS_RND) || a3.IsEqual(NS_CMD_CONX)) {
        if (!a1.IsEqual(NS_CMD_INDX)) PrintConsoleRaw("sArg1!=NS_CMD_INDX\n");
        const bool connections = a3.IsEqual(NS_CMD_CONX);
        if (connections) PrintConsoleRaw("sArg3==NS_CMD_CONX\n");
        const NEntityRef found = model.FindEntity(kListObjects, a1, a2);
        if (found.IsEmpty()) return found;
        const NOTypData* object = AsObject(found.GetEntity());
        // The work array belongs to the model and is shared by the orders. SetHead replaces
        // whatever it showed before, so a caller must not go on reading an earlier view of it
        // after running an order.
        NEntityArray& children = model.GetWorkArray();
        children.SetHead(object ? object->GetChildren() : nullptr);
        const int rank = RankOf(a4);
        int counted = 0;
        for (int i = 0; rank >= 1 && i < children.GetSize(); ++i) {
            NEnetData* child = AsEnet(children.GetAt(i));
            // Children of the other sort are skipped without being counted. With a node, a
            // connection and a node, rank 2 gives the third child for RND, but for CONX the loop
            // runs out after one match and the answer is empty.
            if (!child || (connections ? !child->IsClassCN() : !child->IsNodeNotKind1())) continue;
            if (++counted == rank) return NEntityRef(child->GetNumber(), child);
        }
        return NS_EMPTY_REF;
    }

    // Placed before the search by rank, so a rank given with IVL or NEARSOIL is not looked at and
    // the first fitting volume is the answer.
    if (isCls && (a2.IsEqual(NS_IVL) || a2.IsEqualText(kWordNearSoil)))
        return FindFirstVolume(model, a2.IsEqual(NS_IVL));

    if (isCls && a2.IsEqual(NS_EVL)) return model.GetEntityByCode(kListObjects, NString("VEX"), 1);

    if (isCls && a3.IsEqualText(kWordRank)) {
        const int rank = RankOf(a4);
        if (rank < 1) return NS_EMPTY_REF;
        // Counts matches for both searches below. The wall search changes it from inside its
        // predicate, which works as a rank only if the predicate is asked once for each WAL, in
        // ring order.
        int counted = 0;
        if (a2.IsEqual(NS_GAS) || a2.IsEqual(NS_PCM) || a2.IsEqual(NS_LIQ) || a2.IsEqualText(kWordMetal)) {
            NEntityArray& materials = model.GetWorkArray();
            materials.SetHead(model.GetRing(kListMaterials));
            for (int i = 0; i < materials.GetSize(); ++i) {
                NEntityData* material = materials.GetAt(i);
                // The type is compared first, and the counter moves only when it fits, because the
                // second operand is not evaluated otherwise. Swapping the two would count
                // materials of every type.
                if (material->GetTypeCode().IsEqual(a2) && ++counted == rank)
                    return NEntityRef(material->GetNumber(), material);
            }
        } else if (a2.IsEqual(NS_WAL)) {
            // The walls of the objects ring, whatever an earlier order left in
            // the working array.
            NEntityData* wall =
                model.FindObjectOfType("WAL", [&counted, rank](NEntityData*) { return ++counted == rank; });
            if (wall) return NEntityRef(wall->GetNumber(), wall);
        }
        // Answers both a rank beyond the last match and a class word that none of the branches
        // searches for.
        return NS_EMPTY_REF;
    }

    // A class question without a rank is run again as rank 1. The second pass carries the rank
    // word in a3, so it ends in the branch above and cannot come back here.
    if (isCls) return model.ExecuteLOrder(NS_GET, a1, a2, NString(kWordRank), NString("1"));

    const NEntityRef found = model.FindEntity(kListObjects, a1, a2);
    if (found.IsEmpty()) return found;
    NEntityData* entity = found.GetEntity();
    if (NOTypData* object = entity && entity->IsOtyp() ? AsObject(entity) : nullptr) {
        if (!a3.IsEqual(NS_ACT)) return NS_EMPTY_REF;
        // The yes answer has number 1 and a null entity, and the no answer is NS_ZERO_REF. Callers
        // must read the number; the entity pointer says nothing here.
        return object->GetObjectText(1).IsEqualText("O") ? NEntityRef(1, nullptr) : NS_ZERO_REF;
    }
    if (entity && entity->IsEnet() && a3.IsEqual(NS_LYM)) {
        NEntityData* material = entity->GetFirstEnd();
        if (!material) return NS_EMPTY_REF;
        // A PAN material is told apart from a missing one: it answers NS_ZERO_REF, while an
        // element without a first end answers the empty reference.
        if (material->IsPAN()) return NS_ZERO_REF;
        return NEntityRef(material->GetNumber(), material);
    }
    PrintConsoleRaw("eqezqzer\n");
    return NS_EMPTY_REF;
}

// ---- SET -----------------------------------------------------------------------

NEntityRef SetObjectAttribute(NBRepData& model, NOTypData* object, const NString& a1, const NString& a2,
                              const NString& a3, const NString& a4, const NString& a5, const NString& a6) {
    if (const ObjectTextAttribute* attribute = FindEntry(kObjectTextAttributes, a3)) {
        switch (attribute->slot) {
            case TextSlot::Value:
                object->SetText(attribute->index, a4);
                break;
            case TextSlot::Object:
                object->SetObjectText(attribute->index, a4);
                break;
            case TextSlot::Extra:
                object->SetExtraText(attribute->index, a4);
                break;
        }
        model.UpdateDataRows(object, attribute->mode);
        return NS_ZERO_REF;
    }

    if (const MultiplierAttribute* attribute = FindEntry(kMultiplierAttributes, a3)) {
        // The text does not belong to the object but to the variable at the first end of a child.
        // PSW, for example, takes the first SWR child in ring order, changes its variable and
        // refreshes that variable's rows; without such a child or variable nothing changes.
        NEntityData* child = FirstOfType(object->GetChildren(), attribute->childType);
        if (NGrafData* variable = child ? dynamic_cast<NGrafData*>(child->GetFirstEnd()) : nullptr) {
            variable->AdjustCodedString(a4);
            model.UpdateDataRows(variable, kUpdateEntity);
        }
        return NS_ZERO_REF;
    }

    if (a3.IsEqual(NS_SPT) || a3.IsEqual(NS_POW)) {
        // Only an object of class SR is looked at this way; its second child is expected to be the
        // connection, the same place GetConnectedNode reads.
        const NEntityData* connection = object->IsClassSR() ? SecondOfRing(object->GetChildren()) : nullptr;
        if (connection && connection->IsClassCN()) {
            // Here a4 is the number of a variable, since SetElementAttribute looks it up in the
            // variable list. SPT replaces the second end of the connection and POW the first.
            model.ExecuteSetIndexOrder(connection->GetNumber(), a3.IsEqual(NS_SPT) ? NS_FT2 : NS_FT1, a4);
            return NS_ZERO_REF;
        }
        // Without such a connection both words act alike, and a4 is now an integer value rather
        // than a variable number. The loop does not stop at the first hit: each listed type that
        // has a child with a variable receives the value.
        for (const char* type : kPowerChildTypes) {
            NEnetData* child = AsEnet(FirstOfType(object->GetChildren(), type));
            if (NGrafData* variable = child ? dynamic_cast<NGrafData*>(child->GetEnd(0)) : nullptr) {
                variable->DefineCodedValues(a4.GetInt());
                model.UpdateDataRows(variable, kUpdateEntity);
            }
        }
        return NS_ZERO_REF;
    }

    if (a3.IsEqual(NS_OIN) || a3.IsEqual(NS_OEX) || a3.IsEqual(NS_MIN) || a3.IsEqual(NS_MEX)) {
        NEntityArray& children = model.GetWorkArray();
        children.SetHead(object->GetChildren());
        // OIN takes the first child, while OEX, MIN and MEX take the last. For an empty ring the
        // position asked is 0 or -1, so this relies on GetAt giving null outside the array; the
        // test below then ends the order.
        NEnetData* child = AsEnet(children.GetAt(a3.IsEqual(NS_OIN) ? 0 : children.GetSize() - 1));
        const NEntityRef target = model.GetEntityByNumberText(kListObjects, a4);
        // Without a child there is no layer to attach, so nothing changes.
        if (target.IsEmpty() || !child) return NS_EMPTY_REF;
        // With target 12 whose mirror is 13, OIN and OEX keep 12, while MIN and MEX store 13. A
        // target without a mirror is stored under its own number for all four words.
        int adjacent = target.GetNumber();
        // MIN and MEX face a volume's mirror: a volume that has one stands for it.
        if (a3.IsEqual(NS_MIN) || a3.IsEqual(NS_MEX))
            if (const NOTypData* volume = AsObject(target.GetEntity()); volume && volume->GetMirror())
                adjacent = volume->GetMirror()->GetNumber();
        // IsOnSolidLayer reads this value back as the number of an object, so it must hold a
        // number from the objects list.
        child->SetRowValue14(adjacent);
        model.UpdateDataRows(child, kUpdateOwnRow);
        model.UpdateDataRows(object->GetChildren(), kUpdateEntity);
        return NS_ZERO_REF;
    }

    if (a3.IsEqual(NS_RND) || a3.IsEqual(NS_CMD_CONX)) {
        // Two orders in one: GET finds the child by rank a4, then SET applies attribute a5 with
        // value a6 to it. RND, 2, WIT, 0.2 sets text 3 of the second counted node to 0.2. The
        // answer of the inner SET is not passed on.
        const NEntityRef child = model.ExecuteLOrder(NS_GET, a1, a2, a3, a4);
        model.ExecuteSetIndexOrder(child.GetNumber(), a5, a6);
        return NS_ZERO_REF;
    }

    if (a3.IsEqual(NS_ZON) || a3.IsEqual(NS_WAL)) {
        if (a4.IsEqual(NS_CUR)) {
            // CUR stands for the handle last chosen by SET ZON, so the object joins the place
            // where new walls would be created.
            object->SetHandle(model.GetNewObjectHandle());
        } else {
            const NEntityRef owner = model.GetEntityByNumberText(kListObjects, a4);
            // A number that names no object leaves this one where it is, and the rows are not
            // refreshed.
            if (owner.IsEmpty()) return NS_ZERO_REF;
            object->SetHandle(owner.GetEntity()->GetOwnerHandle());
        }
        model.UpdateDataRows(object, kUpdateOwnRow);
        return NS_ZERO_REF;
    }

    // Changes confined to the object's own row keep this mode; the branches that need the wider
    // refresh raise it to kUpdateEntity before the common call at the end.
    int mode = kUpdateOwnRow;
    if (a3.IsEqual(NS_NAM)) {
        object->SetName(a4);
    } else if (a3.IsEqual(NS_RS0) || a3.IsEqual(NS_RS1)) {
        // Two words for one flag: RS1 raises it and RS0 clears it. A VIN object made without a
        // copy source starts with it raised by CreateNewOtyp.
        object->SetFlag8(a3.IsEqual(NS_RS1));
    } else if (a3.IsEqual(NS_ONO)) {
        object->SetObjectText1Flag(a4.GetBoolValue());
    } else if (a3.IsEqual(NS_ACT)) {
        // The pointer found replaces the former relation, null included. The clean-up passes count
        // this relation as a use, so it can keep a variable from being marked as unused.
        object->SetRelatedObject(model.GetEntityByNumberText(kListVariables, a4).GetEntity());
    } else if (a3.IsEqual(NS_FRT)) {
        // Other types of object keep their text 5, though their row is still refreshed and the
        // answer is the same.
        if (object->IsMAI() || object->IsVOL()) object->SetObjectText5(a4);
    } else if (a3.IsEqual(NS_BOUNDARY)) {
        if (a4.IsEqual(NS_BOUNDARY_EXTERIOR_WITH_NO_SOLAR_FLUX))
            object->SetObjectText2(NString(kNoSolarFluxMark));
        else if (a4.IsEqual(NS_BOUNDARY_EXTERIOR_WITH_NO_FLUX))
            object->SetObjectText2(NString(kNoFluxMark));
        // An a4 that is neither of the two boundary words leaves text 2 unchanged, but the wider
        // refresh is done all the same.
        mode = kUpdateEntity;
    } else if (a3.IsEqual(NS_RPWM)) {
        object->SetKindNumber(a4.GetInt());
    } else if (a3.IsEqual(NS_PLG)) {
        object->AddListText(a4);
        mode = kUpdateEntity;
    } else {
        // An attribute matching none of the words changes no field, yet the rows are refreshed and
        // the answer is NS_ZERO_REF, as after a change.
        mode = kUpdateEntity;
    }
    model.UpdateDataRows(object, mode);
    return NS_ZERO_REF;
}

// Attributes of the table store the text as given, while ABS, TRAN and EMI go through setters of
// their own. An attribute added to the table would therefore bypass such handling.
void SetMaterialAttribute(NBRepData& model, NMateData* material, const NString& a3, const NString& a4) {
    if (const MaterialTextAttribute* attribute = FindEntry(kMaterialTextAttributes, a3)) {
        material->SetText(attribute->index, a4);
        if (material->IsPCM() && attribute->pcmField1 > 0) {
            // Both copies are written with the value text so that the three agree: HCN on a
            // phase-change material fills text 3 and then fields 4 and 5.
            material->SetPcmText(attribute->pcmField1, a4);
            material->SetPcmText(attribute->pcmField2, a4);
        }
    } else if (a3.IsEqual(NS_NAM)) {
        material->SetName(a4);
    } else if (a3.IsEqual(NS_ABS)) {
        material->SetText2Checked(a4, false);
    } else if (a3.IsEqual(NS_TRAN)) {
        material->SetText1Checked(a4);
    } else if (a3.IsEqual(NS_EMI)) {
        material->SetText7Converted(a4, false);
    } else if (NVLibData::GetEdition() == NVLibEdition::Modeller) {
        // Only the modeller's edition knows the phase-change fields by name.
        for (int i = 0; i < NMateData::kPcmFieldCount; ++i)
            if (a3.IsEqualText(kPcmAttributes[i])) material->SetPcmText(i + 1, a4);
    }
    model.UpdateDataRows(material, kUpdateEntity);
}

NEntityRef SetElementAttribute(NBRepData& model, NEnetData* element, const NString& a3, const NString& a4) {
    if (const ElementTextAttribute* attribute = FindEntry(kElementTextAttributes, a3)) {
        element->SetText(attribute->index, a4);
    } else if (a3.IsEqual(NS_NAM)) {
        element->SetName(a4);
    } else if (a3.IsEqual(NS_LYM)) {
        // The text itself decides between the two searches: 15 is looked up as a material number,
        // Brick as a material name. A name that reads as a number is therefore taken for a number.
        bool isNumber = false;
        const int number = a4.GetInt(&isNumber);
        const NEntityRef material = isNumber ? model.GetEntityByNumber(kListMaterials, number)
                                             : model.FindEntity(kListMaterials, NS_NAM, a4);
        element->SetFirstEnd(material.GetEntity());
    } else if (a3.IsEqual(NS_FT1) || a3.IsEqual(NS_FT2)) {
        const NEntityRef variable = model.GetEntityByNumberText(kListVariables, a4);
        // An unknown variable is refused before the element is touched, so the present end stays
        // and the caller receives the empty reference.
        if (variable.IsEmpty()) return variable;
        element->SetEnd(a3, variable.GetEntity());
    }
    model.UpdateDataRows(element, kUpdateOwnRow);
    return NS_ZERO_REF;
}

// The order of the tests matters: setting words, WEA and ZON are claimed before a1 is read as a
// way of finding an entity. After that the kind of the entity found picks the setter. Objects and
// elements pass on their setter's answer; the other kinds answer NS_ZERO_REF.
NEntityRef ExecuteSet(NBRepData& model, const NString& a1, const NString& a2, const NString& a3,
                      const NString& a4, const NString& a5, const NString& a6) {
    if (const SettingCell* setting = FindEntry(kSettingCells, a1)) {
        // A row number kept from another file may name an entity row: write
        // only into the settings row itself.
        if (!model.HasSpecialRow(setting->row)) return NS_EMPTY_REF;
        const int row = model.GetSpecialRowIndex(setting->row);
        if (setting->weekColumn == 0) {
            model.GetTable().SetCell(row, setting->column, a2);
        } else {
            // One day number fills two cells that only make sense together: FDY writes cells 12
            // and 13 of the days row, LDY cells 15 and 16. Changing one alone would leave day and
            // week naming different dates.
            model.GetTable().SetCell(row, setting->column, DayOfWeekText(a2));
            model.GetTable().SetCell(row, setting->weekColumn, WeekNumberText(a2));
        }
        return NS_ZERO_REF;
    }

    if (a1.IsEqual(NS_WEA)) {
        NOTypData* weather = AsObject(model.FindEntity(kListObjects, NS_CLS, NS_WEA).GetEntity());
        if (!weather) return NS_EMPTY_REF;
        weather->SetObjectText5(a2);
        model.UpdateObjectVariables(weather);
        model.UpdateDataRows(weather, kUpdateOwnRow);
        return NS_ZERO_REF;
    }

    // This changes no entity. It sets the handle that later ADD orders for WAL, WND, ZON and IVL,
    // and the CUR word, take as their place; BLD puts it back to the default.
    if (a1.IsEqual(NS_ZON)) {
        if (a2.IsEqualText(kWordBuilding)) {
            model.SetNewObjectHandle(NBRepData::GetDefaultHandle());
            return NS_ZERO_REF;
        }
        const NEntityRef found = model.GetEntityByNumberText(kListObjects, a2);
        if (found.IsEmpty()) return found;
        model.SetNewObjectHandle(found.GetEntity()->GetOwnerHandle());
        return NS_ZERO_REF;
    }

    const NEntityRef found = model.FindEntity(-1, a1, a2);
    if (found.IsEmpty()) return found;
    NEntityData* entity = found.GetEntity();
    if (!entity) return NS_ZERO_REF;

    if (entity->IsOtyp()) {
        if (NOTypData* object = AsObject(entity))
            return SetObjectAttribute(model, object, a1, a2, a3, a4, a5, a6);
    } else if (entity->IsPoly()) {
        if (NPolyData* polygon = dynamic_cast<NPolyData*>(entity)) {
            // Only the form VTX, 9999, VTX, text adds a value to the polygon, and 9999 is compared
            // as text, not as a number. Other forms just refresh the rows.
            if (a3.IsEqual(NS_VTX) && a4.IsEqualText("9999") && a5.IsEqual(NS_VTX)) polygon->AddValueText(a6);
            model.UpdateDataRows(polygon, kUpdateEntity);
        }
    } else if (entity->IsMate()) {
        if (NMateData* material = dynamic_cast<NMateData*>(entity))
            SetMaterialAttribute(model, material, a3, a4);
    } else if (entity->IsEnet()) {
        if (NEnetData* element = AsEnet(entity)) return SetElementAttribute(model, element, a3, a4);
    } else if (entity->IsGraf()) {
        if (NGrafData* variable = dynamic_cast<NGrafData*>(entity)) {
            // A variable has a single settable text, so a3 is not consulted: whatever attribute is
            // named, a4 becomes the coded text.
            variable->SetCodedText(a4);
            model.UpdateDataRows(variable, kUpdateEntity);
        }
    }
    return NS_ZERO_REF;
}

// ---- MOV, REM ------------------------------------------------------------------

NEntityRef ExecuteMove(NBRepData& model, const NString& a1, const NString& a2, const NString& a3,
                       const NString& a4) {
    const NEntityRef found = model.FindEntity(kListObjects, a1, a2);
    if (found.IsEmpty()) return found;
    if (!a3.IsEqual(NS_CMD_INDX)) return NS_EMPTY_REF;
    const NEntityRef target = model.GetEntityByNumberText(kListObjects, a4);
    if (target.IsEmpty() || !found.GetEntity()) return NS_EMPTY_REF;
    // Moving is a change of handle: the entity keeps its number and its place in the ring and
    // takes the handle the target owns.
    found.GetEntity()->SetHandle(target.GetEntity()->GetOwnerHandle());
    model.UpdateDataRows(found.GetEntity(), kUpdateEntity);
    return NS_ZERO_REF;
}

// Removes one layer from a surface, the first node whose BMT or PCM material bears the name a4.
// Layers of other materials are not considered even if the name fits, and the answer is empty when
// no layer qualifies.
NEntityRef ExecuteUnlink(NBRepData& model, const NString& a1, const NString& a2, const NString& a3,
                         const NString& a4) {
    const NEntityRef found = model.FindEntity(-1, a1, a2);
    if (found.IsEmpty()) return found;
    NOTypData* surface = AsObject(found.GetEntity());
    if (!surface || !surface->IsClassSF() || !a3.IsEqual(NS_LYM)) return NS_EMPTY_REF;
    NEntityArray& children = model.GetWorkArray();
    children.SetHead(surface->GetChildren());
    for (int i = 0; i < children.GetSize(); ++i) {
        NEnetData* layer = AsEnet(children.GetAt(i));
        const NEntityData* material = layer && layer->IsNodeNotKind1() ? layer->GetFirstEnd() : nullptr;
        if (!material || !(material->IsBMT() || material->IsPCM()) || !material->GetName().IsEqual(a4))
            continue;
        // Kept for comparison only. Once the layer is deleted this may be the address of a freed
        // element, so it must not be dereferenced.
        NEntityData* const oldHead = surface->GetChildren();
        // The marked list and the index by number both hold pointers to the layer, so it has to
        // leave them before DeleteEntity frees it.
        model.RemoveFromMarkedList(layer);
        model.UnindexEntity(layer);
        children.DeleteEntity(layer);
        // Deleting the first child gives the array a new head, and deleting the last one remaining
        // leaves none. The surface must take the head over, or it would still point at the deleted
        // layer.
        surface->SetChildren(children.GetHead());
        if (surface->GetChildren() != oldHead) {
            // The row's first-child cell must not keep naming the deleted layer.
            surface->SetFirstChildNumber(surface->GetChildren() ? surface->GetChildren()->GetNumber() : -1);
            model.UpdateDataRows(surface, kUpdateOwnRow);
        }
        model.UpdateDataRows(surface->GetChildren(), kUpdateEntity);
        // The loop ends here because the array it walks has just changed. Two layers of the same
        // material take two orders.
        return NS_ZERO_REF;
    }
    return NS_EMPTY_REF;
}

}  // namespace

// Hands the texts to the function of the verb. A reference with an entity is what was made or
// found, NS_ZERO_REF reports an order done with nothing to return, and an empty reference means
// that nothing was found or the order was refused. An unknown verb changes nothing and answers
// empty.
NEntityRef NBRepData::ExecuteLOrder(const NString& verb, const NString& a1, const NString& a2,
                                    const NString& a3, const NString& a4, const NString& a5,
                                    const NString& a6, const NString& a7, const NString& a8,
                                    const NString& a9) {
    if (verb.IsEqual(NS_ADD)) return ExecuteAdd(*this, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    if (verb.IsEqual(NS_GET)) return ExecuteGet(*this, a1, a2, a3, a4);
    if (verb.IsEqual(NS_SET)) return ExecuteSet(*this, a1, a2, a3, a4, a5, a6);
    if (verb.IsEqual(NS_MOV)) return ExecuteMove(*this, a1, a2, a3, a4);
    if (verb.IsEqual(NS_REM)) return ExecuteUnlink(*this, a1, a2, a3, a4);
    if (verb.IsEqual(NS_DEL)) {
        const NEntityRef found = FindEntity(-1, a1, a2);
        if (found.IsEmpty()) return found;
        // A volume's mirror goes with it. The reference found may point at freed memory after this
        // call, which is why the answer is NS_ZERO_REF and not that reference.
        RemoveEntity(found.GetEntity());
        return NS_ZERO_REF;
    }
    return NS_EMPTY_REF;
}

// ---- Orders with fixed verbs -------------------------------------------------

int NBRepData::ExecuteSimpleOrder(const NString& number, const NString& code, const NString& rank) {
    // With number 12, code RND and rank 2 this gives the number of the second counted node of
    // object 12; an empty rank asks for the first.
    return ExecuteLOrder(NS_GET, NS_CMD_INDX, number, code, rank).GetNumber();
}

int NBRepData::ExecuteAddOrder(const NString& a1, const NString& a2, const NString& a3, const NString& a4,
                               const NString& a5, const NString& a6, const NString& a7, const NString& a8,
                               const NString& a9) {
    return ExecuteLOrder(NS_ADD, a1, a2, a3, a4, a5, a6, a7, a8, a9).GetNumber();
}

NEntityRef& NBRepData::ExecuteGetOrder(NEntityRef& out, const NString& a1, const NString& a2,
                                       const NString& a3, const NString& a4, const NString& a5) {
    out = ExecuteLOrder(NS_GET, a1, a2, a3, a4, a5);
    return out;
}

// The parameter names follow the places in the order, since INDX and the number fill a1 and a2. A
// call with 12, FT1 and 40 runs SET INDX 12 FT1 40.
int NBRepData::ExecuteSetIndexOrder(int number, const NString& a3, const NString& a4, const NString& a5,
                                    const NString& a6, const NString& a7, const NString& a8,
                                    const NString& a9) {
    return ExecuteLOrder(NS_SET, NS_CMD_INDX, NString(number), a3, a4, a5, a6, a7, a8, a9).GetNumber();
}

// GetOrderValue calls this in turn when an object is asked about one of its nodes or connections.
// That nesting ends after one step, because its branches for elements and materials do not call
// back.
NString& NBRepData::ExecuteGetIdxOrder(NString& out, int number, const NString& attribute, const NString& a4,
                                       const NString& a5) {
    return GetOrderValue(out, NS_GET, NS_CMD_INDX, NString(number), attribute, a4, a5);
}

NEntityRef& NBRepData::FindIvlEntity(NEntityRef& out) {
    // The rank word and the 1 have no influence: ExecuteGet answers IVL with FindFirstVolume
    // before it looks at a rank. The result is the first volume that is no mirror and counts as
    // gas filled.
    out = ExecuteLOrder(NS_GET, NS_CLS, NS_IVL, NString(kWordRank), NString("1"));
    return out;
}
