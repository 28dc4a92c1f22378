// The stickman: the craps dealer who calls the game in his own voice (the
// banter while a human bets, the call for the dice or the point, the call of
// every roll, the winners) and sweeps the lost bets off the felt with his
// stick. What he says is chosen by the table's state (CrapsCalls.h); whether
// he says it by the player's talk level and a draw of his own.
#pragma once
#include "casino/CasinoDealer.h"
#include "games/craps/CrapsLayout.h"

#include <cstdint>

class CrapsState;
class zelScript;

class CrapsStickMan : public CasinoDealer {
public:
    explicit CrapsStickMan(CrapsState* state) : m_poState(state) {}

    // The prop's set-up, priority 100; no picture until he sweeps.
    void Init() override;
    // At the sweep's cel 11 every lost spot is cleared.
    void OnCelChanged() override;
    // The dealer's test, then his own draw by the talk level.
    bool MaySpeak() override;

    // One of his calls (CrapsCalls.h): the trace line, the caller's next
    // state for the calls that set it, then the phrase; the caller is cued
    // when it ends, at once when he keeps quiet.
    void SayCall(int call, zelScript* caller, int32_t nextState);
    // While a human bets and a round dialog is open for him.
    void SayBanter(zelScript* caller, int32_t nextState);
    void SayWant(zelScript* caller, int32_t nextState);
    // The roll's call, always cueing the room script.
    void SayRollResult(zelScript* roomScript);
    // The sweep of the lost spots, or the room script cued at once when none
    // lost or animation is off.
    void Sweep(zelScript* roomScript);
    bool IsSweeping() const { return GetView() != 0 && IsVisible(); }

private:
    CrapsState* m_poState;
};
