// The common base of the machine games' states (video poker, video blackjack,
// the slot machines): coins on the credit meter and coins bet on the play,
// at the coin the casino shell's machine denomination names, bought from and
// paid back to the bankroll of the player in seat 0.
#pragma once
#include "casino/Money.h"
#include "zellib/zelObject.h"

#include <cstdint>

constexpr int32_t MAX_MACHINE_CREDITS = 999999;
constexpr int NUM_DENOMINATIONS = 12;

// The coin of a denomination index in cents (5 cents to 1,000 dollars); 0
// outside 0-11.
int32_t GetDenominationCents(int index);

class CasinoPlayer;

class CasinoMachineState : public zelObject {
public:
    CasinoMachineState();
    ~CasinoMachineState() override = default;

    virtual int32_t GetMaxCreditsCanBetForThisMachine() = 0;

    // The coin of the shell's current denomination; 0 (after an assertion)
    // for an index outside 0-11.
    int32_t GetCoinDollars();
    int32_t GetCoinValueInCents();
    Money CreditsToMoney(int32_t credits);
    // Whole coins the money buys; 0 when the coin is worth nothing.
    int32_t MoneyToCredits(int32_t dollars, int32_t cents);
    Money GetTotalValue();
    bool CanAfford(int32_t credits);
    // Above 999,999 the excess is paid to the player.
    void SetCredits(int32_t credits);
    int32_t GetCredits() const { return m_iCredits; }
    int32_t GetCreditsBet() const { return m_iCreditsBet; }
    void SetCreditsBet(int32_t credits) { m_iCreditsBet = credits; }
    // As many of n coins as the bankroll pays and the meter holds; answers the price.
    Money BuyCredits(int32_t credits);
    // The most coins a purchase now gives: what the bankroll pays and the meter holds.
    int32_t GetCreditsForSale();
    void BetOneCredit();
    void BetMaxCredits();
    void CashOut();
    // Seat 0's round result and bankroll; a negative amount charges.
    void PayToPlayer(Money amount);

protected:
    // Where the coin and seat 0's player come from: the casino shell's, unless
    // a machine (headless in a test or the simulator) answers its own.
    virtual int GetDenominationIndex();
    virtual CasinoPlayer* GetMachinePlayer();

private:
    Money Bankroll();

    int32_t m_iCredits = 0;
    int32_t m_iCreditsBet = 0;
};
