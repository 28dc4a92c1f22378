// The three card poker table played from the casino through the window's own
// input, as a new player does: in from the games menu, chips from the rack
// onto the ante and pair plus spots, Done, the cards, Play or Fold in the
// action dialog (or its keys), the money paid and on disc, many rounds in a
// row, the settings page, and out again. Run headless by ctest, and under
// Xvfb (two screens, with and without a window manager), where the table is
// kept as screenshots.
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/CasinoStatistics.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "casino/TournamentDialog.h"
#include "games/tablepoker/TablePokerLayout.h"
#include "games/tablepoker/TablePokerSettings.h"
#include "games/tablepoker/ThreeCardPokerAI.h"
#include "games/tablepoker/ThreeCardPokerDisplay.h"
#include "games/tablepoker/ThreeCardPokerGame.h"
#include "games/tablepoker/ThreeCardPokerRoom.h"
#include "games/tablepoker/ThreeCardPokerState.h"
#include "shell/SettingsDialog.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/games/tablepoker/TablePokerSession.h"
#include "tests/games/tablepoker/TablePokerTestUtil.h"
#include "tests/games/tablepoker/TablePokerTournamentWatch.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelProp.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

class ThreeCardPokerSession : public tptest::TableSession {
protected:
    ThreeCardPokerSession() : TableSession("Tia") { m_uSeed = 45; }
    ThreeCardPokerRoom* Table() { return dynamic_cast<ThreeCardPokerRoom*>(m_poShell->GetCurrentRoom()); }
    ThreeCardPokerState& S() { return *g_poThreeCardPokerState; }
    // In by the games menu's table of that minimum.
    void EnterTable(int32_t command = 5008) {
        EnterByGamesMenu<ThreeCardPokerRoom>(ROOM_THREE_CARD_POKER, 3215000, command);
    }
    bool MyBettingTurn() {
        return PassUntil([] {
            return g_poThreeCardPokerState && g_poThreeCardPokerState->nCurrentSeat == 0 &&
                   g_poFinishedBettingDialog && g_poFinishedBettingDialog->IsOpen();
        });
    }
    bool MyDecision() {
        return PassUntil([] {
            return g_poThreeCardPokerDisplay && g_poThreeCardPokerDisplay->GetActionDialog() &&
                   g_poThreeCardPokerDisplay->GetActionDialog()->IsOpen();
        });
    }
    // A click on the spot's printed oval, where its region takes the chip in hand.
    void BetOn(int index) { Click(kThreeCardPokerSpots[index].x, kThreeCardPokerSpots[index].y - 8); }
    void Decide(bool play) { Click(g_poThreeCardPokerDisplay->GetActionDialog()->FindButton(play ? 1 : 0)); }
    // Once every seat has bet and before the deal: each hand's cards (the
    // dealer's as hand 4), laid on the deck in the order they are dealt.
    void StackHands(const std::map<int, std::string>& hands) {
        ASSERT_TRUE(PassUntil([this] { return !S().IsAnySeatStillBetting(); }));
        ASSERT_TRUE(S().AreAllHandsEmpty());
        LayDeck(S().GetDeck(), hands, 3, InRound);
    }
};

// ------------------------------------------------------------------ a round

