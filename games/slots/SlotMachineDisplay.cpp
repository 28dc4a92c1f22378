/*
 * Draws the slot machine screen, plays its animations and sounds, and keeps buttons and menu
 * commands in step with the bet and credits. Build creates the pictures, digits, buttons and three
 * reels; after that the display reads its figures from the SlotMachineState and shows them. A pull
 * of the arm runs MoveArmScript on the room's script, and StartSpin puts SpinReelsScript there,
 * which stops the reels one by one and ends in FinishSpin. Reels run their own short shake and
 * shift scripts, and the spin waits for these before it goes on. Refresh and StartAttract clear
 * the effects of a win that ShowSpinResult put up.
 */
#include "games/slots/SlotMachineDisplay.h"

#include "casino/CasinoShell.h"
#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "data/DataIds.h"
#include "games/slots/SlotMachineJackpotDisplays.h"
#include "games/slots/SlotMachineRoom.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SlotMachines.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

// The reels, the arm and the scripts reach the display through this pointer, so they test it for
// null before use.
SlotMachineDisplay* g_poSlotMachineDisplay = nullptr;

namespace {

// The classic progressive machine: three lines, a coin lamp per line and the scroller.
constexpr int kClassicProgressiveId = 9;
// The machine whose single line shows its cells by its own map.
constexpr int kColdCashId = 13;
// MoveReelScript moves the views this far in one step, added for a shift down and subtracted for a
// shift up.
constexpr int32_t kShiftPixels = 25;
// A win of exactly this many coins already counts as big, as both tests use >=.
constexpr int32_t kBigWinCoins = 100;
// The largest number the four paid digits can hold; ShowPaid puts up a text instead of anything
// larger.
constexpr int32_t kPaidDigitsMax = 9999;

// Can be null, so callers test it before they attach anything.
zelPlane* Main() {
    return MainPlane();
}

// Attaches the view to the plane before InitView and hands the same pointer back, so a new object
// can be created and placed in one expression. The caller owns it.
template <class T> T* Make(T* v, int32_t picture, int32_t x, int32_t y, int32_t priority) {
    if (zelPlane* main = Main()) v->SetPlane(main);
    v->InitView(picture, x, y, priority, -1);
    return v;
}

zelText* MakeText(const char* text, int32_t w, int32_t h, int32_t x, int32_t y, uint32_t justification) {
    zelText* t = new zelText;
    if (zelPlane* main = Main()) t->SetPlane(main);
    t->Setup(text, FONT_SLOT_DIGITS, w, h, x, y, 70, justification, -1);
    return t;
}

// Gives 0 for a null unit as well as for one that is not a SlotMachine, since dynamic_cast yields
// null in both cases. 0 matches neither of the special ids above.
int MachineId() {
    if (auto* m = dynamic_cast<SlotMachine*>(g_poSlotMachineUnit)) return m->GetDescription().id;
    return 0;
}

// The room script the arm and the spin run under.
zelScript* RoomScript() {
    return g_poSlotMachineRoom ? g_poSlotMachineRoom->GetRoomScript() : nullptr;
}

// A wait that scales with the speed setting.
int32_t Scaled(int factor) {
    // Speed runs from 0 to 10, so Scaled(9) lies between 0 and 90, and speed 0 removes the wait.
    return factor * SlotMachineDisplay::Speed();
}

} // namespace

// ---------------------------------------------------------------- a reel

SlotMachineReel::SlotMachineReel(int index) : m_iIndex(index) {
    // Five views make up a reel: 1 to 3 are the normal window, 0 and 4 lie just outside it and
    // appear when the reel is shifted.
    for (zelView*& v : m_apViews)
        v = Make(new zelView, 0, 0, 0, 1);
    if (zelPlane* main = Main()) SetPlane(main);
    Init();
    // The reel is itself a prop, but its five views do the drawing. The qualified call hides the
    // prop; a plain Hide would hide the views.
    zelProp::Hide();
}

SlotMachineReel::~SlotMachineReel() {
    // The script goes before the views, because shake and shift scripts move those views through
    // this reel.
    SetScript(nullptr);
    for (zelView* v : m_apViews)
        delete v;
}

// Changing the picture also picks the cels again from the current stops, without the stop sound.
void SlotMachineReel::SetSymbolPicture(int32_t picture) {
    for (zelView* v : m_apViews)
        v->SetView(picture);
    ShowStops(false);
}

// The spacing has to be stored first, as MoveTo computes the position of the views from it.
void SlotMachineReel::Place(int32_t x, int32_t y, int32_t spacing) {
    m_iSpacing = spacing;
    MoveTo(x, y);
}

// Lays the five views out around the reel position in one of two ways. With y 100 and spacing 60,
// a symbol in the centre gives 40, 100, 160, 220 and 280. A blank centre leaves view 2 out and
// puts the others at 67, 130, 193 and 256, so that the pay line falls between two symbols.
void SlotMachineReel::MoveTo(int32_t x, int32_t y) {
    m_iX = x;
    m_iY = y;
    const int32_t s = m_iSpacing;
    SlotMachineState* state = g_poSlotMachineState;
    // A symbol below 0 means a blank stop, and row 2 is the centre row. Without a state the centre
    // counts as a symbol.
    const bool centreBlank = state && state->GetSymbolAt(m_iIndex, state->GetStopAtRow(m_iIndex, 2)) < 0;
    if (centreBlank) {
        const int32_t upper = y + s / 2, lower = y + s / 2 + s + 3;
        m_apViews[0]->MoveTo(x, upper - (s + 3));
        m_apViews[1]->MoveTo(x, upper);
        // View 2 is hidden while the centre is blank, so it follows in x and keeps its old y.
        m_apViews[2]->MoveTo(x, m_apViews[2]->GetViewY());
        m_apViews[3]->MoveTo(x, lower);
        m_apViews[4]->MoveTo(x, lower + (s + 3));
    } else {
        for (int i = 0; i < 5; ++i)
            m_apViews[i]->MoveTo(x, y + (i - 1) * s);
    }
}

// Shifts the views but leaves m_iX and m_iY alone. A later MoveTo therefore works from the stored
// position and drops the shift.
void SlotMachineReel::MoveViews(int32_t dy) {
    for (zelView* v : m_apViews)
        v->MoveTo(v->GetViewX(), v->GetViewY() + dy);
}

