// The slot machine's screen: the cabinet of its format with the machine's
// glass, the three reels and their blurs, the arm, the six machine buttons
// (the money slot invisible), the credits, bet and paid digits, the pay-table
// markers and line lamps that show a win, the money going in and out, the
// machine's sounds, and the scripts that pull the arm, spin the reels, stop
// them with a bounce and slide shift symbols onto the line. The outcome is
// drawn before a reel moves; the screen only shows it.
#pragma once
#include "games/slots/SlotMachineState.h"
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstdint>

class SlotMachineRoom;
class SlotMachineTextScroller;
class SlotMachineReaderBoard;

// One reel: five symbol views round the centre line (top partial, upper,
// centre, lower, bottom partial); the reel itself shows no picture. It is busy
// while a script of its own (a bounce, a shift) runs.
class SlotMachineReel : public zelProp {
public:
    explicit SlotMachineReel(int index);
    ~SlotMachineReel() override;

    void SetSymbolPicture(int32_t picture);
    void Place(int32_t x, int32_t y, int32_t spacing);
    void MoveTo(int32_t x, int32_t y) override;
    // The views' cels from the rows round the pay line; with sound the stop's click.
    void ShowStops(bool sound);
    void Show() override;
    void Hide() override;
    void Shake();
    void ShiftUp();
    void ShiftDown();
    bool IsBusy() const { return GetScript() != nullptr; }
    // Moves the five views by dy, the layout kept.
    void MoveViews(int32_t dy);
    void ShowPartial(bool top);

    zelView* GetSymbolView(int i) const { return i >= 0 && i < 5 ? m_apViews[i] : nullptr; }
    int32_t GetReelX() const { return m_iX; }
    int32_t GetReelY() const { return m_iY; }
    int GetIndex() const { return m_iIndex; }

private:
    zelView* m_apViews[5] = {};
    bool m_bTopBlank = false;
    bool m_bBottomBlank = false;
    int32_t m_iSpacing = 0;
    int32_t m_iX = 0;
    int32_t m_iY = 0;
    int m_iIndex;
};

// The arm: a press on a solid pixel pulls it while spinning is offered; the
// machine's keys are read here too.
class SlotMachineArm : public zelProp {
public:
    void HandleEvent(zelEvent* event) override;
};

// The spin: blurs, the stops one after another with a bounce, the shifts,
// then the machine's FinishSpin.
class SpinReelsScript : public zelScript {
public:
    SpinReelsScript();
    ~SpinReelsScript() override;
    void ChangeState() override;
    // The outcome is drawn (state 0 ran).
    bool IsEvaluated() const { return m_bEvaluated; }

private:
    void DeleteBlurs();
    zelProp* m_apBlurs[3] = {};
    int m_iMachineStopped = 0;
    bool m_abShifted[3] = {};
    bool m_bEvaluated = false;
};

class ShakeReelScript : public zelScript {
public:
    explicit ShakeReelScript(SlotMachineReel* reel);
    void ChangeState() override;

private:
    SlotMachineReel* m_poReel;
    int32_t m_iRestX;
    int32_t m_iRestY;
    int32_t m_iAmplitude;
};

// Slides the reel's views by one stop: down (+25) or up (-25).
class MoveReelScript : public zelScript {
public:
    MoveReelScript(SlotMachineReel* reel, bool down) : m_poReel(reel), m_bDown(down) {}
    void ChangeState() override;

private:
    SlotMachineReel* m_poReel;
    bool m_bDown;
};

class MoveArmScript : public zelScript {
public:
    void ChangeState() override;
};

// Shows the cash-out prop from cel 0 with the coins' sound, hiding it once the run has passed its last cel.
class CycleCashOut : public zelCycleForward {
public:
    CycleCashOut();
    void Init(zelProp* client, bool hideWhenDone) override;
    void CycleDone() override;
};

class SlotMachineDisplay : public zelObject, public SlotMachineDisplayBase {
public:
    SlotMachineDisplay(SlotMachineRoom* room, SlotMachineState* state);
    ~SlotMachineDisplay() override;

    void Build();

    // ---- what the machine asks of its screen
    void StartSpin() override;
    void ShowPaid(int32_t coins) override;
    void ShowSpinResult() override;
    void ShowCredits() override;
    void UpdateButtons() override;
    void Refresh() override;
    void ShowCashOut() override;
    void ShowCreditDialog() override;
    void ShowOutOfMoneyDialog() override;
    void SetTutorialTopics(bool on) override;
    bool IsTutorialOn() override;

    void ShowMoneyInserted(Money money);
    void ShowLineLamps();
    void FlashLineLamp(int coin);
    void StopLineLamps();
    void StartAttract();
    void ShowWinningLines();
    void PlayWinSounds();

