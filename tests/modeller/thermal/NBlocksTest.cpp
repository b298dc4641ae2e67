// The gathering and face blocks: extremes and sums of a block of kind 45, the
// variables and flows of an equipment system, the sun mask of a face and the
// area shares of the faces of an air volume.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/NEntityData.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NSystData.h"
#include "modeller/thermal/NThermalEngine.h"
#include "modeller/thermal/VoluData.h"

namespace {

// An item that only carries values of some codes.
class ValueBlock : public NBloc45Data {
public:
    // AddVariable returns the position of the new record, and the value is then written at that
    // position. Each pair is a code and its value, so an item can carry any codes without
    // DefineVariables.
    ValueBlock(std::initializer_list<std::pair<int, float>> values) {
        for (const auto& v : values) SetVariableValue(AddVariable(v.first, true, 0.0f, 0.0f), v.second);
    }
};

class Options : public ::testing::Test {
protected:
    // The options are global and a test may write to them, so they are read again before and after
    // each test to keep one from influencing the next.
    void SetUp() override { ReadModelOptions(nullptr); }
    void TearDown() override { ReadModelOptions(nullptr); }
};

using GatheringBlock = Options;

TEST_F(GatheringBlock, ExtremesAndSignedSumsOfItsLinks) {
    CavityOptionFromFlag0 = 1;
    NBloc45Data block;
    block.DefineVariables();
    // With no links the extremes keep their starting values, the minimum at 1e7 and the maximum at
    // -1e7, which any ordinary first value replaces.
    block.GatherLinkedValues();
    EXPECT_EQ(block.GetEntryValue(0), 10000000.0f);
    EXPECT_EQ(block.GetEntryValue(1), -10000000.0f);

    ValueBlock a{{310, 21.0f}, {780, 5.0f}, {790, 1.5f}};
    ValueBlock b{{310, 18.0f}, {780, -2.0f}};
    ValueBlock c{{780, 3.0f}, {790, -0.5f}};  // no temperature: counts as -9123
    for (NEngineItem* item : {static_cast<NEngineItem*>(&a), static_cast<NEngineItem*>(&b),
                              static_cast<NEngineItem*>(&c)})
        block.AddLinkedBlock(item);
    block.GatherLinkedValues();
    EXPECT_EQ(block.GetEntryValue(0), NBloc45Data::kMissingTemperature);
    EXPECT_EQ(block.GetEntryValue(1), 21.0f);
    // Positive and negative values are summed apart. Code 780 gives 5 + 3 = 8 in entry 8 and -2 in
    // entry 9; code 790 gives 1.5 in entry 10 and -0.5 in entry 11.
    EXPECT_EQ(block.GetEntryValue(8), 8.0f);
    EXPECT_EQ(block.GetEntryValue(9), -2.0f);
    EXPECT_EQ(block.GetEntryValue(10), 1.5f);
    EXPECT_EQ(block.GetEntryValue(11), -0.5f);
    // Gathering again starts from 0.
    block.GatherLinkedValues();
    // If the sums were not cleared first, this would be 16.
    EXPECT_EQ(block.GetEntryValue(8), 8.0f);
}

using SystemBlock = Options;

TEST_F(SystemBlock, VariablesByClassAndType) {
    struct Case {
        const char* key;
        std::vector<int> codes;
    };
    // The codes are listed in record order and repeated where a code has two records. The keys
    // OSRMAI and OSRXYZ define no variable, and that is still a success returning 0.
    const Case cases[] = {
        {"OSRMAI", {}},
        {"OSRTAI", {780, 780, 975, 978}},
        {"OSRHRE", {790, 790, 975, 978}},
        {"OSRXYZ", {}},
        {"OCRBOD", {790, 790, 780, 780}},
        {"OCREQP", {790, 790, 780, 780, 975, 978}},
        {"OCRLMP", {780, 780, 975, 978}},
    };
    for (const Case& c : cases) {
        NEntityData entity;
        entity.SetKey(NString(c.key));
        NSystData system;
        system.SetEntity(&entity, nullptr);
        EXPECT_EQ(system.DefineVariables(), 0) << c.key;
        std::vector<int> codes;
        for (int p = 0; p < system.GetVariableCount(); ++p) {
            codes.push_back(system.GetRecord(p).code);
            EXPECT_FALSE(system.GetRecord(p).flags & NVariableRecord::kEnabled) << c.key;  // no owner object
        }
        // Comparing whole lists checks the number, the order and the repeats at once.
        EXPECT_EQ(codes, c.codes) << c.key;
    }
}

TEST_F(SystemBlock, LinkedFlowsThroughEfficiencyAndFactors) {
    NEntityData entity;
    entity.SetKey(NString("OCREQP"));
    NLinkData sensible;
    sensible.SetKindCode(24);
    sensible.AddVariable(310, false, 0.0f, 0.0f);
    sensible.SetVariableValue(0, 100.0f);
    NLinkData moisture;
    moisture.SetKindCode(24);
    moisture.AddVariable(330, false, 0.0f, 0.0f);
    moisture.SetVariableValue(0, 10.0f);

    NSystData system;
    system.SetEntity(&entity, nullptr);
    system.DefineVariables();
    system.AddLink(&sensible);
    system.AddLink(&moisture);
    system.SetEfficiency(0.5f);
    system.SetFactors(2.0f, 3.0f);
    // Gathering reads the links, the efficiency and the factors, so it comes after all of them are
    // set. The sums 100 and 10 are divided by 0.5 into 200 and 20; entry 4 is then 220 x 2 x 0.1 =
    // 44 and entry 5 is 220 x 3 = 660.
    system.GatherLinkedValues();
    EXPECT_EQ(system.GetEntryValue(0), 100.0f);
    EXPECT_EQ(system.GetEntryValue(1), 10.0f);
    EXPECT_NEAR(system.GetEntryValue(2), 200.0, 1e-3);
    EXPECT_NEAR(system.GetEntryValue(3), 20.0, 1e-4);
    EXPECT_NEAR(system.GetEntryValue(4), (200.0 + 20.0) * 2.0 * 0.1, 1e-3);
    EXPECT_NEAR(system.GetEntryValue(5), (200.0 + 20.0) * 3.0, 1e-2);

    // An efficiency of 0 divides nothing and is reported.
    NThermalEngine engine;
    // CurrentEngine is a global pointer and the engine is local, so the old pointer must be put
    // back before the test ends or it would dangle. The checks in between are EXPECT ones, which
    // do not leave the function early.
    NThermalEngine* const previous = CurrentEngine;
    CurrentEngine = &engine;
    system.SetEfficiency(0.0f);
    system.GatherLinkedValues();
    EXPECT_EQ(system.GetEntryValue(0), 100.0f);
    // The plain sum in entry 0 is still gathered, while the divided one becomes 0 instead of
    // infinity.
    EXPECT_EQ(system.GetEntryValue(2), 0.0f);
    EXPECT_EQ(engine.GetErrorCount(), 1);
    CurrentEngine = previous;
}

using FaceBlock = Options;

TEST_F(FaceBlock, MaskSectorsWrapWithinTheTable) {
    // Sectors are 10 degrees wide and start at -180: 175 gives 355 / 10, so 35, and -169 gives 11
    // / 10, so 1. At 180 the result would be 36, one past the table, and wraps to 0.
    const struct {
        float azimuth;
        int sector;
    } cases[] = {{175.0f, 35}, {-180.0f, 0}, {180.0f, 0}, {0.0f, 18}, {-175.0f, 0}, {-171.0f, 0}, {-169.0f, 1}};
    for (const auto& c : cases) EXPECT_EQ(NFace12Data::MaskSector(c.azimuth), c.sector) << c.azimuth;
}

TEST_F(FaceBlock, SunAtOrBelowTheMaskLeavesTheFaceShaded) {
    NFace12Data face;
    face.AddFace(NFaceRecord{});
    EXPECT_EQ(face.DefineVariables(0), 0);
    // One height for each of the 36 sectors, 5 everywhere but 30 in the last.
    std::vector<float> mask(36, 5.0f);
    mask[35] = 30.0f;
    // At azimuth 175 the mask is 30: a sun at 30 is shaded, at 31 it is lit. Azimuth 180 wraps to
    // sector 0, where a sun at 5 only equals the mask and is shaded. The first case has no mask
    // and is lit at 10.
    const struct {
        bool masked;
        float azimuth, height, sunlit;
    } cases[] = {{false, 175.0f, 10.0f, 1.0f}, {true, 175.0f, 30.0f, 0.0f}, {true, 175.0f, 31.0f, 1.0f},
                 {true, 180.0f, 5.0f, 0.0f},   {true, 0.0f, 6.0f, 1.0f}};
    for (const auto& c : cases) {
        NFace12Data f;
        f.AddFace(NFaceRecord{});
        f.DefineVariables(0);
        if (c.masked) f.SetMask(mask);
        f.SetEntryValue(NFace12Data::kEntrySunAzimuth, c.azimuth);
        f.SetEntryValue(NFace12Data::kEntrySunHeight, c.height);
        // Starting from -1, which is neither lit nor shaded, shows that the entry was really
        // computed.
        f.SetEntryValue(NFace12Data::kEntrySunlit, -1.0f);
        f.ComputeDependentValues(0);
        EXPECT_EQ(f.GetEntryValue(NFace12Data::kEntrySunlit), c.sunlit) << c.azimuth << " " << c.height;
    }
    // 990 stays disabled, 510 is enabled.
    EXPECT_FALSE(face.GetRecord(face.FindRecord(990)).flags & NVariableRecord::kEnabled);
    EXPECT_TRUE(face.GetRecord(face.FindRecord(510)).flags & NVariableRecord::kEnabled);
}

TEST_F(FaceBlock, AreaSharesOverTheSharingFaces) {
    NFace12Data block;
    NFaceRecord face;
    face.area = 1.0f;
    face.factor = 0.5f;
    block.AddFace(face);
    face.area = 3.0f;
    block.AddFace(face);
    // A face of kind 0 takes no share and does not enter the total, which stays 1 + 3 = 4. The
    // shares are 1 / 4 and 3 / 4, and the second times its factor 0.5 gives 0.375. The same local
    // record is changed between calls, so each AddFace has to keep its own copy.
    face.kind = 0;
    block.AddFace(face);
    block.PrepareStep();
    EXPECT_FLOAT_EQ(block.GetFace(0).areaShare, 0.25f);
    EXPECT_FLOAT_EQ(block.GetFace(1).areaShare, 0.75f);
    EXPECT_FLOAT_EQ(block.GetFace(1).shareFactor, 0.375f);
    EXPECT_EQ(block.GetFace(2).areaShare, 0.0f);
}

}  // namespace
