// The hand loop that the simulator and the computer players' tests share: each
// family deals its cards, nobody's chips are lost or made, and one seed plays
// one hand.
#include "games/poker/PokerHandRunner.h"

#include "games/poker/Deck.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHand.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace pokertest;

namespace {

// Everybody stays in to the end: checks and calls only.
class CallingRunner : public PokerHandRunner {
public:
    using PokerHandRunner::PokerHandRunner;

protected:
    Action ChooseAction(int, bool bCanCheck, bool) override { return bCanCheck ? CHECK : CALL; }
    bool WantsBonusPayment(int) override { return false; }
};

int64_t TotalBankrolls(PokerTableCasino& casino) {
    int64_t sum = 0;
    for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp)
        sum += casino.At(cp).bankroll.ToCents();
    return sum;
}

} // namespace

TEST(PokerHandRunnerTest, EachFamilyDealsItsCards) {
    struct Case {
        int variant;
        int players;
        int hand, widow; // cards each player and the widow hold at the end
    } cases[] = {
        {7, 8, 2, 5},  {8, 8, 4, 5},  {10, 7, 7, 0}, {10, 8, 7, 0}, // eight at seven-card stud: seven play
        {12, 6, 5, 0}, {13, 8, 5, 0}, {15, 8, 5, 0}, {20, 5, 4, 4}, {21, 6, 4, 5},
    };
    for (const Case& c : cases) {
        Table t(false, -1);
        t.game->SetShowCards(false);
        t.game->SetVariant(c.variant);
        t.game->SetStakesFromMinimum(10);
        for (int cp = 0; cp < 8; ++cp)
            if (cp >= c.players) t.casino.At(cp).kind = 0;
        CallingRunner runner(*t.game, &t.random);
        PokerHandTally tally;
        const int64_t before = TotalBankrolls(t.casino);
        ASSERT_TRUE(runner.PlayHand(tally));
        EXPECT_EQ(TotalBankrolls(t.casino), before) << c.variant;
        EXPECT_EQ(tally.wagered, tally.returned) << c.variant;
        EXPECT_EQ(tally.uncontested, 0) << c.variant;
        int playing = 0;
        for (int seat = 0; seat < 8; ++seat) {
            PokerPlayer* p = t.game->GetPlayer(seat);
            if (p->GetPotIndex() < 0) continue;
            ++playing;
            EXPECT_EQ(p->GetHand()->Size(), c.hand) << c.variant << " seat " << seat;
        }
        // One deck is 52 cards: at a full table one seat sits a seven-card stud hand out.
        EXPECT_EQ(playing, c.variant == 10 && c.players == 8 ? 7 : c.players) << c.variant;
        EXPECT_EQ(t.game->GetWidow()->GetHand()->Size(), c.widow) << c.variant;
    }
}

namespace {

// Third street at fixed limit: the bring-in is called round to its poster,
// who bets; the next seat that may raise does, once. The rest call or check.
class BetOverTheBringInRunner : public CallingRunner {
public:
    using CallingRunner::CallingRunner;
    int32_t raiseMinimum = -1, raiseMaximum = -1;

protected:
    Action ChooseAction(int seat, bool bCanCheck, bool bCanRaise) override {
        if (GetBettingRound() == 1 && bCanCheck && !m_bBet) return m_bBet = true, BET;
        if (GetBettingRound() == 1 && m_bBet && bCanRaise && !m_bRaised)
            return m_bRaised = m_bRaising = true, RAISE;
        return CallingRunner::ChooseAction(seat, bCanCheck, bCanRaise);
    }
    int32_t ChooseAmount(int, int32_t lMinimum, int32_t lMaximum) override {
        if (m_bRaising) raiseMinimum = lMinimum, raiseMaximum = lMaximum, m_bRaising = false;
        return lMinimum;
    }

private:
    bool m_bBet = false, m_bRaised = false, m_bRaising = false;
};

} // namespace

