// The round flow without a room: the order of bets, phrases, deal and
// settlement, the comments and who says them, the human's dialogs, a broke
// seat, the tournament's extra pass, the end of the round, and a seat change.
#include "games/baccarat/BaccaratGame.h"
#include "tests/games/baccarat/BaccaratTestTable.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// Logs what the round asks of the room; a cue is kept until the test runs it.
struct TestGameHost : BaccaratGameHost {
    BaccaratState* state = nullptr;
    std::vector<std::string> log;
    bool cued = false;
    int32_t thinking = 0;
    bool tutorial = false, endTournamentRound = true;

    void CueRound(int32_t ticks) override {
        if (ticks) log.push_back("wait " + std::to_string(ticks));
        cued = true;
    }
    void CueNewRound(int32_t ticks) override {
        // The test goes on from here when it wants the next round.
        log.push_back("new round " + std::to_string(ticks));
    }
    void StartDealScript() override {
        log.push_back("deal");
        BaccaratDeal(state, 0, false).DealAll();
        cued = true;
    }
    void SayDealerPhrase(int32_t phrase) override {
        log.push_back("dealer " + std::to_string(phrase));
        cued = true;
    }
    void ReactToSituation(const SituationRequest& r) override {
        log.push_back("say " + std::to_string(r.iSeat) + " " + std::to_string(r.iSituation));
        cued = true;
    }
    void ShowFinishedBetting() override {
        log.push_back("betting " + std::to_string(state->GetCurrentSeat()));
    }
    void ShowOutOfMoneyDialog(int seat) override { log.push_back("out of money " + std::to_string(seat)); }
    void ShowResultsDialog() override { log.push_back("results"); }
    // The casino seats another character with a bankroll.
    BaccaratTestTable* table = nullptr;
    void ChangePlayerAtSeat(int seat) override {
        log.push_back("change " + std::to_string(seat));
        table->Seat(seat, 18, 1000);
    }
    void SetTutorialTopics(bool on) override { log.push_back(on ? "topics" : "no topics"); }
    bool IsTutorialOn() override { return tutorial; }
    bool EndTournamentRound() override {
        log.push_back("end tournament round");
        return endTournamentRound;
    }
    int32_t GetThinkingDelay() override { return thinking; }
};

struct BaccaratGameTest : BaccaratFixture {
    TestGameHost host;
    BaccaratGame game{&state, &ai, &host};

    void SetUp() override {
        BaccaratFixture::SetUp();
        host.state = &state;
        host.table = &table;
    }
    // Runs the cued steps until the round waits for a dialog (or nothing is cued).
    void Run() {
        for (int steps = 0; host.cued && steps < 500; ++steps) {
            host.cued = false;
            game.ContinueRound();
        }
    }
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : host.log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    size_t IndexOf(const std::string& line) const {
        return size_t(std::find(host.log.begin(), host.log.end(), line) - host.log.begin());
    }
};

} // namespace

TEST_F(BaccaratGameTest, AComputerTableBetsAndSettlesInItsOrders) {
    for (int seat = 1; seat < BAC_SEATS; ++seat)
        table.Seat(seat, 12 + seat, 1000);
    host.thinking = 30;
    table.waitSeats.clear();
    game.StartRound(0);
    Run();
    // Betting 2, 1, 3 (each seat twice: the thought, then the bet); the deal
    // with no seat current; settling 3, 1, 2; none current at the end.
    EXPECT_EQ(table.waitSeats, (std::vector<int>{-1, 2, 2, 1, 1, 3, 3, -1, 3, 1, 2, -1}));
    EXPECT_EQ(Matching("wait"), (std::vector<std::string>(3, "wait 30")));
    // The opening phrase first, each bet said by its seat, no more bets, the deal.
    ASSERT_EQ(host.log.front(), "dealer 170000");
    const size_t closed = IndexOf("dealer 170006"), deal = IndexOf("deal");
    EXPECT_LT(closed, deal);
    std::vector<int> bettors;
    for (size_t i = 0; i < closed; ++i) {
        const std::string& line = host.log[i];
        for (int kind : {1274, 1275, 1276})
            if (line.size() > 6 && line.substr(6) == std::to_string(kind)) bettors.push_back(line[4] - '0');
    }
    EXPECT_EQ(bettors, (std::vector<int>{2, 1, 3}));
    for (int seat = 1; seat < BAC_SEATS; ++seat) {
        EXPECT_TRUE(table.players[seat].settled) << seat;
        EXPECT_TRUE(state.HasSeatBet(seat)) << seat;
    }
    EXPECT_EQ(host.log.back(), "results");
    EXPECT_EQ(state.lScoreCardIndex, 1);
    // Seat 0 is empty: the hand is on the card as one without a bet.
    EXPECT_TRUE(state.alScoreCode[0] & SCORE_NO_BET);
}

