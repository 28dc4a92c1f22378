// The ticket window's parts: the pay table on its button, the player and
// price choosers, the ticket scroller, the game browser, the help line and
// quick play.
#include "tests/games/keno/KenoRoomFixture.h"

#include "games/keno/KenoDialogHelpText.h"
#include "games/keno/KenoPayoutDisplay.h"
#include "games/keno/KenoQuickPlayDialog.h"
#include "games/keno/KenoRoomInterface.h"
#include "games/keno/KenoTicketLists.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelRect.h"
#include "zellib/zelText.h"

#include <string>
#include <vector>

namespace kenotest {
namespace {

class KenoWindowFixture : public KenoRoomFixture {
protected:
    KenoTicketDialog* Open() {
        m_poShell->GetCurrentRoom()->HandleCommand(CMD_KENO_TICKET, MENU_TABLE_CASINO);
        Pass();
        return Window();
    }
    KenoTicket* Editor() { return Window()->GetTicket(); }
    void Numbers(int count, int from = 1) {
        Editor()->Reset();
        for (int n = from; n < from + count; ++n)
            Editor()->ToggleNumber(n);
    }
    // The pointer onto a feature of the window, and off to an empty spot of it.
    void Point(zelFeature* f) { m_oEvents.Click(f), Pass(); }
    void MoveOnto(zelFeature* f) {
        const Rect r = f->GetRect();
        MoveTo(Window()->GetX() + (r.left + r.right) / 2, Window()->GetY() + (r.top + r.bottom) / 2);
    }
    void MoveOff() { MoveTo(Window()->GetX() + 300, Window()->GetY() + 340); }
    std::vector<std::string> Rows(KenoPayoutDisplay* d) {
        std::vector<std::string> rows;
        for (int r = 0; r < KENO_PAYOUT_MAX_ROWS && d->GetPayText(r); ++r)
            rows.push_back(std::string(d->GetHitText(r)->GetText()) + " " + d->GetPayText(r)->GetText());
        return rows;
    }
};

class KenoPayoutTest : public KenoWindowFixture {};

TEST_F(KenoPayoutTest, ThePayTableOfEachKindOfTicketOnItsButton) {
    MakeCasino();
    ASSERT_NE(Open(), nullptr);
    KenoPayoutDisplay* table = Window()->GetPayoutDisplay();
    struct Case {
        const char* what;
        int numbers;
        int32_t mode;
        bool special;
        int price;
        int32_t picture;
        const char* title;
        std::vector<std::string> rows;
    } cases[] = {
        {"5 spots at $1",
         5,
         KENO_ENTRY_OWN_PICK,
         false,
         1,
         PIC_KENO_PAY_PANEL_SMALL,
         "5 Spots at $1",
         {"5 800", "4 9", "3 1"}},
        {"5 spots, the special bet at $28",
         5,
         KENO_ENTRY_OWN_PICK,
         true,
         10,
         PIC_KENO_PAY_PANEL_SMALL,
         "5 Spots at $28",
         {"5 28,000", "4 160"}},
        {"10 spots at $2",
         10,
         KENO_ENTRY_OWN_PICK,
         false,
         2,
         PIC_KENO_PAY_PANEL_MIDDLE,
         "10 Spots at $2",
         {"10 50,000", "9 8,000", "8 2,000", "7 260", "6 40", "5 4"}},
        {"1 spot", 1, KENO_ENTRY_OWN_PICK, false, 1, PIC_KENO_PAY_PANEL_SMALL, "1 Spot Ticket", {"1 3"}},
        {"20 spots at $10",
         20,
         KENO_ENTRY_OWN_PICK,
         false,
         10,
         PIC_KENO_PAY_PANEL_LARGE,
         "20 Spots at $10",
         {"20 100,000", "19 100,000", "18 100,000", "17 100,000", "16 100,000", "15 50,000", "14 25,000",
          "13 10,000",  "12 2,000",   "11 400",     "10 100",     "9 50",       "8 20",      "7 10",
          "6 0",        "5 0",        "4 0",        "3 10",       "2 10",       "1 20",      "0 1,000"}},
        {"the edge bet",
         0,
         KENO_ENTRY_EDGE,
         false,
         5,
         PIC_KENO_PAY_PANEL_LARGE,
         "Edge Bet",
         {"20 250,000", "19 100,000", "18 60,000", "17 25,000", "16 5,000", "15 1,000", "14 200",
          "13 50",      "12 10",      "11 3",      "10 1",      "9 1",      "8 1",      "7 1",
          "6 1",        "5 3",        "4 10",      "3 30",      "2 300",    "1 1,500",  "0 25,000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mode == KENO_ENTRY_OWN_PICK) {
            Window()->GetDropList(KENO_DROP_LIST_MODE)->SelectItem(c.mode, true);
            Numbers(c.numbers);
            Editor()->SetPrice(uint8_t(c.price));
            if (c.special) Editor()->SetSpecialBet(true);
        } else {
            Window()->GetDropList(KENO_DROP_LIST_MODE)->SelectItem(c.mode, true);
        }
        // Shown while the pointer is on the button, gone with the first move off it.
        MoveOnto(Window()->GetPayoutButton());
        ASSERT_TRUE(table->IsShown());
        EXPECT_EQ(table->GetView(), c.picture);
        EXPECT_STREQ(table->GetTitleText()->GetText(), c.title);
        EXPECT_EQ(Rows(table), c.rows);
        MoveOff();
        EXPECT_TRUE(table->IsHidden());
        EXPECT_EQ(table->GetPayText(0), nullptr);
    }
    // Nothing for a ticket without picks or with 16 to 19.
    Window()->GetDropList(KENO_DROP_LIST_MODE)->SelectItem(KENO_ENTRY_OWN_PICK, true);
    for (int n : {0, 16, 19}) {
        SCOPED_TRACE(n);
        Numbers(n);
        MoveOnto(Window()->GetPayoutButton());
        EXPECT_TRUE(table->IsHidden());
    }
}

TEST_F(KenoPayoutTest, EveryTitleStandsInsideTheBandClearOfItsCorners) {
    MakeCasino();
    ASSERT_NE(Open(), nullptr);
    KenoPayoutDisplay* table = Window()->GetPayoutDisplay();
    // The band is 186 wide; its gold corners take the last 14 pixels.
    const int32_t end = table->GetViewX() + 186 - 14;
    struct Case {
        int mode, spots;
        bool special;
        int price;
    } cases[] = {{KENO_MODE_OWN_PICK, 1, false, 20},  {KENO_MODE_OWN_PICK, 20, false, 10},
                 {KENO_MODE_OWN_PICK, 15, false, 20}, {KENO_MODE_OWN_PICK, 6, true, 70},
                 {KENO_MODE_EDGE, 0, false, 5},       {KENO_MODE_TOP_HALF, 0, false, 5},
                 {KENO_MODE_LEFT_HALF, 0, false, 5}};
    for (const Case& c : cases) {
        table->ShowFor(c.mode, c.spots, c.special, c.price);
        zelText* title = table->GetTitleText();
        SCOPED_TRACE(title->GetText());
        EXPECT_LE(title->GetX() + title->GetTextWidth(), end);
        table->Hide();
    }
}

TEST_F(KenoPayoutTest, ThePayTableGoesWhenThePointerJumpsStraightOntoAnotherControl) {
    MakeCasino();
    ASSERT_NE(Open(), nullptr);
    KenoPayoutDisplay* table = Window()->GetPayoutDisplay();
    Numbers(5);
    // Controls that take the pointer's move for themselves, some under the table.
    struct Case {
        const char* what;
        zelFeature* control;
    } cases[] = {{"play", Window()->GetButton(KENO_BUTTON_PLAY)},
                 {"delete", Window()->GetButton(KENO_BUTTON_DELETE)},
                 {"new ticket", Window()->GetButton(KENO_BUTTON_NEW)},
                 {"a number", Window()->GetNumberBox(40)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveOnto(Window()->GetPayoutButton());
        ASSERT_TRUE(table->IsShown());
        MoveOnto(c.control);
        EXPECT_TRUE(table->IsHidden());
        EXPECT_EQ(table->GetPayText(0), nullptr);
    }
}

class KenoListsTest : public KenoWindowFixture {};

TEST_F(KenoListsTest, ThePriceChooserStepsThroughThePricesOfTheTicket) {
    MakeCasino();
    ASSERT_NE(Open(), nullptr);
    KenoItemScroller* price = Window()->GetPriceScroller();
    struct Case {
        const char* what;
        int numbers;
        bool special;
        std::vector<int> prices; // from the dearest, as the up arrow goes
    } cases[] = {{"few numbers", 3, false, {20, 10, 5, 1}},
                 {"the special bet", 5, true, {70, 28, 14, 7}},
                 {"ten numbers", 10, false, {20, 10, 5, 2}},
                 {"twenty numbers", 20, false, {10, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Numbers(c.numbers);
        if (c.special) Click(Window()->GetSpecialBetBox());
        // Down to the cheapest, then up price by price.
        while (price->GetDownButton()->IsShown())
            Click(price->GetDownButton());
        EXPECT_FALSE(price->GetDownButton()->IsEnabled());
        std::vector<int> seen = {Window()->GetShownRecord()->cDollarsPerGame};
        while (price->GetUpButton()->IsShown()) {
            Click(price->GetUpButton());
            seen.insert(seen.begin(), Window()->GetShownRecord()->cDollarsPerGame);
            EXPECT_EQ(price->GetItemText()->GetText(), "$" + std::to_string(seen.front()));
        }
        EXPECT_EQ(seen, c.prices);
    }
    // On a ticket of a part of the board, or a played one, the arrows are gone.
    Window()->GetDropList(KENO_DROP_LIST_MODE)->SelectItem(KENO_ENTRY_TOP_HALF, true);
    EXPECT_FALSE(price->GetUpButton()->IsShown());
    EXPECT_FALSE(price->GetDownButton()->IsShown());
}

TEST_F(KenoListsTest, TheTicketScrollerAndTheOnePlayersChooser) {
    MakeCasino();
    for (int i = 0; i < 50; ++i)
        GiveTicket(0, i, Ticket(1, 1, 1, {i + 1}));
    ASSERT_NE(Open(), nullptr);
    // One player: the name without arrows.
    KenoItemScroller* players = Window()->GetPlayerScroller();
    EXPECT_STREQ(players->GetItemText()->GetText(), "Tess");
    EXPECT_FALSE(players->GetUpButton()->IsShown());
    EXPECT_FALSE(players->GetDownButton()->IsShown());
    // Fifty pages: the thumb at the end on the latest, and in 49 steps back to the start.
    TicketScroller* tickets = Window()->GetTicketScroller();
    KenoScroller* thumb = tickets->GetThumb();
    EXPECT_EQ(thumb->GetY(), thumb->GetMaxPos());
    std::vector<int32_t> places = {thumb->GetY()};
    while (Window()->GetCurrentTicketIndex() > 0) {
        Click(tickets->GetUpButton());
        if (thumb->GetY() != places.back()) places.push_back(thumb->GetY());
    }
    EXPECT_EQ(places.size(), 50u);
    EXPECT_EQ(thumb->GetY(), thumb->GetMinPos());
    EXPECT_EQ(Window()->GetShownRecord()->aucNumbers[0], 1);
    EXPECT_STREQ(Window()->GetTicketCountText()->GetText(), "1/50");
}

TEST_F(KenoListsTest, TheGameBrowserStepsThroughTheDrawsOfATicketsGames) {
    MakeCasino();
    // Draws of games 998 to 1000 and 1 to 2: game g draws g % 80 + 1 and the 19 after it.
    for (int g : {998, 999, 1000, 1, 2, 10, 11, 12}) {
        std::vector<int> numbers;
        for (int i = 0; i < 20; ++i)
            numbers.push_back((g + i) % 80 + 1);
        FixDraw(g, numbers);
    }
    m_poShell->SetKenoGameCounter(3);
    KenoTicketRecord finished = Ticket(998, 5, 1, {1});
    finished.ucOldTicket = 1;
    GiveTicket(0, 0, finished);
    GiveTicket(0, 1, Ticket(1000, 1, 1, {1})); // a game of its own
    ASSERT_NE(Open(), nullptr);
    KenoDialogWinGameScroller* browser = Window()->GetWinGameScroller();
    // The one-game ticket: its draw, but no game number and no buttons.
    EXPECT_EQ(browser->GetShownGame(), 1000);
    EXPECT_TRUE(browser->IsHighlighted(1000 % 80 + 1));
    EXPECT_TRUE(browser->GetGameText()->IsHidden());
    EXPECT_FALSE(browser->GetPreviousButton()->IsShown());
    EXPECT_FALSE(browser->GetNextButton()->IsShown());
    EXPECT_TRUE(browser->GetPlate()->IsHidden()); // no empty plate in its place
    // The finished ticket of five games from 998 shows its last, 0002, and steps back to 0998.
    Window()->GetTicketScroller()->GoTo(0);
    EXPECT_STREQ(browser->GetGameText()->GetText(), "0002");
    EXPECT_TRUE(browser->GetPlate()->IsShown());
    // The number stands on the plate between its arrows.
    const Rect plate = browser->GetPlate()->GetRect(), number = browser->GetGameText()->GetRect();
    EXPECT_GE(number.left, plate.left);
    EXPECT_LE(number.right, plate.right);
    EXPECT_EQ(number.left - 209, 253 - number.right);
    int highlighted = 0;
    for (int n = 1; n <= 80; ++n)
        highlighted += browser->IsHighlighted(n) ? 1 : 0;
    EXPECT_EQ(highlighted, 20);
    EXPECT_TRUE(browser->IsHighlighted(3));
    EXPECT_FALSE(browser->GetNextButton()->IsShown());
    std::vector<std::string> stepped;
    while (browser->GetPreviousButton()->IsShown()) {
        Click(browser->GetPreviousButton());
        stepped.push_back(browser->GetGameText()->GetText());
    }
    EXPECT_EQ(stepped, (std::vector<std::string>{"0001", "1000", "0999", "0998"}));
    EXPECT_TRUE(browser->GetNextButton()->IsShown());
    EXPECT_TRUE(browser->IsHighlighted(998 % 80 + 1));
    CloseWindow();

    // A ticket in play for games 10 to 14 after game 12: game 12, no next, back to 10.
    m_poShell->SetKenoGameCounter(13);
    GiveTicket(0, 0, Ticket(10, 5, 1, {1}));
    GiveTicket(0, 1, Ticket(13, 2, 1, {1})); // its first game is the next drawn: no marks yet
    ASSERT_NE(Open(), nullptr);
    browser = Window()->GetWinGameScroller();
    EXPECT_EQ(browser->GetShownGame(), 0);
    for (int n = 1; n <= 80; ++n)
        EXPECT_FALSE(browser->IsHighlighted(n)) << n;
    EXPECT_TRUE(browser->GetPlate()->IsHidden());
    Window()->GetTicketScroller()->GoTo(0);
    EXPECT_STREQ(browser->GetGameText()->GetText(), "0012");
    EXPECT_FALSE(browser->GetNextButton()->IsShown());
    Click(browser->GetPreviousButton());
    Click(browser->GetPreviousButton());
    EXPECT_STREQ(browser->GetGameText()->GetText(), "0010");
    EXPECT_FALSE(browser->GetPreviousButton()->IsShown());
    Click(browser->GetNextButton());
    EXPECT_STREQ(browser->GetGameText()->GetText(), "0011");
}

class KenoHelpTest : public KenoWindowFixture {
protected:
    std::string Help() { return Window()->GetHelpText()->GetText(); }
    std::string Line(int32_t message) { return GetString(message); }
};

TEST_F(KenoHelpTest, EveryControlSaysWhatItDoesAndHowItStands) {
    MakeCasino();
    // A played ticket of games 1 to 3 after game 2 was drawn, and a page being filled.
    GiveTicket(0, 0, Ticket(1, 3, 1, {5, 6}));
    std::vector<int> draw = {5, 40};
    for (int n = 60; draw.size() < 20; ++n)
        draw.push_back(n);
    FixDraw(2, draw);
    m_poShell->SetKenoGameCounter(3);
    ASSERT_NE(Open(), nullptr);
    KenoTicketDialog* w = Window();
    // On the played ticket: a picked number drawn, one only picked, one only drawn, one neither.
    const struct {
        int number;
        int32_t message; // 0: no help
    } numbers[] = {
        {5, STR_KENO_HELP_HIT}, {6, STR_KENO_HELP_PICKED_PLAYED}, {40, STR_KENO_HELP_DRAWN}, {7, 0}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.number);
        MoveOnto(w->GetNumberBox(n.number));
        EXPECT_EQ(Help(), n.message ? Line(n.message) : "");
    }
    MoveOnto(w->GetButton(KENO_BUTTON_PLAY));
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_PLAY_PLAYED));
    MoveOnto(w->GetDropList(KENO_DROP_LIST_MODE));
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_MODE_OFF));
    // A new page: the controls of a ticket being filled.
    Click(w->GetButton(KENO_BUTTON_NEW));
    struct Control {
        const char* what;
        zelFeature* feature;
        int32_t message;
    };
    const Control controls[] = {
        {"new", w->GetButton(KENO_BUTTON_NEW), STR_KENO_HELP_NEW},
        {"copy", w->GetButton(KENO_BUTTON_COPY), STR_KENO_HELP_COPY},
        {"delete", w->GetButton(KENO_BUTTON_DELETE), STR_KENO_HELP_DELETE},
        {"done", w->GetButton(KENO_BUTTON_DONE), STR_KENO_HELP_DONE},
        {"play without picks", w->GetButton(KENO_BUTTON_PLAY), STR_KENO_HELP_PLAY_NO_PICKS},
        {"pays without picks", w->GetPayoutButton(), STR_KENO_HELP_PAYS_EMPTY},
        {"draws", w->GetDropList(KENO_DROP_LIST_DRAWS), STR_KENO_HELP_DRAWS},
        {"mode", w->GetDropList(KENO_DROP_LIST_MODE), STR_KENO_HELP_MODE},
        {"spots", w->GetSpotCountText(), STR_KENO_HELP_SPOTS},
        {"player", w->GetPlayerScroller()->GetItemText(), STR_KENO_HELP_PLAYER},
        {"price", w->GetPriceScroller()->GetItemText(), STR_KENO_HELP_PRICE},
        {"price arrow", w->GetPriceScroller()->GetUpButton(), STR_KENO_HELP_PRICE_ARROWS},
        {"games", w->GetGamesBox(), STR_KENO_HELP_GAMES},
        {"cost", w->GetCostText(), STR_KENO_HELP_COST},
        {"range", w->GetGameRangeText(), STR_KENO_HELP_RANGE},
        {"tickets", w->GetTicketScroller()->GetThumb(), STR_KENO_HELP_TICKETS},
        {"ticket count", w->GetTicketCountText(), STR_KENO_HELP_TICKET_COUNT},
        {"result", w->GetWinningsText(), STR_KENO_HELP_RESULT},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.what);
        MoveOnto(c.feature);
        EXPECT_EQ(Help(), Line(c.message));
    }
    // The pointer off every control clears the line; a click there leaves it.
    MoveOff();
    EXPECT_EQ(Help(), "");
    MoveOnto(w->GetButton(KENO_BUTTON_NEW));
    m_oEvents.Button(w->GetX() + 300, w->GetY() + 340, false, true);
    m_oEvents.Button(w->GetX() + 300, w->GetY() + 340, false, false);
    Pass();
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_NEW));
    // With 4 to 6 numbers the spot count speaks of the special bet; with 16 the play button says why.
    for (int n : {10, 11, 12, 13})
        Click(w->GetNumberBox(n));
    // A number of a ticket being filled can still be taken off.
    MoveOnto(w->GetNumberBox(10));
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_PICKED));
    MoveOnto(w->GetSpotCountText());
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_SPOTS_SPECIAL));
    MoveOnto(w->GetPayoutButton());
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_PAYS));
    MoveOff();
    MoveOnto(w->GetButton(KENO_BUTTON_PLAY));
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_PLAY));
    for (int n = 21; n <= 32; ++n)
        w->GetTicket()->ToggleNumber(n);
    MoveOff();
    MoveOnto(w->GetButton(KENO_BUTTON_PLAY));
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_PLAY_16_TO_19));
    // A bet on a part of the board: every number says so; the browser's buttons step the draws.
    w->GetDropList(KENO_DROP_LIST_MODE)->SelectItem(KENO_ENTRY_LEFT_HALF, true);
    MoveOnto(w->GetNumberBox(33));
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_PART_BET));
    // It has a pay table with no number picked.
    MoveOnto(w->GetPayoutButton());
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_PAYS));
    MoveOff();
    w->GetTicketScroller()->GoTo(0);
    ASSERT_TRUE(w->GetWinGameScroller()->GetPreviousButton()->IsShown());
    MoveOnto(w->GetWinGameScroller()->GetPreviousButton());
    EXPECT_EQ(Help(), Line(STR_KENO_HELP_BROWSE));
    // A hidden arrow gives no help: what lies under it is tested instead.
    ASSERT_FALSE(w->GetPlayerScroller()->GetDownButton()->IsShown());
    MoveOnto(w->GetPlayerScroller()->GetDownButton());
    EXPECT_NE(Help(), Line(STR_KENO_HELP_PLAYER_ARROWS));
}

