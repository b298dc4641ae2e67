// NBRepData adders: new variables, materials, network elements, V-family
// records, polygons and building objects, each numbered from the table's one
// counter, written to its row at once and linked where its family lives.
#include "model/NBRepData.h"
#include "model/NEntityCast.h"

#include <memory>
#include <vector>

#include "base/NCodedString.h"
#include "base/NConsole.h"
#include "base/NVLibData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "model/NPolyData.h"

namespace {

// Handle of the variables made for objects: the power-variable group.
constexpr int kVariableHandle = 73;
// Cell of a variable row that holds its owner's number.
constexpr int kOwnerNumberCell = 10;

// Handle of the group every material of a type is filed under.
struct NMaterialHandle {
    const char* type;
    int handle;
};
const NMaterialHandle kMaterialHandles[] = {{"BMT", 64}, {"GLS", 65}, {"GAS", 62},
                                            {"LIQ", 61}, {"PAN", 63}, {"PCM", 66}};

// -1 for a type outside the six.
int MaterialHandleOf(const NString& type) {
    for (const NMaterialHandle& m : kMaterialHandles)
        if (type.IsEqualText(m.type)) return m.handle;
    return -1;
}

// The network name's sub-type and the codes of the power (P) and set-point (Q)
// variables, by the object's type code.
struct NObjectCodes {
    const char* type;
    const char* subType;
    int power;
    int setPoint;
};
const NObjectCodes kObjectCodes[] = {
    {"TAI", "THM", 700, 310}, {"HRE", "HSP", 700, 330}, {"MAI", "MAS", 700, 400}, {"VOL", "MAS", 700, 400},
    {"PAI", "MAS", 700, 340}, {"FDR", "FDR", 700, 520}, {"FDF", "FDF", 700, 510}, {"AZM", "AZM", 700, 210},
    {"HEI", "HEI", 700, 220}, {"TSK", "TRD", 700, 320}, {"WIS", "WIS", 700, 420}, {"WID", "WID", 700, 430},
    {"1", "LWR", 700, 310},
};
const NObjectCodes kDefaultObjectCodes = {"", "UND", -1, 310};

const NObjectCodes& ObjectCodesOf(const NString& type) {
    for (const NObjectCodes& c : kObjectCodes)
        if (type.IsEqualText(c.type)) return c;
    return kDefaultObjectCodes;
}

// The links of a heat source, with the code of the variable that drives each.
struct NHeatLink {
    const char* code;
    int variableCode;
};
const NHeatLink kThermalLink = {"THM", 700};
const NHeatLink kLongWaveLink = {"LWR", 770};
const NHeatLink kShortWaveLink = {"SWR", 760};
const NHeatLink kLatentLink = {"HSP", 700};

// One element of a network to write: class text, type code and the numbers of
// its two ends.
struct NElementPlan {
    const char* classText;
    NString code;
    int firstEnd;
    int secondEnd;
};

NElementPlan Node(const char* code, int firstEnd = -1) {
    return {"ND", NString(code), firstEnd, -1};
}

NElementPlan Link(const NString& code, int firstEnd = -1, int secondEnd = -1) {
    return {"CN", code, firstEnd, secondEnd};
}

// The elements of a network as their rows were written, in chain order; a slot
// whose row could not be written holds a negative number.
struct NChain {
    std::vector<int> numbers;
    std::vector<bool> isNode;

    int First() const { return numbers.empty() ? -1 : numbers.front(); }
    int Last() const { return numbers.empty() ? -1 : numbers.back(); }
};

bool HasType(const NEntityData* entity, const char* type) {
    return entity && entity->HasTypeCode(type);
}

// Links a new entity where its family lives and records it as new when the
// model records; gives its reference.
NEntityRef CompleteAdd(NBRepData& model, NEntityData* entity) {
    model.AppendToFamilyList(entity);
    if (model.IsRecordingNewEntities()) model.AddToMarkedList(entity);
    return NEntityRef(entity->GetNumber(), entity);
}

}  // namespace

// ---- Variables -----------------------------------------------------------------

