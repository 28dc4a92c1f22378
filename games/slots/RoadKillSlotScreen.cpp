/*
 * Plays out a spin whose result is already settled, and draws the meters, signs and bonus clock
 * round it. RoadKillSlotSpinScript steps through the states of a run and calls the screen's
 * StartReels, ShowScreech and StopReels, then hands control back to the room's script for the pay.
 * Counters and the bonus timer work the same way: a prop owns its digit views, and a script set on
 * the prop moves them until it rests or ends. Scripts keep plain pointers to their props, so a
 * prop drops its script before it deletes its digits. The screen owns the views, props and sounds
 * it makes, while the buttons are added to the main plane and looked up there by id.
 */
#include "games/slots/RoadKillSlotScreen.h"

#include "data/DataIds.h"
#include "games/slots/RoadKillLayout.h"
#include "games/slots/RoadKillSlotRoom.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelButton.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"

#include <cstdlib>

RoadKillSlotScreen* g_poRoadKillSlotScreen = nullptr;

namespace {

using namespace rklayout;

// Each cel of a counter's digit picture is half a digit: 2d shows d.
constexpr int32_t kCounterCels = 20;
// Real milliseconds, unlike the tick counts below: how long the highest rolling digit turns before
// the next one joins it.
constexpr uint32_t kDigitJoinMs = 300;
// Ticks per half digit, so a digit going from 0 to 5 passes 10 cels in 50 ticks.
constexpr int32_t kCounterStepTicks = 5;
// 121 times 60: one second more than the two minutes shown, because the bonus ends as soon as less
// than a full second is left.
constexpr int32_t kTimerTicks = 7260;
constexpr int32_t kTimerStepTicks = 5;
// The display starts at 2:00 even on the very tick the bonus begins.
constexpr int32_t kTimerShownMost = 120;

// A static inside the function is built at the first call, so the clock can be set whatever order
// global objects are initialised in. An empty function means the application's timer is read.
std::function<uint32_t()>& CounterClock() {
    static std::function<uint32_t()> clock;
    return clock;
}

// Game ticks, which the bonus timer counts as 60 to the second.
int32_t GameTime() {
    return zelScriptClock::Now();
}

// The plane goes in before InitView, because the counter and the timer pass their own plane on to
// the digits they create in Init. The object comes back to the caller, who keeps and deletes it.
template <class T> T* Make(T* v, int32_t picture, int32_t x, int32_t y, int32_t priority) {
    if (zelPlane* main = MainPlane()) v->SetPlane(main);
    v->InitView(picture, x, y, priority, -1);
    return v;
}

// The menu command that goes with a RoadKill button.
constexpr int32_t kButtonCommands[5] = {SLOT_CMD_PLAY_MAX, SLOT_CMD_MAX_BET, SLOT_CMD_BET_ONE, SLOT_CMD_SPIN,
                                        SLOT_CMD_CASH_OUT};
// The pay sign's cel of each paying outcome.
constexpr int32_t kPaySignCels[8] = {4, 3, 0, 1, 2, 5, 6, 7};

void StopAndHide(zelProp* p) {
    if (!p) return;
    p->SetCycle(nullptr);
    p->Hide();
}

} // namespace

void SetRoadKillCounterClock(std::function<uint32_t()> milliseconds) {
    CounterClock() = std::move(milliseconds);
}

// Without an application or timer the clock stands at 0. Counters still reach their value then,
// but a higher digit starts only once the one below it rests, since the 300 ms never pass.
uint32_t RoadKillCounterMilliseconds() {
    if (CounterClock()) return CounterClock()();
    VTimer* timer = g_poApplication ? g_poApplication->m_poTimer : nullptr;
    return timer ? timer->GetMilliseconds() : 0;
}

// ---------------------------------------------------------------- counters

RoadKillSlotCounter::RoadKillSlotCounter(int digits) : m_iDigits(digits < 1 ? 1 : digits > 9 ? 9 : digits) {}

