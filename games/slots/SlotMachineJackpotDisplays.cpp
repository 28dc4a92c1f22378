/*
 * Runs the two jackpot displays as step machines on the script clock. Each Doit either carries the
 * current step on or calls the step function, which counts m_iStep up and sets the next step
 * going. The scroller goes through a label, the flashing amount, a count-up and two picked lines;
 * the board lays out the amount and keeps it current. Both turn the shell's current denomination
 * into a meter key and read the meter afresh each time they format it, so the figures follow the
 * casino's meter.
 */
#include "games/slots/SlotMachineJackpotDisplays.h"

#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelPlane.h"
#include "zellib/zelScript.h"
#include "zellib/zelShell.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Clock ticks between hiding and showing; one blink, off and on again, takes two periods or 40
// ticks.
constexpr int32_t kFlashPeriod = 20;
constexpr int32_t kStepTicks = 8;
constexpr int32_t kScrollStep = 10;
constexpr int32_t kTextMargin = 3;

// The scroller's text is as wide as its message; it shows only inside the
// display's box, whatever part of it has scrolled past the box's edges.
class BoxedText : public zelText {
public:
    explicit BoxedText(const Rect& box) : m_oBox(box) {}
    void Draw(const Rect& clip) override { zelText::Draw(clip.Intersect(m_oBox)); }

private:
    Rect m_oBox;
};

int CurrentDenomination() {
    CasinoShell* shell = GetCasinoShell();
    // Without a shell the -1 becomes key -1, so the increment is 0 and no meter is read.
    return shell ? shell->GetMachineDenomination() : -1;
}

} // namespace

int GetSlotJackpotKey(int denomination) {
    static const int kKeys[12] = {0, 0, 0, 1, 5, 5, 25, 25, 100, 100, 100, 100};
    return denomination >= 0 && denomination < 12 ? kKeys[denomination] : -1;
}

int32_t GetSlotJackpotIncrement(int denomination) {
    switch (GetSlotJackpotKey(denomination)) {
    case 0:
        return 250;
    case 1:
        return 750;
    case 5:
        return 1000;
    case 25:
        return 2500;
    case 100:
        return 7500;
    default:
        return 0;
    }
}

int32_t GetSlotJackpotMeter() {
    const int key = GetSlotJackpotKey(CurrentDenomination());
    if (key < 0) {
        ZEL_ASSERT_EXPR("false");
        return 0;
    }
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetJackpot(key) : 0;
}

// ---------------------------------------------------------------- the text scroller

