// The keno lounge: the board's draw state by state, the clock and the game
// number, the hand holding up the tickets of the game, the winnings told and
// collected, and what leaving or opening the ticket window during a draw does.
#include "tests/games/keno/KenoRoomFixture.h"

#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoStatistics.h"
#include "games/keno/KenoRoomInterface.h"
#include "shell/StatisticsDialog.h"
#include "zellib/zelMenu.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <string>

namespace kenotest {
namespace {

class KenoBoardTest : public KenoRoomFixture {};

TEST_F(KenoBoardTest, TheDrawLightsTheStoredNumbersStateByState) {
    MakeCasino();
    m_poShell->SetKenoGameCounter(7);
    GiveTicket(0, 0, Ticket(7, 1, 1, {3, 9, 44}));
    ASSERT_NE(EnterLounge(), nullptr);
    KenoAnimator* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Window(), nullptr); // a ticket plays this game: no window
    EXPECT_TRUE(board->GetGameNumber()->IsShown());
    EXPECT_EQ(board->GetGameNumber()->GetView(4)->GetCel(), 6);
    // The clock's window says what it shows: the time to the draw, or the draw itself.
    EXPECT_TRUE(board->GetClockLabel()->IsShown());
    EXPECT_EQ(board->GetClockLabel()->GetCel(), 0);
    ASSERT_TRUE(DrawStarts());
    const std::vector<int> numbers = {44, 3, 80, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    FixDraw(7, numbers);
    KenoDrawing* draw = board->GetDrawing();
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(board->GetClockText()->IsHidden());
    EXPECT_EQ(board->GetClockLabel()->GetCel(), 1);
    // State 0 runs at the next tick: the blower on, the ticket's mode picture dimmed.
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_START; }, 3));
    EXPECT_TRUE(board->GetRunningProp()->IsShown());
    EXPECT_EQ(board->GetLampView()->GetView(), PIC_KENO_LAMP_OFF);
    EXPECT_EQ(Hand()->GetModeView()->GetAlpha(), 128);
    // 45 ticks to the lamp, 45 more to the release, which cues when it has played.
    const int32_t start = m_poShell->GetGameTime();
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_LAMP; }, 60));
    EXPECT_EQ(m_poShell->GetGameTime() - start, KENO_DRAW_PAUSE);
    EXPECT_EQ(board->GetLampView()->GetView(), PIC_KENO_LAMP_ON);
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_RELEASE; }, 60));
    EXPECT_EQ(m_poShell->GetGameTime() - start, 2 * KENO_DRAW_PAUSE);
    EXPECT_TRUE(board->GetReleaseProp()->IsShown());
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_LIGHT; }, 200));
    // The first lit number is the first stored, on the board and on the ticket.
    EXPECT_TRUE(board->GetLitNumber(0)->IsShown());
    EXPECT_EQ(board->GetLitNumber(0)->GetCel(), 43);
    EXPECT_TRUE(Hand()->GetDrawnView(44)->IsShown());
    EXPECT_FALSE(Hand()->GetDrawnView(3)->IsShown());
    // A hit: the blot of the drawn number lies over the picked number's inked cell.
    EXPECT_GT(Hand()->GetDrawnView(44)->GetPriority(), Hand()->GetPickMark(44)->GetPriority());
    EXPECT_TRUE(board->GetReleaseProp()->IsHidden());
    EXPECT_EQ(board->GetLampView()->GetView(), PIC_KENO_LAMP_OFF);
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_BALL; }, 60));
    EXPECT_EQ(board->GetBallProp()->GetView(), PIC_KENO_BALL_RUNS);
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_NEXT; }, 200));
    EXPECT_EQ(board->GetBallProp()->GetCel(), board->GetBallProp()->GetLastCel());
    // The second ball is the second stored; its run is the second picture.
    ASSERT_TRUE(
        PassUntil([&] { return draw->GetBallCount() == 2 && draw->GetState() == KENO_DRAW_NEXT; }, 600));
    EXPECT_EQ(board->GetLitNumber(1)->GetCel(), 2);
    EXPECT_EQ(board->GetBallProp()->GetView(), PIC_KENO_BALL_RUNS + 1);
    // After the twentieth: 90 ticks, the balls run out, 150 ticks at rest.
    ASSERT_TRUE(
        PassUntil([&] { return draw->GetBallCount() == 8 && draw->GetState() == KENO_DRAW_BALL; }, 6000));
    Pass(10);
    Screenshot("explore-board");
    ASSERT_TRUE(
        PassUntil([&] { return draw->GetBallCount() == 20 && draw->GetState() == KENO_DRAW_NEXT; }, 6000));
    const int32_t last = m_poShell->GetGameTime();
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_CLOSE; }, 200));
    EXPECT_EQ(m_poShell->GetGameTime() - last, KENO_DRAW_LAST_PAUSE);
    EXPECT_EQ(board->GetBallProp()->GetView(), PIC_KENO_BALLS_OUT);
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_REST; }, 200));
    const int32_t rest = m_poShell->GetGameTime();
    EXPECT_TRUE(board->GetRunningProp()->IsHidden());
    EXPECT_TRUE(board->GetLitNumber(19)->IsShown());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(board->GetLitNumber(i)->GetCel(), numbers[size_t(i)] - 1) << i;
    ASSERT_TRUE(DrawEnds(200));
    EXPECT_EQ(m_poShell->GetGameTime() - rest, KENO_DRAW_REST_TICKS);
    // The game is over: advanced once, the numbers out, the clock back, the mode picture whole.
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 8);
    EXPECT_TRUE(board->GetLitNumber(0)->IsHidden());
    EXPECT_TRUE(board->GetClockText()->IsShown());
    EXPECT_EQ(board->GetClockLabel()->GetCel(), 0);
    EXPECT_EQ(Hand()->GetModeView()->GetAlpha(), 255);
    EXPECT_FALSE(Hand()->GetDrawnView(44)->IsShown());
    // Two of the three picks were drawn: a 3-spot ticket with 2 hits pays $1 at $1,
    // settled, finished and collected into the bankroll.
    const KenoTicketRecord settled = GetPlayer(0)->GetCasinoSettings().GetKenoTicket(0);
    EXPECT_EQ(settled.ucOldTicket, 1);
    EXPECT_EQ(settled.iWinnings, 0);
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), (Money{5001, 0}));
}

