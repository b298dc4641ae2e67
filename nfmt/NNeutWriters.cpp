// The neutral-format entity writers of NNeutFrmt: areas, materials, coatings,
// layers, zones, volumes, regulations, polygons, walls, windows and doors.
#include <climits>
#include <cmath>

#include "base/NConstants.h"
#include "model/NKeywords.h"
#include "nfmt/NNeutFrmt.h"
#include "geometry/NRL3D.h"

namespace {

// Turns entity descriptions held as text into LET and ADD command lines on m_nfmt. A writer first
// gets names for its parts from BuildVariableName or a Define call, then writes the lines that
// define them, and last joins those names into the value of the entity's own line. Required fields
// are joined by position, and optional ones are appended at the end. The zone, volume and
// regulation writers stop at an empty required argument before they write anything, whereas the
// wall, window and door writers record failed checks through NChecks and write their lines all the
// same.
const char kSmallSurface[] = "Too small surface for ";
const char kEmptyName[] = "Empty name";
const char kEmptyNameX[] = "xEmpty name";
const char kEmptySetPoint[] = "xEmpty set point";
const char kEmptyVolume[] = "xEmpty volume";
const char kNoFirstVolume[] = "No first volume for ";
const char kNoSecondVolume[] = "No second volume for ";
const char kNoWidth[] = "No width ";
const char kNoHeight[] = "No height ";
const char kBadPolygon[] = "NNeutFrmt::AddPolygon : no such face or point for ";
// AddVolume is given no size, so it passes this text as the volume to AddVolumeDimension, which
// refuses an empty one.
const char kVolumeLength[] = "9999";

constexpr int kEmptyNameCode = 18300;
constexpr int kNoFirstVolumeCode = 18301;
constexpr int kNoSecondVolumeCode = 18302;
constexpr int kEmptySetPointCode = 18304;
constexpr int kNoAreaCode = 9998;
constexpr int kFailure = 9999;

const NString kEmptyRecord;

// The optional result of the zone and volume writers.
int Report(int value, const char* text, int* code, NString* message) {
    // Both outputs are optional. A null text leaves the caller's message as it was, so a success
    // sets the code to 0 but does not clear an older message.
    if (code) *code = value;
    if (message && text) *message = text;
    return value;
}

// The checks of the wall, window and door writers: each failure overwrites the
// one before.
class NChecks {
public:
    // The references bind to the caller's objects or, for a null pointer, to m_ownCode and m_own,
    // so the checks can write without testing again. A copy of this object would still refer to
    // what the source refers to, including the source's own members.
    NChecks(int* code, NString* message)
        : m_code(code ? *code : m_ownCode), m_message(message ? *message : m_own) {
        m_code = 0;
        m_message.Clear();
    }
    // A null failure changes the code but keeps the text of an earlier check. A wall with an empty
    // first volume and an empty area ends with code 9998 and the text about the first volume.
    void Require(const NString& text, int code, const char* failure) {
        if (!text.IsEmpty()) return;
        m_code = code;
        if (failure) m_message = failure;
    }
    // Must follow the last Require, because a later failure would replace the text together with
    // the name. When no check fails the message is the bare name, so success shows in the code 0
    // and not in an empty message.
    void Close(const NString& name) { m_message = m_message + name; }
    // The checks of a window or a door; the last failing one gives the code.
    void RequireOpening(const NString& firstVolume, const NString& secondVolume, const NString& width,
                        const NString& height, const NString& name) {
        Require(firstVolume, kNoFirstVolumeCode, kNoFirstVolume);
        Require(secondVolume, kNoSecondVolumeCode, kNoSecondVolume);
        // A missing width or height gives the same code as a missing second volume, 18302; the
        // message text tells them apart.
        Require(width, kNoSecondVolumeCode, kNoWidth);
        Require(height, kNoSecondVolumeCode, kNoHeight);
        Close(name);
    }

private:
    int m_ownCode = 0;
    NString m_own;
    int& m_code;
    NString& m_message;
};

// trunc(ratio * 100), taken in double from the single-precision number, so that
// 0.29 gives 28 as the float 0.29 does; out-of-range results stop at the int limits.
NString TruncatedPercent(const NString& ratio) {
    // The product has to be formed in double: 0.29 is held as about 0.28999999, which gives
    // 28.999999 and so 28, while a float product would round up to 29.
    return TruncatedPercentText(static_cast<double>(ratio.ToReal()) * 100.0);
}

NString Join(const NString& a, const NString& b) {
    // Empty operands keep their separator, so a missing field leaves an empty slot and the fields
    // after it stay in position.
    return a + NS_SEMICOLON + b;
}

}  // namespace

