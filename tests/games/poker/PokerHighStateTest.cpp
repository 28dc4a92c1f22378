// The hand state of the table-driven high valuation, and the evaluation loops
// built on it against the loops they replaced.
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerReference.h"
#include "tests/games/poker/PokerTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace pokertest;
using PokerEvaluator::MakeKey;
using PokerEvaluator::PokerHighState;

namespace {

const uint8_t* Bytes(const PokerHand& h) {
    return pokerref::Bytes(h);
}

PokerHighState StateOf(const PokerHand& h) {
    PokerHighState st;
    for (short i = 0; i < h.Size(); ++i)
        st.Add(h.GetCard(i).GetByte());
    return st;
}

// Shuffled decks drawn from one generator.
struct Dealer {
    std::mt19937 rng;
    explicit Dealer(unsigned seed) : rng(seed) {}
    std::vector<PokerHand> Deal(std::initializer_list<int> sizes) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[size_t(i)] = i;
        std::shuffle(deck.begin(), deck.end(), rng);
        std::vector<PokerHand> hands;
        size_t at = 0;
        for (int n : sizes) {
            PokerHand h;
            for (int i = 0; i < n; ++i)
                h.AddCard(PokerCard::FromByte(DeckByte(deck[at++])));
            hands.push_back(h);
        }
        return hands;
    }
};

} // namespace

TEST(PokerHighState, ValuesHandsBuiltCardByCard) {
    struct Case {
        const char* hand;
        uint32_t key;
    } cases[] = {
        {"", MakeKey(NoPair, 0)},
        {"Kd", MakeKey(NoPair, 13)},
        {"7c 7d", MakeKey(OnePair, 7)},
        {"9s 9h 9d 9c", MakeKey(FourOfAKind, 9)},
        {"As Ks Qs Js Ts", MakeKey(StraightFlush, 14)},
        {"5d 4d 3d 2d Ad", MakeKey(StraightFlush, 5)},
        {"As Jd 8c 5h 3s", MakeKey(NoPair, 14, 11, 8, 5, 3)},
        // Six or seven of a suit: the straight flush among them, else its five highest.
        {"6h 7h 8h 9h Th Jc 2h", MakeKey(StraightFlush, 10)},
        {"Kh Th 8h 4h 2h 3h 9c", MakeKey(Flush, 13, 10, 8, 4, 3)},
        // Three pairs keep the best kicker; two triples make the best full house.
        {"As Ah Ks Kh 5s 5h Qd", MakeKey(TwoPair, 14, 13, 12)},
        {"9s 9h 9d 5s 5h 5d 2c", MakeKey(FullHouse, 9, 5)},
        {"5s 4h 3d 2c Ah Kd Kc", MakeKey(Straight, 5)},
        {"7s 7h 7d 7c Kh Kd Ks", MakeKey(FourOfAKind, 7, 13)},
    };
    for (const Case& c : cases) {
        PokerHand h = Hand(c.hand);
        EXPECT_EQ(StateOf(h).Value(), c.key) << c.hand;
        EXPECT_EQ(StateOf(h).Count(), h.Size()) << c.hand;
        // The order the cards come in does not matter.
        PokerHand reversed;
        for (short i = h.Size(); i-- > 0;)
            reversed.AddCard(h.GetCard(i));
        EXPECT_EQ(StateOf(reversed).Value(), c.key) << c.hand;
        if (h.Size() == 7) {
            EXPECT_EQ(PokerHighState::ValueOfSeven(Bytes(h), PokerEvaluator::HighTables()), c.key);
        }
    }
}

TEST(PokerHighState, JoinsABoardAndAHolding) {
    PokerHighState board = StateOf(Hand("Qs Js Ts 4d 4c")), holding = StateOf(Hand("As Ks"));
    EXPECT_EQ((board + holding).Value(), MakeKey(StraightFlush, 14));
    EXPECT_EQ((board + holding).Count(), 7);
    EXPECT_EQ((board + StateOf(Hand("4s 4h"))).Value(), MakeKey(FourOfAKind, 4, 12));
    EXPECT_FALSE(board.Shares(holding));
    EXPECT_TRUE(board.Shares(StateOf(Hand("Qs 2c"))));
}

