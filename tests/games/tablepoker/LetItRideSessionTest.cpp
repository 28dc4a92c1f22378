// The let it ride table played from the casino through the window's own
// input, as a new player does: in from the games menu, one chip from the rack
// onto a spot (the same chip goes on all three), the cards, Let It Ride or
// Pull Back twice in the action dialog (or its keys) while the shared cards
// turn up, the money paid and on disc, many rounds in a row, and out again.
// Run headless by ctest, and under Xvfb, where the table is kept as
// screenshots.
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "casino/OutOfMoneyDialog.h"
#include "casino/TournamentDialog.h"
#include "games/tablepoker/LetItRideAI.h"
#include "games/tablepoker/LetItRideDisplay.h"
#include "games/tablepoker/LetItRideGame.h"
#include "games/tablepoker/LetItRideRoom.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/TablePokerLayout.h"
#include "games/tablepoker/TablePokerSettings.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/games/tablepoker/TablePokerSession.h"
#include "tests/games/tablepoker/TablePokerTestUtil.h"
#include "tests/games/tablepoker/TablePokerTournamentWatch.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelMenu.h"
#include "zellib/zelProp.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

class LetItRideSession : public tptest::TableSession {
protected:
    LetItRideSession() : TableSession("Lea") { m_uSeed = 7; }
    LetItRideRoom* Table() { return dynamic_cast<LetItRideRoom*>(m_poShell->GetCurrentRoom()); }
    LetItRideState& S() { return *g_poLetItRideState; }
    void EnterTable(int32_t command = 5008) {
        EnterByGamesMenu<LetItRideRoom>(ROOM_LET_IT_RIDE, 3214000, command);
    }
    // The human's turn to bet: no dialog, the round waits for a chip.
    bool MyBettingTurn() {
        return PassUntil([] {
            return g_poLetItRideState && g_poLetItRideState->nCurrentSeat == 0 && !GetPlayer(0)->inRound &&
                   !(g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen());
        });
    }
    static bool DecisionOpen() {
        return g_poLetItRideDisplay && g_poLetItRideDisplay->GetActionDialog() &&
               g_poLetItRideDisplay->GetActionDialog()->IsOpen();
    }
    bool MyDecision() {
        return PassUntil([] { return DecisionOpen(); });
    }
    void BetOn(int index) { Click(kLetItRideSpots[index].x, kLetItRideSpots[index].y - 8); }
    void Decide(bool ride) { Click(g_poLetItRideDisplay->GetActionDialog()->FindButton(ride ? 0 : 1)); }
    // Once every seat has bet and before the deal: the seats' cards (the
    // shared two as seat 4), laid on the deck in the order they are dealt.
    void StackHands(const std::map<int, std::string>& hands) {
        ASSERT_TRUE(PassUntil([this] { return !S().IsAnySeatStillBetting(); }));
        ASSERT_TRUE(S().AreAllHandsEmpty());
        LayDeck(S().GetDeck(), hands, 2, InRound);
    }
};