int NNeutFrmt::AppendListItem(const NString& text, NString& target) {
    // Unlike Join, this drops an empty item with its separator. The target should already hold its
    // first item, because the separator is put in front of the new one.
    if (!text.IsEmpty()) target = Join(target, text);
    return 0;
}

NString NNeutFrmt::SetArea(const NString& area) {
    // The warning does not stop the work: an area of 0.0005 is reported and still defined.
    if (area.ToReal() < 0.001f) AddWarning(0, NString(kSmallSurface) + area);
    return DefineValue(NS_AREA, area);
}

NString NNeutFrmt::AddMaterial(const NString& name, const NString& conductivity, const NString& capacity,
                               const NString& density) {
    // An empty name is replaced by a built one, so later lines must refer to the returned name and
    // not to the argument.
    const NString material = name.IsEmpty() ? BuildVariableName(NS_MATERIAL, NS_EMPTY) : name;
    m_nfmt.AddCommandLine(NS_LET, material, NS_MATERIAL, Join(Join(conductivity, capacity), density));
    return material;
}

NString NNeutFrmt::AddCoating(const NString& absorption, const NString& emission,
                              const NString& coefficient) {
    // The Define calls stand in statements of their own, which fixes their order; as arguments of
    // one Join call they could run in any order. The value below lists the results the other way
    // round: absorption, emission, coefficient. Emission is the one without a default here.
    const NString c = DefineThermalExcCoeff(coefficient.IsEmpty() ? NString("99") : coefficient);
    const NString e = DefineEmission(emission);
    const NString a = DefineAbsorption(absorption.IsEmpty() ? NString("0.6") : absorption);
    const NString value = Join(Join(a, e), c);
    // A coating with the same value is reused. NS_MARK_N is the answer that means none was found,
    // and only then are a new name and a LET line made.
    NString coating = m_nfmt.GetNameFromTypeAndCommand(NS_COATING, value);
    if (coating.IsEqual(NS_MARK_N)) {
        coating = BuildVariableName(NS_COATING, NS_EMPTY);
        m_nfmt.AddCommandLine(NS_LET, coating, NS_COATING, value);
    }
    return coating;
}

NString NNeutFrmt::AddLayer(const NString& material, const NString& thickness) {
    // There is no search for an equal layer as in AddCoating: two calls with the same material and
    // thickness write two LET lines.
    const NString layer = BuildVariableName(NS_LAYER, NString("X"));
    const NString length = DefineLength(thickness);
    m_nfmt.AddCommandLine(NS_LET, layer, NS_LAYER, Join(material, length));
    return layer;
}

int NNeutFrmt::AddZone(const NString& name, int* code, NString* message) {
    if (name.IsEmpty()) return Report(kEmptyNameCode, kEmptyName, code, message);
    m_nfmt.AddCommandLine(NS_ADD, name, NS_ZONE, NS_EMPTY);
    return Report(0, nullptr, code, nullptr);
}

int NNeutFrmt::AddVolumeDimension(const NString& name, const NString& zone, const NString& volume, int* code,
                                  NString* message) {
    if (name.IsEmpty()) return Report(kEmptyNameCode, kEmptyNameX, code, message);
    if (volume.IsEmpty()) return Report(kFailure, kEmptyVolume, code, message);
    const NString dimension = BuildVariableName(NS_DIMENSION, NS_EMPTY);
    const NString unit = GetUnitLengthName();
    // The volume figure is entered as a length, followed twice by the unit length name, so a
    // single number fills all three places of the dimension.
    m_nfmt.AddCommandLine(NS_LET, dimension, NS_DIMENSION, Join(Join(DefineLength(volume), unit), unit));
    NString value = dimension;
    // Without a zone the value is the dimension name alone, with no trailing separator.
    AppendListItem(zone, value);
    m_nfmt.AddCommandLine(NS_ADD, name, NS_VOLUME, value);
    m_nfmt.AddCommandLine(NS_LET, BuildVariableName(NS_MIRROR, name), NS_MIRROR, name);
    return Report(0, nullptr, code, nullptr);
}

