// The equipment and link dialog: bands of groups, the power-mode list and rule, and the
// percentage split with its spins.

#include "modeller/windows/BEquipmentDialog.h"

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NGrafData.h"
#include "model/NOTypData.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDialogFields.h"
#include "modeller/windows/NChoiceLists.h"
#include "platform/ui/NUiText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <string>

using platform::ui::NControlKind;

namespace {

// Shown in place of a volume's name when the object has no volume on that side.
const char* const kNoVolume = "undf";
constexpr int kItemsSpinId = 1811;
constexpr int kPowerModeCombo = 1844;

// The four rows of the split: label, field, unit, spin (none for the derived fourth), key.
struct NPercentRow {
    int label, field, unit, spin;
    const char* key;
    const char* exchange;  // the child whose coded value gives the part
};
// The row's position is also its index in m_split.parts and m_split.bounds, so the order must not
// change on its own. Loops over the spins stop after the third row.
constexpr NPercentRow kPercentRows[] = {
    {1862, 1861, 1863, 1834, "DAT_PLAT", "HSP"},
    {1865, 1864, 1866, 1874, "DAT_PSWR", "SWR"},
    {1868, 1867, 1869, 1876, "DAT_PLWR", "LWR"},
    {1871, 1870, 1873, 0, "DAT_PCON", "THM"},
};

// Combos and the groups that hold them.
struct NComboPlace {
    int group, combo;
};
// PlaceControls puts each combo in the first row of its group, so a combo missing from this table
// is neither created nor placed, nor enabled with the others.
constexpr NComboPlace kCombos[] = {{1824, 1844}, {1821, 1856}, {1826, 1847},
                                   {1828, 1842}, {1830, 1836}, {1832, 1839}};

constexpr int kGroups[] = {1061, 1081, 1824, 1828, 1830, 1832, 1062, 1063, 1813, 1815, 1826, 1821};

// A coded value is its number, written before the code's '*'.
double CodedValue(const NString& text) {
    // A text such as "35*A" yields 35. Without a '*', find returns npos and substr keeps the whole
    // text.
    const std::string coded(text.GetText());
    return NString(coded.substr(0, coded.find('*')).c_str()).ToReal();
}

// The index counts from zero: row 2 lies two field heights below the first row of the box.
NRect Row(const NRect& box, int index) {
    NRect row = GetRowRect(box, true);
    row.top += index * kFieldRowHeight;
    row.bottom += index * kFieldRowHeight;
    return row;
}

}  // namespace

BEquipmentDialog::BEquipmentDialog(NWindow* buildingWindow, NWindow* parent)
    : NWindow(parent), m_buildingWindow(buildingWindow ? buildingWindow->Handle() : 0) {}

// The pointers are kept as given, so the model, library and object must outlive their use here.
// With a null model or object the shape is not worked out, and OnShow then does nothing. This has
// to be called before the dialog is shown, because the layout and the captions are chosen from
// m_shape.
void BEquipmentDialog::SetDataSet(NBRepData* model, const NVLibData* library, NOTypData* object, int editMode) {
    m_model = model;
    m_library = library;
    m_object = object;
    m_firstVolume = m_secondVolume = nullptr;
    if (!m_model || !m_object) return;
    m_model->GetHandleEntities(m_object, m_firstVolume, m_secondVolume);
    m_shape = GetEquipmentShape(*m_model, *m_object, editMode);
}

NString BEquipmentDialog::Key(const char* key) const {
    // Without a message table the key itself serves as the caption, so the dialog still opens with
    // readable labels.
    return m_messages ? m_messages->GetMessageText(NString(key)) : NString(key);
}

