// The surface data dialog: controls from the layout table, loading, the slope and boundary
// radios, the derived size and the checked save.

#include "modeller/windows/BSurfaceDialog.h"

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NEnetData.h"
#include "model/NOTypData.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NDialogFields.h"
#include "modeller/windows/NChoiceLists.h"
#include "platform/ui/NUiDialogs.h"
#include "platform/ui/NUiText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using platform::ui::NControlKind;

namespace {

// Shows one building object in a modal dialog and writes typed texts back to it only through Save.
// SetDataSet first takes the object and copies its network elements. OnShow then builds the
// controls once from the layout, fills them from the object and sets which can be edited. From
// there OnCommand routes clicks: radios are switched by hand, and boundary choices change the held
// volumes and the copied elements. m_editState, m_azimuthFree and the checked radios together
// decide whether the two angle fields are open. m_initialised keeps the edit handlers quiet until
// loading is over.
const char* const kTitlePrefix = "Objets de B\xE2timent";
const char* const kNoVolume = "undf";
const char* const kRefusedKey = "MSG_FORM_VALUE_REFUSED";
// The literals are split after \xE9 because the next letter, d, is a hexadecimal digit: unsplit,
// the escape would swallow it. The order matters too, since LoadFields uses a digit of the
// object's text 6 as an index into this list.
const char* const kCalculationModels[] = {"Aucun(e)", "xMod\xE8le R\xE9" "duit 1R2C", "xMod\xE8le R\xE9" "duit NRNC"};
const char* const kBlindOrientations[] = {"Nord", "Nord-Est", "Est", "Sud-Est", "Sud", "Sud-Ouest", "Ouest", "Nord-Ouest"};
// Radio 1715 is the one that opens the slope field 1092 for typing; 1712 is the one that changes
// the caption of 1076.
constexpr int kSlopeRadios[] = {1709, 1712, 1717, 1715};
constexpr int kNearSoil = 1730, kMirror = 1726, kOther = 1723;
constexpr int kItemsSpinId = 1086;
constexpr int kMaxTypedLength = 14;

// Captions of the group boxes and of the fixed labels, by key; classes that empty them.
struct NCaption {
    int id;
    const char* key;
};
// SetCaptions writes this whole table first and only then empties or replaces some entries, such
// as 1808 for an object that is not a surface. The caption of 1076 is written again by
// ApplySlopePreset.
constexpr NCaption kKeyCaptions[] = {
    {1063, "DAT_IDEN"}, {1053, "DAT_NAME"}, {1064, "DAT_NBIT"}, {1067, "DAT_STAT"}, {1084, "DAT_STON"},
    {1085, "DAT_STOF"}, {1087, "DAT_SRON"}, {1088, "DAT_SROF"}, {1068, "DAT_INIT"}, {1069, "DAT_ORIE"},
    {1705, "DAT_AZIM"}, {1702, "DAT_INCL"}, {1709, "DAT_CEIL"}, {1712, "DAT_VERT"}, {1717, "DAT_FLOO"},
    {1715, "DAT_OTHE"}, {1812, "DAT_VOL1"}, {1820, "DAT_VOL2"}, {1718, "DAT_NXEX"}, {1721, "DAT_NXNH"},
    {1732, "DAT_NXNF"}, {1723, "DAT_NOTE"}, {1730, "DAT_NXSO"}, {1726, "DAT_NXMI"}, {1071, "DAT_MISC"},
    {1090, "DAT_RESI"}, {1749, "DAT_NBMA"}, {1762, "DAT_HCAV"}, {1066, "DAT_DIME"}, {1075, "DAT_XWID"},
    {1076, "DAT_XHEI"}, {1077, "DAT_XDEP"}, {1785, "DAT_XPOX"}, {1789, "DAT_XPOY"}, {1803, "DAT_XPOZ"},
    {1780, "DAT_BLND"}, {1808, "DAT_NREL"},
};

// Tells OnCommand which ids are radios. A radio id missing from this list would reach the command
// switch, which ignores it, so a new radio must be added here as well as in the layout.
bool IsRadio(int id) {
    for (int radio : {1084, 1085, 1087, 1088, 1709, 1712, 1717, 1715, 1718, 1721, 1732, 1723, 1730, 1726}) {
        if (radio == id) return true;
    }
    return false;
}

}  // namespace

