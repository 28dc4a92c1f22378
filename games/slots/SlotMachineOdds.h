// The exact return of a slot machine at one bet. Every triple of physical stops
// is paid once by the machine's own evaluation; its chance comes from the
// virtual reels. On the multi-line machines the re-draw loop and the near-miss
// placement are followed exactly: a small Markov chain over the set of lines
// won by the candidates of the spin so far.
#pragma once
#include "games/slots/SlotMachineReels.h"

#include <memory>
#include <vector>

class SlotMachineOdds {
public:
    // The machine of the id at the denomination index; the progressive meter at
    // meterDollars (below 0: its start value).
    SlotMachineOdds(int machineId, int denomination, int32_t meterDollars = -1);
    // Another unit playing as the machine of the id (a design aid changing the tables).
    SlotMachineOdds(std::unique_ptr<SlotMachineUnit> unit, int machineId, int denomination,
                    int32_t meterDollars = -1);
    ~SlotMachineOdds();
    // Forgets the prepared pays (after the unit's tables changed).
    void Reset();

    SlotMachineUnit* GetUnit() const { return m_poUnit.get(); }
    int GetMaxCoins() const { return m_iMaxCoins; }

    // Chances of the 22 stops of each reel: weights (any scale).
    using ReelWeights = long double[SLOT_REELS][SLOT_PHYSICAL_STOPS];
    // The weights the machine's virtual reels give, as the spin draws them
    // (the low six bits of a draw below 2^31 - 1, so entry 63 comes up once
    // less in 2^25).
    void GetMachineWeights(ReelWeights& weights) const;
    // Integer weights: the number of entries naming each stop.
    static void WeightsFromCounts(const int counts[SLOT_REELS][SLOT_PHYSICAL_STOPS], ReelWeights& weights);

    struct Outcome {
        long double coinsWon = 0;     // expected coins a spin pays
        long double coinsSquared = 0; // expected square of the coins a spin pays
        long double hitRate = 0;      // chance that a spin pays something
        long double topRate = 0;      // chance that a spin hits the top award
        long double Return(int bet) const { return bet > 0 ? coinsWon / bet : 0; }
        // The standard deviation of one spin's return.
        long double StdDev(int bet) const;
    };
    // Prepares the pays of every stop triple at the bet (once per bet).
    void Prepare(int bet);
    Outcome Evaluate(int bet, const ReelWeights& weights) const;
    Outcome Evaluate(int bet) const;

    // On machines without the re-draw loop the return is a ratio of whole
    // numbers: cases (2^31 - 1)^3, coins won over them.
    bool IsWholeNumberRatio() const;
    void WholeNumberTotals(int bet, __int128* cases, __int128* coins) const;

    // Which records can decide a line at the bet (by the virtual reels).
    std::vector<bool> ReachableRecords(int bet) const;

private:
    struct Triple {
        int32_t pay = 0;   // the final evaluation's coins
        int32_t score = 0; // the candidate's score in the re-draw loop
        uint8_t won = 0;   // line ordinals won
        bool top = false;
    };
    const std::vector<Triple>& TriplesFor(int bet) const;
    void Evaluate(FixedSlotMachineHost& host, SlotMachineReels& reels, int a, int b, int c, Triple& t) const;

    int m_iMachineId, m_iDenomination;
    int32_t m_iMeter;
    int m_iMaxCoins = 3;
    std::unique_ptr<SlotMachineUnit> m_poUnit;
    std::vector<std::vector<Triple>> m_aTriples; // by bet
};
