// dovra-sim videopoker: the machine's advice and the best of the 32 holds,
// played from shuffled decks or walked exactly over every deal and every draw.
#include "games/videopoker/VideoPokerHand.h"
#include "games/videopoker/VideoPokerOdds.h"
#include "games/videopoker/VideoPokerPayTable.h"
#include "tools/sim/Sim.h"

#include <algorithm>

namespace {

// Adapts the frame's part runner to the type the odds expect. The context is held by reference and
// the unit text by pointer, so both must outlive the returned runner.
VideoPokerOdds::PartRunner PartsOn(const sim::Context& ctx, const char* unit) {
    return [&ctx, unit](int64_t count, const std::function<void(int64_t)>& body) {
        sim::RunParts(ctx, count, body, unit);
    };
}

int RunVideoPoker(sim::Context& ctx, sim::Results& results) {
    // The default of -1 lies outside the accepted range and so can only mean that the option was
    // not given.
    int variant = int(ctx.args.Int("--variant", -1, 0, VP_NUM_VARIANTS - 1));
    int coins = int(ctx.args.Int("--coins", VP_MAX_COINS, 1, VP_MAX_COINS));
    ctx.args.Finish();
    if (variant < 0) throw sim::UsageError("--variant is required");

    VideoPokerOdds odds(variant, coins);
    // Must come before either mode, as both read hold totals from this one object.
    odds.Build(PartsOn(ctx, "hand groups"));

    if (ctx.exact) {
        // Every deal is split into GetCaseCount() equally likely cases, so the
        // draws of every hold come out whole.
        struct Sums {
            sim::Int128 advice = 0, best = 0;
        };
        // One slot per part: each part sums into a local and writes only its own slot, so the
        // workers need no lock.
        std::vector<Sums> parts(size_t(odds.GetPartCount()));
        sim::RunParts(
            ctx, odds.GetPartCount(),
            [&](int64_t part) {
                VideoPokerAI ai;
                Sums s;
                odds.ForEachDealOfPart(part, [&](const int* deal) {
                    // One total for each of the 32 ways to hold or discard five cards.
                    int64_t totals[32];
                    odds.HoldTotals(deal, totals);
                    CardValue cards[VP_HAND_SIZE];
                    for (int i = 0; i < VP_HAND_SIZE; ++i)
                        cards[i] = odds.GetCard(deal[i]);
                    // The cards are passed in the order of deal, so bit i of the advised mask
                    // means deal[i] and can pick a total directly.
                    ai.Advise(variant, cards);
                    // Holds differ in their number of draws: from 52 cards, keeping four leaves 47
                    // and keeping three leaves 1081. Scaling brings them to the common case count,
                    // without which totals of different holds could not be added.
                    s.advice += odds.ScaledTotal(totals, int(ai.GetAdvisedMask()));
                    s.best += odds.ScaledTotal(totals, odds.BestHold(totals));
                });
                parts[size_t(part)] = s;
            },
            "deal groups");
        Sums all;
        for (const Sums& s : parts)
            all.advice += s.advice, all.best += s.best;
        sim::Int128 cases = sim::Int128(odds.GetHandCount()) * odds.GetCaseCount();
        results["advice"].SetExact(cases, cases * coins, all.advice);
        results["best"].SetExact(cases, cases * coins, all.best);
        return 0;
    }

    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        VideoPokerAI ai;
        LogicalDeck deck;
        deck.BuildDeck(VideoPokerPayTable::GetDeckType(variant));
        for (int64_t r = 0; r < s.rounds; ++r) {
            // This has to run first, because the second hand replays the deck as it leaves it.
            // Both ways of holding meet the same cards, so their difference carries less chance
            // than two separate deals would.
            s.results["advice"].Add(coins, PlayAdvisedHand(variant, coins, deck, ai));
            // The same deal again (the deck is not shuffled between), held the best way.
            deck.SetTopCard(deck.GetCount() - 1);
            VideoPokerHand hand;
            hand.Deal(deck);
            // The odds walk deals in deck-index order; map its best hold back to hand positions.
            int order[VP_HAND_SIZE], deal[VP_HAND_SIZE];
            for (int i = 0; i < VP_HAND_SIZE; ++i)
                order[i] = i;
            std::sort(order, order + VP_HAND_SIZE, [&](int a, int b) {
                return odds.GetCardIndex(hand.GetCard(a)) < odds.GetCardIndex(hand.GetCard(b));
            });
            // order[i] is the hand position of the i-th lowest deck index: a hand with indices 30,
            // 4, 17, 51, 9 gives order 1, 4, 2, 0, 3 and deal 4, 9, 17, 30, 51.
            for (int i = 0; i < VP_HAND_SIZE; ++i)
                deal[i] = odds.GetCardIndex(hand.GetCard(order[i]));
            int64_t totals[32];
            odds.HoldTotals(deal, totals);
            unsigned best = unsigned(odds.BestHold(totals)), held = 0;
            // Bit i of best refers to the sorted deal, but Draw wants hand positions. In the hand
            // above, a best mask of 3 keeps indices 4 and 9, which sit at positions 1 and 4, so
            // held becomes 18.
            for (int i = 0; i < VP_HAND_SIZE; ++i)
                if (best & (1u << i)) held |= 1u << order[i];
            hand.Draw(deck, held);
            int pay = VideoPokerPayTable::GetPayout(variant, ai.Classify(variant, hand.GetCards()), coins);
            s.results["best"].Add(coins, pay);
            s.Done();
        }
    });
    return 0;
}

// The ranges in this text are typed by hand, while the parser takes them from VP_NUM_VARIANTS and
// VP_MAX_COINS; a change to either constant must be repeated here.
sim::Registrar g_oVideoPoker{sim::Game{"videopoker",
                                       "video poker: the hold advice and the best hold of every deal",
                                       "--variant N   machine 0-10 (required)\n"
                                       "--coins C     coins a hand, 1-5 (default 5)",
                                       RunVideoPoker,
                                       1000000,
                                       true,
                                       {}}};

} // namespace