TEST_F(KenoBoardTest, TheClockNeverCountsBelowZeroAndCutsADrawShort) {
    MakeCasino();
    GiveTicket(0, 0, Ticket(1, 3, 1, {3}, 0));
    ASSERT_NE(EnterLounge(), nullptr);
    KenoAnimator* board = Board();
    // Two minutes to the first draw, the clock counting down.
    Pass(70);
    EXPECT_STREQ(board->GetClockText()->GetText(), "1:58");
    // With automatic draws off the clock reads 0:00 and no game is drawn.
    GetPlayer(0)->GetCasinoSettings().SetKenoInterval(0);
    DueNow();
    Pass(3);
    EXPECT_STREQ(board->GetClockText()->GetText(), "0:00");
    EXPECT_FALSE(g_poKenoRoom->IsDrawing());
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 1);
    // A draw time already past shows 0:00 too.
    GetPlayer(0)->GetCasinoSettings().SetKenoInterval(2);
    g_poKenoRoom->GetAnimator()->StartClock();
    SetNextKenoDrawTime(m_poShell->GetGameTime() - 500);
    board->UpdateClock();
    EXPECT_STREQ(board->GetClockText()->GetText(), "0:00");
    // The board's draw cut short: the show goes, the game number stays for the room to settle.
    ASSERT_TRUE(DrawStarts());
    ASSERT_TRUE(PassUntil([&] { return board->GetLitNumber(0)->IsShown(); }, 400));
    board->AbortDraw();
    EXPECT_EQ(board->GetDrawing(), nullptr);
    EXPECT_EQ(board->GetScript(), nullptr);
    for (zelView* v : {static_cast<zelView*>(board->GetRunningProp()), board->GetLampView(),
                       static_cast<zelView*>(board->GetBallProp()), board->GetLitNumber(0)})
        EXPECT_TRUE(v->IsHidden());
    EXPECT_EQ(Hand()->GetModeView()->GetAlpha(), 255);
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 1);
}

class KenoRoomTest : public KenoRoomFixture {};

