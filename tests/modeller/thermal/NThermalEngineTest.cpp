// The thermal engine container: its settings read from a shipped building,
// what it reports when the building lacks its parts, the option flags and the
// period, the release of its network and the shading factor of an exchange.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "base/NMessageList.h"
#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NMateData.h"
#include "model/NOTypData.h"
#include "modeller/model/NModelTrace.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/thermal/NSolarGeometry.h"
#include "modeller/thermal/NThermalEngine.h"
#include "modeller/thermal/NWindData.h"

namespace {

// Looks for a fragment within each message line, so a test can name the part it cares about
// without fixing the whole wording. An empty list gives false.
bool HasError(const NThermalEngine& engine, const std::string& part) {
    const NMessageList& errors = engine.GetErrors();
    for (int i = 0; i < errors.GetCount(); ++i)
        if (std::string(errors.GetAt(i)->line.GetText()).find(part) != std::string::npos) return true;
    return false;
}

// Init and ReadModelOptions publish their results in globals, so the fixture sets up the model,
// edition and trace file for each test and undoes them afterwards.
class ThermalEngine : public ::testing::Test {
protected:
    void SetUp() override {
        // The edition is static state shared by the whole test program; TearDown sets Converter
        // again for the tests that follow.
        NVLibData::SetEdition(NVLibEdition::Modeller);
        model = std::make_unique<NBRepData>();
        // A temporary stream is open for both writing and reading, which lets TraceText read back
        // what the engine wrote, and it is removed when closed.
        m_trace = std::tmpfile();
        ASSERT_NE(m_trace, nullptr);
        SetModelTraceFile(m_trace);
    }
    // The model goes while the trace stream is still open, and the trace pointer is cleared before
    // fclose, so that nothing can write to a closed stream.
    void TearDown() override {
        model.reset();
        SetModelTraceFile(nullptr);
        std::fclose(m_trace);
        NVLibData::SetEdition(NVLibEdition::Converter);
        BuildingAzimuth = 0.0f;
    }

    // Two zones converted by Tessiv from examples/two_zones.
    void ReadShippedBuilding() {
        NString error;
        // A failed ASSERT in a helper leaves only the helper: the test is marked as failed, but
        // its body goes on.
        ASSERT_EQ(model->ReadDataFromFile(NString(TEST_DATA_DIR "/../model/two_zones.dvx"), error), 0)
            << error.GetText();
    }
    // Changes only the cell in the model's table. The flags in ModelOptions follow when
    // ReadModelOptions runs on the model again.
    void SetOptionTextA(const char* text) { model->GetTable().SetCell(2, 10, NString(text)); }
    // Returns everything traced since SetUp, not just what is new since the last call. The flush
    // and rewind are needed because a C stream must be repositioned between writing and reading.
    std::string TraceText() {
        std::fflush(m_trace);
        std::rewind(m_trace);
        std::string text;
        // The character stays an int until it has been compared with EOF; as a char, a 0xFF byte
        // could be taken for the end of the file.
        for (int c = std::fgetc(m_trace); c != EOF; c = std::fgetc(m_trace)) text.push_back(static_cast<char>(c));
        return text;
    }