// Bets of 10 and 20, a bring-in of 5: once the poster has bet over his called
// bring-in there is nothing left to complete, and the raise is a whole 10.
TEST(PokerHandRunnerTest, ARaiseOverABetOnTheCalledBringInIsAWholeBet) {
    Table t(false, -1);
    t.game->SetShowCards(false);
    t.game->SetVariant(10);
    t.game->SetLimitType(PokerGame::FIXED_LIMIT);
    t.game->SetStakesFromMinimum(10);
    for (int cp = 3; cp < 8; ++cp)
        t.casino.At(cp).kind = 0;
    BetOverTheBringInRunner runner(*t.game, &t.random);
    PokerHandTally tally;
    ASSERT_TRUE(runner.PlayHand(tally));
    EXPECT_EQ(runner.raiseMinimum, 10);
    EXPECT_EQ(runner.raiseMaximum, 10);
    EXPECT_EQ(tally.wagered, tally.returned);
}

// The seven casino games at fixed limit are dealt by the table's own scripts:
// the hand loop refuses them and moves nothing.
TEST(PokerHandRunnerTest, TheCasinoGamesAreNotDealtHere) {
    for (int v = 0; v < PokerGame::NUM_CASINO_GAMES; ++v) {
        Table t(false, -1);
        t.game->SetShowCards(false);
        t.game->SetVariant(v);
        t.game->SetStakesFromMinimum(10);
        const int64_t before = TotalBankrolls(t.casino);
        PokerHandRunner runner(*t.game, &t.random);
        PokerHandTally tally;
        zeltest::LogCapture log;
        EXPECT_FALSE(runner.PlayHand(tally)) << v;
        EXPECT_TRUE(log.Contains("Assert:"));
        EXPECT_EQ(tally.hands, 0);
        EXPECT_EQ(TotalBankrolls(t.casino), before);
        EXPECT_EQ(t.game->GetPlayer(0)->GetHand()->Size(), 0);
    }
}

TEST(PokerHandRunnerTest, RandomHandsKeepEveryChipAndRepeatFromASeed) {
    auto play = [](int variant, uint32_t seed) {
        Table t(false, -1);
        t.game->SetShowCards(false);
        t.game->SetVariant(variant);
        t.game->SetStakesFromMinimum(4);
        t.game->SeedDeck(seed);
        Random random(seed);
        PokerHandRunner runner(*t.game, &random);
        PokerHandTally total;
        for (int h = 0; h < 60; ++h) {
            // Stacks from one chip to deep, so that all-ins come at several levels.
            for (int cp = 0; cp < 8; ++cp)
                t.casino.At(cp).bankroll = MakeMoney(1 + int32_t(random.Get(h % 3 == 0 ? 6 : 300)), 0);
            const int64_t start = TotalBankrolls(t.casino);
            PokerHandTally one;
            runner.PlayHand(one);
            EXPECT_EQ(TotalBankrolls(t.casino), start) << variant << " hand " << h;
            EXPECT_EQ(one.unbalanced, 0);
            total.Merge(one);
        }
        return total;
    };
    zeltest::LogCapture log;
    // The seven casino games at fixed limit are the table's scripts' (PokerHandDriverTest).
    for (int v = PokerGame::NUM_CASINO_GAMES; v < PokerGame::NUM_VARIANTS; ++v) {
        PokerHandTally a = play(v, 11), b = play(v, 11);
        EXPECT_EQ(a.wagered, a.returned) << v;
        EXPECT_EQ(a.wagered, b.wagered) << v;
        EXPECT_EQ(a.levels, b.levels) << v;
        EXPECT_GT(a.sideLevels, 0) << v;
    }
    EXPECT_FALSE(log.Contains("Assert:")) << log.All();
}

