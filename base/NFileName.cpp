// Parsing of file paths into their parts.
#include "base/NFileName.h"

#include <string>

#include "platform/NPlatform.h"

// Every part is derived from the full path in SetPath, and the setters rebuild that text and parse
// it again, so the parts cannot drift away from the path. A new part must therefore be computed in
// SetPath too.
NFileName::NFileName(const NString& path) {
    SetPath(path);
}

void NFileName::SetPath(const NString& path) {
    // The text is copied first: path may be one of this object's own parts.
    const int givenLength = path.GetLength();
    m_fullPath = path;
    m_fullPath.TrimSpaces();
    const int length = m_fullPath.GetLength();
    // Only one dot goes: "a.." becomes "a.", which then parses as name "a" with an empty
    // extension.
    if (length > 0 && m_fullPath.GetText()[length - 1] == '.') m_fullPath.Truncate(length - 1);

    const int separator = FindLastSeparator();
    // Starting at the separator keeps dots in folder names out: "C:\a.b\c.tar.gz" gives name "c"
    // and extension "tar.gz".
    const int dot = m_fullPath.FindChar('.', separator < 0 ? 0 : separator);

    if (givenLength >= 3 && m_fullPath.GetLength() >= 2 && m_fullPath.GetText()[1] == ':')
        m_drive = m_fullPath.SubString(0, 2);
    else
        m_drive.Clear();

    if (separator < 0)
        m_directory.Clear();
    else
        m_directory = m_fullPath.SubString(0, separator + 1);
    // Without a separator this is -1 + 1 = 0, so the name starts with the text.
    const int nameStart = separator + 1;
    if (dot < 0) {
        m_name = m_fullPath.SubString(nameStart, NString::kToEnd);
        m_extension.Clear();
    } else {
        m_name = m_fullPath.SubString(nameStart, dot - nameStart);
        m_extension = m_fullPath.SubString(dot + 1, NString::kToEnd);
    }

    if (m_directory.IsEmpty() || m_drive.IsEmpty())
        m_directoryWithoutDrive = m_directory;
    else
        m_directoryWithoutDrive = m_directory.SubString(2, NString::kToEnd);
}

void NFileName::SetName(const NString& name) {
    // The joined text is a temporary, complete before SetPath overwrites the parts it was built
    // from. An empty extension leaves a final dot, which SetPath drops; a name "a.b" with
    // extension "txt" comes back as "a" and "b.txt".
    SetPath(m_directory + name + "." + m_extension);
}

void NFileName::SetExtension(const NString& extension) {
    SetPath(m_directory + m_name + "." + extension);
}

bool NFileName::Exists() const {
    return platform::FileExists(std::string(m_fullPath.GetText()));
}

int NFileName::FindLast(char c) const {
    const char* text = m_fullPath.GetText();
    for (int i = m_fullPath.GetLength() - 1; i >= 0; --i)
        if (text[i] == c) return i;
    return -1;
}

int NFileName::FindLastSeparator() const {
    const int slash = FindLast('/');
    const int backslash = FindLast('\\');
    // Either result may be -1, so the larger one is the last separator of both kinds, or -1
    // without any.
    return slash > backslash ? slash : backslash;
}

namespace {

constexpr int kMaxDirectoryLength = 260;

}  // namespace

int GetCurrentDirectoryText(NString& directory) {
    const std::string current = platform::GetCurrentDirectory();
    if (current.empty() || current.size() > static_cast<size_t>(kMaxDirectoryLength)) return 9999;
    directory.SetFromText(current.c_str());
    return 0;
}

NString JoinPath(const NString& directory, const NString& name) {
    NString path(directory);
    path.AppendChar(platform::kPathSeparator);
    path.AppendText(name.GetText());
    return path;
}
