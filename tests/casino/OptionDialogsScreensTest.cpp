// The option dialogs as a player sees them at a table: each is opened through
// its menu command, pictured, and closed with its own button. Under Xvfb the
// pictures are kept on every screen.
#include "tests/casino/HighCardFixture.h"
#include "tests/support/XvfbRun.h"

#include <cstring>
#include <functional>

#include "games/blackjack/BlackjackSettings.h"
#include "shell/BackgroundsDialog.h"
#include "shell/CardsDialog.h"
#include "shell/EnvironmentDialog.h"
#include "shell/GettingStartedDialog.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/LoginDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/SetupWizardDialog.h"
#include "shell/StatisticsDialog.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelText.h"

namespace tabletest {
namespace {

// Sends menu commands to the table, lets two passes run, and then looks at the dialog through its
// global pointer or through the shell. The fixture adds nothing to HighCardFixture; it gives these
// tests a suite name of their own, which the Xvfb test at the end uses as its filter. A test first
// makes the casino and enters the table, since the commands go to Table(). After an input comes
// Pass(2), and the state is checked after that. The names given to Screenshot have to agree with
// the list of pictures at the end.
class OptionDialogsScreensTest : public HighCardFixture {};

TEST_F(OptionDialogsScreensTest, EachOptionDialogOpensFromItsCommandAndClosesWithItsButton) {
    MakeCasino(ROOM_BLACKJACK);
    EnterTable();
    struct Case {
        int32_t command;
        const char* shot;
        // A function and not a plain pointer: the global changes while the test runs, and a
        // pointer copied into this array would keep the value it had before the command.
        std::function<zelPlane*()> dialog;
        int32_t closer;
    } const cases[] = {
        {CMD_ENVIRONMENT, "environment", [] { return g_poEnvironmentDialog; }, ENV_CANCEL},
        {CMD_BACKGROUNDS, "backgrounds", [] { return g_poBackgroundsDialog; }, 1},
        {CMD_CARDS, "cards", [] { return g_poCardsDialog; }, 1},
        {CMD_GETTING_STARTED, "getting-started", [] { return g_poGettingStartedDialog; }, GETTING_STARTED_OK},
        {CMD_SETUP_WIZARD, "setup-wizard", [] { return g_poSetupWizardDialog; }, WIZARD_DONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Table()->HandleCommand(c.command, -1);
        Pass(2);
        zelPlane* d = c.dialog();
        // An ASSERT, because d is dereferenced below; a dialog that does not open ends the whole
        // test, not just its turn of the loop.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(m_poShell->GetDialog(), d);
        Screenshot(c.shot);
        ASSERT_NE(d->FindButton(c.closer), nullptr);
        Click(d->FindButton(c.closer));
        Pass(2);
        // Asks the global again and leaves d alone, which may no longer point to a live dialog
        // after the click.
        EXPECT_EQ(c.dialog(), nullptr);
    }
}

// Every dialog of the menus puts its title alike: in the band at the top,
// 7 pixels in, left-aligned and vertically centred, the whole text inside the dialog.
TEST_F(OptionDialogsScreensTest, EveryDialogsTitleSitsAlikeInItsBand) {
    MakeCasino(ROOM_BLACKJACK);
    EnterTable();
    struct Case {
        int32_t command;
        int32_t closer;
    } const cases[] = {
        {CMD_ABOUT, 0},
        {CMD_ENVIRONMENT, ENV_CANCEL},
        {CMD_BACKGROUNDS, 1},
        {CMD_CARDS, 1},
        {CMD_GETTING_STARTED, GETTING_STARTED_OK},
        {CMD_SETUP_WIZARD, WIZARD_DONE},
        {CMD_STATISTICS, STATISTICS_CANCEL},
        {CMD_SETTINGS_PLAYERS, SETTINGS_CANCEL},
        {CMD_CHANGE_PLAYER, LOGIN_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Table()->HandleCommand(c.command, -1);
        Pass(2);
        // The cast gives null both when no dialog is open and when the open one is not a
        // zelDialogBox, so the next line catches either.
        auto* d = dynamic_cast<zelDialogBox*>(m_poShell->GetDialog());
        ASSERT_NE(d, nullptr);
        // The band's own title goes first; a dialog without one is measured by its ordinary title.
        zelText* title = d->GetBandTitle() ? d->GetBandTitle() : d->GetTitle();
        ASSERT_NE(title, nullptr);
        EXPECT_GT(strlen(title->GetText()), 0u);
        EXPECT_EQ(title->GetX(), 7);
        EXPECT_EQ(title->GetY(), 3);
        EXPECT_EQ(title->GetJustification(), unsigned(JUSTIFY_LEFT | JUSTIFY_MIDDLE));
        // On one line, inside the dialog.
        int32_t width = 0, height = 0;
        title->Measure(title->GetText(), &width, &height);
        // A title that wrapped would measure taller than one line.
        EXPECT_EQ(height, title->GetLineHeight()) << title->GetText();
        // Keeps the left margin of 7 free on the right as well: in a dialog 300 wide the text may
        // be 286 wide, ending at 293.
        EXPECT_LE(7 + width, d->GetWidth() - 7) << title->GetText();
        ASSERT_NE(d->FindButton(c.closer), nullptr);
        Click(d->FindButton(c.closer));
        Pass(2);
        EXPECT_EQ(m_poShell->GetDialog(), nullptr);
    }
}

// The players of every profile; the blackjack page of the one logged in.
TEST_F(OptionDialogsScreensTest, TheStatisticsDialogShowsTheChosenGamesPage) {
    MakeCasino();
    // A second profile, so that the check for user0.log below has another one it could get wrong.
    SeatHuman(1, "Amy", "user1.log");
    CasinoPlayer* tess = GetPlayer(0);
    tess->GetCasinoSettings().SetBankroll(MakeMoney(1875, 0));
    BlackjackSettings bj(tess->GetGameSpecificSettings(ROOM_BLACKJACK),
                         size_t(tess->GetGameSpecificSettingsSize(ROOM_BLACKJACK)));
    // The three count amounts add up to this result: -35 + 12.50 + 165 = 142.50.
    bj.SetMoney(BJ_MONEY_RESULT, MakeMoney(142, 50));
    bj.SetMoney(BJ_MONEY_TOURNAMENT_RESULT, MakeMoney(-60, 0));
    bj.SetMoney(BJ_MONEY_COUNT_NEGATIVE, MakeMoney(-35, 0));
    bj.SetMoney(BJ_MONEY_COUNT_ZERO, MakeMoney(12, 50));
    bj.SetMoney(BJ_MONEY_COUNT_POSITIVE, MakeMoney(165, 0));
    ASSERT_TRUE(tess->SaveProfile());
    EnterTable();
    Table()->HandleCommand(CMD_STATISTICS, -1);
    Pass(2);
    StatisticsDialog* d = g_poStatisticsDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m_poShell->GetDialog(), d);
    EXPECT_STREQ(d->GetSelectedProfileName(), "user0.log");
    d->FindDropListButton(STATISTICS_GAME_LIST)
        ->SelectItem(StatisticsDialog::GetEntryIdForRoom(ROOM_BLACKJACK), true);
    Pass(2);
    ASSERT_NE(d->FindText(2), nullptr);
    // The result and the tournament result together: 142.50 - 60 = 82.50.
    EXPECT_STREQ(d->FindText(2)->GetText(), "$82.50");
    Screenshot("statistics");
    Click(d->FindButton(STATISTICS_CANCEL));
    Pass(2);
    EXPECT_EQ(g_poStatisticsDialog, nullptr);
}

// The players page, and from its picture button the seat's picture.
TEST_F(OptionDialogsScreensTest, ThePlayersPagesPictureButtonOpensTheHumanSettings) {
    MakeCasino();
    EnterTable();
    Table()->HandleCommand(CMD_SETTINGS_PLAYERS, -1);
    Pass(2);
    SettingsDialog* settings = g_poSettingsDialog;
    ASSERT_NE(settings, nullptr);
    Screenshot("settings-players");
    // The button's number is the base plus the seat, here seat 0, the same index GetEditPlayer
    // takes below.
    ASSERT_NE(settings->FindButton(SETTINGS_PICTURE + 0), nullptr);
    Click(settings->FindButton(SETTINGS_PICTURE + 0));
    Pass(2);
    HumanSettingsDialog* d = g_poHumanSettingsDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m_poShell->GetDialog(), d);
    // The arrow to the right shows the next portrait, and OK takes it.
    const int32_t before = d->GetPortraitIndex();
    d->GetPictureScroll()->Scroll(0, 1);
    Pass(2);
    Screenshot("human-settings");
    Click(d->FindButton(HUMAN_SETTINGS_OK));
    Pass(2);
    EXPECT_EQ(g_poHumanSettingsDialog, nullptr);
    // The new portrait is already in the settings dialog's player while that dialog is still open;
    // it is read before Cancel closes it.
    EXPECT_EQ(settings->GetEditPlayer(0)->GetGameSettings()->iPortrait, before + 1);
    Click(settings->FindButton(SETTINGS_CANCEL));
    Pass(2);
    EXPECT_EQ(g_poSettingsDialog, nullptr);
}

// This suite's name lies outside the filter, so the filter does not select this test itself. The
// list holds the five pictures of the first test's loop, then statistics, settings-players and
// human-settings; the title test takes none.
TEST(OptionDialogsXvfb, ScreenshotsOfTheOptionDialogs) {
    zeltest::CheckScreenshotsOnEveryScreen("OptionDialogsScreensTest.*", "options",
                                           {"environment.png", "backgrounds.png", "cards.png",
                                            "getting-started.png", "setup-wizard.png", "statistics.png",
                                            "settings-players.png", "human-settings.png"});
}

} // namespace
} // namespace tabletest
