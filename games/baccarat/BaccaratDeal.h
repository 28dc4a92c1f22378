// The deal of a coup, one step at a time as the table shows it: Player,
// Banker, Player, Banker, the totals, the Player's third card when the rule
// says so, the Banker's, the totals again. Each step answers the pause the
// table waits before the next (the deal's pause), or -1 once the coup is dealt.
#pragma once

class BaccaratState;

class BaccaratDeal {
public:
    // Without printTotals the totals stay out of the debug output (the simulator's threads).
    BaccaratDeal(BaccaratState* state, int ticks, bool printTotals = true)
        : m_poState(state), m_iTicks(ticks), m_bPrintTotals(printTotals) {}

    // Runs the current state; answers the pause before the next one, -1 when done.
    int Step();
    // Every step at once (the simulator and tests).
    void DealAll();
    int GetState() const { return m_iState; }
    // A card was laid down in the last step.
    bool DealtCard() const { return m_bDealt; }

private:
    void DealTo(int position);

    BaccaratState* m_poState;
    int m_iTicks;
    int m_iState = 0;
    int m_iPosition = 0;
    bool m_bDealt = false;
    bool m_bPrintTotals;
};
