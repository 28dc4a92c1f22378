// What the two themed machines (RoadKill and the Sultan) ask of the casino
// and of their room: the coin, the bankroll of the player in seat 0 and money
// moved to and from it, the room script's next state, the shell's sounds and
// dialogs. The rooms fill it in; the base answers as a casino with no shell
// (nothing shown, nothing heard) so that tests and the simulator can drive
// the machines headless.
#pragma once
#include "casino/Money.h"

#include <cstdint>

class ThemedMachineHost {
public:
    virtual ~ThemedMachineHost() = default;

    // The casino shell's machine denomination index.
    virtual int GetDenomination() { return 3; }
    virtual Money GetBankroll() { return Money{}; }
    // Round result and bankroll of seat 0's player; a negative amount charges.
    virtual void PayToPlayer(const Money& /*amount*/) {}
    // The room script enters the state after the ticks.
    virtual void SetRoomState(int /*state*/, int /*ticks*/) {}
    virtual int GetRoomState() { return 0; }
    virtual void ShowOutOfMoneyDialog() {}
    // A message box with one OK button (message numbers).
    virtual void ShowMessageBox(int /*text*/, int /*caption*/) {}
    virtual void PlayShellSound(int /*sound*/) {}
    virtual bool AreSoundEffectsOn() { return false; }
    virtual bool IsAnimationOn() { return false; }
    // The machine's five tutorial topics: {title, text, width} each.
    virtual void SetTutorialTopics(const int32_t (* /*topics*/)[3], int /*count*/) {}
};

// Money of whole coins at a themed machine's denomination, with the machines'
// own caps: at most 1,000,000,000 dollars for credits, at most 999,999,999
// credits for money.
namespace ThemedMachineMoney {
int32_t GetCoinCents(int denomination);
int32_t GetCoinDollars(int denomination);
Money CreditsToMoney(int denomination, int64_t credits);
int32_t MoneyToCredits(int denomination, int32_t dollars, int32_t cents);
// The bankroll cannot pay one coin: for a dollar coin its dollars are below the
// coin, for a cent coin it has no dollar and its cents are below the coin.
bool BuysNoCoin(int denomination, const Money& bankroll);
// Of `count` credits asked for, those a purchase gives: no more than the
// bankroll pays, nor than take the machine's `credits` past `most`.
int32_t CreditsBuyable(int denomination, const Money& bankroll, int32_t credits, int32_t most, int32_t count);
} // namespace ThemedMachineMoney