    std::unique_ptr<NBRepData> model;

private:
    std::FILE* m_trace = nullptr;
};

TEST_F(ThermalEngine, InitialisedFromTheShippedBuilding) {
    ReadShippedBuilding();
    NThermalEngine engine;
    engine.Init(0, NString("Two zones"), model.get());
    EXPECT_EQ(engine.GetErrors().GetCount(), 0);
    EXPECT_EQ(engine.GetErrorCount(), 0);
    EXPECT_EQ(engine.GetSetting(), 0);
    EXPECT_STREQ(engine.GetTitle().GetText(), "Two zones");
    EXPECT_EQ(engine.GetModel(), model.get());
    // Init publishes the engine and its model through plain global pointers, so both must outlive
    // any use of those globals.
    EXPECT_EQ(CurrentEngine, &engine);
    EXPECT_EQ(OptionModel, model.get());

    const NOTypData* building = model->FindFirstOfType(NString("BUI"));
    ASSERT_NE(building, nullptr);
    // The orientation is the building's fourth value text, 1 in this file.
    EXPECT_STREQ(building->GetText(4).GetText(), "1");
    EXPECT_FLOAT_EQ(BuildingAzimuth, 1.0f);
    NEntityRef gas;
    model->ExecuteGetOrder(gas, NString("CLS"), NString("GAS"));
    // The first gas material, "Air": density 1.2 and its sixth value text.
    const auto* air = dynamic_cast<const NMateData*>(gas.GetEntity());
    ASSERT_NE(air, nullptr);
    EXPECT_STREQ(air->GetName().GetText(), "Air");
    EXPECT_FLOAT_EQ(engine.GetGasValueA(), 1.2f);
    EXPECT_FLOAT_EQ(engine.GetGasValueB(), air->GetText(6).ToReal());
    // The version cell holds "6.50g", which is not a number.
    EXPECT_EQ(engine.GetParameter(), 0.0f);

    // Option text A "XXxxxxxxxxXxxxxxxxxx", option text B "XXXXXXXxxxxx".
    EXPECT_EQ(ModelOptions[0], 1);
    // An 'X' reads as 1 and an 'x' as 0, counting characters from zero. Text A has its capitals at
    // 0, 1 and 10, which gives the words checked here; characters 4 and 5 are both small, so their
    // combined flag is 0.
    EXPECT_EQ(ModelOptions[1], 1);
    EXPECT_EQ(ModelOptions[2], 0);
    EXPECT_EQ(ModelOptions[10], 1);
    EXPECT_EQ(ModelOptions[kOptionCopyOfFlag0], 1);
    EXPECT_EQ(ModelOptions[kOptionFlag4Or5], 0);
    EXPECT_EQ(CavityOptionFromFlag0, 1);
    EXPECT_EQ(CavityOption7, 0);
    EXPECT_EQ(CavityOption10, 1);
    EXPECT_EQ(StudyFlag1 + StudyFlag2 + StudyFlag3 + StudyFlag6, 4);

    // Days row cells 17 to 24: 1 2 3 7 12 3 7 43.
    EXPECT_EQ(PeriodStart, (7.0 * 12 + 7 - 8) * 86400 + 3 * 3600);
    EXPECT_EQ(PeriodEnd, (7.0 * 43 + 7 - 8) * 86400 + 3 * 3600);
    // The first two cells, 1 and 2, are durations in hours, held in seconds.
    EXPECT_EQ(DurationA, 3600.0);
    EXPECT_EQ(DurationB, 7200.0);
}

TEST_F(ThermalEngine, ReportsWhatTheBuildingLacks) {
    struct Case {
        const char* removed;
        const char* reported;
        const char* notReported;
    };
    // The messages are in French by default and in a single-byte encoding, hence the \xE2 for the
    // accented letter. The escape ends before the 't', which is not a hexadecimal digit.
    const Case cases[] = {
        {"GAS", "classe de gaz (GAS)", "(BUI)"},
        {"BUI", "objet b\xE2timent (BUI)", "(GAS)"},
    };
    for (const Case& c : cases) {
        // Removing an entity alters the model, so each case starts from a freshly read building.
        model = std::make_unique<NBRepData>();
        ReadShippedBuilding();
        if (std::string(c.removed) == "BUI") {
            NOTypData* building = model->FindFirstOfType(NString("BUI"));
            ASSERT_NE(building, nullptr);
            model->RemoveEntity(building);
            ASSERT_EQ(model->FindFirstOfType(NString("BUI")), nullptr);
        } else {
            // Every gas material: the building file holds two.
            int removed = 0;
            // The query is run again after each removal instead of stepping on from an entity that
            // is gone. It finds the next remaining gas, and the loop ends when the result is
            // empty.
            for (NEntityRef gas; !model->ExecuteGetOrder(gas, NString("CLS"), NString("GAS")).IsEmpty(); ++removed)
                model->RemoveEntity(gas.GetEntity());
            ASSERT_EQ(removed, 2);
        }

        BuildingAzimuth = 45.0f;  // what a previous container left
        NThermalEngine engine;
        engine.Init(1, NString("t"), model.get());
        EXPECT_EQ(engine.GetErrors().GetCount(), 1) << c.removed;
        EXPECT_TRUE(HasError(engine, c.reported)) << c.removed;
        EXPECT_FALSE(HasError(engine, c.notReported)) << c.removed;
        if (std::string(c.removed) == "BUI") {
            EXPECT_EQ(BuildingAzimuth, 0.0f);
        } else {
            EXPECT_EQ(engine.GetGasValueA(), 0.0f);
        }
    }
    // Errors go to the trace as well as to the engine's list. The trace spans both passes, so the
    // message of the first one is still there.
    EXPECT_NE(TraceText().find("classe de gaz (GAS)"), std::string::npos);

    NThermalEngine noModel;
    // The language has to be chosen before Init, since Init is what writes the messages.
    noModel.SetFrenchFlag(0);
    noModel.Init(0, NString(), nullptr);
    EXPECT_TRUE(HasError(noModel, "no building model"));
    // The passes above left a real period and set options in the globals; an Init without a model
    // must put them back to zero.
    EXPECT_EQ(PeriodStart, 0.0);
    EXPECT_EQ(ModelOptions[0], 0);

    // An empty model has neither.
    NBRepData empty;
    NThermalEngine engine;
    engine.Init(0, NString(), &empty);
    EXPECT_EQ(engine.GetErrors().GetCount(), 2);
}

TEST_F(ThermalEngine, OptionFlagsOfTextA) {
    ReadShippedBuilding();
    struct Case {
        const char* text;
        int word;
        int value;
    };
    // Capitals at characters 4 and 14, counting from zero.
    const char* fourAndFourteen = "xxxxXxxxxxxxxxXxxxxx";
    const Case cases[] = {
        {fourAndFourteen, 4, 1},
        {fourAndFourteen, kOptionFlag4Or5, 1},
        {fourAndFourteen, 13, 0},  // character 13
        {fourAndFourteen, 14, 0},  // character 15: character 14 is not read
        {fourAndFourteen, kOptionCopyOfFlag0, 0},
        {"xxxxxXxxxxxxxxxxxxxX", kOptionFlag4Or5, 1},
        {"xxxxxXxxxxxxxxxxxxxX", 18, 1},  // character 19
        {"xxxxxxxxxxxxxxxxxxxx", kOptionFlag4Or5, 0},
        {"XX", 0, 1},  // a short text reads as 'x' beyond its end
        {"XX", 5, 0},
    };
    // Characters 0 to 13 keep their number as the word index, 14 is skipped, and 15 to 19 move
    // down by one, so character 19 lands in word 18. The combined flag is 1 when either character
    // 4 or 5 is a capital.
    for (const Case& c : cases) {
        SetOptionTextA(c.text);
        EXPECT_EQ(ReadModelOptions(model.get()), 0);
        EXPECT_EQ(ModelOptions[c.word], c.value) << c.text << " word " << c.word;
    }
    EXPECT_EQ(ModelOptionWordOfCharacter(14), -1);
    EXPECT_EQ(ModelOptionWordOfCharacter(15), 14);
    EXPECT_EQ(ModelOptionWordOfCharacter(20), -1);

    // Capitals at 7 and at 9 to 12, one for each of the five cavity options summed below;
    // character 0 is small, so the option taken from it is 0.
    SetOptionTextA("xxxxxxxXxXXXXxxxxxxx");
    ReadModelOptions(model.get());
    EXPECT_EQ(CavityOption7 + CavityOption9 + CavityOption10 + CavityOption11 + CavityOption12, 5);
    EXPECT_EQ(CavityOptionFromFlag0, 0);
}

TEST_F(ThermalEngine, PeriodFromTheDaysRow) {
    ReadShippedBuilding();
    struct Case {
        const char* week;
        const char* day;
        const char* hour;
        double seconds;
    };
    // Week 2, day 3, hour 6 is 7 + 2 = 9 days and 6 hours: 777600 + 21600 = 799200 seconds. Week
    // 53, day 1 starts after 364 days.
    const Case cases[] = {{"1", "1", "0", 0.0}, {"2", "3", "6", 799200.0}, {"53", "1", "23", 364 * 86400.0 + 82800}};
    for (const Case& c : cases) {
        // The arguments are the two durations, then hour, day and week of the start, then the same
        // three for the end. Start and end are given alike here, so both must come out equal.
        model->SetDaysRowSettings(NString("5"), NString("0"), NString(c.hour), NString(c.day), NString(c.week),
                                  NString(c.hour), NString(c.day), NString(c.week));
        ReadModelOptions(model.get());
        EXPECT_EQ(PeriodStart, c.seconds) << c.week << " " << c.day << " " << c.hour;
        EXPECT_EQ(PeriodEnd, c.seconds);
        EXPECT_EQ(DurationA, 5 * 3600.0);
        EXPECT_EQ(DurationB, 0.0);
    }
}

// A minimal block whose kind code the test picks freely, including a code the engine does not
// know, without building a real wall or cavity.
class KindBlock : public NBlocData {
public:
    explicit KindBlock(int code) { SetKindCode(code); }
    void SetValueAndNodes(int code, float value) override { SetValueByCode(code, value); }
    double GetNodeSum(int position) const override { return 0.0; }
};

TEST_F(ThermalEngine, DeletesItsNetwork) {
    struct Case {
        uint8_t kind;
        int code;
    };
    // Where bits are combined, one decides: 0x14 is a wall like 0x04 although 0x10 alone is a
    // cavity, 0x11 stays a cavity, and 0x03 is a system block like 0x01. Bytes with no matching
    // kind give -1.
    const Case cases[] = {{0x14, kWallBlockCode}, {0x04, kWallBlockCode}, {0x10, kCavityBlockCode},
                          {0x11, kCavityBlockCode}, {0x01, kSystemBlockCode}, {0x03, kSystemBlockCode},
                          {0x02, kBlock45Code},  {0x20, kFaceBlockCode}, {0x08, -1}, {0xC0, -1}};
    for (const Case& c : cases) EXPECT_EQ(BlockCodeOfKindByte(c.kind), c.code) << int(c.kind);

    // The counters are static and may already count other objects, so the checks below compare
    // against these starting values.
    const int blocks = NBlocData::GetLiveCount();
    const int links = NLinkData::GetLiveCount();
    const int profiles = NSolarProfile::GetLiveCount();
    const int glazings = NSWchData::GetLiveCount();
    {
        NThermalEngine engine;
        for (int code : {10, 11, 12, 45, 46, 110}) engine.AddBlock(std::make_unique<KindBlock>(code));
        auto shaded = std::make_unique<KindBlock>(10);
        shaded->SetProfile(std::make_unique<NSolarProfile>());
        NExchangeRecord record;
        // The record only borrows the profile, which the block owns. The pointer is taken before
        // the move empties 'shaded', and it stays valid because the block itself does not move in
        // memory.
        record.profile = shaded->GetProfile();
        engine.AddBlock(std::move(shaded));
        engine.AddExchangeRecord(record);
        engine.AddLink(std::make_unique<NLinkData>());
        auto window = std::make_unique<NWindData>();
        window->SetWindowProfile(std::make_unique<NSolarProfile>());
        engine.AddWindowExchange(std::move(window));
        EXPECT_EQ(NBlocData::GetLiveCount(), blocks + 7);
        EXPECT_EQ(NSWchData::GetLiveCount(), glazings + 1);
        // One profile belongs to the shaded block and one to the window.
        EXPECT_EQ(NSolarProfile::GetLiveCount(), profiles + 2);

        // The call returns false here, yet every element is gone afterwards, the block of code 110
        // included.
        EXPECT_FALSE(engine.DeleteElements());
        EXPECT_EQ(NSWchData::GetLiveCount(), glazings);
        EXPECT_EQ(NBlocData::GetLiveCount(), blocks);
        EXPECT_EQ(NLinkData::GetLiveCount(), links);
        EXPECT_EQ(NSolarProfile::GetLiveCount(), profiles);
        EXPECT_EQ(engine.GetBlockCount() + engine.GetLinkCount() + engine.GetWindowExchangeCount(), 0);
        EXPECT_EQ(engine.GetExchangeRecordCount(), 0);
        // The block of code 110 has no class the engine knows.
        EXPECT_EQ(TraceText(), "*********\n");
        EXPECT_TRUE(HasError(engine, "*********"));

        // DeleteElements leaves the message it reported in the list; ClearNetwork empties the list
        // and resets the count.
        engine.ClearNetwork();
        EXPECT_EQ(engine.GetErrors().GetCount(), 0);
        EXPECT_EQ(engine.GetErrorCount(), 0);

        engine.AddBlock(std::make_unique<KindBlock>(11));
        engine.Init(0, NString(), nullptr);
        EXPECT_EQ(CurrentEngine, &engine);
    }
    // Destroying the container deletes what it still held and forgets it as current.
    EXPECT_EQ(NBlocData::GetLiveCount(), blocks);
    EXPECT_EQ(CurrentEngine, nullptr);

    // A container that never ran Init leaves the current one alone.
    NThermalEngine current;
    current.Init(0, NString(), nullptr);
    { NThermalEngine unused; }
    // An engine's destructor may reset the global only when it points to that engine, otherwise a
    // short-lived container would detach the one in use.
    EXPECT_EQ(CurrentEngine, &current);
}

TEST_F(ThermalEngine, ShadeFactorOfAnExchange) {
    NSolarProfile profile;
    profile.SetOrientation(90, 0);
    profile.SetWindow(NRectangle(0, 0, 100, 100));
    profile.AddObstacle(NObstacleBox(0, 0, 100, 100, 50, 0));  // overhang: half shaded at 45 degrees

    struct Case {
        bool withProfile;
        NSunDirection sun;
        bool wanted;
        bool result;
        // The cosine of the angle of incidence, not degrees: 0.7071068 for a sun 45 degrees high
        // in front of the wall, negative for a sun behind it.
        float angle;
        float factor;
    };
    const Case cases[] = {
        {false, {0, 45}, true, false, -5.0f, -5.0f},
        {true, {0, 45}, true, true, 0.7071068f, 0.5f},
        {true, {0, 45}, false, false, 0.7071068f, 1.0f},
        {true, {180, 30}, true, true, -0.8660254f, 0.0f},
        {true, {0, 0}, true, false, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        NExchangeRecord record;
        record.profile = c.withProfile ? &profile : nullptr;
        // Both outputs start at a value no calculation gives, which shows whether the call wrote
        // them. Without a profile they stay at -5; with one but no shading wanted, the angle is
        // still set and the factor becomes 1.
        float angle = -5.0f;
        float factor = -5.0f;
        // The result tells whether a shading factor was worked out, not whether the sun reaches
        // the window: the sun behind the wall gives true with factor 0, while a sun at height 0
        // gives false with factor 1.
        EXPECT_EQ(record.SolarShadeFactor(c.sun, angle, c.wanted, factor), c.result) << c.sun.azimuth;
        EXPECT_NEAR(angle, c.angle, 1e-5);
        // The sunlit share is sampled on a grid of cells, so it needs a wider tolerance than the
        // directly computed cosine.
        EXPECT_NEAR(factor, c.factor, 0.011);
    }
}

}  // namespace
