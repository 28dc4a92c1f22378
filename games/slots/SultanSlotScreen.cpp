/*
 * Draws the machine and runs its animations: counters that roll digit by digit, fading symbols,
 * lights, buttons and the multiplier's display. Build makes the views and has to run before the
 * display calls that use them. Timed work is split into steps: an animation is given a script as
 * its caller, and its end cues that script into the state set for it. SultanSpinScript runs a spin
 * this way and then hands back to the room script, while the Step methods re-enter their room
 * state until the last cel. Button presses go the other way, into SultanSlot.
 */
#include "games/slots/SultanSlotScreen.h"

#include "data/DataIds.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SultanLayout.h"
#include "games/slots/SultanSlotRoom.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelPlane.h"
#include "zellib/zelSound.h"

#include <cstdlib>

using namespace sultanlayout;

SultanSlotScreen* g_poSultanSlotScreen = nullptr;

namespace {

// Holds the replacement clock. As a local static it is ready at its first use, whatever order the
// program's globals are set up in.
std::function<uint32_t()>& CounterClock() {
    static std::function<uint32_t()> clock;
    return clock;
}

// The menu command of each machine button.
constexpr int32_t kButtonCommands[5] = {SLOT_CMD_BET_ONE, SLOT_CMD_MAX_BET, SLOT_CMD_PLAY_MAX, SLOT_CMD_SPIN,
                                        SLOT_CMD_CASH_OUT};

constexpr int32_t kCounterPriority = 10;
constexpr int32_t kAnimationSpeed = 6;
// Ids of the buttons on the main plane: the machine's five, then the money slot.
constexpr int32_t kMoneySlotId = 5;

template <class T> T* Make(T* v, int32_t picture, int32_t x, int32_t y, int32_t priority) {
    if (zelPlane* main = MainPlane()) v->SetPlane(main);
    v->InitView(picture, x, y, priority, -1);
    return v;
}

int32_t GameTime() {
    return zelScriptClock::Now();
}

bool SoundEffectsOn() {
    return g_poSultanSlotRoom && g_poSultanSlotRoom->AreSoundEffectsOn();
}

} // namespace

void SetSultanCounterClock(std::function<uint32_t()> milliseconds) {
    CounterClock() = std::move(milliseconds);
}

// A clock given to SetSultanCounterClock wins over the application's timer. With neither, the time
// stays 0 and a digit in a roll-up joins when the one below it settles, not after a delay.
uint32_t SultanCounterMilliseconds() {
    if (CounterClock()) return CounterClock()();
    VTimer* timer = g_poApplication ? g_poApplication->m_poTimer : nullptr;
    return timer ? timer->GetMilliseconds() : 0;
}

// ---------------------------------------------------------------- counters

SultanCounterDisplay::SultanCounterDisplay(int digits) : m_iDigits(digits < 1 ? 1 : digits) {
    // The trailing parentheses fill the array with null pointers, which the other methods test for
    // until Create has made the digits.
    m_apDigits = new zelView*[size_t(m_iDigits)]();
}

SultanCounterDisplay::~SultanCounterDisplay() {
    // The roll-up goes before the digits it turns.
    SetScript(nullptr);
    for (int i = 0; i < m_iDigits; ++i)
        delete m_apDigits[i];
    delete[] m_apDigits;
}

// Digit 0 is the units digit and stands rightmost: with three digits it goes to x + 2 * kDigitW
// and digit 2 to x. The counter hides itself with the qualified zelView::Hide, because its own
// Hide acts on the digits.
void SultanCounterDisplay::Create(int32_t x, int32_t y, int32_t priority) {
    Make(this, PIC_SULTAN_DIGITS, x, y, priority);
    // The counter itself shows nothing: it runs the roll-up; the digits show.
    zelView::Hide();
    m_iValue = 0;
    for (int i = 0; i < m_iDigits; ++i) {
        m_apDigits[i] = Make(new zelView, PIC_SULTAN_DIGITS, x + kDigitW * (m_iDigits - 1 - i), y, priority);
        m_apDigits[i]->SetCel(0);
        m_apDigits[i]->Show();
    }
}

