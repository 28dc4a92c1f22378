/*
 * Plays one celebration over the table and then hands control back to the script that asked for
 * it. StartIndex sets up the picture, its overlay or name text, and a WinAnimationScript, which
 * from then on drives the run through one of three state machines chosen by picture. Each machine
 * ends in Fade, which asks the current room to stop the animation. Stop then restores the music,
 * frees the extra parts and cues the caller, so that script stays waiting until Stop has run.
 */
#include "shell/WinAnimation.h"
#include "zellib/zelShell.h"

#include "data/DataIds.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelCycle.h"
#include "zellib/zelMotion.h"
#include "zellib/zelPlane.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

namespace {

// The columns are picture, sound, ticks per cel, x and y. Index 4, for example, is the slot
// machine with the drum roll, eight ticks a cel, placed at (165, 0).
const WinAnimationEntry kAnimations[NUM_WIN_ANIMATIONS] = {
    {PIC_WIN_JACKPOT, SND_WIN_FANFARE, 15, 120, 103},     {PIC_WIN_TROPHY, SND_WIN_APPLAUSE, 8, 144, 40},
    {PIC_WIN_CHIP_CASCADE, SND_WIN_APPLAUSE, 8, 0, 107},  {PIC_WIN_STARBURST, SND_WIN_POPPER, 15, 136, 156},
    {PIC_WIN_SLOT_MACHINE, SND_WIN_DRUMROLL, 8, 165, 0},  {PIC_WIN_MARQUEE, SND_WIN_APPLAUSE, 8, 181, 27},
    {PIC_WIN_COIN_STACKS, SND_WIN_GLOCK_RUN, 8, 116, 43}, {PIC_WIN_RIBBON, SND_WIN_HARP, 12, 0, 75},
    {PIC_WIN_GOLD_RAYS, SND_WIN_STAB, 8, 0, 0},           {PIC_WIN_COIN_SHOWER, SND_WIN_COINS, 8, 0, 0},
    {PIC_WIN_SPOTLIGHT, SND_WIN_ARPEGGIO, 4, 0, 0},       {PIC_WIN_FIREWORKS, SND_WIN_SLIDE_WHISTLE, 8, 0, 0},
    {PIC_WIN_LUCKY_STAR, SND_WIN_TRUMPETS, 4, 0, 0},      {PIC_WIN_BALLOONS, SND_WIN_FIREWORKS, 5, 0, 0},
};

// This picture and the next select their own state machine in ChangeState; the others share
// MachineC.
constexpr int32_t kConfettiPicture = PIC_WIN_STARBURST;
constexpr int32_t kCelByCelPicture = PIC_WIN_SLOT_MACHINE;
constexpr int32_t kOwnSoundPicture = PIC_WIN_LUCKY_STAR;
constexpr int32_t kOwnSound = SND_WIN_TWINKLE;

// Null when there is no current room, so callers test the result before using it.
zelSound* RoomSound() {
    Room* room = CurrentRoom();
    return room ? room->GetRoomSound2() : nullptr;
}

void PlayRoomSound(int32_t number) {
    if (zelSound* s = RoomSound()) s->Play(number, 0, nullptr, -1);
}

} // namespace

// An index outside 0 to 13 is reported and then treated as 0, so the returned reference is into
// the table either way.
const WinAnimationEntry& GetWinAnimationEntry(int index) {
    if (index < 0 || index >= NUM_WIN_ANIMATIONS) {
        ZEL_FAIL("no win animation has this index");
        index = 0;
    }
    return kAnimations[index];
}

WinAnimation::WinAnimation() = default;

// The retired script is freed here and not in DeleteExtras, because Stop calls DeleteExtras while
// that script may still be executing.
WinAnimation::~WinAnimation() {
    DeleteExtras();
    delete m_poRetiredScript;
    m_poRetiredScript = nullptr;
}

