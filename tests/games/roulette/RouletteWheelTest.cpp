// The wheel and the ball: every pocket as likely as any other, spins never
// repeating for want of a new seed, the close-up cut short by a click or a
// key with the number it would have shown, no close-up with animations off,
// the board of the last 26 numbers, the ball's spiral onto its number, and
// the built pictures: each spin's last frame shows the ball in the pocket of
// the number drawn, and the close-up's bowl lies whole on the screen with its
// prompt off it.
#include "data/DataIds.h"
#include "tests/games/roulette/RouletteSessionFixture.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelActor.h"
#include "zellib/zelMotion.h"
#include "zellib/zelProp.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

using RouletteWheel = roulettetest::RouletteSession;

TEST_F(RouletteWheel, EveryPocketIsAsLikelyAsAnother) {
    const int draws = 380000;
    int counts[ROULETTE_NUMBERS] = {};
    for (int i = 0; i < draws; ++i) {
        const int frame = DrawRouletteStartFrame();
        ASSERT_EQ(frame % 3, 2);
        ++counts[GetRoulettePocket(frame)];
    }
    // 10,000 expected for each; four standard deviations is about 400.
    for (int n = 0; n < ROULETTE_NUMBERS; ++n) {
        EXPECT_GT(counts[n], 9600) << n;
        EXPECT_LT(counts[n], 10400) << n;
    }
}

// The running ball's resting cel lies on the rest point of every spin's last
// frame (start + 112, frame 3k for a start of 3k + 2); the wheel shows pocket
// k there, in that pocket's colour.
TEST_F(RouletteWheel, TheLastFrameOfEverySpinShowsTheBallInTheDrawnPocket) {
    const auto folder = zeltest::StagingDir() / "roulette.prf";
    const std::vector<unsigned char> wheelBytes = zeltest::ReadFileBytes(folder / "110001.TEX"),
                                     ballBytes = zeltest::ReadFileBytes(folder / "110015.TEX");
    ASSERT_FALSE(wheelBytes.empty());
    ASSERT_FALSE(ballBytes.empty());
    TSprite wheel(kResTEX, PIC_ROULETTE_WHEEL, wheelBytes.data(), uint32_t(wheelBytes.size()), nullptr);
    TSprite ball(kResTEX, PIC_ROULETTE_RUNNING_BALL, ballBytes.data(), uint32_t(ballBytes.size()), nullptr);
    ASSERT_EQ(wheel.GetNumCels(0), ROULETTE_WHEEL_FRAMES);
    ASSERT_EQ(ball.GetNumCels(0), ROULETTE_SPIN_STEPS);
    const int last = ROULETTE_SPIN_STEPS - 1;
    const int bx = ball.GetXOffset(0, last) + ball.GetWidth(0, last) / 2 - 1;
    const int by = ball.GetYOffset(0, last) + ball.GetHeight(0, last) / 2 - 1;
    for (int k = 0; k < ROULETTE_NUMBERS; ++k) {
        const int start = 3 * k + 2, frame = (start + last) % ROULETTE_WHEEL_FRAMES;
        ASSERT_EQ(frame, 3 * k);
        const int number = GetRoulettePocket(start);
        uint32_t colour = 0;
        int kind = 0;
        wheel.GetPixel(0, frame, bx - wheel.GetXOffset(0, frame), by - wheel.GetYOffset(0, frame), &colour,
                       &kind);
        // The sprite's colours are 0x00BBGGRR.
        const int r = int(colour & 0xFF), g = int(colour >> 8 & 0xFF), b = int(colour >> 16 & 0xFF);
        SCOPED_TRACE("pocket " + std::to_string(k) + ", number " + std::to_string(number) + ", colour " +
                     std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b));
        if (number == 0 || number == ROULETTE_DOUBLE_ZERO) {
            EXPECT_GT(g, r + 30);
        } else if (IsRouletteRed(number)) {
            EXPECT_GT(r, g + 40);
        } else {
            EXPECT_LT(r, 60);
            EXPECT_LT(g, 60);
        }
    }
}