    // The machine's commands 3207002-3207006 and buttons 0-5 off (a spin runs).
    void DisableControls();
    // Animation on and the speed setting d (0-10) of the logged-in player.
    static bool AnimationOn();
    static int Speed();

    SlotMachineRoom* GetRoom() const { return m_poRoom; }
    SlotMachineState* GetState() const { return m_poState; }
    SlotMachineReel* GetReel(int i) const { return i >= 0 && i < 3 ? m_apReels[i] : nullptr; }
    SlotMachineArm* GetArm() const { return m_poArm; }
    zelSound* GetChannel(int n) const { return n >= 1 && n <= 5 ? m_apChannels[n - 1] : nullptr; }
    zelText* GetCreditDigit(int i) const { return i >= 0 && i < 6 ? m_apCreditDigits[i] : nullptr; }
    zelText* GetPaidDigit(int i) const { return i >= 0 && i < 4 ? m_apPaidDigits[i] : nullptr; }
    zelText* GetBetDigit() const { return m_poBetDigit; }
    zelProp* GetLineLamp(int i) const { return i >= 0 && i < 8 ? m_apLineLamps[i] : nullptr; }
    zelProp* GetBigWin() const { return m_poBigWin; }
    zelProp* GetWinProp() const { return m_poWin; }
    zelProp* GetBetMarker() const { return m_poBetMarker; }
    zelProp* GetCellMarker(int i) const { return i >= 0 && i < 5 ? m_apCellMarkers[i] : nullptr; }
    zelProp* GetRowMarker(int i) const { return i >= 0 && i < 5 ? m_apRowMarkers[i] : nullptr; }
    zelProp* GetInsert() const { return m_poInsert; }
    zelProp* GetCashOut() const { return m_poCashOut; }
    SlotMachineTextScroller* GetScroller() const { return m_poScroller; }
    SlotMachineReaderBoard* GetReaderBoard() const { return m_poReaderBoard; }
    int32_t GetFrontY() const { return m_iFrontY; }

private:
    void ChoosePictures();
    void EnableButton(int id, bool on);
    void EnableCommand(int32_t command, bool on);
    static void Stop(zelProp* prop);
    static void Flash(zelProp* prop);
    void FillDigits(zelText* const* digits, int count, const char* text);
    bool ClassicProgressive();

    SlotMachineRoom* m_poRoom;
    SlotMachineState* m_poState;
    SlotMachineUnit* m_poUnit;
    SlotMachineArm* m_poArm = nullptr;
    zelProp* m_poInsert = nullptr;
    zelProp* m_poCashOut = nullptr;
    zelView* m_poBackground = nullptr;
    zelView* m_poGlass = nullptr;
    zelView* m_apDecorations[2] = {};
    zelView* m_poCabinet = nullptr;
    zelView* m_poPanel = nullptr;
    zelView* m_poDenominationSign = nullptr;
    zelView* m_poFormatSign = nullptr;
    zelProp* m_apLineLamps[8] = {};
    SlotMachineReaderBoard* m_poReaderBoard = nullptr;
    zelSound* m_apChannels[5] = {};
    zelText* m_apCreditDigits[6] = {};
    zelText* m_poBetDigit = nullptr;
    zelText* m_apPaidDigits[4] = {};
    zelView* m_apCoinLamps[3] = {};
    zelView* m_poProgressivePanel = nullptr;
    SlotMachineTextScroller* m_poScroller = nullptr;
    zelProp* m_apCoinFlashers[3] = {};
    zelProp* m_poBigWin = nullptr;
    zelProp* m_poBetMarker = nullptr;
    zelProp* m_poWin = nullptr;
    zelProp* m_apCellMarkers[5] = {};
    zelProp* m_apRowMarkers[5] = {};
    SlotMachineReel* m_apReels[3] = {};
    int32_t m_iFrontY = 0;
    int32_t m_iTextY = 0;
    int32_t m_iArmPicture = 0;
    int32_t m_iCoinInsertPicture = 0;
    int32_t m_iBillInsertPicture = 0;
    int32_t m_iBigWinPicture = 0;
    int32_t m_iCashOutPicture = 0;
    int32_t m_iPanelPicture = 0;
    int32_t m_iMoneySlotPicture = 0;
    int32_t m_aiButtonPictures[5] = {};
    int32_t m_aiDecorationPictures[2] = {};
    bool m_abHasDecoration[2] = {};
};

// The room's screen while the slot machine room exists, else null.
extern SlotMachineDisplay* g_poSlotMachineDisplay;
