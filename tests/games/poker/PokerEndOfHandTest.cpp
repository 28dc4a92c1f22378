// The end of a hand: the tournament checks (a casino tournament's winner
// stops the table, a poker tournament only counts the hand), the reaction a
// computer says to the hand's outcome, the winner's comment, the closing
// pause and the last state that books the hand and hands back to the room.
#include "data/DataIds.h"
#include "shell/SpeechSituations.h"
#include "tests/games/poker/PokerScriptBench.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

// Hold'em's end-of-hand codes.
constexpr int32_t kWin = 7, kLead = 8, kSmall = 9, kLarge = 10, kUncontested = 11, kTie = 12, kBoth = 13,
                  kSplit = 15;

// The casino players behind the seats.
constexpr int kCasinoPlayerOfSeat[8] = {1, 2, 3, 4, 5, 0, 6, 7};

struct Said {
    int seat;
    int32_t situation;
};

template <class Script> std::vector<Said> SaidBy(ScriptBench<Script>& b) {
    std::vector<Said> out;
    for (const SituationRequest& r : b.casino.requests)
        for (int s = 0; s < 8; ++s)
            if (kCasinoPlayerOfSeat[s] == r.iSeat) out.push_back({s, r.iSituation});
    return out;
}

bool OneOf(int32_t v, std::initializer_list<int32_t> set) {
    for (int32_t s : set)
        if (v == s) return true;
    return false;
}

} // namespace

// A computer comments on its own win by what the award chose: a showdown
// win, a pot won unseen, a tie, both halves, the halves split; a large or
// small pot with a great hand (a full house in hold'em's own two cards is
// impossible) takes the showdown words one time in two.
TEST(PokerEndOfHand, AComputerWinnerCommentsOnItsWin) {
    struct Case {
        int32_t code;
        std::initializer_list<int32_t> situations;
    } cases[] = {
        {kWin, {SITUATION_POKER_I_WIN_HAND, SITUATION_GENERIC_I_WIN}},
        {kUncontested, {SITUATION_POKER_I_WIN_HAND_WITHOUT_SHOWDOWN, SITUATION_GENERIC_I_WIN}},
        {kTie, {SITUATION_POKER_WE_TIED}},
        {kBoth, {SITUATION_POKER_I_WIN_HIGH_AND_LOW}},
        {kSplit, {SITUATION_POKER_WE_SPLIT_POT}},
        {kLarge, {SITUATION_POKER_I_WIN_LARGE_POT, SITUATION_GENERIC_I_WIN}},
        {kSmall, {SITUATION_POKER_I_WIN_SMALL_POT, SITUATION_GENERIC_I_WIN}},
    };
    for (const auto& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        b.DealIn({3, 5}, v);
        b.Give(3, {"As", "Ad"});
        v.nCommentCode = c.code;
        v.nCommentPlayer = 3;
        EXPECT_EQ(b.Run(27), 29);
        EXPECT_EQ(b.Ticks(), 0) << "the comment cues at once when nothing is spoken";
        const std::vector<Said> said = SaidBy(b);
        ASSERT_EQ(said.size(), 1u) << c.code;
        EXPECT_EQ(said[0].seat, 3);
        EXPECT_TRUE(OneOf(said[0].situation, c.situations)) << c.code << ": " << said[0].situation;
    }
    // Draw: a straight is a great hand; one time in two the large pot gets the showdown words.
    int showdown = 0;
    for (int i = 0; i < 40; ++i) {
        ScriptBench<PokerDrawPlayScript> b(5);
        b.random = Random(uint32_t(100 + i));
        PokerDrawHandVariables& v = b.game->drawHand;
        b.DealIn({3, 5}, v);
        b.Give(3, {"4s", "5d", "6c", "7h", "8s"});
        v.nCommentCode = 11;
        v.nCommentPlayer = 3;
        EXPECT_EQ(b.Run(37), 39);
        const int32_t s = SaidBy(b).at(0).situation;
        EXPECT_TRUE(
            OneOf(s, {SITUATION_POKER_I_WIN_HAND, SITUATION_POKER_I_WIN_LARGE_POT, SITUATION_GENERIC_I_WIN}));
        showdown += s == SITUATION_POKER_I_WIN_HAND;
    }
    EXPECT_GT(showdown, 0);
    EXPECT_LT(showdown, 20); // 1181 needs the hand draw and the word's draw
}