void SultanCounterDisplay::MoveTo(int32_t x, int32_t y) {
    zelProp::MoveTo(x, y);
    for (int i = 0; i < m_iDigits; ++i)
        if (m_apDigits[i]) m_apDigits[i]->MoveTo(x + kDigitW * (m_iDigits - 1 - i), y);
}

void SultanCounterDisplay::SetPriority(int32_t priority) {
    zelProp::SetPriority(priority);
    for (int i = 0; i < m_iDigits; ++i)
        if (m_apDigits[i]) m_apDigits[i]->SetPriority(priority);
}

void SultanCounterDisplay::Hide() {
    for (int i = 0; i < m_iDigits; ++i)
        if (m_apDigits[i]) m_apDigits[i]->Hide();
}

void SultanCounterDisplay::Show() {
    for (int i = 0; i < m_iDigits; ++i)
        if (m_apDigits[i]) m_apDigits[i]->Show();
}

// Clamps the value and starts a roll-up to it. A new script takes the place of one still running,
// and the digits turn on from where they stand. With three digits the limit is 1000 and the most
// shown is 999; it is 64 bits wide because ten digits would not fit in 32.
void SultanCounterDisplay::SetValue(int32_t n) {
    int64_t limit = 1;
    for (int i = 0; i < m_iDigits; ++i)
        limit *= 10;
    if (n < 0) {
        ZEL_FAIL("a counter was given a negative value");
        n = 0;
    } else if (n > limit - 1) {
        ZEL_FAIL("a counter was given more than its digits hold");
        n = int32_t(limit - 1);
    }
    SetScript(new SultanCounterScript(n, this));
}

// Reads the digits as they stand now, which during a roll-up may differ from the target. A digit
// takes three cels, so cel 13 counts as 4.
int32_t SultanCounterDisplay::GetShownValue() const {
    int64_t v = 0;
    for (int i = m_iDigits - 1; i >= 0; --i)
        v = v * 10 + (m_apDigits[i] ? m_apDigits[i]->GetCel() / 3 : 0);
    return int32_t(v);
}

// The direction is settled once, at the start, and holds for all digits; an equal target counts as
// up.
SultanCounterScript::SultanCounterScript(int32_t target, SultanCounterDisplay* counter)
    : m_iTarget(target), m_uLastTick(SultanCounterMilliseconds()),
      m_bCountingUp(target >= counter->GetValue()), m_poCounter(counter) {}

// Makes one pass over the digits that have joined, turns the unsettled ones by one cel and waits 5
// ticks before the next pass. A digit d stands at cel 3 * d, so the units going up from 0 to 2
// take six passes.
void SultanCounterScript::ChangeState() {
    if (GetState() != 0) {
        ZEL_FAIL("an unknown state of a counter's roll-up");
        return;
    }
    SultanCounterDisplay* c = m_poCounter;
    const uint32_t now = SultanCounterMilliseconds();
    bool changed = false;
    int32_t t = m_iTarget;
    for (int i = 0; i < m_iActiveDigits && i < c->m_iDigits; ++i) {
        zelView* d = c->m_apDigits[i];
        if (!d) continue;
        const int32_t wanted = (t % 10) * 3;
        if (d->GetCel() == wanted) {
            // A settled top digit lets the next one join.
            if (m_iActiveDigits < c->m_iDigits && m_iActiveDigits == i + 1) {
                // The loop reads this count again, so the digit that joins is looked at in the
                // same pass. A pass that changes nothing has therefore been through all the
                // digits, and the roll-up can end.
                ++m_iActiveDigits;
                m_uLastTick = now;
            }
        } else {
            int32_t cel = d->GetCel() + (m_bCountingUp ? 1 : -1);
            // The cels form a ring of 30: counting up, a 9 turns through 27, 28 and 29 to 0, and
            // counting down, 0 is followed by 29.
            if (cel > 29) cel = 0;
            if (cel < 0) cel = 29;
            d->SetCel(cel);
            changed = true;
        }
        t /= 10;
    }
    if (changed) {
        // After 300 milliseconds the next digit joins although lower ones are still turning, so a
        // large change need not wait for them to settle.
        if (now > m_uLastTick + 300 && m_iActiveDigits < c->m_iDigits) {
            ++m_iActiveDigits;
            m_uLastTick = now;
        }
        Wait(0, 5);
        return;
    }
    c->m_iValue = m_iTarget;
    // The counter lets its script go: nothing may touch this afterwards.
    c->SetScript(nullptr);
}

