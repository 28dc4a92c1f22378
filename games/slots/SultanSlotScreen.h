// What the player sees and hears of the Sultan's machine: the cabinet, the
// palace over the reels with its animations, the three reel windows whose
// symbols fade in and out, the lit pay table, the lamp that reveals a
// multiplier, the coin plate, the credit glow, the odometer counters, the
// buttons, the money slot and the coin drop. It shows what the rules decide.
#pragma once
#include "games/slots/SultanSlot.h"
#include "zellib/zelButton.h"
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"
#include "zellib/zelView.h"

#include <cstdint>
#include <functional>

class SultanSlotRoom;
class zelSound;

// The millisecond clock of the counters' roll-up; null: the application
// timer's. Tests set their own.
void SetSultanCounterClock(std::function<uint32_t()> milliseconds);
uint32_t SultanCounterMilliseconds();

// An odometer of digits 17 x 25 from the picture's cels 3d (two in-between
// cels per digit); its place is its left edge, digit 0 the ones at the right.
class SultanCounterDisplay : public zelProp {
public:
    explicit SultanCounterDisplay(int digits);
    ~SultanCounterDisplay() override;

    void Create(int32_t x, int32_t y, int32_t priority);
    void MoveTo(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;

    // Rolls to n (cut to what the digits hold, with an assertion).
    void SetValue(int32_t n);
    // The value once the last roll-up ended.
    int32_t GetValue() const { return m_iValue; }
    // The number the digits show now, each read from its cel.
    int32_t GetShownValue() const;
    bool IsRolling() const { return GetScript() != nullptr; }
    int GetDigitCount() const { return m_iDigits; }
    zelView* Digit(int i) const { return i >= 0 && i < m_iDigits ? m_apDigits[i] : nullptr; }

private:
    friend class SultanCounterScript;
    int m_iDigits;
    int32_t m_iValue = 0;
    zelView** m_apDigits;
};

// The roll-up: one cel per 5 ticks for each turning digit, the lowest first;
// a higher digit joins when the one below settles, or every 300 ms.
class SultanCounterScript : public zelScript {
public:
    SultanCounterScript(int32_t target, SultanCounterDisplay* counter);
    void ChangeState() override;

private:
    int32_t m_iTarget;
    int32_t m_iActiveDigits = 1;
    uint32_t m_uLastTick;
    bool m_bCountingUp;
    SultanCounterDisplay* m_poCounter;
};

// A fade of 16 alpha steps of 16, one each cycle speed; its end cues the caller.
class SultanFadeCycle : public zelCycle {
public:
    SultanFadeCycle(bool fadeIn, zelScript* caller);
    void Doit() override;
    void CycleDone() override;

private:
    int32_t m_iDirection;
    int32_t m_iLastChange = -1;
};

// The credit glow: forward, back, then gone.
class SultanOscillateCycle : public zelCycleOscillate {
public:
    void CycleDone() override;

private:
    bool m_bTurned = false;
};

// The machine's five buttons (ids SB_BET_ONE .. SB_CASH_OUT); each keeps its
// menu item's state in step with its own.
class SultanMachineButton : public zelButton {
public:
    void OnClick() override;
    void Enable() override;
    void Disable() override;
};

// The money slot: the credit dialog, only while the machine is idle.
class SultanMoneyInsert : public zelButton {
public:
    void OnClick() override;
};

// The spin: the outcome drawn first, the palace starts, nine fades over the
// three windows (random symbols twice round, then the drawn ones), the stop.
class SultanSpinScript : public zelScript {
public:
    void ChangeState() override;
    int GetFadeCount() const { return m_iFades; }
    // The outcome is drawn (the script's first step ran).
    bool IsDrawn() const { return m_bDrawn; }

private:
    bool m_bDrawn = false;
    int m_iReel = 0;
    int m_iPass = 0;
    int m_iFades = 0;
};

class SultanSlotScreen : public SultanSlotDisplay {
public:
    explicit SultanSlotScreen(SultanSlotRoom* room);
    ~SultanSlotScreen() override;

    // Every view, once the machine exists.
    void Build(SultanSlot* slot);

    // ---- what the rules ask of it
    void EnableButton(int id, bool enabled) override;
    void SetCounter(SultanCounter counter, int32_t value) override;
    void ShowBetLights(int newBet, int oldBet) override;
    void ShowWinLights(int bet) override;
    void ShowAttractLights() override;
    void HideLights() override;
    void ShowCreditGlow() override;
    void PlayWinSound() override;

    // ---- the spin and the multiplier, for the room's script
    void StartSpinAnimation(zelScript* caller);
    void StartStopAnimation(zelScript* caller);
    void FadeOutIcons(zelScript* caller);
    // After the stop: the idle overlay and the palace's idle loop.
    void ShowIdle();
    void StepMultiplierStart();
    void StepMultiplierChange();
    void StepMultiplierEnd();
    void ShowCoinDrop(zelScript* caller);
    void HideCoinDrop();
    void PlayButtonSound();
    // The room's second channel.
    void PlayOnSecondChannel(int32_t sound, int32_t loops = 0);

    SultanCounterDisplay* Counter(SultanCounter c) const { return m_apCounters[c]; }
    zelProp* Icon(int reel) const { return reel >= 0 && reel < 3 ? m_apIcons[reel] : nullptr; }
    zelButton* Button(int id) const;
    zelButton* MoneySlot() const;
    zelProp* TopAnimation() const { return m_poTop; }
    zelView* IdleOverlay() const { return m_poIdle; }
    zelProp* MultiplierAnimation() const { return m_poMultiplier; }
    zelProp* MultiplierValue() const { return m_poValue; }
    zelView* MultiplierFrame() const { return m_poFrame; }
    zelView* CoinPlate() const { return m_poPlate; }
    zelProp* CreditGlow() const { return m_poGlow; }
    zelProp* Light(int i) const { return i >= 0 && i < 3 ? m_apLights[i] : nullptr; }
    zelProp* CoinDrop() const { return m_poCoinDrop; }

private:
    void NextRoomState(int state, int ticks);

    SultanSlotRoom* m_poRoom;
    SultanSlot* m_poSlot = nullptr;
    zelView* m_poBody = nullptr;
    zelProp* m_poTop = nullptr;
    zelView* m_poIdle = nullptr;
    zelProp* m_poCoinDrop = nullptr;
    zelProp* m_poMultiplier = nullptr;
    zelProp* m_poValue = nullptr;
    zelView* m_poFrame = nullptr;
    zelView* m_poPlate = nullptr;
    zelProp* m_apLights[3] = {};
    zelProp* m_poGlow = nullptr;
    zelProp* m_apIcons[3] = {};
    SultanCounterDisplay* m_apCounters[3] = {};
};

// The screen while the Sultan's room exists, else null.
extern SultanSlotScreen* g_poSultanSlotScreen;