// Only the handle of the building window is kept, 0 for a null pointer. It serves just to post
// messages, so the window itself is not touched through a pointer later.
BSurfaceDialog::BSurfaceDialog(NWindow* buildingWindow, NWindow* parent)
    : NWindow(parent), m_buildingWindow(buildingWindow ? buildingWindow->Handle() : 0) {}

// Defined here and not in the header, because deleting the elements in m_working needs the full
// NEnetData type, which the header only declares.
BSurfaceDialog::~BSurfaceDialog() = default;

// Must run before the dialog is shown: OnShow does nothing without a model and an object. State
// from an earlier object is dropped first. The dialog keeps plain pointers, so model, library and
// object must outlive it.
void BSurfaceDialog::SetDataSet(NBRepData* model, const NVLibData* library, NOTypData* object) {
    m_model = model;
    m_library = library;
    m_object = object;
    m_firstVolume = m_secondVolume = nullptr;
    m_working.clear();
    m_azimuthFree = false;
    if (!m_model || !m_object) return;
    if (m_object->IsClassSF()) m_model->GetHandleEntities(m_object, m_firstVolume, m_secondVolume);
    // The children may form a ring or end in null, and the loop stops on either. The test comes at
    // the end because the first child is itself the head. Children that are not network elements
    // are skipped.
    if (const NEntityData* head = m_object->GetChildren()) {
        const NEntityData* child = head;
        do {
            if (const auto* element = dynamic_cast<const NEnetData*>(child)) {
                auto copy = std::make_unique<NEnetData>(element->GetTypeCode());
                for (int i = 1; i <= NEntityTextData::kTextCount; ++i) copy->SetText(i, element->GetText(i));
                copy->SetFirstEndPointer(element->GetFirstEnd());
                copy->SetFirstEndNumber(element->GetFirstEndNumber());
                copy->SetSecondEndPointer(element->GetSecondEnd());
                copy->SetSecondEndNumber(element->GetSecondEndNumber());
                m_working.push_back(std::move(copy));
            }
            child = child->GetNext();
        } while (child && child != head);
    }
    // A surface whose owner is a volume or another surface keeps its azimuth field open even when
    // the boundary radio would close it; UpdateAngleEnabling reads this flag.
    if (m_object->IsClassSF()) {
        if (const NOTypData* owner = m_model->FindOtypByHandle(m_object->GetHandle(), 2)) {
            m_azimuthFree = owner->IsClassVL() || owner->IsClassSF();
        }
    }
    m_firstName = m_firstVolume ? m_firstVolume->GetName() : NString(kNoVolume);
    m_secondName = m_secondVolume ? m_secondVolume->GetName() : NString(kNoVolume);
}

// Without a message set the key itself becomes the caption, so the dialog can still be shown.
NString BSurfaceDialog::Key(const char* key) const {
    return m_messages ? m_messages->GetMessageText(NString(key)) : NString(key);
}

NString BSurfaceDialog::VariableLabel(int code) const {
    return m_library ? m_library->GetVariableLabel(code) : NString();
}

NString BSurfaceDialog::VariableUnit(int code) const {
    return m_library ? m_library->GetVariableUnit(code) : NString();
}

