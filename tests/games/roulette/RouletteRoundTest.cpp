// The roulette round without a screen: a table of test seats, a wheel that
// stops where the test says and a log of what the round asked of its
// croupier and characters. The turns and the settlement from seat 3 down, a
// round of four humans, a round nobody bets in, the streak, the comments
// with their situations, importances and speakers, the tournament's comment,
// and the croupier's phrases.
#include "shell/SpeechSituations.h"
#include "tests/games/roulette/RouletteTestTable.h"

#include <algorithm>

namespace {

using RouletteRound = RouletteFixture;

TEST_F(RouletteRound, EachNumberHasItsCall) {
    struct Case {
        int number;
        int32_t phrase;
    };
    for (const Case& c : {Case{1, 50000}, Case{2, 50002}, Case{17, 50032}, Case{36, 50070}, Case{0, 50072},
                          Case{ROULETTE_DOUBLE_ZERO, 50073}, Case{-1, 0}, Case{38, 0}})
        EXPECT_EQ(GetRouletteNumberPhrase(c.number), c.phrase) << c.number;
}

TEST_F(RouletteRound, SeatsBetAndSettleFromThreeDownAndTheWinIsPaid) {
    CasinoPlayer& me = table.Seat(0, 0, 1000);
    table.Seat(1, 13, 5000);
    table.Seat(2, 17, 5000);
    table.Seat(3, 20, 5000);
    table.number = 17;
    Start();
    // The croupier asks for bets; the characters bet in turn, the human last.
    EXPECT_EQ(table.phrases, (std::vector<int32_t>{PHRASE_ROULETTE_PLACE_BETS}));
    EXPECT_EQ(table.humanTurns, 1);
    EXPECT_EQ(state.GetCurrentSeat(), 0);
    std::vector<int> bettors;
    for (int seat : table.currentSeats)
        if (seat != -1 && (bettors.empty() || bettors.back() != seat)) bettors.push_back(seat);
    EXPECT_EQ(bettors, (std::vector<int>{3, 2, 1, 0}));
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_TRUE(state.HasBetsOnTable(seat)) << seat;
    // $10 straight up on 17 and $10 on black; 17 comes: 35 to 1 and even money.
    table.currentSeats.clear();
    HumanBets({{17, 10}, {154, 10}});
    EXPECT_EQ(table.waves, 1);
    EXPECT_EQ(table.spins, 1);
    EXPECT_EQ(table.phrases.back(), 50032);
    EXPECT_EQ(table.results, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(me.GetBankroll(), (Money{1360, 0}));
    EXPECT_EQ(me.GetRoundResult(), (Money{360, 0}));
    EXPECT_EQ(state.GetBet(17)->result, ROULETTE_WON);
    EXPECT_EQ(state.GetBet(17)->GetAmount(0, 0), (Money{360, 0}));
    EXPECT_EQ(me.streak, 1);
    EXPECT_EQ(table.sweeps, 1);
    EXPECT_EQ(table.resultsDialogs, 1);
    EXPECT_EQ(state.history[0], 17);
    // The dialog closes: the next round asks for bets again.
    NextRound();
    EXPECT_EQ(table.phrases.back(), PHRASE_ROULETTE_PLACE_BETS);
    EXPECT_FALSE(state.HasBetsOnTable(0));
    EXPECT_EQ(table.humanTurns, 2);
    // P would put the same bets down again.
    EXPECT_EQ(state.lastBets[0][17], 10);
    EXPECT_TRUE(state.CanRepeatLastBets(-1));
}

TEST_F(RouletteRound, FourHumansHearNoCommentAndTheRoundGoesOn) {
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
        table.Seat(seat, 0, 500);
    table.number = 0;
    Start();
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_EQ(table.humanTurns, turn + 1);
        HumanBets({{151, 100}});
    }
    // 0 loses every even-money bet: each seat's -$100 is a big loss, and
    // nobody at the table can say so.
    EXPECT_EQ(table.results.size(), 4u);
    EXPECT_TRUE(table.comments.empty());
    EXPECT_EQ(table.resultsDialogs, 1);
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
        EXPECT_EQ(table.players[seat].GetBankroll(), (Money{400, 0})) << seat;
    NextRound();
    EXPECT_EQ(table.humanTurns, 5);
}

TEST_F(RouletteRound, ARoundNobodyBetsInStillSpinsAndCallsTheNumber) {
    table.Seat(0, 0, 500);
    table.Seat(2, 0, 500);
    table.number = ROULETTE_DOUBLE_ZERO;
    Start();
    HumanBets({});
    HumanBets({});
    EXPECT_EQ(table.spins, 1);
    EXPECT_EQ(table.phrases.back(), PHRASE_ROULETTE_DOUBLE_ZERO);
    EXPECT_TRUE(table.results.empty());
    EXPECT_EQ(table.resultsDialogs, 1);
    // Sitting out empties the bets kept for repeating.
    EXPECT_TRUE(std::all_of(std::begin(state.lastBets[0]), std::end(state.lastBets[0]),
                            [](int32_t v) { return v == 0; }));
    NextRound();
    EXPECT_EQ(table.phrases.back(), PHRASE_ROULETTE_PLACE_BETS);
    EXPECT_EQ(table.humanTurns, 3);
}

TEST_F(RouletteRound, TheStreakCountsRoundsAndABreakEvenRoundLeavesIt) {
    CasinoPlayer& me = table.Seat(0, 0, 1000);
    struct Case {
        int32_t streak;
        std::vector<std::pair<int, int32_t>> bets;
        int32_t after;
    };
    // Number 1 (red, odd, low): red and black cancel out; red alone wins; black alone loses.
    const Case cases[] = {
        {2, {{153, 10}, {154, 10}}, 2},
        {-3, {{153, 10}, {154, 10}}, -3},
        {-3, {{153, 10}}, 1},
        {2, {{154, 10}}, -1},
        {4, {{153, 10}}, 5},
    };
    table.number = 1;
    for (const Case& c : cases) {
        state.ResetRound();
        state.SetCurrentSeat(0, true);
        for (auto [spot, dollars] : c.bets) {
            const Money chip{dollars, 0};
            state.GetBet(spot)->PlaceChip(&chip, 0, true);
        }
        me.inRound = 1;
        me.streak = c.streak;
        state.SetWinningNumber(1);
        game.SettleSeat(0);
        EXPECT_EQ(me.streak, c.after) << c.streak << " with " << c.bets.size() << " bets";
        EXPECT_TRUE(me.settled);
    }
}

struct Talk {
    int32_t speaker, situation, alternative;
    double chance, importance;
};

void ExpectTalk(const RouletteTalk& t, const Talk& want) {
    EXPECT_EQ(t.speaker, want.speaker);
    EXPECT_EQ(t.request.iSituation, want.situation);
    EXPECT_EQ(t.request.iAlternative, want.alternative);
    EXPECT_DOUBLE_EQ(t.request.dAlternativeChance, want.chance);
    EXPECT_DOUBLE_EQ(t.request.dImportance, want.importance);
}

TEST_F(RouletteRound, TheResultsCommentFollowsTheBiggestWinAndLoss) {
    // Minimum 5: a big result is above $50, a result worth a word above $25.
    table.Seat(0, 0, 1000);
    table.Seat(1, 14, 1000);
    struct Case {
        int32_t human, computer;
        int32_t humanStreak, computerStreak;
        Talk want;
    };
    const Case cases[] = {
        // Exactly 5 x the minimum says nothing; a dollar more does.
        {25, 0, 0, 0, {-1, -1, -1, 0, 0.5}},
        {26, 0, 0, 0, {-1, SITUATION_GENERIC_GOOD_FOR_YOU, -1, 0, 0.75}},
        {0, 26, 0, 0, {-1, SITUATION_GENERIC_POSITIVE_HAPPY, -1, 0, 0.75}},
        // A big win: the winner speaks of it (a character for a human).
        {51, 0, 0, 0, {-1, SITUATION_GENERIC_VERY_GOOD_FOR_YOU, SITUATION_GENERIC_YOU_ARE_LUCKY, 0.2, 1.0}},
        {0, 51, 0, 0, {1, SITUATION_GENERIC_POSITIVE_ELATION, SITUATION_GENERIC_I_AM_LUCKY, 0.2, 1.0}},
        // Losses the same way; the biggest winner comes first.
        {-26, 0, 0, 0, {-1, SITUATION_GENERIC_BAD_FOR_YOU, -1, 0, 0.75}},
        {0, -51, 0, 0, {1, SITUATION_GENERIC_NEGATIVE_DESPAIR, SITUATION_GENERIC_I_AM_UNLUCKY, 0.2, 1.0}},
        {-51, 30, 0, 0, {-1, SITUATION_GENERIC_POSITIVE_HAPPY, -1, 0, 0.75}},
        // Small results: the streaks.
        {10, 0, 4, 0, {-1, SITUATION_GENERIC_YOUR_WINNING_STREAK, -1, 0, 0.75}},
        {0, 10, 0, 4, {-1, SITUATION_GENERIC_MY_WINNING_STREAK, -1, 0, 0.75}},
        {0,
         -10,
         0,
         -4,
         {-1, SITUATION_GENERIC_MY_LOSING_STREAK, SITUATION_GENERIC_HOUSE_WINNING_STREAK, 0.3, 0.75}},
        // A human's losing streak is nobody's business.
        {-10, 0, -4, 0, {-1, -1, -1, 0, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.human) + " and " + std::to_string(c.computer));
        table.players[0].SetRoundResult(Money{c.human, 0});
        table.players[1].SetRoundResult(Money{c.computer, 0});
        table.players[0].streak = c.humanStreak;
        table.players[1].streak = c.computerStreak;
        ExpectTalk(game.ChooseComment(ROULETTE_SPEECH_RESULTS, -1), c.want);
    }
}

TEST_F(RouletteRound, TheBettorsCommentAndTheTournamentsWord) {
    table.Seat(0, 0, 5000);
    CasinoPlayer& cpu = table.Seat(2, 16, 5000);
    // A character's own bets: the flagged comment.
    state.betComments[2][ROULETTE_COMMENT_ODD].flag = 1;
    ExpectTalk(game.ChooseComment(ROULETTE_SPEECH_BETS, 2), {2, SITUATION_ROULETTE_I_BET_ODD, -1, 0, 0.5});
    EXPECT_EQ(game.PickBetComment(0), -1);
    // Low on funds outweighs it: $400 against the threshold of $500.
    cpu.SetBankroll(Money{400, 0});
    ExpectTalk(game.ChooseComment(ROULETTE_SPEECH_BETS, 2),
               {2, SITUATION_GENERIC_I_HAVE_LOW_BANKROLL, -1, 0, 0.5});
    // In a tournament, half the time, the leader who won its last round says
    // so; the tournament's threshold of funds ($250 here) is not reached.
    table.tournament = true;
    table.leader = 2;
    cpu.SetRoundResult(Money{20, 0});
    int ahead = 0, own = 0;
    for (int i = 0; i < 60; ++i) {
        const RouletteTalk t = game.ChooseComment(ROULETTE_SPEECH_BETS, 2);
        if (t.request.iSituation == SITUATION_GENERIC_I_AM_AHEAD_IN_TOURNAMENT) {
            ++ahead;
            EXPECT_DOUBLE_EQ(t.request.dImportance, 0.75);
        } else {
            ++own;
            EXPECT_EQ(t.request.iSituation, SITUATION_ROULETTE_I_BET_ODD);
        }
    }
    EXPECT_GT(ahead, 10);
    EXPECT_GT(own, 10);
    // The last round's leader: a character names itself, a human is named by a character.
    ExpectTalk(game.ChooseComment(ROULETTE_SPEECH_TOURNAMENT, -1),
               {2, SITUATION_GENERIC_I_WON_TOURNAMENT, -1, 0, 1.0});
    table.leader = 0;
    ExpectTalk(game.ChooseComment(ROULETTE_SPEECH_TOURNAMENT, -1),
               {-1, SITUATION_GENERIC_YOU_WON_TOURNAMENT, -1, 0, 1.0});
    table.lastRound = false;
    EXPECT_EQ(game.ChooseComment(ROULETTE_SPEECH_TOURNAMENT, -1).request.iSituation, -1);
}

TEST_F(RouletteRound, ATournamentRoundAsksForItsCommentOnce) {
    table.Seat(0, 0, 1000);
    table.Seat(1, 18, 1000);
    table.tournament = true;
    table.leader = 1;
    table.minimum = 1000000; // nobody can bet: every round is over at once
    table.players[0].SetBankroll(Money{10, 0});
    table.players[1].SetBankroll(Money{10, 0});
    Start();
    auto won = [&] {
        return std::count_if(table.comments.begin(), table.comments.end(), [](const SituationRequest& r) {
            return r.iSituation == SITUATION_GENERIC_I_WON_TOURNAMENT;
        });
    };
    // Both out: the wheel still spins; the results dialog, then the comment once.
    EXPECT_EQ(table.spins, 1);
    EXPECT_TRUE(table.players[0].sitsOut && table.players[1].sitsOut);
    EXPECT_TRUE(table.changed.empty());
    EXPECT_TRUE(table.outOfMoney.empty());
    NextRound();
    EXPECT_EQ(won(), 1);
    EXPECT_EQ(table.spins, 2);
    // The tournament's own dialogs take over when the round ends it.
    table.endRound = false;
    NextRound();
    EXPECT_EQ(won(), 2);
    EXPECT_EQ(table.spins, 2);
    EXPECT_FALSE(table.cued);
}

TEST_F(RouletteRound, SeatsThatCannotMeetTheMinimum) {
    table.Seat(0, 0, 4);
    table.Seat(3, 19, 4);
    Start();
    // Outside a tournament the character's seat goes to another, who bets;
    // the human is offered money.
    EXPECT_EQ(table.changed, (std::vector<int>{3}));
    EXPECT_TRUE(state.HasBetsOnTable(3));
    EXPECT_EQ(table.outOfMoney, (std::vector<int>{0}));
    EXPECT_EQ(table.humanTurns, 0);
    // In a tournament both sit the round out.
    state.ResetRound();
    table.tournament = true;
    table.players[3].SetBankroll(Money{4, 0});
    table.outOfMoney.clear();
    game.StartNewRound();
    Drive();
    EXPECT_TRUE(table.players[0].sitsOut && table.players[3].sitsOut);
    EXPECT_TRUE(table.outOfMoney.empty());
    EXPECT_EQ(table.changed.size(), 1u);
    EXPECT_EQ(table.spins, 1);
}

TEST_F(RouletteRound, TheCroupiersRequestsAndTheCommentsPassThroughTheStep) {
    table.Seat(0, 0, 1000);
    table.Seat(1, 15, 1000);
    table.number = 5;
    Start();
    // Seat 1 has bet and its comment was handed to the shell for seat 1.
    ASSERT_FALSE(table.comments.empty());
    EXPECT_EQ(table.comments[0].iSeat, 1);
    EXPECT_EQ(state.speechKind, ROULETTE_SPEECH_NONE);
    HumanBets({{5, 5}});
    // Place your bets, then the number: betting closed went by the wave.
    EXPECT_EQ(table.phrases, (std::vector<int32_t>{PHRASE_ROULETTE_PLACE_BETS, 50008}));
    EXPECT_EQ(table.waves, 1);
    EXPECT_EQ(table.players[0].GetRoundResult(), (Money{175, 0}));
}

} // namespace
