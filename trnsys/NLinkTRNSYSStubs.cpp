// Placeholders until each member is built; each returns its failure value.
#include "trnsys/NLinkTRNSYS.h"
