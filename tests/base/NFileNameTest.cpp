// File names: how a path splits into its parts with either separator, and
// renaming that keeps the directory and the extension.
#include "base/NFileName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NFileName, SplitsPathsIntoParts) {
    struct Case {
        const char* path;
        const char* full;
        const char* drive;
        const char* directory;
        const char* directoryWithoutDrive;
        const char* name;
        const char* extension;
    };
    // The last separator of either kind ends the directory, and the extension starts at the first
    // point after it: "archive.tar.gz" gives "tar.gz", while the point in "ver1.2" is ignored.
    // Outer spaces and a final point are dropped even from the full path. "C:" alone is a name
    // without a drive, and "C:name.x" has a drive but keeps "C:" in its name too.
    const Case cases[] = {
        {"  D:\\x\\y.dat  ", "D:\\x\\y.dat", "D:", "D:\\x\\", "\\x\\", "y", "dat"},
        {"report.", "report", "", "", "", "report", ""},
        {"C:", "C:", "", "", "", "C:", ""},
        {"C:\\dir\\file.txt", "C:\\dir\\file.txt", "C:", "C:\\dir\\", "\\dir\\", "file", "txt"},
        {"C:\\a.b\\c", "C:\\a.b\\c", "C:", "C:\\a.b\\", "\\a.b\\", "c", ""},
        {"x\\archive.tar.gz", "x\\archive.tar.gz", "", "x\\", "x\\", "archive", "tar.gz"},
        {"C:\\ver1.2\\data", "C:\\ver1.2\\data", "C:", "C:\\ver1.2\\", "\\ver1.2\\", "data", ""},
        {"/home/u/a.b/f.txt", "/home/u/a.b/f.txt", "", "/home/u/a.b/", "/home/u/a.b/", "f", "txt"},
        {"d/sub\\f.txt", "d/sub\\f.txt", "", "d/sub\\", "d/sub\\", "f", "txt"},
        {"d\\sub/f", "d\\sub/f", "", "d\\sub/", "d\\sub/", "f", ""},
        {"C:name.x", "C:name.x", "C:", "", "", "C:name", "x"},
        {"", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const NFileName file(c.path);
        EXPECT_STREQ(file.GetFullPath().GetText(), c.full) << c.path;
        EXPECT_STREQ(file.GetDrive().GetText(), c.drive) << c.path;
        EXPECT_STREQ(file.GetDirectory().GetText(), c.directory) << c.path;
        EXPECT_STREQ(file.GetDirectoryWithoutDrive().GetText(), c.directoryWithoutDrive) << c.path;
        EXPECT_STREQ(file.GetName().GetText(), c.name) << c.path;
        EXPECT_STREQ(file.GetExtension().GetText(), c.extension) << c.path;
    }
}

// Only the part between the last separator and the extension may change, and no point may appear
// where there was no extension, as the second row shows.
TEST(NFileName, SetNameKeepsDirectoryAndExtension) {
    struct Case {
        const char* path;
        const char* renamed;
    };
    const Case cases[] = {
        {"D:\\b\\house.xml", "D:\\b\\converted_house.xml"},
        {"D:\\b\\house", "D:\\b\\converted_house"},
        {"/data/in/house.xml", "/data/in/converted_house.xml"},
        {"house.xml", "converted_house.xml"},
    };
    for (const Case& c : cases) {
        NFileName file(c.path);
        // The new name is built from the old one before SetName starts, so the prefix is added
        // exactly once.
        file.SetName(NString("converted_") + file.GetName());
        EXPECT_STREQ(file.GetFullPath().GetText(), c.renamed) << c.path;
        // The name part must follow the new path as well, not just the full text.
        EXPECT_STREQ(file.GetName().GetText(), "converted_house") << c.path;
    }
}

// The argument comes from the object being changed, so SetPath must not lose it while rewriting
// the parts.
TEST(NFileName, SetPathFromItsOwnPart) {
    NFileName file("/a/b/c.txt");
    file.SetPath(file.GetDirectory());
    EXPECT_STREQ(file.GetFullPath().GetText(), "/a/b/");
    // A path that ends in a separator is all directory, which leaves the name empty.
    EXPECT_STREQ(file.GetName().GetText(), "");
}

TEST(NFileName, ExistsAndFindLast) {
    // A directory counts as existing, not only a regular file.
    EXPECT_TRUE(NFileName(TEST_DATA_DIR).Exists());
    // The macro has to be a string literal, since the path is formed by joining adjacent literals
    // at compile time.
    EXPECT_TRUE(NFileName(NString(TEST_DATA_DIR "/tablefile/table_empty.txt")).Exists());
    EXPECT_FALSE(NFileName(NString(TEST_DATA_DIR "/tablefile/none.txt")).Exists());

    const NFileName file("a.b.c");
    // Positions start at 0, so the second point of "a.b.c" is at 3. A missing character gives -1,
    // in an empty path too.
    EXPECT_EQ(file.FindLast('.'), 3);
    EXPECT_EQ(file.FindLast('/'), -1);
    EXPECT_EQ(NFileName("").FindLast('.'), -1);
}

}  // namespace

namespace {

TEST(NFileName, DefaultIsEmptyAndExtensionIsReplaced) {
    NFileName none;
    EXPECT_TRUE(none.GetFullPath().IsEmpty() && none.GetName().IsEmpty() && none.GetDirectory().IsEmpty());
    NFileName file("/data/house.dvx");
    // The extension is passed without its point; the point already in the path stays.
    file.SetExtension(NString("mrv"));
    EXPECT_STREQ(file.GetFullPath().GetText(), "/data/house.mrv");
    EXPECT_STREQ(file.GetExtension().GetText(), "mrv");
    EXPECT_STREQ(file.GetName().GetText(), "house");
    NFileName bare("/data/house");
    // Here there is no extension to replace, so SetExtension has to add the point itself.
    bare.SetExtension(NString("txt"));
    EXPECT_STREQ(bare.GetFullPath().GetText(), "/data/house.txt");
}

TEST(NFileName, CurrentDirectoryAndJoinedPath) {
    NString directory("unchanged");
    // 0 means success; on failure the checks below would only look at the initial text, so the
    // test stops.
    ASSERT_EQ(GetCurrentDirectoryText(directory), 0);
    EXPECT_NE(directory.GetText()[0], '\0');
    EXPECT_NE(directory.GetText()[directory.GetLength() - 1], '/');
    // JoinPath puts the separator in itself, which fits a directory text that does not end in one.
    EXPECT_STREQ(JoinPath(NString("/app"), NString("FullMsg.txt")).GetText(), "/app/FullMsg.txt");
}

}  // namespace