TEST_F(BaccaratGameTest, AHumanAloneHearsOnlyTheDealer) {
    CasinoPlayer& p = table.Seat(0, 0, 1000);
    host.tutorial = true;
    game.StartRound(0);
    Run();
    EXPECT_EQ(host.log, (std::vector<std::string>{"dealer 170000", "topics", "betting 0"}));
    // Leaving is free while he chooses; once he has bet the casino asks.
    EXPECT_TRUE(state.IsBettingOpen());
    Stack({3, 4, 3, 2, 9, 9}); // a tie 6 to 6
    Bet(0, BAC_TIE, 10);
    game.OnFinishedBetting();
    EXPECT_FALSE(state.IsBettingOpen());
    Run();
    EXPECT_EQ(host.log, (std::vector<std::string>{"dealer 170000", "topics", "betting 0", "dealer 170006",
                                                  "deal", "results"}));
    EXPECT_EQ(Cents(0), 108000);
    EXPECT_EQ(state.alScoreCode[0], SCORE_TIE + SCORE_WON);

    // He turns the dialog off: saved, the next round opens at once; a seat
    // that confirms without chips sits out, and the round ends after 200 ticks.
    host.log.clear();
    host.tutorial = false;
    game.OnFinishedViewingResults(true);
    EXPECT_EQ(table.block[BAC_SHOW_RESULTS], 0);
    EXPECT_EQ(table.saves, 1);
    Run();
    game.OnFinishedBetting();
    EXPECT_TRUE(p.sitsOut);
    Run();
    EXPECT_EQ(host.log, (std::vector<std::string>{"dealer 170000", "no topics", "betting 0", "dealer 170006",
                                                  "deal", "new round 200"}));
    // Nobody was settled: the hand is not on the score card.
    EXPECT_EQ(state.lScoreCardIndex, 1);
}

TEST_F(BaccaratGameTest, CommentsOnASettledSeat) {
    // The first rule that holds, for a computer seat and for a human (whose
    // comment a computer says); a streak of 4 or more speaks of it half the time.
    struct Row {
        bool human;
        int streak;
        bool broken;
        int32_t result;
        int32_t situation;
    } rows[] = {
        {false, 1, true, 10, SITUATION_GENERIC_MY_FINALLY},
        {true, 1, true, 10, SITUATION_GENERIC_YOUR_FINALLY},
        {false, -2, false, -5, SITUATION_GENERIC_NEGATIVE_SAD},
        {true, -2, false, -5, SITUATION_GENERIC_BAD_FOR_YOU},
        {false, 2, false, 5, SITUATION_GENERIC_POSITIVE_HAPPY},
        {true, 3, false, 5, SITUATION_GENERIC_GOOD_FOR_YOU},
        {false, 0, false, 0, -1},
        {true, -3, false, 0, -1},
    };
    for (const Row& r : rows) {
        CasinoPlayer& p = table.Seat(1, r.human ? 0 : 15, 1000);
        p.streak = r.streak;
        p.SetRoundResult(Money{r.result, 0});
        state.abStreakBroken[1] = r.broken;
        state.SetCurrentSeat(1);
        EXPECT_EQ(game.ChooseComment(BAC_EVENT_SETTLED, 1).iSituation, r.situation) << r.human << r.streak;
    }
    std::set<int32_t> seen;
    table.players[1].SetRoundResult(Money{5, 0});
    for (int i = 0; i < 60; ++i) {
        table.players[1].streak = 5;
        seen.insert(game.ChooseComment(BAC_EVENT_SETTLED, 1).iSituation);
        table.players[1].streak = -5;
        seen.insert(game.ChooseComment(BAC_EVENT_SETTLED, 1).iSituation);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{SITUATION_GENERIC_YOUR_WINNING_STREAK,
                                       SITUATION_GENERIC_VERY_BAD_FOR_YOU, SITUATION_GENERIC_GOOD_FOR_YOU}));
    // A computer's win on its side's natural.
    table.Seat(2, 16, 1000);
    state.ClearTable();
    Hands({10, 2}, {4, 5});
    Bet(2, BAC_BANKER, 5);
    EXPECT_EQ(game.SettleAndComment(2), BAC_EVENT_WON_ON_NATURAL);
    EXPECT_TRUE(table.players[2].settled);
    EXPECT_EQ(game.ChooseComment(BAC_EVENT_WON_ON_NATURAL, 2).dImportance, 1.0);
}