TEST(PokerHighState, WildCardsBugsAndLongHandsTakeTheFullValuation) {
    struct Case {
        const char* hand;
        uint32_t key;
    } cases[] = {
        {"W As Ah Ad Ac", MakeKey(FiveOfAKind, 14)},
        {"B Ks Qs Js Ts", MakeKey(StraightFlush, 14)},
        {"9s 9h 5d 5c W 2h Kd", MakeKey(FullHouse, 9, 5)},
        {"B Kh 7d 4c 2s", MakeKey(NoPair, 14, 13, 7, 4, 2)},
        // Eight and nine cards: a flush no longer settles it, four of a kind beats it.
        {"As Ah Ad Ac Ks Kh Kd Kc Qs", MakeKey(FourOfAKind, 14, 13)},
        {"2s 5s 7s 9s Js 9h 9d 9c", MakeKey(FourOfAKind, 9, 11)},
    };
    for (const Case& c : cases) {
        PokerHand h = Hand(c.hand);
        EXPECT_EQ(StateOf(h).Value(), c.key) << c.hand;
        EXPECT_EQ(PokerEvaluator::HighOf(Bytes(h), h.Size()), c.key) << c.hand;
    }
}

TEST(PokerHighState, CheckedAddRefusesRepeatsAndBytesThatAreNoCard) {
    auto checked = [](std::initializer_list<uint8_t> bytes) {
        PokerHighState st;
        std::vector<uint8_t> v(bytes);
        return st.AddChecked(v.data(), int(v.size()));
    };
    const uint8_t aceOfSpades = Card("As").GetByte();
    EXPECT_TRUE(checked({aceOfSpades, Card("Ah").GetByte(), PokerWildByte, PokerWildByte, PokerBugByte}));
    EXPECT_FALSE(checked({aceOfSpades, Card("Kd").GetByte(), aceOfSpades}));
    EXPECT_FALSE(checked({aceOfSpades, 0x0F}));
    EXPECT_FALSE(checked({0xFF}));
    // Such hands keep their values from the full valuation.
    const uint8_t twice[] = {aceOfSpades, aceOfSpades, Card("Kd").GetByte()};
    EXPECT_EQ(PokerEvaluator::HighOf(twice, 3), PokerEvaluator::Rules(twice, 3, StandardHighFlags));
    // Five to seven bytes take their own checked path: a card twice or more,
    // one or two bytes that are no card, a wild card or a bug among them.
    auto bytes = [](const char* hand, std::initializer_list<uint8_t> extra) {
        std::vector<uint8_t> v;
        PokerHand h = Hand(hand);
        for (short i = 0; i < h.Size(); ++i)
            v.push_back(h.GetCard(i).GetByte());
        v.insert(v.end(), extra);
        return v;
    };
    const std::vector<uint8_t> hands[] = {
        bytes("As Ks Qs Js Ts 2d", {aceOfSpades}),
        bytes("As Ah Kd 9c 4s", {aceOfSpades, aceOfSpades}),
        bytes("7s 7h 7d 7c Kd Qc", {Card("7s").GetByte()}), // five of a rank: in no table
        bytes("7h 7d 7c 2s 3s 4s", {0x0F}),
        bytes("Qh Jh Th 9h 8h", {0xFF, 0x1D}),
        bytes("9s 9h 5d 5c 2h Kd", {PokerWildByte}),
        bytes("Kh 7d 4c 2s 2h Kd", {PokerBugByte}),
        // Bytes beside the cards' range, a flush with a card twice or a
        // wild card, and a card twice that carries into the next one's bit.
        bytes("As Ks Qs Js 9d 2c", {0x4D}),
        bytes("As Ks Qs Js 9d 2c", {0x00}),
        bytes("As Ks Qs Js 9d 2c", {0x50}),
        bytes("Ah Kh Qh Jh 9d 2c", {0x0C}),
        bytes("As Ks Qs Js 9s 9d", {Card("9s").GetByte()}),
        bytes("As Ks Qs Js 9d 2c", {PokerWildByte}),
        bytes("2s 2h 3d 3c 5s 7h", {Card("2s").GetByte()}),
        // Five and six bytes take it too.
        bytes("As Kd Qc", {aceOfSpades, 0x0F}),
        bytes("7s 7h 7d 7c Kd", {Card("7s").GetByte()}),
    };
    // The seven-card check counting bits by the processor's instruction where
    // it has one, and in its portable form.
    for (bool portable : {false, true}) {
        PokerEvaluator::LimitHighCheckToPortable(portable);
        for (const auto& v : hands) {
            const int n = int(v.size());
            const uint32_t rules = PokerEvaluator::Rules(v.data(), n, StandardHighFlags);
            EXPECT_EQ(PokerEvaluator::HighOf(v.data(), n), rules) << "portable " << portable;
            EXPECT_EQ(PokerEvaluator::Evaluate(v.data(), n, StandardHighFlags), rules)
                << "portable " << portable;
        }
    }
    PokerEvaluator::LimitHighCheckToPortable(false);
}

