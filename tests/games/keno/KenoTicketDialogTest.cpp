// The keno ticket window: its pages, the editor's rules as the window shows
// them, playing, copying and deleting tickets, the games field, what it does
// with money and with the players' profiles, and damaged tickets.
#include "tests/games/keno/KenoRoomFixture.h"

#include "games/keno/KenoDialogHelpText.h"
#include "games/keno/KenoPayoutDisplay.h"
#include "games/keno/KenoRoomInterface.h"
#include "games/keno/KenoTicketLists.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"

#include <SDL.h>

#include <string>

namespace kenotest {
namespace {

class KenoTicketDialogTest : public KenoRoomFixture {
protected:
    // The casino in its first room, the window opened from the games menu.
    KenoTicketDialog* OpenOnTheFloor(const char* name = "Tess") {
        MakeCasino(name);
        m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
        Pass();
        return Window();
    }
    const KenoTicketRecord& Shown() { return *Window()->GetShownRecord(); }
    void Mode(int32_t entry) { Window()->GetDropList(KENO_DROP_LIST_MODE)->SelectItem(entry, true); }
    void Pick(std::initializer_list<int> numbers) {
        for (int n : numbers)
            Click(Window()->GetNumberBox(n));
    }
    int Crosses() {
        int n = 0;
        for (int i = 1; i <= 80; ++i)
            if (Window()->GetNumberBox(i)->GetCrossMark()) ++n;
        return n;
    }
    bool Enabled(int button) { return Window()->GetButton(button)->IsEnabled(); }
    std::string Text(zelText* t) { return t ? t->GetText() : ""; }
    void TypeInGames(const char* keys) {
        for (const char* k = keys; *k; ++k) {
            if (*k == '<') {
                m_oEvents.Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
            } else {
                const char one[2] = {*k, 0};
                m_oEvents.Type(one);
            }
            Pass();
        }
    }
};

TEST_F(KenoTicketDialogTest, ANewPlayersPageAndAQuickPickOfTen) {
    MakeCasino();
    ASSERT_NE(EnterLounge(), nullptr);
    // Nobody holds a ticket for the game: the window opens by itself on page 1 of 1.
    KenoTicketDialog* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->GetTicketCountText()->GetText(), "1/1");
    const KenoTicketRecord* t = w->GetShownRecord();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetModeByte(), KENO_MODE_OWN_PICK);
    EXPECT_EQ(t->cDollarsPerGame, 1);
    EXPECT_EQ(t->cGames, 1);
    EXPECT_EQ(t->iFirstGame, 0);
    EXPECT_STREQ(w->GetCostText()->GetText(), "$1");
    EXPECT_STREQ(w->GetWinningsText()->GetText(), GetString(STR_KENO_NOT_PLAYED));
    EXPECT_FALSE(w->GetButton(KENO_BUTTON_PLAY)->IsEnabled());
    EXPECT_FALSE(w->GetButton(KENO_BUTTON_COPY)->IsEnabled());
    // Quick pick 10: ten crosses, the count 10, the $1 ticket made $2.
    w->GetDropList(KENO_DROP_LIST_MODE)->SelectItem(KENO_ENTRY_QUICK_10, true);
    EXPECT_EQ(w->CountCheckedNumbers(), 10);
    EXPECT_STREQ(w->GetSpotCountText()->GetText(), "10");
    EXPECT_EQ(t->cDollarsPerGame, 2);
    EXPECT_EQ(t->GetModeByte(), KENO_MODE_QUICK_10);
    EXPECT_EQ(Crosses(), 10);
    EXPECT_TRUE(w->GetButton(KENO_BUTTON_PLAY)->IsEnabled());
    // A click on one of them takes it off, and the ticket becomes the player's own pick.
    int picked = 0;
    for (int n = 1; n <= 80 && !picked; ++n)
        if (w->GetNumberBox(n)->IsChecked()) picked = n;
    Click(w->GetNumberBox(picked));
    EXPECT_EQ(w->CountCheckedNumbers(), 9);
    EXPECT_EQ(t->GetModeByte(), KENO_MODE_OWN_PICK);
    EXPECT_EQ(w->GetDropList(KENO_DROP_LIST_MODE)->GetSelectedId(), KENO_ENTRY_OWN_PICK);
    EXPECT_EQ(t->cDollarsPerGame, 1);
}