// The human's win is answered by a computer: an opponent still in the hand,
// whose own cards may bring its lines, else any computer with the last resort.
TEST(PokerEndOfHand, AComputerAnswersTheHumansWin) {
    // No opponent ACTIVE (seat 2 all-in): a bystander says the last resort.
    {
        ScriptBench<PokerStudPlayScript> b(3);
        PokerStudHandVariables& v = b.game->studHand;
        b.DealIn({2, 5}, v);
        b.Seat(2)->SetPlayerStatus(PokerPlayer::ALLIN);
        b.Give(5, {"2s", "3d", "4c", "7h", "9s", "Js", "Kd"});
        v.nCommentCode = 7;
        v.nCommentPlayer = 5;
        b.Run(55);
        const std::vector<Said> said = SaidBy(b);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].seat, 5);
        EXPECT_TRUE(OneOf(said[0].situation, {SITUATION_POKER_YOU_WIN_HAND, SITUATION_GENERIC_GOOD_FOR_YOU}));
    }
    // A win without a showdown: any computer, whatever its status.
    {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        b.DealIn({2, 5}, v);
        b.Seat(2)->SetPlayerStatus(PokerPlayer::FOLDED);
        v.nCommentCode = kUncontested;
        v.nCommentPlayer = 5;
        b.Run(27);
        const std::vector<Said> said = SaidBy(b);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(OneOf(said[0].situation,
                          {SITUATION_POKER_YOU_WIN_HAND_WITHOUT_SHOWDOWN, SITUATION_GENERIC_GOOD_FOR_YOU}));
    }
    // An opponent with a great hand (a full house in stud) complains one time in two.
    int lostWithGood = 0;
    for (int i = 0; i < 40; ++i) {
        ScriptBench<PokerStudPlayScript> b(3);
        b.random = Random(uint32_t(7 + i));
        for (int s = 0; s < 8; ++s)
            if (s != 2 && s != 5) b.casino.At(kCasinoPlayerOfSeat[s]).kind = 0;
        PokerStudHandVariables& v = b.game->studHand;
        b.DealIn({2, 5}, v);
        b.Give(2, {"Ks", "Kd", "Kc", "7h", "7s", "2s", "3d"});
        b.Give(5, {"As", "Ad", "Ac", "Ah", "9s", "Js", "Qd"});
        v.nCommentCode = kLarge;
        v.nCommentPlayer = 5;
        b.Run(55);
        const std::vector<Said> said = SaidBy(b);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].seat, 2); // the only computer: opponent and bystander
        lostWithGood += OneOf(said[0].situation,
                              {SITUATION_SHARED_POKER_I_LOST_WITH_GOOD_HAND, SITUATION_GENERIC_I_AM_UNLUCKY});
        // The human's four of a kind is a great hand: the last resort is 1185 or 1005, never 1188.
        EXPECT_NE(said[0].situation, SITUATION_POKER_YOU_WIN_LARGE_POT);
        EXPECT_NE(said[0].situation, SITUATION_GENERIC_VERY_GOOD_FOR_YOU);
    }
    EXPECT_GT(lostWithGood, 5);
    EXPECT_LT(lostWithGood, 35);
    // With no computer at the table nothing is said, one tick later.
    ScriptBench<PokerHoldemPlayScript> b(0);
    for (int s = 0; s < 8; ++s)
        if (s != 5) b.casino.At(kCasinoPlayerOfSeat[s]).kind = 0;
    PokerHoldemHandVariables& v = b.game->holdemHand;
    v.nCommentCode = kWin;
    v.nCommentPlayer = 5;
    EXPECT_EQ(b.Run(27), 29);
    EXPECT_EQ(b.Ticks(), 1);
    EXPECT_EQ(v.nCommentCode, 0);
    EXPECT_TRUE(b.casino.requests.empty());
}