int NNeutFrmt::AddVolume(const NString& name, const NString& zone, const NString& setPoint, int* code,
                         NString* message) {
    if (name.IsEmpty()) return Report(kEmptyNameCode, kEmptyNameX, code, message);
    if (setPoint.IsEmpty()) return Report(kEmptySetPointCode, kEmptySetPoint, code, message);
    // Null outputs lose nothing here: the name has been checked and the volume text is a non-empty
    // constant, so neither nested call can reach its failure return. The dimension call comes
    // first so that the volume's ADD line precedes its regulation.
    AddVolumeDimension(name, zone, NString(kVolumeLength), nullptr, nullptr);
    AddRegulation(name, NS_FIXATION, NS_ONE, setPoint, nullptr, nullptr);
    return Report(0, nullptr, code, nullptr);
}

int NNeutFrmt::AddRegulation(const NString& volume, const NString& kind, const NString& power,
                             const NString& temperature, int* code, NString* message) {
    if (volume.IsEmpty()) return Report(kEmptyNameCode, kEmptyNameX, code, message);
    const NString regulator = BuildVariableName(NS_HEATER, NS_EMPTY);
    const NString powerName = BuildVariableName(NS_POWER, volume);
    const NString setPoint = BuildVariableName(NS_TEMPERATURE, volume);
    // The power and temperature lines are written for every kind. A kind that is neither
    // NS_FIXATION nor NS_HEATER gets these two lines, no regulator line, and still returns 0.
    m_nfmt.AddCommandLine(NS_LET, powerName, NS_POWER, power);
    m_nfmt.AddCommandLine(NS_LET, setPoint, NS_TEMPERATURE, temperature);
    if (kind.IsEqual(NS_FIXATION))
        m_nfmt.AddCommandLine(NS_ADD, regulator, NS_REGULATOR, Join(Join(volume, NS_FIXATION), setPoint));
    else if (kind.IsEqual(NS_HEATER))
        m_nfmt.AddCommandLine(NS_ADD, regulator, NS_HEATER, Join(Join(volume, power), setPoint));
    return Report(0, nullptr, code, nullptr);
}

int NNeutFrmt::AddPolygon(const NString& name, const int* index, const NPolyMesh3D& store,
                          NString& polygonName) {
    // A null or negative index means that the entity has no polygon. That is no error, and
    // polygonName keeps the caller's value.
    if (!index || *index < 0) return 0;
    // A face or point outside the store would read beyond it: refuse the
    // polygon before anything of it is written.
    const bool faceExists = *index < store.GetFaceCount();
    // Starting from faceExists makes a missing face fail the same test as a missing point, and
    // Faces is not indexed in that case.
    bool pointsExist = faceExists;
    if (faceExists)
        for (int32_t point : store.Faces[*index].Indexes)
            if (!store.Points.GetAt(point)) pointsExist = false;
    if (!pointsExist) {
        AddError(kFailure, NString(kBadPolygon) + name);
        return kFailure;
    }
    // Cleared only after the checks, so a refused polygon also leaves the caller's name unchanged.
    polygonName.Clear();
    NString vertices;
    for (int32_t point : store.Faces[*index].Indexes) {
        // GetAt can be dereferenced without a test because the loop above has found every point of
        // this face.
        const NVec3& p = *store.Points.GetAt(point);
        NString x, y, z;
        x.SetFromReal(p.x);
        y.SetFromReal(p.y);
        z.SetFromReal(p.z);
        const NString vertex = BuildVariableName(NS_VERTEX, NS_EMPTY);
        m_nfmt.AddCommandLine(NS_ADD, vertex, NS_VERTEX, Join(Join(x, y), z));
        // The first vertex is taken as it is, since Join would put a separator in front of it.
        vertices = vertices.IsEmpty() ? vertex : Join(vertices, vertex);
    }
    polygonName = BuildVariableName(NS_POLYGON, NS_EMPTY);
    m_nfmt.AddCommandLine(NS_ADD, polygonName, NS_POLYGON, vertices);
    return 0;
}