// ---------------------------------------------------------------- cycles

SultanFadeCycle::SultanFadeCycle(bool fadeIn, zelScript* caller)
    : zelCycle(caller), m_iDirection(fadeIn ? 1 : -1), m_iLastChange(GameTime()) {}

// Moves the alpha by 16 whenever the client's cycle speed in ticks has gone by. Fading in from 0
// it runs 16, 32 and on to 240; the next step, 256, is out of range and ends the fade. Fading out
// from 255, the last value set on the way is 15.
void SultanFadeCycle::Doit() {
    zelProp* client = m_pClient;
    if (!m_bActive || !client) return;
    const int32_t now = GameTime();
    int32_t alpha = client->GetAlpha();
    if (std::abs(now - m_iLastChange) >= client->GetCycleSpeed()) {
        alpha += m_iDirection * 16;
        m_iLastChange = now;
    }
    if (alpha == client->GetAlpha()) return;
    if (alpha >= 1 && alpha <= 255)
        client->SetAlpha(alpha);
    else
        CycleDone();
}

void SultanFadeCycle::CycleDone() {
    zelProp* client = m_pClient;
    if (client) {
        // The steps stop short of the ends, so the final alpha is set here. A faded-out client is
        // also hidden, which later steps test with IsVisible.
        client->SetAlpha(m_iDirection > 0 ? 255 : 0);
        if (m_iDirection < 0) client->Hide();
    }
    // Cues the caller and lets this cycle go.
    zelCycle::CycleDone();
}

// The first end is passed to the oscillation's base class, the second finishes the cycle and hides
// the client. The client is copied first, because zelCycle::CycleDone lets this cycle go.
void SultanOscillateCycle::CycleDone() {
    if (!m_bTurned) {
        m_bTurned = true;
        zelCycleOscillate::CycleDone();
        return;
    }
    zelProp* client = m_pClient;
    zelCycle::CycleDone();
    if (client) client->Hide();
}

// ---------------------------------------------------------------- buttons

void SultanMachineButton::OnClick() {
    SultanSlot* slot = g_poSultanSlot;
    // The room's HandleCommand calls OnClick too, so menu commands and keys also make this sound.
    if (g_poSultanSlotScreen) g_poSultanSlotScreen->PlayButtonSound();
    if (!slot) return;
    switch (GetId()) {
    case SB_BET_ONE:
        slot->BetOne();
        break;
    case SB_BET_MAX:
        slot->BetMax();
        break;
    case SB_PLAY_MAX:
        slot->PlayMax();
        break;
    case SB_SPIN:
        slot->Spin();
        break;
    case SB_CASH_OUT:
        slot->CashOut();
        break;
    default:
        ZEL_FAIL("an unknown button of the Sultan's machine");
    }
}

// Keeps the button's menu item in step with the button. The room's HandleEvent tests that item, so
// keys follow the same state.
void SultanMachineButton::Enable() {
    zelButton::Enable();
    if (g_poSultanSlotRoom && GetId() >= 0 && GetId() < 5)
        if (g_poSultanSlotRoom->FindMenuItem(kButtonCommands[GetId()]))
            g_poSultanSlotRoom->EnableMenuItem(kButtonCommands[GetId()], true);
}

void SultanMachineButton::Disable() {
    zelButton::Disable();
    if (g_poSultanSlotRoom && GetId() >= 0 && GetId() < 5)
        if (g_poSultanSlotRoom->FindMenuItem(kButtonCommands[GetId()]))
            g_poSultanSlotRoom->EnableMenuItem(kButtonCommands[GetId()], false);
}