TEST_F(ThreeCardPokerSession, ARoundFromTheGamesMenuThroughTheRackAndTheActionDialog) {
    EnterTable();
    ThreeCardPokerRoom* room = Table();
    EXPECT_EQ(m_poShell->GetTableMinimum(), 5);
    // Three characters sit with the player.
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_TRUE(GetPlayer(seat)->IsComputer()) << seat;
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_TRUE(MyBettingTurn());
    // Seat 2 has bet already; leaving while a seat still bets needs no question.
    EXPECT_TRUE(GetPlayer(2)->inRound);
    EXPECT_TRUE(room->CanLeaveWithoutAsking());
    const int64_t start = me->GetBankroll().ToCents();
    // $5 on the ante and $5 on pair plus from the rack.
    TakeChip(1);
    EXPECT_EQ(me->GetCurrentBetDollars(), 5);
    BetOn(THREE_CARD_ANTE);
    BetOn(THREE_CARD_PAIR_PLUS);
    EXPECT_EQ(S().GetBet(0, THREE_CARD_ANTE)->GetAmount(0, 0), (Money{5, 0}));
    EXPECT_EQ(S().GetBet(0, THREE_CARD_PAIR_PLUS)->GetAmount(0, 0), (Money{5, 0}));
    EXPECT_EQ(me->GetBankroll().ToCents(), start - 1000);
    // The play spot takes no chip from the player.
    BetOn(THREE_CARD_PLAY);
    EXPECT_FALSE(S().GetBet(0, THREE_CARD_PLAY)->HasBet(0, 0));
    Done();
    // Three of a kind against the dealer's pair of queens.
    StackHands({{0, "7c 7d 7h"}, {4, "Qs Qd 3c"}});
    // Every seat has bet: leaving now asks first.
    EXPECT_FALSE(room->CanLeaveWithoutAsking());
    ASSERT_TRUE(MyDecision());
    EXPECT_TRUE(S().IsHandFaceUp(0));
    EXPECT_FALSE(S().IsHandFaceUp(DEALER_SEAT));
    // The cards as the table draws them: the seven of clubs is cel 13 + 6.
    zelView* first = g_poThreeCardPokerDisplay->GetHand(0)->GetCardView(0);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_EQ(first->GetCel(), 19);
    EXPECT_TRUE(Table()->IsMenuItemEnabled(CMD_TCP_PLAY));
    Screenshot("three-card-poker-table");
    Decide(true);
    EXPECT_FALSE(Table()->IsMenuItemEnabled(CMD_TCP_PLAY));
    ASSERT_TRUE(ResultsShown());
    // Play +5, ante +5 and the bonus 4 x 5 = 20, pair plus 30 x 5 = 150: +180.
    EXPECT_EQ(me->GetRoundResult(), (Money{180, 0}));
    EXPECT_EQ(me->GetBankroll().ToCents(), start + 18000);
    EXPECT_EQ(CentsOnDisc(), start + 18000);
    EXPECT_STREQ(g_poThreeCardPokerDisplay->GetLabel(0)->GetText(), "Three of a Kind");
    std::string dealer = std::string(GetString(STR_HAND_ONE_PAIR)) + GetString(STR_TCP_QUALIFIES);
    EXPECT_EQ(g_poThreeCardPokerDisplay->GetLabel(DEALER_SEAT)->GetText(), dealer);
    Screenshot("three-card-poker-settled");

    // The next round by the keyboard: f folds, and the hand leaves the table.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    const int64_t before = me->GetBankroll().ToCents();
    BetOn(THREE_CARD_ANTE);
    Done();
    StackHands({{0, "2c 5d 9h"}});
    ASSERT_TRUE(MyDecision());
    m_oEvents.Type("f");
    Pass(2);
    EXPECT_TRUE(S().bFolded[0]);
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(me->GetBankroll().ToCents(), before - 500);
    EXPECT_FALSE(g_poThreeCardPokerDisplay->GetHand(0)->GetCardView(0)->IsVisible());
    EXPECT_STREQ(g_poThreeCardPokerDisplay->GetLabel(0)->GetText(), GetString(STR_TCP_FOLD));

    // Back to the floor: the visit's result went into the profile's block.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    EXPECT_EQ(Table(), nullptr);
    EXPECT_EQ(g_poThreeCardPokerState, nullptr);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    const TablePokerSettings block(*FindTablePokerBlockLayout(ROOM_THREE_CARD_POKER),
                                   probe.GetGameSpecificSettings(ROOM_THREE_CARD_POKER),
                                   size_t(probe.GetGameSpecificSettingsSize(ROOM_THREE_CARD_POKER)));
    ASSERT_TRUE(block.IsValid());
    EXPECT_EQ(block.GetRegular(), (Money{175, 0}));
    EXPECT_EQ(block.GetTournament(), Money{});
}

// From the casino floor: a click on a three card poker table opens it at that
// table's stakes, with three characters, and the player's turn to bet comes.
TEST_F(ThreeCardPokerSession, AClickOnTheFloorsTableOpensItAtItsStakes) {
    int32_t minimum = 0;
    EnterFromTheFloor(3215000, &minimum);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    EXPECT_EQ(m_poShell->GetTableMinimum(), minimum);
    EXPECT_EQ(Table()->GetMinimumBet(), minimum);
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_TRUE(GetPlayer(seat)->IsComputer()) << seat;
    ASSERT_TRUE(MyBettingTurn());
    // The chips the computers put down keep to the table's limits.
    for (int seat = 1; seat < 4; ++seat) {
        if (S().HasAnte(seat)) {
            EXPECT_GE(S().GetBet(seat, THREE_CARD_ANTE)->GetAmount(seat, 0).dollars, minimum);
        }
    }
}

// ------------------------------------------------------------------ the chips