NEntityRef NBRepData::AddNewGraf(int code, int kind, const NString& flagText, int codedValuesNumber,
                                 const NString& name, const NString& valueText, NGrafData* copy,
                                 bool codeGiven, const NCodedString* descriptor, NEntityData* owner) {
    auto variable = std::make_unique<NGrafData>();
    int number = -1;
    if (copy) {
        variable->AssignDefinition(*copy);
        number = m_table.TakeNextNumber();
        kind = copy->GetHandle();
    } else {
        number = m_table.TakeNextNumber();
        variable->SetName(name);
        const NVLibData* library = GetVLibData();
        const NString libraryName = library ? library->GetVariableName(code) : NString("d_none");
        variable->SetUpKind(code, libraryName);
        if (library && !variable->GetSubSubClass().IsEqual(libraryName))
            PrintConsoleText(NString("NBRepData::AddNewGraf 2 ") + variable->GetSubSubClass() + " " +
                             libraryName + "\n");

        variable->SetOwner(owner);

        if (descriptor) {
            if (descriptor->CheckCode()) variable->AssignCodedString(*descriptor);
        } else {
            NCodedString values(variable->GetCodedString());
            if (codeGiven) {
                values.SetZeroMultiplier(true);
                values.SetMultiplierText(valueText);
            } else {
                values.SetAllValues(valueText);
            }
            variable->AssignCodedString(values);
        }
        if (!flagText.IsEmpty()) variable->SetFlagText(flagText);
    }
    // The table's numbers are spent: the variable could never be found again.
    if (number < 0) return NEntityRef();
    variable->SetNumber(number);

    if (codedValuesNumber >= 0) variable->DefineCodedValues(codedValuesNumber);
    if (kind == NGrafData::kControllerHandle || kind == NGrafData::kSecondControllerHandle) {
        variable->SetFlag(3, false);
        variable->SetFunction(NString("SSSNo_File"), -1);
    }
    variable->SetHandle(kind);
    variable->SetOwnerHandle(-1);

    const int row = DefineEntityRow(variable.get());
    if (row < 0) return NEntityRef();
    m_table.SetCell(row, kDvxFirstFamilyCell, variable->GetCodedString().GetCodeText());
    m_table.SetCellInt(row, kOwnerNumberCell, variable->GetOwnerNumber());
    return CompleteAdd(*this, variable.release());
}

NEntityRef NBRepData::AddNewGrafWithCode(int code, int kind, const NString& flagText, const NString& name,
                                         int codedValuesNumber, const NString& codeText, NEntityData* owner) {
    NCodedString descriptor;
    if (!codeText.IsEmpty()) {
        descriptor.SetCodeText(codeText);
        descriptor.SetNumberB(code);
    }
    return AddNewGraf(code, kind, flagText, codedValuesNumber, name, NString(), nullptr, false, &descriptor,
                      owner);
}

// ---- Materials -----------------------------------------------------------------

NEntityRef NBRepData::AddNewMate(const NString& typeCode, NMateData* templateMaterial, NMateData* copy) {
    // A refused material still spends its number.
    const int number = m_table.TakeNextNumber();
    if (number < 0) return NEntityRef();
    auto material = std::make_unique<NMateData>(typeCode, number);
    if (copy) {
        material->Assign(*copy);
    } else {
        const int handle = MaterialHandleOf(typeCode);
        if (handle < 0) return NEntityRef();
        material->SetSubSubClass(typeCode);
        material->SetDefaultProperties();
        if (templateMaterial) {
            if (!templateMaterial->GetName().IsEmpty()) material->SetName(templateMaterial->GetName());
            material->SetProperties(templateMaterial->GetText(3), templateMaterial->GetText(4),
                                    templateMaterial->GetText(5), templateMaterial->GetText(1),
                                    templateMaterial->GetText(2), templateMaterial->GetText(7),
                                    templateMaterial->GetText(9));
        }
        material->SetHandle(handle);
        material->SetOwnerHandle(-1);
    }

    if (material->GetRow() != NEntityData::kNoRow) PrintConsoleRaw("pb dbrow NBRepData::AddNewMate\n");
    if (WriteMaterialRow(material.get())) return NEntityRef();
    return CompleteAdd(*this, material.release());
}

