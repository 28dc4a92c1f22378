// The getting-started screen as the player meets it walking into a game: it
// greets them at the door while its "show this each time" box is ticked for
// that game, and not once they have unticked it.
#include "tests/casino/HighCardFixture.h"

#include "shell/GettingStartedDialog.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"

#include <gtest/gtest.h>

namespace tabletest {
namespace {

class GettingStartedSession : public HighCardFixture {
protected:
    // The player's byte for the table, kept in the profile, and the table
    // entered from the floor.
    void EnterWithTheBox(bool ticked) {
        CasinoPlayer* me = GetPlayer(0);
        me->GetGameSettings()->aucGameOption[ROOM_BLACKJACK] = ticked ? 1 : 0;
        ASSERT_TRUE(me->SaveProfile());
        EnterTheTable();
    }
    void EnterTheTable() {
        m_poShell->EnterGameRoom(ROOM_BLACKJACK, -1);
        Pass(3);
        ASSERT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_BLACKJACK);
    }
    uint8_t OnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetGameSettings()->aucGameOption[ROOM_BLACKJACK];
    }
};

TEST_F(GettingStartedSession, TheTickedBoxBringsTheScreenUpOnEnteringAndTheUntickedOneDoesNot) {
    MakeCasino(ROOM_BLACKJACK);
    for (bool ticked : {true, false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "not ticked");
        EnterWithTheBox(ticked);
        if (!ticked) {
            EXPECT_EQ(g_poGettingStartedDialog, nullptr);
            EXPECT_EQ(m_poShell->GetDialog(), nullptr);
        } else {
            ASSERT_NE(g_poGettingStartedDialog, nullptr);
            EXPECT_TRUE(g_poGettingStartedDialog->IsOpen());
            EXPECT_EQ(m_poShell->GetDialog(), g_poGettingStartedDialog);
            // Met at the door: the way back to the floor is offered, and the box shows the choice.
            EXPECT_TRUE(g_poGettingStartedDialog->IsEntering());
            EXPECT_NE(g_poGettingStartedDialog->FindButton(GETTING_STARTED_BACK), nullptr);
            EXPECT_TRUE(g_poGettingStartedDialog->FindCheckBox(GETTING_STARTED_SHOW_AGAIN)->IsChecked());
            Screenshot("getting-started-at-the-door");
            Click(g_poGettingStartedDialog->FindButton(GETTING_STARTED_OK));
            EXPECT_EQ(g_poGettingStartedDialog, nullptr);
            EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_BLACKJACK);
        }
        EXPECT_EQ(OnDisc(), ticked ? 1 : 0);
        ToTheFloor();
    }
}

TEST_F(GettingStartedSession, UntickingTheBoxAtTheDoorKeepsItAwayNextTimeButTheMenuStillOpensIt) {
    MakeCasino(ROOM_BLACKJACK);
    EnterWithTheBox(true);
    ASSERT_NE(g_poGettingStartedDialog, nullptr);
    Click(g_poGettingStartedDialog->FindCheckBox(GETTING_STARTED_SHOW_AGAIN));
    Click(g_poGettingStartedDialog->FindButton(GETTING_STARTED_OK));
    EXPECT_EQ(g_poGettingStartedDialog, nullptr);
    EXPECT_EQ(OnDisc(), 0);

    ToTheFloor();
    EnterTheTable();
    EXPECT_EQ(g_poGettingStartedDialog, nullptr);
    // Asked for from the menu it comes, without the way out, and ticking the box again brings it back at the
    // door.
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_GETTING_STARTED, -1);
    Pass();
    ASSERT_NE(g_poGettingStartedDialog, nullptr);
    EXPECT_FALSE(g_poGettingStartedDialog->IsEntering());
    Click(g_poGettingStartedDialog->FindCheckBox(GETTING_STARTED_SHOW_AGAIN));
    Click(g_poGettingStartedDialog->FindButton(GETTING_STARTED_OK));
    EXPECT_EQ(OnDisc(), 1);
    ToTheFloor();
    EnterTheTable();
    EXPECT_NE(g_poGettingStartedDialog, nullptr);
}

} // namespace
} // namespace tabletest
