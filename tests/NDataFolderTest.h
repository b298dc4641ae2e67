// What the conversion tests share: a working folder holding the shipped
// default data, as Tessiv runs in, and a look-up in a message list.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/NMessageList.h"
#include "tests/NTempFolder.h"

// The repository's top folder, from a test folder's TEST_DATA_DIR.
inline std::filesystem::path RepositoryFolder() {
    return std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path();
}

// Whether the list holds a message of that code whose line contains the text.
inline bool HasMessage(const NMessageList& list, int code, const std::string& part) {
    for (int i = 0; i < list.GetCount(); ++i) {
        const NMessageItem* item = list.GetAt(i);
        if (item && item->code == code && std::string(item->line.GetText()).find(part) != std::string::npos)
            return true;
    }
    return false;
}

// Each test runs in its own folder holding "default.txt" and "W4-lib.dat",
// which is the current directory while the test runs.
class NDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        m_previous = fs::current_path();
        m_dir = MakeTempFolder(std::string("dorvex_") +
                               ::testing::UnitTest::GetInstance()->current_test_suite()->name());
        fs::copy_file(RepositoryFolder() / "data" / "default.txt", m_dir / "default.txt");
        fs::copy_file(RepositoryFolder() / "data" / "W4-lib.dat", m_dir / "W4-lib.dat");
        fs::current_path(m_dir);
    }
    void TearDown() override {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_dir);
    }

    // The folder as the converters take it, with its final separator.
    NString Directory() const { return NString((m_dir.string() + "/").c_str()); }

    std::filesystem::path m_dir;
    std::filesystem::path m_previous;
};
