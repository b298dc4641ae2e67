// What the tests of the modeller's defaults share: a model of the modeller's
// edition with its defaults hook, and look-ups of its variables by group.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/NCodedString.h"
#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NGrafData.h"
#include "model/NRing.h"
#include "model/NOTypData.h"
#include "modeller/model/NDefaultLibraries.h"
#include "modeller/model/NDefaultObjects.h"

// The variables filed under a handle, in the order they were made (the ring
// holds the newest after its head).
inline std::vector<NGrafData*> VariablesOfHandle(NBRepData& model, int handle) {
    std::vector<NGrafData*> found;
    for (NEntityData* entity : RingMembers(model.GetRing(kListVariables)))
        if (entity->IsGraf() && entity->GetHandle() == handle)
            found.push_back(static_cast<NGrafData*>(entity));
    std::sort(found.begin(), found.end(),
              [](const NGrafData* a, const NGrafData* b) { return a->GetNumber() < b->GetNumber(); });
    return found;
}

inline NGrafData* VariableNamed(NBRepData& model, const std::string& name) {
    for (NEntityData* entity : RingMembers(model.GetRing(kListVariables)))
        if (entity->IsGraf() && name == entity->GetName().GetText()) return static_cast<NGrafData*>(entity);
    return nullptr;
}

inline int CountNamed(NBRepData& model, int list, const std::string& name) {
    int count = 0;
    for (NEntityData* entity : RingMembers(model.GetRing(list)))
        if (name == entity->GetName().GetText()) ++count;
    return count;
}

// The series' values as texts, with its multiplier applied.
inline std::vector<std::string> Values(const NGrafData& variable) {
    NCodedString descriptor(variable.GetCodedString());
    NList<NString> values;
    descriptor.GetValues(values, 1);
    std::vector<std::string> texts;
    for (int i = 0; i < values.GetCount(); ++i) texts.push_back(values.GetAt(i)->GetText());
    return texts;
}

// The first value: a variable made with one value text holds it all along.
inline std::string FirstValue(const NGrafData& variable) {
    const std::vector<std::string> values = Values(variable);
    return values.empty() ? std::string() : values.front();
}

// A model of the modeller's edition that takes the modeller's defaults; the
// edition is the converter's again after each test.
class NModellerDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        model = NewModel();
    }
    void TearDown() override {
        model.reset();
        NVLibData::SetEdition(NVLibEdition::Converter);
    }

    static std::unique_ptr<NBRepData> NewModel() {
        auto made = std::make_unique<NBRepData>();
        InstallModellerDefaults(*made);
        return made;
    }
    void NewBuilding() { ASSERT_FALSE(model->InitNewFile()); }
    int LastNumber() const { return model->GetTable().GetLastNumber(); }

    std::unique_ptr<NBRepData> model;
};
