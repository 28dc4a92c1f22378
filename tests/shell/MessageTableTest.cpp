/*
 * Checks the path of a text from strings.txt to the player: the file is found and parsed into a
 * table, a lookup expands the product and game codes, and the formatter then fills in the
 * arguments. The table, the program folder, the product strings and the game name hook are shared
 * by the whole program, so tests load through a helper object that resets the texts and names when
 * it goes out of scope. The lookup must come before the formatting, because it leaves printf
 * conversions in place for the formatter.
 */
#include "shell/MessageTable.h"

#include "shell/MessageFormat.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Writes the bytes exactly as given, so the mixed line endings in the tests reach the parser
// unchanged.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    zeltest::WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// Loads text as the program's strings.txt for one test.
class LoadedStrings {
public:
    // The folder has to be set after the file is written and before LoadStrings, which looks
    // there. The result is kept and not checked here, so a test that depends on it asserts
    // Loaded() itself.
    explicit LoadedStrings(const std::string& text) {
        WriteText(m_oDir / "strings.txt", text);
        SetProgramFolder(m_oDir.Path());
        m_bLoaded = LoadStrings();
    }
    // Puts back the shared state, so that a product name or game name from one test does not turn
    // up in the next. The temporary folder is a member and goes after this body has run.
    ~LoadedStrings() {
        FreeStrings();
        SetExpansionProductStrings("", "");
        SetCurrentGameNameHook(nullptr);
    }
    bool Loaded() const { return m_bLoaded; }

private:
    zeltest::TempDir m_oDir;
    bool m_bLoaded = false;
};

} // namespace

TEST(MessageTable, ParsesLabelsNumbersAndLineRules) {
    // Eleven entries, of which eight are kept: the one with a lower-case label and the one whose
    // label is a number are dropped along with the comment and the blank lines. That leaves 5, 7,
    // 8, 9, -12, 14, 3 and 1. A lone carriage return ends a line too, as after CARETS, and the
    // last line needs no ending at all.
    LoadedStrings s("; the shell's texts\r\n"
                    "BTN_OK 5 OK\r\n"
                    "lower 6 ignored\n"
                    "\t  INDENTED\t7\tone|two\n\n\r\r\n"
                    "CARETS 8 a^b  trailing  \r"
                    "EMPTY 9\n"
                    "NEG -12 minus\n"
                    "12 13 a number line\n"
                    "TILDE 14 ~\n"
                    "Z 3 sorted before five\n"
                    "FIRST 1 fallback");
    ASSERT_TRUE(s.Loaded());
    EXPECT_EQ(GetMessageTable().Size(), 8);
    EXPECT_STREQ(GetString(5), "OK");
    // A bar becomes a line break. In the next check a caret becomes a space, and spaces inside and
    // at the end of a text are kept.
    EXPECT_STREQ(GetString(7), "one\ntwo");
    EXPECT_STREQ(GetString(8), "a b  trailing  ");
    EXPECT_STREQ(GetString(9), "");
    EXPECT_STREQ(GetString(-12), "minus");
    // The file lists 3 after 14, so lookups must not depend on the order of the lines.
    EXPECT_STREQ(GetString(3), "sorted before five");
    // A text of a single tilde reads as empty, the same result as number 9, which has no text at
    // all.
    EXPECT_STREQ(GetString(14), "");
    EXPECT_STREQ(GetString(1), "fallback");
    EXPECT_EQ(GetMessageTable().Find(6), nullptr);
    EXPECT_EQ(GetMessageTable().Find(13), nullptr);
    // Without expansion the lookup points into the table itself.
    EXPECT_EQ(GetString(5), GetMessageTable().Find(5));
}

TEST(MessageTable, MissingNumberAssertsAndFallsBackToMessageOne) {
    {
        // Each block has its own table; the first is freed before the second is loaded, so the
        // second really has no message 1 to fall back on.
        LoadedStrings s("ONE 1 Something is missing.\nTWO 2 two\n");
        zeltest::LogCapture log;
        EXPECT_STREQ(GetString(4242), "Something is missing.");
        EXPECT_TRUE(log.Contains("Assert: iStringIndex != -1")) << log.All();
    }
    {
        LoadedStrings s("TWO 2 two\n");
        EXPECT_STREQ(GetString(4242), "");
    }
}