namespace {

// Checks and calls only, with the table's special steps scripted and watched.
class ScriptedRunner : public CallingRunner {
public:
    using CallingRunner::CallingRunner;
    bool bMatch = true;
    bool bOpen = false;
    int redeals = 0;
    std::vector<int> matchStreets;
    int32_t expectedMatch = -1; // the pot a matching seat must pay
    std::vector<int32_t> matchesPaid;
    int64_t in[8] = {};
    bool bQueenShown = false;
    int queensInTheHole = 0;
    int firstRounds = 0;         // deals whose first betting round was played
    std::vector<bool> dealsSeen; // each deal: a seat that could open was asked
    bool bRoundCounted = false;
    using PokerHandRunner::GetAnteMultiplier;

protected:
    Action ChooseAction(int seat, bool bCanCheck, bool bCanRaise) override {
        if (GetBettingRound() == 1 && !bRoundCounted) {
            ++firstRounds, bRoundCounted = true;
            dealsSeen.push_back(false);
        }
        if (bOpen && bCanCheck && GetBettingRound() == 1 && m_oGame.GetGameType() == PokerGame::DRAWPOKER) {
            PokerHandValue v;
            m_oGame.GetPlayer(seat)->GetPokerHand().Evaluate(v, true, true, true, true, false, false, false);
            if (!(v < PokerHandValue(OnePair, JackValue))) dealsSeen.back() = true;
        }
        if (bOpen && bCanCheck) return BET;
        return CallingRunner::ChooseAction(seat, bCanCheck, bCanRaise);
    }
    bool MatchesPot(int seat, int street) override {
        PokerPlayer* p = m_oGame.GetPlayer(seat);
        // The card just dealt is a three (in the second row when a four brought
        // it), and the street counts the seat's cards of the first row.
        auto isThree = [](zelList* row) {
            return row->Size() > 0 && static_cast<Card*>(row->At(0))->GetNumber() % 13 == 2;
        };
        EXPECT_TRUE(isThree(p->GetHand()) || isThree(p->GetHandSecondRow()));
        EXPECT_EQ(p->GetHand()->Size(), street);
        matchStreets.push_back(street);
        if (bMatch) expectedMatch = std::min(m_oGame.thePot.GetTotalPot(), p->GetBank());
        return bMatch;
    }
    void OnChips(int position, int32_t chipsIn, int32_t) override {
        in[position] += chipsIn;
        if (expectedMatch >= 0 && chipsIn > 0) {
            matchesPaid.push_back(chipsIn);
            EXPECT_EQ(chipsIn, expectedMatch);
            expectedMatch = -1;
        }
    }
    void OnRedealt() override { ++redeals, bRoundCounted = false; }
    void OnShown(int position) override {
        PokerPlayer* p = m_oGame.GetPlayer(m_oGame.GetPlayerWithPotIndex(position));
        const PokerCard queen(QueenRank, SpadesSuit);
        bQueenShown = bQueenShown || p->GetLogicalStudHandShowing().ContainsCard(queen);
        queensInTheHole += p->GetPokerHand().ContainsCard(queen);
    }
};

void SeatPlayers(Table& t, int players, int32_t dollars) {
    for (int cp = 0; cp < 8; ++cp) {
        t.casino.At(cp).kind = cp < players ? t.casino.At(cp).kind : 0;
        t.casino.At(cp).bankroll = MakeMoney(dollars, 0);
    }
}

} // namespace

// Nobody opens a jackpots deal: it is dealt again with the ante doubled,
// 5, 10, 20 and 40 chips, until the 80 asked puts both 100-chip stacks all-in.
TEST(PokerHandRunnerTest, AJackpotsDealNobodyOpensIsDealtAgainWithDoubledAntes) {
    struct Case {
        int players;
        int64_t wagered;
    } cases[] = {{2, 200}, {3, 300}};
    for (const Case& c : cases) {
        Table t(false, -1);
        t.game->SetShowCards(false);
        t.game->SetVariant(14);
        t.game->SetStakesFromMinimum(10);
        SeatPlayers(t, c.players, 100);
        ScriptedRunner runner(*t.game, &t.random);
        PokerHandTally tally;
        ASSERT_TRUE(runner.PlayHand(tally));
        EXPECT_EQ(runner.redeals, 4) << c.players;
        EXPECT_EQ(runner.GetAnteMultiplier(), 16) << c.players;
        EXPECT_EQ(tally.wagered, c.wagered) << c.players;
        EXPECT_EQ(tally.wagered, tally.returned);
    }
}

