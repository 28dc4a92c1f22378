/*
 * Exercises the application object from construction to teardown, with its settings file, its
 * global pointer and the assertion box that depends on both. Settings are opened before Init,
 * which copies them into the flags checked here. AssertFailed takes no application argument, yet
 * its behaviour follows the settings of the one that is alive.
 */
#include "zellib/platform/VApplication.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/List.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(VApplication, CreatesAndDestroysWithSettingsInTempDir) {
    zeltest::TempDir dir;
    {
        // The inner scope closes the stream, so the text is on disk before OpenSettings reads it.
        // Each value is the opposite of the default checked in the next test, so a flag that was
        // never read would show.
        std::ofstream f(dir / "casino.ini");
        f << "[Settings]\nLookInPrfsOnly=1\nListPrfsFound=0\nListResources=1\n";
    }
    {
        VApplication app;
        EXPECT_EQ(g_poApplication, &app);
        ASSERT_TRUE(app.OpenSettings((dir / "casino.ini").c_str()));
        ASSERT_TRUE(app.Init());
        EXPECT_TRUE(app.m_bLookInPrfsOnly);
        EXPECT_FALSE(app.m_bListPrfsFound);
        EXPECT_TRUE(app.m_bListResources);
        EXPECT_FALSE(app.m_bShowDirtyRects);
        ASSERT_NE(app.m_poRandom, nullptr);
        ASSERT_NE(app.m_poResourceManagers, nullptr);
        EXPECT_EQ(app.m_poSettings->GetInt("ListResources", 0), 1);
        EXPECT_STREQ(app.m_poSettings->GetSection(), "Settings");
        EXPECT_EQ(app.m_cCDDrive, 0);
        EXPECT_FALSE(app.m_bNoDisc);
    }
    EXPECT_EQ(g_poApplication, nullptr);
}

TEST(VApplication, DefaultsWithoutSettings) {
    VApplication app;
    ASSERT_TRUE(app.Init());
    EXPECT_FALSE(app.m_bLookInPrfsOnly);
    EXPECT_TRUE(app.m_bListPrfsFound);
    EXPECT_FALSE(app.m_bListResources);
    // Exit clears both pointers, and the destructor still runs afterwards on the emptied object.
    app.Exit();
    EXPECT_EQ(app.m_poRandom, nullptr);
    EXPECT_EQ(app.m_poResourceManagers, nullptr);
}

TEST(VApplication, AssertionsReadShowAssertsFromTheSettings) {
    zeltest::TempDir dir;
    zeltest::LogCapture log;
    zeltest::MessageBoxCapture boxes;
    VApplication app;
    // No such file exists in the new directory, so ShowAsserts is absent and the first assertion
    // opens no box.
    app.OpenSettings((dir / "s.ini").c_str());
    AssertFailed("x", "file", 1);
    EXPECT_TRUE(boxes.Boxes().empty());
    app.m_poSettings->SetInt("ShowAsserts", 1); // read afresh at each assertion
    AssertFailed("x", "file", 2);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Assert");
    EXPECT_EQ(boxes.Boxes()[0].text, "x\nfile\nLine: 2");
    app.CloseSettings();
    AssertFailed("x", "file", 3); // no settings: log line only
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(log.Count("Assert: x\tfile\t"), 3);
}
