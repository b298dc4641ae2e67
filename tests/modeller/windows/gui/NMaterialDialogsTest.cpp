// The material table and form: derived columns, edits on copies that Cancel drops and that
// taking the list back writes into the materials, tabulated laws read-only, and the layout.
#include "NUiTestSupport.h"

#include "modeller/windows/NMaterialDialog.h"
#include "modeller/windows/NMaterialListDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Owns three materials that the dialog refers to by raw pointer, so a set must be declared before
// the dialog that shows it and is then destroyed after it. The third row has a density that is not
// a number, for the cells that cannot be derived.
struct MaterialSet {
    MaterialSet() {
        const struct {
            const char* name;
            const char* conductivity;
            const char* density;
            const char* capacity;
            platform::ui::NColourRef colour;
        } rows[] = {{"B\xE9ton", "1.75", "2000", "1000", 0x35356E},
                    {"Laine", "0.04", "30", "1400", 0xC8C8C8},
                    {"Pl\xE2tre", "0.35", "abc", "800", 0xFFFFFF}};
        for (const auto& r : rows) {
            // Each material has its own heap object, so its address stays the same when the vector
            // grows.
            auto m = std::make_unique<CMaterial>();
            m->SetName(r.name);
            m->SetConductivityText(r.conductivity);
            m->SetDensityText(r.density);
            m->SetCapacityText(r.capacity);
            m->SetColour(r.colour);
            materials.push_back(std::move(m));
        }
    }
    std::vector<std::unique_ptr<CMaterial>> materials;
};

// Runs the form that a row's activation opens, with `act` on it.
void OnMaterialDialog(std::function<void(NMaterialDialog&)> act) {
    // Polls with a timer because EditRow does not return until the form is closed. It must
    // therefore be armed before EditRow is called.
    auto* timer = new QTimer;
    // Both captures are copies, since this function has returned by the time the timer fires.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<NMaterialDialog*>(w);
            // The test's own list dialog is a top-level widget too, and a form may exist before
            // its modal loop runs. Such widgets are passed over and the next tick looks again.
            if (!dialog || !dialog->IsRunningModal() || !dialog->isVisible()) continue;
            // Stopped before the action runs, so that an event loop inside the action cannot start
            // it a second time. deleteLater is needed because the timer is still delivering its
            // own signal.
            timer->stop();
            timer->deleteLater();
            act(*dialog);
            return;
        }
    });
    timer->start(20);
}

// The id must belong to a line edit, because the cast result is dereferenced without a check.
QLineEdit& Edit(NMaterialDialog& d, int id) {
    return *qobject_cast<QLineEdit*>(d.Control(id));
}

