// The Sultan machine's rules: three reels of eight symbols, one line, bets of
// one to three credits, each spin's outcome drawn from a fixed table, and the
// multiplier that three of the eighth symbol start for the next spin. What the
// machine shows goes through its display; the casino and the room through its host.
#pragma once
#include "games/slots/ThemedMachineHost.h"

#include <cstdint>
#include <functional>

constexpr int32_t MAX_SULTAN_CREDITS = 999999999;
constexpr int32_t MAX_SULTAN_BET = 3;
constexpr int32_t MAX_SULTAN_PAID = 999999;
constexpr int32_t SLTNMP_1X = -1;
constexpr int SULTAN_SYMBOLS = 8;
constexpr int SULTAN_MULTIPLIERS = 6;

enum SultanButton { SB_BET_ONE = 0, SB_BET_MAX = 1, SB_PLAY_MAX = 2, SB_SPIN = 3, SB_CASH_OUT = 4 };
enum SultanCounter { SC_CREDITS, SC_PAID, SC_BET };

// The machine's lights, counters, buttons and glow; the base shows nothing.
class SultanSlotDisplay {
public:
    virtual ~SultanSlotDisplay() = default;
    virtual void EnableButton(int /*id*/, bool /*enabled*/) {}
    virtual void SetCounter(SultanCounter /*counter*/, int32_t /*value*/) {}
    // The bet lights are shown while the old bet is still set.
    virtual void ShowBetLights(int /*newBet*/, int /*oldBet*/) {}
    virtual void ShowWinLights(int /*bet*/) {}
    virtual void ShowAttractLights() {}
    virtual void HideLights() {}
    virtual void ShowCreditGlow() {}
    // The win sound on the room's second channel.
    virtual void PlayWinSound() {}
};

class SultanSlot {
public:
    SultanSlot(ThemedMachineHost* host, SultanSlotDisplay* display);

    void Init();
    void ReadDenomination();
    Money CreditsToMoney(int32_t numCredits);
    int32_t MoneyToCredits(int32_t dollars, int32_t cents);
    static int32_t GetCoinCents(int index);
    static int32_t GetCoinDollars(int index);

    void AddCredits(int32_t n);
    void RemoveCredits(int32_t n);
    void SetBet(int32_t n);
    void SetPaid(int32_t n);
    void BuyAndBet(int32_t n);

    void BetOne();
    void BetMax();
    void PlayMax();
    void Spin();
    void CashOut();

    void UpdateButtons();
    void DisableButtons();
    void CheckOutOfMoney();

    void ChooseOutcome();
    void ChooseLosingSymbols();
    int32_t ChooseMultiplier();
    void EvaluateSpin();
    // Test seams: the next draws' reels (run after the draw, it may set
    // reelSymbols) and multiplier (an index 0-5 it answers replaces the draw).
    void SetOutcomeStacker(std::function<void(SultanSlot&)> stacker) {
        m_fOutcomeStacker = std::move(stacker);
    }
    void SetMultiplierStacker(std::function<int()> stacker) { m_fMultiplierStacker = std::move(stacker); }
    // The end of the multiplier feature (the room's state 7 after its animation).
    void EndMultiplier() { multiplier = SLTNMP_1X; }

    // The outcome of a draw of RandomNumber(100000): the symbol of three alike, or -1 for a loss.
    static int OutcomeForDraw(int draw);
    // The multiplier index of a draw of RandomNumber(100000), -1 when none.
    static int MultiplierForDraw(int draw);
    static int32_t GetMultiplierValue(int index);
    // Credits won for three of the symbol at a bet of 1-3 credits (column bet - 1).
    static int32_t GetPay(int symbol, int bet);

    int32_t denomination = 3;
    int32_t credits = 0;
    int32_t curBet = 0;
    int32_t paid = 0;
    int32_t multiplier = SLTNMP_1X;
    int32_t reelSymbols[3] = {};

private:
    ThemedMachineHost* m_poHost;
    SultanSlotDisplay* m_poDisplay;
    std::function<void(SultanSlot&)> m_fOutcomeStacker;
    std::function<int()> m_fMultiplierStacker;
};