// Chooses the cel for each view from the stops the state holds now. It does not move the views:
// MoveTo has to follow when the centre changes between blank and symbol, because the two layouts
// differ.
void SlotMachineReel::ShowStops(bool sound) {
    SlotMachineState* state = g_poSlotMachineState;
    if (!state) return;
    auto symbol = [&](int row) { return state->GetSymbolAt(m_iIndex, state->GetStopAtRow(m_iIndex, row)); };
    const bool centreBlank = symbol(2) < 0;
    // The rows each view shows: a blank centre puts the line between two symbols.
    static const int kBlankRows[5] = {-1, 1, 2, 3, 5};
    // With a symbol in the centre, views are two rows apart and rows 1 and 3 are skipped.
    static const int kSymbolRows[5] = {-2, 0, 2, 4, 6};
    const int* rows = centreBlank ? kBlankRows : kSymbolRows;
    for (int i = 0; i < 5; ++i) {
        if (centreBlank && i == 2) {
            m_apViews[2]->Hide();
            continue;
        }
        const int s = symbol(rows[i]);
        // Remembered for ShowPartial, which must not reveal an outer view that has no symbol.
        if (i == 0) m_bTopBlank = s < 0;
        if (i == 4) m_bBottomBlank = s < 0;
        // A blank row leaves the view with its previous cel, so such a view shows an outdated
        // symbol if it is made visible.
        if (s >= 0) m_apViews[i]->SetCel(s);
    }
    if (sound && g_poSlotMachineDisplay) {
        if (zelSound* stop = g_poSlotMachineDisplay->GetChannel(4)) stop->Play(SND_REEL_STOP);
    }
}

// Shows the normal window and hides the two outer views, which also undoes an earlier ShowPartial.
// The centre test matches the one in ShowStops and MoveTo, so the three agree as long as the stops
// stay the same between the calls.
void SlotMachineReel::Show() {
    SlotMachineState* state = g_poSlotMachineState;
    const bool centreBlank = state && state->GetSymbolAt(m_iIndex, state->GetStopAtRow(m_iIndex, 2)) < 0;
    m_apViews[0]->Hide();
    m_apViews[1]->Show();
    if (centreBlank)
        m_apViews[2]->Hide();
    else
        m_apViews[2]->Show();
    m_apViews[3]->Show();
    m_apViews[4]->Hide();
}

void SlotMachineReel::Hide() {
    for (zelView* v : m_apViews)
        v->Hide();
}

// Reveals the outer view that a shift is about to bring in: the top one for a move down, the
// bottom one for a move up.
void SlotMachineReel::ShowPartial(bool top) {
    const bool blank = top ? m_bTopBlank : m_bBottomBlank;
    if (!blank) m_apViews[top ? 0 : 4]->Show();
}

// The shake runs as the reel's own script; SpinReelsScript polls IsBusy before it moves on from
// the stops.
void SlotMachineReel::Shake() {
    SetScript(new ShakeReelScript(this));
}

void SlotMachineReel::ShiftUp() {
    SetScript(new MoveReelScript(this, false));
}

void SlotMachineReel::ShiftDown() {
    SetScript(new MoveReelScript(this, true));
}

// ---------------------------------------------------------------- the arm

void SlotMachineArm::HandleEvent(zelEvent* event) {
    // Two events matter here: a press on the arm, and a letter key that stands for a machine
    // command.
    if (!event || event->m_bClaimed) return;
    SlotMachineRoom* room = g_poSlotMachineRoom;
    zelPlane* main = Main();
    if (!room || !main) return;
    if (event->m_iType == EVENT_BUTTON_DOWN) {
        // The arm obeys the state of the spin button. UpdateButtons enables that button when there
        // is a bet, so without one a pull does nothing.
        zelButton* spin = main->FindButton(SMC_SPIN);
        if (!spin || !spin->IsEnabled() || !OnMe(event)) return;
        event->m_bClaimed = true;
        // The pull has begun: nothing else is taken until the spin is over.
        if (g_poSlotMachineDisplay) g_poSlotMachineDisplay->DisableControls();
        // The spin does not start yet: MoveArmScript moves the arm first and then calls StartSpin.
        if (zelScript* script = RoomScript()) script->SetScript(new MoveArmScript);
        return;
    }
    if (event->m_iType != EVENT_KEY) return;
    struct Key {
        char key;
        int32_t command;
    };
    // The letters are lower case because the pressed key is lowered before the search, so S and s
    // both spin.
    static const Key kKeys[] = {{'c', SLOT_CMD_CASH_OUT},
                                {'s', SLOT_CMD_SPIN},
                                {'p', SLOT_CMD_PLAY_MAX},
                                {'b', SLOT_CMD_BET_ONE},
                                {'m', SLOT_CMD_MAX_BET}};
    const char key = char(tolower(event->m_ucKey));
    for (const Key& k : kKeys) {
        if (k.key != key) continue;
        // The menu item decides whether the key works. DisableControls and StartSpin switch these
        // commands off, which also keeps the keys from acting during a spin.
        if (room->IsMenuItemEnabled(k.command) && g_poSlotMachineState)
            g_poSlotMachineState->DoMachineCommand(GetSlotMachineCommandOf(k.command));
        return;
    }
}

// ---------------------------------------------------------------- the spin

SpinReelsScript::SpinReelsScript() {
    SlotMachineUnit* unit = g_poSlotMachineUnit;
    if (!unit) return;
    for (int i = 0; i < 3; ++i) {
        // The blurs are created hidden; state 1 swaps them for the reels.
        zelProp* blur = Make(new zelProp, unit->GetBlurPicture(), unit->GetReelX(i), unit->GetBlurY(), 5);
        // A random first cel keeps the three blurs from being tied to the same phase.
        blur->SetCel(RandomNumber(blur->GetLastCel() + 1));
        blur->SetCycle(new zelCycleForward);
        blur->Hide();
        m_apBlurs[i] = blur;
    }
}

SpinReelsScript::~SpinReelsScript() {
    DeleteBlurs();
}

// Runs in state 5 and again from the destructor. Setting the pointers to null makes the second run
// harmless and lets the destructor clean up a spin that was cut short.
void SpinReelsScript::DeleteBlurs() {
    for (zelProp*& b : m_apBlurs) {
        delete b;
        b = nullptr;
    }
}