TEST_F(KenoHelpTest, EveryHelpLineFitsInItsFrame) {
    MakeCasino();
    ASSERT_NE(Open(), nullptr);
    zelText* help = Window()->GetHelpText();
    // The frame ends 60 below the text's top: four lines of 12 and the descenders of the last.
    const int32_t room = (280 + 70 - 2) - help->GetY();
    for (int32_t message = STR_KENO_HELP_PART_BET; message <= STR_KENO_HELP_RESULT; ++message) {
        SCOPED_TRACE(Line(message));
        help->SetText(Line(message).c_str());
        EXPECT_LE(help->CountLines() * help->GetLineHeight(), room);
    }
    help->SetText(Line(STR_KENO_HELP_PICKED_PLAYED).c_str());
    EXPECT_LE(help->CountLines() * help->GetLineHeight(), room);
}

class KenoQuickPlayTest : public KenoWindowFixture {};

TEST_F(KenoQuickPlayTest, TheBarAndTheCounterFrameByFrame) {
    EXPECT_EQ(KenoQuickPlayBarWidth(1, 1), 143);
    for (auto [played, width] : {std::pair{1, 47}, {2, 95}, {3, 143}})
        EXPECT_EQ(KenoQuickPlayBarWidth(played, 3), width) << played;
    std::vector<int32_t> hundred;
    for (int i = 1; i <= 5; ++i)
        hundred.push_back(KenoQuickPlayBarWidth(i, 100));
    EXPECT_EQ(hundred, (std::vector<int32_t>{1, 2, 4, 5, 7}));

    MakeCasino();
    GiveTicket(0, 0, Ticket(1, 1, 1, {8}));
    ASSERT_NE(Open(), nullptr);
    KenoTicketDialog* w = Window();
    EXPECT_EQ(w->GetGamesToResolveAll(), 1);
    w->GetDropList(KENO_DROP_LIST_DRAWS)->SelectItem(KENO_ENTRY_QUICK_PLAY, true);
    KenoQuickPlayDialog* quick = w->GetQuickPlayDialog();
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->GetGamesToPlay(), 1);
    // One game: 1/1 and the whole bar in its first frame, closed in the second.
    Pass();
    EXPECT_EQ(quick->GetGamesPlayed(), 1);
    EXPECT_STREQ(quick->GetProgressText()->GetText(), "1/1");
    EXPECT_EQ(quick->GetProgressBar()->GetWidth(), 143);
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 2);
    Pass();
    EXPECT_EQ(w->GetQuickPlayDialog(), nullptr);
    EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoTicket(0).ucOldTicket, 1);
}