// Runs once, from OnShow, with a layout computed for a toolbar height of 0. Only ids and kinds
// matter here: most controls get an empty rectangle, and PlaceControls gives them their real
// places. The toolbar made at the end supplies the height for the final layout.
void BSurfaceDialog::CreateControls() {
    m_created = true;
    for (const NSurfaceGroup& group : m_layout.groups) AddControl(group.id, NControlKind::GroupBox, group.rect, "");
    for (const NSurfaceRow& row : m_layout.rows) {
        // In a row of this kind, fieldId and unitId hold the ids of two radio buttons, not of a
        // field and its unit.
        if (row.kind == NSurfaceRow::Kind::Radios) {
            AddControl(row.fieldId, NControlKind::RadioButton, {}, "");
            AddControl(row.unitId, NControlKind::RadioButton, {}, "");
            continue;
        }
        AddControl(row.labelId, NControlKind::Label, {}, "");
        if (row.kind == NSurfaceRow::Kind::Combo) {
            auto* combo = new QComboBox;
            AttachControl(row.fieldId, combo);
            continue;
        }
        auto* edit = static_cast<QLineEdit*>(AddControl(row.fieldId, NControlKind::Edit, {}, ""));
        edit->setReadOnly(row.readOnly);
        if (row.unitId != 0) AddControl(row.unitId, NControlKind::Label, {}, "");
        const int id = row.fieldId;
        // textEdited fires for the user's typing only, so the texts that LoadFields sets do not
        // pass through this check. It covers the three dimension fields.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this, id, edit] {
            if (id == 1072 || id == 1073 || id == 1074) ValidateEditInput(*edit, 4, kMaxTypedLength);
        });
        QObject::connect(edit, &QLineEdit::textChanged, this, [this, id] {
            // textChanged also fires when the program sets a text. Until loading is over the
            // handler stays silent, since title and size would be worked out from half-filled
            // fields; LoadFields computes the size itself.
            if (!m_initialised) return;
            if (id == 1797) SetWindowTextFromControl(*this, 1797, NString(kTitlePrefix) + " - ");
            if (id == 1072 || id == 1073 || (id == 1074 && m_object && m_object->IsClassVL())) UpdateDerivedSize();
        });
    }
    for (int id : m_layout.boundaryIds) AddControl(id, NControlKind::RadioButton, {}, "");
    AddControl(kStatusLineId, NControlKind::SunkenLabel, {}, "");
    AddControl(platform::ui::kModalOk, NControlKind::Button, {}, "OK");
    AddControl(platform::ui::kModalCancel, NControlKind::Button, {}, "Annuler");

    auto* spin = new QSpinBox;
    spin->setRange(1, 1000);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    AttachControl(kItemsSpinId, spin);
    // Each step of the spin box rewrites the text of field 1057, the number of items.
    QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), this,
                     [this](int value) { SetControlNString(*this, 1057, NString(value)); });

    // Radios are checked by the dialog's own rules, not by Qt's exclusive groups.
    for (const NSurfaceRow& row : m_layout.rows) {
        if (row.kind != NSurfaceRow::Kind::Radios) continue;
        // Qt treats sibling radio buttons as one exclusive group: left as they are, checking 1709
        // would uncheck 1084, although one concerns the slope and the other the state.
        for (int id : {row.fieldId, row.unitId}) {
            if (auto* button = qobject_cast<QAbstractButton*>(Control(id))) button->setAutoExclusive(false);
        }
    }
    for (int id : m_layout.boundaryIds) {
        if (auto* button = qobject_cast<QAbstractButton*>(Control(id))) button->setAutoExclusive(false);
    }

    m_menu.Create(*this, m_messages, 23000, 246);
}

void BSurfaceDialog::SetCaptions() {
    SetTitle(m_object->GetName().GetText());
    // The table goes first: the lines below blank or replace captions for some classes, and would
    // be undone if they ran before it.
    for (const NCaption& caption : kKeyCaptions) ::SetControlText(*this, caption.id, Key(caption.key));
    const bool volume = m_object->IsClassVL();
    if (volume) {
        for (int id : {1069, 1782, 1071}) ::SetControlText(*this, id, NString());
    } else {
        ::SetControlText(*this, 1782, NString("xBoundary C."));
    }
    if (!m_object->IsClassSF()) ::SetControlText(*this, 1808, NString());
    ::SetControlText(*this, 1781, NString("Calc Mod."));
    const struct {
        int label, unit, code;
    } variables[] = {{1767, 1768, 310}, {1773, 1776, 330}};
    for (const auto& v : variables) {
        ::SetControlText(*this, v.label, VariableLabel(v.code));
        ::SetControlText(*this, v.unit, VariableUnit(v.code));
    }
    // Azimuth and slope are angles: degrees, whatever the unit of the humidity variable.
    for (int id : {1708, 1699}) ::SetControlText(*this, id, NString("\xB0"));
    ::SetControlText(*this, 1711, NString("\xB0" "C.m\xB2/W"));
    ::SetControlText(*this, 1765, NString("???"));
    // The caption and unit of the derived size come from one variable code, 150 for a volume and
    // 140 for other objects, matching the volume flag given to GetDerivedSizeText.
    const int sizeCode = volume ? 150 : 140;
    ::SetControlText(*this, 1082, VariableLabel(sizeCode));
    ::SetControlText(*this, 1083, VariableUnit(sizeCode));
    for (int id : {1078, 1079, 1080, 1787, 1790, 1805}) ::SetControlText(*this, id, VariableUnit(11));
}