TEST_F(LetItRideSession, ARoundFromTheGamesMenuThroughTheRackAndTheActionDialog) {
    EnterTable();
    LetItRideRoom* room = Table();
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_TRUE(GetPlayer(seat)->IsComputer()) << seat;
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_TRUE(MyBettingTurn());
    EXPECT_TRUE(room->CanLeaveWithoutAsking());
    const int64_t start = me->GetBankroll().ToCents();
    // One $10 chip on the second spot: $10 on each of the three.
    TakeChip(2);
    ASSERT_EQ(me->GetCurrentBetDollars(), 10);
    BetOn(1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(S().GetBet(0, k)->GetAmount(0, 0), (Money{10, 0})) << k;
    EXPECT_EQ(me->GetBankroll().ToCents(), start - 3000);
    // The seat has bet: no more chips go on.
    BetOn(0);
    EXPECT_EQ(S().GetBet(0, 0)->GetAmount(0, 0), (Money{10, 0}));
    // A pair of queens and the shared 5-8: a paying hand from the start.
    StackHands({{0, "Qc Qd 4h"}, {4, "5s 8d"}});
    EXPECT_FALSE(room->CanLeaveWithoutAsking());
    ASSERT_TRUE(MyDecision());
    EXPECT_TRUE(S().IsHandFaceUp(0));
    EXPECT_STREQ(g_poLetItRideDisplay->GetLabel(0)->GetText(), GetString(STR_LIR_HAND_TENS_OR_BETTER));
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_LIR_LET_IT_RIDE));
    // The pointer off the spots (over one the stake's tag shows) onto the pay table.
    MoveTo(320, 140);
    Screenshot("let-it-ride-decision");
    Decide(true);
    // The first shared card is up before the second decision; the keyboard lets it ride too.
    ASSERT_TRUE(MyDecision());
    EXPECT_TRUE(g_poLetItRideDisplay->GetCommunityView(0)->IsVisible());
    EXPECT_FALSE(g_poLetItRideDisplay->GetCommunityView(1)->IsVisible());
    m_oEvents.Type("c");
    Pass(2);
    EXPECT_FALSE(DecisionOpen());
    ASSERT_TRUE(ResultsShown());
    // A pair of queens pays 1 to 1 on each of three $10 bets.
    EXPECT_EQ(me->GetRoundResult(), (Money{30, 0}));
    EXPECT_EQ(me->GetBankroll().ToCents(), start + 3000);
    EXPECT_EQ(CentsOnDisc(), start + 3000);
    EXPECT_EQ(g_poLetItRideDisplay->GetSeat(0)->GetResultTag()->GetCel(), LIR_TAG_WON);
    EXPECT_TRUE(g_poLetItRideDisplay->GetCommunityView(1)->IsVisible());
    Screenshot("let-it-ride-settled");

    // Next round: both bets pulled back (the button, then f); only the third is lost.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    const int64_t before = me->GetBankroll().ToCents();
    BetOn(2);
    StackHands({{0, "2c 7d 9h"}, {4, "4s Kd"}});
    ASSERT_TRUE(MyDecision());
    Decide(false);
    ASSERT_TRUE(MyDecision());
    EXPECT_EQ(me->GetBankroll().ToCents(), before - 3000 + 1000);
    m_oEvents.Type("f");
    Pass(2);
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(me->GetBankroll().ToCents(), before - 1000);
    EXPECT_EQ(g_poLetItRideDisplay->GetSeat(0)->GetResultTag()->GetCel(), LIR_TAG_LOST);

    // Back to the floor: the visit's result, +30 - 10, went into the block.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    EXPECT_EQ(g_poLetItRideState, nullptr);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    const TablePokerSettings block(*FindTablePokerBlockLayout(ROOM_LET_IT_RIDE),
                                   probe.GetGameSpecificSettings(ROOM_LET_IT_RIDE),
                                   size_t(probe.GetGameSpecificSettingsSize(ROOM_LET_IT_RIDE)));
    ASSERT_TRUE(block.IsValid());
    EXPECT_EQ(block.GetRegular(), (Money{20, 0}));
}

// From the casino floor: a click on a let it ride table opens it at that
// table's stakes, and the player's turn to bet comes.
TEST_F(LetItRideSession, AClickOnTheFloorsTableOpensItAtItsStakes) {
    int32_t minimum = 0;
    EnterFromTheFloor(3214000, &minimum);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    EXPECT_EQ(m_poShell->GetTableMinimum(), minimum);
    EXPECT_EQ(Table()->GetMinimumBet(), minimum);
    ASSERT_TRUE(MyBettingTurn());
}

// The turn arrow by each seat stands on the screen, clear of every card
// place on the felt (the third card's among them).
TEST_F(LetItRideSession, TheTurnArrowCoversNoCard) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    std::vector<Rect> cards;
    for (const TablePokerPlace& first : kLetItRideCards)
        for (int i = 0; i < 3; ++i)
            cards.emplace_back(first.x + i * LIR_CARD_STEP, first.y,
                               first.x + i * LIR_CARD_STEP + TP_CARD_WIDTH, first.y + TP_CARD_HEIGHT);
    for (const TablePokerPlace& card : kLetItRideCommunity)
        cards.emplace_back(card.x, card.y, card.x + TP_CARD_WIDTH, card.y + TP_CARD_HEIGHT);
    casinotest::ExpectTurnArrowsClear(Table(), 4, cards);
}

