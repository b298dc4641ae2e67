// The equipment dialog's shape, bands, power modes and percentage balance.

#include "modeller/windows/NEquipmentRules.h"

#include "model/NBRepData.h"
#include "model/NOTypData.h"

#include <algorithm>

namespace {

constexpr int kGroupWidth = 230;
constexpr int kBandHeight = 37;
constexpr int kFirstBandHeight = 57;
constexpr int kSplitBandHeight = 97;

}  // namespace

// Copies every flag the other rules read, so they work on the shape alone; a later change to the
// object needs a new shape.
NEquipmentShape GetEquipmentShape(const NBRepData& model, const NOTypData& object, int editMode) {
    NEquipmentShape shape;
    shape.regulator = object.IsClassSR();
    shape.inAirVolume = model.IsOwnerAirVolume(&object);
    shape.pai = object.IsPAI();
    shape.tai = object.IsTAI();
    shape.mai = object.IsMAI();
    shape.vol = object.IsVOL();
    shape.bod = object.IsBOD();
    shape.hre = object.IsHRE();
    shape.secondState = object.GetFlag(7);
    shape.editMode = editMode;
    return shape;
}

bool IsRegulatorType(const NEquipmentShape& shape) {
    return shape.pai || shape.tai;
}

bool IsPowerModeChoiceOffered(const NEquipmentShape& shape) {
    return shape.pai || shape.editMode == 4 ||
           (shape.regulator && shape.inAirVolume && !shape.vol && !shape.mai && !shape.pai);
}

// In an air volume the four types of kind 0 are tested before PAI, so they win if both are set.
// Outside one, kind 0 is never returned.
int GetPowerModeListKind(const NEquipmentShape& shape) {
    if (shape.inAirVolume) {
        if (shape.tai || shape.hre || shape.mai || shape.vol) return 0;
        return shape.pai ? 1 : 2;
    }
    return shape.tai || shape.pai ? 1 : 2;
}

// Any kind other than 0 gives mode 7, with mode 6 before it when `tai` is set.
std::vector<int> GetOfferedPowerModes(int kind, bool tai) {
    if (kind == 0) return {3, 4, 5};
    std::vector<int> modes;
    if (tai) modes.push_back(6);
    modes.push_back(7);
    return modes;
}

NString GetPowerModeText(int code) {
    const NString* texts[] = {&NS_POWER_MODE_NONE,     &NS_POWER_MODE_ADDITION, &NS_POWER_MODE_EXTRACTION,
                              &NS_POWER_MODE_FIXATION, &NS_POWER_MODE_LINEAR,   &NS_POWER_MODE_CONSTANT,
                              &NS_POWER_MODE_POWER_LAW};
    if (code < 2 || code > 8) return NString();
    // The table starts at code 2, so code 2 reads entry 0 and code 8 the last, entry 6.
    return *texts[code - 2];
}

// Finds bands that are not made too, so check `made`. The pointer goes into `bands` and is lost
// when that vector changes.
const NEquipmentBand* NEquipmentLayout::FindBand(int firstGroup) const {
    for (const NEquipmentBand& band : bands) {
        if (band.first == firstGroup) return &band;
    }
    return nullptr;
}

NEquipmentLayout LayoutEquipmentDialog(const NEquipmentShape& shape, int top) {
    NEquipmentLayout layout;
    const bool volumes = !shape.inAirVolume && IsRegulatorType(shape);
    const struct {
        int first, second, height;
        bool made;
    } bands[] = {
        {1061, 1081, kFirstBandHeight, true},
        {1062, 1063, kBandHeight, volumes},
        {1813, 1815, kBandHeight, shape.pai},
        {1824, 1821, kBandHeight, true},
        {1826, 1828, shape.regulator ? kBandHeight : kSplitBandHeight, true},
        {1830, 1832, kBandHeight, shape.inAirVolume},
    };
    int y = top + 1;
    // The top of the last made band. With top 0 and every shape flag false, the bands made start
    // at 1, 59 and 97, and band 1830, not made, goes back to 97.
    int lastTop = y;
    for (const auto& b : bands) {
        NEquipmentBand band;
        band.first = b.first;
        band.second = b.second;
        band.made = b.made;
        // A band not made stands where the next one starts; the energy band at the top of
        // the band before it.
        const int bandTop = b.made || b.first != 1830 ? y : lastTop;
        // The two groups lie one pixel apart: x runs from 0 to 230 and from 231 to 461.
        band.firstRect = {0, bandTop, kGroupWidth, bandTop + b.height};
        band.secondRect = {kGroupWidth + 1, bandTop, 2 * kGroupWidth + 1, bandTop + b.height};
        if (b.made) {
            lastTop = y;
            y += b.height + 1;
        }
        layout.bands.push_back(band);
    }
    layout.onOffRadios = shape.inAirVolume && !shape.mai;
    layout.secondStateRadios = layout.onOffRadios && shape.secondState;
    layout.percentRows = !shape.regulator;
    layout.setPointCombo = shape.regulator && !shape.mai;
    return layout;
}

NPercentSplit SplitFromValues(const double values[4]) {
    NPercentSplit split;
    // Starting just above zero avoids a division by zero: four zero values give parts 0, 0, 0 and
    // a fourth of 100.
    double total = 1e-7;
    for (int i = 0; i < 4; ++i) total += values[i];
    // The cast truncates, so the small addition keeps whole results whole: values 1, 1, 1, 1 give
    // 24.9999994 before it and 25 after. What truncation drops goes to the fourth part: 1, 1, 1, 0
    // becomes 33, 33, 33, 1.
    for (int i = 0; i < 3; ++i) split.parts[i] = static_cast<int>(values[i] * 100.0 / total + 1e-5);
    BalanceSplit(split, -1);
    return split;
}

void BalanceSplit(NPercentSplit& split, int edited) {
    const int remainder = 100 - split.parts[0] - split.parts[1] - split.parts[2];
    split.parts[3] = std::max(0, remainder);
    for (int i = 0; i < 3; ++i) {
        // Value plus remainder is 100 less the other two parts. Parts 30, 20, 10 leave 40, so with
        // part 0 edited the other bounds become 60 and 50. The edited part's own bound does not
        // depend on its value and can stay.
        if (i != edited) split.bounds[i] = split.parts[i] + remainder;
    }
}