void BSurfaceDialog::PlaceControls() {
    for (const NSurfaceGroup& group : m_layout.groups) {
        SetControlRect(group.id, group.rect);
        ShowControl(group.id, group.frameShown);
    }
    for (const NSurfaceRow& row : m_layout.rows) {
        // An id of 0 means that the row has no such control; the loop at the end of the row skips
        // it.
        const int ids[] = {row.labelId, row.fieldId, row.unitId};
        if (row.kind == NSurfaceRow::Kind::Radios) {
            NRect first, second;
            GetLabelledControlRects(row.rect, 0, first, second);
            SetControlRect(row.fieldId, first);
            SetControlRect(row.unitId, second);
        } else if (row.kind == NSurfaceRow::Kind::Combo) {
            const NRowRects rects = GetControlPairRects(row.rect, true, false);
            SetControlRect(row.labelId, {row.rect.left + 1, row.rect.top + 3, row.rect.left + 101, row.rect.bottom});
            SetControlRect(row.fieldId, rects.field);
        } else {
            PlaceRow(*this, row.labelId, row.fieldId, row.unitId, GetFieldWithSpinRects(row.rect, row.unitId != 0));
        }
        for (int id : ids) {
            if (id != 0) ShowControl(id, row.shown);
        }
    }
    if (const NSurfaceRow* items = m_layout.FindRow(1057)) {
        const NRect field = ControlRect(1057);
        // The spin box is attached to the right edge of its field: with a field ending at 200, it
        // spans 200 to 218 at the same height. It is shown only when its row is.
        SetControlRect(kItemsSpinId, {field.right, field.top, field.right + 18, field.bottom});
        ShowControl(kItemsSpinId, items->shown);
    }
    // boundaryIds and boundaryRects are parallel lists, so both must have the same length and
    // order.
    for (size_t i = 0; i < m_layout.boundaryIds.size(); ++i) {
        SetControlRect(m_layout.boundaryIds[i], m_layout.boundaryRects[i]);
        ShowControl(m_layout.boundaryIds[i], m_layout.boundaryShown);
    }
    // The layout must hold a group 1070, as the result is used without a test. With that group
    // ending at right 500 and bottom 400, OK spans 375 to 435 and Cancel 438 to 498, both from 402
    // to 422.
    const NRect last = m_layout.FindGroup(1070)->rect;
    SetControlRect(platform::ui::kModalOk, {last.right - 125, last.bottom + 2, last.right - 65, last.bottom + 22});
    SetControlRect(platform::ui::kModalCancel, {last.right - 62, last.bottom + 2, last.right - 2, last.bottom + 22});
}

