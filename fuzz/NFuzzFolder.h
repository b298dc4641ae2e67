// The working folder of one fuzzing process: a fresh temporary folder holding
// the shipped default data, made the current directory on first use, as Tessiv
// runs in its own. Each input is written to a file there. The conversions'
// console output goes to /dev/null for the whole run; libFuzzer reports on stderr.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/NString.h"

class NFuzzFolder {
public:
    static NFuzzFolder& Get() {
        static NFuzzFolder folder;
        return folder;
    }

    // The bytes as the file of that name in the folder; its path as the converters take it.
    NString Write(const char* name, const uint8_t* data, size_t size) const {
        const std::filesystem::path path = m_dir / name;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        file.close();
        if (!file) Fail("cannot write the input file", path);
        return NString(path.string().c_str());
    }
    NString Path(const char* name) const { return NString((m_dir / name).string().c_str()); }
    // The folder with its final separator.
    NString Directory() const { return NString((m_dir.string() + "/").c_str()); }

    NFuzzFolder(const NFuzzFolder&) = delete;
    NFuzzFolder& operator=(const NFuzzFolder&) = delete;

private:
    NFuzzFolder() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "dorvex_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) Fail("cannot create the working folder", pattern);
        m_dir = pattern;
        const fs::path data(DORVEX_DATA_DIR);
        std::error_code error;
        for (const char* file : {"default.txt", "W4-lib.dat"}) {
            fs::copy_file(data / file, m_dir / file, error);
            if (error) Fail("cannot copy the default data", data / file);
        }
        fs::current_path(m_dir, error);
        if (error) Fail("cannot enter the working folder", m_dir);

        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, 1) < 0) Fail("cannot silence the console", "/dev/null");
        close(null);
    }
    // At the process's normal exit; a crashed run leaves its folder for a look.
    ~NFuzzFolder() {
        std::error_code error;
        std::filesystem::current_path(m_dir.parent_path(), error);
        std::filesystem::remove_all(m_dir, error);
    }

    [[noreturn]] static void Fail(const char* what, const std::filesystem::path& path) {
        std::fprintf(stderr, "fuzz harness: %s: %s\n", what, path.string().c_str());
        std::abort();
    }

    std::filesystem::path m_dir;
};