// ---- Network elements ----------------------------------------------------------

NEntityRef NBRepData::AddNewEnet(int handle, NOTypData* owner, const NString& typeCode, int position) {
    if (!owner) return NEntityRef();
    const int number = m_table.TakeNextNumber();
    if (number < 0) return NEntityRef();
    NEnetData* element = new NEnetData(NString());
    element->SetNumber(number);

    // Before the member at the position; by default before the last but one.
    NEntityArray ring(owner->GetChildren());
    const int index = position >= 0 ? position : ring.GetSize() - 2;
    NEntityData* before = index >= 0 && index < ring.GetSize() ? ring.GetAt(index) : nullptr;
    ring.InsertEntity(before, element);
    owner->SetChildren(ring.GetHead());
    // The owner's ring owns it from here on, even when its row fails below.
    IndexEntity(element);

    element->SetSubSubClass(typeCode);
    element->SetHandle(handle);
    if (element->GetRow() != NEntityData::kNoRow) PrintConsoleRaw("pb dbrow NBRepData::AddNewEnet\n");
    if (WriteEnetRow(element)) return NEntityRef();
    if (IsRecordingNewEntities()) AddToMarkedList(element);
    return NEntityRef(number, element);
}

// ---- V family and polygons -----------------------------------------------------

NEntityRef NBRepData::AddNewVx(const NString& name, const NString& text1, const NString& text2,
                               const NString& text3) {
    const int number = m_table.TakeNextNumber();
    if (number < 0) return NEntityRef();
    auto record = std::make_unique<NVxData>();
    record->SetNumber(number);
    record->SetName(name);
    record->SetTexts(text1, text2, text3);
    record->SetHandle(GetDefaultHandle());
    record->SetOwnerHandle(-1);
    record->SetFlag(2, false);

    const int row = DefineEntityRow(record.get());
    if (row < 0) return NEntityRef();
    m_table.SetCell(row, kDvxFirstFamilyCell, NString("XXXX"));
    for (int i = 1; i <= 3; ++i) m_table.SetCell(row, kDvxFirstFamilyCell + i, record->GetText(i));
    return CompleteAdd(*this, record.release());
}

NEntityRef NBRepData::AddNewPolygon(const NString& valueText) {
    const int number = m_table.TakeNextNumber();
    if (number < 0) return NEntityRef();
    auto polygon = std::make_unique<NPolyData>();
    polygon->SetNumber(number);
    polygon->SetName(NString("PolygoneB_") + NString(number));
    polygon->SetValueText(valueText);
    polygon->SetHandle(GetDefaultHandle());
    polygon->SetOwnerHandle(-1);
    polygon->SetFlag(2, false);

    if (WritePolygonRow(polygon.get())) return NEntityRef();
    return CompleteAdd(*this, polygon.release());
}

// ---- Building objects ----------------------------------------------------------