void SultanMoneyInsert::OnClick() {
    // DisableButtons covers ids 0 to 4 and leaves the money slot on, so the state is tested here
    // to keep the dialog from opening during a spin or a multiplier's animation.
    if (g_poSultanSlotRoom && g_poSultanSlotRoom->GetRoomState() == SRS_IDLE)
        g_poSultanSlotRoom->ShowCreditDialog();
}

// ---------------------------------------------------------------- the spin

void SultanSpinScript::ChangeState() {
    SultanSlot* slot = g_poSultanSlot;
    SultanSlotScreen* screen = g_poSultanSlotScreen;
    if (!slot || !screen) return;
    // State 0 draws the result and starts the reels, state 1 runs nine times, three passes over
    // three reels, and state 2 hands over to the room.
    switch (GetState()) {
    case 0:
        SetNextState(1);
        // The outcome is fixed before anything turns.
        slot->ChooseOutcome();
        // RefreshSeat asks for this flag to tell whether a spin cut short still needs a draw.
        m_bDrawn = true;
        screen->FadeOutIcons(nullptr);
        screen->StartSpinAnimation(this);
        break;
    case 1: {
        zelProp* top = screen->TopAnimation();
        top->SetCycleSpeed(kAnimationSpeed);
        top->SetView(PIC_SULTAN_SPINNING);
        top->SetCycle(new zelCycleForward);
        if (m_iReel == 0 && m_iPass == 0 && SoundEffectsOn()) screen->PlayOnSecondChannel(SND_SULTAN_SPIN, 3);
        zelProp* icon = screen->Icon(m_iReel);
        // The first two passes show random symbols; the third sets the drawn ones, which stay.
        icon->SetCel(m_iPass < 2 ? RandomNumber(SULTAN_SYMBOLS) : slot->reelSymbols[m_iReel]);
        icon->Show();
        icon->SetCycleSpeed(2);
        // The end of this fade-in cues the script, so the reels follow one another. The fade-out
        // below has no caller, since its cue would run a step out of turn.
        icon->SetCycle(new SultanFadeCycle(true, this));
        ++m_iFades;
        // The one before fades out, but the last pass keeps the symbols that stay.
        if (m_iPass < 2 || m_iReel == 0) {
            // This is the reel before, in a ring: 0 gives 2, 1 gives 0 and 2 gives 1.
            zelProp* before = screen->Icon((m_iReel + 2) % 3);
            if (before->IsVisible()) {
                before->SetCycleSpeed(2);
                before->SetCycle(new SultanFadeCycle(false, nullptr));
            }
        }
        if (++m_iReel == 3) {
            m_iReel = 0;
            ++m_iPass;
        }
        SetNextState(m_iPass < 3 ? 1 : 2);
        break;
    }
    case 2: {
        zelScript* room = g_poSultanSlotRoom ? g_poSultanSlotRoom->GetRoomScript() : nullptr;
        if (!room) return;
        // The room is given its next state first and then the stop animation, whose end cues it to
        // evaluate the spin.
        room->SetNextState(SRS_EVALUATE);
        screen->StartStopAnimation(room);
        // Dropped by the room script, this script ends here.
        room->SetScript(nullptr);
        return;
    }
    default:
        ZEL_FAIL("an unknown state of the Sultan's spin");
    }
}

// ---------------------------------------------------------------- the screen

SultanSlotScreen::SultanSlotScreen(SultanSlotRoom* room) : m_poRoom(room) {}

SultanSlotScreen::~SultanSlotScreen() {
    for (SultanCounterDisplay* c : m_apCounters)
        delete c;
    for (zelProp* i : m_apIcons)
        delete i;
    for (zelProp* l : m_apLights)
        delete l;
    delete m_poGlow;
    delete m_poPlate;
    delete m_poFrame;
    delete m_poValue;
    delete m_poMultiplier;
    delete m_poCoinDrop;
    delete m_poIdle;
    delete m_poTop;
    delete m_poBody;
    // The global is cleared unless another screen has taken it over in the meantime. The buttons
    // were added to the main plane and are not deleted here.
    if (g_poSultanSlotScreen == this) g_poSultanSlotScreen = nullptr;
}

