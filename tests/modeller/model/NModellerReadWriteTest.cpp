// The modeller's defaults across saving and reading: a new building, and a
// file the converter made from the shipped one-zone example
// (converted_one_zone.dvx), read and saved again and again; each default and
// library is there once and the files settle at the first read.
#include "NDefaultsTestModel.h"
#include "model/NMateData.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tests/NTempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class NModellerReadWrite : public NModellerDefaultsTest {
protected:
    void SetUp() override {
        NModellerDefaultsTest::SetUp();
        m_dir = MakeTempFolder("modeller_read_write");
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        NModellerDefaultsTest::TearDown();
    }

    fs::path Save(const std::string& name) {
        const fs::path path = m_dir / name;
        EXPECT_EQ(model->WriteDataToFile(NString(path.c_str())), 0);
        return path;
    }
    // A fresh model of the modeller reads the file, as a building window does.
    void Read(const fs::path& path) {
        model = NewModel();
        NString error;
        ASSERT_EQ(model->ReadDataFromFile(NString(path.c_str()), error), 0) << error.GetText();
    }

    // How many of each default the model holds.
    std::map<std::string, int> Count() {
        const auto handle = [this](int h) { return static_cast<int>(VariablesOfHandle(*model, h).size()); };
        return {{"protections", handle(72)},
                {"energies", handle(81)},
                {"metabolisms", handle(75)},
                {"clothing", handle(76)},
                {"room classes", handle(77)},
                {"PCM", CountNamed(*model, kListMaterials, "PCM")},
                {"equipment groups", CountNamed(*model, kListObjects, "Equipements")},
                {"energy groups", CountNamed(*model, kListObjects, "Energies")},
                {"heating set points", CountNamed(*model, kListVariables,
                                                  "Consigne de chauffage par d\xE9"
                                                  "faut")},
                {"wind speeds", CountNamed(*model, kListVariables, "Vitesse du vent")},
                {"air temperatures", CountNamed(*model, kListVariables, "Temp\xE9rature d'air")}};
    }
    static std::map<std::string, int> Once(int airTemperatures) {
        return {{"protections", 8},
                {"energies", 6},
                {"metabolisms", 8},
                {"clothing", 9},
                {"room classes", 15},
                {"PCM", 1},
                {"equipment groups", 1},
                {"energy groups", 1},
                {"heating set points", 1},
                {"wind speeds", 1},
                {"air temperatures", airTemperatures}};
    }

    fs::path m_dir;
};

}  // namespace

TEST_F(NModellerReadWrite, NewBuildingSettlesAtTheFirstRead) {
    NewBuilding();
    EXPECT_EQ(Count(), Once(1));
    const int rows = model->GetTable().GetRowCount();
    const fs::path made = Save("new.dvx");

    Read(made);
    EXPECT_EQ(Count(), Once(1));
    for (int i : {kDefaultActivity, kDefaultHeatingSetPoint, kDefaultFullEfficiency,
                  kDefaultPerfectEfficiency, kSteadyActivity})
        EXPECT_FALSE(model->GetDefaultRef(i).IsEmpty()) << i;
    // The read drops the unused solar-height function and adds nothing.
    EXPECT_EQ(model->GetTable().GetRowCount(), rows - 1);
    const fs::path first = Save("first.dvx");

    Read(first);
    EXPECT_EQ(Count(), Once(1));
    const fs::path second = Save("second.dvx");
    EXPECT_EQ(FileText(first), FileText(second));
}

TEST_F(NModellerReadWrite, ConvertedExampleReceivesEachDefaultOnce) {
    Read(fs::path(TEST_DATA_DIR) / "converted_one_zone.dvx");
    // A read adds the wind but not the seven weather quantities: the
    // converter's are there under their English names.
    EXPECT_EQ(Count(), Once(0));
    EXPECT_EQ(CountNamed(*model, kListVariables, "Air Temperature"), 1);
    const int rows = model->GetTable().GetRowCount();
    const fs::path first = Save("first.dvx");

    // The second read finds every default it needs.
    Read(first);
    EXPECT_EQ(Count(), Once(0));
    EXPECT_EQ(model->GetTable().GetRowCount(), rows);
    const fs::path second = Save("second.dvx");

    Read(second);
    const fs::path third = Save("third.dvx");
    EXPECT_EQ(FileText(second), FileText(third));
}

// The default phase-change material passes the data check in a new building, in a
// converted file that receives it, and in a saved file read back: its phase-change
// fields travel in the material's row.
TEST_F(NModellerReadWrite, TheDefaultPhaseChangeMaterialPassesTheCheck) {
    const auto checked = [this](const char* what) {
        NMessageList list;
        EXPECT_TRUE(model->CheckMaterials(&list)) << what;
        EXPECT_EQ(list.GetCount(), 0) << what;
    };
    NewBuilding();
    checked("new building");
    Read(fs::path(TEST_DATA_DIR) / "converted_one_zone.dvx");
    checked("converted file");

    NEntityData* pcm = model->GetEntityByName(kListMaterials, NString("PCM"), 1).GetEntity();
    ASSERT_NE(pcm, nullptr);
    auto* material = dynamic_cast<NMateData*>(pcm);
    ASSERT_NE(material, nullptr);
    for (int field = 1; field <= 9; ++field) material->SetPcmText(field, NString(std::to_string(field + 10).c_str()));
    model->UpdateDataRows(material, kUpdateEntity);
    Read(Save("pcm.dvx"));
    checked("saved file");
    material = dynamic_cast<NMateData*>(model->GetEntityByName(kListMaterials, NString("PCM"), 1).GetEntity());
    ASSERT_NE(material, nullptr);
    for (int field = 1; field <= 9; ++field)
        EXPECT_EQ(std::string(material->GetPcmText(field).GetText()), std::to_string(field + 10)) << field;
}
