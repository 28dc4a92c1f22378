/*
 * Exercises the conversion between UTF-8 and Windows-1252 in its two forms. The lenient functions
 * skip what they cannot convert, while the strict one refuses the whole text and names the first
 * obstacle, either a character or a byte offset.
 */
#include "zellib/platform/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, RoundTripsThroughUtf8) {
    const char text[] = "Caf\xE9 \x80 5 \xA9 \x99";
    std::string utf8 = Windows1252ToUtf8(text);
    EXPECT_EQ(utf8, "Caf\xC3\xA9 \xE2\x82\xAC 5 \xC2\xA9 \xE2\x84\xA2");
    EXPECT_EQ(Utf8ToWindows1252(utf8.c_str()), text);
    // Characters the code page lacks are dropped, broken sequences too.
    EXPECT_EQ(Utf8ToWindows1252("a\xE4\xB8\xAD"
                                "b\xC3"
                                "c\x80"),
              "abc");
    // Byte 0x81 has no character in the code page, so this direction drops it too.
    EXPECT_EQ(Windows1252ToUtf8("x\x81y"), "xy");
}

TEST(Windows1252, TheStrictFormSaysWhatItCannotConvert) {
    struct Case {
        std::string in;
        bool ok;
        std::string out, problem;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x99", true, "Caf\xE9 \x80 \x92", ""},
        {"", true, "", ""},
        {"a\xE4\xB8\xAD", false, "", "character U+4E2D is not in Windows-1252"},
        {"ab\xC3", false, "", "not UTF-8 at byte 2"},
        {"\x80z", false, "", "not UTF-8 at byte 0"},
        {std::string("a\0b", 3), false, "", "not UTF-8 at byte 1"},
        // U+0081 is a hole of the code page, not its byte 0x81.
        {"\xC2\x81", false, "", "character U+0081 is not in Windows-1252"},
    };
    for (const Case& c : cases) {
        // The seeded text shows that a refused conversion leaves the output alone; the problem
        // must stay empty on success.
        std::string out = "untouched", problem;
        EXPECT_EQ(Utf8ToWindows1252Strict(c.in, &out, &problem), c.ok) << c.in;
        EXPECT_EQ(out, c.ok ? c.out : "untouched") << c.in;
        EXPECT_EQ(problem, c.problem) << c.in;
    }
}