TEST_F(LetItRideSession, ThreeBetsTheBankrollCannotCoverAreRefused) {
    EnterTable(5009);
    ASSERT_TRUE(MyBettingTurn());
    CasinoPlayer* me = GetPlayer(0);
    // $29 at a $10 table: three $10 bets need $30.
    me->AddToBankroll(Money{29, 0} - me->GetBankroll());
    m_aBoxes.clear();
    TakeChip(2);
    BetOn(0);
    EXPECT_EQ(CountBoxes(GetString(STR_NOT_ENOUGH_MONEY)), 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(S().GetBet(0, k)->HasBet(0, 0));
    EXPECT_EQ(me->GetBankroll(), (Money{29, 0}));
    EXPECT_FALSE(me->inRound);
    // A click off every spot changes nothing.
    for (auto [x, y] : {std::pair{320, 300}, {140, 330}, {600, 200}, {20, 420}})
        Click(x, y);
    EXPECT_EQ(me->GetBankroll(), (Money{29, 0}));
    EXPECT_FALSE(me->inRound);
}

TEST_F(LetItRideSession, APlayerReplacedMidRoundGetsHisStakesBack) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    CasinoPlayer* me = GetPlayer(0);
    const Money start = me->GetBankroll();
    TakeChip(1);
    BetOn(0);
    StackHands({{0, "2c 7d 9h"}});
    ASSERT_TRUE(MyDecision());
    // The first bet pulled back, two still up: the seat's stakes come back.
    Decide(false);
    ASSERT_TRUE(MyDecision());
    Money inPlay;
    Table()->AddPlayerMoneyInPlay(0, &inPlay);
    EXPECT_EQ(inPlay, (Money{10, 0}));
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), start);
    EXPECT_FALSE(S().GetBet(0, 2)->HasBet(0, 0));
    // The round begins again with the same players.
    Table()->OnPlayersChanged(false);
    EXPECT_FALSE(DecisionOpen());
    EXPECT_FALSE(Table()->IsMenuItemEnabled(CMD_LIR_PULL_BACK));
    ASSERT_TRUE(MyBettingTurn());
    EXPECT_TRUE(S().AreAllHandsEmpty());
}

// $29.50 at a $10 table covers one bet but not the three: the out-of-money
// box comes at the betting turn, and with a loan taken three bets go down.
class LetItRideBroke : public LetItRideSession {
protected:
    void PrepareProfile(CasinoPlayer* p) override { p->SetBankroll(Money{29, 50}); }
};

TEST_F(LetItRideBroke, APlayerShortOfThreeMinimumsIsOfferedALoanAndPlaysOn) {
    EnterTable(5009);
    ASSERT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen(); }));
    CasinoPlayer* me = GetPlayer(0);
    EXPECT_FALSE(me->inRound);
    ASSERT_NO_FATAL_FAILURE(AnswerOutOfMoneyBox(CHOICE_TAKE_LOAN));
    EXPECT_EQ(me->GetBankroll(), (Money{2529, 50}));
    ASSERT_TRUE(MyBettingTurn());
    TakeChip(2);
    BetOn(0);
    EXPECT_TRUE(me->inRound);
    EXPECT_EQ(me->GetBankroll(), (Money{2499, 50}));
}

class LetItRideMarathon : public LetItRideSession {
protected:
    void PrepareProfile(CasinoPlayer* p) override { PlayQuickly(p); }
};

