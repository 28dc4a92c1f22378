/*
 * Checks the length limit of formatted debug text and the settings switch that sends debug strings
 * to a file.
 */
#include "zellib/platform/Debug.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

TEST(Debug, LongTextIsCutAt2047AndReported) {
    zeltest::LogCapture log;
    std::string text(3000, 'y');
    DebugPrintf("%s", text.c_str());
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], std::string(2047, 'y'));
    EXPECT_TRUE(log.Contains("Assert: nBuf < 2047"));

    log.Clear();
    // 2046 is the longest text that still satisfies nBuf < 2047, so no assert line follows it.
    DebugPrintf("%s", std::string(2046, 'z').c_str());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].size(), 2046u);
}

TEST(Debug, LogFileSwitchIsReadOnceFromTheSettings) {
    zeltest::TempDir dir;
    auto old = std::filesystem::current_path();
    // The log file is looked for in the temporary directory, so the process has to be working
    // there before the first string is written.
    std::filesystem::current_path(dir.Path());
    int reads = 0;
    SetSettingsIntReader([&](const char* key, int def, int* out) {
        if (!strcmp(key, "DebugStringToFile"))
            ++reads, *out = 1;
        else
            *out = def;
        return true;
    });
    ResetDebugLog();
    DebugString("first line\n");
    DebugString("second line\n");
    EXPECT_EQ(reads, 1);
    std::ifstream f(dir / "DEBUGLOG.TXT");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "first line\nsecond line\n");
    // The reader holds a reference to the local counter and must be gone before the test returns.
    // The checks above are EXPECTs, since a failed ASSERT would skip this cleanup.
    SetSettingsIntReader(nullptr);
    ResetDebugLog();
    std::filesystem::current_path(old);
}
