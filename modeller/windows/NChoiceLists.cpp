// Choice lists of the model for the dialogs' combos.

#include "modeller/windows/NChoiceLists.h"

#include "model/NBRepData.h"
#include "model/NEntityData.h"
#include "platform/ui/NUiText.h"

#include <QComboBox>

namespace {

// Fetches names and a position from the model's entity rings and puts them into a combo. The
// position counts within the names returned with it, so the two must be passed on together.
constexpr int kObjectsList = 1;
constexpr int kVariablesList = 3;

}  // namespace

NStringArray GetVariableChoices(const NBRepData& model, int kind, int number, int& position) {
    NEntityArray variables(model.GetRing(kVariablesList));
    NStringArray names;
    NPtrArray entities;
    // The entities are filled alongside the names but dropped on return.
    model.GetEntityChoiceList(variables, kind, kind, number, names, entities, position);
    return names;
}

NStringArray GetObjectChoices(const NBRepData& model, const NString& typeCode, int number, int& position) {
    NEntityArray objects(model.GetRing(kObjectsList));
    NStringArray names;
    NPtrArray entities;
    model.RefreshEntityChoiceList(objects, number, kObjectsList, typeCode, names, entities, position);
    return names;
}

void SetComboChoices(QComboBox& combo, const NStringArray& names, int position) {
    combo.clear();
    for (int i = 0; i < names.GetCount(); ++i) combo.addItem(platform::ui::ToQString(names[i].GetText()));
    // Qt selects the first item added to an empty combo, so -1 must be set explicitly to show no
    // choice.
    combo.setCurrentIndex(position >= 0 && position < names.GetCount() ? position : -1);
}
