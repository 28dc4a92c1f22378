// The roulette table played from the casino through the window's own input,
// as a new player does: in from the floor map and from the games menu, chips
// from the rack onto numbers, splits, corners, columns and even money, P to
// repeat the last bets, hundreds of spins beside three characters, the money
// paid and on disc, and out again. Run headless by ctest, and under Xvfb (two
// screens, with and without a window manager), where the table, the spin and
// the settled layout are kept as screenshots.
#include "casino/CasinoNavigationRoom.h"
#include "casino/LoanDialog.h"
#include "games/roulette/RouletteRules.h"
#include "tests/games/roulette/RouletteSessionFixture.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"

#include <string>
#include <vector>

namespace {

using roulettetest::RouletteSession;

// What the rules give back for the seat's stakes on the number: stake and win
// for every winning spot, nothing for the others.
int64_t SettledCents(int seat, int number) {
    int64_t back = 0;
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        const Money stake = g_poRouletteState->GetBet(spot)->GetAmount(seat, 0);
        if (stake.IsZero() || !IsRouletteWinningSpot(spot, number)) continue;
        back += GetRoulettePayback(stake, GetRouletteWin(stake, GetRoulettePayoutOdds(spot), 1)).ToCents();
    }
    return back;
}

// What every seat has when betting closes, and what the rules give back.
struct Closing {
    int number = -1;
    std::string names[ROULETTE_SEATS];
    int64_t bankroll[ROULETTE_SEATS] = {};
    int64_t back[ROULETTE_SEATS] = {};
    int64_t staked[ROULETTE_SEATS] = {};
};

class RouletteSessionPlay : public RouletteSession {
protected:
    // Betting has closed and the number is drawn: each seat's bankroll and what it gets back.
    Closing Close() {
        Closing c;
        EXPECT_TRUE(PassUntil([] { return !g_poRouletteState->IsSpinPending(); }));
        c.number = g_poRouletteState->GetWinningNumber();
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
            CasinoPlayer* p = GetPlayer(seat);
            if (!p || p->IsEmpty()) continue;
            c.names[seat] = p->GetName();
            c.bankroll[seat] = p->GetBankroll().ToCents();
            c.back[seat] = SettledCents(seat, c.number);
            for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
                c.staked[seat] += On(spot, seat).ToCents();
        }
        return c;
    }
    // Every seat that bet is settled: each bankroll moved by exactly what the rules gave back.
    void ExpectSettled(const Closing& c) {
        ASSERT_TRUE(PassUntil([] {
            RouletteState* s = g_poRouletteState;
            for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
                if (CasinoPlayer* p = s->GetSeatPlayer(seat); p && p->inRound && !p->settled) return false;
            return s->GetCurrentSeat() == -1 || s->GetNextSeatToSettle() == -1;
        }));
        ASSERT_TRUE(PassUntil([] { return g_poRouletteState->GetNextSeatToSettle() == -1; }));
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
            CasinoPlayer* p = GetPlayer(seat);
            if (c.names[seat].empty() || !p || c.names[seat] != p->GetName()) continue;
            EXPECT_EQ(p->GetBankroll().ToCents(), c.bankroll[seat] + c.back[seat])
                << "seat " << seat << " on " << c.number;
        }
    }
    // The close-up skipped with a click, as an impatient player does.
    void SkipTheSpin() {
        ASSERT_TRUE(PassUntil([] {
            return g_poRouletteDisplay->GetWheelBackground()->IsVisible() ||
                   !g_poRouletteState->IsSpinPending();
        }));
        if (g_poRouletteDisplay->GetWheelBackground()->IsVisible()) Click(320, 240);
    }
};

