/*
 * Drives a room's win animations tick by tick, with a counting script in the place of the game.
 * Each test starts an animation by its index through the room, passes ticks, and reads the
 * picture, name, overlay, confetti or sound from the object the room hands back. An animation
 * leaves the stage in one of three ways here: it runs out and cues the script, StopWinAnimation
 * takes it away, or a click skips it. The script's state count shows whether the game was let go
 * on, so it is read before the event and compared afterwards.
 */
#include "shell/WinAnimation.h"
#include "RoomFixture.h"
#include "zellib/zelCycle.h"
#include "zellib/zelMotion.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace {

class WinAnimationTest : public RoomFixture {
protected:
    // The shell has to be made before its logged-in player and current room can be used. The
    // player's animation setting is switched on and the script given to the room before a test
    // starts anything.
    void SetUp() override {
        RoomFixture::SetUp();
        MakeRoomShell(1);
        m_poShell->GetLoggedInPlayer()->GetGameSettings()->ucAnimations = 1;
        m_poGame = new CountingScript;
        CurrentRoom()->SetScript(m_poGame);
        Pass();
    }
    // The pointer is good only while the room keeps this animation. After StopWinAnimation(true)
    // or a click the room returns null, so the tests call Start again for the next one.
    WinAnimation* Start(int index) {
        CurrentRoom()->StartWinAnimation(m_poGame, 0, index);
        return CurrentRoom()->GetWinAnimation();
    }
    // Passes until the game's script was cued; the ticks it took, or -1.
    int RunToEnd(int limit = 3000) {
        // The count is compared with its value on entry, so it does not matter how many states the
        // script has been through already.
        const int before = m_poGame->m_iStates;
        for (int i = 1; i <= limit; ++i) {
            Pass(1);
            if (m_poGame->m_iStates != before) return i;
        }
        // Callers ask for a result above 0 or 10, so a run that never cues the script fails there
        // instead of looping forever.
        return -1;
    }
    CountingScript* m_poGame = nullptr;
};

} // namespace

TEST_F(WinAnimationTest, EveryAnimationPlaysFadesAndLetsTheGameGoOn) {
    for (int index = 0; index < NUM_WIN_ANIMATIONS; ++index) {
        SCOPED_TRACE(index);
        const WinAnimationEntry& e = GetWinAnimationEntry(index);
        WinAnimation* a = Start(index);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->IsRunning());
        EXPECT_EQ(a->GetView(), e.iPicture);
        EXPECT_EQ(a->GetAnimationSound(), e.iSound);
        EXPECT_EQ(a->GetViewX(), e.iX);
        EXPECT_EQ(a->GetViewY(), e.iY);
        EXPECT_EQ(a->GetPriority(), 2000);
        EXPECT_EQ(a->GetCycleSpeed(), e.iTicksPerCel);
        EXPECT_STREQ(a->GetWinnerName(), "Ada");
        ASSERT_NE(a->GetSprite(), nullptr) << "picture " << e.iPicture;
        EXPECT_GT(a->GetSprite()->GetNumCels(0), 1);
        // The default limit of 3000 lies well above the 1400 expected below, so an animation that
        // is merely too slow is reported with its real tick count and not as -1.
        const int ticks = RunToEnd();
        EXPECT_GT(ticks, 10);
        EXPECT_LT(ticks, 1400);
        EXPECT_FALSE(a->IsRunning());
        EXPECT_TRUE(a->IsHidden());
        // The object is still read after its cue. The fade is expected to leave alpha at 5, not 0,
        // so being hidden is checked as a state of its own.
        EXPECT_EQ(a->GetAlpha(), 5);
        EXPECT_EQ(a->GetNameText(), nullptr);
        EXPECT_EQ(a->GetOverlay(), nullptr);
        EXPECT_EQ(a->GetConfetti(0), nullptr);
        EXPECT_EQ(a->GetCaller(), nullptr);
        // Cued once only.
        const int states = m_poGame->m_iStates;
        Pass(30);
        EXPECT_EQ(m_poGame->m_iStates, states);
    }
}