TEST_F(BaccaratGameTest, AHumanSettledIsCommentedOnByAComputer) {
    table.Seat(0, 0, 1000);
    table.Seat(3, 17, 1000);
    game.StartRound(0);
    Run();
    ASSERT_EQ(host.log.back(), "betting 0");
    Stack({4, 3, 4, 4, 9, 9}); // Player natural 8 against 7
    Bet(0, BAC_PLAYER, 10);
    game.OnFinishedBetting();
    Run();
    // The human won: seat 3 (the only computer) says so.
    EXPECT_EQ(Matching("say 3 1005").size(), 1u) << ::testing::PrintToString(host.log);
}

TEST_F(BaccaratGameTest, BrokeSeats) {
    table.Seat(0, 0, 4);
    table.Seat(1, 13, 3);
    game.StartRound(0);
    Run();
    EXPECT_EQ(host.log.back(), "out of money 0");
    // In a tournament both sit out and the round goes on.
    host.log.clear();
    table.tournament = true;
    host.endTournamentRound = false;
    game.StartRound(0);
    Run();
    EXPECT_TRUE(table.players[0].sitsOut);
    EXPECT_TRUE(table.players[1].sitsOut);
    EXPECT_EQ(Matching("change").size(), 0u);
    // The tournament's pass, then its hook once; it stops the table.
    EXPECT_EQ(host.log.back(), "end tournament round");
    EXPECT_TRUE(game.MadeTournamentPass());
    EXPECT_EQ(Matching("results").size(), 0u);
    // Outside it, a broke computer character is replaced.
    host.log.clear();
    table.tournament = false;
    table.players[0].SetBankroll(Money{100, 0});
    game.StartRound(0);
    Run();
    game.OnFinishedBetting();
    Run();
    EXPECT_EQ(Matching("change"), (std::vector<std::string>{"change 1"}));
}

TEST_F(BaccaratGameTest, ATournamentRoundEndsAfterOneMorePass) {
    table.Seat(2, 14, 1000);
    table.tournament = true;
    game.StartRound(0);
    Run();
    EXPECT_TRUE(game.MadeTournamentPass());
    EXPECT_EQ(Matching("end tournament round").size(), 1u);
    EXPECT_EQ(host.log.back(), "results");
    EXPECT_EQ(state.lScoreCardIndex, 1); // recorded once, not on the extra pass
}

TEST_F(BaccaratGameTest, ASeatChangeEndsTheRound) {
    table.Seat(0, 0, 1000);
    game.StartRound(0);
    Run();
    Bet(0, BAC_BANKER, 10);
    game.OnFinishedBetting();
    host.log.clear();
    table.Seat(0, 0, 1000);
    game.OnPlayersChanged();
    EXPECT_TRUE(state.IsTableEmpty());
    EXPECT_FALSE(state.HasSeatBet(0));
    EXPECT_EQ(host.log, (std::vector<std::string>{"no topics", "betting 0"}));
}