void BEquipmentDialog::CreateControls() {
    m_created = true;
    for (int id : kGroups) AddControl(id, NControlKind::GroupBox, {}, "");
    // A zero marks a label or unit that the row does not have; the loop skips it. The fields are
    // read-only, and the spins below write into them.
    const struct {
        int label, field, unit;
    } fields[] = {{1055, 1798, 0}, {1059, 1058, 0}, {0, 1851, 0}, {0, 1853, 0}, {1860, 1857, 1859}};
    for (const auto& f : fields) {
        if (f.label) AddControl(f.label, NControlKind::Label, {}, "");
        auto* edit = static_cast<QLineEdit*>(AddControl(f.field, NControlKind::Edit, {}, ""));
        edit->setReadOnly(true);
        if (f.unit) AddControl(f.unit, NControlKind::Label, {}, "");
    }
    // textChanged also fires when code changes the text, unlike textEdited, so the title follows
    // the name although the field is read-only. The prefix is chosen when the signal arrives, from
    // the object set at that time.
    QObject::connect(static_cast<QLineEdit*>(Control(1798)), &QLineEdit::textChanged, this, [this] {
        const char* prefix = m_object && m_object->IsClassSR() ? "R\xE9gulateur" : "Charge interne";
        SetWindowTextFromControl(*this, 1798, NString(prefix) + " - ");
    });
    for (int id : {1881, 1883, 1877, 1879}) {
        if (auto* radio = qobject_cast<QAbstractButton*>(AddControl(id, NControlKind::RadioButton, {}, ""))) {
            // Qt treats radio buttons under one parent as a single exclusive group. The four
            // buttons form two independent pairs, so this is switched off and OnCommand keeps each
            // pair consistent.
            radio->setAutoExclusive(false);
        }
    }
    for (const NComboPlace& place : kCombos) AttachControl(place.combo, new QComboBox);
    // activated fires only when the user picks an entry, not on setCurrentIndex. Filling the list
    // in LoadFields therefore does not trigger the rule, and LoadFields applies it itself.
    QObject::connect(static_cast<QComboBox*>(Control(kPowerModeCombo)), qOverload<int>(&QComboBox::activated), this,
                     [this](int index) {
                         if (index >= 0 && index < static_cast<int>(m_powerModes.size())) {
                             ApplyPowerModeRule(m_powerModes[index]);
                         }
                     });
    for (int i = 0; i < 4; ++i) {
        const NPercentRow& row = kPercentRows[i];
        AddControl(row.label, NControlKind::Label, {}, "");
        static_cast<QLineEdit*>(AddControl(row.field, NControlKind::Edit, {}, ""))->setReadOnly(true);
        AddControl(row.unit, NControlKind::Label, {}, "%");
        // The fourth part is what BalancePercentages works out from the others, so it has a field
        // but nothing to edit it with.
        if (row.spin == 0) continue;
        auto* spin = new QSpinBox;
        spin->setRange(0, 100);
        AttachControl(row.spin, spin);
        // The index is captured by value because the loop variable is gone when the signal
        // arrives. The new part is stored before balancing, since BalancePercentages reads m_split
        // and not the spins.
        QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this, i](int value) {
            m_split.parts[i] = value;
            SetControlNString(*this, kPercentRows[i].field, NString(value));
            BalancePercentages(i);
        });
    }
    auto* items = new QSpinBox;
    // Raising the minimum to 1 moves a new spin from 0 to 1 and emits valueChanged. Setting the
    // range before the connection keeps that 1 out of field 1058.
    items->setRange(1, 1000);
    AttachControl(kItemsSpinId, items);
    QObject::connect(items, qOverload<int>(&QSpinBox::valueChanged), this,
                     [this](int value) { SetControlNString(*this, 1058, NString(value)); });
    AddControl(kStatusLineId, NControlKind::SunkenLabel, {}, "eeeee");

    // The toolbar must exist before OnShow asks for its height and computes the layout a second
    // time.
    m_menu.Create(*this, m_messages, 24000, 247);
}