// Plays a spin as a chain of states, where Wait names the next state and the delay before it.
// State 0 evaluates, 1 swaps reels for blurs, 2 and 3 stop the reels from left index to right, 4
// waits for the shakes, 5 drops the blurs, 6 and 7 shift reels that need it, 8 waits for the
// shifts, 9 and 10 hand over.
void SpinReelsScript::ChangeState() {
    SlotMachineDisplay* display = g_poSlotMachineDisplay;
    SlotMachineState* state = g_poSlotMachineState;
    if (!display || !state) return;
    switch (GetState()) {
    case 0:
        // The spin is evaluated before the reels are hidden; the states that follow play it out
        // and then call FinishSpin.
        state->EvaluateSpin();
        m_bEvaluated = true;
        Wait(1, 1);
        break;
    case 1:
        for (int i = 0; i < 3; ++i) {
            display->GetReel(i)->Hide();
            if (!m_apBlurs[i]) {
                ZEL_ASSERT_EXPR("blurs[i]");
                continue;
            }
            m_apBlurs[i]->Show();
        }
        // Channel 3 carries the spinning sound until state 3 stops it after the last reel.
        display->GetChannel(3)->SetLoops(-1);
        display->GetChannel(3)->Play(SND_REEL_SPIN);
        Wait(2, 0);
        break;
    case 2:
        // The first reel gets a longer run than the others. At speed 4 it stops after 36, and the
        // next two follow 20 apart.
        Wait(3, Scaled(9));
        break;
    case 3: {
        if (m_iMachineStopped < 0 || m_iMachineStopped > 2) {
            ZEL_ASSERT_EXPR("0");
        } else {
            // The cels are set while the reel is still hidden, so no old symbols flash up. Shake
            // comes last and is needed even with animation off: its final MoveTo gives the views
            // the layout for the new centre stop.
            SlotMachineReel* reel = display->GetReel(m_iMachineStopped);
            reel->ShowStops(true);
            reel->Show();
            reel->Shake();
            if (zelProp* blur = m_apBlurs[m_iMachineStopped])
                blur->Hide();
            else
                ZEL_ASSERT_EXPR("blurs[machineStopped]");
        }
        ++m_iMachineStopped;
        // Index 3 means that the last reel has stopped, so the spinning sound ends and the shakes
        // get time to finish.
        if (m_iMachineStopped >= 3) {
            display->GetChannel(3)->Stop(false);
            Wait(4, 2);
        } else {
            Wait(3, Scaled(5));
        }
        break;
    }
    case 4:
        for (int i = 0; i < 3; ++i)
            if (display->GetReel(i)->IsBusy()) {
                // One busy reel is enough to come back to this same state and test all three
                // again.
                Wait(4, 1);
                return;
            }
        Wait(5, 0);
        break;
    case 5:
        DeleteBlurs();
        // The counter starts again because states 6 and 7 use it for a second pass over the reels.
        m_iMachineStopped = 0;
        Wait(6, 0);
        break;
    case 6: {
        bool shifted = false;
        if (m_iMachineStopped < 0 || m_iMachineStopped > 2) {
            ZEL_ASSERT_EXPR("0");
        } else {
            // 1 moves the reel down, -1 moves it up, and other values leave it where it stopped.
            const int32_t shift = g_poSlotMachineUnit ? g_poSlotMachineUnit->shift[m_iMachineStopped] : 0;
            SlotMachineReel* reel = display->GetReel(m_iMachineStopped);
            if (shift == 1) reel->ShiftDown();
            if (shift == -1) reel->ShiftUp();
            if (shift == 1 || shift == -1) {
                shifted = true;
                m_abShifted[m_iMachineStopped] = true;
                display->GetChannel(5)->Play(SND_REEL_SHIFT);
            }
        }
        // An unshifted reel passes on without delay, while a shifted one holds up the next. With
        // shifts 0, 1, 0 at speed 4 the waits are 0, then 9 * 4 + 2 = 38, and the last reel leads
        // on to state 8.
        ++m_iMachineStopped;
        if (m_iMachineStopped >= 3)
            Wait(8, 2);
        else
            Wait(7, shifted ? Scaled(9) + 2 : 0);
        break;
    }
    case 7:
        // The next reel is held back until the shift sound on channel 5 has finished, so that two
        // shifts do not cut into each other.
        if (!display->GetChannel(5)->IsDone()) {
            Wait(7, 2);
            return;
        }
        Wait(6, 0);
        break;
    case 8:
        for (int i = 0; i < 3; ++i)
            if (display->GetReel(i)->IsBusy()) {
                // The last reel goes straight to state 8 without passing state 7, so its movement
                // is waited for here.
                Wait(8, 1);
                return;
            }
        Wait(9, Scaled(6));
        break;
    case 9:
        Wait(10, 0);
        break;
    case 10:
        // This script ends here; the machine then settles the spin.
        if (zelScript* room = RoomScript()) room->SetScript(nullptr);
        // The script has already been let go at this point, so the call goes through a local
        // variable and touches no member.
        state->FinishSpin();
        break;
    default:
        break;
    }
}

ShakeReelScript::ShakeReelScript(SlotMachineReel* reel)
    : m_poReel(reel), m_iRestX(reel->GetReelX()), m_iRestY(reel->GetReelY()), m_iAmplitude(RandomNumber(24)) {
}

// Swings the reel around its rest position, halving the swing and changing sides at each step. An
// amplitude of 16 gives offsets of 16, -8, 4, -2 and then 0. Integer division drops fractions, so
// small amplitudes die out sooner.
void ShakeReelScript::ChangeState() {
    // Speed 0 counts as no animation, even when the animation setting is on.
    const bool still = !SlotMachineDisplay::AnimationOn() || SlotMachineDisplay::Speed() == 0;
    // Offsets are measured from the stored rest position, not from the last one, so they cannot
    // add up to a drift.
    auto at = [this](int32_t offset) { m_poReel->MoveTo(m_iRestX, m_iRestY + offset); };
    switch (GetState()) {
    case 0:
        // Without animation the swings are skipped, but state 4 still runs and places the views.
        if (still) {
            Wait(4, 0);
            break;
        }
        at(m_iAmplitude);
        Wait(1, 7);
        break;
    case 1:
        at(-m_iAmplitude / 2);
        Wait(2, 7);
        break;
    case 2:
        at(m_iAmplitude / 4);
        Wait(3, 4);
        break;
    case 3:
        at(-m_iAmplitude / 8);
        Wait(4, 4);
        break;
    case 4:
        at(0);
        Wait(5, 0);
        break;
    default:
        // The reel lets this script go.
        m_poReel->SetScript(nullptr);
        break;
    }
}

// Shifts the views by the full distance in one step, then passes through states 2 to 4 to keep the
// script on the reel a little longer. Without animation it goes from state 0 to the end, with the
// views in the same final place.
void MoveReelScript::ChangeState() {
    const bool still = !SlotMachineDisplay::AnimationOn() || SlotMachineDisplay::Speed() == 0;
    const int32_t dy = m_bDown ? kShiftPixels : -kShiftPixels;
    switch (GetState()) {
    case 0:
        // The outer view must be visible before the move, otherwise a gap would slide into the
        // window. A move down brings in the top view.
        m_poReel->ShowPartial(m_bDown);
        if (still) {
            m_poReel->MoveViews(dy);
            Wait(5, 0);
        } else {
            Wait(1, 0);
        }
        break;
    case 1:
        m_poReel->MoveViews(dy);
        Wait(2, 0);
        break;
    case 2:
    case 3:
    case 4:
        Wait(GetState() + 1, 0);
        break;
    default:
        m_poReel->SetScript(nullptr);
        break;
    }
}

