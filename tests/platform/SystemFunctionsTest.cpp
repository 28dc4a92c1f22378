/*
 * Runs the path-cleaning and file-size helpers over literal tables, a temporary directory and null
 * arguments. Each table row goes through both the char buffer overload and the std::string
 * overload, so the two have to agree.
 */
#include "zellib/platform/SystemFunctions.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SystemFunctions, CleanPathCases) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"data//art/x.TEX", "data/art/x.TEX"},
        {"a///b", "a//b"}, // a run of three keeps two
        {"//server/share//x", "//server/share/x"},
        {"data/12.TEX  ", "data/12.TEX"},
        {"   ", ""},
        {"", ""},
        {"plain/path", "plain/path"},
    };
    for (const Case& c : cases) {
        // String literals cannot be written to, so the buffer overload gets a copy; 64 bytes is
        // ample for the inputs above.
        char buf[64];
        strcpy(buf, c.in);
        EXPECT_STREQ(CleanPath(buf), c.out) << c.in;
        EXPECT_EQ(CleanPath(std::string(c.in)), c.out) << c.in;
    }
    EXPECT_EQ(CleanPath(static_cast<char*>(nullptr)), nullptr);
}

// Two spaces end as a lone slash, while an input that starts out empty stays empty.
TEST(SystemFunctions, NormalizeFolderPathCases) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"data", "data/"}, {"data/", "data/"}, {"data//", "data/"}, {"  ", "/"}, {"", ""}, {"a//b ", "a/b/"},
    };
    for (const Case& c : cases) {
        char buf[64];
        strcpy(buf, c.in);
        EXPECT_STREQ(NormalizeFolderPath(buf, sizeof buf), c.out) << c.in;
        EXPECT_EQ(NormalizeFolderPath(std::string(c.in)), c.out) << c.in;
    }
    // No room for the separator: left as it is, never written past the buffer.
    zeltest::LogCapture log;
    // Four letters and the terminator fill all five bytes, so a slash would need a sixth.
    char tight[5] = "abcd";
    EXPECT_STREQ(NormalizeFolderPath(tight, sizeof tight), "abcd");
    EXPECT_TRUE(log.Contains("Assert:"));
}

TEST(SystemFunctions, FileSizesAndExistence) {
    zeltest::TempDir dir;
    auto file = dir / "f.bin";
    zeltest::WriteFileBytes(file, std::vector<unsigned char>(1234, 7));
    EXPECT_EQ(GetFileSizeByName(file.c_str()), 1234);
    EXPECT_EQ(GetFileSizeByName((dir / "missing").c_str()), -1);
    EXPECT_EQ(GetFileSizeByName(nullptr), -1);
    EXPECT_TRUE(PathExists(file.c_str()));
    EXPECT_TRUE(PathExists(dir.Path().c_str()));
    EXPECT_FALSE(PathExists((dir / "missing").c_str()));

    FILE* f = fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Moved off zero first, so a length routine that left the position at the start or the end
    // would be caught below.
    fseek(f, 100, SEEK_SET);
    EXPECT_EQ(GetFileLength(f), 1234);
    EXPECT_EQ(ftell(f), 100); // the position is not disturbed
    fclose(f);
    EXPECT_EQ(GetFileLength(nullptr), -1);
}
