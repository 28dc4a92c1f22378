/*
 * Checks reading and writing of settings files against exact text. Tests put a file in a temporary
 * folder, work on it through an IniFile bound to a path and a current section, and compare either
 * the values returned or the whole file. SetSection moves the same object to another section, so
 * the order of calls decides where a later write lands. Whole-file comparison also catches changes
 * to comments, blank lines and line ends.
 */
#include "zellib/platform/IniFile.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
// Binary mode keeps \r\n as it stands, so the comparisons see the real line ends.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
void WriteText(const std::filesystem::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary);
    f << s;
}
// The buffer starts with a marker text, so a GetString that writes nothing shows up as "untouched"
// instead of passing for an empty value.
std::string Get(IniFile& ini, const char* key, const char* def = "dflt") {
    char buf[64] = "untouched";
    ini.GetString(key, def, buf, sizeof buf);
    return buf;
}
} // namespace

TEST(IniFile, MissingFileAndKeyGiveDefaults) {
    zeltest::TempDir dir;
    IniFile ini((dir / "none.ini").c_str(), "Settings");
    EXPECT_EQ(Get(ini, "Anything"), "dflt");
    // A null default must still empty the buffer.
    EXPECT_EQ(Get(ini, "Anything", nullptr), "");
    EXPECT_EQ(ini.GetInt("Count", 42), 42);
    EXPECT_TRUE(ini.GetBool("Flag", true));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.ini")); // reading never creates it
}

TEST(IniFile, ReadsSectionsAndKeysCaseInsensitively) {
    zeltest::TempDir dir;
    WriteText(dir / "a.ini",
              "; comment\r\n[Other]\r\nKey=other\r\n  [ settings ]\r\n  Key = some value  \r\n"
              "Quoted=\"a b\"\r\nTwo=2\r\nWord=yes\r\nMixed=12abc\r\nNumber=-7\r\n[Settings]\r\nLate=1\r\n");
    IniFile ini((dir / "a.ini").c_str(), "SETTINGS");
    EXPECT_EQ(Get(ini, "key"), "some value");
    EXPECT_EQ(Get(ini, "quoted"), "a b");
    EXPECT_TRUE(ini.GetBool("Two", false));  // any non-zero number
    EXPECT_FALSE(ini.GetBool("Word", true)); // a word reads as 0
    EXPECT_EQ(ini.GetInt("Mixed", 0), 12);   // leading digits count
    EXPECT_EQ(ini.GetInt("Number", 0), -7);
    EXPECT_EQ(ini.GetInt("Missing", 5), 5);
    EXPECT_EQ(Get(ini, "Late"), "1"); // a later section of the same name is read too

    // The output is cut to size - 1 characters and always terminated.
    char small[5];
    ini.GetString("Key", "", small, sizeof small);
    EXPECT_STREQ(small, "some");

    ini.SetSection("Other");
    EXPECT_EQ(Get(ini, "KEY"), "other");
}

TEST(IniFile, WritingCreatesFileSectionAndKey) {
    zeltest::TempDir dir;
    auto path = dir / "sub.ini";
    IniFile ini(path.c_str(), "Settings");
    ini.SetInt("Gamma", 3);
    ini.SetBool("FullScreen", true);
    // A new file gets plain \n line ends, while the next test expects an existing \r\n file to
    // keep its own.
    EXPECT_EQ(ReadText(path), "[Settings]\nGamma=3\nFullScreen=1\n");
    EXPECT_EQ(ini.GetInt("gamma", 0), 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "sub.ini.tmp"));
}

TEST(IniFile, WritingKeepsTheOtherLines) {
    zeltest::TempDir dir;
    auto path = dir / "keep.ini";
    WriteText(
        path,
        "; my settings\r\n[Settings]\r\nSound=1\r\n; keep me\r\nGamma=2\r\n\r\n[Player]\r\nName=Ann\r\n");
    IniFile ini(path.c_str(), "settings");
    // The key takes the caller's spelling, Gamma=2 becoming GAMMA=5, but the section header keeps
    // the one in the file.
    ini.WriteString("GAMMA", "5"); // replaced where it stands
    // The new line goes before the blank line that separates the section from [Player].
    ini.WriteString("Room", "7");  // added after the section's last line
    ini.SetSection("New");
    ini.WriteString("X", "y"); // a new section at the end
    EXPECT_EQ(ReadText(path),
              "; my settings\r\n[Settings]\r\nSound=1\r\n; keep me\r\nGAMMA=5\r\nRoom=7\r\n\r\n"
              "[Player]\r\nName=Ann\r\n\r\n[New]\r\nX=y\r\n");

    ini.SetSection("Settings");
    ini.WriteString("Sound", nullptr); // a null value removes the key
    ini.SetSection("Player");
    // The section goes with its header, its keys and the blank line after it, so only one blank
    // line is left before [New].
    ini.WriteString(nullptr, nullptr); // a null key removes the section
    EXPECT_EQ(ReadText(path),
              "; my settings\r\n[Settings]\r\n; keep me\r\nGAMMA=5\r\nRoom=7\r\n\r\n[New]\r\nX=y\r\n");
}

TEST(IniFile, UnwritableFileIsReportedAndLeavesNothingBehind) {
    zeltest::TempDir dir;
    zeltest::LogCapture log;
    IniFile ini((dir / "no-such-folder" / "x.ini").c_str(), "Settings");
    EXPECT_FALSE(ini.Write("Key", "1"));
    EXPECT_TRUE(log.Contains("Cannot write the ini file"));
    // The refused value is not remembered: a later read still gives the default.
    EXPECT_EQ(ini.GetInt("Key", 9), 9);
}
