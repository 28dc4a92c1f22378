// The keno lounge: the board's draw state by state, the clock and the game
// number, the hand holding up the tickets of the game, the winnings told and
// collected, and what leaving or opening the ticket window during a draw does.
#include "tests/games/keno/KenoRoomFixture.h"

#include "casino/CasinoStatistics.h"
#include "games/keno/KenoRoomInterface.h"
#include "zellib/zelMenu.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

namespace kenotest {
namespace {

class KenoBoardTest : public KenoRoomFixture {};

TEST_F(KenoBoardTest, TheDrawLightsTheStoredNumbersStateByState) {
    MakeCasino();
    m_poShell->SetKenoGameCounter(7);
    GiveTicket(0, 0, Ticket(7, 1, 1, {3, 9, 44}));
    ASSERT_NE(EnterLounge(), nullptr);
    KenoAnimator* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Window(), nullptr); // a ticket plays this game: no window
    EXPECT_TRUE(board->GetGameNumber()->IsShown());
    EXPECT_EQ(board->GetGameNumber()->GetView(4)->GetCel(), 6);
    ASSERT_TRUE(DrawStarts());
    const std::vector<int> numbers = {44, 3, 80, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    FixDraw(7, numbers);
    KenoDrawing* draw = board->GetDrawing();
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(board->GetClockText()->IsHidden());
    // State 0 runs at the next tick: the blower on, the ticket's mode picture dimmed.
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_START; }, 3));
    EXPECT_TRUE(board->GetRunningProp()->IsShown());
    EXPECT_EQ(board->GetLampView()->GetView(), PIC_KENO_LAMP_OFF);
    EXPECT_EQ(Hand()->GetModeView()->GetAlpha(), 128);
    // 45 ticks to the lamp, 45 more to the release, which cues when it has played.
    const int32_t start = m_poShell->GetGameTime();
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_LAMP; }, 60));
    EXPECT_EQ(m_poShell->GetGameTime() - start, KENO_DRAW_PAUSE);
    EXPECT_EQ(board->GetLampView()->GetView(), PIC_KENO_LAMP_ON);
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_RELEASE; }, 60));
    EXPECT_EQ(m_poShell->GetGameTime() - start, 2 * KENO_DRAW_PAUSE);
    EXPECT_TRUE(board->GetReleaseProp()->IsShown());
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_LIGHT; }, 200));
    // The first lit number is the first stored, on the board and on the ticket.
    EXPECT_TRUE(board->GetLitNumber(0)->IsShown());
    EXPECT_EQ(board->GetLitNumber(0)->GetCel(), 43);
    EXPECT_TRUE(Hand()->GetDrawnView(44)->IsShown());
    EXPECT_FALSE(Hand()->GetDrawnView(3)->IsShown());
    EXPECT_TRUE(board->GetReleaseProp()->IsHidden());
    EXPECT_EQ(board->GetLampView()->GetView(), PIC_KENO_LAMP_OFF);
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_BALL; }, 60));
    EXPECT_EQ(board->GetBallProp()->GetView(), PIC_KENO_BALL_RUNS);
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_NEXT; }, 200));
    EXPECT_EQ(board->GetBallProp()->GetCel(), board->GetBallProp()->GetLastCel());
    // The second ball is the second stored; its run is the second picture.
    ASSERT_TRUE(
        PassUntil([&] { return draw->GetBallCount() == 2 && draw->GetState() == KENO_DRAW_NEXT; }, 600));
    EXPECT_EQ(board->GetLitNumber(1)->GetCel(), 2);
    EXPECT_EQ(board->GetBallProp()->GetView(), PIC_KENO_BALL_RUNS + 1);
    // After the twentieth: 90 ticks, the balls run out, 150 ticks at rest.
    ASSERT_TRUE(
        PassUntil([&] { return draw->GetBallCount() == 8 && draw->GetState() == KENO_DRAW_BALL; }, 6000));
    Pass(10);
    Screenshot("explore-board");
    ASSERT_TRUE(
        PassUntil([&] { return draw->GetBallCount() == 20 && draw->GetState() == KENO_DRAW_NEXT; }, 6000));
    const int32_t last = m_poShell->GetGameTime();
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_CLOSE; }, 200));
    EXPECT_EQ(m_poShell->GetGameTime() - last, KENO_DRAW_LAST_PAUSE);
    EXPECT_EQ(board->GetBallProp()->GetView(), PIC_KENO_BALLS_OUT);
    ASSERT_TRUE(PassUntil([&] { return draw->GetState() == KENO_DRAW_REST; }, 200));
    const int32_t rest = m_poShell->GetGameTime();
    EXPECT_TRUE(board->GetRunningProp()->IsHidden());
    EXPECT_TRUE(board->GetLitNumber(19)->IsShown());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(board->GetLitNumber(i)->GetCel(), numbers[size_t(i)] - 1) << i;
    ASSERT_TRUE(DrawEnds(200));
    EXPECT_EQ(m_poShell->GetGameTime() - rest, KENO_DRAW_REST_TICKS);
    // The game is over: advanced once, the numbers out, the clock back, the mode picture whole.
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 8);
    EXPECT_TRUE(board->GetLitNumber(0)->IsHidden());
    EXPECT_TRUE(board->GetClockText()->IsShown());
    EXPECT_EQ(Hand()->GetModeView()->GetAlpha(), 255);
    EXPECT_FALSE(Hand()->GetDrawnView(44)->IsShown());
    // Two of the three picks were drawn: a 3-spot ticket with 2 hits pays $1 at $1,
    // settled, finished and collected into the bankroll.
    const KenoTicketRecord settled = GetPlayer(0)->GetCasinoSettings().GetKenoTicket(0);
    EXPECT_EQ(settled.ucOldTicket, 1);
    EXPECT_EQ(settled.iWinnings, 0);
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), (Money{5001, 0}));
}

} // namespace
} // namespace kenotest
