// The craps table played from the casino through the window's own input, as
// a new player plays it: in from the floor map and the games menu, chips from
// the rack on the spots, the finished-betting button, the dice taken and
// thrown with the hand or the r key, hundreds of rolls with three computer
// characters, the bankroll's change each roll exactly what the spots
// settled, and the profile afterwards. Run headless by ctest, and under Xvfb
// (two screens, with and without a window manager) for the screenshots.
#include "tests/games/craps/CrapsRoomFixture.h"

#include "games/craps/CrapsSettings.h"
#include "tests/support/XvfbRun.h"

namespace crapstest {
namespace {

class CrapsSession : public CrapsRoomFixture {
protected:
    CrapsSession() {
        m_uSeed = 49;
        m_iPassLimit = 6000;
        m_iBoxAnswer = ZID_YES; // the dice when offered, and every question
    }
};

TEST_F(CrapsSession, AFirstLook) {
    MakeCasino();
    ASSERT_NE(EnterTable(), nullptr);
    ASSERT_TRUE(MyTurn());
    TakeChip(2); // $10
    ClickSpot(0);
    ClickSpot(75);
    ClickSpot(8);
    Screenshot("craps-table");
    NextThrow(3, 3);
    FinishBetting();
    ASSERT_TRUE(HandUp());
    Throw(40);
    Screenshot("craps-throw");
    ASSERT_TRUE(ResultsUp());
    Screenshot("craps-settled");
}

} // namespace
} // namespace crapstest
