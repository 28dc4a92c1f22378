// The craps table played from the casino through the window's own input, as
// a new player plays it: in from the floor map's $10 table and from the games
// menu's $25 one, chips from the rack on the spots, the finished-betting
// button, the dice taken when offered and thrown with the hand, the r key or
// the command, a few hundred rolls beside three computer characters, each
// roll's change of what the player owns exactly what its spots settled (less
// the commission of a buy or lay), the profile afterwards, and what walking
// away before a throw, on a point and at a roll's results gives back and
// loses. Run headless by ctest, and under Xvfb (two screens, with and
// without a window manager), where the table, the throw, the settled roll
// and the settings page are kept as screenshots.
#include "tests/games/craps/CrapsRoomFixture.h"

#include "casino/CasinoNavigationRoom.h"
#include "games/craps/CrapsRules.h"
#include "games/craps/CrapsSettings.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"

#include <string>

namespace crapstest {
namespace {

class CrapsSession : public CrapsRoomFixture {
protected:
    CrapsSession() {
        m_uSeed = 49;
        m_iPassLimit = 8000;
        m_iBoxAnswer = ZID_YES; // the dice when offered
    }
    // $10 on the pass line and the field, and a 2-4 settled: the field lost, the point is 6.
    void ToAPointOfSix() {
        ASSERT_NE(EnterTable(), nullptr);
        ASSERT_TRUE(MyTurn());
        TakeChip(2);
        ClickSpot(0);
        ClickSpot(75);
        NextThrow(2, 4);
        FinishBetting();
        if (HandUp(400)) Throw(40);
        ASSERT_TRUE(ResultsUp());
        ASSERT_EQ(S().die1 + S().die2, 6);
        EXPECT_EQ(GetPlayer(0)->GetBankrollDollars(), 4980);
    }
    // What the player owns: the bankroll and every chip of the player's on the felt.
    int64_t Owned() {
        int64_t cents = GetPlayer(0)->GetBankroll().ToCents();
        for (int spot = 0; spot < CRAPS_SPOTS; ++spot)
            cents += S().GetBet(spot)->GetAmount(0, 0).ToCents();
        return cents;
    }
    // A click on a spot, and what the click cost beyond the chips it laid down (a commission).
    void Bet(int area, int64_t* fees) {
        const int64_t before = Owned();
        ClickSpot(area);
        *fees += before - Owned();
    }
    bool Holds(int type) { return S().HasBetOfType(0, type); }
    // The player's bets for roll r, by the table's moment.
    void PlaceBets(int r, int64_t* fees) {
        if (S().point == 0) {
            if (!Holds(CRAPS_PASS)) Bet(0, fees);
            if (r % 5 == 1) Bet(2, fees);  // the don't pass too
            if (r % 4 == 0) Bet(75, fees); // the field
            if (r % 7 == 3) Bet(9, fees);  // hard 6
            if (r % 9 == 5) Bet(23, fees); // any seven
            return;
        }
        if (Holds(CRAPS_PASS) && !Holds(CRAPS_PASS_ODDS)) Bet(0, fees); // the line's odds
        if (Holds(CRAPS_DONT_PASS) && !Holds(CRAPS_DONT_PASS_ODDS)) Bet(2, fees);
        if (r % 2 == 0) Bet(4, fees); // a come bet
        for (int i = 0; i < 6; ++i)
            if (Holds(CRAPS_COME_NUMBER + i) && !Holds(CRAPS_COME_ODDS + i)) Bet(34 + 2 * i, fees);
        if (r % 3 == 0 && !Holds(CRAPS_PLACE + 3)) Bet(60, fees); // place 8
        if (r % 6 == 1 && Holds(CRAPS_PLACE + 3)) {
            // Taken down again with the right button.
            const int64_t before = Owned();
            ClickSpot(60, 0, true);
            *fees += before - Owned();
        }
        if (r % 5 == 2 && !Holds(CRAPS_BUY)) Bet(63, fees);     // buy 4
        if (r % 8 == 4 && !Holds(CRAPS_LAY + 5)) Bet(74, fees); // lay 10
        if (r % 4 == 1) Bet(75, fees);
        if (r % 6 == 3) Bet(7, fees);   // big 8
        if (r % 11 == 6) Bet(32, fees); // the horn
        if (r % 13 == 7) Bet(15, fees); // a further eleven circle
        if (r % 10 == 8) Bet(25, fees); // a further any-craps circle
        if (r % 12 == 9) Bet(22, fees); // twelve
    }
    // Rolls, each checked: from one betting turn to the next, what the
    // player owns changes by the roll's result less its commissions.
    void PlayRolls(int rolls) {
        for (int r = 0; r < rolls; ++r) {
            SCOPED_TRACE("roll " + std::to_string(r));
            ASSERT_TRUE(MyTurn());
            const int64_t start = Owned();
            int64_t fees = 0;
            if (r == 0) {
                m_iStart = start;
                TakeChip(1);
            }
            PlaceBets(r, &fees);
            // The hand's throw is a drag, a click, the r key or the command, by turns.
            FinishBetting();
            const int32_t rolled = S().rollCount;
            ASSERT_TRUE(PassUntil([&] {
                return S().rollCount > rolled || (D().GetHand()->IsVisible() && !D().GetHand()->thrown);
            }));
            if (S().rollCount == rolled) {
                ++m_iThrows;
                switch (r % 4) {
                case 0:
                    Throw(30);
                    break;
                case 1:
                    Throw(kHandX);
                    break;
                case 2:
                    m_oEvents.Type("r");
                    Pass();
                    break;
                default:
                    Table()->HandleCommand(CMD_CRAPS_ROLL, MENU_CRAPS);
                    break;
                }
            }
            // The results box on the first rolls, off after.
            if (r < 20) {
                ASSERT_TRUE(ResultsUp());
                if (r == 19) Click(g_poFinishedViewingResultsDialog->FindCheckBox(1));
                NextRound();
            }
            ASSERT_TRUE(MyTurn());
            const Money result = GetPlayer(0)->GetRoundResult();
            EXPECT_EQ(Owned() - start, result.ToCents() - fees);
            m_iResults += result.ToCents();
            m_iFees += fees;
        }
    }
    // No chip of the player's on the felt and no point: the player may walk away freely.
    void ClearTheTable() {
        for (int r = 0; r < 80; ++r) {
            ASSERT_TRUE(MyTurn());
            if (S().point == 0 && !S().HasAnyBet(0)) return;
            // The bets that come down do (a buy's or a lay's commission comes back).
            const int64_t before = Owned();
            if (Holds(CRAPS_PLACE + 3)) ClickSpot(60, 0, true);
            if (Holds(CRAPS_BUY)) ClickSpot(63, 0, true);
            if (Holds(CRAPS_LAY + 5)) ClickSpot(74, 0, true);
            m_iFees += before - Owned();
            const int64_t start = Owned();
            FinishBetting();
            const int32_t rolled = S().rollCount;
            ASSERT_TRUE(PassUntil([&] { return S().rollCount > rolled || D().GetHand()->IsVisible(); }));
            if (S().rollCount == rolled) Throw(20);
            ASSERT_TRUE(MyTurn());
            EXPECT_EQ(Owned() - start, GetPlayer(0)->GetRoundResult().ToCents());
            m_iResults += GetPlayer(0)->GetRoundResult().ToCents();
        }
        FAIL() << "the table did not clear";
    }
    void LeaveAndCheckTheProfile() {
        const Money bankroll = GetPlayer(0)->GetBankroll();
        EXPECT_TRUE(Table()->CanLeaveWithoutAsking() || !S().HasAnyBet(0));
        m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
        EXPECT_EQ(g_poCrapsState, nullptr);
        EXPECT_EQ(bankroll.ToCents(), m_iStart + m_iResults - m_iFees);
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile("user0.log"));
        EXPECT_EQ(probe.GetCasinoSettings().GetBankroll(), bankroll);
        const CrapsSettings block(probe.GetGameSpecificSettings(ROOM_CRAPS),
                                  size_t(probe.GetGameSpecificSettingsSize(ROOM_CRAPS)));
        ASSERT_TRUE(block.IsValid());
        // What the table won or lost counts the commissions the house kept.
        EXPECT_EQ(block.GetMoney(CRAPS_MONEY_RESULT).ToCents(), m_iResults - m_iFees);
        EXPECT_EQ(block.GetMoney(CRAPS_MONEY_TOURNAMENT_RESULT), Money{});
        EXPECT_EQ(block.GetOption(CRAPS_OPTION_SHOW_RESULTS), 0);
    }
    void ExpectThreeCharacters() {
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_TRUE(GetPlayer(seat)->IsComputer()) << seat;
    }
    int64_t m_iStart = 0, m_iResults = 0, m_iFees = 0;
    int m_iThrows = 0;
};

TEST_F(CrapsSession, FromTheFloorMapsTenDollarTableHundredsOfRolls) {
    MakeCasino();
    auto* floor = dynamic_cast<CasinoNavigationRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(floor, nullptr);
    // The $10 craps table of the floor, clicked where its hotspot is drawn.
    int area = 0, hotspot = -1;
    for (int a = 5; a <= 7 && hotspot < 0; ++a)
        for (int i = 0; const FloorAction* action = GetFloorAction(a, i); ++i)
            if (action->eKind == FloorAction::COMMAND && action->iCommand == 5009 &&
                action->iParameter == 3202000) {
                area = a, hotspot = i;
                break;
            }
    ASSERT_GE(hotspot, 0);
    floor->SetArea(area);
    Pass(2);
    zelButton* spot = m_poShell->GetMainPlane()->FindButton(FLOOR_FIRST_HOTSPOT + hotspot);
    ASSERT_NE(spot, nullptr);
    bool clicked = false;
    const Rect r = spot->GetRect();
    for (int y = r.top; y < r.bottom && !clicked; y += 2)
        for (int x = r.left; x < r.right && !clicked; x += 2) {
            zelEvent probe;
            probe.m_iX = x, probe.m_iY = y;
            if (!spot->OnMe(&probe)) continue;
            Click(x, y);
            clicked = true;
        }
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }, 50));
    EXPECT_EQ(Table()->GetMinimumBet(), 10);
    EXPECT_EQ(Table()->GetMaximumBet(), 2000);
    ExpectThreeCharacters();
    PlayRolls(160);
    EXPECT_GT(m_iThrows, 10);
    ClearTheTable();
    LeaveAndCheckTheProfile();
}