TEST_F(KenoTicketDialogTest, ThePlayButtonByCountAndModeAndTheSpecialBox) {
    ASSERT_NE(OpenOnTheFloor(), nullptr);
    // Play needs 1 to 15 numbers or all 20; the special bet lives on 4 to 6.
    struct Case {
        int count;
        bool play, special;
    } cases[] = {{0, false, false},  {1, true, false}, {3, true, false},  {4, true, true},
                 {6, true, true},    {7, true, false}, {15, true, false}, {16, false, false},
                 {19, false, false}, {20, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Window()->GetTicket()->Reset();
        for (int n = 1; n <= c.count; ++n)
            Window()->GetTicket()->ToggleNumber(n * 3 + 1);
        EXPECT_EQ(Window()->CountCheckedNumbers(), c.count);
        EXPECT_EQ(Enabled(KENO_BUTTON_PLAY), c.play);
        EXPECT_EQ(Window()->GetSpecialBetBox()->IsEnabled(), c.special);
    }
    // The special bet at 5 numbers makes $1 a $7 game; a seventh number takes it off again.
    Window()->GetTicket()->Reset();
    Pick({2, 4, 6, 8, 10});
    Click(Window()->GetSpecialBetBox());
    EXPECT_TRUE(Window()->GetSpecialBetBox()->IsChecked());
    EXPECT_EQ(Shown().cDollarsPerGame, 7);
    EXPECT_EQ(Text(Window()->GetCostText()), "$7");
    Pick({12, 14});
    EXPECT_FALSE(Window()->GetSpecialBetBox()->IsChecked());
    EXPECT_FALSE(Window()->GetSpecialBetBox()->IsEnabled());
    EXPECT_EQ(Shown().cDollarsPerGame, 1);
    // The bets on parts of the board play without picks, at $5; the edge crosses its 32 numbers.
    const struct {
        int32_t entry;
        int crosses, cel;
    } parts[] = {{KENO_ENTRY_EDGE, 32, 2}, {KENO_ENTRY_TOP_HALF, 0, 0}, {KENO_ENTRY_LEFT_HALF, 0, 1}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.entry);
        Mode(p.entry);
        EXPECT_EQ(Crosses(), p.crosses);
        EXPECT_TRUE(Window()->GetModePicture()->IsShown());
        EXPECT_EQ(Window()->GetModePicture()->GetCel(), p.cel);
        EXPECT_EQ(Shown().cDollarsPerGame, 5);
        EXPECT_TRUE(Enabled(KENO_BUTTON_PLAY));
        EXPECT_EQ(Text(Window()->GetSpotCountText()), "");
        // A number clicked there changes nothing, and the board shows the ticket at once.
        Click(Window()->GetNumberBox(45));
        EXPECT_EQ(Crosses(), p.crosses);
        EXPECT_EQ(Window()->GetNumberBox(45)->IsChecked(), false);
    }
    Mode(KENO_ENTRY_OWN_PICK);
    EXPECT_TRUE(Window()->GetModePicture()->IsHidden());
    // A 21st number is refused and the board stays at 20.
    for (int n = 1; n <= 20; ++n)
        Window()->GetTicket()->ToggleNumber(n);
    EXPECT_EQ(Shown().cDollarsPerGame, 5);
    Click(Window()->GetNumberBox(50));
    EXPECT_EQ(Window()->CountCheckedNumbers(), 20);
    EXPECT_FALSE(Window()->GetNumberBox(50)->IsChecked());
    EXPECT_EQ(Window()->GetNumberBox(50)->GetCrossMark(), nullptr);
}

// In the middle rows of a cel: pixels of the paper and of the red ink.
struct CelInk {
    int paper = 0, red = 0;
};
CelInk MiddleInk(const TSprite& sprite, int cel) {
    CelInk ink;
    const int w = sprite.GetWidth(0, cel), h = sprite.GetHeight(0, cel);
    for (int y = h / 2 - 3; y <= h / 2 + 3; ++y)
        for (int x = 3; x < w - 3; ++x) {
            uint32_t colour = 0;
            int kind = 0;
            sprite.GetPixel(0, cel, x, y, &colour, &kind);
            const int r = int(colour & 0xFF), g = int(colour >> 8 & 0xFF), b = int(colour >> 16 & 0xFF);
            if (r > 220 && g > 215 && b > 205) ++ink.paper;
            if (r > 140 && g < 90 && b < 90) ++ink.red;
        }
    return ink;
}

