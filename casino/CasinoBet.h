// The money on one bet spot of a table: an amount for each of five seats and
// four parts, and the one rule by which the chip in hand goes on a spot or
// comes off it (the table's limits, the bankroll, the messages). The games
// derive their bets from it; a bet asks its table (the room, or what a test
// or the simulator gives it) for the player and the limits, so it works
// without a screen and on any thread.
#pragma once
#include "casino/Money.h"
#include "data/DataIds.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <utility>
#include <vector>

class CasinoPlayer;

constexpr int BET_SEATS = 5;
constexpr int BET_PARTS = 4;

// The chip denominations of the stacks, largest first, and how many.
constexpr int NUM_CHIP_DENOMINATIONS = 17;
extern const int32_t kChipDenominations[NUM_CHIP_DENOMINATIONS];

// What a bet needs of the table it lies on.
class CasinoBetTable {
public:
    virtual ~CasinoBetTable() = default;
    // The player whose chip in hand goes on the spot.
    virtual CasinoPlayer* GetCurrentPlayer() = 0;
    // Whole dollars.
    virtual int32_t GetMinimumBet() = 0;
    virtual int32_t GetMaximumBet() = 0;
    // A human put money on a spot while not yet in the round.
    virtual void OnBetPlaced() {}
    // A refusal the human is told of: the message (with the minimum where it
    // has a number) and its caption.
    virtual void TellPlayer(int32_t message, int32_t caption, int32_t minimum) {
        (void)message, (void)caption, (void)minimum;
    }
    virtual void PlayChipSound() {}
};

class CasinoBet : public zelObject {
public:
    CasinoBet() = default;
    ~CasinoBet() override = default;

    // The table; null (the default) means the current casino room.
    void SetTable(CasinoBetTable* table) { m_pTable = table; }
    CasinoBetTable* GetTable();

    // ---- what the games override
    // May the current player add to this spot now.
    virtual bool CanAddChip() { return false; }
    virtual bool CanRemoveChip() { return CanAddChip(); }
    // A click CanAddChip refused: true when the bet keeps it for its player's
    // betting turn, which comes once the seats before it have bet.
    virtual bool HoldChip() { return false; }
    // A changed amount with dollars plays the chip sound; then OnAmountChanged.
    virtual void SetAmount(Money amount, int seat, int part);
    void ClearAmount(int seat, int part) { SetAmount(Money{}, seat, part); }
    virtual void OnAmountChanged(int seat, int part) { (void)seat, (void)part; }
    // Puts the amount (zero: the chip in hand) on the current player's part, or
    // takes it off when it is negative; limits as the table gives them.
    virtual void PlaceChip(const Money* amount, int part, bool enforceLimits);

    // ---- what the games call
    bool AddChip();
    bool RemoveChip();
    // Zero outside the seats and parts.
    Money GetAmount(int seat, int part) const;
    bool HasBet(int seat, int part) const { return !GetAmount(seat, part).IsZero(); }
    int CountParts(int seat) const;
    Money GetSeatTotal(int seat) const;
    bool HasAnyBet() const;
    void ClearAll();

    static bool IsSeat(int seat) { return seat >= 0 && seat < BET_SEATS; }
    static bool IsPart(int part) { return part >= 0 && part < BET_PARTS; }

protected:
    Money amounts[BET_SEATS][BET_PARTS] = {};
    CasinoBetTable* m_pTable = nullptr;
};

// Clicks on a human's spots made while the table still takes the bets of the
// seats before it, kept in order until that seat's betting turn.
class HeldChips {
public:
    void Hold(int seat, CasinoBet* bet);
    // The seat's kept clicks go down in order through AddChip; how many did.
    int Place(int seat);
    void Clear() { m_held.clear(); }

private:
    std::vector<std::pair<int, CasinoBet*>> m_held;
};
