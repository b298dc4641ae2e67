// Small services of the modeller over the building model: group handles and
// family letters, ends of network elements, message reporting, menu states
// and the sort of entity lists by name.
#pragma once

#include "base/NString.h"
#include "model/NBRepData.h"

class NMessageList;
class NOTypData;

bool ReturnTrue();
// The handle of the weather variables group.
int GetFixedHandle71();
// Null for a null element, else NEnetData::GetEnd(k).
NEntityData* GetEndOrNull(const NEntityData* element, int k);
// "M" for the material groups 61 to 66, "G" for the variable groups 71, 72,
// 73, 75, 76, 77, 81 and 103, "O" otherwise.
NString FamilyLetterOfGroupHandle(int handle);
// A false flag adds a message of kind 2 to the list when there is one; the
// flag is returned.
bool ReportIfFalse(bool flag, int code, const NString& text, NMessageList* list);
// 191 gives 30, 192 gives 60, any other 193.
int MapMenuStateCode(int code);
// Selection sort by CompareStrings of the names, swapping at once; within the list.
void SortEntitiesByName(NEntityPtrList& list);
// A wall, floor or ceiling counts as connected when it has a node at the end
// of a connection, or when one of its sides borders the exterior (the building
// summary and the polygon kinds of the 3D view).
bool IsConnectedSurface(const NBRepData& model, NOTypData* object);