TEST_F(KenoTicketDialogTest, APickedNumberStaysReadableUnderItsCross) {
    ASSERT_NE(OpenOnTheFloor(), nullptr);
    // The cross lies on the number's own cell, in the cel of that number.
    Pick({7, 48, 80});
    for (int n : {7, 48, 80}) {
        SCOPED_TRACE(n);
        KenoNumberCheckBox* box = Window()->GetNumberBox(n);
        ASSERT_NE(box->GetCrossMark(), nullptr);
        EXPECT_EQ(box->GetCrossMark()->GetRect(), box->GetRect());
        EXPECT_EQ(box->GetCrossMark()->GetCel(), n - 1);
    }
    // Every cel of the window's and the ticket's crosses inks its cell and
    // prints the number over it in the paper's colour.
    const struct {
        int32_t picture, width, height;
    } pictures[] = {{PIC_KENO_DIALOG_CROSSES, 24, 24}, {PIC_KENO_HAND_CROSSES, 21, 19}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.picture);
        const auto crosses = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", p.picture);
        ASSERT_NE(crosses, nullptr);
        ASSERT_EQ(crosses->GetNumCels(0), 80);
        for (int cel = 0; cel < 80; ++cel) {
            SCOPED_TRACE(cel + 1);
            EXPECT_EQ(crosses->GetWidth(0, cel), p.width);
            EXPECT_EQ(crosses->GetHeight(0, cel), p.height);
            const CelInk ink = MiddleInk(*crosses, cel);
            EXPECT_GE(ink.paper, cel < 9 ? 4 : 8);
            EXPECT_GE(ink.red, 20);
        }
    }
}

TEST_F(KenoTicketDialogTest, TheGamesFieldTakesAWholeNumberUpToAHundred) {
    ASSERT_NE(OpenOnTheFloor(), nullptr);
    Pick({5});
    NumGamesEditBox* games = Window()->GetGamesBox();
    ASSERT_TRUE(games->HasFocus());
    // Typed after the 1 that stands there.
    struct Case {
        const char* keys;
        const char* field;
        int games;
    } cases[] = {
        {"<", "", 0},                                           // emptied: 0 games, the cost $0
        {"x", "", 0},                                           // a letter is refused
        {"100", "100", 100},                                    // 1, 0, 0
        {"5", "100", 100},                                      // no fourth digit
        {"<<<", "", 0},      {"12", "12", 12}, {"3", "12", 12}, // nothing after a value from 11 to 99
        {"<<10", "10", 10},  {"7", "10", 10},                   // after 10 only a 0
        {"<<", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        TypeInGames(c.keys);
        EXPECT_STREQ(games->GetText(), c.field);
        EXPECT_EQ(Shown().cGames, c.games);
        EXPECT_EQ(Text(Window()->GetCostText()), "$" + std::to_string(c.games));
    }
    // Played with the field empty: one game.
    Click(Window()->GetButton(KENO_BUTTON_PLAY));
    EXPECT_EQ(Shown().cGames, 1);
    EXPECT_EQ(Shown().iFirstGame, 1);
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), (Money{4999, 0}));
}