// Seats that bet whenever they may: a jackpots deal is opened only by a pair
// of jacks or better, so a deal where nobody holds one is passed out; each
// deal took its ante once (5 from each seat, then 10, 20 ...).
TEST(PokerHandRunnerTest, OnlyJacksOrBetterOpenAJackpotsDeal) {
    int passedOut = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Table t(false, -1);
        t.game->SetShowCards(false);
        t.game->SetVariant(14);
        t.game->SetStakesFromMinimum(10);
        t.game->SeedDeck(seed);
        SeatPlayers(t, 3, 2000);
        ScriptedRunner runner(*t.game, &t.random);
        runner.bOpen = true;
        PokerHandTally tally;
        ASSERT_TRUE(runner.PlayHand(tally));
        EXPECT_EQ(tally.wagered, tally.returned);
        // Each deal's first round: who could open, and whether anyone did.
        ASSERT_EQ(runner.dealsSeen.size(), size_t(runner.redeals + 1)) << seed;
        for (size_t d = 0; d < runner.dealsSeen.size(); ++d) {
            const bool bLast = d + 1 == runner.dealsSeen.size();
            EXPECT_EQ(runner.dealsSeen[d], bLast) << seed << " deal " << d;
        }
        EXPECT_EQ(runner.GetAnteMultiplier(), 1 << runner.redeals);
        int64_t antes = 0;
        for (int d = 0; d <= runner.redeals; ++d)
            antes += 3 * 5 * (1 << d);
        // ... and the opening bet on top of them.
        EXPECT_GT(runner.in[0] + runner.in[1] + runner.in[2], antes) << seed;
        passedOut += runner.redeals;
    }
    EXPECT_GT(passedOut, 0);
}

// A three face up in the threes-and-nines game: the seat matches the pot
// (paying what the pot holds, or its whole bank) or folds. Heads-up with
// checks and calls only, the pot holds the 10 chips of antes on third street
// and 20 once the bring-in of 5 is called: a deep seat matches with 10 or
// 20; a 12-chip seat with its last 7, or with the 2 left after the bring-in,
// all-in. A fold gives the other seat the pot.
TEST(PokerHandRunnerTest, AThreeFaceUpMatchesThePotOrFolds) {
    struct Case {
        bool match;
        int32_t stack;
        int32_t paidOnThird, paidLater; // what the first match pays
    } cases[] = {{false, 500, 0, 0}, {true, 500, 10, 20}, {true, 12, 7, 2}};
    for (const Case& c : cases) {
        int hands = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            Table t(false, -1);
            t.game->SetShowCards(false);
            t.game->SetVariant(16);
            t.game->SetStakesFromMinimum(10);
            t.game->SeedDeck(seed);
            SeatPlayers(t, 2, c.stack);
            ScriptedRunner runner(*t.game, &t.random);
            runner.bMatch = c.match;
            PokerHandTally tally;
            ASSERT_TRUE(runner.PlayHand(tally));
            EXPECT_EQ(tally.wagered, tally.returned);
            for (int street : runner.matchStreets)
                EXPECT_TRUE(street >= 3 && street <= 6) << street;
            if (runner.matchStreets.empty()) continue;
            ++hands;
            const bool bThird = runner.matchStreets.front() == 3;
            if (!c.match) {
                EXPECT_EQ(runner.matchStreets.size(), 1u);
                EXPECT_EQ(tally.uncontested, 1);
                EXPECT_EQ(tally.wagered, bThird ? 10 : 20);
            } else {
                ASSERT_EQ(runner.matchesPaid.size(), runner.matchStreets.size());
                EXPECT_EQ(runner.matchesPaid.front(), bThird ? c.paidOnThird : c.paidLater) << c.stack;
                EXPECT_EQ(tally.uncontested, 0);
                // All-in heads-up: the betting is over, so no later three is asked.
                if (c.stack == 12) {
                    EXPECT_EQ(runner.matchesPaid.size(), 1u);
                }
            }
        }
        EXPECT_GT(hands, 2) << c.match << " " << c.stack;
    }
}

// The queen of spades dealt face up kills the deal: the cards are dealt
// again and the pot stays. Six seats, checks and calls only: the antes of 5
// are taken once, and every deal that reaches its first betting round adds
// the bring-in of 5 and five calls of it. In the hole she plays on.
TEST(PokerHandRunnerTest, TheQueenOfSpadesFaceUpDealsTheHandAgain) {
    for (int variant : {18, 19}) {
        int redeals = 0, inTheHole = 0;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            Table t(false, -1);
            t.game->SetShowCards(false);
            t.game->SetVariant(variant);
            t.game->SetStakesFromMinimum(10);
            t.game->SeedDeck(seed);
            SeatPlayers(t, 6, 500);
            ScriptedRunner runner(*t.game, &t.random);
            PokerHandTally tally;
            ASSERT_TRUE(runner.PlayHand(tally));
            EXPECT_FALSE(runner.bQueenShown) << variant << " seed " << seed;
            EXPECT_EQ(tally.wagered, 6 * 5 + runner.firstRounds * 6 * 5) << variant << " seed " << seed;
            EXPECT_EQ(tally.wagered, tally.returned);
            redeals += runner.redeals;
            inTheHole += runner.queensInTheHole;
        }
        EXPECT_GT(redeals, 0) << variant;
        EXPECT_GT(inTheHole, 0) << variant;
    }
}