TEST_F(WinAnimationTest, NamesOverlaysAndConfetti) {
    // The trophy shows the winner's name once it has shone.
    WinAnimation* a = Start(1);
    ASSERT_NE(a->GetNameText(), nullptr);
    EXPECT_STREQ(a->GetNameText()->GetText(), "Ada");
    EXPECT_EQ(a->GetNameText()->GetX(), 260);
    EXPECT_EQ(a->GetNameText()->GetY(), 220);
    EXPECT_TRUE(a->GetNameText()->IsHidden());
    // The wait is bounded: if the name never appears, the loop ends after 200 ticks and the check
    // below fails.
    for (int i = 0; i < 200 && a->GetNameText()->IsHidden(); ++i)
        Pass(1);
    EXPECT_TRUE(a->GetNameText()->IsShown());
    EXPECT_EQ(a->GetCel(), a->GetLastCel());
    CurrentRoom()->StopWinAnimation(true);
    EXPECT_EQ(CurrentRoom()->GetWinAnimation(), nullptr);

    // The marquee shows it at once.
    a = Start(5);
    ASSERT_NE(a->GetNameText(), nullptr);
    EXPECT_TRUE(a->GetNameText()->IsShown());
    EXPECT_EQ(a->GetNameText()->GetY(), 352);
    CurrentRoom()->StopWinAnimation(true);

    // The priorities lie one above or one below the 2000 of the animation itself, so an overlay
    // sorts directly next to it on either side.
    struct Overlay {
        int index;
        int32_t picture, priority;
        bool cycles;
    } overlays[] = {{9, 2400002, 2001, true}, {10, 2400003, 1999, false}, {11, 2400006, 2001, true}};
    for (const Overlay& o : overlays) {
        a = Start(o.index);
        ASSERT_NE(a->GetOverlay(), nullptr) << o.index;
        EXPECT_EQ(a->GetOverlay()->GetView(), o.picture);
        EXPECT_EQ(a->GetOverlay()->GetPriority(), o.priority);
        EXPECT_EQ(a->GetOverlay()->GetCycle() != nullptr, o.cycles);
        EXPECT_TRUE(a->GetOverlay()->IsShown());
        CurrentRoom()->StopWinAnimation(true);
    }

    // Fifteen pieces of confetti gather below the screen and rise over it.
    a = Start(3);
    Pass(1);
    for (int i = 0; i < NUM_CONFETTI; ++i) {
        zelActor* piece = a->GetConfetti(i);
        ASSERT_NE(piece, nullptr) << i;
        EXPECT_EQ(piece->GetView(), 2400017 + i);
        EXPECT_GE(piece->GetViewX(), 211);
        EXPECT_LE(piece->GetViewX(), 249);
        EXPECT_GE(piece->GetViewY(), 480);
        EXPECT_GE(piece->GetPriority(), 1990);
        // The range 1990 to 2009 lies around the animation's own 2000, so a piece may sort on
        // either side of it.
        EXPECT_LT(piece->GetPriority(), 2010);
        EXPECT_LT(piece->GetCel(), 7);
        EXPECT_EQ(piece->GetStepSize(), 40);
        EXPECT_NE(dynamic_cast<zelCycleOscillate*>(piece->GetCycle()), nullptr);
    }
    Pass(3);
    for (int i = 0; i < NUM_CONFETTI; ++i) {
        zelMotion* m = a->GetConfetti(i)->GetMotion();
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(m->GetTargetY(), -100);
    }
    // The last piece's motion has a caller to report to, while the first piece's has none.
    EXPECT_EQ(a->GetConfetti(14)->GetMoveSpeed(), 12);
    EXPECT_NE(a->GetConfetti(14)->GetMotion()->GetCaller(), nullptr);
    EXPECT_EQ(a->GetConfetti(0)->GetMotion()->GetCaller(), nullptr);
    EXPECT_GT(RunToEnd(), 0);
}

TEST_F(WinAnimationTest, CelByCelAndTheLuckyStarsOwnSound) {
    WinAnimation* a = Start(4);
    Pass(1);
    EXPECT_TRUE(a->IsHidden());
    for (int i = 0; i < 30 && a->IsHidden(); ++i)
        Pass(1);
    EXPECT_TRUE(a->IsShown());
    EXPECT_EQ(a->GetCel(), 0);
    Pass(2);
    EXPECT_EQ(a->GetCel(), 1);
    // Eight cels, then a pause of 60 ticks, then the next eight.
    for (int i = 0; i < 12; ++i)
        Pass(1);
    // Two ticks took it from cel 0 to 1, so twelve more at that pace give 1 + 12 / 2 = 7, the last
    // of the first eight.
    EXPECT_EQ(a->GetCel(), 7);
    Pass(30);
    EXPECT_EQ(a->GetCel(), 7);
    // With the 30 ticks before, this makes 70, past the pause of 60. The ticks left over may
    // already have moved on further, hence "at least 8".
    for (int i = 0; i < 40; ++i)
        Pass(1);
    EXPECT_GE(a->GetCel(), 8);
    CurrentRoom()->StopWinAnimation(true);

    a = Start(12);
    EXPECT_EQ(a->GetOwnSound(), nullptr);
    // The sound hangs on the cel being set: cel 1 starts it and cel 28 ends it, with no tick
    // passed in between.
    a->SetCel(1);
    ASSERT_NE(a->GetOwnSound(), nullptr);
    a->SetCel(28);
    EXPECT_TRUE(a->GetOwnSound()->IsDone());
    CurrentRoom()->StopWinAnimation(true);
}

TEST_F(WinAnimationTest, AClickSkipsItAndTheGameGoesOn) {
    WinAnimation* a = Start(7);
    ASSERT_TRUE(a->IsRunning());
    Pass(5);
    // Read while the animation is still running, so the difference at the end comes from the click
    // and the pass after it.
    const int states = m_poGame->m_iStates;
    zelEvent e;
    e.m_iType = EVENT_BUTTON_DOWN;
    e.m_uModifiers = MOD_LEFT_BUTTON;
    e.m_iX = 300;
    e.m_iY = 200;
    e.m_pPlane = m_poShell->GetMainPlane();
    m_poShell->HandleEvent(&e);
    // The room has dropped the animation by the time HandleEvent returns, before another tick
    // passes.
    EXPECT_EQ(CurrentRoom()->GetWinAnimation(), nullptr);
    Pass();
    EXPECT_EQ(m_poGame->m_iStates, states + 1);
}