SlotMachineTextScroller::SlotMachineTextScroller(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                                 int32_t priority)
    : m_iLeft(left), m_iTop(top), m_iRight(right), m_iBottom(bottom) {
    m_poText = new BoxedText(Rect(left, top, right, bottom));
    if (zelPlane* main = MainPlane()) {
        m_poText->SetPlane(main);
        SetPlane(main);
    }
    m_poText->Setup("", FONT_SLOT_SCROLLER, 128, bottom - top, right + 30, top, priority,
                    JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    SetCycleSpeed(kFlashPeriod);
    SetPriority(priority);
    Init();
    Hide();
}

SlotMachineTextScroller::~SlotMachineTextScroller() {
    delete m_poText;
}

void SlotMachineTextScroller::Hide() {
    zelProp::Hide();
    if (m_poText) m_poText->Hide();
}

// The measured width plus the margin is kept in m_iWidth, which both the centring and the
// scrolled-out test use, so this must run before m_iX is worked out for a centred text.
void SlotMachineTextScroller::SetTextAndMeasure(const char* text) {
    m_poText->SetText(text);
    m_iWidth = m_poText->GetWidth() + kTextMargin;
    m_poText->SetWidth(m_iWidth);
}

void SlotMachineTextScroller::MoveText() {
    m_poText->MoveTo(m_iX, m_iTop);
}

void SlotMachineTextScroller::ShowCentred(const char* text) {
    m_poText->Hide();
    m_iMessage = -1;
    SetTextAndMeasure(text);
    // A box from 100 to 300 and a text 80 wide give 100 + (200 - 80) / 2 = 160.
    m_iX = m_iLeft + (m_iRight - m_iLeft - m_iWidth) / 2;
    MoveText();
    m_poText->Show();
    zelProp::Show();
    // Restarting the timer here leaves the text up for a full period before its first blink.
    m_iFlashTimer = zelScriptClock::Now();
}

void SlotMachineTextScroller::PickMessage() {
    m_iMessage = RandomNumber(6);
    // The lines' string ids must follow each other, since the number is added to the first id.
    SetTextAndMeasure(GetString(STR_SLOT_SCROLL_LINES + m_iMessage));
}

void SlotMachineTextScroller::FormatJackpot() {
    FormatDollars(GetSlotJackpotMeter(), m_acJackpot);
}

void SlotMachineTextScroller::FlashText(const char* text, int32_t count) {
    m_bFlashing = true;
    m_iFlashLimit = count;
    m_iFlashCount = 0;
    ShowCentred(text);
    // A flashed text breaks into whatever step was running; from 0 the sequence starts over with
    // the jackpot label once the blinks are done.
    m_iStep = 0;
}

void SlotMachineTextScroller::NextMessage() {
    ++m_iStep;
    switch (m_iStep) {
    case 1:
        m_poText->Hide();
        m_iMessage = -1;
        SetTextAndMeasure(GetString(STR_SLOT_SCROLL_JACKPOT));
        m_iX = m_iRight + kScrollStep;
        MoveText();
        m_poText->Show();
        break;
    case 2:
        FormatJackpot();
        m_bFlashing = true;
        // Four blinks take eight periods, 160 ticks; Doit then moves on to step 3.
        m_iFlashLimit = 4;
        m_iFlashCount = 0;
        ShowCentred(m_acJackpot);
        break;
    case 3: {
        m_poText->Show();
        // The count-up ends when the meter reaches this value plus the increment: with key 1, from
        // 10000 to 10750.
        m_iCountStart = GetSlotJackpotMeter();
        const int denomination = CurrentDenomination();
        if (GetSlotJackpotKey(denomination) < 0) ZEL_ASSERT_EXPR("0");
        m_iIncrement = GetSlotJackpotIncrement(denomination);
        break;
    }
    case 4:
    case 5:
        PickMessage();
        m_iX = m_iRight + kScrollStep;
        MoveText();
        m_poText->Show();
        // Wrapping at once makes the next call step 1 again; the line just set up scrolls under
        // step 0.
        if (m_iStep == 5) m_iStep = 0;
        break;
    default:
        m_iStep = 0;
        break;
    }
    // Doit does nothing while the prop is hidden, so the sequence runs only once this has shown
    // it.
    zelProp::Show();
}

void SlotMachineTextScroller::Doit() {
    zelProp::Doit();
    if (IsHidden()) return;
    const int32_t now = zelScriptClock::Now();
    if (m_bFlashing) {
        if (std::abs(now - m_iFlashTimer) >= kFlashPeriod) {
            m_iFlashTimer = now;
            if (m_poText->IsHidden()) {
                m_poText->Show();
                // Counted as the text comes back, not as it goes, so the last blink ends with the
                // text visible.
                ++m_iFlashCount;
            } else {
                m_poText->Hide();
            }
        }
        if (m_iFlashCount >= m_iFlashLimit) {
            // Cleared before NextMessage, because step 2 sets the flag again for its own blinks.
            m_bFlashing = false;
            m_iFlashCount = 0;
            NextMessage();
        }
        return;
    }
    if (now % kStepTicks != 0) return;
    // While counting, the amount is formatted and centred anew, as its width can change. Once the
    // target is reached the code falls through to the scrolling below, and the amount slides off
    // to the left from the centre.
    if (m_iStep == 3 && GetSlotJackpotMeter() < m_iCountStart + m_iIncrement) {
        FormatJackpot();
        SetTextAndMeasure(m_acJackpot);
        m_iX = m_iLeft + (m_iRight - m_iLeft - m_iWidth) / 2;
        MoveText();
        m_poText->Show();
        return;
    }
    // The step lasts until the text's right edge has reached the box's left edge. With a box from
    // 0 to 200 and a text 100 wide, it starts at 210 and is out at -100 after 31 moves, one on
    // each tick divisible by 8.
    if (m_iX + m_iWidth > m_iLeft) {
        m_iX -= kScrollStep;
        MoveText();
    } else {
        NextMessage();
    }
}

// ---------------------------------------------------------------- the reader board

SlotMachineReaderBoard::SlotMachineReaderBoard(int32_t x, int32_t y, int32_t priority) {
    zelPlane* main = MainPlane();
    m_poBoard = new zelView;
    if (main) m_poBoard->SetPlane(main);
    m_poBoard->InitView(PIC_SLOT_READER_BOARD, x, y, priority, -1);
    m_poBoard->Show();
    for (zelView*& d : m_apDigits) {
        d = new zelView;
        if (main) d->SetPlane(main);
        d->InitView(PIC_SLOT_READER_DIGITS, x + 2, y + 2, priority + 1, -1);
        d->Hide();
    }
    if (main) SetPlane(main);
    MoveTo(x, y);
    Init();
    Hide();
}

SlotMachineReaderBoard::~SlotMachineReaderBoard() {
    for (zelView* d : m_apDigits)
        delete d;
    delete m_poBoard;
}

void SlotMachineReaderBoard::Hide() {
    zelProp::Hide();
    if (m_poBoard) m_poBoard->Hide();
}

// The cels are the ten digits, then comma and dollar sign, so "$1,250" gives 11, 1, 10, 2, 5, 0.
// Another character shows the zero.
int32_t SlotMachineReaderBoard::GetDigitCel(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == ',') return 10;
    if (c == '$') return 11;
    return 0;
}