// Runs from both Stop and the destructor. Each pointer is cleared after its delete, so a second
// call does nothing, and the tests for a null part elsewhere stay valid.
void WinAnimation::DeleteExtras() {
    delete m_poNameText;
    m_poNameText = nullptr;
    for (zelActor*& piece : m_apConfetti) {
        delete piece;
        piece = nullptr;
    }
    delete m_poOverlay;
    m_poOverlay = nullptr;
    if (m_poOwnSound) m_poOwnSound->Stop(false);
    delete m_poOwnSound;
    m_poOwnSound = nullptr;
}

void WinAnimation::Start(zelScript* caller, int seat) {
    StartIndex(caller, seat, RandomNumber(NUM_WIN_ANIMATIONS));
}

void WinAnimation::StartIndex(zelScript* caller, int seat, int index) {
    m_bRunning = true;
    const WinAnimationEntry& entry = GetWinAnimationEntry(index);
    if (!IsInitialized()) Init();
    // The script of the previous run could not be freed in Stop, which it may itself have called;
    // a new run is the next chance.
    delete m_poRetiredScript;
    m_poRetiredScript = nullptr;
    m_oCaller.Set(caller);
    m_iPicture = entry.iPicture;
    m_iSound = entry.iSound;
    Player* winner = g_poProductShell ? g_poProductShell->GetSeatPlayer(seat) : nullptr;
    // Only the pointer is kept, not a copy of the name; a seat without a player gives an empty
    // name.
    m_pszName = winner ? winner->GetName() : "";
    InitView(m_iPicture, entry.iX, entry.iY, 2000, -1);
    SetCel(0);
    SetAlpha(255);

    // Zero means no overlay. The spotlight's frame keeps priority 1999, one below the animation's
    // 2000, while the other two are raised to 2001, one above it.
    int32_t overlay = 0;
    if (m_iPicture == PIC_WIN_COIN_SHOWER) overlay = PIC_WIN_COIN_SPARKLES;
    if (m_iPicture == PIC_WIN_SPOTLIGHT) overlay = PIC_WIN_SPOTLIGHT_FRAME;
    if (m_iPicture == PIC_WIN_FIREWORKS) overlay = PIC_WIN_BRAVO;
    if (overlay) {
        m_poOverlay = new zelProp;
        m_poOverlay->SetPlane(GetPlane());
        m_poOverlay->InitView(overlay, 0, 0, 1999, -1);
        m_poOverlay->Show();
        if (m_iPicture == PIC_WIN_COIN_SHOWER) {
            m_poOverlay->SetPriority(2001);
            m_poOverlay->SetCycle(new zelCycleForward);
        } else if (m_iPicture == PIC_WIN_FIREWORKS) {
            m_poOverlay->SetPriority(2001);
            m_poOverlay->SetCycle(new zelCycleForwardToEnd);
        }
    }
    if (m_iPicture == PIC_WIN_MARQUEE || m_iPicture == PIC_WIN_TROPHY) {
        m_poNameText = new zelText;
        m_poNameText->SetPlane(GetPlane());
        const bool low = m_iPicture == PIC_WIN_MARQUEE;
        m_poNameText->Setup("", FONT_BODY, 130, 15, low ? 258 : 260, low ? 352 : 220, 2001,
                            JUSTIFY_MIDDLE | JUSTIFY_CENTER, -1);
        m_poNameText->SetTextFitting(m_pszName);
        // The marquee shows the name from the start; for the trophy MachineC shows it once the
        // cels have run.
        if (low) m_poNameText->Show();
    }
    Show();
    SetCycleSpeed(entry.iTicksPerCel);
    SetScript(new WinAnimationScript(this));
}