// Runs in two halves: state 0 starts the pull, and state 1 starts the spin once the arm has
// reached cel 9.
void MoveArmScript::ChangeState() {
    SlotMachineDisplay* display = g_poSlotMachineDisplay;
    SlotMachineArm* arm = display ? display->GetArm() : nullptr;
    switch (GetState()) {
    case 0:
        if (zelSound* sound = g_poSlotMachineRoom ? g_poSlotMachineRoom->GetRoomSound() : nullptr)
            sound->Play(SND_SLOT_ARM);
        // With no arm to move or no animation, the script goes directly to the spin.
        if (!arm || !SlotMachineDisplay::AnimationOn()) {
            Wait(1, 0);
            break;
        }
        arm->SetCel(0);
        // The arm uses a narrower range than the reels: speed 0 becomes 1 and speed 10 becomes 3.
        arm->SetCycleSpeed(std::clamp(SlotMachineDisplay::Speed(), 1, 3));
        // The next state is set before the cycle starts, because the cycle reports to this script
        // when it reaches its cel.
        SetNextState(1);
        arm->SetCycle(new zelCycleForwardTo(9, this));
        break;
    case 1: {
        SlotMachineState* state = g_poSlotMachineState;
        // This script ends here; the spin takes its place.
        if (zelScript* room = RoomScript()) room->SetScript(nullptr);
        // The room's script is cleared before this call. In the opposite order the clearing would
        // remove the script that the spin puts there.
        if (state) state->StartSpin();
        // The arm runs on from its pulled position to its last cel, the rest position Build gives
        // it, while the reels already spin.
        if (arm && SlotMachineDisplay::AnimationOn()) arm->SetCycle(new zelCycleForwardToEnd);
        break;
    }
    default:
        break;
    }
}

// The sound belongs to creating the cycle, so it starts before the picture is attached.
CycleCashOut::CycleCashOut() {
    if (Shell* shell = g_poProductShell) shell->PlaySound(SND_CASH_OUT, nullptr, nullptr, -1, -1);
}

// The base class is set up first; then the picture starts at its first cel and becomes visible, so
// the caller does not have to show it.
void CycleCashOut::Init(zelProp* client, bool hideWhenDone) {
    zelCycleForward::Init(client, hideWhenDone);
    if (client) {
        client->SetCel(0);
        client->Show();
    }
}

// Hides the picture at the end of the run, which leaves nothing for the display to clean up.
void CycleCashOut::CycleDone() {
    zelCycleForward::CycleDone();
    if (m_pClient) m_pClient->Hide();
}

// ---------------------------------------------------------------- the screen

SlotMachineDisplay::SlotMachineDisplay(SlotMachineRoom* room, SlotMachineState* state)
    : m_poRoom(room), m_poState(state), m_poUnit(state ? state->GetUnit() : nullptr) {
    // Channels have fixed uses: 1 for fanfare and special pay, 2 for bells, 3 for spinning, 4 for
    // a reel stop and 5 for a reel shift.
    for (zelSound*& s : m_apChannels)
        s = new zelSound;
}

// Frees what the display created and stops each sound before deleting it. The room, the state and
// the unit are borrowed and stay alive. Optional parts such as the scroller or the reader board
// may be null, which delete accepts.
SlotMachineDisplay::~SlotMachineDisplay() {
    for (zelSound* s : m_apChannels) {
        if (s) s->Stop(false);
        delete s;
    }
    for (SlotMachineReel* r : m_apReels)
        delete r;
    for (zelProp* p : m_apCellMarkers)
        delete p;
    for (zelProp* p : m_apRowMarkers)
        delete p;
    for (zelProp* p : m_apLineLamps)
        delete p;
    for (zelProp* p : m_apCoinFlashers)
        delete p;
    for (zelView* v : m_apCoinLamps)
        delete v;
    for (zelText* t : m_apCreditDigits)
        delete t;
    for (zelText* t : m_apPaidDigits)
        delete t;
    for (zelView* v : m_apDecorations)
        delete v;
    delete m_poBetDigit;
    delete m_poScroller;
    delete m_poReaderBoard;
    delete m_poProgressivePanel;
    delete m_poBigWin;
    delete m_poBetMarker;
    delete m_poWin;
    delete m_poArm;
    delete m_poInsert;
    delete m_poCashOut;
    delete m_poBackground;
    delete m_poGlass;
    delete m_poCabinet;
    delete m_poPanel;
    delete m_poDenominationSign;
    delete m_poFormatSign;
}

// Without a shell, animation counts as on.
bool SlotMachineDisplay::AnimationOn() {
    Shell* shell = g_poProductShell;
    return !shell || shell->IsAnimationOn();
}

// Without a shell the speed is 0, which makes the shake and shift scripts skip their movement even
// though AnimationOn then says true.
int SlotMachineDisplay::Speed() {
    Shell* shell = g_poProductShell;
    return shell ? std::clamp(shell->GetDelayValue(0), 0, 10) : 0;
}

bool SlotMachineDisplay::ClassicProgressive() {
    return MachineId() == kClassicProgressiveId;
}

// Fills the picture and offset members for the large or the classic format. Build calls it before
// it creates anything, because it reads these members throughout.
void SlotMachineDisplay::ChoosePictures() {
    const bool large = m_poUnit && m_poUnit->IsLargeFormat() == 1;
    const int lines = m_poUnit ? m_poUnit->GetNumberOfPayLines() : 1;
    m_iFrontY = large ? 0 : 10;
    m_iTextY = large ? (lines == 5 ? 53 : 50) : 0;
    m_iArmPicture = large ? PIC_SLOT_LARGE_ARM : PIC_SLOT_CLASSIC_ARM;
    m_iCoinInsertPicture = large ? PIC_SLOT_LARGE_COIN_INSERT : PIC_SLOT_COIN_INSERT;
    m_iBillInsertPicture = large ? PIC_SLOT_LARGE_BILL_INSERT : PIC_SLOT_BILL_INSERT;
    m_iBigWinPicture = large ? PIC_SLOT_LARGE_BIG_WIN : PIC_SLOT_CLASSIC_BIG_WIN;
    m_iCashOutPicture = large ? PIC_SLOT_LARGE_CASH_OUT : PIC_SLOT_CLASSIC_CASH_OUT;
    m_iPanelPicture = large ? PIC_SLOT_LARGE_PANEL : PIC_SLOT_CLASSIC_PANEL;
    m_iMoneySlotPicture = large ? PIC_SLOT_LARGE_MONEY_SLOT : PIC_SLOT_CLASSIC_MONEY_SLOT;
    // The order follows the button ids, since Build looks the picture up by id. The classic
    // pictures are numbered in a row and need no table.
    static const int32_t kLargeButtons[5] = {PIC_SLOT_LARGE_MAX_BET, PIC_SLOT_LARGE_BET_ONE,
                                             PIC_SLOT_LARGE_PLAY_MAX, PIC_SLOT_LARGE_SPIN,
                                             PIC_SLOT_LARGE_CASH_OUT_BUTTON};
    for (int i = 0; i < 5; ++i)
        m_aiButtonPictures[i] = large ? kLargeButtons[i] : PIC_SLOT_CLASSIC_BUTTONS + i;
    // The first picture is listed twice, which gives it two of the three chances.
    static const int32_t kDecorationsA[3] = {PIC_SLOT_DECORATION_A1, PIC_SLOT_DECORATION_A1,
                                             PIC_SLOT_DECORATION_A2};
    static const int32_t kDecorationsB[3] = {PIC_SLOT_DECORATION_B1, PIC_SLOT_DECORATION_B1,
                                             PIC_SLOT_DECORATION_B2};
    m_abHasDecoration[0] = m_abHasDecoration[1] = !large;
    m_aiDecorationPictures[0] = large ? 0 : kDecorationsA[RandomNumber(3)];
    m_aiDecorationPictures[1] = large ? 0 : kDecorationsB[RandomNumber(3)];
}