void BEquipmentDialog::PlaceControls() {
    for (const NEquipmentBand& band : m_layout.bands) {
        SetControlRect(band.first, band.firstRect);
        SetControlRect(band.second, band.secondRect);
        ShowControl(band.first, band.made);
        ShowControl(band.second, band.made);
    }
    // The layout must hold bands 1061, 1062, 1813, 1826 and 1830, whatever the shape, since their
    // pointers are used here without a test. A band that is not wanted is marked by its made flag.
    const NRect identity = m_layout.FindBand(1061)->firstRect;
    const NRect states = m_layout.FindBand(1061)->secondRect;
    PlaceRow(*this, 1055, 1798, 0, GetFieldWithSpinRects(Row(identity, 0), false));
    PlaceRow(*this, 1059, 1058, 0, GetFieldWithSpinRects(Row(identity, 1), false));
    // The rectangle is read back after PlaceRow has set it. The spin then covers the last 40
    // pixels: with a right edge at 300 it spans 260 to 300.
    const NRect items = ControlRect(1058);
    SetControlRect(kItemsSpinId, {items.right - 40, items.top, items.right, items.bottom});
    const struct {
        int first, second, row;
        bool shown;
    } radios[] = {{1881, 1883, 0, m_layout.onOffRadios}, {1877, 1879, 1, m_layout.secondStateRadios}};
    for (const auto& r : radios) {
        NRect first, second;
        GetLabelledControlRects(Row(states, r.row), 0, first, second);
        SetControlRect(r.first, first);
        SetControlRect(r.second, second);
        ShowControl(r.first, r.shown);
        ShowControl(r.second, r.shown);
    }
    const NEquipmentBand* volumes = m_layout.FindBand(1062);
    for (const auto& [field, rect] : {std::pair{1851, volumes->firstRect}, std::pair{1853, volumes->secondRect}}) {
        SetControlRect(field, GetCentredTextRects(Row(rect, 0), 0, false).field);
        ShowControl(field, volumes->made);
    }
    const NEquipmentBand* dimension = m_layout.FindBand(1813);
    PlaceRow(*this, 1860, 1857, 1859, GetFieldWithSpinRects(Row(dimension->firstRect, 0), true));
    for (int id : {1860, 1857, 1859}) ShowControl(id, dimension->made);

    for (const NComboPlace& place : kCombos) {
        NRect group = ControlRect(place.group);
        // A group can be either half of a band, so both are compared. The control's present
        // rectangle serves only for a group found in no band.
        for (const NEquipmentBand& band : m_layout.bands) {
            if (band.first == place.group) group = band.firstRect;
            if (band.second == place.group) group = band.secondRect;
        }
        SetControlRect(place.combo, GetControlPairRects(Row(group, 0), false, false).field);
    }
    ShowControl(1844, IsPowerModeChoiceOffered(m_shape));
    // This is a first setting from the layout; ApplyPowerModeRule decides again for the mode, so
    // it has to run after PlaceControls.
    ShowControl(1842, m_layout.setPointCombo);
    const NEquipmentBand* energy = m_layout.FindBand(1830);
    ShowControl(1836, energy->made);
    ShowControl(1839, energy->made);

    const NRect split = m_layout.FindBand(1826)->secondRect;
    for (int i = 0; i < 4; ++i) {
        const NPercentRow& row = kPercentRows[i];
        PlaceRow(*this, row.label, row.field, row.unit, GetFieldWithSpinRects(Row(split, i), true));
        const NRect field = ControlRect(row.field);
        if (row.spin) SetControlRect(row.spin, {field.right - 40, field.top, field.right, field.bottom});
        for (int id : {row.label, row.field, row.unit, row.spin}) {
            if (id) ShowControl(id, m_layout.percentRows);
        }
    }
}

