// Whole hands of the seven casino games through the deal and play scripts on
// a table the driver builds: nobody's chips are lost or made, no script
// stalls, and one seed plays one hand.
#include "games/poker/PokerHandDriver.h"

#include "shell/ShellUtilities.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

namespace {

int64_t TotalBankrolls(PokerTableCasino& casino) {
    int64_t sum = 0;
    for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp)
        sum += casino.At(cp).bankroll.ToCents();
    return sum;
}

} // namespace

TEST(PokerHandDriver, SmokeEveryGame) {
    zeltest::LogCapture log;
    for (int variant = 0; variant < 7; ++variant) {
        Random random(3);
        ScopedRandomSource source(&random);
        PokerHandDriver::Setup setup;
        setup.variant = variant;
        PokerHandDriver d(setup);
        std::string trace;
        d.trace = &trace;
        for (int h = 0; h < 30; ++h) {
            for (int cp = 0; cp < 8; ++cp)
                d.Casino().At(cp).bankroll = MakeMoney(int32_t(5 + random.Get(400)), 0);
            const int64_t before = TotalBankrolls(d.Casino());
            trace.clear();
            PokerHandDriver::Result r = d.PlayHand();
            ASSERT_FALSE(r.stalled) << variant << " hand " << h << "\n" << trace;
            EXPECT_EQ(TotalBankrolls(d.Casino()), before) << variant << " hand " << h << "\n" << trace;
        }
    }
    EXPECT_FALSE(log.Contains("Assert:")) << log.All();
}
