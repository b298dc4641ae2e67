// The defaults hook of a model: the steps at which a new building and a read
// call it, what the model holds by then, and the converter's own hook when no
// other is installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/NBRepData.h"
#include "tests/NTempFolder.h"

namespace {

struct Call {
    NDefaultsStep step;
    // The exterior is the object the weather quantities are filed under.
    bool hasCurrentObject;
    bool operator==(const Call& other) const {
        return step == other.step && hasCurrentObject == other.hasCurrentObject;
    }
};

std::vector<Call> g_calls;

void RecordingHook(NBRepData& model, NDefaultsStep step) {
    g_calls.push_back({step, !model.GetCurrentObject().IsEmpty()});
    AddModelDefaults(model, step);
}

void PrintTo(const Call& call, std::ostream* out) {
    *out << static_cast<int>(call.step) << (call.hasCurrentObject ? " with" : " without")
         << " current object";
}

}  // namespace

TEST(NBRepDefaultsHook, NewBuildingAndReadCallItAtTheirSteps) {
    NBRepData model;
    EXPECT_EQ(model.GetDefaultsHook(), &AddModelDefaults);
    model.SetDefaultsHook(&RecordingHook);

    g_calls.clear();
    ASSERT_FALSE(model.InitNewFile());
    const std::vector<Call> newBuilding = {{NDefaultsStep::SetPoints, false},
                                           {NDefaultsStep::NewBuildingWeather, true},
                                           {NDefaultsStep::NewBuildingEnd, true}};
    EXPECT_EQ(g_calls, newBuilding);

    const NTempFolder folder("defaults_hook");
    const std::filesystem::path path = folder.Path() / "hook.dvx";
    ASSERT_EQ(model.WriteDataToFile(NString(path.c_str())), 0);
    g_calls.clear();
    NString error;
    // Clear keeps the hook.
    model.Clear();
    ASSERT_EQ(model.ReadDataFromFile(NString(path.c_str()), error), 0);
    std::filesystem::remove(path);
    const std::vector<Call> read = {{NDefaultsStep::SetPoints, true}, {NDefaultsStep::ReadCompletion, true}};
    EXPECT_EQ(g_calls, read);

    model.SetDefaultsHook(nullptr);
    EXPECT_EQ(model.GetDefaultsHook(), &AddModelDefaults);
}