// Creates the whole screen, hidden parts included, so that later methods can switch them without
// testing for null. It is meant to run once per display, because it overwrites the pointers
// without freeing earlier objects.
void SlotMachineDisplay::Build() {
    if (!m_poUnit || !m_poState) return;
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_SLOT_WINDOW_TITLE));
    ChoosePictures();
    // ty is the height shared by the bet, credit and paid digits: 10 + 316 = 326 in the classic
    // format, 366 in the large one and 369 there with five lines.
    const int32_t y0 = m_iFrontY, ty = y0 + 316 + m_iTextY;
    const bool classicProgressive = ClassicProgressive();
    // Lamps 0 to 2 serve machines with three lines, lamps 3 to 7 those with five.
    for (int i = 0; i < 8; ++i) {
        m_apLineLamps[i] = Make(new zelProp, PIC_SLOT_LINE_LAMPS + i, 0, y0, 50);
        m_apLineLamps[i]->SetCycleSpeed(8);
        m_apLineLamps[i]->Hide();
    }
    m_poBackground = Make(new zelView, m_poUnit->GetBackgroundPicture(), 0, 0, 0);
    m_poBackground->Show();
    for (int i = 0; i < 3; ++i) {
        m_apCoinLamps[i] = Make(new zelView, PIC_SLOT_COIN_LAMPS + i, 0, y0, 50);
        if (classicProgressive)
            m_apCoinLamps[i]->Show();
        else
            m_apCoinLamps[i]->Hide();
    }
    // The flashers use the pictures of the coin lamps and lie at the same place. A winning line
    // can flash there while the lamp below keeps showing the bet.
    for (int i = 0; i < 3; ++i) {
        m_apCoinFlashers[i] = Make(new zelProp, PIC_SLOT_COIN_LAMPS + i, 0, y0, 50);
        m_apCoinFlashers[i]->SetCycleSpeed(8);
        m_apCoinFlashers[i]->Hide();
    }
    m_poArm = Make(new SlotMachineArm, m_iArmPicture, 0, y0, 70);
    m_poArm->SetPixelHitTest(true);
    // The last cel is the arm at rest; a pull starts again from cel 0.
    m_poArm->SetCel(m_poArm->GetLastCel());
    m_poArm->Show();
    m_poInsert = Make(new zelProp, m_iBillInsertPicture, 0, y0, 90);
    m_poInsert->SetCycleSpeed(4);
    m_poInsert->Hide();
    m_poBigWin = Make(new zelProp, m_iBigWinPicture, 0, 0, 90);
    m_poBigWin->SetCycleSpeed(4);
    m_poBigWin->Hide();
    m_poBetDigit = MakeText("0", 15, 28, 173, ty, JUSTIFY_CENTER | JUSTIFY_MIDDLE);
    m_poBetDigit->Show();
    for (int i = 0; i < 6; ++i) {
        // Digits are laid out from right to left: digit 0 at x 269 is the ones place and digit 5
        // ends up at 209. The paid digits follow the same order from 385.
        m_apCreditDigits[i] =
            MakeText(i == 0 ? "0" : "", 12, 18, 269 - 12 * i, ty, JUSTIFY_CENTER | JUSTIFY_TOP);
        m_apCreditDigits[i]->Show();
    }
    for (int i = 0; i < 4; ++i) {
        m_apPaidDigits[i] =
            MakeText(i == 0 ? "0" : "", 12, 18, 385 - 12 * i, ty, JUSTIFY_CENTER | JUSTIFY_TOP);
        m_apPaidDigits[i]->Show();
    }
    m_poCashOut = Make(new zelProp, m_iCashOutPicture, 0, y0, 100);
    m_poCashOut->SetCycleSpeed(0);
    m_poCashOut->Hide();
    const int denomination = GetCasinoShell() ? GetCasinoShell()->GetMachineDenomination() : 1;
    m_poDenominationSign = Make(new zelView, m_poUnit->GetDenominationPicture(), 0, y0, 25);
    // The large sign has a cel per denomination, and the clamp keeps the index between 0 and 11.
    if (m_poUnit->IsLargeFormat() == 1) m_poDenominationSign->SetCel(std::clamp(denomination, 0, 11));
    m_poDenominationSign->Show();
    m_poGlass = Make(new zelView, m_poUnit->GetGlassPicture(), 0, y0, 20);
    m_poGlass->Show();
    for (int i = 0; i < 2; ++i) {
        if (!m_abHasDecoration[i]) continue;
        m_apDecorations[i] = Make(new zelView, m_aiDecorationPictures[i], 0, y0, 15);
        // A progressive machine hides the decorations, though they are still created.
        if (m_poUnit->IsProgressive())
            m_apDecorations[i]->Hide();
        else
            m_apDecorations[i]->Show();
    }
    m_poCabinet = Make(new zelView, m_poUnit->GetCabinetPicture(), 0, 0, 15);
    m_poCabinet->Show();
    if (classicProgressive) {
        m_poProgressivePanel = Make(new zelView, PIC_SLOT_PROGRESSIVE_PANEL, 0, y0, 10);
        m_poProgressivePanel->Show();
        m_poScroller = new SlotMachineTextScroller(167, y0 + 16, 467, y0 + 68, 13);
        m_poScroller->NextMessage();
    }
    if (m_poState->IsLargeProgressive()) {
        m_poReaderBoard = new SlotMachineReaderBoard(217, 0, 25);
        m_poReaderBoard->NextStep();
    }
    m_poPanel = Make(new zelView, m_iPanelPicture, 0, y0, 6);
    m_poPanel->Show();
    m_poFormatSign = Make(new zelView, PIC_SLOT_FORMAT_SIGN, 0, 0, 25);
    const int lines = m_poUnit->GetNumberOfPayLines();
    // Five lines use cel 2, three lines cel 1 and other counts cel 0.
    m_poFormatSign->SetCel(lines == 5 ? 2 : lines == 3 ? 1 : 0);
    if (m_poUnit->IsLargeFormat() == 1)
        m_poFormatSign->Show();
    else
        m_poFormatSign->Hide();
    m_poBetMarker = Make(new zelProp, m_poUnit->GetPayCellMarkerPicture(), 0, y0, 100);
    m_poBetMarker->SetCycleSpeed(8);
    m_poBetMarker->Hide();
    m_poWin = Make(new zelProp, m_poUnit->GetWinPicture(), 0, y0, 100);
    m_poWin->SetCycleSpeed(6);
    m_poWin->Hide();
    for (int i = 0; i < 5; ++i) {
        m_apCellMarkers[i] = Make(new zelProp, m_poUnit->GetPayCellMarkerPicture(), 0, y0, 100);
        m_apRowMarkers[i] = Make(new zelProp, m_poUnit->GetPayRowMarkerPicture(), 0, y0, 100);
        for (zelProp* p : {m_apCellMarkers[i], m_apRowMarkers[i]}) {
            p->SetCycleSpeed(8);
            p->Hide();
        }
    }
    if (zelPlane* main = Main()) {
        // Buttons other than the money slot start disabled until UpdateButtons has looked at the
        // bet. The money slot is made transparent instead and stays usable.
        for (int id = 0; id < SMC_COMMANDS; ++id) {
            const bool slot = id == SMC_MONEY_SLOT;
            zelButton* b = main->AddButton(nullptr, id, slot ? m_iMoneySlotPicture : m_aiButtonPictures[id],
                                           0, y0, slot ? 80 : 70, "", FONT_BUTTON, FONT_BUTTON_PRESSED,
                                           FONT_BUTTON_DISABLED, -1, 0);
            if (!b) continue;
            if (slot)
                b->SetAlpha(0);
            else
                b->Disable();
        }
    }
    // Place comes first because it supplies the spacing. Show comes after SetSymbolPicture, so the
    // views appear with their cels already chosen.
    for (int i = 0; i < 3; ++i) {
        m_apReels[i] = new SlotMachineReel(i);
        m_apReels[i]->Place(m_poUnit->GetReelX(i), m_poUnit->GetReelY() + y0, m_poUnit->GetStopSpacing());
        m_apReels[i]->SetSymbolPicture(m_poUnit->GetSymbolPicture());
        m_apReels[i]->MoveTo(m_apReels[i]->GetReelX(), m_apReels[i]->GetReelY());
        m_apReels[i]->Show();
    }
    // These two come last, since they reach into the lamps, markers, digits and buttons created
    // above.
    ShowCredits();
    UpdateButtons();
}