namespace {

// Passes its first three cards dealt and keeps the five it holds in front,
// the newest first; remembers what it passed and what the receiver holds.
class PassingRunner : public CallingRunner {
public:
    using CallingRunner::CallingRunner;
    std::map<int, std::vector<Card*>> passed, afterPass, kept;

protected:
    void ChooseCardsToPass(int seat, int32_t positions[3]) override {
        zelList* hand = m_oGame.GetPlayer(seat)->GetHand();
        positions[0] = 6, positions[1] = 5, positions[2] = 4;
        for (int i : {6, 5, 4})
            passed[seat].push_back(static_cast<Card*>(hand->At(i)));
    }
    void ChooseArrangement(int seat, bool abDrop[7], int16_t ashOrder[7]) override {
        zelList* hand = m_oGame.GetPlayer(seat)->GetHand();
        for (int i = 0; i < hand->Size(); ++i)
            afterPass[seat].push_back(static_cast<Card*>(hand->At(i)));
        // Entry i is list position 6 - i: drop the last two positions and keep
        // positions 0-4 in their order.
        for (int i = 0; i < 7; ++i)
            abDrop[i] = i < 2, ashOrder[i] = int16_t(i < 2 ? -1 : 6 - i);
        for (int pos = 0; pos < 5; ++pos)
            kept[seat].push_back(static_cast<Card*>(hand->At(pos)));
    }
};

} // namespace

// Eight seated, seven play; each passes three cards to the next seat in
// and keeps five of the seven it then holds, in the order it chose.
TEST(PokerHandRunnerTest, TheTrashPassGamePassesThreeAndKeepsFive) {
    Table t(false, -1);
    t.game->SetShowCards(false);
    t.game->SetVariant(22);
    t.game->SetStakesFromMinimum(10);
    PassingRunner runner(*t.game, &t.random);
    PokerHandTally tally;
    ASSERT_TRUE(runner.PlayHand(tally));
    EXPECT_EQ(tally.wagered, tally.returned);
    std::vector<int> in;
    for (int seat = 0; seat < 8; ++seat)
        if (t.game->GetPlayer(seat)->GetPotIndex() >= 0) in.push_back(seat);
    ASSERT_EQ(in.size(), 7u);
    // The seat to the dealer's right sat out, or the next one when that is the human's.
    const int dealer = t.game->GetDealer();
    int out = (dealer + 7) % 8;
    if (t.game->GetPlayer(out)->GetPlayerKind() == 2) out = (dealer + 6) % 8;
    EXPECT_LT(t.game->GetPlayer(out)->GetPotIndex(), 0);
    for (size_t k = 0; k < in.size(); ++k) {
        const int seat = in[k], from = in[(k + in.size() - 1) % in.size()];
        ASSERT_EQ(runner.afterPass[seat].size(), 7u);
        // The three cards of the seat before it are the newest of its seven.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(std::find(runner.afterPass[seat].begin(), runner.afterPass[seat].begin() + 3,
                                  runner.passed[from][size_t(i)]) != runner.afterPass[seat].begin() + 3);
        zelList* hand = t.game->GetPlayer(seat)->GetHand();
        ASSERT_EQ(hand->Size(), 5);
        for (int pos = 0; pos < 5; ++pos)
            EXPECT_EQ(hand->At(pos), runner.kept[seat][size_t(pos)]);
    }
}