// The turn arrow by each seat stands on the screen, clear of every hand's
// three cards, the name above them (as wide as "Three of a Kind") and every
// spot's ring.
TEST_F(ThreeCardPokerSession, TheTurnArrowCoversNoCardNameOrSpot) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    std::vector<Rect> keepClear;
    for (const TablePokerPlace& first : kThreeCardPokerCards) {
        keepClear.emplace_back(first.x, first.y, first.x + TP_CARD_WIDTH + 2 * TCP_CARD_STEP,
                               first.y + TP_CARD_HEIGHT);
        const int32_t centre = first.x + (48 + 35) / 2;
        keepClear.emplace_back(centre - 55, first.y - 17, centre + 55, first.y + 3);
    }
    for (const TablePokerSpot& spot : kThreeCardPokerSpots)
        keepClear.emplace_back(spot.x - 26, spot.y - 8 - 17, spot.x + 26, spot.y - 8 + 17);
    casinotest::ExpectTurnArrowsClear(Table(), 4, keepClear);
}

TEST_F(ThreeCardPokerSession, ChipsTheBankrollCannotMatchAreRefused) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    CasinoPlayer* me = GetPlayer(0);
    me->AddToBankroll(Money{25, 0} - me->GetBankroll());
    // With $25, a $15 ante could not be matched by the play bet (15 + 30 > 25): refused.
    m_aBoxes.clear();
    TakeChip(2); // $10
    TakeChip(1); // + $5 in hand: $15
    ASSERT_EQ(me->GetCurrentBetDollars(), 15);
    BetOn(THREE_CARD_ANTE);
    EXPECT_FALSE(S().HasAnte(0));
    EXPECT_EQ(CountBoxes(GetString(STR_TCP_ANTE_TOO_HIGH)), 1);
    Click(Table()->GetBettingControls()->GetClearButton());
    TakeChip(2);
    ASSERT_EQ(me->GetCurrentBetDollars(), 10);
    BetOn(THREE_CARD_ANTE);
    EXPECT_EQ(S().GetBet(0, THREE_CARD_ANTE)->GetAmount(0, 0), (Money{10, 0}));
    // $10 of ante and $15 left: a $10 pair plus would leave less than the ante.
    BetOn(THREE_CARD_PAIR_PLUS);
    EXPECT_FALSE(S().HasPairPlus(0));
    EXPECT_EQ(CountBoxes(GetString(STR_TCP_PAIR_PLUS_TOO_HIGH)), 1);
    EXPECT_EQ(me->GetBankroll(), (Money{15, 0}));
    // A click off every spot changes nothing.
    for (auto [x, y] : {std::pair{320, 300}, {140, 330}, {600, 200}, {20, 420}})
        Click(x, y);
    EXPECT_EQ(me->GetBankroll(), (Money{15, 0}));
    EXPECT_EQ(S().GetBet(0, THREE_CARD_ANTE)->GetAmount(0, 0), (Money{10, 0}));
    EXPECT_EQ(me->GetBankroll() + S().GetBet(0, THREE_CARD_ANTE)->GetAmount(0, 0), (Money{25, 0}));
}

// ------------------------------------------------------------------ the hooks

TEST_F(ThreeCardPokerSession, ASeatsMoneyGoesBackOnlyWhileItIsNotSettled) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    CasinoPlayer* me = GetPlayer(0);
    TakeChip(1);
    BetOn(THREE_CARD_ANTE);
    BetOn(THREE_CARD_PAIR_PLUS);
    const Money withChips = me->GetBankroll();
    Money inPlay;
    Table()->AddPlayerMoneyInPlay(0, &inPlay);
    EXPECT_EQ(inPlay, (Money{10, 0}));
    // While betting: the stakes come back.
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), withChips + (Money{10, 0}));
    EXPECT_FALSE(S().HasAnyBet(0));
    // Once settled (a win paid, the spots showing stake and win): only cleared.
    BetOn(THREE_CARD_ANTE);
    Done();
    StackHands({{0, "Ac Ad 2h"}, {4, "Ks 9d 3c"}});
    ASSERT_TRUE(MyDecision());
    Decide(true);
    ASSERT_TRUE(ResultsShown());
    const Money paid = me->GetBankroll();
    EXPECT_TRUE(S().GetBet(0, THREE_CARD_ANTE)->HasBet(0, 0));
    Money none;
    Table()->AddPlayerMoneyInPlay(0, &none);
    EXPECT_EQ(none, Money{});
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), paid);
    EXPECT_FALSE(S().HasAnyBet(0));
}

