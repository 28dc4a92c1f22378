// Keno played as a new player plays it, through the window's own input: into
// the lounge from the floor, tickets of every kind filled in the ticket window
// by clicks on its numbers, lists, arrows and buttons and by typing the number
// of games, draws watched on the board, hundreds of games quick-played, and
// back out and in by the games menu. The bankroll's change is what the draws
// stored in the casino's history pay the tickets, less what they cost; the
// profile read back holds the tickets and keno's block. Run headless by
// ctest, and under Xvfb (two screens, with and without a window manager),
// where the board mid-draw, a ten-spot ticket with its pay table and a quick
// play are kept as screenshots.
#include "tests/games/keno/KenoRoomFixture.h"

#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoStatistics.h"
#include "games/keno/KenoPayoutDisplay.h"
#include "games/keno/KenoQuickPlayDialog.h"
#include "games/keno/KenoRoomInterface.h"
#include "games/keno/KenoTicketLists.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelText.h"

#include <SDL.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kenotest {
namespace {

class KenoSession : public KenoRoomFixture {
protected:
    KenoSession() {
        m_uSeed = 5151;
        m_iPassLimit = 20000;
    }
    // A bought ticket as the window stored it, and whether it was thrown away before its first draw.
    struct Bought {
        KenoTicketRecord ticket;
        bool deleted = false;
    };

    // ---- input as a player gives it
    void ClickMenu(int32_t menuId, std::initializer_list<int32_t> items) {
        zelMenuButton* button = m_poShell->GetCurrentRoom()->FindMenuButton(menuId);
        ASSERT_NE(button, nullptr) << menuId;
        Click(button);
        for (int32_t id : items)
            ClickItem(id);
    }
    void ChooseFromList(int listId, int32_t entry) {
        Click(Window()->GetDropList(listId));
        ClickItem(entry);
    }
    void ClickItem(int32_t entry) {
        ASSERT_TRUE(PassUntil(
            [&] {
                zelMenuItem* item = g_poRoom ? g_poRoom->FindMenuItem(entry) : nullptr;
                return item && item->IsVisible() && item->GetPlane() && item->GetPlane()->IsOpen();
            },
            20))
            << entry;
        Click(g_poRoom->FindMenuItem(entry));
    }
    void Pick(std::initializer_list<int> numbers) {
        for (int n : numbers)
            Click(Window()->GetNumberBox(n));
    }
    void Games(int games) {
        for (int i = 0; i < 3; ++i) {
            m_oEvents.Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
            Pass();
        }
        m_oEvents.Type(std::to_string(games).c_str());
        Pass();
    }
    void Button(int id) { Click(Window()->GetButton(id)); }
    // Plays the shown ticket: the bankroll pays its cost, the ticket is kept for the reckoning.
    void Play() {
        const Money before = GetPlayer(0)->GetBankroll();
        const KenoTicketRecord t = *Window()->GetShownRecord();
        const int32_t cost = int32_t(t.cDollarsPerGame) * int32_t(t.cGames);
        ASSERT_TRUE(Window()->GetButton(KENO_BUTTON_PLAY)->IsEnabled());
        Button(KENO_BUTTON_PLAY);
        ASSERT_NE(Window()->GetShownRecord()->iFirstGame, 0);
        EXPECT_EQ(GetPlayer(0)->GetBankroll(), (before - Money{cost, 0}));
        bought.push_back({*Window()->GetShownRecord(), false});
        costs += cost;
    }
    // Quick play of every game the open tickets need, from the draws list.
    void QuickPlay() {
        const int32_t games = Window()->GetGamesToResolveAll();
        const int32_t first = m_poShell->GetKenoGameCounter();
        ChooseFromList(KENO_DROP_LIST_DRAWS, KENO_ENTRY_QUICK_PLAY);
        ASSERT_NE(Window()->GetQuickPlayDialog(), nullptr);
        EXPECT_EQ(Window()->GetQuickPlayDialog()->GetGamesToPlay(), games);
        ASSERT_TRUE(PassUntil([&] { return Window()->GetQuickPlayDialog() == nullptr; }, games + 5));
        EXPECT_EQ(m_poShell->GetKenoGameCounter(), NextGame(first, games));
        EXPECT_EQ(Window()->GetGamesToResolveAll(), 0);
    }
    static int32_t NextGame(int32_t game, int32_t games) { return (game - 1 + games) % KENO_GAME_COUNT + 1; }

    // What the stored draws pay every ticket bought, less what they cost.
    int64_t Reckoning() {
        int64_t pays = 0;
        for (const Bought& b : bought) {
            if (b.deleted) continue;
            for (int i = 0; i < b.ticket.cGames; ++i) {
                const int32_t game = NextGame(b.ticket.iFirstGame, i);
                if (game == m_poShell->GetKenoGameCounter()) break; // not drawn yet
                pays += ComputeTicketWinnings(b.ticket, m_poShell->GetKenoDraw(game));
            }
        }
        return pays - costs;
    }
    zelButton* FloorButton(int32_t id) {
        zelPlane* main = m_poShell->GetMainPlane();
        return main ? main->FindButton(id) : nullptr;
    }