RoadKillSlotCounter::~RoadKillSlotCounter() {
    // The script holds a pointer to this counter and turns its digits, so it has to go before they
    // do.
    SetScript(nullptr);
    for (zelView* v : m_apDigits)
        delete v;
}

void RoadKillSlotCounter::Init() {
    zelProp::Init();
    m_iValue = 0;
    for (int i = 0; i < m_iDigits; ++i) {
        // The digit views are made once; a later Init keeps them and only turns them back to 0,
        // matching m_iValue.
        if (!m_apDigits[i]) {
            m_apDigits[i] = new zelView;
            if (zelPlane* plane = GetPlane()) m_apDigits[i]->SetPlane(plane);
            m_apDigits[i]->InitView(PIC_RK_COUNTER_DIGITS, 0, 0, GetPriority(), -1);
        }
        m_apDigits[i]->SetCel(0);
    }
    PlaceDigits();
    // Digits made just now know nothing of an earlier Hide or Show on the counter, so its present
    // state is passed on to them.
    if (IsHidden())
        Hide();
    else
        Show();
}

void RoadKillSlotCounter::PlaceDigits() {
    // The place is the counter's left edge; the ones digit stands last.
    for (int i = 0; i < m_iDigits; ++i)
        if (m_apDigits[i]) m_apDigits[i]->MoveTo(GetViewX() + kDigitW * (m_iDigits - 1 - i), GetViewY());
}

// The digits are views of their own, not parts of the prop, so place, priority and visibility each
// have to be passed on by an override.
void RoadKillSlotCounter::MoveTo(int32_t x, int32_t y) {
    zelProp::MoveTo(x, y);
    PlaceDigits();
}

void RoadKillSlotCounter::SetPriority(int32_t priority) {
    zelProp::SetPriority(priority);
    for (zelView* v : m_apDigits)
        if (v) v->SetPriority(priority);
}

void RoadKillSlotCounter::Hide() {
    zelProp::Hide();
    for (zelView* v : m_apDigits)
        if (v) v->Hide();
}

void RoadKillSlotCounter::Show() {
    zelProp::Show();
    for (zelView* v : m_apDigits)
        if (v) v->Show();
}

void RoadKillSlotCounter::SetValue(int32_t n) {
    int32_t most = 9;
    // Three digits give 9, 99, 999. The constructor's limit of nine digits keeps this within
    // int32_t.
    for (int i = 1; i < m_iDigits; ++i)
        most = most * 10 + 9;
    // A negative target would give negative remainders that match no cel, and the roll would not
    // end. One too large would lose its leading figures: 1234 on three digits would read 234.
    if (n < 0) {
        ZEL_FAIL("a counter's value below 0");
        n = 0;
    } else if (n > most) {
        ZEL_FAIL("a counter's value above its digits");
        n = most;
    }
    // m_iValue keeps the old resting value until the roll is over; setting a new script replaces a
    // roll still under way.
    SetScript(new RoadKillSlotCounterScript(n, this));
}

bool RoadKillSlotCounter::IsRolling() const {
    // The script stays on the counter after the roll, so finding one is not enough: its rest flag
    // decides.
    auto* s = dynamic_cast<RoadKillSlotCounterScript*>(GetScript());
    return s && !s->IsAtRest();
}

// The direction is fixed here for the whole roll by comparing with the last resting value; an
// equal target counts as up.
RoadKillSlotCounterScript::RoadKillSlotCounterScript(int32_t target, RoadKillSlotCounter* counter)
    : m_iTarget(target), m_uLastAdded(RoadKillCounterMilliseconds()),
      m_ucUp(target >= counter->GetValue() ? 1 : 0), m_poCounter(counter) {}

