// The RoadKill machine's screen: its deck buttons and money slot, the rolling
// odometer counters of credits, paid and bet, the bonus timer counting down
// two minutes, the four reels that speed up and screech to a stop, the signs,
// the collected symbols and the props round them. The outcome is drawn by the
// rules before a reel turns; the screen only shows it.
#pragma once
#include "games/slots/RoadKillSlot.h"
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"
#include "zellib/zelView.h"

#include <cstdint>
#include <functional>

class RoadKillSlotRoom;
class zelButton;
class zelSound;

// The counters' millisecond clock; tests set their own (an empty function
// gives the system's back).
void SetRoadKillCounterClock(std::function<uint32_t()> milliseconds);
uint32_t RoadKillCounterMilliseconds();

// The machine's plane buttons: 0-4 the RoadKill buttons, then the money slot.
enum : int32_t { RK_MONEY_SLOT = 5, RK_CONTROLS = 6 };

// An odometer of 1 to 9 digits (digit 0 the ones) placed by its left edge.
class RoadKillSlotCounter : public zelProp {
public:
    explicit RoadKillSlotCounter(int digits);
    ~RoadKillSlotCounter() override;

    void Init() override;
    void MoveTo(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;

    // Rolls to n (cut to 0 .. 10^digits - 1).
    void SetValue(int32_t n);
    // The value the counter rests at (set once the digits stopped).
    int32_t GetValue() const { return m_iValue; }
    void SetShownValue(int32_t value) { m_iValue = value; }
    int GetDigitCount() const { return m_iDigits; }
    zelView* GetDigit(int i) const { return i >= 0 && i < m_iDigits ? m_apDigits[i] : nullptr; }
    bool IsRolling() const;

private:
    void PlaceDigits();

    int m_iDigits;
    int32_t m_iValue = 0;
    zelView* m_apDigits[9] = {};
};

class RoadKillSlotCounterScript : public zelScript {
public:
    RoadKillSlotCounterScript(int32_t target, RoadKillSlotCounter* counter);
    void ChangeState() override;
    bool IsAtRest() const { return m_bRest; }

private:
    int32_t m_iTarget;
    int32_t m_iRolling = 1;
    uint32_t m_uLastAdded;
    uint8_t m_ucUp;
    RoadKillSlotCounter* m_poCounter;
    bool m_bRest = false;
};

// The bonus timer: minutes, tens of seconds, seconds.
class RoadKillSlotTimer : public zelProp {
public:
    RoadKillSlotTimer();
    ~RoadKillSlotTimer() override;
    void Init() override;
    void ShowSeconds(int32_t seconds);
    zelView* GetDigit(int i) const { return i >= 0 && i < 3 ? m_apDigits[i] : nullptr; }

    uint8_t finished = 1;

private:
    zelView* m_apDigits[3] = {};
};

class RoadKillSlotTimerScript : public zelScript {
public:
    RoadKillSlotTimerScript(RoadKillSlotTimer* timer, RoadKillSlot* machine);
    ~RoadKillSlotTimerScript() override;
    void ChangeState() override;

private:
    RoadKillSlotTimer* m_poTimer;
    RoadKillSlot* m_poMachine;
    int32_t m_iEnd;
};

// Runs the prop to its last cel once, then hides it.
class RoadKillSlotEndLoop : public zelCycleForwardToEnd {
public:
    using zelCycleForwardToEnd::zelCycleForwardToEnd;
    void CycleDone() override;
};

// Loops forward, one step faster every interval until the fastest speed.
class RoadKillSlotAccelerateCycle : public zelCycleForward {
public:
    RoadKillSlotAccelerateCycle(int32_t start, int32_t fastest, int32_t interval);
    void Init(zelProp* client, bool hideWhenDone) override;
    int32_t NextCel() override;

private:
    int32_t m_iStart, m_iFastest, m_iInterval;
    int32_t m_iLastSpeedUp;
};

// The reels' run: spin up, the engine, the screech, the stop, then the pay.
class RoadKillSlotSpinScript : public zelScript {
public:
    void SetState(int32_t state) override;
};

class RoadKillSlotScreen : public zelObject, public RoadKillSlotDisplay {
public:
    explicit RoadKillSlotScreen(RoadKillSlotRoom* room);
    ~RoadKillSlotScreen() override;

    // Creates and places every object (once).
    void Build(RoadKillSlot* machine);

    // ---- what the rules ask of their screen
    void EnableButton(int id, bool enabled) override;
    void RollCounter(RoadKillCounter counter, int32_t value) override;
    void HidePaySign() override;
    void HideCollectionSign() override;
    void CyclePaySign() override;
    void CycleCollectionSign() override;
    void ShowCollectionSign(int cel) override;
    void FlashCollectionSign() override;
    void ShowCollectionView(int k, int cel, int dx, int dy) override;
    void HideCollectionViews() override;
    void ShowOutcomeSign(int outcome) override;
    void PlayOutcomeSound(int outcome) override;
    void HideCoinDrop() override;
    void StartTimer() override;
    void StopTimer() override;
    bool IsTimerRunning() override;

    // ---- the spin script's steps
    void StartReels();
    void ShowScreech();
    void StopReels();
    // The coin drop from cel 0, cueing the caller at its end.
    void DropCoin(zelScript* caller);

    static bool SoundOn();
    zelSound* GetChannel(int n) const { return n >= 1 && n <= 2 ? m_apChannels[n - 1] : nullptr; }
    zelButton* GetButton(int id) const;
    RoadKillSlotCounter* GetCounter(RoadKillCounter c) const { return m_apCounters[c]; }
    RoadKillSlotTimer* GetTimer() const { return m_poTimer; }
    zelView* GetStoppedReel(int i) const { return i >= 0 && i < ROADKILL_REELS ? m_apStopped[i] : nullptr; }
    zelProp* GetSpinningReel(int i) const { return i >= 0 && i < ROADKILL_REELS ? m_apSpinning[i] : nullptr; }
    zelView* GetCollectionView(int k) const {
        return k >= 0 && k < ROADKILL_COLLECTION ? m_apCollected[k] : nullptr;
    }
    zelProp* GetPaySign() const { return m_poPaySign; }
    zelProp* GetCollectionSign() const { return m_poCollectionSign; }
    zelProp* GetCoinDrop() const { return m_poCoinDrop; }
    zelProp* GetEndOfSpin() const { return m_poEndOfSpin; }
    zelProp* GetSpinProp() const { return m_poSpinProp; }
    zelView* GetCoinSign() const { return m_poCoinSign; }

private:
    RoadKillSlotRoom* m_poRoom;
    RoadKillSlot* m_poMachine = nullptr;
    zelSound* m_apChannels[2] = {};
    zelView* m_apStopped[ROADKILL_REELS] = {};
    zelProp* m_apSpinning[ROADKILL_REELS] = {};
    zelView* m_apOverlays[2] = {};
    zelProp* m_apStatic[2] = {};
    RoadKillSlotCounter* m_apCounters[3] = {};
    RoadKillSlotTimer* m_poTimer = nullptr;
    zelProp* m_poCoinDrop = nullptr;
    zelProp* m_poEndOfSpin = nullptr;
    zelProp* m_poPaySign = nullptr;
    zelProp* m_poCollectionSign = nullptr;
    zelProp* m_poSpinProp = nullptr;
    zelView* m_poBackground = nullptr;
    zelView* m_poCoinSign = nullptr;
    zelView* m_apCollected[ROADKILL_COLLECTION] = {};
};

// The room's screen while the RoadKill room exists, else null.
extern RoadKillSlotScreen* g_poRoadKillSlotScreen;