TEST(MaterialListDialog, RowsShowDerivedValuesAndEditsGoBackOnlyOnOk) {
    MaterialSet set;
    NMaterialListDialog dialog;
    for (auto& m : set.materials) dialog.AddMaterial(m.get());
    ASSERT_TRUE(uitest::ShowAndWait(dialog));
    dialog.FitToGrid();
    const NGridCtrl& grid = dialog.GetGrid();
    // Row 0 is the header, so material i stands in row i + 1.
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.Row(1).value, 0x35356E);
    EXPECT_EQ(grid.Cell(1, 0).kind, NGridCell::kColour);
    // Diffusivity is 1.75 / (2000 * 1000) = 0.875e-6, shown in millionths as 0.88. Effusivity is
    // the square root of 1.75 * 2000 * 1000, about 1870.8, shown as 1871.
    EXPECT_STREQ(grid.Cell(1, 5).text.GetText(), "0.88");
    EXPECT_STREQ(grid.Cell(1, 6).text.GetText(), "1871");
    EXPECT_EQ(grid.Cell(1, 3).kind, 2);
    // The density "abc" gives no number, so both derived cells fall back to dashes.
    EXPECT_STREQ(grid.Cell(3, 5).text.GetText(), "---");
    EXPECT_STREQ(grid.Cell(3, 6).text.GetText(), "---");
    uitest::SaveScreenshot(dialog, "material_list");

    OnMaterialDialog([](NMaterialDialog& d) {
        Edit(d, NMaterialDialog::kNameEdit).setText("Autre");
        d.SendCommand(platform::ui::kModalCancel);
    });
    dialog.EditRow(1, 1);
    EXPECT_STREQ(grid.Cell(1, 1).text.GetText(), "B\xE9ton");
    // A cancelled form leaves no edited copy behind for the row.
    EXPECT_EQ(dialog.GetEditedCopy(1), nullptr);
    EXPECT_STREQ(set.materials[0]->GetName().GetText(), "B\xE9ton");

    OnMaterialDialog([](NMaterialDialog& d) {
        EXPECT_EQ(d.Title(), "Mat\xE9riau");
        EXPECT_EQ(d.ControlText(NMaterialDialog::kDiffusivityEdit), "0.88");
        EXPECT_EQ(d.ControlText(NMaterialDialog::kEffusivityEdit), "1871");
        Edit(d, NMaterialDialog::kNameEdit).setText("Beton dense");
        QLineEdit& density = Edit(d, NMaterialDialog::kDensityEdit);
        // The selection makes the first key replace the old 2000 instead of adding to it. Real key
        // events are sent so that the derived fields are refreshed while typing: 1.75 / (2400 *
        // 1000) is about 0.73e-6.
        density.selectAll();
        QTest::keyClicks(&density, "2400");
        EXPECT_EQ(d.ControlText(NMaterialDialog::kDiffusivityEdit), "0.73");
        uitest::SaveScreenshot(d, "material_form");
        d.SendCommand(platform::ui::kModalOk);
    });
    dialog.EditRow(1, 1);
    // After OK the grid shows the edited copy, while the material itself keeps its old name until
    // GetMaterialList is called.
    EXPECT_STREQ(grid.Cell(1, 1).text.GetText(), "Beton dense");
    EXPECT_STREQ(grid.Cell(1, 3).text.GetText(), "2400");
    EXPECT_STREQ(set.materials[0]->GetName().GetText(), "B\xE9ton") << "the material waits for the list";

    // Filled with a null entry and a count of 5 to show that the call replaces both instead of
    // adding to them.
    std::vector<CMaterial*> list = {nullptr};
    int count = 5;
    dialog.GetMaterialList(list, count);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], set.materials[2].get()) << "reverse row order";
    EXPECT_EQ(list[2], set.materials[0].get());
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(set.materials[0]->GetName().GetText(), "Beton dense");
    EXPECT_STREQ(set.materials[0]->GetDensityText().GetText(), "2400");
    // Once its values are written into the material, the edited copy is dropped.
    EXPECT_EQ(dialog.GetEditedCopy(1), nullptr);

    dialog.SetMode(NTableDialog::kReadOnlyMode);
    dialog.GetMaterialList(list, count);
    EXPECT_TRUE(list.empty()) << "a read-only table gives nothing back";
}

TEST(MaterialDialog, TabulatedLawsAreReadOnlyAndTypingIsChecked) {
    CMaterial material;
    // A conductivity text of TABLE locks that edit, while the capacity, which was given no such
    // text, stays open. With no numeric conductivity the diffusivity shows dashes.
    material.SetConductivityText("TABLE");
    material.SetLawName("Correlation Yin & al.");
    NMaterialDialog dialog;
    dialog.SetMaterial(&material);
    ASSERT_TRUE(uitest::ShowAndWait(dialog));
    EXPECT_TRUE(Edit(dialog, NMaterialDialog::kConductivityEdit).isReadOnly());
    EXPECT_FALSE(Edit(dialog, NMaterialDialog::kCapacityEdit).isReadOnly());
    EXPECT_TRUE(Edit(dialog, NMaterialDialog::kLawEdit).isReadOnly());
    EXPECT_EQ(dialog.ControlText(NMaterialDialog::kDiffusivityEdit), "---");
    for (int row : {0, 4, 5}) EXPECT_FALSE(dialog.IsRowShown(row)) << row;
    EXPECT_FALSE(dialog.IsControlShown(1771));
    EXPECT_FALSE(dialog.IsControlShown(133));
    EXPECT_TRUE(dialog.IsControlShown(127));
    // Positions are compared with each other and not with fixed pixels, so the check does not
    // depend on font or scaling.
    EXPECT_EQ(dialog.ControlRect(125).left, dialog.ControlRect(128).left);
    EXPECT_LT(dialog.ControlRect(126).top, dialog.ControlRect(129).top);
    EXPECT_LT(dialog.ControlRect(130).top, dialog.ControlRect(127).top) << "effusivity row above diffusivity";

    QLineEdit& capacity = Edit(dialog, NMaterialDialog::kCapacityEdit);
    // Six digits are typed over the selection, and no more than four may remain.
    capacity.selectAll();
    QTest::keyClicks(&capacity, "123456");
    EXPECT_LE(capacity.text().size(), 4) << "at most four characters";
    dialog.SendCommand(platform::ui::kModalCancel);
    // Cancel drops the working copy and the material keeps its text.
    EXPECT_EQ(dialog.GetWorkingCopy(), nullptr);
    EXPECT_STREQ(material.GetConductivityText().GetText(), "TABLE");
}

}  // namespace