void SlotMachineReaderBoard::FormatJackpot() {
    FormatDollars(GetSlotJackpotMeter(), m_acJackpot);
}

void SlotMachineReaderBoard::LayOutAmount() {
    FormatJackpot();
    const int n = std::min<int>(int(strlen(m_acJackpot)), SLOT_READER_DIGITS);
    const int32_t bx = m_poBoard->GetViewX(), by = m_poBoard->GetViewY();
    int32_t x = bx + 2;
    for (int i = 0; i < n; ++i) {
        // The cel is set before the width is read, so that x advances by the width of the
        // character shown.
        m_apDigits[i]->SetCel(GetDigitCel(m_acJackpot[i]));
        m_apDigits[i]->MoveTo(x, by + 2);
        x += m_apDigits[i]->GetWidth();
    }
    const int32_t total = x - (bx + 2);
    // The first pass lays the digits out from the left to learn their total width; this is the
    // shift that centres them. With the board at 100 and 200 wide and a total of 120, the shift is
    // 38, which moves the first digit from 102 to 140 and leaves 40 on either side.
    const int32_t offset = bx + (m_poBoard->GetWidth() - total) / 2 - (bx + 2);
    for (int i = 0; i < n; ++i) {
        m_apDigits[i]->MoveTo(m_apDigits[i]->GetViewX() + offset, by + 2);
        m_apDigits[i]->Show();
    }
    // A shorter amount than the last leaves no digit of it behind.
    for (int i = n; i < SLOT_READER_DIGITS; ++i)
        m_apDigits[i]->Hide();
}

void SlotMachineReaderBoard::NextStep() {
    ++m_iStep;
    switch (m_iStep) {
    case 1:
        m_poBoard->Show();
        LayOutAmount();
        break;
    case 3: {
        m_iCountStart = GetSlotJackpotMeter();
        const int denomination = CurrentDenomination();
        if (GetSlotJackpotKey(denomination) < 0) ZEL_ASSERT_EXPR("0");
        m_iIncrement = GetSlotJackpotIncrement(denomination);
        break;
    }
    // Steps that change nothing, so the amount stands still until the next tick divisible by 8.
    case 2:
    case 4:
        break;
    default:
        m_iStep = 0;
        break;
    }
    zelProp::Show();
}

void SlotMachineReaderBoard::Doit() {
    zelProp::Doit();
    if (IsHidden()) return;
    if (zelScriptClock::Now() % kStepTicks != 0) return;
    // Holds step 3 until the meter has grown by the increment. A meter that drops meanwhile keeps
    // the step going until it climbs to the same target.
    if (m_iStep == 3 && GetSlotJackpotMeter() < m_iCountStart + m_iIncrement)
        LayOutAmount();
    else
        NextStep();
}
