/*
 * Takes a shell through room changes and checks which room object comes out, who stays seated and
 * where characters are placed. The tests ask for a room with GoTo, SetNewRoom or EnterGameRoom,
 * let Pass run the loop where the change has to be carried out, and then look at the shell and at
 * the global g_poRoom. Several of them set m_fnRooms, a hook that supplies TestRoom objects for
 * chosen numbers. A test takes one shell through several states, so its steps depend on their
 * order.
 */
#include "ShellFixture.h"
#include "shell/Character.h"
#include "shell/ExitScreenRoom.h"
#include "shell/MainScreenRoom.h"
#include "shell/SyncViewerRoom.h"
#include "zellib/zelEvent.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace shelltest;
using zeltest::LogCapture;
using zeltest::MessageBoxCapture;

namespace {
class ShellRoomsTest : public ShellFixture {
protected:
    // Hands the release straight to HandleEvent, so its effect can be checked at once, without a
    // pass.
    void SendKeyUp(uint8_t key, uint32_t modifiers) {
        zelEvent e;
        e.m_iType = EVENT_KEY_UP;
        e.m_ucKey = key;
        e.m_uModifiers = modifiers;
        e.m_pPlane = m_poShell->GetMainPlane();
        m_poShell->HandleEvent(&e);
    }
};
} // namespace

TEST_F(ShellRoomsTest, TheShellsRoomsByNumber) {
    MakeShell();
    ASSERT_NE(m_poShell->GetMainPlane(), nullptr);
    // The factory, probed before any room runs: a room makes itself the current
    // one, so probing later would leave the running room unowned.
    for (int room : {int(ROOM_MAIN_SCREEN), int(ROOM_INTRO_MOVIE), int(ROOM_CREDITS),
                     int(ROOM_INTERNET_OR_CD), int(ROOM_SYNC_VIEWER), int(ROOM_EXIT_SCREEN)}) {
        // The qualified name switches virtual dispatch off, so it is the base class's factory that
        // is probed, whatever TestShell overrides.
        Room* r = m_poShell->Shell::CreateRoom(room);
        EXPECT_NE(r, nullptr) << room;
        delete r;
    }
    // The factory answers an unknown number with null; falling back to the first room is a
    // separate step, tried further down with 4321.
    EXPECT_EQ(m_poShell->Shell::CreateRoom(0), nullptr);
    EXPECT_EQ(m_poShell->Shell::CreateRoom(1005), nullptr);

    // The intro movie first; without a movie it moves on to the first room.
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_INTRO_MOVIE);
    Pass();
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_INTRO_MOVIE);
    Pass(2);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_MAIN_SCREEN);
    EXPECT_NE(dynamic_cast<MainScreenRoom*>(m_poShell->GetCurrentRoom()), nullptr);
    EXPECT_EQ(m_poShell->GetCurrentRoom(), g_poRoom);

    // A number no room answers to: the first room instead.
    LogCapture log;
    GoTo(4321);
    EXPECT_TRUE(log.Contains("Assert: room"));
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_MAIN_SCREEN);
    EXPECT_NE(m_poShell->GetCurrentRoom(), nullptr);

    // The lip-sync viewer switches the player's music off.
    Player* ada = m_poShell->SeatHuman(0, "Ada");
    // Ada has to be seated before this change: the music setting checked below is hers.
    GoTo(ROOM_SYNC_VIEWER);
    EXPECT_NE(dynamic_cast<SyncViewerRoom*>(m_poShell->GetCurrentRoom()), nullptr);
    EXPECT_EQ(ada->GetGameSettings()->ucMusic, 0);

    // Quitting passes through the exit screen, which ends the loop.
    GoTo(ROOM_EXIT_SCREEN);
    Pass(3);
    EXPECT_TRUE(m_poShell->IsQuitting());

    // Disposing with no room to follow leaves none.
    m_poShell->DisposeRoom(-1);
    // Both pointers named the same room earlier, so both have to be cleared; otherwise g_poRoom
    // would still name the disposed room.
    EXPECT_EQ(m_poShell->GetCurrentRoom(), nullptr);
    EXPECT_EQ(g_poRoom, nullptr);
}

TEST_F(ShellRoomsTest, SkippingTheMovieGoesToTheFirstRoom) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before OpenSettings reads it. Both steps come before MakeShell because the first room is
    // already chosen when that returns.
    std::ofstream(m_oUserDir / "settings.ini") << "[Settings]\nSkipMovie=1\n";
    m_oApp.OpenSettings((m_oUserDir / "settings.ini").c_str());
    MakeShell();
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_MAIN_SCREEN);
    m_oApp.CloseSettings();
}

TEST_F(ShellRoomsTest, ComputerCharactersLeaveAtEveryRoomChange) {
    MakeShell();
    m_poShell->m_fnRooms = [](int room) -> Room* { return room < 2 ? new TestRoom() : nullptr; };
    m_poShell->SeatHuman(0, "Ada");
    GoTo(0);
    // The table seats its players as it starts.
    EXPECT_EQ(m_poShell->CountSeatedPlayers(), 4);
    EXPECT_EQ(m_poShell->CountAIPlayers(), 3);
    m_poShell->SetNewRoom(ROOM_MAIN_SCREEN);
    // No pass has run since SetNewRoom, so the characters leave when the change is requested, not
    // when the rooms are swapped. Of the four seated, Ada remains.
    EXPECT_EQ(m_poShell->CountAIPlayers(), 0);
    EXPECT_EQ(m_poShell->CountHumanPlayers(), 1);
}

