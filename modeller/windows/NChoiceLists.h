// The model's choice lists as the data dialogs show them in their drop-down combos.
#pragma once

#include "base/NArrays.h"
#include "base/NString.h"

class NBRepData;
class QComboBox;

// The names of the model's variables of that coded kind; the position of the entity
// numbered `number`, or -1.
NStringArray GetVariableChoices(const NBRepData& model, int kind, int number, int& position);
// The names of the model's objects of that type code; the position as above.
NStringArray GetObjectChoices(const NBRepData& model, const NString& typeCode, int number, int& position);
// Replaces the combo's items; a negative position selects nothing.
void SetComboChoices(QComboBox& combo, const NStringArray& names, int position);