void BSurfaceDialog::LoadFields() {
    const NOTypData& o = *m_object;
    const int boundary = o.IsObjectText2W() ? 1721 : (o.IsObjectText2N() ? 1732 : 1718);
    for (int id : m_layout.boundaryIds) SetControlChecked(id, id == boundary);
    // A volume, or an object with class code LF, is shown as on whatever its text 1 holds; other
    // objects need the text "O".
    const bool on = o.IsClassVL() || o.HasClassCode("LF") || o.GetObjectText(1).IsEqualText("O");
    SetControlChecked(1084, on);
    SetControlChecked(1085, !on);
    SetControlChecked(1087, o.GetFlag(8));
    SetControlChecked(1088, !o.GetFlag(8));

    SetControlNString(*this, 1797, o.GetName());
    SetControlNString(*this, 1057, o.GetMultiplicityText());
    if (auto* spin = qobject_cast<QSpinBox*>(Control(kItemsSpinId))) {
        // The spin box clamps to 1 to 1000 and reports its change. For a stored 1500 it would take
        // 1000 and overwrite field 1057 with that, so its signal is blocked and the field keeps
        // the object's own text.
        QSignalBlocker block(spin);
        spin->setValue(o.GetMultiplicityText().GetInt());
    }
    SetControlNString(*this, 1766, o.GetExtraText(3));
    SetControlNString(*this, 1770, o.GetExtraText(4));
    SetControlNString(*this, 1760, o.GetObjectText(8));
    SetControlNString(*this, 1089, o.IsClassSF() ? GetWallResistanceText(o) : NString("Erreur"));
    SetControlNString(*this, 1747, NString("0"));
    const struct {
        // Pairs a field with the number of the object's text it shows: 1072, 1073 and 1074 take
        // texts 4, 5 and 6, while 1092 takes text 8, the slope.
        int id, text;
    } values[] = {{1091, 7}, {1092, 8}, {1072, 4}, {1073, 5}, {1074, 6}, {1783, 1}, {1788, 2}, {1801, 3}};
    for (const auto& v : values) {
        SetControlNString(*this, v.id, o.GetText(v.text));
        if (auto* edit = qobject_cast<QLineEdit*>(Control(v.id))) SetAcceptedEditText(*edit, o.GetText(v.text));
    }
    // Comes after the loop because a preset may replace the slope text just written to 1092. The
    // size is computed explicitly because the change handlers are still silent.
    ApplySlopePreset(GetSlopePreset(o.GetText(8)));
    UpdateDerivedSize();
    SetControlNString(*this, 1810, m_firstName);
    SetControlNString(*this, 1814, m_secondName);

    if (auto* combo = qobject_cast<QComboBox*>(Control(1778))) {
        combo->clear();
        for (const char* model : kCalculationModels) combo->addItem(platform::ui::ToQString(model));
        const NString options = o.GetObjectText(6);
        // The third character of text 6 is the index: "002" selects the last of the three models.
        // A shorter text gives 0, and so does a character outside the list, such as "7".
        const int index = options.GetLength() > 2 ? options.GetText()[2] - '0' : 0;
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    }
    if (auto* combo = qobject_cast<QComboBox*>(Control(1779))) {
        // The orientations first, overwritten by the model's blinds as far as they go.
        int position = -1;
        const NStringArray blinds = GetObjectChoices(*m_model, NString("BLN"), o.GetRelatedNumber(), position);
        NStringArray items;
        for (const char* orientation : kBlindOrientations) items.Add(NString(orientation));
        // With three blinds the first three orientations are replaced and five remain; with ten,
        // eight are replaced and two are appended.
        for (int i = 0; i < blinds.GetCount(); ++i) {
            if (i < items.GetCount()) items[i] = blinds[i];
            else items.Add(blinds[i]);
        }
        SetComboChoices(*combo, items, position);
    }
    if (auto* combo = qobject_cast<QComboBox*>(Control(1792))) {
        int position = -1;
        const NStringArray classes = GetVariableChoices(*m_model, 951, o.GetRelatedNumber(), position);
        SetComboChoices(*combo, classes, position);
    }
}

// The radios 1084 and 1085 do not follow the enabled flag: a surface that is switched off must
// still let the user switch it on again. m_editState is stored before the final call to
// UpdateAngleEnabling, which reads it and narrows what the row loop opened.
void BSurfaceDialog::ApplyEditState(bool enabled) {
    m_editState = enabled;
    const bool surface = m_object && m_object->IsClassSF();
    EnableControl(1084, surface);
    EnableControl(1085, surface);
    for (int id : {1087, 1088, 1709, 1712, 1717, 1715}) EnableControl(id, enabled);
    for (int id : m_layout.boundaryIds) EnableControl(id, enabled);
    for (const NSurfaceRow& row : m_layout.rows) {
        if (row.kind == NSurfaceRow::Kind::Radios) continue;
        // Combo selections are not stored: shown, never offered for change.
        EnableControl(row.fieldId, enabled && row.kind == NSurfaceRow::Kind::Field);
    }
    EnableControl(kItemsSpinId, enabled);
    UpdateAngleEnabling();
}