// One pass moves the digits taking part by half a digit, the ones first. From 0 to 25 the ones go
// from cel 0 to 10, and the tens join after 300 ms on their way from cel 0 to 4. Each digit stops
// by itself at twice its figure, so none comes to rest between two figures.
void RoadKillSlotCounterScript::ChangeState() {
    if (GetState() != 0) {
        ZEL_FAIL("an unknown state of a counter");
        return;
    }
    const uint32_t now = RoadKillCounterMilliseconds();
    const int digits = m_poCounter->GetDigitCount();
    int32_t v = m_iTarget;
    bool moving = false;
    for (int i = 0; i < m_iRolling && i < digits; ++i) {
        zelView* d = m_poCounter->GetDigit(i);
        const int32_t want = v % 10;
        // A missing view counts as already right, so it cannot hold up the roll.
        int32_t cel = d ? d->GetCel() : 2 * want;
        if (cel == 2 * want) {
            // At rest: the next digit may start when this is the highest rolling one.
            if (i == m_iRolling - 1 && m_iRolling < digits) {
                // Raising the limit inside the loop lets this same pass go on to the next digit.
                // From 0 to 100 the ones and tens are already right, so the hundreds start turning
                // at once.
                ++m_iRolling;
                m_uLastAdded = now;
            }
        } else {
            // The strip wraps at 20 cels: upwards from 9 to 2 runs 18, 19, 0 and on to 4. Going
            // down adds 19 instead of taking 1 away, which keeps the remainder from going negative
            // at cel 0.
            cel = m_ucUp ? (cel + 1) % kCounterCels : (cel + kCounterCels - 1) % kCounterCels;
            if (d) d->SetCel(cel);
            moving = true;
        }
        // Done for resting digits too, or the next digit would be compared with the wrong figure.
        v /= 10;
    }
    if (moving) {
        // The other way in for a higher digit: it joins while the lower ones still turn, one digit
        // per pass at most.
        if (now > m_uLastAdded + kDigitJoinMs && m_iRolling < digits) {
            ++m_iRolling;
            m_uLastAdded = now;
        }
        Wait(0, kCounterStepTicks);
        return;
    }
    // A pass without movement has gone through all the digits, because a resting top digit lets
    // the next one in. So the number shown is now the target, and with no further Wait the roll
    // ends.
    m_poCounter->SetShownValue(m_iTarget);
    m_bRest = true;
}

// ---------------------------------------------------------------- the timer

RoadKillSlotTimer::RoadKillSlotTimer() = default;

RoadKillSlotTimer::~RoadKillSlotTimer() {
    // The script's destructor writes to finished, so it has to run while the timer still exists.
    SetScript(nullptr);
    for (zelView* v : m_apDigits)
        delete v;
}

void RoadKillSlotTimer::Init() {
    zelProp::Init();
    for (int i = 0; i < 3; ++i) {
        if (!m_apDigits[i]) {
            m_apDigits[i] = new zelView;
            if (zelPlane* plane = GetPlane()) m_apDigits[i]->SetPlane(plane);
            // The digits have fixed places on the screen and do not follow the timer prop, which
            // itself sits at 0, 0.
            m_apDigits[i]->InitView(PIC_RK_TIMER_DIGITS, kTimer[i].x, kTimer[i].y, 10, -1);
        }
        m_apDigits[i]->SetCel(0);
        m_apDigits[i]->Show();
    }
}

// 95 seconds become 1, 3 and 5. A cel here is a whole digit, not half of one as in the counters.
void RoadKillSlotTimer::ShowSeconds(int32_t s) {
    if (s < 0) s = 0;
    if (s > kTimerShownMost) s = kTimerShownMost;
    const int32_t cels[3] = {s / 60, s % 60 / 10, s % 60 % 10};
    for (int i = 0; i < 3; ++i)
        if (m_apDigits[i]) m_apDigits[i]->SetCel(cels[i]);
}

RoadKillSlotTimerScript::RoadKillSlotTimerScript(RoadKillSlotTimer* timer, RoadKillSlot* machine)
    : m_poTimer(timer), m_poMachine(machine), m_iEnd(GameTime() + kTimerTicks) {
    if (m_poTimer) m_poTimer->finished = 0;
}