TEST(PokerHandRunnerTest, PassesAndArrangementsOutsideTheRulesAreRefused) {
    struct Pass {
        int32_t positions[3];
        int size;
        bool legal;
    } passes[] = {
        {{6, 5, 4}, 7, true},  {{2, 1, 0}, 7, true},  {{4, 5, 6}, 7, false},  {{6, 6, 4}, 7, false},
        {{7, 5, 4}, 7, false}, {{6, 5, 4}, 6, false}, {{2, 1, -1}, 7, false},
    };
    for (const Pass& p : passes)
        EXPECT_EQ(PokerHandRunner::IsLegalPass(p.positions, p.size), p.legal)
            << p.positions[0] << p.positions[1] << p.positions[2] << " of " << p.size;
    struct Arrangement {
        bool drop[7];
        int16_t order[7];
        bool legal;
    } arrangements[] = {
        {{true, true, false, false, false, false, false}, {-1, -1, 0, 1, 2, 3, 4}, true},
        {{false, false, false, false, false, true, true}, {4, 2, 0, 1, 3, -1, -1}, true},
        {{true, true, true, false, false, false, false}, {-1, -1, -1, 0, 1, 2, 3}, false}, // three dropped
        {{true, false, false, false, false, false, false}, {-1, 0, 1, 2, 3, 4, 4}, false}, // one dropped
        {{true, true, false, false, false, false, false},
         {-1, 2, 0, 1, 2, 3, 4},
         false}, // dropped with an order
        {{true, true, false, false, false, false, false}, {-1, -1, 0, 1, 1, 3, 4}, false}, // an order twice
        {{true, true, false, false, false, false, false}, {-1, -1, 0, 1, 2, 3, 5}, false}, // an order past 4
    };
    for (const Arrangement& a : arrangements)
        EXPECT_EQ(PokerHandRunner::IsLegalArrangement(a.drop, a.order), a.legal)
            << a.order[0] << a.order[1] << a.order[2] << a.order[3] << a.order[4] << a.order[5] << a.order[6];
}

namespace {

// Heads-up, the first to act bets and the other calls: every round is bet.
class WidowRoundsRunner : public CallingRunner {
public:
    using CallingRunner::CallingRunner;
    struct Seen {
        int round, shown, widowSize;
    };
    std::vector<Seen> actions, declarations;
    std::map<int, int32_t> maxByRound; // the largest bet a round allows

protected:
    Action ChooseAction(int, bool bCanCheck, bool) override {
        actions.push_back({GetBettingRound(), GetWidowCardsShown(), m_oGame.GetWidow()->GetHand()->Size()});
        return bCanCheck ? BET : CALL;
    }
    int32_t ChooseAmount(int, int32_t lMinimum, int32_t lMaximum) override {
        maxByRound[GetBettingRound()] = lMaximum;
        return lMinimum;
    }
    void DeclareCrossWidow(int seat, int32_t& declaration, bool& bSecondLine) override {
        declarations.push_back(
            {GetBettingRound(), GetWidowCardsShown(), m_oGame.GetWidow()->GetHand()->Size()});
        PokerHandRunner::DeclareCrossWidow(seat, declaration, bSecondLine);
    }
};

// A card number from its rank (ace 1 .. king 13) and suit.
int32_t C(int rank, char suit) {
    const int s = suit == 's' ? 0 : suit == 'c' ? 1 : suit == 'd' ? 2 : 3;
    return s * 13 + rank - 1;
}

// The deck stacked after the shuffle: the first eight cards go to A and B in
// turn (A is first from the dealer's left), then the widow in its deal order.
class StackedRunner : public CallingRunner {
public:
    using CallingRunner::CallingRunner;
    std::vector<int32_t> a, b, widow;
    int32_t declA = 0, declB = 0;
    bool lineA = false, lineB = false;
    int64_t in[8] = {}, out[8] = {};

