// The stickman and the throw: what he calls for each roll and when he
// banters, that a silent stickman never keeps the table waiting, his sweep;
// the shooter's hand wound up and thrown, its warning, the r key, and the
// dice rolling to rest from the hand or for the table.
#include "tests/games/craps/CrapsRoomFixture.h"
#include "tests/games/craps/CrapsTestTable.h"

#include "casino/CasinoDealer.h"
#include "games/craps/CrapsCalls.h"
#include "zellib/platform/Random.h"
#include "zellib/zelSound.h"

#include <string>

namespace crapstest {
namespace {

// ---------------------------------------------------------------- his calls, without a screen

// His calls are worked out on a table of the tests' own; at the table
// itself, alone, Tess passing the dice.
class CrapsStickman : public CrapsRoomFixture {
protected:
    CrapsStickman() {
        m_uSeed = 5;
        m_bAlone = true;
        m_iBoxAnswer = ZID_NO;
        state.Init();
    }
    CrapsTestTable table;
    CrapsState state{&table};
    int Roll(int point, int d1, int d2) {
        state.point = point;
        state.SetDice(d1, d2);
        return ChooseCrapsRollResult(state);
    }
};

TEST_F(CrapsStickman, TheCallOfEachRoll) {
    struct Case {
        int point, d1, d2;
        bool comeBet; // some seat in the come box
        int call;
    } cases[] = {
        {0, 3, 4, false, CRAPS_CALL_NATURAL_SEVEN},  {6, 3, 4, false, CRAPS_CALL_SEVEN_OUT},
        {0, 5, 6, false, CRAPS_CALL_NATURAL_ELEVEN}, {0, 1, 1, false, CRAPS_CALL_TWO_LOSER},
        {0, 6, 6, false, CRAPS_CALL_TWELVE_LOSER},   {0, 2, 4, false, CRAPS_CALL_POINT_IS_SIX},
        {0, 5, 5, false, CRAPS_CALL_POINT_IS_TEN},   {8, 3, 3, false, CRAPS_CALL_HARD_SIX},
        {8, 2, 4, false, CRAPS_CALL_ROLL_SIX},       {4, 2, 2, false, CRAPS_CALL_HARD_FOUR},
        {4, 6, 4, false, CRAPS_CALL_ROLL_TEN},       {9, 5, 5, false, CRAPS_CALL_HARD_TEN},
        {9, 6, 6, true, CRAPS_CALL_COME_BOX_LOSER},  {9, 6, 6, false, CRAPS_CALL_ROLL_TWELVE},
        {9, 1, 2, true, CRAPS_CALL_COME_BOX_LOSER},  {9, 1, 2, false, CRAPS_CALL_ROLL_THREE},
        {5, 5, 6, true, CRAPS_CALL_ROLL_ELEVEN},     {5, 4, 5, false, CRAPS_CALL_ROLL_NINE},
    };
    table.Seat(1, 13, 1000);
    for (const Case& c : cases) {
        state.GetBetOfType(CRAPS_COME)->SetAmount(Money{c.comeBet ? 10 : 0, 0}, 1, 0);
        EXPECT_EQ(Roll(c.point, c.d1, c.d2), c.call) << c.point << " " << c.d1 << "+" << c.d2;
    }
    // Before the throw: the dice out on a come-out, else the point wanted.
    state.point = 0;
    EXPECT_EQ(ChooseCrapsWant(state), CRAPS_CALL_DICE_OUT);
    state.point = 9;
    EXPECT_EQ(ChooseCrapsWant(state), CRAPS_CALL_WANT_NINE);
    // Every call has its lines, as many as the table of calls wants.
    const std::pair<int, int> counts[] = {
        {CRAPS_CALL_REGULAR_BANTER, 25},     {CRAPS_CALL_HOT_ROLL_BANTER, 10},
        {CRAPS_CALL_NEW_SHOOTER_BANTER, 10}, {CRAPS_CALL_SAME_SHOOTER_BANTER, 10},
        {CRAPS_CALL_DICE_OUT, 10},           {CRAPS_CALL_NATURAL_SEVEN, 6},
        {CRAPS_CALL_SEVEN_OUT, 15}};
    for (int call = 0; call < CRAPS_CALL_COUNT; ++call) {
        const CrapsCallInfo* info = GetCrapsCallInfo(call);
        ASSERT_NE(info, nullptr);
        int want = 4;
        for (auto [c, n] : counts)
            if (c == call) want = n;
        const int32_t lines = CasinoDealer::LineCount(info->phrase);
        if (call >= CRAPS_CALL_PASS_LINE_WINNER) {
            EXPECT_GE(lines, 3) << info->name;
            EXPECT_LE(lines, 5) << info->name;
        } else {
            EXPECT_EQ(lines, want) << info->name;
        }
    }
}

TEST_F(CrapsStickman, HeBantersOnlyAtAHumanStillBettingWithItsDialogUp) {
    table.Seat(0, 0, 1000);
    table.Seat(2, 15, 1000);
    state.SetCurrentSeat(0, true);
    EXPECT_EQ(ChooseCrapsBanter(state, false), CRAPS_CALL_NONE);
    // A new shooter before the first throw, then plain talk.
    state.shooter = 2;
    state.lastShooter = 1;
    EXPECT_EQ(ChooseCrapsBanter(state, true), CRAPS_CALL_NEW_SHOOTER_BANTER);
    state.rollCount = 3;
    EXPECT_EQ(ChooseCrapsBanter(state, true), CRAPS_CALL_REGULAR_BANTER);
    // The same shooter after a made point with another seat at the table.
    state.lastShooter = 2;
    state.lastRollKind = 1;
    EXPECT_EQ(ChooseCrapsBanter(state, true), CRAPS_CALL_SAME_SHOOTER_BANTER);
    // A hot shooter, on the come-out and with the point on.
    state.shooterStreak = 3;
    EXPECT_EQ(ChooseCrapsBanter(state, true), CRAPS_CALL_HOT_ROLL_BANTER);
    state.point = 6;
    EXPECT_EQ(ChooseCrapsBanter(state, true), CRAPS_CALL_HOT_ROLL_BANTER);
    state.shooterStreak = 0;
    EXPECT_EQ(ChooseCrapsBanter(state, true), CRAPS_CALL_REGULAR_BANTER);
    // Not at a computer, nor at a human who is done.
    state.SetCurrentSeat(2, false);
    EXPECT_EQ(ChooseCrapsBanter(state, true), CRAPS_CALL_NONE);
    state.SetCurrentSeat(0, true);
    table.players[0].inRound = 1;
    EXPECT_EQ(ChooseCrapsBanter(state, true), CRAPS_CALL_NONE);
}

// ---------------------------------------------------------------- at the table

TEST_F(CrapsStickman, AtTalkLevelZeroHeNeverKeepsTheTableWaiting) {
    MakeCasino();
    ASSERT_NE(EnterTable(), nullptr);
    ASSERT_TRUE(MyTurn());
    CrapsStickMan* stickman = D().GetStickMan();
    zelScript script;
    for (int call : {int(CRAPS_CALL_DICE_OUT), int(CRAPS_CALL_SEVEN_OUT), int(CRAPS_CALL_PASS_LINE_WINNER)}) {
        stickman->SayCall(call, &script, 1);
        EXPECT_TRUE(script.HasTimer()) << call;
        EXPECT_EQ(script.GetTimer(), g_poShell->GetGameTime()) << call;
        EXPECT_TRUE(stickman->GetVoice()->IsDone()) << call;
    }
    // Ten rolls at talk level 0 with nobody betting: each goes by without a call heard.
    for (int roll = 0; roll < 10; ++roll) {
        ASSERT_TRUE(MyTurn(2000)) << roll;
        FinishBetting();
        ASSERT_TRUE(ResultsUp(2000)) << roll;
        NextRound();
    }
}

TEST_F(CrapsStickman, HisSweepClearsTheLostChipsAtItsEleventhCel) {
    MakeCasino();
    ASSERT_NE(EnterTable(), nullptr);
    ASSERT_TRUE(MyTurn());
    S().GetBetOfType(CRAPS_FIELD)->SetAmount(Money{10, 0}, 0, 0);
    S().GetBetOfType(CRAPS_FIELD)->Settle(0, CRAPS_LOSE);
    CrapsStickMan* stickman = D().GetStickMan();
    ASSERT_TRUE(D().RemoveLosingBets());
    EXPECT_EQ(stickman->GetView(), PIC_CRAPS_SWEEP);
    EXPECT_EQ(stickman->GetCel(), 0);
    ASSERT_TRUE(PassUntil([stickman] { return stickman->GetCel() == CRAPS_SWEEP_CLEAR_CEL - 1; }, 200));
    EXPECT_EQ(On(CRAPS_FIELD), 10);
    ASSERT_TRUE(PassUntil([stickman] { return stickman->GetCel() == CRAPS_SWEEP_CLEAR_CEL; }, 20));
    EXPECT_EQ(On(CRAPS_FIELD), 0);
    EXPECT_EQ(D().GetArea(75)->GetChip(0, 0, 0), nullptr);
    // Nothing lost: no sweep, the script cued at once.
    ASSERT_TRUE(PassUntil([stickman] { return !stickman->GetCycle(); }, 200));
    stickman->Hide();
    S().GetBetOfType(CRAPS_FIELD)->lastOutcome = -1;
    ASSERT_TRUE(D().RemoveLosingBets());
    EXPECT_FALSE(stickman->IsVisible());
}

// ---------------------------------------------------------------- the throw

class CrapsDiceThrow : public CrapsRoomFixture {
protected:
    CrapsDiceThrow() {
        m_uSeed = 7;
        m_bAlone = true;
        m_iBoxAnswer = ZID_YES; // Tess shoots
    }
    void SetUp() override {
        CrapsRoomFixture::SetUp();
        if (HasFatalFailure()) return;
        SetCasinoRoomClock([this] { return m_uNow; });
    }
    // Alone, Tess takes the dice: her hand comes up after her bets.
    void TessShoots() {
        MakeCasino();
        ASSERT_NE(EnterTable(), nullptr);
        ASSERT_TRUE(MyTurn());
        FinishBetting();
        ASSERT_TRUE(HandUp());
        m_poHand = D().GetHand();
    }
    // The real seconds pass while the table ticks on.
    void Seconds(int n) {
        for (int i = 0; i < n * 4; ++i) {
            m_uNow += 250;
            Pass();
        }
    }
    uint32_t m_uNow = 100000;
    CrapsHand* m_poHand = nullptr;
};

TEST_F(CrapsDiceThrow, FromRestOrFromTheFarthestWindUp) {
    ASSERT_NO_FATAL_FAILURE(TessShoots());
    // Pressed and released where it rests: the throw runs on from cel 4.
    NextThrow(3, 5);
    m_oEvents.Button(kHandX, kHandY, false, true);
    Pass();
    m_oEvents.Button(kHandX, kHandY, false, false);
    Pass();
    ASSERT_NE(m_poHand->GetCycle(), nullptr);
    EXPECT_LE(m_poHand->GetCel(), CRAPS_HAND_REST_CEL + 1);
    ASSERT_TRUE(PassUntil([this] { return S().rolled == 1; }, 200));
    EXPECT_EQ(m_poHand->GetCel(), CRAPS_HAND_RELEASE_CEL);
    // The dice leave the hand at their fifth cel and come to rest on their faces.
    ASSERT_TRUE(PassUntil([this] { return D().GetDie(0)->GetCycle() != nullptr; }, 20));
    EXPECT_EQ(D().GetDie(0)->GetCel(), CRAPS_DICE_LEAVE_HAND_CEL);
    ASSERT_TRUE(PassUntil([this] { return D().GetDie(0)->GetView() == PIC_CRAPS_DIE0_STILL; }, 200));
    Pass();
    EXPECT_EQ(D().GetDie(0)->GetCel(), 2);
    EXPECT_EQ(D().GetDie(1)->GetCel(), 4);
    EXPECT_TRUE(D().GetCloseUpBack()->IsVisible());
    EXPECT_EQ(D().GetCloseUpDie(1)->GetCel(), 4);
    EXPECT_FALSE(m_poHand->IsVisible());

    // Next roll: dragged to the left edge, the hand is wound up farthest back.
    ASSERT_TRUE(ResultsUp());
    NextRound();
    ASSERT_TRUE(MyTurn());
    FinishBetting();
    ASSERT_TRUE(HandUp());
    m_oEvents.Button(kHandX, kHandY, false, true);
    Pass();
    for (auto [x, cel] : {std::pair{170, 10}, {130, 12}, {5, 18}, {200, 18}}) {
        m_oEvents.MoveTo(x, kHandY);
        Pass();
        EXPECT_EQ(m_poHand->GetCel(), cel) << x;
    }
    m_oEvents.Button(5, kHandY, false, false);
    Pass();
    EXPECT_GE(m_poHand->GetCel(), CRAPS_HAND_WIND_UP_LAST);
    ASSERT_TRUE(PassUntil([this] { return S().rolled == 1; }, 200));
}

TEST_F(CrapsDiceThrow, OneWarningAfterFiveSecondsAndNoneWhileTheHandIsHeld) {
    ASSERT_NO_FATAL_FAILURE(TessShoots());
    m_aBoxes.clear();
    Seconds(4);
    EXPECT_TRUE(m_aBoxes.empty());
    Seconds(2);
    ASSERT_EQ(CountBoxes(GetString(STR_CRAPS_THROW_WARNING)), 1);
    Seconds(10);
    EXPECT_EQ(CountBoxes(GetString(STR_CRAPS_THROW_WARNING)), 1);
    EXPECT_EQ(S().rolled, 0); // the warning throws nothing
    // Shown again for the next roll, held for ten seconds: no warning; released, it throws.
    m_poHand->Show();
    m_aBoxes.clear();
    m_oEvents.Button(kHandX, kHandY, false, true);
    Pass();
    Seconds(10);
    EXPECT_TRUE(m_aBoxes.empty());
    m_oEvents.Button(kHandX, kHandY, false, false);
    Pass();
    Seconds(10);
    EXPECT_TRUE(m_aBoxes.empty());
    EXPECT_TRUE(PassUntil([this] { return S().rollCount == 1; }, 200));
}

TEST_F(CrapsDiceThrow, TheRKeyTwiceOrAfterADragThrowsOnce) {
    ASSERT_NO_FATAL_FAILURE(TessShoots());
    m_oEvents.Button(kHandX, kHandY, false, true);
    Pass();
    m_oEvents.MoveTo(60, kHandY);
    Pass();
    m_oEvents.Type("r");
    Pass();
    m_oEvents.Button(60, kHandY, false, false);
    Pass();
    m_oEvents.Type("r");
    Pass();
    Table()->HandleCommand(CMD_CRAPS_ROLL, MENU_CRAPS);
    ASSERT_TRUE(PassUntil([this] { return S().rolled == 1; }, 200));
    ASSERT_TRUE(ResultsUp());
    EXPECT_EQ(S().rollCount, 1);
}

// Tess passes the dice: a character or the house throws, and the dice roll
// from their first cel, without a hand.
TEST_F(CrapsDiceThrow, ForTheTableTheDiceRollFromTheirFirstCel) {
    m_bAlone = false;
    m_iBoxAnswer = ZID_NO;
    m_oApp.m_poRandom->SetSeed(8);
    MakeCasino();
    ASSERT_NE(EnterTable(), nullptr);
    ASSERT_TRUE(MyTurn());
    EXPECT_NE(S().shooter, 0);
    FinishBetting();
    ASSERT_TRUE(PassUntil([this] { return S().rolled == 1; }));
    EXPECT_EQ(D().GetDie(0)->GetView(), PIC_CRAPS_DIE0_ROLLING);
    EXPECT_LE(D().GetDie(0)->GetCel(), 1);
    EXPECT_FALSE(D().GetHand()->IsVisible());
}

} // namespace
} // namespace crapstest
