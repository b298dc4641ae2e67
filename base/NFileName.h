// NFileName: a file path split into drive, directory, name and extension, and
// rebuilt with another name. Both '/' and '\' separate folders.
#pragma once

#include "base/NString.h"

class NFileName {
public:
    // Every part empty.
    NFileName() = default;
    explicit NFileName(const NString& path);

    // Blanks around the path and one final '.' are dropped; the name runs from
    // the last separator to the first '.' after it, the extension is the rest.
    void SetPath(const NString& path);
    // The path becomes directory + name + "." + extension, parsed again.
    void SetName(const NString& name);
    // The path becomes directory + name + "." + extension, parsed again.
    void SetExtension(const NString& extension);

    const NString& GetFullPath() const { return m_fullPath; }
    const NString& GetName() const { return m_name; }
    NString GetExtension() const { return m_extension; }
    // Up to and including the last separator; empty without one.
    const NString& GetDirectory() const { return m_directory; }
    // "X:" when the path has at least three characters and a ':' second; else empty.
    const NString& GetDrive() const { return m_drive; }
    const NString& GetDirectoryWithoutDrive() const { return m_directoryWithoutDrive; }

    // True when a file or folder of the full path exists.
    bool Exists() const;
    // Last position of c in the full path, -1 when absent.
    int FindLast(char c) const;

private:
    int FindLastSeparator() const;

    NString m_fullPath;
    NString m_name;
    NString m_extension;
    NString m_directory;
    NString m_drive;
    NString m_directoryWithoutDrive;
};

// The working directory of the process, without a closing separator; 0, or 9999
// with the text unchanged when it cannot be read or is longer than 260 characters.
int GetCurrentDirectoryText(NString& directory);

// directory + the folder separator + name: the one place where a folder and a file
// of the application directory meet.
NString JoinPath(const NString& directory, const NString& name);