    std::vector<Bought> bought;
    int64_t costs = 0;
};

TEST_F(KenoSession, TicketsOfEveryKindDrawsWatchedAndHundredsOfGamesQuickPlayed) {
    MakeCasino("Kit");
    CasinoPlayer* me = GetPlayer(0);
    const Money start = me->GetBankroll();

    // ---- in from the floor: the overview map to area 5, then the lounge's hotspot.
    ASSERT_TRUE(PassUntil([&] { return FloorButton(5) && FloorButton(5)->IsShown(); }, 3000));
    int x = 0, y = 0;
    ASSERT_TRUE(PointOnPicture(FloorButton(5), &x, &y));
    Click(x, y);
    auto* floor = dynamic_cast<CasinoNavigationRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(floor, nullptr);
    ASSERT_EQ(floor->GetArea(), 5);
    zelButton* lounge = FloorButton(FLOOR_FIRST_HOTSPOT + 6);
    ASSERT_NE(lounge, nullptr);
    Click(lounge);
    ASSERT_TRUE(PassUntil([] { return g_poKenoRoom && g_poKenoTicketDialog; }, 20));
    EXPECT_EQ(CountBoxes("not open"), 0);

    // ---- the window opened by itself: tickets of every kind, through its controls.
    // An own pick of five numbers at $5 for three games (the price one arrow up from $1 is $5).
    Pick({7, 19, 33, 48, 62});
    Click(Window()->GetPriceScroller()->GetUpButton());
    EXPECT_EQ(Window()->GetShownRecord()->cDollarsPerGame, 5);
    Games(3);
    Play();
    // Quick pick 10: the price a ten-spot starts at is $2; with its pay table under the pointer.
    Button(KENO_BUTTON_NEW);
    ChooseFromList(KENO_DROP_LIST_MODE, KENO_ENTRY_QUICK_10);
    EXPECT_EQ(Window()->CountCheckedNumbers(), 10);
    EXPECT_EQ(Window()->GetShownRecord()->cDollarsPerGame, 2);
    MoveTo(Window()->GetX() + 540, Window()->GetY() + 60);
    EXPECT_TRUE(Window()->GetPayoutDisplay()->IsShown());
    Screenshot("keno-ticket");
    MoveTo(Window()->GetX() + 300, Window()->GetY() + 340);
    Games(2);
    Play();
    // Quick pick 20 at its $5; the three bets on parts of the board at $5.
    for (int32_t mode : {KENO_ENTRY_QUICK_20, KENO_ENTRY_EDGE, KENO_ENTRY_TOP_HALF, KENO_ENTRY_LEFT_HALF}) {
        SCOPED_TRACE(mode);
        Button(KENO_BUTTON_NEW);
        ChooseFromList(KENO_DROP_LIST_MODE, mode);
        Play();
    }
    // Four numbers with the special bet, a price up: $14.
    Button(KENO_BUTTON_NEW);
    ChooseFromList(KENO_DROP_LIST_MODE, KENO_ENTRY_OWN_PICK);
    Pick({1, 12, 23, 34});
    Click(Window()->GetSpecialBetBox());
    Click(Window()->GetPriceScroller()->GetUpButton());
    EXPECT_EQ(Window()->GetShownRecord()->cDollarsPerGame, 14);
    Play();
    // Its copy, played again; then a new ticket started and thrown away, and a played one deleted.
    Button(KENO_BUTTON_COPY);
    EXPECT_EQ(Window()->GetShownRecord()->ucSpecialBet, 1);
    Play();
    Button(KENO_BUTTON_NEW);
    Pick({70, 71});
    Button(KENO_BUTTON_DELETE);
    EXPECT_EQ(Window()->CountCheckedNumbers(), 0);
    Pick({80});
    Play();
    Button(KENO_BUTTON_DELETE);
    bought.back().deleted = true;
    const int played = Window()->GetTicketCount();
    EXPECT_EQ(played, 8);
    Button(KENO_BUTTON_DONE);
    ASSERT_EQ(Window(), nullptr);

    // ---- a draw watched on the board: the hand holds up a ticket of the game.
    ASSERT_TRUE(PassUntil([] { return g_poKenoRoom->IsDrawing(); }, 2 * 3600 + 10));
    KenoAnimator* board = Board();
    ASSERT_TRUE(
        PassUntil([&] { return board->GetDrawing() && board->GetDrawing()->GetBallCount() >= 9; }, 3000));
    EXPECT_TRUE(Hand()->IsShown());
    Pass(30);
    Screenshot("keno-board");
    ASSERT_TRUE(DrawEnds());
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 2);
    EXPECT_EQ(me->GetCasinoSettings().GetKenoWinnings(), 0);
    EXPECT_EQ(int64_t(me->GetBankroll().dollars) - start.dollars, Reckoning());