TEST_F(ThreeCardPokerSession, ANewProfileHoldsTheTablesDefaultsAndTheMenusSetTheStakes) {
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_THREE_CARD_POKER), 20);
    const uint8_t* b = probe.GetGameSpecificSettings(ROOM_THREE_CARD_POKER);
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{1, 1, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(b + 4, b + 20), std::vector<uint8_t>(16, 0));
    // The room is open; at the $5 table the title menu's $25 table enters it again at that minimum.
    EnterTable(5008);
    EXPECT_EQ(Table()->GetMinimumBet(), 5);
    ASSERT_TRUE(m_poShell->GetGame(ROOM_THREE_CARD_POKER)->HandleMenuCommand(5010, 3215000));
    ASSERT_TRUE(PassUntil([this] { return Table() && Table()->GetMinimumBet() == 25; }));
    EXPECT_EQ(m_poShell->GetTableMinimum(), 25);
    EXPECT_EQ(CountBoxes("not open yet"), 0);
    // The table's own menu holds Play and Fold, disabled while nobody decides.
    zelMenuButton* actions = Table()->FindMenuButton(MENU_TCP_ACTIONS);
    ASSERT_NE(actions, nullptr);
    EXPECT_FALSE(Table()->IsMenuItemEnabled(CMD_TCP_FOLD));
    // The adder adds both fields with Money addition: 10.75 + 2.50.
    ExpectTheAdderAddsBothFields(ROOM_THREE_CARD_POKER, probe, 20);
    EXPECT_STREQ(m_poShell->GetGame(ROOM_THREE_CARD_POKER)->GetKey(), "ThreeCardPoker");
}

TEST_F(ThreeCardPokerSession, TheSettingsPageTurnsTheResultsBoxOff) {
    EnterTable();
    ThreeCardPokerRoom* room = Table();
    ASSERT_TRUE(MyBettingTurn());
    room->OpenSettingsDialog(SETTINGS_GAME_TAB);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    zelCheckBox* talks = g_poSettingsDialog->FindCheckBox(SETTINGS_HOOK_VALUE);
    zelCheckBox* results = g_poSettingsDialog->FindCheckBox(SETTINGS_HOOK_VALUE + 1);
    ASSERT_TRUE(talks && results);
    EXPECT_TRUE(talks->IsChecked());
    EXPECT_TRUE(results->IsChecked());
    const int32_t boxX = g_poSettingsDialog->GetX() + talks->GetRect().left + 8;
    const int32_t boxY = g_poSettingsDialog->GetY() + talks->GetRect().top + 8;
    MoveTo(boxX, boxY);
    zelText* help = g_poSettingsDialog->FindText(SETTINGS_HOOK_VALUE);
    ASSERT_NE(help, nullptr);
    EXPECT_STREQ(help->GetText(), GetString(STR_BAC_DEALER_TALKS_HELP));
    const int32_t resultsX = g_poSettingsDialog->GetX() + results->GetRect().left + 8;
    const int32_t resultsY = g_poSettingsDialog->GetY() + results->GetRect().top + 8;
    Click(resultsX, resultsY);
    EXPECT_FALSE(results->IsChecked());
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    {
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile("user0.log"));
        EXPECT_EQ(probe.GetGameSpecificSettings(ROOM_THREE_CARD_POKER)[1], 0);
    }
    // No bet: the next round follows by itself, without the results box.
    ASSERT_TRUE(MyBettingTurn());
    Done();
    EXPECT_TRUE(GetPlayer(0)->sitsOut);
    bool resultsBox = false;
    ASSERT_TRUE(PassUntil([&] {
        resultsBox |= g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen();
        return g_poThreeCardPokerState->nCurrentSeat == 0 && g_poFinishedBettingDialog &&
               g_poFinishedBettingDialog->IsOpen();
    }));
    EXPECT_FALSE(resultsBox);
}

// ------------------------------------------------------------------ many rounds

class ThreeCardPokerMarathon : public ThreeCardPokerSession {
protected:
    void PrepareProfile(CasinoPlayer* p) override { PlayQuickly(p); }
};

