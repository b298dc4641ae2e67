// The equipment dialog run modally from a host that owns the two-zone building: a
// heater's power modes, the split of a load's power and the off state.

#include "modeller/windows/BEquipmentDialog.h"

#include "NDataDialogTestHost.h"
#include "NUiTestSupport.h"
#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NOTypData.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDialogFields.h"
#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NUiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The host, the model and Object come from DataDialogTest; added here is only what is particular
// to the equipment dialog.
class EquipmentDialogTest : public DataDialogTest {
protected:
    // The dialog lives on the stack for one run and gets its data before it is shown. Both tests
    // end act with a close or OK command and expect kModalOk as the result.
    int Run(NOTypData* object, const std::function<void(BEquipmentDialog&)>& act) {
        BEquipmentDialog dialog(host.get(), host.get());
        dialog.SetDataSet(model.get(), nullptr, object, 0);
        return RunModalWith(dialog, act);
    }
    // Returns a std::string so that the text is copied before the temporary it comes from is
    // destroyed.
    static std::string Text(const BEquipmentDialog& d, int id) { return GetControlText(d, id).GetText(); }
};

TEST_F(EquipmentDialogTest, AHeaterShowsItsPowerModes) {
    NOTypData* heater = Object("LIVING_HEATER");
    ASSERT_NE(heater, nullptr);
    EXPECT_EQ(Run(heater,
                  [](BEquipmentDialog& d) {
                      EXPECT_EQ(d.GetPowerModes(), (std::vector<int>{3, 4, 5}));
                      auto* combo = qobject_cast<QComboBox*>(d.Control(1844));
                      ASSERT_NE(combo, nullptr);
                      EXPECT_TRUE(d.IsControlShown(1844));
                      EXPECT_EQ(platform::ui::FromQString(combo->currentText()), "Addition");
                      EXPECT_EQ(platform::ui::FromQString(combo->itemText(2)), "Fixation");
                      EXPECT_TRUE(d.IsControlShown(1881));
                      EXPECT_TRUE(d.IsControlShown(1836));
                      EXPECT_FALSE(d.IsControlShown(1861));
                      EXPECT_FALSE(d.IsControlShown(1851));
                      EXPECT_TRUE(qobject_cast<QLineEdit*>(d.Control(1798))->isReadOnly());
                      // The accented letter is one byte in the expected title. The escape ends at
                      // the "g", which is not a hexadecimal digit.
                      EXPECT_EQ(d.Title(), "R\xE9gulateur - LIVING_HEATER");
                      // Addition controls a power: the building's four power variables are listed.
                      EXPECT_EQ(Text(d, 1826), "Puissance");
                      EXPECT_EQ(Text(d, 1828), "Consigne");
                      EXPECT_EQ(qobject_cast<QComboBox*>(d.Control(1847))->count(), 4);
                      uitest::SaveScreenshot(d, "equipment_dialog_heater");
                      // Fixation has no power variable.
                      combo->setCurrentIndex(2);
                      emit combo->activated(2);
                      EXPECT_FALSE(d.IsControlShown(1847));
                      EXPECT_EQ(Text(d, 1826), "");
                      d.SendCommand(BEquipmentDialog::kCloseCommand);
                  }),
              platform::ui::kModalOk);
    // The heater is still of kind 3 after the run, although the combo stood on its third entry
    // when the close command was sent.
    EXPECT_EQ(heater->GetKindNumber(), 3);
}

TEST_F(EquipmentDialogTest, ALoadShowsItsPowerSplitAndBoundsTheSpins) {
    NOTypData* people = Object("PEOPLE");
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(Run(people,
                  [](BEquipmentDialog& d) {
                      // The four parts make up the whole: 30 + 20 + 20 + 30 = 100. 1870 is the
                      // remainder, which follows when another part changes.
                      EXPECT_EQ(Text(d, 1861), "30");
                      EXPECT_EQ(Text(d, 1864), "20");
                      EXPECT_EQ(Text(d, 1867), "20");
                      EXPECT_EQ(Text(d, 1870), "30");
                      EXPECT_TRUE(d.IsControlShown(1870));
                      EXPECT_TRUE(d.IsControlShown(1839));
                      EXPECT_EQ(d.Title(), "Charge interne - PEOPLE");
                      // The building's one activity variable is offered.
                      EXPECT_EQ(qobject_cast<QComboBox*>(d.Control(1856))->count(), 1);
                      auto* latent = qobject_cast<QSpinBox*>(d.Control(1834));
                      ASSERT_NE(latent, nullptr);
                      // The latent part may take what the convective part leaves, no more.
                      EXPECT_EQ(latent->maximum(), 60);
                      // A spin box limits a value set beyond its maximum, so 70 becomes 60 and the
                      // remainder falls to 0. With nothing left over, the next part is bounded by
                      // its own 20.
                      latent->setValue(70);
                      EXPECT_EQ(Text(d, 1861), "60");
                      EXPECT_EQ(Text(d, 1870), "0");
                      EXPECT_EQ(qobject_cast<QSpinBox*>(d.Control(1874))->maximum(), 20);
                      // Giving 10 back raises the remainder to 10, and with it the bound of a part
                      // of 20 to 20 + 10 = 30. The bounds of the other spins thus move with each
                      // change.
                      latent->setValue(50);
                      EXPECT_EQ(Text(d, 1870), "10");
                      EXPECT_EQ(qobject_cast<QSpinBox*>(d.Control(1876))->maximum(), 30);
                      uitest::SaveScreenshot(d, "equipment_dialog_load");
                      // Switches the load off: its inputs are disabled, yet the OK command still
                      // ends the dialog normally.
                      d.SendCommand(1883);
                      EXPECT_FALSE(d.IsControlEnabled(1844));
                      EXPECT_FALSE(d.IsControlEnabled(1834));
                      EXPECT_FALSE(d.IsControlEnabled(1836));
                      d.SendCommand(BEquipmentDialog::kOkCommand);
                  }),
              platform::ui::kModalOk);
}

}  // namespace
