// NSWchData: the optical model of a glazed element, a stack of layers (panes,
// films, blinds) front first. It solves the stack for a beam by the
// net-radiation method, splits what each layer absorbs between the two sides and
// integrates the stack over the sky and the ground for diffuse radiation.
#pragma once

#include <memory>
#include <vector>

#include "modeller/thermal/NEngineItem.h"
#include "modeller/thermal/NSolarGeometry.h"

// Optical record of a whole stack with its derived totals D1 to D6 per side.
struct NSystemRecord {
    static constexpr int kDerivedCount = 6;
    // D1 the total passing to the far side, D2 the same for diffuse radiation,
    // D3 and D4 the absorbed parts on the side of incidence and on the far side.
    enum Derived { D1, D2, D3, D4, D5, D6 };

    NExchangeData data;
    float derived[2][kDerivedCount] = {};
};

// The outside object that decides the shading configuration of an element.
class NShadingController {
public:
    virtual ~NShadingController() = default;
    // Whether the configuration changed since it was last asked.
    virtual bool HasChanged() = 0;
    // The setting for a time (seconds); a time within 1 s of the last one asked
    // gives the last setting.
    virtual float ComputeSetting(double time) = 0;
};

class NSWchData {
public:
    // Shading configurations of the diffuse tables: which shading layers are
    // taken out of the stack; 0 is the stack as it stands.
    static constexpr int kConfigurationCount = 4;
    static constexpr int kDevicesOut = 1;  // the layers of flag bit 0
    static constexpr int kBlindOut = 2;    // the blind, flag bit 1
    // Records of a diffuse table: radiation from the sky and from the ground on
    // the front, the two by the element's view factors on the front, and the
    // room's radiation on the back.
    enum DiffuseRecord { kSky = 0, kGround = 1, kFront = 2, kBack = 3, kDiffuseRecordCount = 4 };
    // What the layer searches give when no layer qualifies.
    static constexpr int kNone = -1;
    // Result of a solve stopped by a zero pivot.
    static constexpr int kPivotFailure = 19991;

    NSWchData();
    ~NSWchData();
    NSWchData(const NSWchData&) = delete;
    NSWchData& operator=(const NSWchData&) = delete;

    // Elements alive in the program.
    static int GetLiveCount();
    // Diffuse integrations run in the program.
    static int GetDiffuseCount();

    NSunPosition& GetOrientation() { return m_orientation; }
    void AddLayer(const NExchangeData& layer);
    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
    NExchangeData& GetLayer(int i) { return m_layers.at(static_cast<size_t>(i)); }
    const NExchangeData& GetLayer(int i) const { return m_layers.at(static_cast<size_t>(i)); }
    void SetProfile(std::unique_ptr<NSolarProfile> profile);
    NSolarProfile* GetProfile() const { return m_profile.get(); }
    // Shared, not owned.
    void SetController(NShadingController* controller) { m_controller = controller; }
    NSystemRecord& GetSystem() { return m_system; }
    const NSystemRecord& GetSystem() const { return m_system; }

    // Layers that are not fully transparent or carry scattering terms.
    int FirstActiveLayer() const;
    int LastActiveLayer() const;
    // Layers whose second real is not 0.
    int FirstMassiveLayer() const;
    int LastMassiveLayer() const;
    // The first with a direct-to-scattered term above 5e-7 on either side.
    int FirstScatteringLayer() const;
    // Flag bit 0 of the layer.
    int FirstShadingLayer() const;
    // Flag bit 1 of the layer.
    int FirstBlindLayer() const;
    double TotalResistance() const;
    // Keeps, in order, the layers that are not fully transparent.
    void DropClearLayers();
    // Attenuates every layer by the angle factors at the incidence cosine.
    void ApplyIncidence(float cosine);
    bool HasScatteringLayers() const;

    bool IsUpToDate(int day, int hour) const;
    void SetKey(int day, int hour);
    // The key test, then the controller's answer when there is one.
    bool NeedsUpdate(int day, int hour);

    // Layers, system record, sky and ground terms and orientation; the copy
    // recomputes at its next use and shares the controller.
    void CopyFrom(const NSWchData& other);

    // D1 = t0 + t2/2 + t3, D2 = t5 + t6/2, D3 to D6 = 0 on both sides.
    static void DeriveTotals(NSystemRecord& record);
    // With w < 0.995, every term of both sides becomes w own + (1 - w) other.
    static void Blend(NSystemRecord& record, const NSystemRecord& other, float w);
    // D1, D3 and D4 of both sides from the layers' absorbed shares and resistances.
    void SplitAbsorbed(NSystemRecord& system) const;
    // The stack for the sun at this azimuth and height (degrees) into the
    // result and the layers' absorbed shares; 0, or 19991 for a zero pivot.
    int SolveBeam(float sunAzimuth, float sunHeight, NSystemRecord& result, int configuration = 0);
    // The same for a beam of that incidence cosine, the blind weighted by the
    // share (1 fully in the stack), the layers of the configuration taken out.
    int SolveAtIncidence(float cosine, float blindOpenness, NSystemRecord& result, int configuration = 0);

    // The four diffuse tables, and the system record's diffuse terms from the
    // stack as it stands: t5 transmittance, t6 absorptance, t7 reflectance, D2,
    // and D5 and D6 the absorbed parts on the side of incidence and the far side.
    // Each term is the mean over the incidence angles weighted by
    // cos(angle) sin(angle) over the visible part of the sky or the ground; the
    // direct terms stay those of normal incidence. 0, or 19991.
    int ComputeDiffuse();
    // Configuration 0 to 3, record kSky to kBack.
    const NSystemRecord& GetDiffuseRecord(int configuration, int record) const;
    // t5, t6, t7, D2, D5 and D6 of the front of the sky and the ground records.
    const float* GetSkyTerms() const { return m_skyTerms; }
    const float* GetGroundTerms() const { return m_groundTerms; }
    // The element's properties at a time: the tables recomputed when
    // NeedsUpdate says so, the beam for the sun (when up), and the sky and the
    // front diffuse records; the controller's setting (1 without one) is the
    // share of the shading devices in place. 0, or 19991.
    int ComputeProperties(double time, float sunAzimuth, float sunHeight, bool sunUp, NSystemRecord& beam,
                          NSystemRecord& sky, NSystemRecord& diffuse);

private:
    // The absorbed share t8 of a side on the element's own layers, from the
    // solution over the compacted copy.
    void StoreAbsorbed(int side, const NSWchData& copy, const std::vector<float>& u);

    NSunPosition m_orientation;
    std::vector<NExchangeData> m_layers;
    std::unique_ptr<NSolarProfile> m_profile;
    NSystemRecord m_system;
    NSystemRecord m_tables[kConfigurationCount][kDiffuseRecordCount];
    float m_skyTerms[6] = {};
    float m_groundTerms[6] = {};
    int m_keyDay = 4;
    int m_keyHour = 4;
    bool m_forceUpdate = false;
    NShadingController* m_controller = nullptr;
};
