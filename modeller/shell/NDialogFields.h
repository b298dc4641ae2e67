// The dialogs' field helpers over their windows: texts of controls, combo boxes and radio
// buttons, the typing check of edit fields, placing rows of label, field and unit, window
// sizing and centring, the colour scheme and the file dialogs. The rules they apply are
// in NDialogLayout.h.
#pragma once

#include "base/NArrays.h"
#include "base/NFileName.h"
#include "base/NString.h"
#include "modeller/shell/NDialogLayout.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace platform::ui {
class NWindow;
}
using platform::ui::NWindow;

// Texts. A dialog without the control changes nothing and reads the empty text.
void SetControlText(NWindow& dialog, int id, const NString& text);
void SetControlNString(NWindow& dialog, int id, NString text);
NString GetControlText(const NWindow& dialog, int id);
// The window's own text becomes the prefix followed by its control's text.
void SetWindowTextFromControl(NWindow& window, int id, const NString& prefix);
// Empties the box; a negative selection adds "Aucune" first and selects it, else the
// item of that index is selected.
void FillComboBox(const NStringArray& texts, QComboBox& box, int selection);
// Checks the first button, unchecks the second and each further one whose id is not 0.
void CheckRadioButtons(NWindow& dialog, int checked, int unchecked, int third, int fourth, int fifth, int sixth);

// Typing check of an edit field after a change (NDialogLayout's CheckEditChange): a
// refused change goes back to the field's last accepted text with the caret set and shown;
// the text kept becomes the one a next refusal goes back to. Returns 1.
int ValidateEditInput(QLineEdit& edit, int kind, int maxLength);
// The text a refusal goes back to, for a field whose text the program sets.
void SetAcceptedEditText(QLineEdit& edit, const NString& text);

// Placing. Controls are named by id; id 0 is no control. Placed controls are shown.
void PlaceStatusLine(NWindow& dialog, int id, int bottom, int width);
void PlaceRow(NWindow& dialog, int labelId, int fieldId, int unitId, const NRowRects& rects);
// The label and unit texts are set, then the row is placed as GetLabelPairRects says.
void SetAndPlaceLabelPair(NWindow& dialog, int labelId, int fieldId, int unitId, const NRect& rect, int labelWidth,
                          const NString& label, const NString& unit);
// Keeps the control's position and height.
void SetControlWidth(NWindow& dialog, int id, int width);
// The button takes the dialog's font and goes to (right - 60, y), 60 x 20.
void PlaceButtonRight(NWindow& dialog, int id, int right, int y);
// Resizes the window, keeping its top-left corner, around a client area of that size.
void GrowWindow(NWindow& window, int width, int height);
// The client area ends at the control's right edge and 23 pixels below its bottom.
void PlaceBelow(NWindow& dialog, int id);
// Centres the window on another (on the screen when there is none), at 0 or more.
void CentreOnWindow(NWindow& window, const QWidget* on);

// Gives a control the colours of the scheme: background, text and its brush.
void ApplyControlColours(QWidget& control, const NControlColours& colours);

// Runs the open or the save dialog with the file's extension as the default, its path as
// the first name, and the filter (an empty one offers every file). On OK the file takes
// the chosen path and the result is true.
bool ChooseFileName(NWindow* owner, bool open, const NString& filter, NFileName& file);