void SultanSlotScreen::Build(SultanSlot* slot) {
    m_poSlot = slot;
    g_poSultanSlotScreen = this;
    m_poBody = Make(new zelView, PIC_SULTAN_BODY, 0, 0, 2);
    m_poBody->SetCel(0);
    m_poBody->Show();
    m_poTop = Make(new zelProp, PIC_SULTAN_IDLE_LOOP, 0, 0, 10);
    m_poTop->SetCycleSpeed(kAnimationSpeed);
    m_poTop->Show();
    m_poTop->SetCycle(new zelCycleForward);
    m_poIdle = Make(new zelView, PIC_SULTAN_IDLE_OVERLAY, 0, 0, 5);
    m_poIdle->Show();
    m_poCoinDrop = Make(new zelProp, PIC_SLOT_BILL_INSERT, kCoinDropX, kCoinDropY, 90);
    m_poCoinDrop->SetCycleSpeed(4);
    m_poCoinDrop->Hide();
    m_apCounters[SC_CREDITS] = new SultanCounterDisplay(kCreditsDigits);
    m_apCounters[SC_CREDITS]->Create(kCreditsX, kCreditsY, kCounterPriority);
    m_apCounters[SC_PAID] = new SultanCounterDisplay(kPaidDigits);
    m_apCounters[SC_PAID]->Create(kPaidX, kPaidY, kCounterPriority);
    m_apCounters[SC_BET] = new SultanCounterDisplay(kBetDigits);
    m_apCounters[SC_BET]->Create(kBetX, kBetY, kCounterPriority);
    for (int reel = 0; reel < 3; ++reel) {
        m_apIcons[reel] = Make(new zelProp, PIC_SULTAN_ICONS, kIconX, kIconY[reel], 15);
        m_apIcons[reel]->SetCycleSpeed(2);
        m_apIcons[reel]->SetAlpha(0);
        m_apIcons[reel]->Hide();
    }
    m_poMultiplier = Make(new zelProp, PIC_SULTAN_MULTIPLIER, 0, 0, 15);
    m_poMultiplier->SetCycleSpeed(4);
    m_poMultiplier->Hide();
    m_poValue = Make(new zelProp, PIC_SULTAN_MULTIPLIER_VALUES, 0, 0, 20);
    m_poValue->SetCycleSpeed(4);
    m_poValue->Hide();
    m_poFrame = Make(new zelView, PIC_SULTAN_MULTIPLIER_FRAME, 0, 0, 20);
    m_poFrame->Hide();
    m_poPlate = Make(new zelView, PIC_SULTAN_COIN_PLATE, 0, 0, 20);
    // The cel is the denomination's index, so the machine must have read it before Build.
    m_poPlate->SetCel(slot ? slot->denomination : 3);
    m_poPlate->Show();
    m_poGlow = Make(new zelProp, PIC_SULTAN_CREDIT_GLOW, 0, 0, 25);
    m_poGlow->SetCycleSpeed(6);
    m_poGlow->Hide();
    const int32_t lights[3] = {PIC_SULTAN_LIGHTS_CELL, PIC_SULTAN_LIGHTS_ROW, PIC_SULTAN_LIGHTS_ROW};
    for (int i = 0; i < 3; ++i) {
        m_apLights[i] = Make(new zelProp, lights[i], 0, 0, 20);
        m_apLights[i]->SetCycleSpeed(10);
        m_apLights[i]->Hide();
    }
    if (zelPlane* main = MainPlane()) {
        const int32_t pictures[5] = {PIC_SULTAN_BUTTONS, PIC_SULTAN_BUTTONS, PIC_SULTAN_BUTTONS,
                                     PIC_SULTAN_BUTTONS, PIC_THEMED_CASH_OUT};
        // Ids 0 to 3 share one picture and take their cels by id: button 2 gets 6, 8, 14 and 7, of
        // which 14 is the greyed face. Spin and Cash Out start off because nothing is on the
        // machine yet.
        for (int id = 0; id < 5; ++id) {
            zelButton* b = main->AddButton(new SultanMachineButton, id, pictures[id], 0, 0, 1500, "",
                                           FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
            if (!b) continue;
            // The greyed faces follow the twelve lit ones.
            if (id < 4)
                b->SetCels(3 * id, 3 * id + 2, 12 + id, 3 * id + 1);
            else
                b->SetCels(1, 2, 0, 1);
            if (id <= SB_PLAY_MAX)
                b->Enable();
            else
                b->Disable();
        }
        main->AddButton(new SultanMoneyInsert, kMoneySlotId, PIC_THEMED_MONEY_SLOT, 0, 0, 1, "", FONT_BUTTON,
                        FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    }
}

zelButton* SultanSlotScreen::Button(int id) const {
    zelPlane* main = MainPlane();
    return main && id >= 0 && id < 5 ? main->FindButton(id) : nullptr;
}

zelButton* SultanSlotScreen::MoneySlot() const {
    zelPlane* main = MainPlane();
    return main ? main->FindButton(kMoneySlotId) : nullptr;
}

void SultanSlotScreen::NextRoomState(int state, int ticks) {
    if (m_poRoom) m_poRoom->SetRoomState(state, ticks);
}

void SultanSlotScreen::EnableButton(int id, bool enabled) {
    if (zelButton* b = Button(id)) {
        if (enabled)
            b->Enable();
        else
            b->Disable();
    }
}

void SultanSlotScreen::SetCounter(SultanCounter counter, int32_t value) {
    if (SultanCounterDisplay* c = m_apCounters[counter]) c->SetValue(value);
}

void SultanSlotScreen::ShowBetLights(int newBet, int oldBet) {
    // A bet of 0 leaves the lights as they are; EvaluateSpin goes on to set them for a win or to
    // hide them.
    if (newBet == 0) return;
    zelProp* a = m_apLights[0];
    m_apLights[1]->Hide();
    m_apLights[2]->Hide();
    a->SetCycle(nullptr);
    a->Show();
    // Bets of 1 to 3 stand at cels 21 to 23. One credit more sets the cel at once, while a jump
    // from 0 to 3 starts at 21 and runs on to 23.
    if (oldBet + 1 < newBet) {
        if (oldBet == 0) a->SetCel(21);
        a->SetCycle(new zelCycleForwardTo(newBet + 20, nullptr));
    } else {
        a->SetCel(newBet + 20);
    }
}

void SultanSlotScreen::ShowWinLights(int bet) {
    const int symbol = m_poSlot ? m_poSlot->reelSymbols[0] : 0;
    zelProp *a = m_apLights[0], *b = m_apLights[1], *c = m_apLights[2];
    b->SetCycle(nullptr);
    c->SetCycle(nullptr);
    b->SetCel(symbol);
    c->SetCel(bet + 6);
    a->SetCycle(nullptr);
    // Cels 0 to 20 hold seven symbols for each of the three bets: symbol 4 at a bet of 2 gives 7 +
    // 4 = 11. The first reel is enough to tell the symbol, as all three are alike on a win.
    a->SetCel((bet - 1) * 7 + symbol);
    a->Show();
    b->Show();
    c->Show();
    a->SetCycle(new zelCycleFlash(0, true, true, nullptr));
}

void SultanSlotScreen::ShowAttractLights() {
    m_apLights[1]->Hide();
    m_apLights[2]->Hide();
    zelProp* a = m_apLights[0];
    a->Show();
    a->SetCycle(new zelCycleForward);
}

void SultanSlotScreen::HideLights() {
    for (zelProp* l : m_apLights) {
        l->SetCycle(nullptr);
        l->Hide();
    }
}

void SultanSlotScreen::ShowCreditGlow() {
    m_poGlow->SetCel(0);
    m_poGlow->Show();
    // The cycle hides the glow itself when it has finished, so no script has to be cued.
    m_poGlow->SetCycle(new SultanOscillateCycle);
}

void SultanSlotScreen::PlayWinSound() {
    PlayOnSecondChannel(SND_SULTAN_WIN);
}

void SultanSlotScreen::PlayOnSecondChannel(int32_t sound, int32_t loops) {
    zelSound* channel = m_poRoom ? m_poRoom->GetRoomSound2() : nullptr;
    if (!channel) return;
    // The spin, win, multiplier and bill sounds share this channel, so the loop count is set again
    // before playing.
    channel->SetLoops(loops);
    channel->Play(sound);
}

void SultanSlotScreen::PlayButtonSound() {
    if (zelSound* channel = m_poRoom ? m_poRoom->GetButtonChannel() : nullptr)
        channel->Play(SND_MACHINE_BUTTON);
}

void SultanSlotScreen::StartSpinAnimation(zelScript* caller) {
    m_poIdle->Hide();
    m_poTop->SetCycleSpeed(kAnimationSpeed);
    m_poTop->SetView(PIC_SULTAN_SPIN_START);
    m_poTop->SetCel(0);
    m_poTop->SetCycle(new zelCycleForwardToEnd(caller));
}

void SultanSlotScreen::StartStopAnimation(zelScript* caller) {
    m_poTop->SetCycleSpeed(kAnimationSpeed);
    m_poTop->SetView(PIC_SULTAN_SPIN_STOP);
    m_poTop->SetCel(0);
    m_poTop->SetCycle(new zelCycleForwardToEnd(caller));
}

void SultanSlotScreen::FadeOutIcons(zelScript* caller) {
    // A hidden symbol skips the fade and gets alpha 0, so that its next fade-in starts from there.
    for (zelProp* icon : m_apIcons) {
        icon->SetCycleSpeed(2);
        if (icon->IsVisible())
            icon->SetCycle(new SultanFadeCycle(false, caller));
        else
            icon->SetAlpha(0);
    }
}

// Undoes StartSpinAnimation: the overlay returns and the top goes back to its idle loop.
void SultanSlotScreen::ShowIdle() {
    m_poIdle->Show();
    m_poTop->SetCycleSpeed(kAnimationSpeed);
    m_poTop->SetView(PIC_SULTAN_IDLE_LOOP);
    m_poTop->SetCycle(new zelCycleForward);
}

void SultanSlotScreen::ShowCoinDrop(zelScript* caller) {
    m_poCoinDrop->SetCel(0);
    m_poCoinDrop->Show();
    m_poCoinDrop->SetCycle(new zelCycleForwardToEnd(caller));
}

void SultanSlotScreen::HideCoinDrop() {
    m_poCoinDrop->SetCycle(nullptr);
    m_poCoinDrop->Hide();
}

void SultanSlotScreen::StepMultiplierStart() {
    SultanSlot* slot = m_poSlot;
    if (!slot) return;
    zelProp* m = m_poMultiplier;
    // A hidden multiplier marks the first step, and StepMultiplierEnd hides it again. The view is
    // set anew because the ending leaves its own picture there.
    if (!m->IsVisible()) {
        m->SetView(PIC_SULTAN_MULTIPLIER);
        m->Show();
        if (SoundEffectsOn()) PlayOnSecondChannel(SND_SULTAN_MULTIPLIER);
        if (!m_poRoom || !m_poRoom->IsAnimationOn()) {
            // Without animation the display takes its final form at once. The last cel matters, as
            // StepMultiplierChange tests for it.
            m->SetCel(m->GetLastCel());
            m_poValue->SetCel(slot->multiplier);
            m_poValue->SetAlpha(255);
            m_poValue->Show();
            m_poFrame->Show();
            NextRoomState(SRS_IDLE, 0);
            return;
        }
        m->SetCel(0);
        NextRoomState(SRS_MULTIPLIER_START, 6);
        return;
    }
    if (slot->multiplier == SLTNMP_1X) ZEL_ASSERT_EXPR("multiplier != SLTNMP_1X");
    // The value starts to fade in at cel 8 while the multiplier's picture runs on. Its cel is the
    // multiplier's index, 0 to 5, not the factor.
    if (m->GetCel() == 8) {
        m_poValue->SetCycleSpeed(4);
        m_poValue->SetCel(slot->multiplier);
        m_poValue->SetAlpha(0);
        m_poValue->Show();
        m_poValue->SetCycle(new SultanFadeCycle(true, nullptr));
    }
    if (m->GetCel() < m->GetLastCel()) {
        m->SetCel(m->GetCel() + 1);
        NextRoomState(SRS_MULTIPLIER_START, 6);
        return;
    }
    // The frame is also a mark: StepMultiplierEnd takes its first step while the frame is visible.
    m_poFrame->Show();
    NextRoomState(SRS_IDLE, 0);
}

void SultanSlotScreen::StepMultiplierChange() {
    SultanSlot* slot = m_poSlot;
    if (!slot) return;
    zelProp* m = m_poMultiplier;
    // The last cel marks the first step here, and going back to cel 4 sends later calls down the
    // other path. The slot already holds the new multiplier, but the old value stays on show until
    // it has faded, and cel 8 brings in the new one.
    if (m->GetCel() == m->GetLastCel()) {
        m->SetCel(4);
        // The old value's fade-out runs the next step.
        if (m_poRoom && m_poRoom->GetRoomScript())
            m_poRoom->GetRoomScript()->SetNextState(SRS_MULTIPLIER_CHANGE);
        m_poValue->SetCycle(new SultanFadeCycle(false, m_poRoom ? m_poRoom->GetRoomScript() : nullptr));
        if (SoundEffectsOn()) PlayOnSecondChannel(SND_SULTAN_MULTIPLIER);
        return;
    }
    if (slot->multiplier == SLTNMP_1X) ZEL_ASSERT_EXPR("multiplier != SLTNMP_1X");
    m->SetCel(m->GetCel() + 1);
    if (m->GetCel() == 8) {
        m_poValue->SetCycleSpeed(4);
        m_poValue->SetCel(slot->multiplier);
        m_poValue->SetAlpha(0);
        m_poValue->Show();
        m_poValue->SetCycle(new SultanFadeCycle(true, nullptr));
    }
    if (m->GetCel() < m->GetLastCel())
        NextRoomState(SRS_MULTIPLIER_CHANGE, 6);
    else
        NextRoomState(SRS_IDLE, 0);
}

void SultanSlotScreen::StepMultiplierEnd() {
    SultanSlot* slot = m_poSlot;
    if (!slot) return;
    zelProp* m = m_poMultiplier;
    const int afterwards = slot->credits > 0 ? SRS_IDLE : SRS_ATTRACT;
    if (m_poFrame->IsVisible()) {
        // EvaluateSpin has used the multiplier by now, so it is reset in this first step, with or
        // without animation. Hiding the frame keeps later steps from coming this way again.
        slot->EndMultiplier();
        m_poFrame->Hide();
        if (!m_poRoom || !m_poRoom->IsAnimationOn()) {
            m->Hide();
            m_poValue->SetCycle(nullptr);
            m_poValue->Hide();
            NextRoomState(afterwards, 0);
            return;
        }
        m->SetView(PIC_SULTAN_MULTIPLIER_END);
        m->SetCel(0);
        m->Show();
        m_poValue->SetCycleSpeed(2);
        m_poValue->SetCycle(new SultanFadeCycle(false, nullptr));
        NextRoomState(SRS_MULTIPLIER_END, 6);
        return;
    }
    if (m->GetCel() < m->GetLastCel()) {
        m->SetCel(m->GetCel() + 1);
        NextRoomState(SRS_MULTIPLIER_END, 6);
        return;
    }
    m->Hide();
    // With credits left the room goes to idle; without them it passes through attract, which
    // starts the lights.
    NextRoomState(afterwards, 0);
}
