// The exact hold totals against draws counted one by one, the categories of
// every deal against counts and a wild-card oracle worked from first
// principles, and the returns of optimal play against published figures.
#include "games/videopoker/VideoPokerOdds.h"
#include "games/videopoker/VideoPokerPayTable.h"
#include "tests/games/videopoker/VideoPokerTestCards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

namespace {

// Parts over a few threads, as the simulator would run them.
void RunOnThreads(int64_t count, const std::function<void(int64_t)>& body) {
    std::atomic<int64_t> next{0};
    std::vector<std::thread> workers;
    unsigned n = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < n; ++t)
        workers.emplace_back([&] {
            for (int64_t p; (p = next.fetch_add(1)) < count;)
                body(p);
        });
    for (std::thread& w : workers)
        w.join();
}

// Sums the pays of every draw of a hold by dealing the draws one by one.
int64_t CountDraws(const VideoPokerOdds& odds, const int* deal, unsigned mask) {
    std::vector<int> rest;
    for (int i = 0; i < odds.GetCardCount(); ++i)
        if (std::find(deal, deal + 5, i) == deal + 5) rest.push_back(i);
    int need = 5 - std::popcount(mask);
    VideoPokerAI ai;
    int64_t total = 0;
    std::vector<int> pick(static_cast<size_t>(need), 0);
    std::function<void(int, int)> walk = [&](int from, int depth) {
        if (depth == need) {
            VideoPokerHand hand;
            for (int i = 0; i < 5; ++i)
                if (mask & (1u << i)) hand.InsertCard(odds.GetCard(deal[i]));
            for (int i : pick)
                hand.InsertCard(odds.GetCard(rest[size_t(i)]));
            total += VideoPokerPayTable::GetPayout(
                odds.GetVariant(), ai.Classify(odds.GetVariant(), hand.GetCards()), odds.GetCoins());
            return;
        }
        for (int i = from; i < int(rest.size()); ++i) {
            pick[size_t(depth)] = i;
            walk(i + 1, depth + 1);
        }
    };
    walk(0, 0);
    return total;
}

TEST(VideoPokerOddsTest, HoldTotalsAreTheDrawsCountedOneByOne) {
    struct Case {
        int variant;
        const char* deal;
    } cases[] = {{0, "Ah Kh Qh 7c 2d"}, {10, "2c Xa 9h 9s Kd"}, {5, "2s 5s 6s 7h Jd"}};
    for (const Case& c : cases) {
        VideoPokerOdds odds(c.variant, 5);
        odds.Build(RunOnThreads);
        VideoPokerHand hand = ParseHand(c.deal);
        int deal[5];
        for (int i = 0; i < 5; ++i)
            deal[i] = odds.GetCardIndex(hand.GetCard(i));
        std::sort(deal, deal + 5);
        int64_t totals[32];
        odds.HoldTotals(deal, totals);
        for (unsigned mask = 0; mask < 32; ++mask)
            if (std::popcount(mask) >= 2) {
                EXPECT_EQ(totals[mask], CountDraws(odds, deal, mask)) << c.deal << " " << mask;
            }
        // Holding all five pays the dealt hand once.
        EXPECT_EQ(odds.DrawCount(5), 1);
        EXPECT_EQ(odds.DrawCount(0), c.variant >= 8 ? 1906884 : 1533939);
    }
}

TEST(VideoPokerOddsTest, ExhaustiveCategoriesOfEveryDeal) {
    // Counts of five-card hands of 52 cards: royal 4, straight flush 9 x 4,
    // quads 13 x 48, full house 13 x 4 x 12 x 6, flush 4 x C(13, 5) - 40,
    // straight 10 x 4^5 - 40, trips 13 x 4 x C(12, 2) x 16, two pair
    // C(13, 2) x 36 x 44, one pair 13 x 6 x C(12, 3) x 64 = 1,098,240, of
    // which four ranks (jacks up) or five (tens up) pay.
    const int64_t common[] = {4, 36, 624, 3744, 5108, 10200, 54912, 123552};
    for (int variant : {0, 3}) {
        VideoPokerOdds odds(variant, 5);
        odds.Build(RunOnThreads);
        int64_t counts[VP_MAX_CATEGORIES + 1] = {};
        for (int64_t r = 0; r < odds.GetHandCount(); ++r)
            ++counts[odds.GetCategory(r) + 1];
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(counts[c + 1], common[c]) << variant << " category " << c;
        int64_t pairs = (variant == 0 ? 4 : 5) * 1098240 / 13;
        EXPECT_EQ(counts[9], pairs);
        EXPECT_EQ(counts[0], 2598960 - pairs - (4 + 36 + 624 + 3744 + 5108 + 10200 + 54912 + 123552));
    }
}

