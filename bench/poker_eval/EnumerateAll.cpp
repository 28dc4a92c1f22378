// The enumeration of every seven-card hand by hand states, in a file of its
// own: the benchmark times it beside the same loop in its own file, so that
// the hand state's speed is seen not to depend on where its caller is compiled.
#include "bench/poker_eval/EnumerateAll.h"

#include "games/poker/PokerEvaluator.h"

uint64_t SumOfAllSevenCardHands(const uint8_t* deck) {
    using PokerEvaluator::PokerHighState;
    const PokerEvaluator::PokerHighTables& t = PokerEvaluator::HighTables();
    uint64_t sum = 0;
    PokerHighState s[7];
    for (int a = 0; a < 46; ++a) {
        s[0] = PokerHighState();
        s[0].Add(deck[a]);
        for (int b = a + 1; b < 47; ++b) {
            (s[1] = s[0]).Add(deck[b]);
            for (int c = b + 1; c < 48; ++c) {
                (s[2] = s[1]).Add(deck[c]);
                for (int d = c + 1; d < 49; ++d) {
                    (s[3] = s[2]).Add(deck[d]);
                    for (int e = d + 1; e < 50; ++e) {
                        (s[4] = s[3]).Add(deck[e]);
                        for (int f = e + 1; f < 51; ++f) {
                            (s[5] = s[4]).Add(deck[f]);
                            for (int g = f + 1; g < 52; ++g) {
                                (s[6] = s[5]).Add(deck[g]);
                                sum += s[6].Value(t);
                            }
                        }
                    }
                }
            }
        }
    }
    return sum;
}
