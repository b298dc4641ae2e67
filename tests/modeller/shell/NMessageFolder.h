// A folder of its own for each test, where message and index files are written
// byte for byte (final line breaks matter to the reader).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/NString.h"
#include "tests/NTempFolder.h"

class NMessageFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempFolder(std::string("mervan_msg_") +
                               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Writes the file and returns its path.
    NString Write(const std::string& name, const std::string& content) const {
        const std::filesystem::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return NString(path.string().c_str());
    }
    NString PathOf(const std::string& name) const { return NString((m_dir / name).string().c_str()); }
    NString Folder() const { return NString(m_dir.string().c_str()); }

    std::filesystem::path m_dir;
};