TEST_F(LetItRideMarathon, HundredsOfRoundsByClicksPayWhatTheRulesSettled) {
    EnterTable();
    CasinoPlayer* me = GetPlayer(0);
    const int64_t start = me->GetBankroll().ToCents();
    int64_t settled = 0;
    int rides = 0, pulls = 0;
    tptest::ScopedSeed choices(77);
    TakeChip(1);
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(MyBettingTurn()) << round;
        const int64_t before = me->GetBankroll().ToCents();
        BetOn(round % 3);
        for (int decision = 0; decision < 2; ++decision) {
            ASSERT_TRUE(MyDecision()) << round;
            // Mostly the advice, now and then against it.
            const bool ride = LetItRideAI(&S()).ShouldLetItRide(0) != (RandomNumber(10) == 0);
            Decide(ride);
            (ride ? rides : pulls)++;
        }
        ASSERT_TRUE(ResultsShown()) << round;
        const int64_t change = me->GetBankroll().ToCents() - before;
        ASSERT_EQ(change, me->GetRoundResult().ToCents()) << round;
        settled += change;
        Click(g_poFinishedViewingResultsDialog->FindButton(0));
    }
    EXPECT_GT(rides, 40);
    EXPECT_GT(pulls, 200);
    EXPECT_EQ(me->GetBankroll().ToCents() - start, settled);
    EXPECT_EQ(CentsOnDisc(), me->GetBankroll().ToCents());
    ASSERT_TRUE(MyBettingTurn());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll().ToCents(), start + settled);
    const TablePokerSettings block(*FindTablePokerBlockLayout(ROOM_LET_IT_RIDE),
                                   probe.GetGameSpecificSettings(ROOM_LET_IT_RIDE), 20);
    EXPECT_EQ(block.GetRegular().ToCents(), settled);
}

// A tournament from the games menu, every seat with the $1,000 buy-in: the
// rounds are counted, after the last one the leader takes the buy-in and the
// player's money comes back whole.
TEST_F(LetItRideMarathon, ATournamentPlaysItsRoundsAndPaysTheLeader) {
    m_iBoxAnswer = ZID_NO; // no settings before it starts
    tptest::TournamentWatch watch(GetPlayer(0)->GetBankroll().ToCents());
    ASSERT_TRUE(m_poShell->GetGame(ROOM_LET_IT_RIDE)->HandleMenuCommand(5012, 3214000));
    ASSERT_TRUE(PassUntil([] { return g_poTournamentDialog != nullptr; }));
    Click(g_poTournamentDialog->FindButton(0));
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    ASSERT_TRUE(m_poShell->IsTournamentInProgress());
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(GetPlayer(seat)->GetBankroll(), (Money{1000, 0})) << seat;
    const int chip = tptest::ChipButtonOf(Table()->GetBettingControls(), Table()->GetMinimumBet());
    ASSERT_GE(chip, 0);
    int rounds = 0;
    while (Table() && rounds < 40) {
        ASSERT_TRUE(PassUntil([this] {
            return !Table() ||
                   (g_poLetItRideState->nCurrentSeat == 0 && !GetPlayer(0)->inRound &&
                    !(g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen()));
        })) << rounds;
        EXPECT_EQ(m_poShell->GetTournamentRound(), rounds + 1);
        if (rounds == 0) TakeChip(chip);
        BetOn(0);
        for (int decision = 0; decision < 2; ++decision) {
            ASSERT_TRUE(MyDecision()) << rounds;
            Decide(LetItRideAI(&S()).ShouldLetItRide(0));
        }
        ASSERT_TRUE(PassUntil([this] {
            return !Table() ||
                   (g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen());
        })) << rounds;
        ++rounds;
        if (!Table()) break;
        watch.CheckRound(rounds);
        Click(g_poFinishedViewingResultsDialog->FindButton(0));
    }
    ASSERT_FALSE(Table()) << "the tournament did not end";
    EXPECT_GE(rounds, 25);
    watch.CheckEnd(ROOM_LET_IT_RIDE);
}

TEST(LetItRideXvfb, ScreenshotsOfTheTable) {
    zeltest::CheckScreenshotsOnEveryScreen("LetItRideSession.ARound*", "let-it-ride",
                                           {"let-it-ride-decision.png", "let-it-ride-settled.png"});
}

} // namespace
