// What the tests of the modeller's model members share: the modeller's edition
// of the variable library, the shipped example read back, and the trace log
// caught in a file.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NOTypData.h"
#include "modeller/model/NModelTrace.h"

inline std::string Text(const NString& text) {
    return text.GetText();
}

// A model of the modeller's edition; the converter's edition comes back after.
class ModellerModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        model = std::make_unique<NBRepData>();
    }
    void TearDown() override {
        model.reset();
        SetModelTraceFile(nullptr);
        if (m_trace) std::fclose(m_trace);
        NVLibData::SetEdition(NVLibEdition::Converter);
    }

    // Two zones converted by Tessiv from examples/two_zones.
    void ReadShippedExample() {
        NString error;
        ASSERT_EQ(model->ReadDataFromFile(NString(TEST_DATA_DIR "/two_zones.dvx"), error), 0) << Text(error);
    }

    // The prints from here on go to a file that TraceText reads back.
    void CatchTrace() {
        SetModelTraceFile(nullptr);
        if (m_trace) std::fclose(m_trace);
        m_trace = std::tmpfile();
        ASSERT_NE(m_trace, nullptr);
        SetModelTraceFile(m_trace);
    }
    std::string TraceText() {
        std::fflush(m_trace);
        std::rewind(m_trace);
        std::string text;
        for (int c = std::fgetc(m_trace); c != EOF; c = std::fgetc(m_trace)) text.push_back(static_cast<char>(c));
        return text;
    }

    NOTypData* Add(const char* type, int handle, int seed, const char* name = "") {
        NEntityRef ref;
        model->CreateNewOtyp(ref, NString(type), handle, seed, NString(name));
        return dynamic_cast<NOTypData*>(ref.GetEntity());
    }

    std::unique_ptr<NBRepData> model;

private:
    std::FILE* m_trace = nullptr;
};