void SlotMachineDisplay::EnableButton(int id, bool on) {
    zelPlane* main = Main();
    zelButton* b = main ? main->FindButton(id) : nullptr;
    if (!b) return;
    if (on)
        b->Enable();
    else
        b->Disable();
}

// This governs the keyboard as well, because the arm asks the menu item before it carries out a
// key.
void SlotMachineDisplay::EnableCommand(int32_t command, bool on) {
    if (m_poRoom) m_poRoom->EnableMenuItem(command, on);
}

// Ends the animation but leaves the prop visible at its current cel, so callers that want it gone
// must hide it too.
void SlotMachineDisplay::Stop(zelProp* prop) {
    if (prop) prop->SetCycle(nullptr);
}

// The cel has to be chosen before this call. The flashing is ended with Stop.
void SlotMachineDisplay::Flash(zelProp* prop) {
    if (!prop) return;
    prop->SetCycle(new zelCycleFlash(0, false, true, nullptr));
    prop->Show();
}

void SlotMachineDisplay::DisableControls() {
    // Relies on the command ids forming one unbroken range from cash out to play max.
    for (int32_t c = SLOT_CMD_CASH_OUT; c <= SLOT_CMD_PLAY_MAX; ++c)
        EnableCommand(c, false);
    for (int id = 0; id < SMC_COMMANDS; ++id)
        EnableButton(id, false);
}

// Brings the screen back in line with the state and clears the effects of the last win. Before
// Build has run there is no insert picture, and the call does nothing.
void SlotMachineDisplay::Refresh() {
    if (!m_poState || !m_poInsert) return;
    m_poInsert->Hide();
    ShowCredits();
    UpdateButtons();
    const int32_t bet = m_poState->GetCreditsBet();
    // An empty machine keeps what ShowCredits has just set up. Going on would stop the bet marker
    // that StartAttract lets run there.
    if (m_poState->GetCredits() == 0 && bet == 0) return;
    for (int i = 0; i < 5; ++i) {
        for (zelProp* p : {m_apCellMarkers[i], m_apRowMarkers[i]}) {
            p->Hide();
            Stop(p);
        }
    }
    for (zelProp* p : m_apCoinFlashers) {
        Stop(p);
        p->Hide();
    }
    StopLineLamps();
    Stop(m_poBigWin);
    m_poBigWin->Hide();
    GetChannel(1)->Stop(false);
    GetChannel(2)->Stop(false);
    Stop(m_poWin);
    m_poWin->Hide();
    // The marker lights the column of the bet on the pay table, counted from 0: a bet of 2 shows
    // cel 1.
    if (m_poUnit->GetNumberOfPayLines() == 1 && bet > 0) {
        Stop(m_poBetMarker);
        m_poBetMarker->SetCel(bet - 1);
        m_poBetMarker->Show();
    } else {
        Stop(m_poBetMarker);
    }
    // A progressive machine shows the marker at the full bet and not below it. With a maximum of
    // 3, a bet of 2 is hidden again here and a bet of 3 stays lit.
    if (bet < m_poState->GetMaxCreditsCanBetForThisMachine() && m_poUnit->IsProgressive())
        m_poBetMarker->Hide();
}

// Spreads a text over single digits, aligned to the right. For 250 in six digits, digit 0 gets 0,
// digit 1 gets 5, digit 2 gets 2, and the remaining ones are emptied so that old figures
// disappear.
void SlotMachineDisplay::FillDigits(zelText* const* digits, int count, const char* text) {
    int n = int(strlen(text));
    if (n > count) {
        ZEL_ASSERT_EXPR("false");
        n = count;
    }
    // The last character in digit 0, the one before in digit 1, and so on.
    for (int i = 0; i < count; ++i) {
        char one[2] = {0, 0};
        if (i < n) one[0] = text[n - 1 - i];
        digits[i]->SetText(one);
    }
}