TEST_F(KenoRoomTest, WinningsWonElsewhereAreToldWithNameAndAmountThenCollected) {
    MakeCasino("Ada");
    GetPlayer(0)->GetCasinoSettings().SetKenoWinnings(1250);
    ASSERT_TRUE(GetPlayer(0)->SaveProfile());
    // The message stands over the lounge, its board built, and the money it
    // tells of is in the bankroll already.
    Money bankrollWhenTold{};
    bool boardWhenTold = false;
    zelMessageBox::SetResponder([&](const char* text, const char* caption, unsigned) {
        m_aBoxes.push_back(std::string(caption) + ": " + text);
        bankrollWhenTold = GetPlayer(0)->GetBankroll();
        boardWhenTold = g_poKenoRoom && g_poKenoRoom->GetAnimator();
        return ZID_OK;
    });
    ASSERT_NE(EnterLounge(), nullptr);
    ASSERT_EQ(CountBoxes(GetString(STR_KENO_AWAY_CAPTION)), 1);
    EXPECT_EQ(bankrollWhenTold, (Money{6250, 0}));
    EXPECT_TRUE(boardWhenTold);
    EXPECT_EQ(CountBoxes("Welcome back, Ada! Your keno tickets won $1,250 while you were away."), 1);
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), (Money{6250, 0}));
    EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoWinnings(), 0);
    EXPECT_EQ(GetKenoNetResult(GetPlayer(0)), (Money{1250, 0}));
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetBankroll(), (Money{6250, 0}));
    // Back again with nothing pending: nothing said.
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(2);
    ASSERT_NE(EnterLounge(), nullptr);
    EXPECT_EQ(CountBoxes(GetString(STR_KENO_AWAY_CAPTION)), 1);
}

TEST_F(KenoRoomTest, ADrawPlaysSilentlyWithTheSoundOffAndTheNextIsAWholeIntervalAfterIt) {
    MakeCasino();
    GetPlayer(0)->GetGameSettings()->ucSoundEffects = 0;
    GiveTicket(0, 0, Ticket(1, 2, 1, {40}));
    ASSERT_NE(EnterLounge(), nullptr);
    zelSound* sound = g_poKenoRoom->GetRoomSound();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(DrawStarts());
    EXPECT_EQ(sound->GetNumber(), -1);
    // While the board plays, the casino's clock is paused: no second game however long it takes.
    const int32_t counter = m_poShell->GetKenoGameCounter();
    ASSERT_TRUE(
        PassUntil([] { return g_poKenoRoom->GetAnimator()->GetDrawing()->GetBallCount() >= 3; }, 2000));
    DueNow();
    Pass(5);
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), counter);
    ASSERT_TRUE(DrawEnds());
    EXPECT_EQ(sound->GetNumber(), -1);
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), counter + 1);
    EXPECT_EQ(GetNextKenoDrawTime(), m_poShell->GetGameTime() + 2 * 3600);
    // With the sound on the blower is heard, looping until the machine stops.
    GetPlayer(0)->GetGameSettings()->ucSoundEffects = 1;
    ASSERT_TRUE(DrawStarts());
    EXPECT_EQ(sound->GetNumber(), SND_KENO_BLOWER);
    ASSERT_TRUE(DrawEnds());
    EXPECT_TRUE(sound->IsDone());
}

TEST_F(KenoRoomTest, LeavingOrOpeningTheWindowDuringADrawAdvancesTheGameOnce) {
    MakeCasino();
    GiveTicket(0, 0, Ticket(1, 10, 1, {7}));
    ASSERT_NE(EnterLounge(), nullptr);
    ASSERT_TRUE(DrawStarts());
    Pass(200);
    // The window: the draw is finished at once and the countdown starts again.
    g_poKenoRoom->HandleCommand(CMD_KENO_TICKET, -1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(g_poKenoRoom->IsDrawing());
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 2);
    EXPECT_EQ(GetNextKenoDrawTime(), m_poShell->GetGameTime() + 2 * 3600);
    EXPECT_TRUE(Board()->GetClockText()->IsShown());
    EXPECT_EQ(
        GetPlayer(0)->GetCasinoSettings().GetKenoTicket(0).iWinnings,
        -10 + KenoPayout(0, 1, CountKenoHits(Ticket(1, 10, 1, {7}), m_poShell->GetKenoDraw(1)), false, 1));
    CloseWindow();
    // Leaving in the middle of the next draw settles that game, once.
    ASSERT_TRUE(DrawStarts());
    Pass(200);
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    EXPECT_EQ(g_poKenoRoom, nullptr);
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 3);
    Pass(10);
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 3);
}

