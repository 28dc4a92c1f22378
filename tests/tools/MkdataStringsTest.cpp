// The strings step of mkdata, run as the build runs it.
#include "shell/MessageTable.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/RunTool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

// The text goes over byte for byte, so CRLF ends and UTF-8 sequences in the literals below are not
// rewritten on the way. A test also uses it to plant a table of its own at the output path.
void WriteText(const fs::path& path, const std::string& text) {
    zeltest::WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

struct RunResult {
    int status;
    std::string output;
};

// A data folder of message sources and an output folder, and mkdata's strings step over them.
class StringsStep {
public:
    StringsStep() { fs::create_directories(m_oDir / "data" / "strings"); }
    void Source(const std::string& name, const std::string& text) {
        WriteText(m_oDir / "data" / "strings" / name, text);
    }
    fs::path Output() const { return m_oDir / "out" / "strings.txt"; }

    RunResult Run() const {
        zeltest::ToolResult t = zeltest::RunTool(
            ZEL_MKDATA_TOOL,
            {"--source", (m_oDir / "data").string(), "--out", (m_oDir / "out").string(), "--only", "strings"},
            m_oDir.Path());
        // Both streams are joined, errors first, so the checks on messages need not know which one
        // the tool wrote to.
        return {t.status, t.err + t.out};
    }

private:
    // One object keeps one folder across its Run calls, so a second run meets the table and
    // sources left by the first.
    zeltest::TempDir m_oDir;
};

} // namespace

TEST(MkdataStrings, JoinsEverySourceIntoTheMessageTable) {
    StringsStep step;
    // In the text "|" turns into a line break and "^" into a space, so "one|two^" is read back as
    // "one\ntwo ". An indented label counts, and a number with no text gives an empty message.
    step.Source("shell.txt", "# comment\n\nSTR_OK  5  OK\nSTR_TWO 7 one|two^\n  STR_EMPTY 8\n");
    // This source differs in form: a ";" comment, tabs and CRLF. The bytes C3 A9 must come out as
    // E9, E2 82 AC as 80 and E2 80 99 as 92, with no carriage return left at the end.
    step.Source("keno.txt",
                "; the keno texts\r\nKENO_TITLE\t1400000\tKeno caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x99\r\n");
    RunResult r = step.Run();
    ASSERT_EQ(r.status, 0) << r.output;

    MessageTable table;
    ASSERT_TRUE(table.LoadFile(step.Output()));
    EXPECT_EQ(table.Size(), 4);
    EXPECT_STREQ(table.Find(5), "OK");
    EXPECT_STREQ(table.Find(7), "one\ntwo ");
    EXPECT_STREQ(table.Find(8), "");
    EXPECT_STREQ(table.Find(1400000), "Keno caf\xE9 \x80 \x92") << "Windows-1252";

    // Unchanged sources: the table is not written again.
    WriteText(step.Output(), "STALE 1 kept\n");
    ASSERT_EQ(step.Run().status, 0);
    ASSERT_TRUE(table.LoadFile(step.Output()));
    EXPECT_STREQ(table.Find(1), "kept");
    step.Source("shell.txt", "STR_OK 5 Okay\n");
    ASSERT_EQ(step.Run().status, 0);
    ASSERT_TRUE(table.LoadFile(step.Output()));
    // Null means the number is absent, unlike the empty string found for 8 above. Message 1 was in
    // this same object a moment ago, so loading also has to drop what it held before.
    EXPECT_EQ(table.Find(1), nullptr);
    EXPECT_STREQ(table.Find(5), "Okay");
}

TEST(MkdataStrings, RefusesADuplicateNumberNamingBothPlaces) {
    StringsStep step;
    step.Source("a.txt", "FIRST 42 one\n");
    step.Source("b.txt", "# x\nSECOND 42 two\n");
    RunResult r = step.Run();
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("strings/b.txt:2: message 42 is already defined at strings/a.txt:1"),
              std::string::npos)
        << r.output;
    EXPECT_FALSE(fs::exists(step.Output()));
}

TEST(MkdataStrings, RefusesMalformedLinesNamingFileAndLine) {
    // 3000000000 is above 2147483647 yet would still fit an unsigned 32-bit number, while
    // 99999999999 fits neither, so both kinds of excess are tried.
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"NONUMBER", "has no message number"},
        {"BAD x text", "has no message number"},
        {"BAD 12x text", "has no message number"},
        {"lower 5 text", "label starts with A-Z"},
        {"5 text", "label starts with A-Z"},
        {"BAD 99999999999 text", "out of range"},
        {"BAD 3000000000 text", "out of range"},
        {"BAD 5 snow \xE2\x98\x83", "U+2603 is not in Windows-1252"},
        {"BAD 5 broken \xC3", "not UTF-8"},
    };
    for (const Case& c : cases) {
        StringsStep step;
        // A good line and an empty one come first, so the bad line is the third, and the good one
        // must not lead to a partial table.
        step.Source("games.txt", std::string("GOOD 1 fine\n\n") + c.line + "\n");
        RunResult r = step.Run();
        EXPECT_NE(r.status, 0) << c.line;
        EXPECT_NE(r.output.find("strings/games.txt:3:"), std::string::npos) << c.line << "\n" << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << c.line << "\n" << r.output;
        EXPECT_FALSE(fs::exists(step.Output())) << c.line;
    }
}