TEST_F(CrapsSession, FromTheGamesMenusTwentyFiveDollarTable) {
    MakeCasino();
    RoomInterface* entry = m_poShell->GetGame(ROOM_CRAPS);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->HandleMenuCommand(5010, MENU_CRAPS_TABLES));
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }, 50));
    EXPECT_EQ(Table()->GetMinimumBet(), 25);
    EXPECT_EQ(Table()->GetMaximumBet(), 3000);
    ExpectThreeCharacters();
    PlayRolls(140);
    ClearTheTable();
    LeaveAndCheckTheProfile();
}

// Walking away through the Casino menu's Leave item, answering yes to any
// question. What the player could take down and the chips no throw has
// reached come back; the bets in contract are lost and booked as lost, so
// that the profile's craps result is the bankroll's change.
class CrapsLeaving : public CrapsSession {
protected:
    void LeaveAndAnswer() {
        m_aBoxes.clear();
        LeaveByMenu();
    }
    // The leave question named `lost`, or none came when nothing was lost.
    void ExpectQuestion(const char* lost) {
        if (!*lost) {
            EXPECT_EQ(CountBoxes("Leave the Game"), 0);
            return;
        }
        EXPECT_EQ(CountBoxes("Leave the Game"), 1);
        EXPECT_EQ(CountBoxes(std::string("You still have ") + lost + " at stake"), 1);
    }
    void ExpectBankrollAndResult(int32_t bankroll, int32_t result) {
        EXPECT_EQ(GetPlayer(0)->GetBankroll(), (Money{bankroll, 0}));
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile("user0.log"));
        EXPECT_EQ(probe.GetCasinoSettings().GetBankroll(), (Money{bankroll, 0}));
        const CrapsSettings block(probe.GetGameSpecificSettings(ROOM_CRAPS), CRAPS_OPTIONS_SIZE);
        EXPECT_EQ(block.GetMoney(CRAPS_MONEY_RESULT), (Money{result, 0}));
    }
};

