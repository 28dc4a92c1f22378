/*
 * Drives a room through a shell set up by the fixture: clicks on seated characters, seat menu
 * commands, plaque placement, the win animation, the background and a script held behind a dialog.
 * The seat tests share one path: a player is made the pending one, a command goes to the current
 * room, and the seats, the captured message boxes and the room's record of player changes are read
 * back. A removal, answered either way, and a completed change of character both forget the
 * pending player, so it is set again before the next such command. MakeRoomShell has to come first
 * in each test.
 */
#include "RoomFixture.h"
#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/WinAnimation.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

using namespace shelltest;
using zeltest::LogCapture;
using zeltest::MessageBoxCapture;

namespace {

class RoomBaseTest : public RoomFixture {
protected:
    // A click at (x, y) on the main plane, as the character sees it.
    zelEvent Click(int x, int y) {
        // Type, position and plane are all that is filled in. A test that depends on another field
        // of the event must set it on the returned copy.
        zelEvent e;
        e.m_iType = EVENT_BUTTON_DOWN;
        e.m_iX = x;
        e.m_iY = y;
        e.m_pPlane = m_poShell->GetMainPlane();
        return e;
    }
    // The seat holding character id, or -1.
    int SeatOf(int id) {
        // Human seats are passed over before the id is compared, so a character number held by a
        // human never counts as a match. The tests use -1 both to find a free character and to
        // show that one has left the table.
        for (int s = 0; s < m_poShell->GetNumSeats(); ++s) {
            Player* p = m_poShell->GetSeatPlayer(s);
            if (p->IsComputer() && p->GetCharacterNumber() == id) return s;
        }
        return -1;
    }
};

} // namespace

TEST_F(RoomBaseTest, ClickingAComputerCharacterOpensItsSeatMenu) {
    MakeRoomShell(1);
    ASSERT_EQ(m_poShell->CountAIPlayers(), 3);
    Player* other = m_poShell->GetSeatPlayer(2);
    Character* c = other->GetCharacterObject();
    ASSERT_NE(c, nullptr);
    // Shown with a stock portrait, the figure is there whatever the characters' archives hold.
    other->SetPortraitNumber(0);
    c->UpdatePictures(true, 0);
    // The middle of the figure: its face.
    zelEvent on = Click(c->GetX() + CHARACTER_WIDTH / 2, c->GetY() + 30);
    CurrentRoom()->OnCharacterClick(&on, c);
    // An accepted click leaves two results: the player is remembered as pending and the menu
    // opens. The menu's commands later act on the remembered player, so one without the other
    // would be no use.
    EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), other);
    EXPECT_TRUE(CurrentRoom()->IsMenuOpen(MENU_SEAT_ALL));

    // Not beside the character, not the player's own, not while the login dialog is up.
    CurrentRoom()->SetPendingSeatPlayer(nullptr);
    // The pending player has just been cleared by hand, so finding null after this click shows
    // that it was ignored and not that an older choice was kept.
    zelEvent off = Click(c->GetX() + 200, c->GetY());
    CurrentRoom()->OnCharacterClick(&off, c);
    EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), nullptr);
    Character* mine = m_poShell->GetSeatPlayer(0)->GetCharacterObject();
    ASSERT_NE(mine, nullptr);
    zelEvent onMine = Click(mine->GetX() + 1, mine->GetY() + 1);
    CurrentRoom()->OnCharacterClick(&onMine, mine);
    EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), nullptr);
    CurrentRoom()->OpenLoginDialog(false, false, -1, -1, false);
    // This is the event that was accepted at the top of the test, sent again with the login dialog
    // open.
    CurrentRoom()->OnCharacterClick(&on, c);
    EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), nullptr);
    CurrentRoom()->CloseLoginDialog();
    CurrentRoom()->OnCharacterClick(&on, nullptr);
    EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), nullptr);
}