TEST_F(ShellRoomsTest, CharactersStandAtTheirSeats) {
    MakeShell();
    TestRoom* table = nullptr;
    // Keeps hold of the room it makes, so that the test can change m_bShowsCharacters on the
    // running room.
    m_poShell->m_fnRooms = [&](int room) -> Room* {
        if (room > 1) return nullptr;
        table = new TestRoom();
        return table;
    };
    m_poShell->SeatHuman(0, "Ada");
    GoTo(1);
    ASSERT_NE(table, nullptr);
    Player* p = m_poShell->GetSeatPlayer(2);
    p->CreateCharacter(16, nullptr, true);
    Character* c = p->GetCharacterObject();
    EXPECT_EQ(c->GetPlane(), m_poShell->GetMainPlane());
    EXPECT_EQ(c->GetX(), 120);
    EXPECT_EQ(c->GetY(), 202);
    EXPECT_TRUE(c->GetBody()->IsVisible());

    // A seat beyond the game's seats, or a room that shows no characters.
    m_poShell->Game(1)->m_aLimits = {2, 1, 2, 1, 2, 0, 1};
    p->CreateCharacter(16, nullptr, true);
    EXPECT_EQ(p->GetCharacterObject()->GetX(), 0);
    // The limits are put back as well, so x returns to 120: a room that shows no characters still
    // places them and just keeps the body invisible.
    table->m_bShowsCharacters = false;
    m_poShell->Game(1)->m_aLimits = {4, 1, 4, 1, 4, 0, 3};
    p->CreateCharacter(16, nullptr, true);
    EXPECT_EQ(p->GetCharacterObject()->GetX(), 120);
    EXPECT_FALSE(p->GetCharacterObject()->GetBody()->IsVisible());

    // Not a game room: at (0, 0).
    GoTo(ROOM_CREDITS);
    Player* q = m_poShell->GetSeatPlayer(1);
    q->CreateCharacter(13, nullptr, true);
    EXPECT_EQ(q->GetCharacterObject()->GetX(), 0);
    EXPECT_EQ(q->GetCharacterObject()->GetY(), 0);
}

TEST_F(ShellRoomsTest, EnteringAGameAsksTheRoomFirst) {
    MakeShell();
    TestRoom* here = nullptr;
    m_poShell->m_fnRooms = [&](int room) -> Room* {
        if (room == 1) return new TestRoom();
        return room == 7 ? (here = new TestRoom()) : nullptr;
    };
    GoTo(7);
    ASSERT_EQ(m_poShell->GetCurrentRoom(), here);
    m_poShell->SeatHuman(0, "Ada");

    // The player stays.
    here->m_bMayLeave = false;
    // The room refuses, so no new room is set (-1), yet the pending room and option already hold 1
    // and 2.
    m_poShell->EnterGameRoom(1, 2);
    EXPECT_EQ(here->m_iConfirms, 1);
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    EXPECT_EQ(g_iPendingGameRoom, 1);
    EXPECT_EQ(g_iPendingGameOption, 2);

    // Too few humans: the login dialog is opened to seat another.
    here->m_bMayLeave = true;
    // These limits ask for two humans while Ada sits alone, so the room, though willing to be
    // left, gets a login request carrying the room and option.
    m_poShell->Game(1)->m_aLimits = {4, 2, 4, 2, 4, 0, 2};
    MessageBoxCapture boxes;
    m_poShell->EnterGameRoom(1, 2);
    ASSERT_EQ(here->m_aLogins.size(), 1u);
    EXPECT_FALSE(here->m_aLogins[0].showAll);
    EXPECT_FALSE(here->m_aLogins[0].asMain);
    EXPECT_EQ(here->m_aLogins[0].room, 1);
    EXPECT_EQ(here->m_aLogins[0].option, 2);
    EXPECT_FALSE(here->m_aLogins[0].fillSeat);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);

    m_poShell->SeatHuman(1, "Bo");
    // With Bo there are enough humans. GoToRoom just records the request; the pass below makes
    // room 1 current.
    m_poShell->GoToRoom(1);
    EXPECT_EQ(m_poShell->GetNewRoom(), 1);
    Pass();
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), 1);
}

TEST_F(ShellRoomsTest, CtrlWFlipsTheDebugMenu) {
    MakeShell();
    Pass();
    Pass();
    // Both flags are globals that outlive the shell, so the test sets their starting values itself
    // and switches the debug mode off again at the end.
    g_bDebugMenu = false;
    g_bSpecialDebugMode = true;
    SendKeyUp('w', MOD_CONTROL);
    EXPECT_TRUE(g_bDebugMenu);
    EXPECT_TRUE(m_poShell->IsSpecialDebugModeOn());
    SendKeyUp('w', MOD_SPECIAL_KEY);
    EXPECT_FALSE(g_bDebugMenu);
    SendKeyUp('w', 0);
    SendKeyUp('q', MOD_CONTROL);
    EXPECT_FALSE(g_bDebugMenu);
    // The shortcut acts on the release. If the press counted too, one keystroke would flip the
    // menu twice and leave it as it was.
    zelEvent down;
    down.m_iType = EVENT_KEY_DOWN;
    down.m_ucKey = 'w';
    down.m_uModifiers = MOD_CONTROL;
    m_poShell->HandleEvent(&down);
    EXPECT_FALSE(g_bDebugMenu);
    g_bSpecialDebugMode = false;
}
