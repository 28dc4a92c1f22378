// The getting-started dialog at a casino table: its buttons as opened from
// the menu and on entering, the show-again box kept per room, the players
// page and the game page it leads to and comes back from, and the way out.
#include "shell/GettingStartedDialog.h"
#include "tests/casino/CasinoFixture.h"
#include "tests/support/DocumentCapture.h"

#include "data/DataIds.h"
#include "shell/SettingsDialog.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"

#include <filesystem>
#include <string>

namespace casinotest {
namespace {

// Drives the dialog at a blackjack table with one seated human. Enter has to run first in each
// test: until then me is null and there is no table to open the dialog at.
class GettingStartedDialogTest : public CasinoFixture {
protected:
    Room* Enter() {
        MakeShell();
        me = SeatHuman(0, "Tess", "user0.log");
        EnterTable(ROOM_BLACKJACK);
        return m_poShell->GetCurrentRoom();
    }
    // Loads the profile into a fresh player, so the answer comes from the saved file and not from
    // the settings me holds in memory. A failed load marks the test failed but still returns the
    // probe's own value.
    uint8_t OnDisc(int room) {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetGameSettings()->aucGameOption[room];
    }
    CasinoPlayer* me = nullptr;
};

TEST_F(GettingStartedDialogTest, FromTheMenuItHasOnlyOkAndTheBoxIsKeptForThisRoomOnly) {
    Room* room = Enter();
    // Both rooms start at 1, so that after the box is unticked a 0 for blackjack beside a 1 for
    // roulette shows that only this room's flag changed.
    me->GetGameSettings()->aucGameOption[ROOM_BLACKJACK] = 1;
    me->GetGameSettings()->aucGameOption[ROOM_ROULETTE] = 1;
    ASSERT_TRUE(room->OpenGettingStartedDialog(true, false));
    GettingStartedDialog* d = g_poGettingStartedDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->FindButton(GETTING_STARTED_BACK), nullptr);
    EXPECT_EQ(d->FindButton(GETTING_STARTED_OK)->GetX(), 176);
    ASSERT_NE(d->FindCheckBox(GETTING_STARTED_SHOW_AGAIN), nullptr);
    EXPECT_TRUE(d->FindCheckBox(GETTING_STARTED_SHOW_AGAIN)->IsChecked());
    EXPECT_TRUE(d->FindButton(GETTING_STARTED_OPTIONS)->IsEnabled());
    d->FindCheckBox(GETTING_STARTED_SHOW_AGAIN)->Toggle();
    d->OnButton(GETTING_STARTED_OK);
    EXPECT_EQ(g_poGettingStartedDialog, nullptr);
    EXPECT_EQ(me->GetGameSettings()->aucGameOption[ROOM_BLACKJACK], 0);
    EXPECT_EQ(OnDisc(ROOM_BLACKJACK), 0);
    EXPECT_EQ(OnDisc(ROOM_ROULETTE), 1);
    // Not shown on entering any more; the menu still opens it.
    EXPECT_FALSE(room->OpenGettingStartedDialog(false, true));
    EXPECT_TRUE(room->OpenGettingStartedDialog(true, false));
    // The flag is now 0, so the box opens unticked.
    EXPECT_FALSE(g_poGettingStartedDialog->FindCheckBox(GETTING_STARTED_SHOW_AGAIN)->IsChecked());
}

// Help opens the table's own page.
TEST_F(GettingStartedDialogTest, HelpOpensTheTablesOwnPage) {
    Room* room = Enter();
    // In place before Help is pressed, so that the page it opens is recorded here.
    zeltest::DocumentCapture documents(m_oApp);
    ASSERT_TRUE(room->OpenGettingStartedDialog(true, false));
    g_poGettingStartedDialog->OnButton(GETTING_STARTED_HELP);
    ASSERT_EQ(documents.Opened().size(), 1u);
    const std::string page = "topic-" + std::to_string(m_poShell->GetTextBase(-1)) + ".html";
    // Canonical paths compare equal however each was spelled, and canonical throws for a missing
    // file, so the help page must also exist.
    EXPECT_EQ(std::filesystem::canonical(documents.Opened()[0]),
              std::filesystem::canonical(zeltest::DataDir() / "help" / page));
}

TEST_F(GettingStartedDialogTest, OnEnteringASecondButtonLeadsBackToTheFloor) {
    Room* room = Enter();
    // With 0 here the call below would return false and open nothing, as on entering with the box
    // unticked.
    me->GetGameSettings()->aucGameOption[ROOM_BLACKJACK] = 1;
    ASSERT_TRUE(room->OpenGettingStartedDialog(false, true));
    GettingStartedDialog* d = g_poGettingStartedDialog;
    ASSERT_NE(d->FindButton(GETTING_STARTED_BACK), nullptr);
    // OK stands at 176 when alone; with the second button it moves left to 134, and the other sits
    // 90 further right.
    EXPECT_EQ(d->FindButton(GETTING_STARTED_OK)->GetX(), 134);
    EXPECT_EQ(d->FindButton(GETTING_STARTED_BACK)->GetX(), 224);
    d->OnButton(GETTING_STARTED_BACK);
    EXPECT_EQ(g_poGettingStartedDialog, nullptr);
    // The dialog is gone as soon as OnButton returns, but the room is checked only after a pass.
    Pass();
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), m_poShell->GetFirstRoom());
    EXPECT_EQ(OnDisc(ROOM_BLACKJACK), 1);
}

TEST_F(GettingStartedDialogTest, ThePlayersPageComesBackHereAfterCancel) {
    Room* room = Enter();
    me->GetGameSettings()->aucGameOption[ROOM_BLACKJACK] = 1;
    room->OpenGettingStartedDialog(true, false);
    GettingStartedDialog* d = g_poGettingStartedDialog;
    // Unticked without pressing OK: the check at the end of each turn shows that the box keeps its
    // state across the trip to the settings.
    d->FindCheckBox(GETTING_STARTED_SHOW_AGAIN)->Toggle();
    // Both turns use the same dialog object, so the second relies on Cancel having opened it again
    // after the first.
    for (int32_t button : {GETTING_STARTED_PLAYERS, GETTING_STARTED_OPTIONS}) {
        SCOPED_TRACE(button);
        d->OnButton(button);
        // Closed but not destroyed: d stays valid while the settings are up, and Cancel brings
        // back this same object.
        EXPECT_FALSE(d->IsOpen());
        ASSERT_NE(g_poSettingsDialog, nullptr);
        EXPECT_EQ(g_poSettingsDialog->GetPage(), button == GETTING_STARTED_PLAYERS ? 4 : 3);
        g_poSettingsDialog->OnButton(SETTINGS_CANCEL);
        EXPECT_EQ(g_poGettingStartedDialog, d);
        EXPECT_TRUE(d->IsOpen());
        EXPECT_EQ(m_poShell->GetDialog(), d);
        EXPECT_FALSE(d->FindCheckBox(GETTING_STARTED_SHOW_AGAIN)->IsChecked());
        Pass();
    }
}

} // namespace
} // namespace casinotest