    int SeatOfA() const {
        for (int seat = 0; seat < 8; ++seat) {
            zelList* hand = m_oGame.GetPlayer(seat)->GetHand();
            for (int i = 0; hand && i < hand->Size(); ++i)
                if (static_cast<Card*>(hand->At(i))->GetNumber() == a[0]) return seat;
        }
        return -1;
    }

protected:
    void OnHandDealt(const std::vector<int>&) override {
        std::vector<int32_t> order;
        for (size_t i = 0; i < a.size(); ++i)
            order.push_back(a[i]), order.push_back(b[i]);
        order.insert(order.end(), widow.begin(), widow.end());
        Deck* deck = m_oGame.GetDeck();
        for (int i = 0; i < int(order.size()); ++i)
            for (int j = i; j < deck->Size(); ++j)
                if (deck->At(j)->GetNumber() == order[size_t(i)]) {
                    Card* c = deck->At(i);
                    deck->SetAt(i, deck->At(j));
                    deck->SetAt(j, c);
                    break;
                }
    }
    void DeclareCrossWidow(int seat, int32_t& declaration, bool& bSecondLine) override {
        const bool bA = seat == SeatOfA();
        declaration = bA ? declA : declB;
        bSecondLine = bA ? lineA : lineB;
    }
    void OnChips(int position, int32_t chipsIn, int32_t chipsOut) override {
        const int seat = m_oGame.GetPlayerWithPotIndex(position);
        in[seat] += chipsIn, out[seat] += chipsOut;
    }
};

// Plays one stacked heads-up hand of the variant; answers A's share of the
// pot in halves (0, 1 or 2) and checks that the chips balance.
int HalvesToA(StackedRunner& runner, Table& t) {
    PokerHandTally tally;
    EXPECT_TRUE(runner.PlayHand(tally));
    const int sa = runner.SeatOfA();
    EXPECT_GE(sa, 0);
    if (sa < 0) return -1;
    int sb = -1;
    for (int seat = 0; seat < 8; ++seat)
        if (seat != sa && t.game->GetPlayer(seat)->GetPotIndex() >= 0) sb = seat;
    EXPECT_GE(sb, 0);
    if (sb < 0) return -1;
    EXPECT_EQ(runner.in[sa], runner.in[sb]);
    const int64_t pot = runner.in[sa] + runner.in[sb];
    EXPECT_EQ(runner.out[sa] + runner.out[sb], pot);
    EXPECT_EQ(tally.uncontested, 0);
    return runner.out[sa] * 2 % pot == 0 ? int(runner.out[sa] * 2 / pot) : -1;
}

} // namespace

// The suit split and the cross widow hold the whole widow face down from the
// deal and turn a card before each later betting round: five rounds seeing
// 0-4 cards, six seeing 0-5; the late limit from the second (third) card on.
// The cross widow's seats declare once, after the last round.
TEST(PokerHandRunnerTest, TheTurnedWidowsShowACardEachBettingRound) {
    struct Case {
        int variant, cards, lateFrom;
    } cases[] = {{20, 4, 2}, {21, 5, 3}};
    for (const Case& c : cases) {
        Table t(false, -1);
        t.game->SetShowCards(false);
        t.game->SetVariant(c.variant);
        t.game->SetStakesFromMinimum(10);
        t.game->SetSpreadMaximumEarly(50);
        t.game->SetSpreadMaximumLate(100);
        SeatPlayers(t, 2, 1000);
        WidowRoundsRunner runner(*t.game, &t.random);
        PokerHandTally tally;
        ASSERT_TRUE(runner.PlayHand(tally));
        EXPECT_EQ(tally.wagered, tally.returned);
        ASSERT_FALSE(runner.actions.empty());
        EXPECT_EQ(runner.actions.back().round, c.cards + 1) << c.variant;
        for (const auto& s : runner.actions) {
            EXPECT_EQ(s.shown, s.round - 1) << c.variant << " round " << s.round;
            EXPECT_EQ(s.widowSize, c.cards) << c.variant << " round " << s.round;
        }
        ASSERT_EQ(runner.maxByRound.size(), size_t(c.cards + 1)) << c.variant;
        for (const auto& [round, lMax] : runner.maxByRound)
            EXPECT_EQ(lMax, round - 1 >= c.lateFrom ? 100 : 50) << c.variant << " round " << round;
        if (c.variant == 21) {
            ASSERT_EQ(runner.declarations.size(), 2u);
            for (const auto& d : runner.declarations)
                EXPECT_EQ(d.shown, 5);
        } else {
            EXPECT_TRUE(runner.declarations.empty());
            EXPECT_GE(t.game->GetSuitSplitPosition(), 1);
            EXPECT_LE(t.game->GetSuitSplitPosition(), 4);
        }
    }
}

