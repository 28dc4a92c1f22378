// The about box, the help boxes of the dialogs, the credits and a refused
// write as a player sees them: texts clear of the frames they sit in, the
// credits' first names on screen at once. Under Xvfb the pictures are kept on
// every screen.
#include "tests/casino/HighCardFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XvfbRun.h"

#include "data/DataIds.h"
#include "shell/AboutDialog.h"
#include "shell/DialogParts.h"
#include "shell/EnvironmentDialog.h"
#include "shell/HelpGroupBox.h"
#include "shell/LoginDialog.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace tabletest {
namespace {

class AboutHelpCredits : public HighCardFixture {
protected:
    void TearDown() override {
        zelMessageBox::SetShownHook(nullptr);
        ClearSafeWriteFaults();
        HighCardFixture::TearDown();
    }
    // The text's wrapped extent, from its top left.
    static Rect Extent(zelText* t) {
        int32_t w = 0, h = 0;
        t->Measure(t->GetText(), &w, &h);
        return Rect(t->GetX(), t->GetY(), t->GetX() + w, t->GetY() + h);
    }
};

TEST_F(AboutHelpCredits, TheAboutBoxsTextsKeepClearOfItsFrameAndTheButtonsLine) {
    MakeCasino(ROOM_BLACKJACK);
    EnterTable();
    Table()->HandleCommand(CMD_ABOUT, -1);
    Pass(2);
    auto* about = dynamic_cast<AboutDialog*>(m_poShell->GetDialog());
    ASSERT_NE(about, nullptr);
    // The version reads as the product's own number, labelled, the same text the build banner shows.
    ASSERT_NE(about->FindText(1), nullptr);
    EXPECT_EQ(std::string(about->FindText(1)->GetText()),
              std::string("Version ") + GetString(STR_PRODUCT_VERSION));
    EXPECT_STREQ(about->FindText(1)->GetText(), m_poShell->GetVersionText());
    int32_t above = 50;
    for (int32_t id : {1, 2, 3}) {
        zelText* t = about->FindText(id);
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->GetText());
        const Rect r = Extent(t);
        EXPECT_GE(r.left, 8);
        EXPECT_LE(r.right, about->GetWidth() - 8);
        EXPECT_LE(r.bottom, t->GetY() + t->GetHeight()) << "cut at the foot of its box";
        EXPECT_GE(r.top, above) << "over the text before it";
        // The etched line over the OK button lies at 124, and each text on one line.
        EXPECT_LE(r.bottom, 122);
        EXPECT_EQ(r.bottom - r.top, t->GetLineHeight());
        above = r.bottom;
    }
    Screenshot("about");
    Click(about->FindButton(0));
    Pass(2);
    EXPECT_EQ(m_poShell->GetDialog(), nullptr);
}

