// NBRepData: construction, clearing and destruction of a building model, and
// its plain state.
#include "model/NBRepData.h"

#include <vector>

#include "base/NDataSet.h"
#include "model/NOTypData.h"
#include "model/NEntityCast.h"
#include "model/NRing.h"

int g_NBRepDataCount = 0;

NBRepData::NBRepData() : m_dataSet(std::make_unique<NDataSet>()) {
    for (int i = 0; i < kDvxSpecialRowCount; ++i) m_specialRows[i] = GetSpecialRowDefaultPlace(i);
    ++g_NBRepDataCount;
}

NBRepData::~NBRepData() {
    --g_NBRepDataCount;
    Clear();
}

void NBRepData::GatherRing(NEntityData* head, std::vector<NEntityData*>& out) {
    for (NEntityData* entity = head; entity && !entity->m_gathered; entity = entity->GetNext()) {
        entity->m_gathered = true;
        out.push_back(entity);
        if (entity->GetNext() == head) break;
    }
}

void NBRepData::Clear() {
    // The index of the objects ring reaches its members: it goes first.
    ClearObjectIndex();
    m_objectIndexValid = true;
    // Objects first, so that the network elements of their child rings are
    // gathered before anything is deleted; each entity is deleted once.
    std::vector<NEntityData*> entities;
    std::vector<NEntityData*> objects;
    GatherRing(m_rings[kListObjects], objects);
    for (NEntityData* object : objects)
        if (NOTypData* typed = AsObject(object)) GatherRing(typed->GetChildren(), entities);
    entities.insert(entities.end(), objects.begin(), objects.end());
    for (int list : {kListMaterials, kListElements, kListVariables, kListPolygons, kListVx})
        GatherRing(m_rings[list], entities);
    for (NEntityData* entity : entities) {
        UnindexNumber(entity);
        delete entity;
    }
    // Entities indexed without being in a ring stay, out of the index.
    ClearIndex();

    for (int i = 0; i < kFamilyCount; ++i) {
        m_rings[i] = nullptr;
        m_familyFlags[i] = 0;
    }
    m_table.DeleteAllRows();
    m_markedList.RemoveAll();
    m_markedList.RebuildIndex();
    m_secondList.RemoveAll();
    if (m_workArray) m_workArray->SetHead(nullptr);
    // Nothing may keep pointing at a deleted entity.
    m_currentObject = NEntityRef();
    ResetDefaultRefs();
}

const NEntityRef& NBRepData::GetDefaultRef(int i) const {
    static const NEntityRef kEmpty;
    return i >= 0 && i < kDefaultRefCount ? m_defaultRefs[i] : kEmpty;
}

void NBRepData::SetDefaultRef(int i, const NEntityRef& ref) {
    if (i >= 0 && i < kDefaultRefCount) m_defaultRefs[i] = ref;
}

void NBRepData::ResetDefaultRefs() {
    for (NEntityRef& ref : m_defaultRefs) ref = NEntityRef();
}

NEntityArray& NBRepData::GetWorkArray() {
    if (!m_workArray) m_workArray = std::make_unique<NEntityArray>();
    return *m_workArray;
}

int NBRepData::GetSpecialRowNumber(int which) const {
    return which >= 0 && which < kDvxSpecialRowCount ? m_specialRows[which] : 0;
}

void NBRepData::SetSpecialRowNumber(int which, int rowNumber) {
    if (which >= 0 && which < kDvxSpecialRowCount) m_specialRows[which] = rowNumber;
}

bool NBRepData::HasSpecialRow(int which) const {
    const char* key = GetSpecialRowKey(which);
    return key && m_table.GetCell(GetSpecialRowIndex(which), kDvxCellKey).IsEqualText(key);
}