TEST_F(KenoTicketDialogTest, PlayingChargesTheBankrollAndTheProfileKeepsTheTicket) {
    MakeCasino();
    GetPlayer(0)->GetCasinoSettings().SetBankroll(Money{49, 75});
    ASSERT_TRUE(GetPlayer(0)->SaveProfile());
    m_poShell->SetKenoGameCounter(999);
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
    ASSERT_NE(Window(), nullptr);
    // A $5 ticket for 10 games costs $50: refused with $49.75.
    Pick({1, 2, 3, 4, 5});
    Window()->GetTicket()->SetPrice(5);
    TypeInGames("<10");
    EXPECT_EQ(Text(Window()->GetCostText()), "$50");
    Click(Window()->GetButton(KENO_BUTTON_PLAY));
    EXPECT_EQ(CountBoxes(GetString(STR_KENO_NO_MONEY)), 1);
    EXPECT_EQ(Shown().iFirstGame, 0);
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), (Money{49, 75}));
    // With $50.75 it plays: $0.75 left, its games 0999-0008, down $50, and nothing to edit.
    GetPlayer(0)->GetCasinoSettings().SetBankroll(Money{50, 75});
    Click(Window()->GetButton(KENO_BUTTON_PLAY));
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), (Money{0, 75}));
    EXPECT_EQ(Shown().iFirstGame, 999);
    EXPECT_EQ(Shown().iWinnings, -50);
    EXPECT_EQ(Text(Window()->GetGameRangeText()), "0999-0008");
    char lost[128];
    snprintf(lost, sizeof lost, GetString(STR_KENO_RESULT_LOST), "$50");
    EXPECT_EQ(Text(Window()->GetWinningsText()), lost);
    EXPECT_FALSE(Window()->GetNumberBox(1)->IsEnabled());
    EXPECT_FALSE(Window()->GetSpecialBetBox()->IsEnabled());
    EXPECT_FALSE(Window()->GetDropList(KENO_DROP_LIST_MODE)->IsEnabled());
    EXPECT_FALSE(Window()->GetPriceScroller()->GetUpButton()->IsShown());
    EXPECT_FALSE(Window()->GetGamesBox()->HasFocus());
    EXPECT_FALSE(Enabled(KENO_BUTTON_PLAY));
    EXPECT_TRUE(Enabled(KENO_BUTTON_COPY));
    // The keno block books the cost; the profile on disc holds the ticket and the bankroll.
    EXPECT_EQ(GetKenoNetResult(GetPlayer(0)), (Money{-50, 0}));
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetBankroll(), (Money{0, 75}));
    const KenoTicketRecord filed = probe.GetCasinoSettings().GetKenoTicket(0);
    EXPECT_EQ(filed.iFirstGame, 999);
    EXPECT_EQ(filed.cGames, 10);
    EXPECT_EQ(filed.cDollarsPerGame, 5);
    EXPECT_EQ(filed.aucNumbers[4], 5);
    EXPECT_EQ(GetKenoNetResult(&probe), (Money{-50, 0}));
}

TEST_F(KenoTicketDialogTest, PagesCopiesDeletionsAndAHundredTickets) {
    MakeCasino();
    for (int i = 0; i < 3; ++i)
        GiveTicket(0, i, Ticket(1, 2, 1, {i + 1}));
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
    ASSERT_NE(Window(), nullptr);
    // Three played tickets: the latest shows, page 3 of 3.
    EXPECT_EQ(Text(Window()->GetTicketCountText()), "3/3");
    EXPECT_EQ(Shown().aucNumbers[0], 3);
    // A copy of it is a new page, ready to play with the same numbers, price and games.
    Click(Window()->GetButton(KENO_BUTTON_COPY));
    EXPECT_EQ(Text(Window()->GetTicketCountText()), "4/4");
    EXPECT_EQ(Shown().aucNumbers[0], 3);
    EXPECT_EQ(Shown().cGames, 2);
    EXPECT_EQ(Shown().iFirstGame, 0);
    EXPECT_TRUE(Enabled(KENO_BUTTON_PLAY));
    // New while a page is being filled resets that page; no fifth page.
    Click(Window()->GetButton(KENO_BUTTON_NEW));
    EXPECT_EQ(Text(Window()->GetTicketCountText()), "4/4");
    EXPECT_EQ(Window()->CountCheckedNumbers(), 0);
    // Back to the third, which is deleted: the one before it shows as page 2 of 3.
    Window()->GetTicketScroller()->GoTo(2);
    Click(Window()->GetButton(KENO_BUTTON_DELETE));
    EXPECT_EQ(Text(Window()->GetTicketCountText()), "2/3");
    EXPECT_EQ(Shown().aucNumbers[0], 2);
    EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoTicket(2).IsFree(), true);
    EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoTicket(1).aucNumbers[0], 2);
    // The last played pages go as well; with none left, page 1 of 1 is a cleared ticket.
    Click(Window()->GetButton(KENO_BUTTON_DELETE));
    EXPECT_EQ(Text(Window()->GetTicketCountText()), "1/2");
    Click(Window()->GetButton(KENO_BUTTON_DELETE));
    EXPECT_EQ(Text(Window()->GetTicketCountText()), "1/1");
    EXPECT_EQ(Shown().iFirstGame, 0);
    EXPECT_TRUE(GetPlayer(0)->GetCasinoSettings().GetKenoTicket(0).IsFree());
    CloseWindow();

    // A player with a hundred pages is told there is no room for another, and nothing changes.
    for (int i = 0; i < 100; ++i)
        GiveTicket(0, i, Ticket(1, 1, 1, {i % 80 + 1}));
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Text(Window()->GetTicketCountText()), "100/100");
    char full[256];
    snprintf(full, sizeof full, GetString(STR_KENO_TOO_MANY), 100);
    for (int button : {KENO_BUTTON_NEW, KENO_BUTTON_COPY})
        Click(Window()->GetButton(button));
    EXPECT_EQ(CountBoxes(full), 2);
    EXPECT_EQ(Text(Window()->GetTicketCountText()), "100/100");
    EXPECT_EQ(Shown().iFirstGame, 1);
}