TEST_F(RouletteWheel, SpinsInOneSecondDrawDifferentNumbers) {
    GetPlayer(0)->GetGameSettings()->ucAnimations = 0;
    Enter();
    ASSERT_TRUE(MyTurn());
    std::set<int> numbers;
    for (int spin = 0; spin < 20; ++spin) {
        g_poRouletteState->ResetRound();
        g_poRouletteDisplay->StartSpin();
        ASSERT_TRUE(PassUntil([] { return !g_poRouletteState->IsSpinPending(); }, 5));
        numbers.insert(g_poRouletteState->GetWinningNumber());
        EXPECT_EQ(g_poRouletteState->GetWinningNumber(),
                  GetRoulettePocket(g_poRouletteDisplay->GetStartFrame()));
    }
    EXPECT_GT(numbers.size(), 8u);
}

TEST_F(RouletteWheel, AClickOrAKeyOnTheCloseUpEndsTheSpinWithItsNumber) {
    Enter();
    RouletteDisplay* d = g_poRouletteDisplay;
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "a key" : "a click");
        ASSERT_TRUE(MyTurn());
        PickChip(0);
        BetOn(22);
        FinishBetting();
        ASSERT_TRUE(PassUntil([d] {
            return d->GetWheelBackground()->IsVisible() && d->GetSpinStep() >= 10 &&
                   d->GetRunningBall()->GetCel() == d->GetSpinStep();
        }));
        EXPECT_EQ(d->GetWheel()->GetView(), PIC_ROULETTE_WHEEL);
        EXPECT_EQ(d->GetWheel()->GetCel(), (d->GetStartFrame() + d->GetSpinStep()) % ROULETTE_WHEEL_FRAMES);
        EXPECT_EQ(d->GetRunningBall()->GetCel(), d->GetSpinStep());
        const int number = GetRoulettePocket(d->GetStartFrame());
        if (key)
            m_oEvents.Type("x");
        else
            m_oEvents.ClickAt(320, 240);
        Pass();
        EXPECT_FALSE(d->GetWheelBackground()->IsVisible());
        EXPECT_FALSE(d->GetWheel()->IsVisible());
        EXPECT_EQ(g_poRouletteState->GetWinningNumber(), number);
        EXPECT_EQ(g_poRouletteState->history[0], number);
        EXPECT_EQ(Table()->GetRoomScript()->GetScript(), nullptr);
        // The ball lands on the number.
        ASSERT_TRUE(ResultsShown());
        zelActor* ball = d->GetBall();
        EXPECT_TRUE(ball->IsVisible());
        EXPECT_EQ(ball->GetViewX(), kRouletteSpotPositions[number].x - 31);
        EXPECT_EQ(ball->GetViewY(), kRouletteSpotPositions[number].y - 35);
        NextRound();
    }
}

TEST_F(RouletteWheel, WithAnimationsOffNoWheelIsShown) {
    GetPlayer(0)->GetGameSettings()->ucAnimations = 0;
    Enter();
    RouletteDisplay* d = g_poRouletteDisplay;
    EXPECT_EQ(d->GetWheel()->GetView(), 0);
    EXPECT_EQ(d->GetWheelBackground()->GetView(), 0);
    ASSERT_TRUE(MyTurn());
    PickChip(0);
    BetOn(152);
    FinishBetting();
    bool shown = false;
    ASSERT_TRUE(PassUntil([&] {
        shown |= d->GetWheelBackground()->IsVisible() || d->GetWheel()->IsVisible();
        return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen();
    }));
    EXPECT_FALSE(shown);
    // The number was drawn and recorded, and the ball lies on it.
    const int number = g_poRouletteState->GetWinningNumber();
    EXPECT_EQ(g_poRouletteState->history[0], number);
    EXPECT_EQ(number, GetRoulettePocket(d->GetStartFrame()));
    EXPECT_EQ(d->GetSpinStep(), ROULETTE_SPIN_STEPS);
    EXPECT_EQ(d->GetBall()->GetViewX(), kRouletteSpotPositions[number].x - 31);
}

