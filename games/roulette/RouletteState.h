// The roulette table's round state: the 161 spots with the four seats'
// money, the number drawn, the last 26 numbers, each seat's last bets with
// the repeat-last-bets command, whose turn it is and the settlement of each
// seat's stakes. RouletteBet is one spot.
#pragma once
#include "casino/CasinoBet.h"
#include "casino/TableGameHost.h"
#include "games/roulette/RouletteRules.h"
#include "zellib/zelObject.h"

#include <cstdint>

class CasinoPlayer;
class RouletteState;

constexpr int ROULETTE_SEATS = TABLE_GAME_SEATS;
constexpr int ROULETTE_HISTORY = 26;
constexpr int ROULETTE_SETTINGS_SIZE = 20;

// What the roulette table asks of its room besides a table game's own: the
// displays of the chips and the repeat-bets menu item.
class RouletteTableHost : public TableGameHost {
public:
    // The display redraws a seat's chip on a spot, and the repeat-bets menu item.
    virtual void ShowStack(int spot, int seat) { (void)spot, (void)seat; }
    virtual void UpdateRepeatBetsItem() {}
};

// A spot's settlement: 2 not settled, 0 lost, 1 won.
enum RouletteResult : int32_t { ROULETTE_LOST = 0, ROULETTE_WON = 1, ROULETTE_UNSETTLED = 2 };

class RouletteBet : public CasinoBet {
public:
    RouletteBet(RouletteState* state, int spot);
    int GetSpot() const { return m_iSpot; }
    // Only a human current player still betting adds chips by hand.
    bool CanAddChip() override;
    void OnAmountChanged(int seat, int part) override;
    // Won: the win on the stake's whole dollars, stake and win to the bankroll
    // and shown on the spot; lost: the stake counts against the round.
    void Settle(int seat, int part, bool won, int32_t numerator, int32_t denominator);
    int32_t result = ROULETTE_UNSETTLED;

private:
    RouletteState* m_poState;
    int m_iSpot;
};

// The speech situations of the computer players' bet comments.
struct RouletteBetComment {
    uint8_t flag = 0;
    int32_t situation = 0;
};

class RouletteState : public zelObject, public TableGameBets {
public:
    explicit RouletteState(RouletteTableHost* host);
    ~RouletteState() override;
    RouletteState(const RouletteState&) = delete;
    RouletteState& operator=(const RouletteState&) = delete;

    RouletteTableHost* GetHost() const { return m_poHost; }
    void InitializeBets();
    void ResetRound();
    void SetCurrentSeat(int seat, bool human);
    int GetCurrentSeat() const { return currentSeat; }
    uint8_t* GetSettingsBlock(int seat) const;
    bool GetDealerTalks() const;
    void SetDealerTalks(bool on);
    bool GetPauseForResults() const;
    void SetPauseForResults(bool on);
    RouletteBet* GetBet(int spot) const;

    bool IsAnySeatStillBetting() const;
    bool HasBetsOnTable(int seat) const;
    bool CanRepeatLastBets(int seat) const;
    bool IsLowOnFunds(int seat) const;
    bool IsLostSpot(int spot) const;
    bool AnySpotLost() const;
    bool IsNoLimitTable() const;
    bool IsCatchUpRound() const;
    bool ShouldCatchUp(int seat) const;
    int GetPoorestSeat() const;
    int GetRichestSeat() const;
    int GetBiggestWinner() const;
    int GetBiggestLoser() const;
    int GetNextSeatToBet() const;
    int GetNextSeatToSettle() const;

    bool IsSpinPending() const { return winningNumber == -1; }
    void SetWinningNumber(int number);
    int GetWinningNumber() const;
    // No number drawn yet wins nothing.
    bool IsWinningSpot(int spot) const;
    void RecordWinningNumber(bool record);
    // The wheel's draw from the running generator (never reseeded): a start
    // frame, its pocket as the winning number, recorded in the history.
    int SpinWheel();

    void SaveLastBets(int seat);
    void RepeatLastBets(int seat);
    int32_t GetPayoutOdds(int spot) const { return GetRoulettePayoutOdds(spot); }
    void SettleSpot(int seat, int spot, bool won);

    RouletteBet* bets[ROULETTE_SPOTS] = {};
    int32_t lastBets[ROULETTE_SEATS][ROULETTE_SPOTS] = {};
    RouletteBetComment betComments[ROULETTE_SEATS][5];
    int32_t currentSeat = -1;
    int32_t winningNumber = -1;
    int32_t history[ROULETTE_HISTORY];
    int32_t speechKind = -1;
    int32_t speechSeat = -1;

protected:
    int GetBettingSeat() const override { return currentSeat; }

private:
    RouletteTableHost* m_poHost;
};