    // ---- the tickets from the games menu: a hundred games of four kinds, quick-played, twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ClickMenu(MENU_TABLE_CASINO, {STR_TITLE_KENO, CMD_KENO_TICKET});
        ASSERT_NE(Window(), nullptr);
        Button(KENO_BUTTON_NEW);
        Pick({2, 3});
        Games(100);
        Play();
        Button(KENO_BUTTON_NEW);
        ChooseFromList(KENO_DROP_LIST_MODE, KENO_ENTRY_QUICK_10);
        Games(100);
        Play();
        Button(KENO_BUTTON_NEW);
        ChooseFromList(KENO_DROP_LIST_MODE, KENO_ENTRY_LEFT_HALF);
        Games(40);
        Play();
        Button(KENO_BUTTON_NEW);
        ChooseFromList(KENO_DROP_LIST_MODE, KENO_ENTRY_OWN_PICK);
        Pick({44, 45, 46, 47, 48, 49});
        Click(Window()->GetSpecialBetBox());
        Games(60);
        Play();
        if (round == 1) {
            // The box in the middle of its games.
            ChooseFromList(KENO_DROP_LIST_DRAWS, KENO_ENTRY_QUICK_PLAY);
            ASSERT_TRUE(PassUntil(
                [&] {
                    return Window()->GetQuickPlayDialog() &&
                           Window()->GetQuickPlayDialog()->GetGamesPlayed() >= 55;
                },
                80));
            Screenshot("keno-quickplay");
            ASSERT_TRUE(PassUntil([&] { return Window()->GetQuickPlayDialog() == nullptr; }, 60));
        } else {
            QuickPlay();
        }
        EXPECT_EQ(me->GetCasinoSettings().GetKenoWinnings(), 0);
        EXPECT_EQ(int64_t(me->GetBankroll().dollars) - start.dollars, Reckoning());
        // The strip along the bottom and the window both show the bankroll as it now stands.
        char money[MONEY_BUFFER_SIZE] = {};
        FormatMoney(me->GetBankroll(), money, sizeof money, true, true, true);
        ASSERT_NE(g_poKenoRoom->GetBankrollText(), nullptr);
        EXPECT_STREQ(g_poKenoRoom->GetBankrollText()->GetText(), money);
        EXPECT_NE(std::string(Window()->GetBankrollText()->GetText()).find(money), std::string::npos);
        Button(KENO_BUTTON_DONE);
    }
    EXPECT_GE(m_poShell->GetKenoGameCounter(), 200);

    // ---- out to the floor, and back in by the games menu.
    ClickMenu(MENU_TABLE_CASINO, {CMD_LEAVE_TABLE});
    ASSERT_TRUE(PassUntil([&] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }, 20));
    ASSERT_TRUE(PassUntil([&] { return FloorButton(5) && FloorButton(5)->IsShown(); }, 3000));
    ClickMenu(MENU_TABLE_CASINO, {STR_TITLE_KENO, CMD_ENTER_KENO});
    // Every ticket is played out: the window asks for new ones.
    ASSERT_TRUE(PassUntil([] { return g_poKenoRoom && g_poKenoTicketDialog; }, 20));
    Button(KENO_BUTTON_DONE);
    ClickMenu(MENU_TABLE_CASINO, {CMD_LEAVE_TABLE});
    ASSERT_TRUE(PassUntil([&] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }, 20));

    // ---- the profile read back: every ticket kept, settled to its end, and keno's block.
    const int64_t net = Reckoning();
    EXPECT_EQ(int64_t(me->GetBankroll().dollars) - start.dollars, net);
    EXPECT_EQ(me->GetBankroll().cents, start.cents);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetBankroll(), me->GetBankroll());
    EXPECT_EQ(GetKenoNetResult(&probe), (Money{int32_t(net), 0}));
    int slot = 0;
    for (const Bought& b : bought) {
        if (b.deleted) continue;
        SCOPED_TRACE(slot);
        const KenoTicketRecord filed = probe.GetCasinoSettings().GetKenoTicket(slot++);
        EXPECT_EQ(filed.iFirstGame, b.ticket.iFirstGame);
        EXPECT_EQ(filed.cGames, b.ticket.cGames);
        EXPECT_EQ(filed.cDollarsPerGame, b.ticket.cDollarsPerGame);
        EXPECT_EQ(filed.GetModeByte(), b.ticket.GetModeByte());
        EXPECT_EQ(std::vector<uint8_t>(filed.aucNumbers, filed.aucNumbers + 20),
                  std::vector<uint8_t>(b.ticket.aucNumbers, b.ticket.aucNumbers + 20));
        EXPECT_EQ(filed.ucOldTicket, 1);
    }
    EXPECT_TRUE(probe.GetCasinoSettings().GetKenoTicket(slot).IsFree());
}

TEST(KenoScreens, TheBoardATicketAndAQuickPlayOnEveryScreen) {
    zeltest::CheckScreenshotsOnEveryScreen("KenoSession.*", "keno",
                                           {"keno-board.png", "keno-ticket.png", "keno-quickplay.png"});
}

} // namespace
} // namespace kenotest