void WinAnimation::MakeConfetti() {
    zelPlane* main = MainPlane();
    const int32_t height = main ? main->GetHeight() : 480;
    for (int i = 0; i < NUM_CONFETTI; ++i) {
        delete m_apConfetti[i];
        zelActor* piece = new zelActor;
        m_apConfetti[i] = piece;
        piece->SetPlane(GetPlane());
        const int32_t spread = RandomNumber(20);
        const int32_t x = RandomNumber(2) ? 230 + spread : 230 - spread;
        // Starts are staggered downwards from the plane's bottom edge. With a height of 480 and a
        // draw of 5, piece 0 starts at 480 and piece 14 at 480 + 14 * 4 * 5 = 760.
        const int32_t y = height + i * 4 * RandomNumber(10);
        piece->InitView(PIC_CONFETTI + i, x, y, 1990 + RandomNumber(20), -1);
        piece->SetCycleSpeed(RandomNumber(15));
        // Holds only until MachineB sends the pieces off, which sets new move speeds.
        piece->SetMoveSpeed(RandomNumber(3) * 2 + 2);
        piece->SetStepSize(40);
        piece->SetCel(RandomNumber(7));
        piece->SetCycle(new zelCycleOscillate);
        piece->Show();
    }
}

void WinAnimation::SetAnimationAlpha(int32_t alpha) {
    SetAlpha(alpha);
    if (m_poNameText) m_poNameText->SetAlpha(uint8_t(alpha));
    for (zelActor* piece : m_apConfetti)
        if (piece) piece->SetAlpha(alpha);
}

void WinAnimation::Stop(bool stopSound) {
    Hide();
    SetCycle(nullptr);
    SetMotion(nullptr);
    // The script may be the one calling: it is kept until the next run or the end.
    if (m_pScript) {
        delete m_poRetiredScript;
        m_poRetiredScript = m_pScript;
        m_pScript = nullptr;
    }
    // These two pictures have the room's sound stopped even when the caller did not ask for it.
    if (stopSound || m_iPicture == PIC_WIN_COIN_SHOWER || m_iPicture == PIC_WIN_BALLOONS)
        if (zelSound* s = RoomSound()) s->Stop(false);
    if (Shell* shell = g_poProductShell) {
        Player* p = shell->GetLoggedInPlayer();
        // The remembered song returns only if music is on, a player is logged in whose track
        // setting is -1, and a song was remembered. Otherwise the shell chooses.
        if (shell->IsBackgroundMusicOn() && p && p->GetGameSettings()->iMusicTrack == -1 &&
            m_iRememberedSong != -1)
            shell->PlaySong(m_iRememberedSong);
        else
            shell->UpdateBackgroundMusic();
    }
    DeleteExtras();
    // Zero ticks makes the waiting script due. The reference is cleared afterwards, so another
    // Stop cannot cue the same caller twice.
    if (zelScript* caller = m_oCaller.Get()) caller->SetTicks(0);
    m_oCaller.Set(nullptr);
    m_bRunning = false;
}

// The own sound loops from cel 1 to cel 28 and again from 52 to 76, with one sound object reused
// for both stretches.
void WinAnimation::OnCelChanged() {
    const int32_t cel = GetCel();
    if (m_iPicture == kOwnSoundPicture) {
        if (cel == 1 || cel == 52) {
            if (!m_poOwnSound) m_poOwnSound = new zelSound;
            m_poOwnSound->SetLoops(-1);
            m_poOwnSound->Play(kOwnSound, 0, nullptr, -1);
        } else if ((cel == 28 || cel == 76) && m_poOwnSound) {
            m_poOwnSound->Stop(false);
        }
    } else if (m_iPicture == PIC_WIN_FIREWORKS && cel == 56) {
        if (zelSound* s = RoomSound()) s->Stop(false);
    }
}

// The opacity is applied before it is lowered, so the steps are 255, 205, 155, 105, 55 and 5. The
// sixth call stops the animation and returns without a Wait, as this script has no further state
// to run.
void WinAnimationScript::Fade(int32_t state, int32_t ticks) {
    m_poAnimation->SetAnimationAlpha(m_iAlpha);
    if (m_iAlpha <= 5) {
        if (Room* room = CurrentRoom()) room->StopWinAnimation(false);
        return;
    }
    m_iAlpha -= 50;
    Wait(state, ticks);
}