// The category of five ranks (wild cards given ranks) under a family's order.
int SubstitutedCategory(int variant, const int* r, bool flush, int wild) {
    int count[15] = {}, groups[6] = {};
    int lo = 15, hi = 0;
    for (int i = 0; i < 5; ++i) {
        ++count[r[i]];
        lo = std::min(lo, r[i]), hi = std::max(hi, r[i]);
    }
    for (int x = 2; x <= 14; ++x)
        ++groups[count[x]];
    bool distinct = groups[1] == 5;
    bool straight = distinct && (hi - lo == 4 || (hi == 14 && count[2] && count[3] && count[4] && count[5]));
    bool royal = distinct && lo == 10;
    bool sf = flush && straight;
    if (variant == 8 || variant == 9) {
        if (flush && royal && wild == 0) return 0;
        if (groups[5]) return 1;
        if (flush && royal) return 2;
        if (sf) return 3;
        if (groups[4]) return 4;
        if (groups[3] && groups[2]) return 5;
        if (flush) return 6;
        if (straight) return 7;
        if (groups[3]) return 8;
        if (groups[2] == 2) return 9;
        if (variant == 8 && (count[13] == 2 || count[14] == 2)) return 10;
        return 99;
    }
    int base = variant == 10 ? 1 : 0;
    if (flush && royal && wild == 0) return base;
    if (flush && royal) return base + 2;
    if (groups[5]) return base + 3;
    if (sf) return base + 4;
    if (groups[4]) return base + 5;
    if (groups[3] && groups[2]) return base + 6;
    if (flush) return base + 7;
    if (straight) return base + 8;
    if (groups[3]) return base + 9;
    return 99;
}

// The best category a hand can make when each wild card may stand for any rank
// (and, where the natural cards share a suit, that suit): the definition the
// rules of the wild variants spell out test by test.
int OracleCategory(int variant, const VideoPokerHand& hand) {
    VideoPokerAI ai;
    ai.Classify(variant, hand.GetCards());
    int wild = ai.CountWildCards(), deuces = ai.CountRank(2);
    bool deucesWild = variant >= 5 && variant <= 7;
    if (deucesWild && deuces == 4) return 1;
    if (variant == 10 && deuces == 4) return wild == 5 ? 0 : 2;
    int r[5], n = 0, suit = -1;
    bool oneSuit = true;
    for (int i = 0; i < 5; ++i) {
        CardValue c = hand.GetCard(i);
        if (ai.IsWild(c)) continue;
        r[n++] = GetRank(c);
        if (suit < 0)
            suit = GetSuit(c);
        else if (GetSuit(c) != suit)
            oneSuit = false;
    }
    int best = 99;
    int combos = 1;
    for (int i = n; i < 5; ++i)
        combos *= 13;
    for (int k = 0; k < combos; ++k) {
        for (int i = n, x = k; i < 5; ++i, x /= 13)
            r[i] = 2 + x % 13;
        best = std::min(best, SubstitutedCategory(variant, r, false, wild));
        if (oneSuit) best = std::min(best, SubstitutedCategory(variant, r, true, wild));
    }
    return best == 99 ? -1 : best;
}

TEST(VideoPokerOddsTest, ExhaustiveWildCategoriesAreTheBestSubstitution) {
    const int variants[] = {5, 8, 9, 10};
    std::vector<std::string> failures[4];
    int64_t checkedOf[4] = {}, wrongOf[4] = {};
    RunOnThreads(4, [&](int64_t part) {
        int variant = variants[part];
        LogicalDeck deck;
        deck.BuildDeck(VideoPokerPayTable::GetDeckType(variant));
        int n = deck.GetCount();
        VideoPokerAI ai;
        int64_t checked = 0, wrong = 0;
        int c[5];
        for (c[0] = 0; c[0] < n; ++c[0])
            for (c[1] = c[0] + 1; c[1] < n; ++c[1])
                for (c[2] = c[1] + 1; c[2] < n; ++c[2])
                    for (c[3] = c[2] + 1; c[3] < n; ++c[3])
                        for (c[4] = c[3] + 1; c[4] < n; ++c[4]) {
                            VideoPokerHand hand;
                            for (int i : c)
                                hand.InsertCard(deck.GetCard(i));
                            ai.Classify(variant, hand.GetCards());
                            int wild = ai.CountWildCards();
                            // Every hand with one or two wild cards, every seventh with three.
                            if (wild == 0 || wild > 3 || (wild == 3 && (c[4] + c[3]) % 7)) continue;
                            int expected = OracleCategory(variant, hand);
                            int got = ai.Classify(variant, hand.GetCards());
                            ++checked;
                            if (got != expected && ++wrong < 10) {
                                std::string s = std::to_string(variant) + ": ";
                                for (int i = 0; i < 5; ++i)
                                    s += CardName(hand.GetCard(i)) + " ";
                                failures[part].push_back(s + std::to_string(got) + " instead of " +
                                                         std::to_string(expected));
                            }
                        }
        checkedOf[part] = checked, wrongOf[part] = wrong;
    });
    for (int i = 0; i < 4; ++i) {
        for (const std::string& f : failures[i])
            ADD_FAILURE() << f;
        EXPECT_EQ(wrongOf[i], 0) << variants[i];
        EXPECT_GT(checkedOf[i], 100000) << variants[i];
    }
}