TEST_F(CrapsLeaving, BeforeAnyThrowEveryChipComesBackWithoutAQuestion) {
    MakeCasino();
    ASSERT_NE(EnterTable(), nullptr);
    ASSERT_TRUE(MyTurn());
    TakeChip(2);
    ClickSpot(0);  // the pass line
    ClickSpot(75); // the field
    ClickSpot(74); // lay 10: $10 and $1 commission
    EXPECT_EQ(GetPlayer(0)->GetBankrollDollars(), 5000 - 31);
    EXPECT_FALSE(Table()->CanLeaveWithoutAsking());
    LeaveAndAnswer();
    ExpectQuestion("");
    ExpectBankrollAndResult(5000, 0);
}

TEST_F(CrapsLeaving, OnThePointTheLineBetIsLostAndTheNewChipsComeBack) {
    MakeCasino();
    ToAPointOfSix();
    NextRound();
    ASSERT_TRUE(MyTurn());
    ASSERT_EQ(S().point, 6);
    ClickSpot(0);  // the line's odds: $25, the full double odds on 6
    ClickSpot(60); // place 8
    ClickSpot(4);  // a come bet
    EXPECT_EQ(GetPlayer(0)->GetBankrollDollars(), 4980 - 25 - 10 - 10);
    LeaveAndAnswer();
    ExpectQuestion("$10.00");
    ExpectBankrollAndResult(4980, -20);
}