TEST_F(RoomBaseTest, AnotherCharacterTakesThePendingSeat) {
    MakeRoomShell(1);
    Player* p = m_poShell->GetSeatPlayer(3);
    // This id serves three checks: nothing changed after the message, the choice of the seat's own
    // character, and the character having left once another takes the seat.
    const int before = p->GetCharacterNumber();
    // A character who already sits elsewhere: the message, nothing changes.
    const int elsewhere = m_poShell->GetSeatPlayer(1)->GetCharacterNumber();
    MessageBoxCapture boxes;
    CurrentRoom()->SetPendingSeatPlayer(p);
    // The character travels in the command number itself: id 13 is sent as CMD_FIRST_CHARACTER +
    // 13.
    CurrentRoom()->HandleCommand(CMD_FIRST_CHARACTER + elsewhere, MENU_SEAT_ALL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    char name[64];
    m_poShell->CopyCharacterName(elsewhere, name, int(sizeof name));
    EXPECT_EQ(boxes.Boxes()[0].text, std::string(name) + " is already sitting at this table.");
    EXPECT_EQ(p->GetCharacterNumber(), before);
    // The seat's own character: nothing but the pending seat forgotten.
    CurrentRoom()->HandleCommand(CMD_FIRST_CHARACTER + before, MENU_SEAT_ALL);
    EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), nullptr);
    EXPECT_TRUE(m_poRoom->m_aPlayersChanged.empty());
    // A free character takes the seat.
    int free = -1;
    // The loop ends at the first id without a seat, since free is then no longer negative. Three
    // computer players cannot occupy all eight ids from 13 to 20, so one is left.
    for (int id = 13; id <= 20 && free < 0; ++id)
        if (SeatOf(id) < 0) free = id;
    ASSERT_GE(free, 0);
    CurrentRoom()->SetPendingSeatPlayer(p);
    CurrentRoom()->HandleCommand(CMD_FIRST_CHARACTER + free, MENU_SEAT_ALL);
    EXPECT_EQ(SeatOf(free), 3);
    EXPECT_EQ(SeatOf(before), -1);
    EXPECT_NE(p->GetCharacterObject(), nullptr);
    // The vector keeps every report since the start, so a single entry also shows that the two
    // earlier commands reported nothing. A change of character reports false, a removal true.
    EXPECT_EQ(m_poRoom->m_aPlayersChanged, (std::vector<bool>{false}));
    EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), nullptr);
    // A room that refuses the change keeps the seat.
    m_poRoom->m_bCanChange = false;
    CurrentRoom()->SetPendingSeatPlayer(p);
    // The character asked for gave up its seat above and is free again, so the refusal comes from
    // the room and not from the check for a character already seated.
    CurrentRoom()->HandleCommand(CMD_FIRST_CHARACTER + before, MENU_SEAT_ALL);
    EXPECT_EQ(SeatOf(free), 3);
}

TEST_F(RoomBaseTest, RemovingAPlayerAsksAndCompactsTheSeats) {
    MakeRoomShell(1);
    ASSERT_EQ(m_poShell->CountSeatedPlayers(), 4);
    Player* leaving = m_poShell->GetSeatPlayer(1);
    // Closing the gap at seat 1 moves the later players down by one, so the character noted here
    // in seat 3 must turn up in seat 2.
    const int third = m_poShell->GetSeatPlayer(3)->GetCharacterNumber();
    MessageBoxCapture boxes(ZID_NO);
    CurrentRoom()->SetPendingSeatPlayer(leaving);
    CurrentRoom()->HandleCommand(CMD_REMOVE_PLAYER, MENU_SEAT_ALL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_REMOVE_PLAYER_QUESTION));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_REMOVE_PLAYER_CAPTION));
    EXPECT_EQ(m_poShell->CountSeatedPlayers(), 4);
    // Answering No forgets the pending player too, which is why it is set again before the second
    // try.
    EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), nullptr);

    boxes.SetAnswer(ZID_YES);
    CurrentRoom()->SetPendingSeatPlayer(leaving);
    CurrentRoom()->HandleCommand(CMD_REMOVE_PLAYER, MENU_SEAT_ALL);
    EXPECT_EQ(m_poShell->CountSeatedPlayers(), 3);
    // The empty seat went to the end; every player knows its new seat.
    EXPECT_TRUE(m_poShell->GetSeatPlayer(3)->IsEmpty());
    for (int s = 0; s < m_poShell->GetNumSeats(); ++s)
        EXPECT_EQ(m_poShell->GetSeatPlayer(s)->GetSeat(), s);
    EXPECT_EQ(m_poShell->GetSeatPlayer(2)->GetCharacterNumber(), third);
    // The table's player count is kept in the player's profile.
    EXPECT_EQ(m_poShell->GetLoggedInPlayer()->GetGameSettings()->aucPlayerCount[1], 3);
    // The command was sent twice but only the confirmed removal is reported.
    EXPECT_EQ(m_poRoom->m_aPlayersChanged, (std::vector<bool>{true}));

    // A room that may be left freely does not ask, and one that keeps its seats leaves the gap.
    m_poRoom->m_bLeaveFreely = true;
    m_poRoom->m_bCompacts = false;
    CurrentRoom()->SetPendingSeatPlayer(m_poShell->GetSeatPlayer(1));
    CurrentRoom()->HandleCommand(CMD_REMOVE_PLAYER, MENU_SEAT_ALL);
    // Still the two questions from before: this removal added none.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_TRUE(m_poShell->GetSeatPlayer(1)->IsEmpty());
    EXPECT_FALSE(m_poShell->GetSeatPlayer(2)->IsEmpty());
}

