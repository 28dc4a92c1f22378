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
    EXPECT_EQ(Windows1252ToUtf8("x\x81y"), "xy");
}