TEST_F(KenoTicketDialogTest, RangesResultsAndStampsOfPlayedTickets) {
    MakeCasino();
    m_poShell->SetKenoGameCounter(3);
    KenoTicketRecord paid = Ticket(999, 4, 5, {1, 2, 3, 4});
    paid.iWinnings = -20 + 10; // paid $10 on a $20 cost
    paid.ucOldTicket = 1;
    KenoTicketRecord nothing = Ticket(999, 4, 5, {1, 2, 3, 4});
    nothing.ucOldTicket = 1;
    KenoTicketRecord ahead = Ticket(999, 4, 5, {1, 2, 3, 4});
    ahead.iWinnings = 380;
    ahead.ucOldTicket = 1;
    GiveTicket(0, 0, paid);
    GiveTicket(0, 1, nothing);
    GiveTicket(0, 2, ahead);
    // The dearest ticket there is: $70 for 70 games.
    GiveTicket(0, 3, Ticket(3, 70, 70, {1, 2, 3, 4}, KENO_MODE_OWN_PICK, true));
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
    ASSERT_NE(Window(), nullptr);
    struct Case {
        int page;
        const char* result;
        const char* amount;
        int32_t stamp;
    } cases[] = {{0, GetString(STR_KENO_RESULT_LOST), "$10", PIC_KENO_STAMP_WIN},
                 {1, GetString(STR_KENO_RESULT_LOST), "$20", PIC_KENO_STAMP_NO_WIN},
                 {2, GetString(STR_KENO_RESULT_WON), "$380", PIC_KENO_STAMP_WIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Window()->GetTicketScroller()->GoTo(c.page);
        EXPECT_EQ(Text(Window()->GetGameRangeText()), "0999-0002");
        char text[128];
        snprintf(text, sizeof text, c.result, c.amount);
        EXPECT_EQ(Text(Window()->GetWinningsText()), text);
        EXPECT_TRUE(Window()->GetResultStamp()->IsShown());
        EXPECT_EQ(Window()->GetResultStamp()->GetView(), c.stamp);
    }
    // Amounts of four figures are grouped as the bankroll's are.
    Window()->GetTicketScroller()->GoTo(3);
    char text[128];
    snprintf(text, sizeof text, GetString(STR_KENO_RESULT_LOST), "$4,900");
    EXPECT_EQ(Text(Window()->GetWinningsText()), text);
    EXPECT_EQ(Text(Window()->GetCostText()), "$4,900");
}

TEST_F(KenoTicketDialogTest, FourPagesForFiveHumansAndTheirOwnTickets) {
    MakeCasino("Ann");
    const char* names[] = {"Bob", "Cid", "Dee", "Eve"};
    for (int i = 0; i < 4; ++i) {
        const std::string file = "user" + std::to_string(i + 1) + ".log";
        SeatHuman(i + 1, names[i], file.c_str());
    }
    GiveTicket(2, 0, Ticket(1, 1, 2, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetNumPlayers(), 4);
    EXPECT_STREQ(Window()->GetPlayerName(3), "Dee");
    KenoItemScroller* players = Window()->GetPlayerScroller();
    EXPECT_EQ(players->GetNumItems(), 4);
    // The first name: only the down arrow; the last: only the up arrow. The help line speaks of them.
    EXPECT_FALSE(players->GetUpButton()->IsShown());
    EXPECT_TRUE(players->GetDownButton()->IsShown());
    m_oEvents.Click(players->GetDownButton());
    Pass();
    EXPECT_STREQ(Window()->GetHelpText()->GetText(), GetString(STR_KENO_HELP_PLAYER_ARROWS));
    Click(players->GetDownButton());
    EXPECT_EQ(Text(players->GetItemText()), "Cid");
    EXPECT_EQ(Window()->GetCurrentPlayer(), 2);
    EXPECT_EQ(Window()->CountCheckedNumbers(), 10);
    Click(players->GetDownButton());
    EXPECT_EQ(Text(players->GetItemText()), "Dee");
    EXPECT_FALSE(players->GetDownButton()->IsShown());
    EXPECT_TRUE(players->GetUpButton()->IsShown());
    EXPECT_EQ(Window()->CountCheckedNumbers(), 0);
}

TEST_F(KenoTicketDialogTest, ADamagedTicketShowsWhatItCanAndAFullDiscIsTold) {
    MakeCasino();
    // Played tickets from a damaged profile: picks off the board and a repeat; a mode and a price out of
    // range.
    GiveTicket(0, 0, Ticket(1, 3, 2, {5, 90, 5, 200, 12}));
    KenoTicketRecord odd = Ticket(1, 1, 3, {81, 4}, 9);
    GiveTicket(0, 1, odd);
    GiveTicket(0, 2, Ticket(1, -3, 1, {6}));
    m_poShell->SetKenoGameCounter(2);
    zeltest::LogCapture log;
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
    ASSERT_NE(Window(), nullptr);
    Window()->GetTicketScroller()->GoTo(0);
    // Reported and passed over: 90 and 200; 5 and 12 shown; nothing editable, nothing changed.
    EXPECT_TRUE(log.Contains("Assert"));
    EXPECT_EQ(Window()->CountCheckedNumbers(), 2);
    EXPECT_TRUE(Window()->GetNumberBox(5)->IsChecked());
    EXPECT_TRUE(Window()->GetNumberBox(12)->IsChecked());
    EXPECT_FALSE(Window()->GetNumberBox(5)->IsEnabled());
    EXPECT_EQ(Shown().aucNumbers[1], 90);
    // A mode no list entry names shows no crosses and no area; its price stands.
    Window()->GetTicketScroller()->GoTo(1);
    EXPECT_EQ(Window()->CountCheckedNumbers(), 0);
    EXPECT_TRUE(Window()->GetModePicture()->IsHidden());
    EXPECT_EQ(Text(Window()->GetCostText()), "$3");
    // A count of games below 0: its first game alone, and no draw to browse.
    Window()->GetTicketScroller()->GoTo(2);
    EXPECT_EQ(Text(Window()->GetGameRangeText()), "0001");
    KenoDialogWinGameScroller* browser = Window()->GetWinGameScroller();
    EXPECT_TRUE(browser->GetGameText()->IsHidden());
    EXPECT_FALSE(browser->GetPreviousButton()->IsShown());
    EXPECT_FALSE(browser->GetNextButton()->IsShown());
    EXPECT_TRUE(browser->GetShownGame() >= 0 && browser->GetShownGame() <= KENO_GAME_COUNT);
    CloseWindow();

    // The same record not yet played: an edit sets it right by the editor's own rules.
    odd.iFirstGame = 0;
    GiveTicket(0, 0, odd);
    GiveTicket(0, 1, KenoTicketRecord{});
    m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Shown().GetModeByte(), 9);
    // No number goes on a ticket of no numbers' mode; choosing a mode clears the picks.
    Pick({30});
    EXPECT_EQ(Shown().aucNumbers[0], 81);
    EXPECT_FALSE(Window()->GetNumberBox(30)->IsChecked());
    Mode(KENO_ENTRY_OWN_PICK);
    EXPECT_EQ(Shown().GetModeByte(), KENO_MODE_OWN_PICK);
    EXPECT_EQ(Shown().aucNumbers[0], 0);
    Pick({30});
    EXPECT_EQ(Shown().aucNumbers[0], 30);

    // A profile that cannot be written: the player is told, the ticket is played in memory.
    Window()->GetTicket()->Reset();
    Pick({3});
    SafeWriteFaults full;
    full.failAfterBytes = 0;
    SetSafeWriteFaults(full);
    Click(Window()->GetButton(KENO_BUTTON_PLAY));
    ClearSafeWriteFaults();
    EXPECT_GE(CountBoxes(GetString(STR_PROFILE_NOT_SAVED)), 1);
    EXPECT_EQ(Shown().iFirstGame, 2);
    EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoTicket(0).aucNumbers[0], 3);
}

} // namespace
} // namespace kenotest