namespace {

// Writes the elements as one chain, each row naming the one written before it
// as its next element (-1 for the first).
NChain WriteChain(NBRepData& model, int handle, const std::vector<NElementPlan>& plans) {
    NChain chain;
    int previous = -1;
    for (const NElementPlan& plan : plans) {
        const NString classText(plan.classText);
        previous =
            model.AddEnetRow(handle, previous, nullptr, classText, plan.code, plan.firstEnd, plan.secondEnd);
        chain.numbers.push_back(previous);
        chain.isNode.push_back(classText.IsEqualText("ND"));
    }
    return chain;
}

void SetLinks(NBRepData& model, int number, int first, int second) {
    if (number >= 0) model.SetElementRowHandles(number, first, second);
}

// Cells 14 and 15 of a chain: its first element names `firstLink`, its last
// h1; the nodes between name nothing and the connections between name the
// first and the last element (the other way round when `reversed`).
void LinkChain(NBRepData& model, const NChain& chain, int firstLink, int h1, bool reversed) {
    const int n = static_cast<int>(chain.numbers.size());
    if (n == 0) return;
    const int first = chain.First();
    const int last = chain.Last();
    SetLinks(model, first, firstLink, -1);
    for (int i = 1; i < n - 1; ++i) {
        if (chain.isNode[i])
            SetLinks(model, chain.numbers[i], -1, -1);
        else if (reversed)
            SetLinks(model, chain.numbers[i], last, first);
        else
            SetLinks(model, chain.numbers[i], first, last);
    }
    SetLinks(model, last, h1, -1);
}

// Number of a default variable when it is one of the model's variables, else -1.
int DefaultVariableNumber(const NBRepData& model, int ref) {
    const int number = model.GetDefaultRef(ref).GetNumber();
    return number > 0 && !model.GetEntityByNumber(kListVariables, number).IsEmpty() ? number : -1;
}

// The model's first variable of the same code as the given one, else a new
// copy of it made with that code.
NEntityData* SameCodeOrCopy(NBRepData& model, NGrafData* variable, int copyCode) {
    if (NGrafData* same = FindVariableByCode(3, model.GetRing(kListVariables), variable->GetCodedKind()))
        return same;
    return model
        .AddNewGraf(copyCode, kVariableHandle, NString(), -1, NString("NoMatter"), NString("NoMatter"),
                    variable)
        .GetEntity();
}

// The copy of a variable at an end of a copied connection.
int CopyEndVariable(NBRepData& model, NEntityData* end, int ownNumber, int codedValuesNumber) {
    NGrafData* variable = AsGraf(end);
    if (!variable) return ownNumber;
    return model
        .AddNewGraf(variable->GetCodedKind(), kVariableHandle, NString(), codedValuesNumber,
                    NString("NoMatter"), NString("NoMatter"), variable)
        .GetNumber();
}

// Field 1 of the handle-index text names the default gain profile of the class.
void SetProfileField(NBRepData& model, NOTypData* object) {
    const int ref = object->IsBOD() ? 12 : 11;
    object->SetHandleIndexText(
        SetIntField(object->GetObjectText(7), 0, 1, model.GetDefaultRef(ref).GetNumber()));
}

// Variables and elements of a controller (class SR).
NChain WriteControllerNetwork(NBRepData& model, NOTypData* object, const NOTypData* parent,
                              const NObjectCodes& codes, const NString& networkName, int handle) {
    object->SetRelatedObject(model.GetDefaultRef(kSteadyActivity).GetEntity());
    SetProfileField(model, object);

    const bool ventilator = object->IsVOL() || object->IsMAI();
    if (ventilator)
        object->SetKindNumber(6);
    else if (HasType(object, "PAI"))
        object->SetKindNumber(7);
    else if (!(parent && parent->IsVIN()))
        object->SetKindNumber(6);

    const bool codeGiven = ventilator;
    const NString valueText(ventilator ? "0" : "2000");
    const NString setPointText(HasType(object, "TAI") ? "18" : HasType(object, "HRE") ? "50" : "0");

    int power = -1;
    int setPoint = -1;
    if (model.GetStateByte1() != 0) {
        power = model
                    .AddNewGraf(codes.power, kVariableHandle, NString(), -1,
                                object->GetName() + "-" + "Power", valueText, nullptr, codeGiven)
                    .GetNumber();
        setPoint = model
                       .AddNewGraf(codes.setPoint, kVariableHandle, NString(), -1, networkName, setPointText,
                                   nullptr, codeGiven)
                       .GetNumber();
    } else {
        const int kind = object->GetKindNumber();
        if (kind >= 3 && kind <= 5) {
            if (HasType(object, "TAI"))
                setPoint = DefaultVariableNumber(model, kDefaultHeatingSetPoint);
            else if (HasType(object, "HRE"))
                setPoint = DefaultVariableNumber(model, kDefaultHumiditySetPoint);
            else if (object->IsVOL())
                setPoint = DefaultVariableNumber(model, kDefaultAirChange);
            else if (HasType(object, "PAI"))
                setPoint = DefaultVariableNumber(model, 9);
        } else {
            if (kind == 6 && HasType(object, "TAI"))
                power = DefaultVariableNumber(model, 10);
            else if (HasType(object, "PAI"))
                power = DefaultVariableNumber(model, 9);
            else if (object->IsMAI())
                power = DefaultVariableNumber(model, kDefaultAirChange);
        }
    }
    if (setPoint > 0 && model.GetEntityByNumber(kListVariables, setPoint).IsEmpty()) setPoint = -1;

    return WriteChain(model, handle,
                      {Node("FIC"), Link(NString(codes.subType), power, setPoint), Node("FIC")});
}

// Variables and elements of a heat source (class CR): the power is shared out
// over its links, the first taking what the others leave.
NChain WriteHeatSourceNetwork(NBRepData& model, NOTypData* object, int handle) {
    object->SetRelatedObject(model.GetDefaultRef(kSteadyActivity).GetEntity());
    SetProfileField(model, object);

    std::vector<NHeatLink> links = {kThermalLink, kLongWaveLink};
    if (HasType(object, "LMP") || HasType(object, "EQP")) links.push_back(kShortWaveLink);
    if (object->IsBOD() || HasType(object, "EQP")) links.push_back(kLatentLink);

    const int n = HasType(object, "EQP") ? 4 : 3;
    const int share = static_cast<int>(100.0 / n + 0.00001);
    const int firstShare = 100 - share * (n - 1);
    const NString flags = MakeFlagText(false, false, false, false, true, false, false, false);
    const int powerNumber = model.GetDefaultRef(kDefaultPower).GetNumber();

    std::vector<NElementPlan> plans = {Node("FIC")};
    for (const NHeatLink& link : links) {
        const int value = &link == &links.front() ? firstShare : share;
        const NString code(link.code);
        const int variable =
            model
                .AddNewGraf(link.variableCode, kVariableHandle, flags, powerNumber,
                            object->GetName() + "_" + "Power" + "_" + code, NString(value), nullptr, true)
                .GetNumber();
        plans.push_back(Link(code, variable));
    }
    plans.push_back(Node("FIC"));
    return WriteChain(model, handle, plans);
}

}  // namespace