RoadKillSlotTimerScript::~RoadKillSlotTimerScript() {
    // However the script is removed, the timer then counts as finished, which is what
    // IsTimerRunning reads.
    if (m_poTimer) m_poTimer->finished = 1;
}

void RoadKillSlotTimerScript::ChangeState() {
    if (GetState() != 0) {
        ZEL_FAIL("an unknown state of the bonus timer");
        return;
    }
    // The first pass gives 7260 / 60 = 121, shown as 2:00. The display changes to 1:59 once fewer
    // than 7200 ticks are left.
    const int32_t s = (m_iEnd - GameTime()) / 60;
    if (m_poTimer) m_poTimer->ShowSeconds(s);
    if (s / 60 == 0 && s % 60 == 0) {
        // Set before the machine is told, so that it finds the timer no longer running.
        if (m_poTimer) m_poTimer->finished = 1;
        // Ends the bonus and deletes this script: nothing after it.
        if (m_poMachine) m_poMachine->EndTimedBonus();
        return;
    }
    Wait(0, kTimerStepTicks);
}

// ---------------------------------------------------------------- cycles

void RoadKillSlotEndLoop::CycleDone() {
    // Hidden before the base class ends the cycle, so a caller cued there would find the prop
    // already gone from view.
    if (m_pClient) m_pClient->Hide();
    zelCycleForwardToEnd::CycleDone();
}

// The speeds are ticks per cel, so a smaller number is faster, and start is meant to be above
// fastest.
RoadKillSlotAccelerateCycle::RoadKillSlotAccelerateCycle(int32_t start, int32_t fastest, int32_t interval)
    : m_iStart(start), m_iFastest(fastest), m_iInterval(interval), m_iLastSpeedUp(GameTime()) {}

void RoadKillSlotAccelerateCycle::Init(zelProp* client, bool) {
    zelCycleForward::Init(client, false);
    if (client) client->SetCycleSpeed(m_iStart);
}

int32_t RoadKillSlotAccelerateCycle::NextCel() {
    const int32_t now = GameTime();
    if (!m_pClient) return 0;
    // Needs more than interval ticks since the last change. With 12, 2 and 10 the speed falls by
    // one at least 11 ticks apart, reaching 2 after 110 ticks or more.
    if (std::abs(now - m_iLastSpeedUp) > m_iInterval) {
        m_iLastSpeedUp = now;
        const int32_t speed = m_pClient->GetCycleSpeed() - 1;
        m_pClient->SetCycleSpeed(speed < m_iFastest ? m_iFastest : speed);
    }
    const int32_t cel = m_pClient->GetCel();
    // Too early for the next cel: the present one stays.
    if (std::abs(now - m_iLastTick) < m_pClient->GetCycleSpeed()) return cel;
    m_iLastTick = now;
    // The strip loops: past its last cel it starts again.
    return cel + 1 > m_iEndCel ? 0 : cel + 1;
}

// ---------------------------------------------------------------- the spin

