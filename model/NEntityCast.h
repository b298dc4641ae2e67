// Checked conversions from the entity base to its families: null when the
// entity is of another family (or null itself).
#pragma once

#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"

inline NGrafData* AsGraf(NEntityData* entity) {
    return dynamic_cast<NGrafData*>(entity);
}
inline const NGrafData* AsGraf(const NEntityData* entity) {
    return dynamic_cast<const NGrafData*>(entity);
}
inline NMateData* AsMate(NEntityData* entity) {
    return dynamic_cast<NMateData*>(entity);
}
inline NEnetData* AsEnet(NEntityData* entity) {
    return dynamic_cast<NEnetData*>(entity);
}
inline const NEnetData* AsEnet(const NEntityData* entity) {
    return dynamic_cast<const NEnetData*>(entity);
}
inline NOTypData* AsObject(NEntityData* entity) {
    return dynamic_cast<NOTypData*>(entity);
}
inline const NOTypData* AsObject(const NEntityData* entity) {
    return dynamic_cast<const NOTypData*>(entity);
}