// Seven bytes dealt as cards and then damaged (a card repeated, a byte that
// is no card, a wild card or a bug in a random place), and undamaged ones with
// five of a suit: both forms of the seven-card check send every damaged hand
// to the full rules and value the rest by the tables.
TEST(PokerHighState, DamagedSevenByteHandsGetTheRulesValueByEitherCheck) {
    std::mt19937 rng(77);
    std::vector<uint8_t> bytes;
    uint8_t deck[52];
    for (int i = 0; i < 52; ++i)
        deck[i] = DeckByte(i);
    for (int h = 0; h < 60000; ++h) {
        uint8_t hand[7];
        for (int k = 0; k < 7; ++k) {
            std::swap(deck[k], deck[k + int(rng() % unsigned(52 - k))]);
            hand[k] = deck[k];
        }
        const int at = int(rng() % 7u);
        switch (h % 6) {
        case 0:
            hand[at] = hand[(at + 1 + int(rng() % 6u)) % 7];
            break;
        case 1:
            hand[at] = uint8_t(rng());
            break;
        case 2:
            hand[at] = uint8_t((rng() % 16u) << 4 | (13 + rng() % 3u));
            break; // rank nibble past the king
        case 3:
            hand[at] = rng() & 1u ? PokerWildByte : PokerBugByte;
            break;
        case 4:
            for (int k = 0; k < 5; ++k) // five of the first card's suit
                hand[k] = uint8_t((hand[0] & 0xF0) | (hand[0] + 1 + 2 * k) % 13);
            break;
        default:
            break;
        }
        bytes.insert(bytes.end(), hand, hand + 7);
    }
    for (bool portable : {false, true}) {
        PokerEvaluator::LimitHighCheckToPortable(portable);
        uint64_t wrong = 0;
        for (size_t i = 0; i < bytes.size(); i += 7) {
            const uint32_t rules = PokerEvaluator::Rules(&bytes[i], 7, StandardHighFlags);
            wrong += PokerEvaluator::HighOf(&bytes[i], 7) != rules;
            wrong += PokerEvaluator::Evaluate(&bytes[i], 7, StandardHighFlags) != rules;
        }
        EXPECT_EQ(wrong, 0u) << "portable " << portable;
    }
    PokerEvaluator::LimitHighCheckToPortable(false);
}

// The loops over opponent holdings and unseen cards give what the loops over
// card bytes gave, on boards of every size, with and without a wild card.
TEST(PokerHighState, EvaluationLoopsMatchThePreviousLoops) {
    Dealer dealer(321);
    for (int round = 0; round < 12; ++round) {
        for (int boardSize : {3, 4, 5}) {
            auto hands = dealer.Deal({4, boardSize});
            PokerHand hole = hands[0], board = hands[1];
            if (round % 4 == 3) board.AddCard(Card("W"));
            PokerHand two;
            two.AddCard(hole.GetCard(0));
            two.AddCard(hole.GetCard(1));
            for (short strength : {0, 3}) {
                int32_t a[3], b[3];
                two.CountHoldemOpponentHands(board, a[0], a[1], a[2], strength);
                pokerref::CountHoldemOpponentHands(two, board, b[0], b[1], b[2], strength);
                EXPECT_EQ(std::vector<int32_t>(a, a + 3), std::vector<int32_t>(b, b + 3));
            }
            int32_t a[3], b[3];
            hole.CountOmahaOpponentHands(board, a[0], a[1], a[2], true);
            pokerref::CountOmahaOpponentHands(hole, board, b[0], b[1], b[2], true);
            EXPECT_EQ(std::vector<int32_t>(a, a + 3), std::vector<int32_t>(b, b + 3));
            int32_t ra[15], rb[15];
            if (board.Size() <= 5) {
                hole.RateOmahaWithWidow(board, ra);
                pokerref::RateOmahaWithWidow(hole, board, rb);
                EXPECT_EQ(std::vector<int32_t>(ra, ra + 15), std::vector<int32_t>(rb, rb + 15));
            }
        }
        // Stud: seven own cards against two to six showing, one to three hole cards.
        for (int showing = 2; showing <= 6; ++showing) {
            auto hands = dealer.Deal({7, showing});
            PokerCardBag unseen;
            unseen.SetFullDeck();
            unseen.RemoveHand(hands[0]);
            unseen.RemoveHand(hands[1]);
            if (round % 3 == 2) unseen.AddCard(Card("B"));
            const short hole = short(std::min(3, 7 - showing));
            int32_t a[3], b[3];
            hands[0].CountStudOpponentHands(unseen, hands[1], hole, a);
            pokerref::CountStudOpponentHands(hands[0], unseen, hands[1], hole, b);
            EXPECT_EQ(std::vector<int32_t>(a, a + 3), std::vector<int32_t>(b, b + 3));
        }
    }
}