TEST_F(KenoRoomTest, TwelveDollarsCollectedInTheLoungeReadTwelveAndJoinTheTotals) {
    MakeCasino();
    // A 2-spot at $1 with both numbers drawn pays $12.
    GiveTicket(0, 0, Ticket(1, 1, 1, {33, 34}));
    ASSERT_NE(EnterLounge(), nullptr);
    ASSERT_TRUE(DrawStarts());
    FixDrawCatching(1, {33, 34});
    ASSERT_TRUE(DrawEnds());
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), (Money{5012, 0}));
    EXPECT_EQ(GetKenoNetResult(GetPlayer(0)), (Money{12, 0}));
    Money t1, t2, t3;
    m_poShell->SumGameStatistics(GetPlayer(0), &t1, &t2, &t3);
    EXPECT_EQ(t1, (Money{12, 0}));
    EXPECT_EQ(t2, (Money{12, 0}));
    EXPECT_EQ(t3, (Money{}));
    // The statistics page: the keno row reads $12.00; cleared, it reads nothing won.
    g_poKenoRoom->OpenStatisticsDialog();
    ASSERT_NE(g_poStatisticsDialog, nullptr);
    g_poStatisticsDialog->ShowGameStatistics(ROOM_KENO);
    ASSERT_NE(g_poStatisticsDialog->FindText(2), nullptr);
    EXPECT_STREQ(g_poStatisticsDialog->FindText(1)->GetText(), GetString(STR_STATS_CASINO_TOTAL));
    EXPECT_STREQ(g_poStatisticsDialog->FindText(2)->GetText(), "$12.00");
    g_poStatisticsDialog->Dispose();
    g_poStatisticsDialog = nullptr;
    m_poShell->GetGame(ROOM_KENO)->ClearStatistics(GetPlayer(0)->GetGameSpecificSettings(ROOM_KENO));
    EXPECT_EQ(GetKenoNetResult(GetPlayer(0)), (Money{}));
}

TEST_F(KenoRoomTest, QuittingDuringADrawSettlesItAndKeepsEveryGamesBlockOnDisc) {
    MakeCasino();
    CasinoPlayer* me = GetPlayer(0);
    SetKenoNetResult(me, Money{-400, 0});
    // Another game's block holds something of its own.
    uint8_t* craps = me->GetGameSpecificSettings(ROOM_CRAPS);
    ASSERT_NE(craps, nullptr);
    craps[0] = 0x5A;
    std::vector<std::vector<uint8_t>> blocks;
    for (int g = 0; g < m_poShell->GetNumberOfGames(); ++g) {
        const uint8_t* b = me->GetGameSpecificSettings(g);
        blocks.emplace_back(b, b + (b ? me->GetGameSpecificSettingsSize(g) : 0));
    }
    // A 2-spot at $1 with both numbers drawn pays $12.
    GiveTicket(0, 0, Ticket(1, 1, 1, {33, 34}));
    ASSERT_NE(EnterLounge(), nullptr);
    ASSERT_TRUE(DrawStarts());
    FixDrawCatching(1, {33, 34});
    Pass(50);
    ASSERT_TRUE(g_poKenoRoom->IsDrawing());

    // The program ends mid-draw (a quit forced by the system) and starts again.
    m_poShell->DeletePlayersAndGames();
    delete m_poShell;
    m_poShell = new CasinoShell(MakeCasinoGame);
    m_poShell->Init();
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetBankroll(), (Money{5012, 0}));
    EXPECT_EQ(probe.GetCasinoSettings().GetKenoWinnings(), 0);
    EXPECT_EQ(GetKenoNetResult(&probe), (Money{-388, 0}));
    EXPECT_EQ(probe.GetCasinoSettings().GetKenoTicket(0).ucOldTicket, 1);
    for (int g = 0; g < m_poShell->GetNumberOfGames(); ++g) {
        if (g == ROOM_KENO) continue;
        const uint8_t* b = probe.GetGameSpecificSettings(g);
        EXPECT_EQ(std::vector<uint8_t>(b, b + (b ? probe.GetGameSpecificSettingsSize(g) : 0)),
                  blocks[size_t(g)])
            << g;
    }
}

// Every item of a menu, in order.
std::vector<int32_t> Items(zelMenu* menu) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; menu && i < menu->GetItemCount(); ++i)
        ids.push_back(menu->GetItem(i)->GetId());
    return ids;
}

TEST_F(KenoRoomTest, TheMenusLoseTheGameFilesAndGettingStarted) {
    MakeCasino();
    ASSERT_NE(EnterLounge(), nullptr);
    CloseWindow();
    zelMenu* file = g_poKenoRoom->CreateMenu(MENU_TABLE_FILE, 0, 0);
    zelMenu* help = g_poKenoRoom->CreateMenu(MENU_TABLE_HELP, 0, 0);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Items(file),
              (std::vector<int32_t>{CMD_LOAN, MENU_SEPARATOR, CMD_STATISTICS, MENU_SEPARATOR, CMD_QUIT}));
    EXPECT_EQ(Items(help), (std::vector<int32_t>{CMD_GAME_HELP, CMD_HELP}));
    // The lounge is left without a question and has no settings page.
    EXPECT_TRUE(g_poKenoRoom->CanLeaveWithoutAsking());
    EXPECT_TRUE(g_poKenoRoom->HasNoGameOptions());
}