// Needs the controls created, the layout computed and both model and object set; OnShow sees to
// all of these before calling it.
void BEquipmentDialog::LoadFields() {
    const NOTypData& o = *m_object;
    const bool on = o.GetObjectText(1).IsEqualText("O");
    SetControlChecked(1881, on);
    SetControlChecked(1883, !on);
    SetControlChecked(1877, o.GetFlag(8));
    SetControlChecked(1879, !o.GetFlag(8));
    SetControlNString(*this, 1798, o.GetName());
    SetControlNString(*this, 1058, o.GetMultiplicityText());
    if (auto* items = qobject_cast<QSpinBox*>(Control(kItemsSpinId))) {
        // Without the blocker the spin would write its own number over the text just set in field
        // 1058. A multiplicity text read as 0, for example, would be replaced by 1, the spin's
        // minimum.
        QSignalBlocker block(items);
        items->setValue(o.GetMultiplicityText().GetInt());
    }
    SetControlNString(*this, 1851, m_firstVolume ? m_firstVolume->GetName() : NString(kNoVolume));
    SetControlNString(*this, 1853, m_secondVolume ? m_secondVolume->GetName() : NString(kNoVolume));
    SetControlNString(*this, 1857, o.GetText(3));

    // A regulator has no split, so its children are not read and m_split stays as it was.
    if (!m_shape.regulator) {
        double values[4];
        for (int i = 0; i < 4; ++i) {
            const NEnetData* child = m_model->FindChildByType(m_object, NString(kPercentRows[i].exchange));
            values[i] = CodedValue(NGrafData::GetCodedValueText(child, 0));
        }
        m_split = SplitFromValues(values);
        for (int i = 0; i < 3; ++i) {
            if (auto* spin = qobject_cast<QSpinBox*>(Control(kPercentRows[i].spin))) {
                // Signals are held back so that balancing does not run three times with some spins
                // still unfilled. The field is therefore written by hand below.
                QSignalBlocker block(spin);
                spin->setValue(m_split.parts[i]);
            }
            SetControlNString(*this, kPercentRows[i].field, NString(m_split.parts[i]));
        }
        // No row is being edited, so -1 makes the call refresh the limits of all three spins along
        // with the fourth field.
        BalancePercentages(-1);
    }

    if (auto* combo = qobject_cast<QComboBox*>(Control(1856))) {
        int position = -1;
        SetComboChoices(*combo, GetVariableChoices(*m_model, 2, o.GetRelatedNumber(), position), position);
    }
    if (auto* combo = qobject_cast<QComboBox*>(Control(1836))) {
        int position = -1;
        SetComboChoices(*combo, GetVariableChoices(*m_model, 971, o.GetRelatedNumber(), position), position);
    }

    // The modes and the combo's entries are rebuilt together, because the activated handler uses
    // the combo's index to look up m_powerModes.
    m_powerModes.clear();
    if (auto* combo = qobject_cast<QComboBox*>(Control(kPowerModeCombo))) {
        combo->clear();
        if (IsPowerModeChoiceOffered(m_shape)) {
            m_powerModes = GetOfferedPowerModes(GetPowerModeListKind(m_shape), m_shape.tai);
            for (int mode : m_powerModes) combo->addItem(platform::ui::ToQString(GetPowerModeText(mode).GetText()));
        }
        // Qt selects the first entry added to an empty combo. Clearing that selection leaves the
        // combo blank when the object's kind is not among the offered modes.
        combo->setCurrentIndex(-1);
        for (size_t i = 0; i < m_powerModes.size(); ++i) {
            if (m_powerModes[i] == o.GetKindNumber()) combo->setCurrentIndex(static_cast<int>(i));
        }
    }
    ApplyPowerModeRule(o.GetKindNumber());
}