TEST_F(RoomBaseTest, PlaquesSeatTextsAndTheNeutralAnswers) {
    MakeRoomShell(1);
    Room* room = CurrentRoom();
    EXPECT_EQ(room->GetPlaquePicture(false), 0);
    // Eight x, y pairs laid out flat, pair n at indexes 2n and 2n + 1. Indexes 4 and 5 are
    // therefore the third pair, (265, 229).
    int32_t pairs[16];
    room->GetSeatTextPositions(pairs);
    EXPECT_EQ(pairs[0], 12);
    EXPECT_EQ(pairs[1], 70);
    EXPECT_EQ(pairs[4], 265);
    EXPECT_EQ(pairs[5], 229);
    EXPECT_EQ(pairs[14], 12);
    EXPECT_EQ(pairs[15], 229);

    {
        Character* c = m_poShell->GetSeatPlayer(1)->GetCharacterObject();
        ASSERT_NE(c, nullptr);
        Plaque plaque(c, m_poShell->GetMainPlane());
        plaque.Init();
        zelFeature& name = *plaque.GetNameText();
        zelFeature& second = *plaque.GetSecondText();
        // The plaque goes first because its texts are placed from its position. A character at
        // (100, 200) puts the plaque at (98, 284), the name at (106, 287) and the second text at y
        // 306.
        room->PlacePlaque(&plaque, c);
        EXPECT_EQ(plaque.GetViewX(), c->GetX() - 2);
        EXPECT_EQ(plaque.GetViewY(), c->GetY() + 84);
        room->PlacePlaqueNameText(&plaque);
        room->PlacePlaqueSecondText(&plaque);
        EXPECT_EQ(name.GetX(), plaque.GetViewX() + 8);
        EXPECT_EQ(name.GetY(), plaque.GetViewY() + 3);
        EXPECT_EQ(second.GetY(), plaque.GetViewY() + 22);
    }

    // The capture has to exist before the size is asked for, or the assert that the call logs
    // would be missed. The call still returns, with 1.
    LogCapture log;
    EXPECT_EQ(room->GetSaveStateSize(), 1);
    EXPECT_TRUE(log.Contains("Assert: false"));
    EXPECT_TRUE(room->AskBeforeSeatChange());
    EXPECT_EQ(room->GetAvoidedSeat(2), -1);
    EXPECT_EQ(room->GetPlaqueTextStyle(), 31);

    // The lip-sync viewer's plaques have a picture of their own.
    GoTo(ROOM_SYNC_VIEWER);
    EXPECT_EQ(CurrentRoom()->GetPlaquePicture(false), 3200222);
}

TEST_F(RoomBaseTest, WithAnimationOffTheWinAnimationLetsTheGameGoOn) {
    MakeRoomShell(1);
    m_poShell->GetLoggedInPlayer()->GetGameSettings()->ucAnimations = 0;
    CountingScript* game = new CountingScript;
    CurrentRoom()->SetScript(game);
    Pass();
    // Counted after one pass with the script in place, so that the last check measures just the
    // pass after the win animation was asked for.
    const int states = game->m_iStates;
    CurrentRoom()->StartWinAnimation(game, 0);
    EXPECT_EQ(CurrentRoom()->GetWinAnimation(), nullptr);
    Pass();
    EXPECT_EQ(game->m_iStates, states + 1);
}

TEST_F(RoomBaseTest, TheTableBackgroundIsThePlayersUnlessTheRoomHasItsOwn) {
    MakeRoomShell(1);
    m_poShell->SetPlayerBackground(m_poShell->GetBackground(2));
    CurrentRoom()->ApplyBackground();
    EXPECT_EQ(CurrentRoom()->GetPicture(), m_poShell->GetBackground(2));
    GoTo(ROOM_CREDITS);
    // The player's background is still set at this point, so the credits picture shows that the
    // room's own one wins.
    CurrentRoom()->ApplyBackground();
    EXPECT_EQ(CurrentRoom()->GetPicture(), 1260);
}

TEST_F(RoomBaseTest, BehindADialogOnlyTheCharactersRun) {
    MakeRoomShell(1);
    CountingScript* room = new CountingScript;
    CurrentRoom()->SetScript(room);
    Pass();
    const int states = room->m_iStates;
    room->SetTicks(0);
    CurrentRoom()->OpenStatisticsDialog();
    Pass();
    // The room's script waits behind the dialog.
    EXPECT_EQ(room->m_iStates, states);
    CurrentRoom()->CloseStatisticsDialog();
    Pass();
    // One step and not two: the pass spent behind the dialog is not made up afterwards.
    EXPECT_EQ(room->m_iStates, states + 1);
}
