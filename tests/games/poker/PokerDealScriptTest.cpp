// The deal scripts and the start of a hand: who plays and with which pot
// index, where the button goes, the seven-card table limit, the stud antes,
// the order and number of the first cards, the shuffle's sound, and the play
// script's first states (the opponent counts, the never-fold draws, the
// human's cards, their timing).
#include "data/DataIds.h"
#include "tests/games/poker/PokerScriptBench.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

std::vector<int> Numbers(PokerPlayer* p) {
    std::vector<int> v;
    for (int i = p->GetHand()->Size() - 1; i >= 0; --i)
        v.push_back(static_cast<Card*>(p->GetHand()->At(i))->GetNumber());
    return v; // in the order dealt
}

std::vector<int> Numbers(const std::vector<std::string>& cards) {
    std::vector<int> v;
    for (const std::string& c : cards)
        v.push_back(N(c));
    return v;
}

} // namespace

// A seat below one bet unit sits out: not playing, no pot index, no cards;
// the others' pot indexes go on in seat order.
TEST(PokerDealScript, ASeatBelowOneUnitSitsOut) {
    for (int variant : {0, 3, 5}) {
        DriverTable t(variant);
        t.Take({0, 1, 2, 3});
        t.CasinoSeat(1).bankroll = MakeMoney(0, 99);
        ASSERT_TRUE(t.RunUntil(false, 0)) << variant;
        const int32_t statuses[] = {PokerPlayer::ACTIVE, PokerPlayer::NOTPLAYING, PokerPlayer::ACTIVE,
                                    PokerPlayer::ACTIVE};
        const int32_t indexes[] = {0, -1, 1, 2};
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(t.Seat(s)->GetPlayerStatus(), statuses[s]) << variant << " seat " << s;
            EXPECT_EQ(t.Seat(s)->GetPotIndex(), indexes[s]) << variant << " seat " << s;
        }
        EXPECT_EQ(t.Seat(1)->GetHand()->Size(), 0);
        for (int s = 4; s < 8; ++s)
            EXPECT_EQ(t.Seat(s)->GetPotIndex(), -1);
        EXPECT_EQ(t.Game().thePot.GetTotalPlayers(), 3);
    }
}

// The first hand's button goes to the first playing seat after the table's
// first dealer; each later one to the next playing seat, past those sitting out.
TEST(PokerDealScript, TheButtonMovesFromTheFirstDealerToTheNextPlayingSeat) {
    DriverTable t(0);
    t.Take({0, 1, 2, 3, 4, 5, 6, 7});
    const int first = t.Game().GetFirstDealer();
    EXPECT_EQ(t.Game().GetDealerSeat(), -1);
    ASSERT_FALSE(t.Play().stalled);
    const int dealer = (first + 1) % 8;
    EXPECT_EQ(t.Game().GetDealer(), dealer);
    EXPECT_EQ(t.Game().GetDealerSeat(), dealer);
    EXPECT_TRUE(t.Seat(dealer)->IsDealer());
    // The next seat sits this hand out: the button passes it.
    for (int s = 0; s < 8; ++s)
        t.CasinoSeat(s).bankroll = MakeMoney(1000, 0);
    t.CasinoSeat((dealer + 1) % 8).bankroll = MakeMoney(0, 0);
    ASSERT_FALSE(t.Play().stalled);
    EXPECT_EQ(t.Game().GetDealer(), (dealer + 2) % 8);
    EXPECT_FALSE(t.Seat(dealer)->IsDealer());
}