// A casino tournament decided by the hand stops the table: the room counts
// the hand, nobody reacts, the winner speaks at the next tick, and the last
// state calls the room's winner hook and stays. A shared lead (-2) lets the
// hand end as any other.
TEST(PokerEndOfHand, ADecidedCasinoTournamentStopsTheTable) {
    for (bool bHumanWins : {false, true}) {
        ScriptBench<PokerHoldemPlayScript> b(0, true);
        b.casino.m_bCasinoTournament = true;
        PokerHoldemHandVariables& v = b.game->holdemHand;
        for (int s = 0; s < 7; ++s)
            b.Bank(s, 0);
        const int winner = bHumanWins ? 5 : 2;
        b.Bank(winner, 3000);
        v.nCommentCode = kWin;
        v.nCommentPlayer = winner;
        EXPECT_EQ(b.Run(27), 28);
        EXPECT_EQ(b.Ticks(), 0);
        EXPECT_EQ(b.hooks.roundsEnded, 1);
        EXPECT_EQ(v.nTournamentWinner, winner);
        EXPECT_TRUE(b.casino.requests.empty());
        EXPECT_EQ(b.Run(28), 29);
        const std::vector<Said> said = SaidBy(b);
        ASSERT_EQ(said.size(), 1u);
        if (bHumanWins) {
            EXPECT_NE(said[0].seat, 5);
            EXPECT_EQ(said[0].situation, SITUATION_GENERIC_YOU_WON_TOURNAMENT);
        } else {
            EXPECT_EQ(said[0].seat, 2);
            EXPECT_EQ(said[0].situation, SITUATION_GENERIC_I_WON_TOURNAMENT);
        }
        b.script->SetNextState(-1);
        b.script->ClearTicks();
        b.Run(32);
        EXPECT_EQ(b.hooks.winnerCalls, 1);
        EXPECT_FALSE(b.script->HasTimer());
        EXPECT_TRUE(b.game->IsHandRecorded());
    }
    ScriptBench<PokerHoldemPlayScript> b(0, true);
    b.casino.m_bCasinoTournament = true;
    for (int s = 0; s < 7; ++s)
        b.Bank(s, 0);
    b.Bank(1, 500);
    b.Bank(4, 500);
    b.casino.m_iTournamentRounds = -1; // the rounds are over
    b.game->holdemHand.nCommentCode = 0;
    EXPECT_EQ(b.Run(27), 29);
    EXPECT_EQ(b.game->holdemHand.nTournamentWinner, -2);
}

// In a poker tournament the hand only counts in the room: no winner is asked
// for. A computer winning while it leads outright says so one time in two;
// one that only shares the lead never does.
TEST(PokerEndOfHand, APokerTournamentCountsTheHandAndNamesTheLeader) {
    int leads = 0;
    for (int i = 0; i < 40; ++i) {
        ScriptBench<PokerHoldemPlayScript> b(0, true);
        b.random = Random(uint32_t(50 + i));
        PokerHoldemHandVariables& v = b.game->holdemHand;
        b.Bank(2, 4000);
        v.nTournamentWinner = 3; // from another game: never read in a poker tournament
        v.nCommentCode = kWin;
        v.nCommentPlayer = 2;
        EXPECT_EQ(b.Run(27), 29);
        EXPECT_EQ(b.hooks.roundsEnded, 1);
        EXPECT_EQ(v.nTournamentWinner, -1);
        const std::vector<Said> said = SaidBy(b);
        ASSERT_EQ(said.size(), 1u);
        if (v.nCommentCode == kLead) {
            ++leads;
            EXPECT_EQ(said[0].situation, SITUATION_GENERIC_I_AM_AHEAD_IN_TOURNAMENT);
        } else {
            EXPECT_EQ(v.nCommentCode, kWin);
        }
    }
    EXPECT_GT(leads, 8);
    EXPECT_LT(leads, 32);
    for (int i = 0; i < 20; ++i) {
        ScriptBench<PokerHoldemPlayScript> b(0, true);
        b.random = Random(uint32_t(90 + i));
        b.Bank(2, 4000);
        b.Bank(6, 4000);
        b.game->holdemHand.nCommentCode = kWin;
        b.game->holdemHand.nCommentPlayer = 2;
        b.Run(27);
        EXPECT_EQ(b.game->holdemHand.nCommentCode, kWin);
    }
}

// The closing pause: 1, 2 and 3 seconds at speeds 0, 1 and 2, then 3; the
// step after it, and the last state that books the hand and ends the script.
TEST(PokerEndOfHand, ThePauseFollowsTheSpeedAndTheLastStateEndsTheHand) {
    const int32_t seconds[] = {1, 2, 3, 3, 3};
    for (int speed = 0; speed < 5; ++speed) {
        ScriptBench<PokerStudPlayScript> b(3);
        b.casino.m_iDelay = speed;
        EXPECT_EQ(b.Run(57), 58);
        EXPECT_EQ(b.Ticks(), seconds[speed] * 60) << speed;
        EXPECT_EQ(b.Run(58), 60);
        EXPECT_EQ(b.Ticks(), 0);
    }
    DriverTable t(5, 2);
    ASSERT_FALSE(t.Play().stalled);
    EXPECT_EQ(t.TicksBetween(39, 40), 180);
    EXPECT_EQ(t.TicksBetween(40, 42), 1);
    EXPECT_TRUE(t.Game().IsHandRecorded());
    EXPECT_EQ(t.d.GetRunningScript(), nullptr);
}