TEST_F(KenoQuickPlayTest, ItPlaysAcrossTheWrapWithDrawsOffAndPutsTheIntervalBack) {
    MakeCasino();
    // An open ticket of games 999 to 1002 with the counter at 1: two games still to play.
    m_poShell->SetKenoGameCounter(1);
    GiveTicket(0, 0, Ticket(999, 4, 1, {8, 9}));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Window()->GetGamesToResolveAll(), 2);
    CloseWindow();
    GiveTicket(0, 1, Ticket(1, 3, 2, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27}));
    ASSERT_NE(Open(), nullptr);
    KenoTicketDialog* w = Window();
    EXPECT_EQ(w->GetGamesToResolveAll(), 3);
    // The interval set to 5 minutes, then automatic draws off: quick play still draws every game.
    w->GetDropList(KENO_DROP_LIST_DRAWS)->SelectItem(KENO_ENTRY_EVERY_5, true);
    EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoInterval(), 5);
    GetPlayer(0)->GetCasinoSettings().SetKenoInterval(0);
    const Money before = GetPlayer(0)->GetBankroll();
    w->GetDropList(KENO_DROP_LIST_DRAWS)->SelectItem(KENO_ENTRY_QUICK_PLAY, true);
    ASSERT_NE(w->GetQuickPlayDialog(), nullptr);
    // Meanwhile the window takes no input.
    const int32_t shown = w->GetCurrentTicketIndex();
    Click(w->GetTicketScroller()->GetUpButton());
    EXPECT_EQ(w->GetCurrentTicketIndex(), shown);
    ASSERT_TRUE(PassUntil([&] { return w->GetQuickPlayDialog() == nullptr; }, 10));
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 4);
    // Both tickets are finished and what they won is in the bankroll (the window is in the first room:
    // collected when the lounge is visited).
    int32_t won = 0;
    for (int slot = 0; slot < 2; ++slot) {
        const KenoTicketRecord t = GetPlayer(0)->GetCasinoSettings().GetKenoTicket(slot);
        EXPECT_EQ(t.ucOldTicket, 1) << slot;
        const KenoTicketRecord bought =
            slot == 0 ? Ticket(999, 4, 1, {8, 9}) : Ticket(1, 3, 2, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27});
        int32_t pays = 0;
        for (int32_t g : slot == 0 ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{1, 2, 3})
            pays += ComputeTicketWinnings(bought, m_poShell->GetKenoDraw(g));
        EXPECT_EQ(t.iWinnings, bought.iWinnings + pays) << slot;
        won += pays;
    }
    EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoWinnings(), won);
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), before);
    // The interval that was set before is back (here: off, which the list does not offer).
    EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoInterval(), 0);
    // With 5 minutes set, the quick play puts 5 back and the next draw is 5 minutes away.
    GetPlayer(0)->GetCasinoSettings().SetKenoInterval(5);
    GiveTicket(0, 2, Ticket(4, 1, 1, {1}));
    CloseWindow();
    ASSERT_NE(Open(), nullptr);
    w = Window();
    w->GetDropList(KENO_DROP_LIST_DRAWS)->SelectItem(KENO_ENTRY_QUICK_PLAY, true);
    ASSERT_TRUE(PassUntil([&] { return w->GetQuickPlayDialog() == nullptr; }, 10));
    Pass();
    EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoInterval(), 5);
    EXPECT_EQ(w->GetDropList(KENO_DROP_LIST_DRAWS)->GetSelectedId(), KENO_ENTRY_EVERY_5);
    EXPECT_EQ(GetNextKenoDrawTime(), m_poShell->GetGameTime() - 1 + 5 * 3600);
    // Nothing left to play: the quick play entry cannot be chosen.
    EXPECT_EQ(w->GetGamesToResolveAll(), 0);
    zelMenuItem* item = g_poRoom->FindMenuItem(KENO_ENTRY_QUICK_PLAY);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsEnabled());
}

} // namespace
} // namespace kenotest
