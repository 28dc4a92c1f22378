// The reels of the slot machine in play and what a spin decides: the three
// stops drawn from the virtual reels, on the multi-line machines re-drawn
// with chances that depend on how many lines the candidates win, near misses
// placed, shift symbols slid onto the centre line, and the lines, coins and
// progressive meter the stops pay. Everything is decided here before any reel
// moves; the screen only shows it.
#pragma once
#include "games/slots/SlotMachineHost.h"
#include "games/slots/SlotMachineUnit.h"

constexpr int SLOT_MAX_LINES = 5;

// How a multi-line machine shapes its outcome (keep chances out of 100).
struct SlotRedrawRules {
    int keepLoss;
    int keep[SLOT_MAX_LINES]; // by lines won so far, 1-5
    int bigWin;
    int bigWinRedraw;
    int loseChance;
};

struct SlotNearMissRules {
    int x, y, z, w;
};

class SlotMachineReels {
public:
    SlotMachineReels(SlotMachineUnit* unit, SlotMachineHost* host);

    // Copies the unit's reels and makes one spin so that the reels show symbols
    // (with no credits bet no line is active and nothing is paid).
    void LoadReels();
    // The unit's physical reels into `reels`.
    void CopyReels();
    // The whole outcome of a spin: results reset, the stops drawn and shaped,
    // the shifts set and the win computed.
    void EvaluateSpin();

    void ResetResults();
    void Spin();
    int DrawReelStop(int reel);
    void PlaceNearMiss();
    void SpinToLose();
    // Sets the shift of each reel whose upper or lower row holds a shift symbol of its own direction.
    void ApplyShifts();

    int GetStopAtRow(int reel, int row) const;
    int GetTopRowSymbol(int reel) const;
    int GetBottomRowSymbol(int reel) const;
    void ClearLineWonFlags();
    int CountLinesWon() const;
    // Clears the results and answers what the current stops pay; the progressive
    // meter is read, not reset.
    int ScoreStops();

    int GetPayLineSymbol(int reel, int line) const;
    bool IsSymbolOnLine(int symbol, int reel, int line) const;
    int MatchCombination(const CombinationRecord& record, int line) const;
    // The coins the current stops pay; with `final` the progressive meter a
    // line wins is paid and reset, otherwise only read.
    int ComputePayout(bool final);
    int ComputeSingleLinePayout();
    int ComputePayout(int first, int second, int third, bool final);
    int ComputeFiveLinePayout();
    int GetProgressiveJackpot(bool reset);

    int GetWinBellCount();
    bool AnyLineWon() const;

    // The parameters of the machine id (the defaults go by the number of lines).
    static SlotRedrawRules GetRedrawRules(int machineId, int lines);
    static SlotNearMissRules GetNearMissRules(int machineId);
    // Machines whose outcome is shaped by the re-draw loop: more than one line
    // and not the classic progressive machine.
    bool UsesRedrawLoop();
    bool IsClassicProgressive();

    SlotMachineUnit* GetUnit() const { return m_poUnit; }
    SlotMachineHost* GetHost() const { return m_poHost; }
    void SetStops(int s0, int s1, int s2);
    int GetStop(int reel) const { return stop[reel]; }
    int GetSymbolAt(int reel, int physicalStop) const { return reels[reel][physicalStop]; }

    uint8_t lineWon[SLOT_MAX_LINES] = {};
    int8_t reels[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {};
    int32_t stop[SLOT_REELS] = {};
    int32_t lineRow[SLOT_MAX_LINES] = {-1, -1, -1, -1, -1};
    int32_t win = 0;
    uint8_t jackpot = 0;
    uint8_t attract = 0;
    uint8_t specialPay = 0;

private:
    void RedrawUntil(int reel, bool symbol);
    // Pays the lines in their order of play; the progressive branch on the three-line machines.
    int PayLines(const int* lines, int count, bool progressiveBranch, bool final);
    int32_t CreditsBet() const { return m_poHost->GetCreditsBet(); }

    SlotMachineUnit* m_poUnit;
    SlotMachineHost* m_poHost;
};
