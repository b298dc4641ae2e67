// The application directory: the program-wide folder, read once at start-up, under
// which the message and index files lie.
#pragma once

#include "base/NString.h"

// Without a closing separator; empty until set.
const NString& GetAppDirectory();
void SetAppDirectory(const NString& directory);