class KenoRegistryTest : public KenoRoomFixture {};

TEST_F(KenoRegistryTest, TheEntryIsOpenWithItsKeySeatBlockAndMenus) {
    MakeCasino();
    auto* entry = dynamic_cast<KenoRoomInterface*>(m_poShell->GetGame(ROOM_KENO));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsOpen());
    EXPECT_STREQ(entry->GetKey(), "keno");
    EXPECT_STREQ(entry->GetName(), GetString(STR_TITLE_KENO));
    EXPECT_EQ(entry->GetNumberOfSeats(), 1);
    EXPECT_EQ(entry->GetMaxPlayers(), 1);
    int32_t limits[NUM_PLAYER_LIMITS] = {};
    entry->GetDefaultOptions(limits, -1);
    EXPECT_EQ(std::vector<int32_t>(limits, limits + 7), (std::vector<int32_t>{1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(entry->GetSizeOfGameSpecificSettings(), 8);
    EXPECT_EQ(GetKenoHooks(), entry->GetHooks());
    // The games menu's entry opens keno's submenu: the lounge and the tickets.
    const MenuItemDefinition* game = entry->GetFileMenuItems();
    EXPECT_EQ(game[0].iId, STR_TITLE_KENO);
    EXPECT_EQ(game[0].iTextNumber, STR_TITLE_KENO);
    EXPECT_EQ(game[0].iSubMenuId, MENU_KENO);
    EXPECT_EQ(game[1].iId, -1);
    struct Menu {
        int32_t id;
        std::vector<int32_t> items;
    } menus[] = {{MENU_KENO, {CMD_ENTER_KENO, CMD_KENO_TICKET}},
                 {MENU_KENO_DRAWS, {3203005, 3203006, 3203007, 3203008}},
                 {MENU_KENO_MODES, {3203009, 3203010, 3203011, 3203012, 3203013, 3203014, 3203015}}};
    const MenuDefinition* d = entry->GetMenuDefinitions();
    for (const Menu& m : menus) {
        SCOPED_TRACE(m.id);
        ASSERT_EQ(d->iMenuId, m.id);
        std::vector<int32_t> items;
        for (int i = 0; d->aiItems[i] != -1; ++i)
            items.push_back(d->aiItems[i]);
        EXPECT_EQ(items, m.items);
        ++d;
    }
    EXPECT_EQ(d->iMenuId, -1);
    // The items' texts: the lounge, the tickets, then the lists' entries from 3203063 on.
    const MenuItemDefinition* item = entry->GetMenuItemDefinitions();
    EXPECT_EQ(item[0].iId, CMD_ENTER_KENO);
    EXPECT_EQ(item[0].iTextNumber, STR_KENO_ENTER_LOUNGE);
    EXPECT_EQ(item[1].iTextNumber, STR_KENO_TICKETS_ITEM);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(item[2 + i].iId, 3203005 + i);
        EXPECT_EQ(item[2 + i].iTextNumber, 3203063 + i);
    }
    EXPECT_EQ(item[13].iId, -1);
    // A new player's keno block reads nothing won.
    EXPECT_EQ(GetKenoNetResult(GetPlayer(0)), (Money{}));
}

TEST_F(KenoRegistryTest, TheFloorTheMapAndTheGamesMenuEnterTheLounge) {
    MakeCasino();
    ASSERT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_FLOOR_MAP);
    // The overview map's keno region, the lounge's hotspot in area 5 and the games menu all lead in.
    auto* floor = dynamic_cast<CasinoNavigationRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(floor, nullptr);
    floor->OnButton(0);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_KENO);
    m_poShell->SetNewRoom(-1);
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_ENTER_KENO, MENU_TABLE_CASINO);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_KENO);
    m_poShell->SetNewRoom(-1);
    EXPECT_EQ(CountBoxes("not open yet"), 0);
    // Keno's command from a menu that is not the games menu is not keno's.
    EXPECT_FALSE(m_poShell->GetGame(ROOM_KENO)->HandleMenuCommand(CMD_ENTER_KENO, MENU_TABLE_FILE));
    // The tickets from the games menu, in the first room: the window, over the floor.
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->IsOpen());
    EXPECT_EQ(m_poShell->GetDialog(), Window());
    CloseWindow();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_FLOOR_MAP);
    // Walking into the lounge from the floor.
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_ENTER_KENO, MENU_CASINO);
    ASSERT_TRUE(PassUntil([] { return g_poKenoRoom != nullptr; }, 5));
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_KENO);
}

} // namespace
} // namespace kenotest