void RoadKillSlotSpinScript::SetState(int32_t state) {
    // The work is done on entering a state, not in ChangeState; each Wait names the next state and
    // the ticks until it comes. With sound off the run takes 210 + 10 + 25 + 20 + 15 = 280 ticks.
    zelScript::SetState(state);
    RoadKillSlotScreen* screen = g_poRoadKillSlotScreen;
    RoadKillSlot* machine = g_poRoadKillSlot;
    RoadKillSlotRoom* room = g_poRoadKillSlotRoom;
    if (!screen || !machine || !room) return;
    const bool sound = RoadKillSlotScreen::SoundOn();
    switch (state) {
    case 0:
        // The outcome was drawn by the room's spin state, before this script.
        screen->StartReels();
        if (sound) screen->GetChannel(1)->Play(SND_RK_ENGINE_START);
        // Long enough for the reels, which need about 110 ticks, and the hubcap, about 140, to
        // reach full speed.
        Wait(1, 210);
        break;
    case 1:
        if (sound) {
            // With sound on, the length of this state is left to the engine sound, which is given
            // this script to cue. The next state is set and leftover ticks are cleared before it
            // plays, so no old countdown cuts in.
            SetNextState(2);
            ClearTicks();
            screen->GetChannel(1)->Play(SND_RK_ENGINE_PASS, 0, this);
        } else {
            Wait(2, 10);
        }
        break;
    case 2:
        screen->ShowScreech();
        if (sound) screen->GetChannel(1)->Play(SND_RK_SCREECH);
        Wait(3, 25);
        break;
    case 3:
        if (sound) {
            // A win with outcome 5 has its crash here, before the reels stop; otherwise one of two
            // horns is picked at random. Channel 2 lets them sound over the screech on channel 1.
            const int32_t n = machine->IsWin() && machine->GetOutcome() == 5 ? SND_RK_CRASH
                              : RandomNumber(2) == 0                         ? SND_RK_HORN_ONE
                                                                             : SND_RK_HORN_TWO;
            screen->GetChannel(2)->Play(n);
        }
        Wait(4, 20);
        break;
    case 4:
        screen->StopReels();
        if (sound) screen->PlayOutcomeSound(machine->GetOutcome());
        Wait(5, 15);
        break;
    case 5:
        if (RoadKillSlotRoomScript* rs = room->GetRoomScript()) {
            // The room's script is sent to its paying state first, since the next call removes
            // this script.
            rs->Wait(3, 0);
            // Deletes this script: nothing after it.
            rs->SetScript(nullptr);
        }
        break;
    default:
        ZEL_FAIL("an unknown state of the RoadKill spin");
    }
}

// ---------------------------------------------------------------- the screen

RoadKillSlotScreen::RoadKillSlotScreen(RoadKillSlotRoom* room) : m_poRoom(room) {
    for (zelSound*& s : m_apChannels)
        s = new zelSound;
}

// Works for a screen that was never built as well, since unset pointers are null. Sounds are
// stopped before they are deleted.
RoadKillSlotScreen::~RoadKillSlotScreen() {
    for (zelSound* s : m_apChannels) {
        if (s) s->Stop(false);
        delete s;
    }
    for (zelView* v : m_apStopped)
        delete v;
    for (zelProp* p : m_apSpinning)
        delete p;
    for (zelView* v : m_apOverlays)
        delete v;
    for (zelProp* p : m_apStatic)
        delete p;
    for (RoadKillSlotCounter* c : m_apCounters)
        delete c;
    for (zelView* v : m_apCollected)
        delete v;
    delete m_poTimer;
    delete m_poCoinDrop;
    delete m_poEndOfSpin;
    delete m_poPaySign;
    delete m_poCollectionSign;
    delete m_poSpinProp;
    delete m_poBackground;
    delete m_poCoinSign;
}

bool RoadKillSlotScreen::SoundOn() {
    // Asked afresh at each step, so a change of the setting during a spin counts from the next
    // step on.
    Shell* shell = g_poProductShell;
    return shell && shell->AreSoundEffectsOn();
}