// In from the floor's $10 table; a few rounds by hand over every kind of
// spot, repeated with P; then the results dialog turned off and hundreds of
// quick spins beside three characters; out, and the visit on disc.
TEST_F(RouletteSessionPlay, HundredsOfSpinsFromTheFloorsTenDollarTable) {
    int area = 0, index = -1;
    ASSERT_TRUE(FindFloorTable(5009, &area, &index));
    auto* floor = dynamic_cast<CasinoNavigationRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(floor, nullptr);
    floor->SetArea(area);
    Pass(2);
    int x = 0, y = 0;
    ASSERT_TRUE(PointOn(m_poShell->GetMainPlane()->FindButton(FLOOR_FIRST_HOTSPOT + index), &x, &y));
    Click(x, y);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr && g_poRouletteState != nullptr; }));
    EXPECT_EQ(m_poShell->GetTableMinimum(), 10);
    CasinoPlayer* me = GetPlayer(0);
    const int64_t start = me->GetBankroll().ToCents();
    int computers = 0;
    for (int seat = 1; seat < ROULETTE_SEATS; ++seat)
        computers += GetPlayer(seat)->IsComputer() ? 1 : 0;
    EXPECT_EQ(computers, 3);

    // By hand: a number, a split, a corner, a street, a column, a dozen and red.
    ASSERT_TRUE(MyTurn());
    PickChip(2);
    for (int spot : {17, 44, 113, 101, 146, 149, 153})
        BetOn(spot);
    EXPECT_EQ(me->GetBankroll().ToCents(), start - 7000);
    FinishBetting();
    SkipTheSpin();
    Closing c = Close();
    ExpectSettled(c);
    ASSERT_TRUE(ResultsShown());
    NextRound();
    // Four more rounds, each repeated with P, one of them doubled with a second P.
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(MyTurn());
        m_oEvents.Type("p");
        Pass();
        if (round == 2) {
            m_oEvents.Type("p");
            Pass();
        }
        // The doubled round's bets are the last ones from then on.
        EXPECT_EQ(On(113), (Money{round >= 2 ? 20 : 10, 0}));
        FinishBetting();
        SkipTheSpin();
        c = Close();
        EXPECT_EQ(c.staked[0], round >= 2 ? 14000 : 7000);
        ExpectSettled(c);
        ASSERT_TRUE(ResultsShown());
        NextRound();
    }
    // No more results dialog, quick play: two hundred spins on the last bets.
    ASSERT_TRUE(MyTurn());
    m_oEvents.Type("p");
    Pass();
    FinishBetting();
    ASSERT_TRUE(ResultsShown());
    Click(g_poFinishedViewingResultsDialog->FindCheckBox(1));
    NextRound();
    me->GetGameSettings()->ucAnimations = 0;
    me->GetGameSettings()->ucSpeed = 0;
    me->GetGameSettings()->cTalkLevel = 0;
    g_poRouletteState->SetDealerTalks(false);
    int rounds = 0, won = 0;
    int64_t loans = 0;
    for (; rounds < 200; ++rounds) {
        ASSERT_TRUE(MyTurn()) << rounds;
        // Short of money: the loan office, once (the L key on the player's turn).
        if (me->GetBankrollDollars() < 300) {
            if (me->HasLoan()) break;
            const int64_t before = me->GetBankroll().ToCents();
            m_oEvents.Type("l");
            Pass();
            ASSERT_NE(g_poLoanDialog, nullptr);
            Click(g_poLoanDialog->FindButton(0));
            ASSERT_TRUE(me->HasLoan());
            loans += me->GetBankroll().ToCents() - before;
            ASSERT_TRUE(MyTurn());
        }
        m_oEvents.Type("p");
        Pass();
        FinishBetting();
        c = Close();
        ExpectSettled(c);
        won += c.back[0] > c.staked[0] ? 1 : 0;
        if (HasFailure()) break;
    }
    EXPECT_EQ(rounds, 200);
    EXPECT_GT(won, 10);
    // The visit's result in the profile, and the bankroll on disc.
    ASSERT_TRUE(MyTurn());
    const Money end = me->GetBankroll();
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    EXPECT_EQ(Table(), nullptr);
    EXPECT_EQ(g_poRouletteState, nullptr);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll(), end);
    const RouletteSettings block(probe.GetGameSpecificSettings(ROOM_ROULETTE),
                                 size_t(probe.GetGameSpecificSettingsSize(ROOM_ROULETTE)));
    ASSERT_TRUE(block.IsValid());
    EXPECT_EQ(block.GetMoney(ROULETTE_MONEY_RESULT).ToCents(), end.ToCents() - start - loans);
    EXPECT_FALSE(block.PauseForResults());
}