void BEquipmentDialog::ApplyPowerModeRule(int mode) {
    // Mode 5, or a shape with vol set, takes no power variable: the combo is hidden and the
    // group's caption is emptied, for regulators and other objects alike.
    const bool noPowerVariable = mode == 5 || m_shape.vol;
    ShowControl(1847, !noPowerVariable);
    if (noPowerVariable) ::SetControlText(*this, 1826, NString());
    const bool noSetPoint = mode == 6 || mode == 7 || mode == 8 || m_shape.pai;
    if (noSetPoint) {
        ShowControl(1842, false);
        ::SetControlText(*this, 1828, NString());
    } else {
        // Shows the combo again when the user leaves one of the modes 6, 7 or 8, but only if the
        // layout has a place for it.
        ShowControl(1842, m_shape.regulator && m_layout.setPointCombo);
    }
    // Other objects keep the captions OnShow gave them, apart from those emptied above. The
    // variable codes below concern regulators only.
    if (!m_shape.regulator) return;
    // A code of -1 means no variable; the tests below rely on negative codes for that.
    int a = -1, b = -1, c = -1, d = -1;
    m_object->GetControlVariableCodes(mode, a, b, c, d);
    // The literal for "Débit" is cut after \xE9 because 'b' is a hexadecimal digit and would
    // otherwise be read as part of the escape. "Résistance" needs no cut, as 's' is not one.
    const struct {
        int code;
        const char* caption;
        bool key;
    } powerCaptions[] = {{700, "DAT_POWE", true},
                         {641, "R\xE9sistance thermique", false},
                         {642, "R\xE9sistance hydrique", false},
                         {355, "D\xE9" "bit", false},
                         {631, "Constante de d\xE9" "bit", false}};
    if (!noPowerVariable) {
        // A code that matches no row leaves the caption empty, which clears what an earlier mode
        // had written.
        NString caption;
        for (const auto& p : powerCaptions) {
            if (p.code == a) caption = p.key ? Key(p.caption) : NString(p.caption);
        }
        ::SetControlText(*this, 1826, caption);
    }
    // A measured humidity counts only where the regulator stands in air or mixes it.
    if (b == 353 && !(m_shape.inAirVolume || m_shape.mai)) b = -1;
    const struct {
        int combo, code;
    } lists[] = {{1847, a}, {1842, b}};
    for (const auto& list : lists) {
        auto* combo = qobject_cast<QComboBox*>(Control(list.combo));
        if (!combo) continue;
        int position = -1;
        // A negative code gives an empty list, so choices left from the previous mode do not
        // remain in the combo.
        const NStringArray names =
            list.code < 0 ? NStringArray() : GetVariableChoices(*m_model, list.code, m_object->GetRelatedNumber(), position);
        SetComboChoices(*combo, names, position);
    }
    if (!noSetPoint) {
        NString caption("Consigne");
        if (a == 355) caption = NString("Constante de flux");
        // This test comes last and overrides the one before: with a equal to 355 and c equal to -1
        // the caption ends up empty, not "Constante de flux".
        if (a == 631 || c < 0) caption = NString();
        ::SetControlText(*this, 1828, caption);
    }
}

// The edited row's spin keeps its limit, so it does not change under the user's hand. The others
// get theirs from the bounds that BalanceSplit leaves in m_split.
void BEquipmentDialog::BalancePercentages(int edited) {
    BalanceSplit(m_split, edited);
    SetControlNString(*this, 1870, NString(m_split.parts[3]));
    for (int i = 0; i < 3; ++i) {
        if (i == edited) continue;
        if (auto* spin = qobject_cast<QSpinBox*>(Control(kPercentRows[i].spin))) {
            // Lowering a maximum can force the spin's value down and emit valueChanged, which
            // would call this method again from within itself.
            QSignalBlocker block(spin);
            // Qt would lower the minimum along with a negative maximum, so the limit is held at 0
            // or above.
            spin->setMaximum(std::max(0, m_split.bounds[i]));
        }
    }
}

void BEquipmentDialog::EnableFields(bool enable) {
    // The state radios are left out on purpose of use: with them disabled, an object that is off
    // could not be switched on again.
    for (int id : {1798, 1058, 1851, 1853, 1857, 1861, 1864, 1867, 1870, 1834, 1874, 1876, kItemsSpinId}) {
        EnableControl(id, enable);
    }
    for (const NComboPlace& place : kCombos) EnableControl(place.combo, enable);
    // Objects without energy use keep these off.
    if (m_shape.bod || m_shape.mai) {
        // This comes after the loop so that it also holds when the dialog is being enabled.
        EnableControl(1836, false);
        EnableControl(1839, false);
    }
}