// Checks one slope radio and unchecks the others, then writes its preset into 1092. An empty
// preset text leaves the slope as it stands. The angles are updated last because they depend on
// the radio just checked.
void BSurfaceDialog::ApplySlopePreset(int radio) {
    for (int id : kSlopeRadios) SetControlChecked(id, id == radio);
    const NString text = GetSlopePresetText(radio);
    if (!text.IsEmpty()) SetControlNString(*this, 1092, text);
    ::SetControlText(*this, 1076, Key(radio == 1712 ? "DAT_XHEI" : "DAT_XLEN"));
    UpdateAngleEnabling();
}

// With editing off both angles are closed. Otherwise the azimuth is closed by near soil, mirror or
// other, unless m_azimuthFree is set, and the slope is open only under radio 1715. So a surface
// owned by a volume keeps its azimuth open even with the mirror radio checked.
void BSurfaceDialog::UpdateAngleEnabling() {
    if (!m_editState) {
        EnableControl(1091, false);
        EnableControl(1092, false);
        return;
    }
    const bool fixedSide = IsControlChecked(kNearSoil) || IsControlChecked(kMirror) || IsControlChecked(kOther);
    EnableControl(1091, m_azimuthFree || !fixedSide);
    EnableControl(1092, IsControlChecked(1715));
}

// Reads the fields and not the object, so the size follows values that are typed but not yet
// saved.
void BSurfaceDialog::UpdateDerivedSize() {
    if (!m_object) return;
    SetControlNString(*this, 1081,
                      GetDerivedSizeText(GetControlText(*this, 1072), GetControlText(*this, 1073),
                                         GetControlText(*this, 1074), m_object->IsClassVL()));
}

// Treats the copied elements as a chain between the two volumes: the first volume is the first end
// of the first copy, the second volume the second end of the last. With a single copy both ends
// are on it. Pointer and number are set together so that they name the same volume. A null volume
// changes nothing.
void BSurfaceDialog::SetVolume(bool first, NOTypData* volume) {
    if (!volume) return;
    if (!m_working.empty()) {
        if (first) {
            m_working.front()->SetFirstEndPointer(volume);
            m_working.front()->SetFirstEndNumber(volume->GetNumber());
        } else {
            m_working.back()->SetSecondEndPointer(volume);
            m_working.back()->SetSecondEndNumber(volume->GetNumber());
        }
    }
    (first ? m_firstVolume : m_secondVolume) = volume;
    (first ? m_firstName : m_secondName) = volume->GetName();
    SetControlNString(*this, first ? 1810 : 1814, volume->GetName());
}

void BSurfaceDialog::ApplyBoundaryChoice(int radio) {
    for (int id : m_layout.boundaryIds) SetControlChecked(id, id == radio);
    // Looks an object up in the model by name; the result is null when the entity found is not an
    // NOTypData, and the callers then leave the volumes alone.
    const auto fetch = [this](const char* name) {
        NEntityRef found;
        m_model->ExecuteGetOrder(found, NString("CLS"), NString(name));
        return dynamic_cast<NOTypData*>(found.GetEntity());
    };
    if (radio == kNearSoil) {
        // The soil takes the place of the exterior side: the first volume if that one is exterior,
        // otherwise the second.
        if (NOTypData* soil = fetch("NEARSOIL")) SetVolume(m_firstVolume && m_firstVolume->IsVEX(), soil);
    } else if (radio == 1718 || radio == 1721 || radio == 1732) {
        // When one side is already exterior, both volumes stay. Otherwise the outside volume
        // replaces the first side if that is a solid layer, and the second side if not.
        const bool exterior = (m_firstVolume && m_firstVolume->IsVEX()) || (m_secondVolume && m_secondVolume->IsVEX());
        if (!exterior) {
            if (NOTypData* outside = fetch("EVL")) SetVolume(m_firstVolume && m_model->IsSolidLayer(m_firstVolume), outside);
        }
    } else if (radio == kMirror) {
        if (m_object->IsMirror()) SetVolume(false, m_object->GetMirror());
    }
    UpdateAngleEnabling();
}

