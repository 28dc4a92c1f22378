// The themed machines played headless, spin by spin, at a constant bet: the
// room's states run in their order without the animations, the bankroll is
// the host's, and each spin reports the credits it returned. The simulator and
// the tests play through these.
#pragma once
#include "games/slots/RoadKillSlot.h"
#include "games/slots/SultanSlot.h"

// A casino without a shell: a bankroll, the room script's state, and the
// machine's coin.
class HeadlessThemedHost : public ThemedMachineHost {
public:
    explicit HeadlessThemedHost(int denomination = 3, Money bankroll = MakeMoney(1000000, 0))
        : m_iDenomination(denomination), m_oBankroll(bankroll) {}
    int GetDenomination() override { return m_iDenomination; }
    Money GetBankroll() override { return m_oBankroll; }
    void PayToPlayer(const Money& amount) override { m_oBankroll = m_oBankroll + amount; }
    void SetRoomState(int state, int) override { m_iState = state; }
    int GetRoomState() override { return m_iState; }
    void ShowOutOfMoneyDialog() override { ++outOfMoney; }
    void ShowMessageBox(int text, int) override { lastMessage = text; }
    void SetBankroll(Money m) { m_oBankroll = m; }

    int outOfMoney = 0;
    int lastMessage = 0;

private:
    int m_iDenomination;
    Money m_oBankroll;
    int m_iState = 0;
};

// RoadKill with a bonus timer that runs for a number of spins instead of two minutes.
class RoadKillPlay : public RoadKillSlotDisplay {
public:
    // A timed bonus lasts the bonusSpins spins after the one that starts it.
    RoadKillPlay(HeadlessThemedHost* host, int bonusSpins);
    // Bets the credits (from the machine's credits, else bought), spins, pays,
    // and ends a bonus whose spins are over. Answers the credits the spin returned.
    int32_t PlaySpin(int bet);
    RoadKillSlot& Machine() { return m_oSlot; }

    void StartTimer() override { m_bTimer = true; }
    void StopTimer() override { m_bTimer = false; }
    bool IsTimerRunning() override { return m_bTimer; }

private:
    RoadKillSlot m_oSlot;
    int m_iBonusSpins, m_iBonusLeft = 0;
    bool m_bTimer = false;
};

class SultanPlay {
public:
    explicit SultanPlay(HeadlessThemedHost* host);
    int32_t PlaySpin(int bet);
    SultanSlot& Machine() { return m_oSlot; }

private:
    HeadlessThemedHost* m_poHost;
    SultanSlotDisplay m_oDisplay;
    SultanSlot m_oSlot;
};

// Exact long-run returns: RoadKill's spins plus its collections (one bonus in
// every stretch of spins up to an outcome 8, then its bonus spins), and the
// Sultan's, each spin under a multiplier exactly when the last one showed three 7s.
long double RoadKillExactReturn(int bet, int bonusSpins);
long double SultanExactReturn(int bet);