// Besides writing the figures, this sets the lamps and switches the attract mode, so it affects
// more than the credit digits. It does nothing until Build has made the bet digit.
void SlotMachineDisplay::ShowCredits() {
    if (!m_poState || !m_poBetDigit) return;
    char text[16];
    snprintf(text, sizeof text, "%d", int(m_poState->GetCredits()));
    FillDigits(m_apCreditDigits, 6, text);
    const int32_t bet = m_poState->GetCreditsBet();
    snprintf(text, sizeof text, "%d", int(bet));
    m_poBetDigit->SetText(text);
    // A lamp lights once the bet reaches its number: a bet of 2 lights the first two and leaves
    // the third dark.
    if (ClassicProgressive())
        for (int n = 1; n <= 3; ++n)
            m_apCoinLamps[n - 1]->SetCel(bet >= n ? 1 : 0);
    ShowLineLamps();
    if (!m_poState->AnyLineWon()) {
        StartAttract();
    } else if (m_poState->attract || bet == 0) {
        // A line has won, so the flag and the bet marker left over from the attract mode are taken
        // down.
        m_poState->attract = 0;
        Stop(m_poBetMarker);
        m_poBetMarker->Hide();
    }
}

void SlotMachineDisplay::ShowLineLamps() {
    if (!m_poUnit || m_poUnit->IsLargeFormat() != 1) return;
    const int lines = m_poUnit->GetNumberOfPayLines();
    const int32_t bet = m_poState->GetCreditsBet();
    for (int i = 0; i < 8; ++i) {
        bool on = false;
        // With three lines, lamp 0 needs one coin and lamp 2 needs three.
        if (lines == 3 && i <= 2) on = bet >= i + 1;
        // With five lines, lamp 3 needs one coin and lamp 7 needs five. A bet of 2 lights lamps 3
        // and 4.
        if (lines == 5 && i >= 3) on = bet >= i - 2;
        if (on)
            m_apLineLamps[i]->Show();
        else
            m_apLineLamps[i]->Hide();
    }
}

// Takes a coin number that starts at 1 and finds its lamp with the same split as ShowLineLamps.
// Coin 2 means lamp 1 on three lines and lamp 4 otherwise. A coin out of range is asserted and
// flashes nothing.
void SlotMachineDisplay::FlashLineLamp(int coin) {
    int lamp;
    if (m_poUnit->GetNumberOfPayLines() == 3) {
        if (coin < 1 || coin > 3) {
            ZEL_ASSERT_EXPR("1<= coin && coin <=3");
            return;
        }
        lamp = coin - 1;
    } else {
        if (coin < 1 || coin > 5) {
            ZEL_ASSERT_EXPR("1<= coin && coin <=5");
            return;
        }
        lamp = coin + 2;
    }
    Flash(m_apLineLamps[lamp]);
}

// Ends the flashing only; whether a lamp stays visible is decided by ShowLineLamps.
void SlotMachineDisplay::StopLineLamps() {
    for (zelProp* p : m_apLineLamps)
        Stop(p);
}

// Takes down win markers, flashers and win sounds, then lets the bet marker run through its cells
// if neither credits nor a bet are on the machine. ShowCredits calls it whenever no line has won,
// so it must stand being repeated.
void SlotMachineDisplay::StartAttract() {
    for (int i = 0; i < 5; ++i)
        for (zelProp* p : {m_apCellMarkers[i], m_apRowMarkers[i]}) {
            Stop(p);
            p->Hide();
        }
    for (zelProp* p : m_apCoinFlashers) {
        Stop(p);
        p->Hide();
    }
    StopLineLamps();
    GetChannel(1)->Stop(false);
    GetChannel(2)->Stop(false);
    for (zelProp* p : {m_poBigWin, m_poWin}) {
        Stop(p);
        p->Hide();
    }
    if (m_poState->GetCredits() == 0 && m_poState->GetCreditsBet() == 0) {
        m_poBetMarker->SetCel(0);
        m_poBetMarker->SetCycle(new zelCycleForward);
        m_poBetMarker->Show();
    } else {
        // Credits in: a cell lit with no coin bet would read as a bet.
        Stop(m_poBetMarker);
        m_poBetMarker->Hide();
    }
    // ShowCredits reads this flag later to know that the attract mode has to be ended.
    m_poState->attract = 1;
}

void SlotMachineDisplay::ShowPaid(int32_t coins) {
    if (!m_apPaidDigits[0]) return;
    char text[16];
    // 9999 still appears as a number and 10000 switches to the text.
    if (coins > kPaidDigitsMax)
        snprintf(text, sizeof text, "%s", GetString(STR_SLOT_PAID_OVERFLOW));
    else
        snprintf(text, sizeof text, "%d", int(coins));
    FillDigits(m_apPaidDigits, 4, text);
}

// Sets buttons and menu commands in pairs from the bet and credits. This is also what gives the
// controls back after DisableControls or StartSpin has switched them off.
void SlotMachineDisplay::UpdateButtons() {
    if (!m_poState) return;
    const int32_t bet = m_poState->GetCreditsBet(), credits = m_poState->GetCredits();
    // At the full bet no more coins can be added, so the three betting controls go off together.
    const bool full = bet == m_poState->GetMaxCreditsCanBetForThisMachine();
    for (int id : {SMC_MAX_BET, SMC_BET_ONE, SMC_PLAY_MAX})
        EnableButton(id, !full);
    for (int32_t c : {SLOT_CMD_MAX_BET, SLOT_CMD_BET_ONE, SLOT_CMD_PLAY_MAX})
        EnableCommand(c, !full);
    EnableButton(SMC_SPIN, bet > 0);
    EnableCommand(SLOT_CMD_SPIN, bet > 0);
    EnableButton(SMC_CASH_OUT, credits > 0);
    EnableCommand(SLOT_CMD_CASH_OUT, credits > 0);
    EnableButton(SMC_MONEY_SLOT, true);
    // Nothing on the machine and not even one more coin affordable: betting goes off and the
    // dialog opens. Since Build and Refresh call this method too, a plain screen update can bring
    // up the dialog.
    if (!m_poState->CanAfford(1) && credits == 0 && bet == 0) {
        for (int id : {SMC_MAX_BET, SMC_BET_ONE, SMC_PLAY_MAX})
            EnableButton(id, false);
        for (int32_t c : {SLOT_CMD_MAX_BET, SLOT_CMD_BET_ONE, SLOT_CMD_PLAY_MAX})
            EnableCommand(c, false);
        ShowOutOfMoneyDialog();
    }
}

void SlotMachineDisplay::StartSpin() {
    for (int32_t c = SLOT_CMD_CASH_OUT; c <= SLOT_CMD_PLAY_MAX; ++c)
        EnableCommand(c, false);
    // The sounds of the previous win end here, so they do not play on over the new spin.
    GetChannel(1)->Stop(false);
    GetChannel(2)->Stop(false);
    Stop(m_poBigWin);
    m_poBigWin->Hide();
    for (int id = 0; id < SMC_COMMANDS; ++id)
        EnableButton(id, false);
    // The spin takes over the room's script; without one the reels could not turn.
    if (zelScript* room = RoomScript())
        room->SetScript(new SpinReelsScript);
    else
        ZEL_FAIL("a spin without the slot machine room's script");
}