NEntityRef NBRepData::AddNewOtyp(NOTypData* object, NOTypData* copy, int handle, int /*listHint*/) {
    if (!object) return NEntityRef();
    NOTypData* parent = FindOtypByHandle(handle, 0);
    const int currentNumber = m_currentObject.GetNumber();

    // The numbers of what lies on each side of the object.
    int h1 = -1;
    int h2 = currentNumber;
    if (object->IsClassVL()) {
        h2 = -1;
    } else {
        const NEntityRef volume =
            ExecuteLOrder(NString("GET"), NString("CLS"), NString("IVL"), NString("DBP"), NString("1"));
        if (!volume.IsEmpty()) {
            h1 = volume.GetNumber();
            if (parent && parent->IsVIN()) h1 = parent->GetNumber();
        }
    }
    const bool foreign = copy && GetEntityByNumber(kListObjects, copy->GetNumber()).GetEntity() != copy;
    const bool sourceInModel = copy && !foreign;
    if (parent) {
        const bool inBuilding = parent->HasTypeCode("BUI") || parent->IsZON();
        if (object->IsClassSF() || object->IsClassSRorCR()) {
            const bool sourceFits =
                sourceInModel && (object->IsClassSF() ? copy->IsClassSF() : copy->IsClassSR());
            if (inBuilding) {
                if (sourceFits) {
                    copy->GetHandleIndexes(h1, h2);
                    if (h1 == h2) h2 = currentNumber;
                }
            } else if (object->IsClassSF()) {
                if (parent->IsVIN())
                    h2 = h1;
                else if (parent->IsWAL())
                    parent->GetHandleIndexes(h1, h2);
            } else if (parent->IsVIN()) {
                h1 = parent->GetNumber();
            } else if (parent->IsVEX()) {
                h1 = h2;
            }
        }
    }

    // Every element of the object is filed under the group the object opens.
    m_lastOwnerHandle += 1;
    const int group = m_lastOwnerHandle;

    NChain chain;
    if (copy) {
        // Related variable: with the second state byte, the model's variable of
        // the same code (or a copy); without, the source's own.
        if (NGrafData* related = AsGraf(copy->GetRelatedObject()))
            object->SetRelatedObject(GetStateByte2() != 0 ? SameCodeOrCopy(*this, related, 2) : related);
        else if (copy->HasRelatedObject())
            object->SetRelatedObject(copy->GetRelatedObject());

        int sourceVariable = -1;
        if (copy->IsClassCR() && copy->GetVariable()) {
            const NEntityData* variable =
                SameCodeOrCopy(*this, copy->GetVariable(), copy->GetVariable()->GetCodedKind());
            sourceVariable = variable ? variable->GetNumber() : -1;
        }

        // From the last element of the source to the first; no fixed bound on
        // how many a source read from a file may hold.
        std::vector<NEnetData*> elements;
        NEntityArray children(copy->GetChildren());
        for (int i = children.GetSize() - 1; i >= 0; --i)
            if (NEnetData* element = AsEnet(children.GetAt(i))) elements.push_back(element);

        int previous = -1;
        for (NEnetData* element : elements) {
            int first = element->GetFirstEndNumber();
            int second = element->GetSecondEndNumber();
            const bool node = element->IsClassND();
            if (node) {
                if (NMateData* material = AsMate(element->GetFirstEnd())) {
                    first = FindEqualMaterial(material);
                    if (first < 0) first = AddNewMate(material->GetTypeCode(), nullptr, material).GetNumber();
                }
            } else if (GetStateByte2() != 0) {
                first = CopyEndVariable(*this, element->GetFirstEnd(), first, sourceVariable);
                second = CopyEndVariable(*this, element->GetSecondEnd(), second, -1);
            }
            previous = AddEnetRow(group, previous, element, element->GetClassCode(), element->GetTypeCode(),
                                  first, second);
            chain.numbers.push_back(previous);
            chain.isNode.push_back(node);
        }

        bool reversed = false;
        if (copy->IsClassSR() && children.GetSize() > 1)
            if (const NEnetData* second = AsEnet(children.GetAt(1)))
                reversed = second->GetRowValue15() > second->GetRowValue14();
        LinkChain(*this, chain, h2, h1, reversed);
    } else {
        const NObjectCodes& codes = ObjectCodesOf(object->GetTypeCode());
        const NString networkName = object->GetName() + "-" + codes.subType;
        if (object->IsClassVL()) {
            const NMateData* gas = FindMaterialByTypeCode(NString("GAS"));
            chain = WriteChain(*this, group, {Node("FIC", gas ? gas->GetNumber() : -1)});
        } else if (object->IsWAL()) {
            chain =
                WriteChain(*this, group, {Node("FIC"), Node("REA"), Node("REA"), Node("REA"), Node("FIC")});
            LinkChain(*this, chain, h2, h1, false);
        } else if (object->IsWND()) {
            chain = WriteChain(*this, group,
                               {Node("FIC"), Node("REA"), Node("REA"), Link(NString("MAS")),
                                Link(NString("THM")), Node("REA"), Node("FIC")});
            LinkChain(*this, chain, currentNumber, h1, false);
        } else if (object->IsClassSR()) {
            chain = WriteControllerNetwork(*this, object, parent, codes, networkName, group);
            LinkChain(*this, chain, h2, h1, false);
        } else if (object->IsClassCR()) {
            chain = WriteHeatSourceNetwork(*this, object, group);
            LinkChain(*this, chain, h2, h1, false);
        }
    }

    // The object's child ring is rebuilt from this number by following the
    // elements' next numbers back to the first one written.
    object->SetFirstChildNumber(chain.Last());
    object->SetHandle(handle);
    object->SetOwnerHandle(group);
    if ((object->IsVIN() && !object->IsMirror()) || object->IsZON()) {
        object->SetFlag4(true);
        object->SetFlag5(true);
    }
    if (object->GetRow() != NEntityData::kNoRow) PrintConsoleRaw("pb dbrow NBRepData::AddNewOtyp\n");
    if (WriteObjectRow(object)) return NEntityRef();
    return NEntityRef(object->GetNumber(), object);
}