// On the point: the line's odds, place 8, lay 10 ($10 and $1 commission) and
// a come bet, then a 5, which sends the come bet to the 5 and leaves the rest.
class CrapsLeavingARiddenRoll : public CrapsLeaving {
protected:
    void BetAndRollAFive() {
        MakeCasino();
        ToAPointOfSix();
        NextRound();
        ASSERT_TRUE(MyTurn());
        ASSERT_EQ(S().point, 6);
        for (int area : {0, 60, 74, 4})
            ClickSpot(area);
        ASSERT_EQ(GetPlayer(0)->GetBankrollDollars(), 4980 - 25 - 10 - 11 - 10);
        NextThrow(4, 1);
        FinishBetting();
        if (HandUp(400)) Throw(40);
        ASSERT_TRUE(ResultsUp());
        ASSERT_EQ(S().die1 + S().die2, 5);
    }
    // The pass line and the come bet on its number are lost; the odds, the
    // place bet and the lay with its commission come back.
    void ExpectOnlyTheContractBetsLost() {
        ExpectQuestion("$20.00");
        ExpectBankrollAndResult(4924 + 25 + 10 + 11, -30);
    }
};

TEST_F(CrapsLeavingARiddenRoll, AtItsResultsWhatMayComeDownDoes) {
    BetAndRollAFive();
    LeaveAndAnswer();
    ExpectOnlyTheContractBetsLost();
}

TEST_F(CrapsLeavingARiddenRoll, AtTheNextTurnWhatMayComeDownDoes) {
    BetAndRollAFive();
    NextRound();
    ASSERT_TRUE(MyTurn());
    ASSERT_EQ(On(CRAPS_COME_NUMBER + 1), 10);
    LeaveAndAnswer();
    ExpectOnlyTheContractBetsLost();
}

