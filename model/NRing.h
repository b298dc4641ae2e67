// Walks over the model's rings: circular lists of entities linked through
// GetNext, entered at their head.
#pragma once

#include <unordered_set>
#include <vector>

#include "model/NEntityData.h"

// Calls visit for every member from the head in ring order, without copying
// the ring; the next member is taken before the visit.
template <class Visit>
void WalkRing(NEntityData* head, Visit&& visit) {
    NEntityData* entity = head;
    while (entity) {
        NEntityData* next = entity->GetNext();
        visit(entity);
        entity = next == head || next == entity ? nullptr : next;
    }
}

// The first member from the head, in ring order, that the test accepts; null
// when none does or the ring is empty.
template <class Test>
NEntityData* FindInRing(NEntityData* head, Test test) {
    NEntityData* entity = head;
    if (!entity) return nullptr;
    do {
        if (test(entity)) return entity;
        entity = entity->GetNext();
    } while (entity && entity != head);
    return nullptr;
}

// Appends the members from the head, each once: a ring damaged into a loop
// that never returns to its head ends at the first member met again.
inline void CollectRing(NEntityData* head, std::vector<NEntityData*>& out,
                        std::unordered_set<NEntityData*>& seen) {
    for (NEntityData* entity = head; entity && seen.insert(entity).second; entity = entity->GetNext()) {
        out.push_back(entity);
        if (entity->GetNext() == head) break;
    }
}

// The members of family T from the head, each once, as a snapshot that
// survives changes to the ring. A member of another family (a damaged ring) is
// left out rather than handed out as a T.
template <class T = NEntityData>
std::vector<T*> RingMembers(NEntityData* head) {
    std::vector<NEntityData*> members;
    std::unordered_set<NEntityData*> seen;
    CollectRing(head, members, seen);
    std::vector<T*> out;
    out.reserve(members.size());
    for (NEntityData* member : members)
        if (T* typed = dynamic_cast<T*>(member)) out.push_back(typed);
    return out;
}