void SlotMachineDisplay::ShowSpinResult() {
    // The bet marker uses the same picture as the winning cell markers, so it is removed before
    // they appear.
    Stop(m_poBetMarker);
    m_poBetMarker->Hide();
    ShowWinningLines();
    if (ClassicProgressive() && m_poState->jackpot && m_poScroller) {
        char text[16];
        FormatDollars(m_poState->win, text);
        m_poScroller->FlashText(text, 16);
    }
    PlayWinSounds();
}

// Marks the winning lines, then adds the big win and win pictures. A special pay has no line to
// mark and skips the first part. The jackpot step must stay last, because it hides row markers
// that the first part may have set flashing.
void SlotMachineDisplay::ShowWinningLines() {
    SlotMachineState* s = m_poState;
    const int lines = m_poUnit->GetNumberOfPayLines();
    if (!s->specialPay) {
        if (lines > 1) {
            const bool classic = ClassicProgressive();
            // There are five markers of each kind, so line indexes stay below 5.
            for (int l = 0; l < std::min(lines, 5); ++l) {
                if (!s->lineWon[l]) continue;
                const int32_t row = s->lineRow[l];
                if (classic) {
                    // This machine marks a win twice, on the cell and on the row, and the cell
                    // picture is numbered one higher than the row.
                    m_apCellMarkers[l]->SetCel(row + 1);
                    m_apRowMarkers[l]->SetCel(row);
                    Flash(m_apCellMarkers[l]);
                    Flash(m_apRowMarkers[l]);
                    if (l < 3) Flash(m_apCoinFlashers[l]);
                    continue;
                }
                zelProp* marker = row == SLOT_TOP_ROW ? m_apRowMarkers[l] : m_apCellMarkers[l];
                marker->SetCel(row == SLOT_TOP_ROW ? l : row);
                Flash(marker);
                FlashLineLamp(l + 1);
            }
        } else if (s->lineRow[0] >= 0) {
            const int32_t row = s->lineRow[0];
            if (MachineId() != kColdCashId) {
                // The cels count in the opposite direction to the rows, hence the subtraction.
                // With 8 pay columns, row 0 gives row marker cel 7 and row 7 gives cel 0.
                m_apCellMarkers[0]->SetCel(m_poUnit->GetPayCellCelBase(s->GetCreditsBet()) - row);
                m_apRowMarkers[0]->SetCel(m_poUnit->GetNumberOfPayColumns() - 1 - row);
                Flash(m_apCellMarkers[0]);
                Flash(m_apRowMarkers[0]);
            } else {
                static const int32_t kCels[5] = {4, 3, 2, 1, 0};
                int32_t cel = 0;
                if (row >= 0 && row <= 4) cel = kCels[row];
                // Rows 5 to 7 depend on the bet: two coins give cels 7, 6 and 5, another bet gives
                // 10, 9 and 8. Rows 0 to 4 use the table whatever the bet.
                if (row >= 5 && row <= 7) cel = (s->GetCreditsBet() == 2 ? 12 : 15) - row;
                m_apCellMarkers[0]->SetCel(cel);
                Flash(m_apCellMarkers[0]);
            }
        }
    }
    if (s->win >= kBigWinCoins) {
        m_poBigWin->SetCel(0);
        m_poBigWin->SetCycle(new zelCycleForward);
        m_poBigWin->Show();
    }
    // On the large format an ordinary win shows the picture standing still; a jackpot sets it
    // moving below, in either format.
    if (s->win > 0 && m_poUnit->IsLargeFormat() == 1) {
        m_poWin->SetCel(0);
        m_poWin->Show();
    }
    if (s->jackpot) {
        for (int i = 0; i < 3; ++i) {
            Stop(m_apRowMarkers[i]);
            m_apRowMarkers[i]->Hide();
        }
        m_poWin->SetCycle(new zelCycleForward);
        m_poWin->Show();
    }
}

// A big jackpot gets fanfare and bells and skips the rest. A jackpot below the big win limit is
// treated like an ordinary win.
void SlotMachineDisplay::PlayWinSounds() {
    SlotMachineState* s = m_poState;
    if (s->jackpot && s->win >= kBigWinCoins) {
        GetChannel(1)->SetLoops(4);
        GetChannel(1)->Play(SND_FANFARE);
        GetChannel(2)->SetLoops(22);
        GetChannel(2)->Play(SND_BELLS);
        return;
    }
    if (s->specialPay) GetChannel(1)->Play(SND_SPECIAL_PAY);
    const int bells = s->GetWinBellCount();
    // -1 stands for a win without bells. Special pay uses the other channel, so both can sound
    // together.
    if (bells != -1) {
        GetChannel(2)->SetLoops(bells);
        GetChannel(2)->Play(SND_BELLS);
    }
}

void SlotMachineDisplay::ShowMoneyInserted(Money money) {
    zelScript* script = RoomScript();
    // Set before the cycle starts, since the cycle is given this script to report to when the
    // picture has run to its end.
    if (script) script->SetNextState(1);
    Shell* shell = g_poProductShell;
    // An amount counts as coins only without whole dollars: 25 cents shows the coin, 5 dollars and
    // 25 cents the bill.
    const bool coins = money.dollars == 0 && money.cents != 0;
    if (shell) shell->PlaySound(coins ? SND_COIN_IN : SND_BILL_IN, nullptr, nullptr, -1, -1);
    m_poInsert->SetView(coins ? m_iCoinInsertPicture : m_iBillInsertPicture);
    m_poInsert->SetCel(0);
    m_poInsert->Show();
    m_poInsert->SetCycle(new zelCycleForwardToEnd(script));
}

void SlotMachineDisplay::ShowCashOut() {
    // The cycle brings its own sound, shows the picture and hides it at the end, so nothing else
    // is needed here.
    m_poCashOut->SetCycle(new CycleCashOut);
}

void SlotMachineDisplay::ShowCreditDialog() {
    if (m_poRoom) m_poRoom->ShowCreditDialog();
}

void SlotMachineDisplay::ShowOutOfMoneyDialog() {
    if (m_poRoom) m_poRoom->ShowOutOfMoneyDialog(0);
}

// Gives the tutorial the slot topics or takes them away; without a tutorial dialog there is
// nothing to change.
void SlotMachineDisplay::SetTutorialTopics(bool on) {
    TutorialDialog* tutorial = GetTutorialDialog();
    if (!tutorial) return;
    if (on)
        tutorial->SetTopics(kSlotsTutorial);
    else
        tutorial->ClearTopics();
}

bool SlotMachineDisplay::IsTutorialOn() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsTutorialOn(-1);
}