void WinAnimationScript::ChangeState() {
    switch (m_poAnimation->GetAnimationPicture()) {
    case kCelByCelPicture:
        MachineA();
        break;
    case kConfettiPicture:
        MachineB();
        break;
    default:
        MachineC();
        break;
    }
}

// No cycle is set here; the script sets the cels itself. m_iCel runs on from state 1 into state 2:
// cels 0 to 7, a pause of 60 ticks, cels 8 to 15, then 120 ticks before the fade.
void WinAnimationScript::MachineA() {
    WinAnimation* a = m_poAnimation;
    switch (m_iState) {
    case 0:
        // StartIndex has already shown the picture; hiding it lets the sound lead by 30 ticks.
        a->Hide();
        PlayRoomSound(a->GetAnimationSound());
        m_iCel = 0;
        Wait(1, 30);
        break;
    case 1:
    case 2:
        // Eight cels, one every two ticks; a pause after each run of eight.
        a->Show();
        a->SetCel(m_iCel);
        if (m_iCel == 7)
            Wait(2, 60);
        else if (m_iCel == 15)
            Wait(3, 120);
        else
            Wait(m_iState, 2);
        ++m_iCel;
        break;
    case 3:
        Fade(3, 2);
        break;
    default:
        break;
    }
}

void WinAnimationScript::MachineB() {
    WinAnimation* a = m_poAnimation;
    switch (m_iState) {
    case 0:
        a->Show();
        a->MakeConfetti();
        Wait(1, 2);
        break;
    case 1: {
        PlayRoomSound(a->GetAnimationSound());
        a->SetCycle(new zelCycleForward);
        zelPlane* main = MainPlane();
        const int32_t width = main ? main->GetWidth() : 640;
        for (int i = 0; i < NUM_CONFETTI; ++i) {
            zelActor* piece = a->GetConfetti(i);
            if (!piece) continue;
            const bool last = i == NUM_CONFETTI - 1;
            piece->SetMoveSpeed(last ? 12 : 4 + RandomNumber(4));
            // Only the last piece carries this script as the one to cue, so the fade waits for a
            // single arrival. All targets lie 100 above the top edge.
            piece->SetMotion(new zelMotionTo(last ? this : nullptr, RandomNumber(width), -100));
        }
        // The last piece's arrival moves on.
        SetNextState(2);
        break;
    }
    case 2:
        Fade(2, 5);
        break;
    default:
        break;
    }
}

void WinAnimationScript::MachineC() {
    WinAnimation* a = m_poAnimation;
    const int32_t picture = a->GetAnimationPicture();
    switch (m_iState) {
    case 0:
        a->Show();
        if (picture == PIC_WIN_MARQUEE) {
            // This cycle repeats and is given no script to cue, so a timer of 200 ticks moves on
            // instead; the other pictures move on when their last cel is reached.
            a->SetCycle(new zelCycleForward);
            Wait(1, 200);
        } else {
            a->SetCycle(new zelCycleForwardToEnd(this));
            SetNextState(1);
        }
        PlayRoomSound(a->GetAnimationSound());
        break;
    case 1: {
        // The pause between the end of the cels and the first fading step; pictures not named
        // below keep 2 ticks.
        int32_t ticks = 2;
        switch (picture) {
        case PIC_WIN_GOLD_RAYS:
        case PIC_WIN_COIN_SHOWER:
        case PIC_WIN_FIREWORKS:
            ticks = 0;
            break;
        case PIC_WIN_SPOTLIGHT:
        case PIC_WIN_LUCKY_STAR:
            ticks = 60;
            break;
        case PIC_WIN_COIN_STACKS:
        case PIC_WIN_RIBBON:
            ticks = 30;
            break;
        case PIC_WIN_TROPHY:
            if (zelText* name = a->GetNameText()) name->Show();
            ticks = 200;
            break;
        default:
            break;
        }
        Wait(2, ticks);
        break;
    }
    case 2:
        Fade(2, 2);
        break;
    default:
        break;
    }
}
