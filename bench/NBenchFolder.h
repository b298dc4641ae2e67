// A working folder holding the shipped default data, the current directory
// while it lives; removed, with what it holds, at the end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/NString.h"

class NBenchFolder {
public:
    explicit NBenchFolder(const std::string& prefix) {
        namespace fs = std::filesystem;
        const fs::path repository = fs::path(__FILE__).parent_path().parent_path();
        m_dir = fs::temp_directory_path() / (prefix + "_" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::copy_file(repository / "data" / "default.txt", m_dir / "default.txt");
        fs::copy_file(repository / "data" / "W4-lib.dat", m_dir / "W4-lib.dat");
        m_previous = fs::current_path();
        fs::current_path(m_dir);
    }
    ~NBenchFolder() {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_dir);
    }
    NBenchFolder(const NBenchFolder&) = delete;
    NBenchFolder& operator=(const NBenchFolder&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }
    // The folder as the converters take it, with its final separator.
    NString Directory() const { return NString((m_dir.string() + "/").c_str()); }

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_previous;
};
