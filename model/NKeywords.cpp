// The keyword constants are defined inline in their header; this unit makes sure the
// header compiles on its own.

#include "model/NKeywords.h"
