// Console conversion and environment services.

#include "platform/NPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Utf8Case {
    const char* input;
    // True reads bytes such as 0xC4 as box-drawing characters; false reads the same bytes as
    // Windows-1252 letters.
    bool box;
    const char* expected;
};

TEST(ConsoleSink, ConvertsWindows1252ToUtf8) {
    // Literals are split after a hex escape when the next letter is itself a hex digit: "\xB0"
    // followed directly by C would be read as one longer escape. 0x81 has no character in
    // Windows-1252 and comes out as a question mark.
    const Utf8Case cases[] = {
        {"plain", false, "plain"},
        {"S\xE9jour \xE0 Gen\xE8ve", false, "S\xC3\xA9jour \xC3\xA0 Gen\xC3\xA8ve"},
        {"\xB0"
         "C",
         false,
         "\xC2\xB0"
         "C"},
        {"(W/m\xB2)", false, "(W/m\xC2\xB2)"},
        {"\x80", false, "\xE2\x82\xAC"},
        {"\x81", false, "?"},
        // Box bytes stay letters in running text ...
        {"\xC0\xD9", false, "\xC3\x80\xC3\x99"},
        // ... and become box-drawing characters in a title box.
        {"\xDA\xC4\xBF", true, "\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90"},
        {"\xB3 x \xB3", true, "\xE2\x94\x82 x \xE2\x94\x82"},
        {"\xC0\xC4\xD9", true, "\xE2\x94\x94\xE2\x94\x80\xE2\x94\x98"},
        {"\xE9", true, "\xC3\xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Cp1252ToUtf8(c.input, c.box), c.expected) << c.input;
    }
}

TEST(ConsoleSink, EncodingComesFromTheEnvironment) {
    unsetenv("TESSIV_CONSOLE");
    EXPECT_EQ(platform::GetConsoleEncoding(), platform::ConsoleEncoding::Utf8);
    setenv("TESSIV_CONSOLE", "oem", 1);
    EXPECT_EQ(platform::GetConsoleEncoding(), platform::ConsoleEncoding::Oem);
    // A value that merely resembles "oem" falls back to UTF-8, the same result as an unset
    // variable.
    setenv("TESSIV_CONSOLE", "OEM-ish", 1);
    EXPECT_EQ(platform::GetConsoleEncoding(), platform::ConsoleEncoding::Utf8);
    unsetenv("TESSIV_CONSOLE");
}

TEST(Environment, CurrentDirectoryAndFileTests) {
    const std::string cwd = platform::GetCurrentDirectory();
    ASSERT_FALSE(cwd.empty());
    EXPECT_EQ(cwd.front(), '/');
    // The path here is a directory, so FileExists has to answer true for directories as well as
    // for plain files.
    EXPECT_TRUE(platform::FileExists(cwd));
    EXPECT_FALSE(platform::FileExists(cwd + "/no such file here"));
}

}  // namespace

namespace {

TEST(KeyWait, ReturnsAtOnceAtEndOfInput) {
    // Stdin stays redirected for the rest of the process. Reading /dev/null meets the end of input
    // at once, so WaitForKey must return false instead of blocking, on a repeated call too.
    ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
    EXPECT_FALSE(platform::WaitForKey());
    EXPECT_FALSE(platform::WaitForKey());
}

}  // namespace
