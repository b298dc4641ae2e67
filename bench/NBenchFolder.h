// A working folder holding the shipped default data, the current directory
// while it lives; removed, with what it holds, at the end.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/NErrorList.h"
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

// The figures of a conversion beside its time: its code, its error count and
// first error, the size of its input, the rows it wrote (to see how near a
// building comes to the data file's limits), and the size of the building.
inline void ReportConversion(benchmark::State& state, int code, const NErrorList& converter,
                             const std::filesystem::path& input, const std::filesystem::path& output,
                             const char* sizeName, int size) {
    const NMessageItem* item =
        converter.GetErrors().GetCount() > 0 ? converter.GetErrors().GetAt(0) : nullptr;
    if (item) state.SetLabel(item->line.GetText());
    state.counters["code"] = code;
    state.counters["errors"] = converter.GetErrorCount();
    state.counters[sizeName] = size;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(input));
    std::ifstream written(output, std::ios::binary);
    state.counters["rows"] = static_cast<double>(
        std::count(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>(), '\n'));
}