TEST_F(CrapsLeavingARiddenRoll, WhileAComputerBetsWhatMayComeDownDoes) {
    BetAndRollAFive();
    NextRound();
    ASSERT_TRUE(MyTurn());
    FinishBetting();
    ASSERT_TRUE(PassUntil([this] { return S().GetCurrentSeat() > 0 && S().IsRollPending(); }));
    LeaveAndAnswer();
    ExpectOnlyTheContractBetsLost();
}

// On the point, the field, twelve and place 8 at $10, then a 12, and the
// player walks away while a computer's bets are settled: the dice have
// decided, so the field's 2 to 1 and twelve's 30 to 1 are paid, place 8
// comes down, and only the pass line, in contract, is lost.
TEST_F(CrapsLeaving, WhileAnotherSeatIsSettledTheRollsWinsArePaid) {
    MakeCasino();
    ToAPointOfSix();
    NextRound();
    ASSERT_TRUE(MyTurn());
    for (int area : {75, 22, 60})
        ClickSpot(area);
    ASSERT_EQ(GetPlayer(0)->GetBankrollDollars(), 4980 - 30);
    NextThrow(6, 6);
    FinishBetting();
    if (HandUp(400)) Throw(40);
    ASSERT_TRUE(PassUntil(
        [this] { return !S().IsRollPending() && S().GetCurrentSeat() > 0 && !GetPlayer(0)->settled; }));
    ASSERT_EQ(S().die1 + S().die2, 12);
    LeaveAndAnswer();
    ExpectQuestion("$10.00");
    ExpectBankrollAndResult(4950 + 30 + 310 + 10, -10 + 20 + 300 - 10);
}

TEST_F(CrapsLeaving, AtTheSettledRollsResultsTheLineBetIsLostToo) {
    MakeCasino();
    ToAPointOfSix();
    LeaveAndAnswer();
    ExpectQuestion("$10.00");
    ExpectBankrollAndResult(4980, -20);
}

// ---------------------------------------------------------------- the screenshots

class CrapsScreens : public CrapsSession {
protected:
    CrapsScreens() { m_uSeed = 64; }
};

TEST_F(CrapsScreens, TheTableTheThrowAndTheSettledRoll) {
    MakeCasino();
    ToAPointOfSix();
    NextRound();
    ASSERT_TRUE(MyTurn());
    ASSERT_EQ(S().point, 6);
    // Chips on a dozen spots: the line's odds, a come bet, place 8, buy 4,
    // lay 10, the field, hard 8, any seven, the horn, big 6, an eleven and a C.
    for (int area : {0, 4, 60, 63, 74, 75, 10, 23, 32, 6, 16, 27})
        ClickSpot(area);
    MoveTo(600, 300);
    Screenshot("craps-table");
    // The hand wound up, its button held.
    NextThrow(4, 4);
    FinishBetting();
    if (HandUp(400)) {
        m_oEvents.MoveTo(kHandX, kHandY);
        Pass();
        m_oEvents.Button(kHandX, kHandY, false, true);
        Pass();
        m_oEvents.MoveTo(70, kHandY + 4);
        Pass();
        Screenshot("craps-throw");
        m_oEvents.Button(70, kHandY + 4, false, false);
        Pass();
    }
    // The hard eight: badges on the stacks, the winners lit, the seats' plaques up.
    ASSERT_TRUE(ResultsUp());
    Pass(40);
    Screenshot("craps-settled");
    NextRound();
    ASSERT_TRUE(MyTurn());
}

TEST(CrapsXvfb, ScreenshotsOfTheTableTheThrowTheSettledRollAndTheSettings) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "CrapsScreens.*:CrapsRoom.TheSettingsPage*", "craps",
        {"craps-table.png", "craps-throw.png", "craps-settled.png", "craps-settings.png"});
}

} // namespace
} // namespace crapstest
