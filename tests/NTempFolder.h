// A test's own working folder under the system's temporary folder, made by mkdtemp:
// test processes run side by side (ctest -j, other build trees sharing the folder) and
// a name made of a seed, a process id or a fixed text may be another process's too.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A new, empty folder whose name starts with the prefix; an exception when none can be made.
inline std::filesystem::path MakeTempFolder(std::string prefix) {
    // A parameterised suite's name holds a '/'.
    for (char& c : prefix)
        if (c == '/') c = '_';
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder like " + pattern);
    return pattern;
}

// A folder of MakeTempFolder, removed with what it holds when the object goes.
class NTempFolder {
public:
    explicit NTempFolder(const std::string& prefix) : m_path(MakeTempFolder(prefix)) {}
    ~NTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    NTempFolder(const NTempFolder&) = delete;
    NTempFolder& operator=(const NTempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // A file of the folder, as the text the converters take.
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};