// From the games menu's $25 table, clicked through the menus; leaving in the
// middle of a spin loses the chips on the table.
TEST_F(RouletteSessionPlay, TheGamesMenusTwentyFiveDollarTable) {
    zelMenuButton* casino = m_poShell->GetCurrentRoom()->FindMenuButton(MENU_TABLE_CASINO);
    ASSERT_NE(casino, nullptr);
    Click(casino);
    zelMenu* games = m_poShell->GetCurrentRoom()->FindMenu(MENU_TABLE_CASINO);
    ASSERT_NE(games, nullptr);
    zelMenuItem* roulette = games->FindItem(STR_TITLE_ROULETTE);
    ASSERT_NE(roulette, nullptr);
    Click(roulette);
    zelMenu* tables = m_poShell->GetCurrentRoom()->FindMenu(MENU_ROULETTE_TABLES);
    ASSERT_NE(tables, nullptr);
    ASSERT_NE(tables->FindItem(5010), nullptr);
    Click(tables->FindItem(5010));
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr && g_poRouletteState != nullptr; }));
    EXPECT_EQ(m_poShell->GetTableMinimum(), 25);
    CasinoPlayer* me = GetPlayer(0);
    const int64_t start = me->GetBankroll().ToCents();
    ASSERT_TRUE(MyTurn());
    // The 0-00 split, the five numbers, the three by the zeros, a line and odd.
    PickChip(3);
    for (int spot : {157, 133, 159, 140, 155})
        BetOn(spot);
    EXPECT_EQ(me->GetBankroll().ToCents(), start - 5 * 2500);
    FinishBetting();
    SkipTheSpin();
    const Closing c = Close();
    ExpectSettled(c);
    ASSERT_TRUE(ResultsShown());
    NextRound();
    ASSERT_TRUE(MyTurn());
    m_oEvents.Type("p");
    Pass();
    const int64_t before = me->GetBankroll().ToCents();
    EXPECT_EQ(before, c.bankroll[0] + c.back[0] - 5 * 2500);
    FinishBetting();
    // Leaving once betting has closed asks first; yes loses the chips down.
    ASSERT_TRUE(PassUntil([] { return g_poRouletteState->GetCurrentSeat() == -1; }));
    EXPECT_FALSE(Table()->CanLeaveWithoutAsking());
    EXPECT_TRUE(Table()->ConfirmLeave());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    EXPECT_EQ(Table(), nullptr);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll().ToCents(), before);
    const RouletteSettings block(probe.GetGameSpecificSettings(ROOM_ROULETTE),
                                 size_t(probe.GetGameSpecificSettingsSize(ROOM_ROULETTE)));
    EXPECT_EQ(block.GetMoney(ROULETTE_MONEY_RESULT).ToCents(), before - start);
}

// The pictures of one round: the chips down, the wheel mid-spin, the settled layout.
TEST_F(RouletteSessionPlay, TheTableInPictures) {
    Enter();
    ASSERT_TRUE(MyTurn());
    PickChip(2);
    for (int spot : {17, 44, 113, 101, 146, 149, 153, 0})
        BetOn(spot);
    MoveTo(kRouletteSpotPositions[17].x, kRouletteSpotPositions[17].y);
    Screenshot("roulette-table");
    FinishBetting();
    ASSERT_TRUE(PassUntil([] { return g_poRouletteDisplay->GetSpinStep() >= 60; }));
    Screenshot("roulette-wheel");
    ASSERT_TRUE(ResultsShown());
    Screenshot("roulette-settled");
}

TEST(RouletteRaceScreens, ScreenshotsOfTheRouletteTable) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "RouletteSessionPlay.TheTableInPictures", "roulette",
        {"roulette-table.png", "roulette-wheel.png", "roulette-settled.png"});
}

} // namespace