// Eight dealt into seven-card stud: the computer at the dealer's right sits
// out; when that is the human, the next computer to the right; with humans
// only, the seat at the dealer's right.
TEST(PokerDealScript, SevenCardStudDealsSevenOfEight) {
    struct Case {
        int dealer;
        std::vector<int> humans;
        int out;
    } cases[] = {{3, {}, 2}, {0, {}, 7}, {6, {5}, 4}, {6, {5, 4}, 3}, {2, {0, 1, 2, 3, 4, 5, 6, 7}, 1}};
    for (const Case& c : cases) {
        ScriptBench<DealStudScript> b(3);
        for (int s = 0; s < 8; ++s) {
            bool bHuman = false;
            for (int h : c.humans)
                bHuman = bHuman || h == s;
            b.casino.At(b.Seat(s)->GetCasinoPlayer()).kind = bHuman ? KIND_HUMAN_PORTRAIT : KIND_COMPUTER;
        }
        b.game->SetDealerSeat((c.dealer + 7) % 8);
        EXPECT_EQ(b.Run(0), 1);
        EXPECT_EQ(b.game->GetDealer(), c.dealer);
        PokerStudHandVariables& v = b.game->studHand;
        EXPECT_EQ(v.nPlayersDealt, 7);
        EXPECT_EQ(v.nPlayersLeft, 7);
        int index = 0;
        for (int s = 0; s < 8; ++s) {
            if (s == c.out) {
                EXPECT_EQ(b.Seat(s)->GetPlayerStatus(), PokerPlayer::NOTPLAYING) << c.dealer;
                EXPECT_EQ(b.Seat(s)->GetPotIndex(), -1) << c.dealer;
            } else {
                EXPECT_EQ(b.Seat(s)->GetPlayerStatus(), PokerPlayer::ACTIVE) << c.dealer << " seat " << s;
                EXPECT_EQ(b.Seat(s)->GetPotIndex(), index++) << c.dealer << " seat " << s;
            }
        }
    }
}

// The antes leave one player able to bet (the other is all-in on a short
// ante): the excess goes back, no betting follows, and the cards are dealt.
TEST(PokerDealScript, AntesThatLeaveOneBettorStillDealTheHand) {
    DriverTable t(3);
    t.Take({1, 4});
    t.CasinoSeat(4).bankroll = MakeMoney(3, 0);
    t.NextDealer(4);
    ASSERT_TRUE(t.RunUntil(false, 0));
    EXPECT_TRUE(t.Game().studHand.bNoMoreBetting);
    EXPECT_EQ(t.Seat(4)->GetPlayerStatus(), PokerPlayer::ALLIN);
    // Seat 1 paid 5 and had 2 of them back; both hold their two cards.
    EXPECT_EQ(t.Seat(1)->GetBank(), 997);
    EXPECT_EQ(t.Game().thePot.GetTotalPot(), 6);
    EXPECT_EQ(t.Seat(1)->GetHand()->Size(), 2);
    EXPECT_EQ(t.Seat(4)->GetHand()->Size(), 2);
    const PokerHandDriver::Result r = t.PlayOn();
    EXPECT_FALSE(r.stalled);
    EXPECT_EQ(t.Net(1) + t.Net(4), 0);
    EXPECT_EQ(t.Count(4), 0) << "nobody bets";
    EXPECT_EQ(t.Seat(1)->GetHand()->Size(), 7);
}

// The first card goes to the first playing seat after the dealer and each
// round goes round in seat order: five cards each in draw, two in Texas
// hold'em, four in Omaha, two in stud (after the antes).
TEST(PokerDealScript, TheFirstCardsGoRoundFromTheDealersLeft) {
    struct Case {
        int variant;
        std::vector<std::vector<std::string>> hands; // seats 6, 0, 2 (the dealer last)
    } cases[] = {
        {0, {{"As", "Kd"}, {"2c", "3c"}, {"7h", "8h"}}},
        {1, {{"As", "Kd", "Qs", "Jd"}, {"2c", "3c", "4c", "5c"}, {"7h", "8h", "9h", "Th"}}},
        {3, {{"As", "Kd"}, {"2c", "3c"}, {"7h", "8h"}}},
        {5, {{"As", "Kd", "Qs", "Jd", "Ts"}, {"2c", "3c", "4c", "5c", "6c"}, {"7h", "8h", "9h", "Th", "Jh"}}},
    };
    for (const Case& c : cases) {
        DriverTable t(c.variant);
        t.Take({0, 2, 6});
        t.NextDealer(2);
        t.Deal(c.hands);
        ASSERT_TRUE(t.RunUntil(false, 0)) << c.variant;
        EXPECT_EQ(t.Game().GetDealer(), 2);
        EXPECT_EQ(Numbers(t.Seat(6)), Numbers(c.hands[0])) << c.variant;
        EXPECT_EQ(Numbers(t.Seat(0)), Numbers(c.hands[1])) << c.variant;
        EXPECT_EQ(Numbers(t.Seat(2)), Numbers(c.hands[2])) << c.variant;
    }
}