// The cross widow's showdown, worked by hand. A: Ah 5s 7c 8d, B: Qh Qd Js 9c;
// the cross top 3c, left Ks, bottom 4h, right Kc, centre 2d. On the vertical
// line (3c 4h 2d) A has the wheel: a five-high straight for high, 5-4-3-2-A
// for low; on the horizontal (Ks Kc 2d) a pair of kings and 8-7-5-2-A. B's
// best high is kings and queens (horizontal), its best low J-9-4-3-2
// (vertical). Both ways on a line must win both halves with that line.
TEST(PokerHandRunnerTest, TheCrossWidowSettlesByTheDeclarations) {
    const int32_t H = PokerPot::DECLAREHIGH, L = PokerPot::DECLARELOW, B = PokerPot::DECLAREHIGHLOW;
    struct Case {
        int32_t declA;
        bool lineA;
        int32_t declB;
        bool lineB;
        int halvesToA;
    } cases[] = {
        {B, false, H, false, 2}, // the wheel line both ways: straight over two pair, and the low
        {B, true, H, false, 0},  // the kings line both ways loses the high to two pair: nothing
        {L, false, H, false, 1}, // one half each
        {H, true, H, false, 2},  // high takes the better line, whichever is named
        {L, true, L, false, 2},  // low takes the better line: the wheel
        {B, true, L, false, 2},  // the kings line unopposed for high, 8-low under J-low
        {B, false, B, true, 2},  // both both ways: A's line wins each half
    };
    for (const Case& c : cases) {
        Table t(false, -1);
        t.game->SetShowCards(false);
        t.game->SetVariant(21);
        t.game->SetStakesFromMinimum(10);
        SeatPlayers(t, 2, 1000);
        StackedRunner runner(*t.game, &t.random);
        runner.a = {C(1, 'h'), C(5, 's'), C(7, 'c'), C(8, 'd')};
        runner.b = {C(12, 'h'), C(12, 'd'), C(11, 's'), C(9, 'c')};
        runner.widow = {C(3, 'c'), C(13, 's'), C(4, 'h'), C(13, 'c'), C(2, 'd')};
        runner.declA = c.declA, runner.lineA = c.lineA, runner.declB = c.declB, runner.lineB = c.lineB;
        EXPECT_EQ(HalvesToA(runner, t), c.halvesToA)
            << "A " << c.declA << "/" << c.lineA << " B " << c.declB << "/" << c.lineB;
    }
}

// The suit split's widow is one suit in one direction, so the split does not
// hang on the split card's place: the high hand takes one half, the best own
// card of the suit the other (the ace is the lowest in the low direction).
TEST(PokerHandRunnerTest, TheSuitSplitPaysTheHighHandAndTheSplitCard) {
    struct Case {
        std::vector<int32_t> a, b, widow;
        int halvesToA;
    } cases[] = {
        // Qh-high straight flush for A, Kh the top heart for B.
        {{C(12, 'h'), C(7, 'h'), C(2, 'c'), C(3, 'c')},
         {C(13, 'h'), C(4, 's'), C(5, 's'), C(6, 'd')},
         {C(8, 'h'), C(9, 'h'), C(10, 'h'), C(11, 'h')},
         1},
        // Kh for A makes the king-high straight flush and the top heart.
        {{C(13, 'h'), C(12, 'h'), C(2, 'c'), C(3, 'c')},
         {C(7, 'h'), C(4, 's'), C(5, 's'), C(6, 'd')},
         {C(8, 'h'), C(9, 'h'), C(10, 'h'), C(11, 'h')},
         2},
        // Low spades: B's six-high straight flush, A's ace the lowest spade.
        {{C(1, 's'), C(13, 'd'), C(13, 'h'), C(13, 'c')},
         {C(5, 's'), C(5, 'h'), C(5, 'd'), C(7, 's')},
         {C(2, 's'), C(3, 's'), C(4, 's'), C(6, 's')},
         1},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            Table t(false, -1);
            t.game->SetShowCards(false);
            t.game->SetVariant(20);
            t.game->SetStakesFromMinimum(10);
            t.game->SeedDeck(seed);
            t.random = Random(seed);
            SeatPlayers(t, 2, 1000);
            StackedRunner runner(*t.game, &t.random);
            runner.a = c.a, runner.b = c.b, runner.widow = c.widow;
            EXPECT_EQ(HalvesToA(runner, t), c.halvesToA)
                << "A " << c.a[0] << " split position " << t.game->GetSuitSplitPosition();
        }
    }
}