// The help boxes of the login and the environment dialogs with their longest help text.
TEST_F(AboutHelpCredits, HelpTextsKeepClearOfTheirBoxesFrame) {
    MakeCasino(ROOM_BLACKJACK);
    EnterTable();
    struct Case {
        int32_t command;
        const char* shot;
        std::function<HelpGroupBox*()> box;
        int32_t longest;
    } const cases[] = {
        {CMD_CHANGE_PLAYER, "login-help",
         [] { return g_poLoginDialog ? g_poLoginDialog->GetHelpBox() : nullptr; }, STR_LOGIN_HELP_DELETE},
        {CMD_ENVIRONMENT, "environment-help",
         [] { return g_poEnvironmentDialog ? g_poEnvironmentDialog->GetHelpBox() : nullptr; },
         STR_ENV_HELP_TALK_LEVEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Table()->HandleCommand(c.command, -1);
        Pass(2);
        HelpGroupBox* box = c.box();
        ASSERT_NE(box, nullptr);
        box->SetHelpText(GetString(c.longest));
        zelText* t = box->GetText();
        const Rect frame = box->GetDarkOutline()->GetRect();
        const Rect r = Extent(t);
        EXPECT_GE(r.left - frame.left, 7);
        EXPECT_GE(frame.right - r.right, 8);
        EXPECT_GE(r.top - frame.top, 10) << "under the caption";
        EXPECT_GE(frame.bottom - r.bottom, 4);
        EXPECT_LE(r.bottom, t->GetY() + t->GetHeight()) << "cut at the foot of its box";
        Screenshot(c.shot);
        zelPlane* d = m_poShell->GetDialog();
        ASSERT_NE(d, nullptr);
        Click(d->FindButton(c.command == CMD_ENVIRONMENT ? int32_t(ENV_CANCEL) : int32_t(LOGIN_CANCEL)));
        Pass(2);
        EXPECT_EQ(m_poShell->GetDialog(), nullptr);
    }
}

TEST_F(AboutHelpCredits, TheCreditsOpenOnTheGamesNameAndItsMakers) {
    MakeCasino(ROOM_BLACKJACK);
    m_poShell->SetNewRoom(ROOM_CREDITS);
    Pass(2);
    zelView* credits = m_poShell->GetMainPlane()->FindView(0);
    ASSERT_NE(credits, nullptr);
    // The picture's top just under the title band: the name is in sight at once.
    EXPECT_LE(credits->GetViewY(), 100);
    EXPECT_GT(credits->GetViewY(), 90);
    Screenshot("credits-start");
    // A pixel every five ticks.
    const int32_t y0 = credits->GetViewY();
    Pass(5 * 300);
    EXPECT_NEAR(credits->GetViewY(), y0 - 300, 2);
    Screenshot("credits-middle");
    Click(320, 240);
    Pass(2);
    EXPECT_NE(m_poShell->GetCurrentRoomNum(), ROOM_CREDITS);
}

// The way back at the foot of the credits: the band in front of the rolling
// names hides them wholly behind its words, so no name shows through them.
TEST(AboutHelpCreditsArt, TheWayBackHidesTheNamesPassingUnderIt) {
    const auto band = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", 1261);
    ASSERT_NE(band, nullptr);
    const int w = band->GetWidth(0, 0), h = band->GetHeight(0, 0);
    ASSERT_EQ(h, 480);
    // The words are a light grey, lighter than anything else at the foot.
    auto words = [&band](int x, int y) {
        uint32_t c = 0;
        int kind = 0;
        band->GetPixel(0, 0, x, y, &c, &kind);
        return (c >> 24) > 200 && (c & 0xFF) > 150 && (c >> 8 & 0xFF) > 150 && (c >> 16 & 0xFF) > 150;
    };
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 400; y < h - 20; ++y)
        for (int x = 20; x < w - 20; ++x)
            if (words(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    std::string seeThrough;
    for (int y = top - 3; y <= bottom + 3 && seeThrough.empty(); ++y)
        for (int x = left - 3; x <= right + 3 && seeThrough.empty(); ++x)
            if (!band->IsOpaqueAt(0, 0, x, y, 255)) seeThrough = std::to_string(x) + ", " + std::to_string(y);
    EXPECT_EQ(seeThrough, "");
}

TEST_F(AboutHelpCredits, AReadOnlyFolderIsToldForWhatItIs) {
    MakeCasino(ROOM_BLACKJACK);
    EnterTable();
    zelMessageBox::SetShownHook([this](zelMessageBox* box) {
        // Its caption sits as every dialog's title does.
        zelText* caption = box->GetBandTitle();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetX(), 7);
        EXPECT_EQ(caption->GetJustification(), unsigned(JUSTIFY_LEFT | JUSTIFY_MIDDLE));
        if (VWindow* w = box->GetWindow()) w->FlushDirtyRects();
        Screenshot("read-only-message");
    });
    SafeWriteFaults faults;
    faults.failAfterBytes = 0;
    faults.failErrno = EROFS;
    SetSafeWriteFaults(faults);
    m_aBoxes.clear();
    EXPECT_FALSE(SaveProfileOrSay(GetPlayer(0)));
    ClearSafeWriteFaults();
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find("may not write in the folder\n" + m_oUserDir.Path().string() + "\n"),
              std::string::npos)
        << m_aBoxes[0];
}

TEST(AboutHelpCreditsXvfb, ScreenshotsOfTheAboutBoxHelpCreditsAndARefusedWrite) {
    zeltest::CheckScreenshotsOnEveryScreen("AboutHelpCredits.*", "shell-boxes",
                                           {"about.png", "login-help.png", "environment-help.png",
                                            "credits-start.png", "credits-middle.png",
                                            "read-only-message.png"});
}

} // namespace
} // namespace tabletest
