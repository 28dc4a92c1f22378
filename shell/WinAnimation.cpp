#include "shell/WinAnimation.h"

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

const WinAnimationEntry kAnimations[NUM_WIN_ANIMATIONS] = {
    {2400015, 8001, 15, 120, 103}, {2400010, 8004, 8, 144, 40}, {2400014, 8004, 8, 0, 107},
    {2400016, 8002, 15, 136, 156}, {2400012, 8005, 8, 165, 0},  {2400013, 8004, 8, 181, 27},
    {2400011, 8003, 8, 116, 43},   {2400009, 8006, 12, 0, 75},  {2400000, 8011, 8, 0, 0},
    {2400001, 8008, 8, 0, 0},      {2400004, 8007, 4, 0, 0},    {2400005, 8012, 8, 0, 0},
    {2400007, 8009, 4, 0, 0},      {2400008, 8013, 5, 0, 0},
};

constexpr int32_t kConfettiPicture = 2400016;
constexpr int32_t kCelByCelPicture = 2400012;
constexpr int32_t kOwnSoundPicture = 2400007;
constexpr int32_t kOwnSound = 8010;

Room* CurrentRoom() {
    return dynamic_cast<Room*>(g_poRoom);
}

zelSound* RoomSound() {
    Room* room = CurrentRoom();
    return room ? room->GetRoomSound2() : nullptr;
}

void PlayRoomSound(int32_t number) {
    if (zelSound* s = RoomSound()) s->Play(number, 0, nullptr, -1);
}

zelPlane* MainPlane() {
    return g_poShell ? g_poShell->GetMainPlane() : nullptr;
}

} // namespace

const WinAnimationEntry& GetWinAnimationEntry(int index) {
    if (index < 0 || index >= NUM_WIN_ANIMATIONS) {
        ZEL_ASSERT_EXPR("false");
        index = 0;
    }
    return kAnimations[index];
}

WinAnimation::WinAnimation() = default;

WinAnimation::~WinAnimation() {
    DeleteExtras();
    delete m_poRetiredScript;
    m_poRetiredScript = nullptr;
}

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
    delete m_poRetiredScript;
    m_poRetiredScript = nullptr;
    m_oCaller.Set(caller);
    m_iPicture = entry.iPicture;
    m_iSound = entry.iSound;
    Player* winner = g_poProductShell ? g_poProductShell->GetSeatPlayer(seat) : nullptr;
    m_pszName = winner ? winner->GetName() : "";
    InitView(m_iPicture, entry.iX, entry.iY, 2000, -1);
    SetCel(0);
    SetAlpha(255);

    int32_t overlay = 0;
    if (m_iPicture == 2400001) overlay = 2400002;
    if (m_iPicture == 2400004) overlay = 2400003;
    if (m_iPicture == 2400005) overlay = 2400006;
    if (overlay) {
        m_poOverlay = new zelProp;
        m_poOverlay->SetPlane(GetPlane());
        m_poOverlay->InitView(overlay, 0, 0, 1999, -1);
        m_poOverlay->Show();
        if (m_iPicture == 2400001) {
            m_poOverlay->SetPriority(2001);
            m_poOverlay->SetCycle(new zelCycleForward);
        } else if (m_iPicture == 2400005) {
            m_poOverlay->SetPriority(2001);
            m_poOverlay->SetCycle(new zelCycleForwardToEnd);
        }
    }
    if (m_iPicture == 2400013 || m_iPicture == 2400010) {
        m_poNameText = new zelText;
        m_poNameText->SetPlane(GetPlane());
        const bool low = m_iPicture == 2400013;
        m_poNameText->Setup("", 31, 130, 15, low ? 258 : 260, low ? 352 : 220, 2001,
                            JUSTIFY_MIDDLE | JUSTIFY_CENTER, -1);
        m_poNameText->SetTextFitting(m_pszName);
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
        const int32_t y = height + i * 4 * RandomNumber(10);
        piece->InitView(2400017 + i, x, y, 1990 + RandomNumber(20), -1);
        piece->SetCycleSpeed(RandomNumber(15));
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
    if (stopSound || m_iPicture == 2400001 || m_iPicture == 2400008)
        if (zelSound* s = RoomSound()) s->Stop(false);
    if (Shell* shell = g_poProductShell) {
        Player* p = shell->GetLoggedInPlayer();
        if (shell->IsBackgroundMusicOn() && p && p->GetGameSettings()->iMusicTrack == -1 &&
            m_iRememberedSong != -1)
            shell->PlaySong(m_iRememberedSong);
        else
            shell->UpdateBackgroundMusic();
    }
    DeleteExtras();
    if (zelScript* caller = m_oCaller.Get()) caller->SetTicks(0);
    m_oCaller.Set(nullptr);
    m_bRunning = false;
}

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
    } else if (m_iPicture == 2400005 && cel == 56) {
        if (zelSound* s = RoomSound()) s->Stop(false);
    }
}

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

void WinAnimationScript::MachineA() {
    WinAnimation* a = m_poAnimation;
    switch (m_iState) {
    case 0:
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
        if (picture == 2400013) {
            a->SetCycle(new zelCycleForward);
            Wait(1, 200);
        } else {
            a->SetCycle(new zelCycleForwardToEnd(this));
            SetNextState(1);
        }
        PlayRoomSound(a->GetAnimationSound());
        break;
    case 1: {
        int32_t ticks = 2;
        switch (picture) {
        case 2400000:
        case 2400001:
        case 2400005:
            ticks = 0;
            break;
        case 2400004:
        case 2400007:
            ticks = 60;
            break;
        case 2400011:
        case 2400009:
            ticks = 30;
            break;
        case 2400010:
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