// The board rating counts rank and card runouts by groups instead of one by one.
TEST(PokerHighState, OmahaBoardRatingMatchesTheRunoutByRunoutRating) {
    Dealer dealer(99);
    for (int deal = 0; deal < 150; ++deal)
        for (int boardSize : {3, 4, 5}) {
            auto hands = dealer.Deal({4, boardSize});
            int32_t a[15], b[15];
            hands[0].RateOmahaWithWidow(hands[1], a);
            pokerref::RateOmahaWithWidow(hands[0], hands[1], b);
            ASSERT_EQ(std::vector<int32_t>(a, a + 15), std::vector<int32_t>(b, b + 15))
                << Text(hands[0]) << " / " << Text(hands[1]);
        }
}

namespace {

// The batch tiers this processor has: the widest, then hand by hand.
std::vector<int> BatchTiers() {
    std::vector<int> tiers{PokerEvaluator::WidestHighBatch()};
    if (tiers[0] != 1) tiers.push_back(1);
    return tiers;
}

} // namespace

// Many hands valued at once get the rule-by-rule values, at every tier, for
// counts on and off the vector width: random hands with flushes and straight
// flushes dealt in among them, and steps holding a wild card or a bug.
TEST(PokerHighState, BatchValuesMatchTheRules) {
    std::mt19937 rng(4242);
    std::vector<uint8_t> bytes;
    for (int h = 0; h < 300; ++h) {
        uint8_t deck[52];
        for (int i = 0; i < 52; ++i)
            deck[i] = DeckByte(i);
        std::shuffle(deck, deck + 52, rng);
        uint8_t hand[7];
        std::copy(deck, deck + 7, hand);
        if (h % 5 == 1) {
            // Five to seven of one suit, a run of five among them every other time.
            const int suit = int(rng() % 4u), n = 5 + int(rng() % 3u), low = int(rng() % 9u);
            for (int k = 0; k < n; ++k)
                hand[k] = uint8_t((suit + 1) << 4 | (h % 10 == 1 ? (low + k) % 13 : 0));
            if (h % 10 != 1) {
                int ranks[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
                std::shuffle(ranks, ranks + 13, rng);
                for (int k = 0; k < n; ++k)
                    hand[k] = uint8_t((suit + 1) << 4 | ranks[k]);
            }
            for (int k = n, i = 0; k < 7; ++i)
                if ((deck[i] >> 4) != suit + 1) hand[k++] = deck[i];
            std::shuffle(hand, hand + 7, rng);
        }
        if (h == 150) hand[3] = PokerWildByte;
        if (h == 200) hand[6] = PokerBugByte;
        bytes.insert(bytes.end(), hand, hand + 7);
    }
    const size_t total = bytes.size() / 7;
    std::vector<uint32_t> rules(total);
    for (size_t h = 0; h < total; ++h)
        rules[h] = PokerEvaluator::Rules(&bytes[7 * h], 7, StandardHighFlags);
    for (int tier : BatchTiers()) {
        PokerEvaluator::LimitHighBatch(tier);
        for (size_t count : {size_t(0), size_t(1), size_t(15), size_t(16), size_t(17), size_t(33), total}) {
            for (size_t first : {size_t(0), total - count}) {
                // The hands copied to a buffer of their own size: nothing past it is read.
                std::vector<uint8_t> in(bytes.begin() + ptrdiff_t(7 * first),
                                        bytes.begin() + ptrdiff_t(7 * (first + count)));
                std::vector<uint32_t> out(count + 1, 0xDEADu);
                PokerEvaluator::HighValuesOfSeven(in.data(), count, out.data());
                for (size_t h = 0; h < count; ++h)
                    ASSERT_EQ(out[h], rules[first + h]) << "tier " << tier << ", hand " << first + h;
                EXPECT_EQ(out[count], 0xDEADu);
            }
        }
    }
    PokerEvaluator::LimitHighBatch(0);
    // Hand states of three to nine cards from the same deals, wild cards and
    // bugs among them.
    std::vector<PokerHighState> states;
    std::vector<uint32_t> stateRules;
    for (size_t h = 0; h + 1 < total; ++h) {
        const int n = 3 + int(h % 7);
        uint8_t cards[14];
        std::copy(&bytes[7 * h], &bytes[7 * h] + 7, cards);
        std::copy(&bytes[7 * h + 7], &bytes[7 * h + 7] + 7, cards + 7);
        PokerHighState st;
        if (n <= 7 || std::none_of(cards + 7, cards + n,
                                   [&](uint8_t c) { return std::find(cards, cards + 7, c) != cards + 7; })) {
            for (int k = 0; k < n; ++k)
                st.Add(cards[k]);
            states.push_back(st);
            stateRules.push_back(PokerEvaluator::Rules(cards, n, StandardHighFlags));
        }
    }
    for (size_t h = 0; h < states.size(); ++h)
        ASSERT_EQ(states[h].Value(), stateRules[h]) << "state " << h;
}
