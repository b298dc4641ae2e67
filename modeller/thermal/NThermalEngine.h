// NThermalEngine: the container of one nodal thermal calculation of a building.
// It owns the blocks, the links and the window exchanges of the network, reads
// its settings from the building model (option flags, period, building
// azimuth, cavity gas) and collects the errors of its blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/NErrorList.h"
#include "base/NString.h"
#include "modeller/thermal/NEngineItem.h"

class NBRepData;
class NSolarProfile;
class NWindData;

// Error code of what Init finds missing in the model.
constexpr int kEngineMissingData = 9999;

// Which block class a kind byte stands for, testing the bits in the order wall
// (0x04), cavity (0x10), system (0x01), block 45 (0x02), face block (0x20): its
// block code, or -1 for a kind byte with none of them.
int BlockCodeOfKindByte(uint8_t kindByte);

struct NSunDirection {
    float azimuth = 0.0f;  // degrees
    float height = 0.0f;   // degrees
};

// An exchange of the network: the shading profile it reads (owned by its
// item, not by the record), three words of its own and the layer's optical record.
struct NExchangeRecord {
    NSolarProfile* profile = nullptr;
    int32_t words[3] = {0, 0, 0};
    NExchangeData data;

    // Without a profile: false, angle and factor untouched. Otherwise the
    // profile's incidence cosine goes to angle; the factor is 0 when it is at
    // most 0, else the sunlit share when wanted, 1 when not. True when the
    // factor is below 0.999995.
    bool SolarShadeFactor(const NSunDirection& sun, float& angle, bool wanted, float& factor) const;
};

class NThermalEngine : public NErrorList {
public:
    NThermalEngine();
    ~NThermalEngine();
    NThermalEngine(const NThermalEngine&) = delete;
    NThermalEngine& operator=(const NThermalEngine&) = delete;

    // Reads the engine's settings from the model and makes this the current
    // container. What the model lacks (the model itself, its building object,
    // its gas class) is reported as an error and leaves the values it would
    // give at 0.
    void Init(int mode, const NString& title, NBRepData* model);
    // Clears the collected messages and the error count, then DeleteElements.
    void ClearNetwork();
    // Deletes every block, link and window exchange, and drops the exchange
    // records that point into them; returns false.
    bool DeleteElements();

    // The container owns what it is given.
    void AddBlock(std::unique_ptr<NBlocData> block);
    void AddLink(std::unique_ptr<NLinkData> link);
    void AddWindowExchange(std::unique_ptr<NWindData> exchange);
    void AddExchangeRecord(const NExchangeRecord& record);

    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    int GetLinkCount() const { return static_cast<int>(m_links.size()); }
    int GetWindowExchangeCount() const { return static_cast<int>(m_windowExchanges.size()); }
    int GetExchangeRecordCount() const { return static_cast<int>(m_exchanges.size()); }
    NExchangeRecord& GetExchangeRecord(int i) { return m_exchanges.at(static_cast<size_t>(i)); }

    float GetParameter() const { return m_parameter; }
    const NString& GetTitle() const { return m_title; }
    float GetGasValueA() const { return m_gasValueA; }
    float GetGasValueB() const { return m_gasValueB; }
    NBRepData* GetModel() const { return m_model; }

private:
    void Report(const char* french, const char* english);

    std::vector<NExchangeRecord> m_exchanges;
    std::vector<std::unique_ptr<NBlocData>> m_blocks;
    std::vector<std::unique_ptr<NLinkData>> m_links;
    std::vector<std::unique_ptr<NWindData>> m_windowExchanges;
    float m_parameter = 0.0f;
    NString m_title;
    float m_gasValueA = 0.0f;
    float m_gasValueB = 0.0f;
    NBRepData* m_model = nullptr;
};