// The hold'em shuffle waits for its sound; with nothing playing the sound
// cues at once and the pot is set up at the next tick.
TEST(PokerDealScript, TheHoldemShuffleWaitsForItsSound) {
    DriverTable t(0);
    ASSERT_TRUE(t.RunUntil(true, 2));
    const auto& s = t.d.GetSounds();
    EXPECT_NE(std::find(s.begin(), s.end(), SND_DECK_SHUFFLED), s.end());
    const auto& states = t.d.GetStates();
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[states.size() - 2].state, 1);
    EXPECT_EQ(states.back().tick - states[states.size() - 2].tick, 1);
}

// One player able to pay: nothing is dealt, the play script goes from its
// first state to its last at the next tick and books the empty hand.
TEST(PokerDealScript, OnePlayerDealsNothing) {
    for (int variant : {0, 3, 5}) {
        DriverTable t(variant);
        t.Take({1, 2});
        t.CasinoSeat(2).bankroll = MakeMoney(0, 0);
        const PokerHandDriver::Result r = t.Play();
        EXPECT_FALSE(r.stalled);
        EXPECT_FALSE(r.played);
        EXPECT_EQ(t.Seat(1)->GetHand()->Size(), 0);
        EXPECT_TRUE(t.Game().IsHandRecorded());
        std::vector<int32_t> play;
        for (const auto& e : t.d.GetStates())
            if (!e.deal) play.push_back(e.state);
        const int32_t last = variant == 0 ? 32 : variant == 3 ? 60 : 42;
        EXPECT_EQ(play, (std::vector<int32_t>{0, last})) << variant;
        EXPECT_EQ(t.TicksBetween(0, last), 1);
    }
}

// The hand's first states: in draw and hold'em the blinds come 8 ticks after
// state 0; in stud state 1 follows at once and the first street 30 ticks later.
TEST(PokerDealScript, TheHandStartsOnTime) {
    for (int variant : {0, 5}) {
        DriverTable t(variant);
        ASSERT_TRUE(t.RunUntil(false, 2));
        EXPECT_EQ(t.TicksBetween(0, 1), 4);
        EXPECT_EQ(t.TicksBetween(0, 2), 8);
    }
    DriverTable t(3);
    ASSERT_TRUE(t.RunUntil(false, 14));
    EXPECT_EQ(t.TicksBetween(0, 1), 1);
    EXPECT_EQ(t.TicksBetween(1, 14), 30);
}

// State 0: every seated player counts every opponent dealt in (itself too);
// a seat sitting out counts but is not counted. Its never-fold flag is drawn
// too: never set at a chance of 0, always at 100.
TEST(PokerDealScript, TheHandStartCountsTheOpponentsAndDrawsTheNeverFoldFlags) {
    for (int32_t chance : {0, 100}) {
        DriverTable t(0);
        t.Take({0, 1, 2});
        t.CasinoSeat(2).bankroll = MakeMoney(0, 0);
        for (int s = 0; s < 3; ++s) {
            t.Seat(s)->SetTournamentNeverFoldChance(chance);
            t.Seat(s)->SetNeverFoldThisHand(chance == 0);
        }
        auto dealt = [&](int counting, int counted, int size) {
            return int(t.Seat(counting)->GetOpponentModel()->ushHoldemHandsDealt[counted][size - 2]);
        };
        const int before[3][3] = {{dealt(0, 0, 2), dealt(0, 1, 2), dealt(0, 2, 2)},
                                  {dealt(1, 0, 2), dealt(1, 1, 2), dealt(1, 2, 2)},
                                  {dealt(2, 0, 2), dealt(2, 1, 2), dealt(2, 2, 2)}};
        const int before3 = dealt(2, 0, 3);
        ASSERT_TRUE(t.RunUntil(false, 1));
        for (int counting = 0; counting < 3; ++counting)
            for (int counted = 0; counted < 3; ++counted)
                EXPECT_EQ(dealt(counting, counted, 2), before[counting][counted] + (counted < 2))
                    << counting << " counts " << counted;
        EXPECT_EQ(dealt(2, 0, 3), before3 + 1); // and at the size one above
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(t.Seat(s)->GetNeverFoldThisHand(), chance == 100) << chance << " seat " << s;
    }
}
