/*
 * Checks the shell's helpers for dollar texts, random numbers, message boxes and the message
 * table. A random draw comes from the source the calling thread has set through
 * ScopedRandomSource, otherwise from the application's generator, and with no application the
 * answer is 0. The room flag and the loaded strings outlive a single call, so the tests that
 * change them put them back before they end.
 */
#include "shell/ShellUtilities.h"

#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelMessageBox.h"

#include <gtest/gtest.h>

#include <thread>

#include <climits>
#include <cstring>

TEST(ShellUtilities, FormatDollarsGroupsThousands) {
    struct Case {
        int value;
        const char* text;
    } cases[] = {{0, "$0"},
                 {5, "$5"},
                 {999, "$999"},
                 {1000, "$1,000"},
                 {1005, "$1,005"},
                 {999999, "$999,999"},
                 {1000000, "$1,000,000"},
                 {1234567, "$1,234,567"},
                 {999999999, "$999,999,999"},
                 {1000000000, "$1,000,000,000"},
                 {INT_MAX, "$2,147,483,647"},
                 {-1500, "$-1500"},
                 {INT_MIN, "$-2147483648"}};
    // Only positive amounts are grouped: 1005 keeps its inner zeros as "$1,005", while -1500 stays
    // "$-1500".
    for (const Case& c : cases) {
        char buf[32];
        EXPECT_STREQ(FormatDollars(c.value, buf), c.text) << c.value;
    }
    char small[6];
    memset(small, '#', sizeof small);
    // A size of 4 leaves room for three characters and the terminator, so "$1,234,567" is cut to
    // "$1,"; the '#' at index 4 shows that nothing was written past the given size.
    EXPECT_STREQ(FormatDollars(1234567, small, 4), "$1,");
    EXPECT_EQ(small[4], '#');
}

TEST(ShellUtilities, RandomNumbersComeFromTheApplicationsGenerator) {
    VApplication app;
    app.Init();
    ASSERT_NE(app.m_poRandom, nullptr);
    bool seen[7] = {};
    for (int i = 0; i < 600; ++i) {
        int v = RandomRange(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen[v] = true;
    }
    for (int v = 1; v <= 6; ++v)
        EXPECT_TRUE(seen[v]) << v;

    // The same seed gives the same draws.
    app.m_poRandom->SetSeed(99);
    int first[5];
    for (int& v : first)
        v = RandomNumber(1000);
    app.m_poRandom->SetSeed(99);
    for (int v : first)
        EXPECT_EQ(RandomNumber(1000), v);

    // Nothing to draw from: 0, and the generator is not touched.
    int index = app.m_poRandom->Index();
    EXPECT_EQ(RandomNumber(0), 0);
    EXPECT_EQ(RandomNumber(-4), 0);
    // A reversed range answers with its first argument.
    EXPECT_EQ(RandomRange(9, 2), 9);
    EXPECT_EQ(app.m_poRandom->Index(), index);
    EXPECT_EQ(RandomRange(5, 5), 5);

    // This span holds 2^32 values, one more than a 32-bit unsigned count can express.
    int wide = RandomRange(INT_MIN, INT_MAX);
    (void)wide; // any int is right; it must not overflow
    app.Exit();
}

TEST(ShellUtilities, AThreadsOwnSourceTakesTheApplicationsPlace) {
    VApplication app;
    app.Init();
    app.m_poRandom->SetSeed(5);
    int index = app.m_poRandom->Index();
    // Equal seeds make twin a record of what own must deliver, as long as both are drawn from in
    // step and with the same limits.
    Random own(11), twin(11);
    {
        ScopedRandomSource source(&own);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(RandomNumber(52), int(twin.Get(52)));
        Random inner(3), innerTwin(3);
        {
            ScopedRandomSource nested(&inner);
            EXPECT_EQ(RandomNumber(1000), int(innerTwin.Get(1000)));
        }
        // The nested draw came from inner, so own goes on here with its 21st number.
        EXPECT_EQ(RandomNumber(1000), int(twin.Get(1000)));
    }
    EXPECT_EQ(app.m_poRandom->Index(), index);
    // Another thread never sees this thread's source.
    {
        ScopedRandomSource source(&own);
        int drawn = -1;
        std::thread other([&] { drawn = RandomNumber(1000); });
        other.join();
        // The index has moved, so the other thread drew from the application's generator although
        // source is still in force on this one.
        EXPECT_NE(app.m_poRandom->Index(), index);
        (void)drawn;
    }
    app.Exit();
}

TEST(ShellUtilities, WithoutAnApplicationRandomNumberAssertsAndAnswersZero) {
    // An application left over from another test would supply a generator and hide the case tested
    // here.
    ASSERT_EQ(g_poApplication, nullptr);
    zeltest::LogCapture log;
    EXPECT_EQ(RandomNumber(10), 0);
    EXPECT_TRUE(log.Contains("Assert"));
}

// (In a room the engine's box answers: ShellScreensTest.)
TEST(ShellUtilities, WithoutARoomMessagesGoToTheSystemBox) {
    zeltest::MessageBoxCapture boxes(ZID_NO);
    EXPECT_EQ(ShowMessage("Quit?", "Casino", ZMB_YESNO), ZID_NO);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Quit?");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Casino");
    EXPECT_EQ(boxes.Boxes()[0].flags, unsigned(ZMB_YESNO));

    zelMessageBox::UseInRooms(true);
    // Null texts arrive as empty ones. The capture returns its preset ZID_NO even though this box
    // offers OK and Cancel.
    EXPECT_EQ(ShowMessageBox(nullptr, nullptr, nullptr, ZMB_OKCANCEL), ZID_NO);
    // Reset before the ASSERT below, which leaves the test when it fails and would keep the flag
    // on for later tests.
    zelMessageBox::UseInRooms(false);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "");
}

TEST(ShellUtilities, DiscQuestionTextsComeFromTheTable) {
    zeltest::TempDir dir;
    std::string text = "Q 500034 Quit now?\nC 500035 Data Missing\n";
    zeltest::WriteFileBytes(dir / "strings.txt", std::vector<unsigned char>(text.begin(), text.end()));
    SetProgramFolder(dir.Path());
    ASSERT_TRUE(LoadStrings());
    EXPECT_STREQ(GetConfirmText(), "Quit now?");
    EXPECT_STREQ(GetCancelText(), "Data Missing");
    FreeStrings();
}

TEST(ShellUtilities, BuiltDataSetHoldsEveryMessageTheFoundationUses) {
    SetProgramFolder(zeltest::DataDir());
    ASSERT_TRUE(LoadStrings());
    // Capturing starts after the load, so an "Assert" found below comes from the lookups.
    zeltest::LogCapture log;
    for (int number : {1, 500034, 500035, 500206, 500207, 3200031, 3200032, 3200035})
        EXPECT_GT(strlen(GetString(number)), 0u) << number;
    EXPECT_FALSE(log.Contains("Assert")) << log.All();
    EXPECT_STREQ(GetString(STR_INI_FILE_NAME), "Dovra Casino 6.ini");
    EXPECT_STREQ(GetString(STR_PRODUCT_TITLE), "Dovra Casino 6");
    FreeStrings();
}