void BEquipmentDialog::OnShow() {
    // Later shows return here, so they do not reload the fields over what the user has changed. If
    // the data is not set yet, the flag stays false and a later show can still fill the dialog.
    if (m_initialised || !m_object || !m_model) return;
    m_layout = LayoutEquipmentDialog(m_shape, 0);
    if (!m_created) CreateControls();
    // The groups start below the toolbar.
    m_layout = LayoutEquipmentDialog(m_shape, m_menu.GetToolBarHeight());
    SetTitle(m_object->GetName().GetText());
    const struct {
        int id;
        const char* key;
    } captions[] = {{1061, "DAT_IDEN"}, {1055, "DAT_NAME"}, {1059, "DAT_NBIT"}, {1081, "DAT_STAT"},
                    {1881, "DAT_STON"}, {1883, "DAT_STOF"}, {1877, "DAT_SRON"}, {1879, "DAT_SROF"},
                    {1062, "DAT_VOL1"}, {1063, "DAT_VOL2"}, {1860, "DAT_XPOZ"}, {1821, "DAT_ACTI"},
                    {1862, "DAT_PLAT"}, {1865, "DAT_PSWR"}, {1868, "DAT_PLWR"}, {1871, "DAT_PCON"}};
    for (const auto& c : captions) ::SetControlText(*this, c.id, Key(c.key));
    ::SetControlText(*this, 1859, NString("m"));
    ::SetControlText(*this, 1813, m_shape.pai ? Key("DAT_DIME") : NString());
    ::SetControlText(*this, 1824, IsPowerModeChoiceOffered(m_shape) ? Key("DAT_TYPE") : NString());
    // For a regulator these two captions depend on the power mode and are written by
    // ApplyPowerModeRule during LoadFields.
    if (!m_shape.regulator) {
        ::SetControlText(*this, 1826, Key("DAT_POWE"));
        ::SetControlText(*this, 1828, Key("DAT_PREP"));
    }
    ::SetControlText(*this, 1830, m_shape.inAirVolume ? Key("DAT_ENRJ") : NString());
    ::SetControlText(*this, 1832, m_shape.inAirVolume ? Key("DAT_EFFI") : NString());
    PlaceControls();
    LoadFields();
    EnableFields(m_object->GetObjectText(1).IsEqualText("O"));
    // Must be set before the OnSize call below, which does nothing while the flag is false.
    m_initialised = true;
    const NSize client = ClientSize();
    OnSize(client.width, client.height);
    // The client area reaches the efficiency group and, for the split, its last row.
    const NRect efficiency = m_layout.FindBand(1830)->secondRect;
    const NRect split = m_layout.FindBand(1826)->secondRect;
    const int bottom = std::max(efficiency.bottom, m_layout.percentRows ? split.bottom : 0);
    GrowWindow(*this, efficiency.right, bottom + 23);
    CentreOnWindow(*this, Owner());
}

void BEquipmentDialog::OnSize(int width, int height) {
    // Size events can arrive before the menu and the status line exist.
    if (!m_initialised) return;
    m_menu.AutoSize();
    PlaceStatusLine(*this, kStatusLineId, height, width);
}

void BEquipmentDialog::OnCommand(int command) {
    switch (command) {
        case 1881:
        case 1883:
            SetControlChecked(1881, command == 1881);
            SetControlChecked(1883, command == 1883);
            // Switching the object off greys the fields at once, and switching it on frees them
            // again.
            EnableFields(command == 1881);
            break;
        case 1877:
        case 1879:
            SetControlChecked(1877, command == 1877);
            SetControlChecked(1879, command == 1879);
            break;
        // Both commands end with the same code, so the caller cannot tell OK from Close by the
        // result.
        case kOkCommand:
        case kCloseCommand:
            EndModal(platform::ui::kModalOk);
            break;
        default:
            break;
    }
}
