// The explorer's row texts, group members and the fill from the new-entity list.

#include "modeller/windows/NExplorerFill.h"

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NEntityCast.h"
#include "model/NRing.h"

namespace {

const char kNoValue[] = "---";
const char kNoName[] = "--";
const char kNoVolume[] = "NULL";

constexpr int kColumnCounts[kExplorerListCount] = {8, 5, 8, 4};

NString NameOrDashes(const NEntityData* entity) {
    return entity->GetName().IsEmpty() ? NString(kNoName) : entity->GetName();
}

void FillMaterial(NEntityData* entity, std::vector<NString>& texts) {
    NMateData* material = AsMate(entity);
    if (!material) return;
    texts[1] = material->GetListText();
    texts[2] = material->GetListDetailText();
    texts[3] = material->IsPAN() ? NString(kNoValue) : material->GetText(5);
    texts[4] = material->GetText1IfGlass();
    texts[5] = material->GetText2IfGlassOrPaint();
    texts[6] = material->GetText7IfSolid();
    texts[7] = material->IsPAN() ? material->GetText(9) : NString(kNoValue);
}

void FillObject(const NBRepData& model, NEntityData* entity, std::vector<NString>& texts) {
    NOTypData* object = AsObject(entity);
    if (!object || !(object->IsClassVL() || object->IsClassSF())) return;
    texts[1] = object->GetObjectText(1).IsEqual(NString("O")) ? NString() : NString("X");
    NString size = object->GetSizeText();
    size.AppendText(" Az=");
    size.AppendText(object->GetText(7).GetText());
    size.AppendText(" In=");
    size.AppendText(object->GetText(8).GetText());
    texts[2] = size;
    if (object->IsWAL() || object->IsWND() || object->IsClassSR()) {
        NOTypData* first = nullptr;
        NOTypData* second = nullptr;
        model.GetHandleEntities(object, first, second);
        texts[3] = first ? first->GetName() : NString(kNoVolume);
        texts[4] = second ? second->GetName() : NString(kNoVolume);
    }
}

void FillElement(NEntityData* entity, std::vector<NString>& texts) {
    texts[0] = NameOrDashes(entity);
    texts[1] = entity->GetTypeCode();
    NEnetData* element = AsEnet(entity);
    NMateData* material = element ? AsMate(element->GetFirstEnd()) : nullptr;
    if (!material) {
        texts[1] = entity->GetSubSubClass();
        return;
    }
    texts[1] = material->GetName();
    texts[2] = material->GetSubSubClass();
    texts[3] = material->GetListDetailText();
    texts[4] = material->GetText(5);
    texts[5] = material->IsGLS() ? material->GetText(2) : NString(kNoName);
    texts[6] = material->IsGLS() ? material->GetText(1) : NString(kNoName);
}

void FillVariable(const NBRepData& model, NEntityData* entity, std::vector<NString>& texts) {
    texts[0] = NameOrDashes(entity);
    NGrafData* variable = AsGraf(entity);
    if (!variable) return;
    texts[1] = variable->GetOwnerName();
    const int code = variable->GetCodedKind();
    if (const NVLibData* library = model.GetVLibData()) {
        texts[2] = library->GetVariableLabel(code);
        texts[3] = library->GetVariableUnit(code);
    }
}

// The waiting objects of the fill, by the owner whose item they wait for.
using WaitingObjects = std::unordered_map<const NEntityData*, std::vector<NEntityData*>>;

// Inserts the object and then, depth first, every object that waited for it.
void InsertWithWaiting(NEntityData* object, NTreeItemId parent, NExplorerView& view, NExplorerTreeIndex& index,
                       WaitingObjects& waiting) {
    std::vector<std::pair<NEntityData*, NTreeItemId>> stack{{object, parent}};
    while (!stack.empty()) {
        auto [next, under] = stack.back();
        stack.pop_back();
        const NTreeItemId item = view.InsertTreeItem(under, next);
        index.Set(next, item);
        auto found = waiting.find(next);
        if (found == waiting.end()) continue;
        std::vector<NEntityData*> children = std::move(found->second);
        waiting.erase(found);
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, item});
    }
}

}  // namespace

std::vector<NString> ExplorerRowTexts(const NBRepData& model, NEntityData* entity, int list) {
    std::vector<NString> texts;
    if (!entity || list < 0 || list >= kExplorerListCount) return texts;
    texts.resize(static_cast<size_t>(kColumnCounts[list]));
    texts[0] = entity->GetName();
    switch (list) {
        case kMaterialList:
            FillMaterial(entity, texts);
            break;
        case kObjectList:
            FillObject(model, entity, texts);
            break;
        case kElementList:
            FillElement(entity, texts);
            break;
        default:
            FillVariable(model, entity, texts);
            break;
    }
    return texts;
}

std::vector<NEntityData*> GroupMembers(const NBRepData& model, int list, int handle) {
    std::vector<NEntityData*> members;
    if (list == kElementList) {
        if (NOTypData* object = model.FindOtypByHandle(handle, 2))
            WalkRing(object->GetChildren(), [&](NEntityData* e) { members.push_back(e); });
        return members;
    }
    WalkRing(model.GetRing(list), [&](NEntityData* e) {
        if (e->GetHandle() == handle) members.push_back(e);
    });
    return members;
}

NTreeItemId NExplorerTreeIndex::Find(const NEntityData* object) const {
    auto found = m_items.find(object);
    return found == m_items.end() ? kNoTreeItem : found->second;
}

void FillExplorerFromNewEntities(NBRepData& model, NExplorerView& view, NExplorerTreeIndex& index) {
    NEntityPtrList& fresh = model.GetMarkedList();
    std::vector<NEntityData*> entities;
    entities.reserve(static_cast<size_t>(fresh.GetCount()));
    for (NEntityData** entity = fresh.MoveFirst(); entity; entity = fresh.MoveNext())
        if (*entity) entities.push_back(*entity);

    std::vector<int> shown(kExplorerListCount);
    for (int list = 0; list < kExplorerListCount; ++list) shown[static_cast<size_t>(list)] = view.ShownGroup(list);

    WaitingObjects waiting;
    for (NEntityData* entity : entities) {
        const int list = entity->GetListIndex();
        if (list >= 0 && list < kExplorerListCount && shown[static_cast<size_t>(list)] == entity->GetHandle())
            view.AddRow(list, entity);
        if (!entity->IsOtyp() || !entity->GetFlag(2) || index.Find(entity) != kNoTreeItem) continue;
        NOTypData* owner = model.FindOtypByHandle(entity->GetHandle(), 2);
        if (!owner) {
            InsertWithWaiting(entity, kNoTreeItem, view, index, waiting);
        } else if (owner->GetFlag(2)) {
            const NTreeItemId parent = index.Find(owner);
            if (parent != kNoTreeItem)
                InsertWithWaiting(entity, parent, view, index, waiting);
            else
                waiting[owner].push_back(entity);
        }
    }
}