TEST_F(ThreeCardPokerMarathon, HundredsOfRoundsByClicksPayWhatTheRulesSettled) {
    EnterTable();
    CasinoPlayer* me = GetPlayer(0);
    const int64_t start = me->GetBankroll().ToCents();
    int64_t settled = 0;
    int played = 0, folded = 0;
    tptest::ScopedSeed choices(99);
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(MyBettingTurn()) << round;
        const int64_t before = me->GetBankroll().ToCents();
        // The chip in hand stays from round to round: $5, or $10 now and then.
        if (round == 0 || round % 50 == 25) TakeChip(1);
        if (round % 50 == 0 && round) Click(Table()->GetBettingControls()->GetClearButton()), TakeChip(1);
        BetOn(THREE_CARD_ANTE);
        if (round % 3 == 0) BetOn(THREE_CARD_PAIR_PLUS);
        Done();
        ASSERT_TRUE(PassUntil([] {
            auto* d = g_poThreeCardPokerDisplay->GetActionDialog();
            return (d && d->IsOpen()) ||
                   (g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen());
        })) << round;
        if (!g_poFinishedViewingResultsDialog || !g_poFinishedViewingResultsDialog->IsOpen()) {
            // Mostly the advice, now and then against it.
            const bool fold = ThreeCardPokerAI::ShouldFoldHand(S().GetHand(0)) != (RandomNumber(10) == 0);
            Decide(!fold);
            (fold ? folded : played)++;
        }
        ASSERT_TRUE(ResultsShown()) << round;
        const int64_t change = me->GetBankroll().ToCents() - before;
        ASSERT_EQ(change, me->GetRoundResult().ToCents()) << round;
        settled += change;
        Click(g_poFinishedViewingResultsDialog->FindButton(0));
    }
    EXPECT_GT(played, 80);
    EXPECT_GT(folded, 20);
    EXPECT_EQ(me->GetBankroll().ToCents() - start, settled);
    EXPECT_EQ(CentsOnDisc(), me->GetBankroll().ToCents());
    ASSERT_TRUE(MyBettingTurn());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll().ToCents(), start + settled);
    const TablePokerSettings block(*FindTablePokerBlockLayout(ROOM_THREE_CARD_POKER),
                                   probe.GetGameSpecificSettings(ROOM_THREE_CARD_POKER), 20);
    EXPECT_EQ(block.GetRegular().ToCents(), settled);
}

// A tournament from the games menu: every seat starts with the buy-in, the
// rounds are counted, and after the last one the leader is paid the buy-in,
// named, and the casino goes back to its floor with the player's money whole.
TEST_F(ThreeCardPokerMarathon, ATournamentPlaysItsRoundsAndPaysTheLeader) {
    m_iBoxAnswer = ZID_NO; // no settings before it starts
    const int64_t start = GetPlayer(0)->GetBankroll().ToCents();
    tptest::TournamentWatch watch(start);
    ASSERT_TRUE(m_poShell->GetGame(ROOM_THREE_CARD_POKER)->HandleMenuCommand(5012, 3215000));
    ASSERT_TRUE(PassUntil([] { return g_poTournamentDialog != nullptr; }));
    Click(g_poTournamentDialog->FindButton(0)); // the first level, $1,000
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    ASSERT_TRUE(m_poShell->IsTournamentInProgress());
    EXPECT_EQ(m_poShell->GetTournamentRounds(), 25);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(GetPlayer(seat)->GetBankroll(), (Money{1000, 0})) << seat;
    // The file keeps the money set aside with the buy-in.
    EXPECT_EQ(CentsOnDisc(), start);
    const int chip = tptest::ChipButtonOf(Table()->GetBettingControls(), Table()->GetMinimumBet());
    ASSERT_GE(chip, 0);
    int rounds = 0;
    while (Table() && rounds < 40) {
        ASSERT_TRUE(PassUntil([this] {
            return !Table() || (g_poThreeCardPokerState->nCurrentSeat == 0 && g_poFinishedBettingDialog &&
                                g_poFinishedBettingDialog->IsOpen());
        })) << rounds;
        EXPECT_EQ(m_poShell->GetTournamentRound(), rounds + 1);
        if (rounds == 0) TakeChip(chip);
        BetOn(THREE_CARD_ANTE);
        Done();
        ASSERT_TRUE(PassUntil([] {
            auto* d = g_poThreeCardPokerDisplay->GetActionDialog();
            return (d && d->IsOpen()) ||
                   (g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen());
        })) << rounds;
        if (!g_poFinishedViewingResultsDialog || !g_poFinishedViewingResultsDialog->IsOpen())
            Decide(!ThreeCardPokerAI::ShouldFoldHand(S().GetHand(0)));
        // After the last round the winner's board comes instead of the results.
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
    EXPECT_FALSE(m_poShell->IsTournamentInProgress());
    watch.CheckEnd(ROOM_THREE_CARD_POKER);
}

TEST(ThreeCardPokerXvfb, ScreenshotsOfTheTable) {
    zeltest::CheckScreenshotsOnEveryScreen("ThreeCardPokerSession.ARound*", "three-card-poker",
                                           {"three-card-poker-table.png", "three-card-poker-settled.png"});
}

} // namespace
