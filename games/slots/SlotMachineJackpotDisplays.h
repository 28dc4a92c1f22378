// The progressive jackpot's two displays on a slot machine's front: the
// classic progressive machine's line of scrolling text, which shows the
// jackpot, counts it up and flashes a jackpot win, and the large progressive
// machines' reader board of digit pictures. Both read the casino's meter of
// the machine's coin and do nothing while hidden.
#pragma once
#include "zellib/zelProp.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstdint>

// The meter a denomination index 0-11 plays for (0, 1, 5, 25, 100), and how
// far a count-up runs on it; -1 and 0 outside 0-11.
int GetSlotJackpotKey(int denomination);
int32_t GetSlotJackpotIncrement(int denomination);
// The meter of the current machine's coin; 0 outside 0-11 (after an assertion).
int32_t GetSlotJackpotMeter();

class SlotMachineTextScroller : public zelProp {
public:
    SlotMachineTextScroller(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t priority);
    ~SlotMachineTextScroller() override;

    void Hide() override;
    void Doit() override;
    void NextMessage();
    void FlashText(const char* text, int32_t count);
    void ShowCentred(const char* text);
    void PickMessage();
    void FormatJackpot();

    zelText* GetText() const { return m_poText; }
    // The display's box: no part of the text shows outside it.
    Rect GetBox() const { return Rect(m_iLeft, m_iTop, m_iRight, m_iBottom); }
    int32_t GetStep() const { return m_iStep; }
    int32_t GetTextX() const { return m_iX; }
    int32_t GetTextWidth() const { return m_iWidth; }
    bool IsFlashing() const { return m_bFlashing; }
    int32_t GetFlashCount() const { return m_iFlashCount; }

private:
    void SetTextAndMeasure(const char* text);
    void MoveText();

    int32_t m_iLeft, m_iTop, m_iRight, m_iBottom;
    zelText* m_poText = nullptr;
    int32_t m_iStep = 0;
    int32_t m_iWidth = 0;
    int32_t m_iX = 0;
    int32_t m_iMessage = -1;
    int32_t m_iFlashTimer = 0;
    int32_t m_iFlashCount = 0;
    int32_t m_iFlashLimit = 0;
    char m_acJackpot[16] = {};
    int32_t m_iCountStart = 0;
    int32_t m_iIncrement = 0;
    bool m_bFlashing = false;
};

constexpr int SLOT_READER_DIGITS = 16;

class SlotMachineReaderBoard : public zelProp {
public:
    SlotMachineReaderBoard(int32_t x, int32_t y, int32_t priority);
    ~SlotMachineReaderBoard() override;

    void Hide() override;
    void Doit() override;
    void NextStep();
    // The amount's digits laid out and centred on the board; the views past it hidden.
    void LayOutAmount();
    static int32_t GetDigitCel(char c);
    void FormatJackpot();

    zelView* GetDigit(int i) const { return i >= 0 && i < SLOT_READER_DIGITS ? m_apDigits[i] : nullptr; }
    zelView* GetBoard() const { return m_poBoard; }
    int32_t GetStep() const { return m_iStep; }
    const char* GetAmountText() const { return m_acJackpot; }

private:
    char m_acJackpot[16] = {};
    zelView* m_apDigits[SLOT_READER_DIGITS] = {};
    zelView* m_poBoard = nullptr;
    int32_t m_iStep = 0;
    int32_t m_iCountStart = 0;
    int32_t m_iIncrement = 0;
};