void RoadKillSlotScreen::Build(RoadKillSlot* machine) {
    m_poMachine = machine;
    // The background doubles as the mark that everything exists: a second call takes the new
    // machine but creates nothing.
    if (m_poBackground) return;
    zelPlane* main = MainPlane();
    if (main) {
        for (int id = RK_PLAY_MAX; id <= RK_CASH_OUT; ++id) {
            const bool cash = id == RK_CASH_OUT;
            zelButton* b =
                main->AddButton(nullptr, id, cash ? PIC_THEMED_CASH_OUT : PIC_RK_BUTTONS, 0, 0, 1500, "",
                                FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
            if (!b) continue;
            // The four RoadKill buttons share one picture with four cels each, so id 3 uses cels
            // 12 to 15. Cash out has a picture of its own.
            if (cash)
                b->SetCels(1, 2, 0, 1);
            else
                b->SetCels(4 * id, 4 * id + 1, 4 * id + 2, 4 * id + 3);
            b->SetPixelHitTest(true);
            // Buttons start disabled and wait for EnableButton.
            b->Disable();
        }
        // Over the cabinet, so that the bill acceptor shows.
        main->AddButton(nullptr, RK_MONEY_SLOT, PIC_THEMED_MONEY_SLOT, 0, 0, 80, "", FONT_BUTTON,
                        FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    }
    // Each reel is a pair, a still view and a spinning strip; StartReels and StopReels swap which
    // of the two is shown.
    for (int r = 0; r < ROADKILL_REELS; ++r) {
        m_apStopped[r] = Make(new zelView, PIC_RK_REELS, kReels[r].x, kReels[r].y, 20);
        m_apStopped[r]->Hide();
        m_apSpinning[r] = Make(new zelProp, PIC_RK_REELS_SPINNING, kSpinOffsets[r], 0, 10);
        m_apSpinning[r]->Hide();
    }
    m_poCoinDrop = Make(new zelProp, PIC_SLOT_BILL_INSERT, 120, 128, 90);
    m_poCoinDrop->SetCycleSpeed(4);
    m_poCoinDrop->Hide();
    m_apOverlays[0] = Make(new zelView, PIC_RK_SKID_MARKS, 0, 0, 10);
    m_apOverlays[1] = Make(new zelView, PIC_RK_SKID_MARKS, kOverlayOffset, 0, 10);
    for (zelView* v : m_apOverlays)
        v->Hide();
    for (int i = 0; i < 2; ++i) {
        m_apStatic[i] = Make(new zelProp, PIC_RK_PROPS, 0, 0, 10);
        m_apStatic[i]->SetCel(i);
        m_apStatic[i]->Show();
    }
    m_apCounters[RK_CREDITS_COUNTER] = new RoadKillSlotCounter(kCounterDigits);
    m_apCounters[RK_PAID_COUNTER] = new RoadKillSlotCounter(kCounterDigits);
    // A single digit, so the bet meter can show 9 at most.
    m_apCounters[RK_BET_COUNTER] = new RoadKillSlotCounter(1);
    // Must keep the order of the counter constants, since the loop matches places to counters by
    // index.
    const Point places[3] = {kCredits, kPaid, kBet};
    for (int c = 0; c < 3; ++c) {
        Make(m_apCounters[c], PIC_RK_COUNTER_DIGITS, places[c].x, places[c].y, 10);
        // Only the digits show; the counter itself stays out of sight.
        m_apCounters[c]->SetAlpha(0);
        // Show reaches the digits through the counter's override, while the alpha of 0 stays with
        // the prop alone.
        m_apCounters[c]->Show();
    }
    m_poTimer = Make(new RoadKillSlotTimer, PIC_RK_TIMER_DIGITS, 0, 0, 10);
    // The timer shows its digits only; the prop itself stays out of sight.
    m_poTimer->SetAlpha(0);
    m_poTimer->ShowSeconds(0);
    m_poTimer->Show();
    m_poEndOfSpin = Make(new zelProp, PIC_RK_END_OF_SPIN, 0, 0, 10);
    m_poEndOfSpin->SetCycleSpeed(8);
    m_poEndOfSpin->Hide();
    m_poPaySign = Make(new zelProp, PIC_RK_PAY_SIGN, 0, 0, 10);
    m_poPaySign->SetCycleSpeed(11);
    m_poPaySign->SetCycle(new zelCycleForward);
    m_poPaySign->Show();
    m_poCollectionSign = Make(new zelProp, PIC_RK_COLLECTION_SIGN, 0, 0, 10);
    m_poCollectionSign->SetCycleSpeed(13);
    m_poCollectionSign->SetCycle(new zelCycleForward);
    m_poCollectionSign->Show();
    m_poSpinProp = Make(new zelProp, PIC_RK_HUBCAP, 0, 0, 10);
    m_poSpinProp->Show();
    m_poBackground = Make(new zelView, PIC_RK_BACKGROUND, 0, 0, 2);
    m_poBackground->Show();
    // The denomination serves directly as the cel of the coin sign; 3 stands in when there is no
    // machine.
    const int32_t d = machine ? machine->denomination : 3;
    m_poCoinSign = Make(new zelView, PIC_RK_COIN_SIGN, 0, 0, 10);
    m_poCoinSign->SetCel(d);
    m_poCoinSign->Show();
    for (int k = 0; k < ROADKILL_COLLECTION; ++k) {
        m_apCollected[k] = Make(new zelView, PIC_RK_COLLECTED, kCollected[k].x, kCollected[k].y, 10);
        m_apCollected[k]->Hide();
    }
    // The reels rest on the symbols of a losing line until the first spin.
    for (int r = 0; r < ROADKILL_REELS; ++r) {
        m_apStopped[r]->SetCel(machine ? machine->reels[r] : r);
        m_apStopped[r]->Show();
    }
}

zelButton* RoadKillSlotScreen::GetButton(int id) const {
    zelPlane* main = MainPlane();
    return main ? main->FindButton(id) : nullptr;
}

// Keeps the button and its menu command in step, the command even when the button is missing.
// Other ids, such as the money slot, change nothing, and the range check also guards the index
// into kButtonCommands.
void RoadKillSlotScreen::EnableButton(int id, bool enabled) {
    if (zelButton* b = GetButton(id); b && id >= RK_PLAY_MAX && id <= RK_CASH_OUT) {
        if (enabled)
            b->Enable();
        else
            b->Disable();
    }
    if (m_poRoom && id >= RK_PLAY_MAX && id <= RK_CASH_OUT)
        m_poRoom->EnableMenuItem(kButtonCommands[id], enabled);
}

void RoadKillSlotScreen::RollCounter(RoadKillCounter counter, int32_t value) {
    if (RoadKillSlotCounter* c = m_apCounters[counter]) c->SetValue(value);
}

void RoadKillSlotScreen::HidePaySign() {
    StopAndHide(m_poPaySign);
}

void RoadKillSlotScreen::HideCollectionSign() {
    StopAndHide(m_poCollectionSign);
}

void RoadKillSlotScreen::CyclePaySign() {
    if (!m_poPaySign) return;
    m_poPaySign->SetCycle(new zelCycleForward);
    m_poPaySign->Show();
    m_poPaySign->Show();
}

void RoadKillSlotScreen::CycleCollectionSign() {
    if (!m_poCollectionSign) return;
    m_poCollectionSign->SetCycle(new zelCycleForward);
    m_poCollectionSign->Show();
    m_poCollectionSign->Show();
}

void RoadKillSlotScreen::ShowCollectionSign(int cel) {
    if (!m_poCollectionSign) return;
    // The old cycle goes first, or it would turn the sign away from the chosen cel.
    m_poCollectionSign->SetCycle(nullptr);
    m_poCollectionSign->SetCel(cel);
    m_poCollectionSign->Show();
}

void RoadKillSlotScreen::FlashCollectionSign() {
    if (!m_poCollectionSign) return;
    m_poCollectionSign->SetCycle(new zelCycleFlash(0, false, true, nullptr));
    m_poCollectionSign->Show();
}

void RoadKillSlotScreen::ShowCollectionView(int k, int cel, int dx, int dy) {
    zelView* v = GetCollectionView(k);
    if (!v) return;
    v->SetCel(cel);
    // The offset counts from the symbol's home place, not from where it is now, so repeated calls
    // do not add up and 0, 0 brings it home.
    v->MoveTo(kCollected[k].x + dx, kCollected[k].y + dy);
    v->Show();
}

void RoadKillSlotScreen::HideCollectionViews() {
    for (zelView* v : m_apCollected)
        if (v) v->Hide();
}

void RoadKillSlotScreen::ShowOutcomeSign(int outcome) {
    // Outcomes 8 and 9 have no cel here, and the sign stays as it was.
    if (!m_poPaySign || outcome < 0 || outcome >= 8) return;
    m_poPaySign->SetCycle(nullptr);
    m_poPaySign->SetCel(kPaySignCels[outcome]);
    m_poPaySign->SetCycle(new zelCycleFlash(0, true, true, nullptr));
    m_poPaySign->Show();
}

// Sounds for wins alone, on channel 2. Outcome 5 has no case because the spin script has already
// played its crash.
void RoadKillSlotScreen::PlayOutcomeSound(int outcome) {
    if (!m_poMachine || !m_poMachine->IsWin()) return;
    int32_t n = 0;
    switch (outcome) {
    case 0:
    case 1:
        n = SND_RK_HORN_FANFARE;
        break;
    case 2:
        n = SND_RK_HORN_CALL;
        break;
    case 3:
    case 4:
        n = SND_RK_HORN_TUNE;
        break;
    case 6:
        n = SND_RK_HORN_RIFF;
        break;
    case 7:
        n = SND_RK_HORN_RUN;
        break;
    case 8:
        // During the timed bonus this outcome stays silent.
        if (!m_poMachine->timedBonus) n = SND_RK_REGISTER;
        break;
    case 9:
        n = SND_RK_BIG_FANFARE;
        break;
    default:
        break;
    }
    if (n && m_apChannels[1]) m_apChannels[1]->Play(n);
}

void RoadKillSlotScreen::HideCoinDrop() {
    StopAndHide(m_poCoinDrop);
}

void RoadKillSlotScreen::StartTimer() {
    if (m_poTimer) m_poTimer->SetScript(new RoadKillSlotTimerScript(m_poTimer, m_poMachine));
}

void RoadKillSlotScreen::StopTimer() {
    if (!m_poTimer) return;
    // Deletes the timer's script, so a script that gets here through the machine must not touch
    // its members afterwards.
    m_poTimer->SetScript(nullptr);
    // Covers a timer that had no script whose destructor would set this.
    m_poTimer->finished = 1;
}

bool RoadKillSlotScreen::IsTimerRunning() {
    return m_poTimer && !m_poTimer->finished;
}

void RoadKillSlotScreen::StartReels() {
    // Clears the skid marks left by the previous spin.
    for (zelView* v : m_apOverlays)
        v->Hide();
    for (int r = 0; r < ROADKILL_REELS; ++r) {
        m_apSpinning[r]->Show();
        m_apSpinning[r]->SetCycle(new RoadKillSlotAccelerateCycle(12, 2, 10));
        m_apStopped[r]->Hide();
    }
    m_poSpinProp->SetCycle(new RoadKillSlotAccelerateCycle(15, 5, 13));
}

void RoadKillSlotScreen::ShowScreech() {
    for (zelView* v : m_apOverlays)
        v->Show();
    // The last run left the prop on its final cel, so it is turned back before being shown.
    m_poEndOfSpin->SetCel(0);
    m_poEndOfSpin->Show();
    m_poEndOfSpin->SetCycle(new RoadKillSlotEndLoop);
}

void RoadKillSlotScreen::StopReels() {
    for (int r = 0; r < ROADKILL_REELS; ++r) {
        StopAndHide(m_apSpinning[r]);
        // The symbols come from the machine's reels, drawn before the spin began; stopping decides
        // nothing.
        m_apStopped[r]->SetCel(m_poMachine ? m_poMachine->reels[r] : 0);
        m_apStopped[r]->Show();
    }
    m_poSpinProp->SetCycle(nullptr);
}

void RoadKillSlotScreen::DropCoin(zelScript* caller) {
    if (!m_poCoinDrop) return;
    m_poCoinDrop->SetCel(0);
    m_poCoinDrop->Show();
    // Unlike the end of spin prop, this one is not hidden by its cycle; HideCoinDrop takes it
    // away.
    m_poCoinDrop->SetCycle(new zelCycleForwardToEnd(caller));
}