TEST_F(RouletteWheel, TheBoardShowsTheLastTwentySixNumbersNewestFirst) {
    Enter();
    ASSERT_TRUE(MyTurn());
    RouletteState* s = g_poRouletteState;
    RouletteDisplay* d = g_poRouletteDisplay;
    for (int i = 0; i < 27; ++i) {
        s->SetWinningNumber(i % ROULETTE_NUMBERS);
        s->RecordWinningNumber(true);
    }
    d->LayOutHistory();
    // The 27th (26) is the newest; the first (0) is gone.
    EXPECT_EQ(s->history[0], 26);
    EXPECT_EQ(s->history[25], 1);
    for (int i = 0; i < ROULETTE_HISTORY; ++i) {
        SCOPED_TRACE(i);
        zelView* tile = d->GetHistoryTile(i);
        EXPECT_TRUE(tile->IsVisible());
        EXPECT_EQ(tile->GetCel(), 26 - i);
        EXPECT_EQ(tile->GetViewX(), 88 + 25 * (i % 13));
        EXPECT_EQ(tile->GetViewY(), i < 13 ? -335 : -318);
        // Drawn on the board above the layout.
        EXPECT_GE(tile->GetRect().top, 0);
        EXPECT_LE(tile->GetRect().bottom, 47);
    }
}

// The close-up's backdrop: the wooden bowl round the wheel starts below the
// screen's top edge, and its prompt stands on the room, none of the bowl's
// wood inside the prompt's box.
TEST_F(RouletteWheel, TheCloseUpsBowlIsWholeAndItsPromptKeepsOffIt) {
    const auto back = zeltest::LoadBuiltPicture("roulette.prf", PIC_ROULETTE_WHEEL_BACKDROP);
    ASSERT_NE(back, nullptr);
    const int w = back->GetWidth(0, 0), h = back->GetHeight(0, 0);
    auto rgb = [&back](int x, int y, int i) {
        uint32_t colour = 0;
        int kind = 0;
        back->GetPixel(0, 0, x, y, &colour, &kind);
        return int(colour >> (8 * i) & 0xFF);
    };
    // The wood is a warm brown, its green well under its red; the room is cool
    // and the prompt a light gold.
    auto wood = [&](int x, int y) { return rgb(x, y, 0) > 40 && rgb(x, y, 1) * 10 < rgb(x, y, 0) * 8; };
    auto prompt = [&](int x, int y) { return rgb(x, y, 0) > 200 && rgb(x, y, 1) > 170; };
    std::string onTop;
    for (int x = 0; x < w && onTop.empty(); ++x)
        if (wood(x, 0)) onTop = std::to_string(x);
    EXPECT_EQ(onTop, "");
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = h * 7 / 8; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (prompt(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    std::string under;
    for (int y = top - 2; y <= bottom + 2 && under.empty(); ++y)
        for (int x = left - 2; x <= right + 2 && under.empty(); ++x)
            if (wood(x, y)) under = std::to_string(x) + ", " + std::to_string(y);
    EXPECT_EQ(under, "");
}

TEST_F(RouletteWheel, TheBallSpiralsOntoItsNumber) {
    Enter();
    ASSERT_TRUE(MyTurn());
    RouletteState* s = g_poRouletteState;
    RouletteDisplay* d = g_poRouletteDisplay;
    zelActor* ball = d->GetBall();
    // Twenty steps of four ticks, ending on the target.
    s->SetWinningNumber(34);
    d->DropBall();
    ASSERT_NE(ball->GetMotion(), nullptr);
    int ticks = 0;
    while (ball->GetMotion() && ticks < 200) {
        Pass();
        ++ticks;
    }
    EXPECT_GE(ticks, 19 * 4);
    EXPECT_LE(ticks, 21 * 4);
    EXPECT_EQ(ball->GetViewX(), kRouletteSpotPositions[34].x - 31);
    EXPECT_EQ(ball->GetViewY(), kRouletteSpotPositions[34].y - 35);
    // With a move interval of 0 the spiral ends on its first step.
    s->SetWinningNumber(ROULETTE_DOUBLE_ZERO);
    d->DropBall();
    ball->SetMoveSpeed(0);
    Pass();
    EXPECT_EQ(ball->GetMotion(), nullptr);
    EXPECT_EQ(ball->GetViewX(), kRouletteSpotPositions[ROULETTE_DOUBLE_ZERO].x - 31);
    EXPECT_EQ(ball->GetViewY(), kRouletteSpotPositions[ROULETTE_DOUBLE_ZERO].y - 35);
    ball->SetMoveSpeed(4);
}

} // namespace