TEST(MessageTable, FileIsFoundInTheProgramFolderOrItsParent) {
    zeltest::TempDir dir;
    std::filesystem::create_directory(dir / "bin");
    WriteText(dir / "strings.txt", "UP 1 from the parent\n");
    // The trailing slash matters: for std::filesystem the parent of "bin/" is "bin" itself, so a
    // plain parent step would miss the file one level up. The later case gives the folder without
    // the slash.
    SetProgramFolder(dir.Path() / "bin/");
    ASSERT_TRUE(LoadStrings());
    EXPECT_STREQ(GetString(1), "from the parent");
    WriteText(dir / "bin" / "strings.txt", "HERE 1 from the program folder\n");
    // Loads again without freeing first. Both files exist now, so this shows that the program
    // folder goes before its parent and that the new table replaces the old one.
    ASSERT_TRUE(LoadStrings());
    EXPECT_STREQ(GetString(1), "from the program folder");
    FreeStrings();

    // Neither: the user is told once and every text is empty.
    zeltest::TempDir empty;
    std::filesystem::create_directory(empty / "bin");
    SetProgramFolder(empty / "bin");
    zeltest::MessageBoxCapture boxes;
    EXPECT_FALSE(LoadStrings());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "String file (strings.txt) not found. Unable to run.");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    zeltest::LogCapture log;
    EXPECT_STREQ(GetString(1), "");
    EXPECT_STREQ(GetString(500206), "");
    // With no table loaded, lookups give empty texts quietly. This differs from a number missing
    // in a loaded table, which logs an assert.
    EXPECT_FALSE(log.Contains("Assert"));
}

TEST(MessageTable, ExpansionCodes) {
    // The codes are case-sensitive: %P gives the first product string and %p the second. %g asks
    // the game name hook, while %k and %r give the single bytes A9 and AE.
    LoadedStrings s("A 10 Welcome to %P!\n"
                    "B 11 %p %g %k%r\n"
                    "C 12 ^^%d^ chips\n"
                    "D 13 %P%%d\n"
                    "E 14 100% sure, %s and %\n");
    SetExpansionProductStrings("Dovra Casino 6", "Dovra");
    SetCurrentGameNameHook([] { return "Blackjack"; });
    EXPECT_STREQ(GetString(10), "Welcome to Dovra Casino 6!");
    EXPECT_STREQ(GetString(11), "Dovra Blackjack \xA9\xAE");
    // Only printf codes: the table's own text comes back, ready for formatting.
    EXPECT_STREQ(GetString(12), "  %d  chips");
    EXPECT_EQ(GetString(12), GetMessageTable().Find(12));
    // A doubled percent sign stays doubled even when another code in the text is expanded, because
    // the later formatting turns it into one.
    EXPECT_STREQ(GetString(13), "Dovra Casino 6%%d");
    EXPECT_STREQ(GetString(14), "100% sure, %s and %");
    SetCurrentGameNameHook(nullptr);
    // Without a hook %g expands to nothing, and the spaces on both sides of it remain.
    EXPECT_STREQ(GetString(11), "Dovra  \xA9\xAE");
}

// Expanded texts go into three buffers used in turn, so a caller can hold three results at once.
// The fourth expansion overwrites the first: r4 has the same address as r1, and r1 now reads as
// the fourth text.
TEST(MessageTable, FourthExpandingLookupReusesTheFirstBuffer) {
    LoadedStrings s("A 1 %P one\nB 2 %P two\nC 3 %P three\nD 4 %P four\nPLAIN 5 plain\n");
    SetExpansionProductStrings("T", "");
    const char* r1 = GetString(1);
    const char* r2 = GetString(2);
    EXPECT_STREQ(GetString(5), "plain") << "a lookup without codes takes no buffer";
    const char* r3 = GetString(3);
    EXPECT_STREQ(r1, "T one");
    EXPECT_STREQ(r2, "T two");
    EXPECT_STREQ(r3, "T three");
    EXPECT_NE(r1, r2);
    EXPECT_NE(r2, r3);
    EXPECT_NE(r1, r3);
    const char* r4 = GetString(4);
    EXPECT_EQ(r4, r1);
    EXPECT_STREQ(r1, "T four");
}

TEST(MessageTable, ExpansionStopsAt2047BytesAlsoInsideASubstitution) {
    std::string longText(3000, 'x');
    // In text 1 the limit is reached inside the name: 2 bytes of "ab" and 2045 of the name. In
    // text 2 it is reached in the plain part: 1 byte from %k and 2046 of the x's.
    LoadedStrings s("A 1 ab%g\nB 2 %k" + longText + "\n");
    std::string name(3000, 'n');
    SetCurrentGameNameHook([&name] { return name.c_str(); });
    const char* r = GetString(1);
    EXPECT_EQ(strlen(r), 2047u);
    EXPECT_EQ(std::string(r, 3), "abn");
    EXPECT_EQ(strlen(GetString(2)), 2047u);
}