// Returns true only when no text was refused; OnOk keeps the dialog open on false. The object's
// row in the model is updated on success only.
bool BSurfaceDialog::Save() {
    std::vector<NSurfaceFieldText> texts;
    // The controls depend on the object's layout, so ids without a control are left out instead of
    // being stored as empty texts.
    for (int id : GetStoredSurfaceIds()) {
        if (Control(id)) texts.push_back({id, GetControlText(*this, id)});
    }
    const std::vector<int> refused = StoreSurfaceTexts(*m_object, texts);
    if (refused.empty()) {
        // The model writes its file from its rows: the object's row takes the new texts.
        m_model->UpdateDataRows(m_object, kUpdateOwnRow);
        return true;
    }
    NString report = Key(kRefusedKey);
    // Adds one line per refused field, its label and the text as typed; a field without a layout
    // row gets an empty label. The focus then goes to the first one refused.
    for (int id : refused) {
        const NSurfaceRow* row = m_layout.FindRow(id);
        const NString label = row ? GetControlText(*this, row->labelId) : NString();
        report = report + "\n" + label + " : " + GetControlText(*this, id);
    }
    SetControlNString(*this, kStatusLineId, report);
    platform::ui::ShowMessageBox(this, report.GetText(), platform::ui::NMessageIcon::Warning);
    if (QWidget* field = Control(refused.front())) field->setFocus();
    return false;
}

// Does its work once. The layout is computed twice: first to know which controls to create, then
// again with the toolbar height, which exists only after CreateControls.
void BSurfaceDialog::OnShow() {
    if (m_initialised || !m_object || !m_model) return;
    m_layout = LayoutSurfaceDialog(GetSurfaceShape(*m_object), 0);
    if (!m_created) CreateControls();
    // The groups start below the toolbar.
    m_layout = LayoutSurfaceDialog(GetSurfaceShape(*m_object), m_menu.GetToolBarHeight());
    SetCaptions();
    PlaceControls();
    LoadFields();
    ApplyEditState(m_object->GetObjectText(1).IsEqualText("O"));
    // Set after loading, so that the handlers ignored the loaded texts, and before OnSize, which
    // returns at once while this is false.
    m_initialised = true;
    const NSize client = ClientSize();
    OnSize(client.width, client.height);
    PlaceBelow(*this, 1070);
    CentreOnWindow(*this, Owner());
}

void BSurfaceDialog::OnSize(int width, int height) {
    if (!m_initialised) return;
    m_menu.AutoSize();
    PlaceStatusLine(*this, kStatusLineId, height, width);
}

void BSurfaceDialog::OnOk() {
    if (m_object && Save()) EndModal(platform::ui::kModalOk);
}

// Radios are handled first, and each group is switched by hand because Qt's own exclusion is off.
// The save command does the same as OK, so it also closes the dialog once the texts are stored.
void BSurfaceDialog::OnCommand(int command) {
    if (IsRadio(command)) {
        if (command == 1084 || command == 1085) {
            SetControlChecked(1084, command == 1084);
            SetControlChecked(1085, command == 1085);
            ApplyEditState(command == 1084);
        } else if (command == 1087 || command == 1088) {
            SetControlChecked(1087, command == 1087);
            SetControlChecked(1088, command == 1088);
        } else if (command == 1709 || command == 1712 || command == 1717 || command == 1715) {
            ApplySlopePreset(command);
        } else {
            ApplyBoundaryChoice(command);
        }
        return;
    }
    switch (command) {
        case platform::ui::kModalOk:
        case kSaveCommand:
            OnOk();
            break;
        case platform::ui::kModalCancel:
        case kCloseCommand:
            // Nothing has to be undone: typed texts live in the controls until Save, and boundary
            // choices in the copies.
            EndModal(platform::ui::kModalCancel);
            break;
        case kWindowsCommand:
            platform::ui::PostWindowMessage(m_buildingWindow, kBuildingWindowMessage, kWindowsCommandParameter, 0);
            break;
        default:
            break;
    }
}