long double BestReturn(VideoPokerOdds& odds, int coins) {
    odds.Build(RunOnThreads);
    std::vector<__int128> parts(size_t(odds.GetPartCount()));
    RunOnThreads(odds.GetPartCount(), [&](int64_t part) {
        __int128 sum = 0;
        odds.ForEachDealOfPart(part, [&](const int* deal) {
            int64_t totals[32];
            odds.HoldTotals(deal, totals);
            sum += odds.ScaledTotal(totals, odds.BestHold(totals));
        });
        parts[size_t(part)] = sum;
    });
    __int128 total = 0;
    for (__int128 p : parts)
        total += p;
    return (long double)total / ((long double)odds.GetHandCount() * odds.GetCaseCount() * coins);
}

// Optimal play of three published machines: jacks or better 9/6 (royal 800 a
// coin), deuces wild at full pay, and one-joker kings or better 20/7/5. The
// variants' classification with these pays must give the published returns.
TEST(VideoPokerOddsTest, ExhaustiveOptimalPlayMeetsPublishedReturns) {
    const int jacks[] = {4000, 250, 125, 45, 30, 20, 15, 10, 5};
    VideoPokerOdds jacksOdds(0, jacks, 9);
    EXPECT_NEAR(double(BestReturn(jacksOdds, 5)), 0.995439, 1e-6);
    const int deuces[] = {4000, 1000, 125, 75, 45, 25, 15, 10, 10, 5};
    VideoPokerOdds deucesOdds(5, deuces, 10);
    EXPECT_NEAR(double(BestReturn(deucesOdds, 5)), 1.007620, 1e-6);
    const int joker[] = {4000, 1000, 500, 250, 100, 35, 25, 15, 10, 5, 5};
    VideoPokerOdds jokerOdds(8, joker, 11, DECK_ONE_JOKER);
    EXPECT_NEAR(double(BestReturn(jokerOdds, 5)), 1.00646, 1e-5);
}

TEST(VideoPokerOddsTest, PayTablesAsTheMachinesPostThem) {
    using namespace VideoPokerPayTable;
    // Five coins on a royal flush, and four.
    EXPECT_EQ(GetPayout(0, 0, 5), 5000);
    EXPECT_EQ(GetPayout(2, 0, 5), 2500);
    EXPECT_EQ(GetPayout(5, 0, 5), 4000);
    EXPECT_EQ(GetPayout(0, 0, 4), 1000);
    EXPECT_EQ(GetPayout(2, 0, 4), 1500);
    EXPECT_EQ(GetPayout(5, 0, 4), 2000);
    // Deuces and jokers: five wild cards 4000 a coin, the natural royal 800.
    EXPECT_EQ(GetPayout(10, 0, 5), 20000);
    EXPECT_EQ(GetPayout(10, 1, 5), 4000);
    EXPECT_EQ(GetPayout(8, 0, 5), 5000);
    // Two pair pays like the high pair on variant 4; four aces above a straight flush on variant 2.
    EXPECT_EQ(GetPayout(4, 7, 3), GetPayout(4, 8, 3));
    EXPECT_GT(GetPayout(2, 2, 1), GetPayout(2, 1, 1));
    EXPECT_EQ(GetPayout(0, -1, 5), 0);
    EXPECT_EQ(GetPayout(11, 0, 5), 0);
    EXPECT_EQ(GetPayout(9, 9, 3), 3);
    for (int v = 0; v < VP_NUM_VARIANTS; ++v) {
        LogicalDeck deck;
        deck.BuildDeck(GetDeckType(v));
        EXPECT_EQ(deck.GetCount(), UsesJokers(v) ? 54 : 52) << v;
        EXPECT_EQ(ArrayContainsCard(deck.GetCards(), deck.GetCount(), RANK_JOKER, SUIT_CLUBS) &&
                      ArrayContainsCard(deck.GetCards(), deck.GetCount(), RANK_JOKER, SUIT_DIAMONDS),
                  UsesJokers(v));
    }
}

} // namespace