int NNeutFrmt::AddWall(const NString& name, const NString& reference, const NString& sandwich,
                       const NString& firstVolume, const NString& secondVolume, const NString& polygonName,
                       const NString& area, const NString& slope, const NString& azimuth, int* code,
                       NString* message) {
    // The checks only report. The lines below are written whatever they find and the return value
    // is 0 in either case, so a caller learns of a missing volume or area through code and
    // message.
    NChecks checks(code, message);
    checks.Require(firstVolume, kNoFirstVolumeCode, kNoFirstVolume);
    checks.Require(secondVolume, kNoSecondVolumeCode, kNoSecondVolume);
    checks.Require(area, kNoAreaCode, nullptr);
    checks.Close(name);

    const NString sandwichName = BuildVariableName(NS_SANDWICH, NS_EMPTY);
    m_nfmt.AddCommandLine(NS_LET, sandwichName, NS_SANDWICH, sandwich);
    const NString areaName = SetArea(area);
    const NString panel = BuildVariableName(NS_PANEL, NS_EMPTY);
    m_nfmt.AddCommandLine(NS_LET, panel, NS_PANEL, Join(sandwichName, areaName));
    const NString slopeName = DefineSlope(slope);
    const NString azimuthName = DefineAzimuth(azimuth);
    // The nesting yields panel, azimuth, slope, first volume, second volume, in that order. An
    // empty volume keeps its slot.
    NString value = Join(Join(Join(Join(panel, azimuthName), slopeName), firstVolume), secondVolume);
    // Polygon goes before reference. As empty items leave no slot, a reference without a polygon
    // directly follows the second volume.
    AppendListItem(polygonName, value);
    AppendListItem(reference, value);
    m_nfmt.AddCommandLine(NS_ADD, name, NS_WALL, value);
    return 0;
}

int NNeutFrmt::AddWindow(const NString& name, const NString& reference, const NString& sandwichName,
                         const NString& firstVolume, const NString& secondVolume, const NString& polygonName,
                         const NString& width, const NString& height, const NString& slope,
                         const NString& unused, const NString& uFactor, const NString& glazedRatio, int* code,
                         NString* message) {
    // The temporary lives for this statement only, which is enough because it writes through to
    // the caller's code and message.
    NChecks(code, message).RequireOpening(firstVolume, secondVolume, width, height, name);

    // An empty sandwich gets a name of its own, defined nowhere.
    const NString sandwich = sandwichName.IsEmpty() ? BuildVariableName(NS_SANDWICH, NS_EMPTY) : sandwichName;
    const NString widthName = DefineLength(width);
    const NString heightName = DefineLength(height);
    // A ratio of 0.5 is passed on as the text 50.
    const NString percent = DefinePourcentage(TruncatedPercent(glazedRatio));
    const NString panel = BuildVariableName(NS_PANEL, NS_EMPTY);
    m_nfmt.AddCommandLine(NS_LET, panel, NS_PANEL, Join(Join(sandwich, widthName), heightName));
    const NString uName = DefineUFactor(uFactor);
    const NString slopeName = DefineSlope(slope);
    const NString azimuthName = DefineAzimuth(NString("90"));
    NString value = Join(Join(Join(Join(panel, azimuthName), slopeName), firstVolume), secondVolume);
    // These two fields are required by position and must be joined before the optional polygon and
    // reference, which would otherwise shift them.
    value = Join(Join(value, uName), percent);
    AppendListItem(polygonName, value);
    AppendListItem(reference, value);
    m_nfmt.AddCommandLine(NS_ADD, name, NS_WINDOW, value);
    return 0;
}

int NNeutFrmt::AddDoor(const NString& name, const NString& reference, const NString& sandwich,
                       const NString& firstVolume, const NString& secondVolume, const NString& polygonName,
                       const NString& width, const NString& height, const NString& slope,
                       const NString& azimuth, const NString& unused1, const NString& unused2, int* code,
                       NString* message) {
    NChecks(code, message).RequireOpening(firstVolume, secondVolume, width, height, name);

    // Here sandwich is the definition text and gets a new name and a LET line, as in AddWall.
    // AddWindow instead takes the name of a sandwich, so the two arguments are not
    // interchangeable.
    const NString sandwichName = BuildVariableName(NS_SANDWICH, NS_EMPTY);
    m_nfmt.AddCommandLine(NS_LET, sandwichName, NS_SANDWICH, sandwich);
    const NString widthName = DefineLength(width);
    const NString heightName = DefineLength(height);
    const NString panel = BuildVariableName(NS_PANEL, NS_EMPTY);
    m_nfmt.AddCommandLine(NS_LET, panel, NS_PANEL, Join(Join(sandwichName, widthName), heightName));
    const NString slopeName = DefineSlope(slope);
    const NString azimuthName = DefineAzimuth(azimuth);
    // The same five leading fields as a wall, but the panel is made from width and height instead
    // of an area name.
    NString value = Join(Join(Join(Join(panel, azimuthName), slopeName), firstVolume), secondVolume);
    AppendListItem(polygonName, value);
    AppendListItem(reference, value);
    m_nfmt.AddCommandLine(NS_ADD, name, NS_DOOR, value);
    return 0;
}