TEST(MessageTable, GetStringNCutsAndAsserts) {
    LoadedStrings s("A 1 abcdef\n");
    char buf[8];
    memset(buf, '#', sizeof buf);
    zeltest::LogCapture log;
    // The limit counts characters without the terminator, so 6 needs 7 bytes of the buffer.
    EXPECT_STREQ(GetStringN(1, buf, 6), "abcdef");
    EXPECT_FALSE(log.Contains("Assert"));
    memset(buf, '#', sizeof buf);
    // Cut to three characters with the terminator in buf[3]; buf[4] must keep its filler. Cutting
    // is reported as an assert, unlike the full copy above.
    EXPECT_STREQ(GetStringN(1, buf, 3), "abc");
    EXPECT_EQ(buf[4], '#') << "nothing written past maxChars + 1 bytes";
    EXPECT_TRUE(log.Contains("Assert: strlen(buf) <= (unsigned int)maxChars"));
}

// A conversion is filled only if an argument of a fitting kind is there; otherwise it stays in the
// text as written and the result is false. Arguments left over count as a mismatch too, as in "no
// conversions" with one argument. %P and %k take no argument, and %n, %p, a star width and a huge
// width are not carried out.
TEST(MessageFormat, FillsOnlyConversionsThatMatchTheArguments) {
    struct Case {
        const char* text;
        std::vector<MessageArg> args;
        const char* expected;
        bool matched;
    } cases[] = {
        {"%d chips", {5}, "5 chips", true},
        {"%s has %d of %d", {"Ann", 3, 4L}, "Ann has 3 of 4", true},
        {"%5.2f|%-4s|%03d|%x|%c", {3.14159, "ab", 7, 255u, 'Z'}, " 3.14|ab  |007|ff|Z", true},
        {"%ld and %lld and %zu", {1, 2LL, size_t(3)}, "1 and 2 and 3", true},
        {"100%% sure", {}, "100% sure", true},
        {"%P and %k stay", {}, "%P and %k stay", true},
        {"You won %s!", {25}, "You won %s!", false},
        {"%d %d", {1}, "1 %d", false},
        {"%n%p", {1, 2}, "%n%p", false},
        {"%*d", {3, 4}, "%*d", false},
        {"%99999d", {1}, "%99999d", false},
        {"no conversions", {1}, "no conversions", false},
        {"%.2s|%d", {"abcdef", 2.5}, "ab|%d", false},
        {"ends with %", {}, "ends with %", true},
    };
    for (const Case& c : cases) {
        char out[128];
        zeltest::LogCapture log;
        bool matched = FormatMessageArgs(out, sizeof out, c.text, c.args.data(), c.args.size());
        EXPECT_STREQ(out, c.expected) << c.text;
        EXPECT_EQ(matched, c.matched) << c.text;
        // The log line must appear exactly when the result is false, so a mismatch can neither
        // pass unnoticed nor be reported for a good text.
        EXPECT_EQ(log.Contains("does not match its arguments"), !c.matched) << c.text;
    }
}

TEST(MessageFormat, ResultIsBoundedByTheBuffer) {
    char out[8];
    memset(out, '#', sizeof out);
    // A size of 6 leaves room for five characters and the terminator, although the array is
    // longer; out[6] must stay untouched.
    FormatMessageArgs(out, 6, "%s", std::vector<MessageArg>{"a very long name"}.data(), 1);
    EXPECT_STREQ(out, "a ver");
    EXPECT_EQ(out[6], '#');
    // Here the size comes from the array itself: 123456, 7 and 8 would make eight digits, and
    // seven fit in front of the terminator.
    FormatMessageText(out, "%d%d%d", {123456, 7, 8});
    EXPECT_STREQ(out, "1234567");
    EXPECT_EQ(FormatMessageString("%s: %d", {"Bet", 25}), "Bet: 25");
    EXPECT_EQ(FormatMessageString("%s", {std::string(5000, 'q')}).size(), 2047u);
}

TEST(MessageFormat, MessageTableTextWithForeignConversionIsLeftLiteral) {
    LoadedStrings s("WIN 1 You won %s at %g!\n");
    SetCurrentGameNameHook([] { return "Keno"; });
    char out[64];
    // The lookup has already replaced %g with the game's name, so only %s is left for the
    // formatter. The number 500 does not fit it, so it stays as written and the call returns
    // false.
    EXPECT_FALSE(FormatMessageText(out, GetString(1), {500}));
    EXPECT_STREQ(out, "You won %s at Keno!");
}
