// The rules of the equipment and link dialog that need no window: the shape an equipment
// or regulator object gives the dialog, the bands of groups, the power modes offered and
// the balance of the percentage split.
#pragma once

#include "base/NString.h"
#include "platform/ui/NUiTypes.h"

#include <vector>

class NBRepData;
class NOTypData;

using platform::ui::NRect;

struct NEquipmentShape {
    bool regulator = false;    // class "SR"
    bool inAirVolume = false;  // the second regulator flag
    bool pai = false, tai = false, mai = false, vol = false, bod = false, hre = false;
    bool secondState = false;  // flag 7
    int editMode = 0;          // 4: the power-mode choice is always offered
};
NEquipmentShape GetEquipmentShape(const NBRepData& model, const NOTypData& object, int editMode);

// Regulator types that link two volumes.
bool IsRegulatorType(const NEquipmentShape& shape);
bool IsPowerModeChoiceOffered(const NEquipmentShape& shape);
// 0 for modes 3 to 5, 1 for 6 to 8 and 2 for their wider list.
int GetPowerModeListKind(const NEquipmentShape& shape);
// The codes of the modes listed for a kind, in code order.
std::vector<int> GetOfferedPowerModes(int kind, bool tai);
// The model's text of a power mode; empty for an unknown code.
NString GetPowerModeText(int code);

// A band of two groups.
struct NEquipmentBand {
    int first = 0;
    int second = 0;
    NRect firstRect;
    NRect secondRect;
    bool made = false;
};
struct NEquipmentLayout {
    std::vector<NEquipmentBand> bands;
    bool onOffRadios = false;
    bool secondStateRadios = false;
    bool percentRows = false;   // the four rows of the split in group 1828
    bool setPointCombo = false; // combo 1842
    const NEquipmentBand* FindBand(int firstGroup) const;
};
// Bands of 230-pixel groups; the first 1 pixel below `top`; a band not made takes no
// room, and the energy band then stands at the top of the power-variable band.
NEquipmentLayout LayoutEquipmentDialog(const NEquipmentShape& shape, int top);

// The split of a power into latent, short-wave, long-wave and convective parts.
struct NPercentSplit {
    int parts[4] = {0, 0, 0, 0};
    // Upper bounds of the spins of the first three parts.
    int bounds[3] = {100, 100, 100};
};
// From the four exchange values: the first three as integer percentages of their sum.
NPercentSplit SplitFromValues(const double values[4]);
// The fourth part from the first three; the spins of the parts other than `edited` (0 to
// 2, or -1 for none) are bounded by their value plus the remainder. The fourth part shown
// never goes below 0.
void BalanceSplit(NPercentSplit& split, int edited);
