// What the poker tables' displays share: the table's title and picture, the
// action menu's two commands (on while the human decides), the hands'
// labels, the dealer, a tournament's stakes and standings and the dealer's
// arms (TablePokerTableView, pai gow's too), and the deal's cards and hurry
// over the state of three card poker, let it ride and Caribbean stud
// (TablePokerTableDisplay). Each display draws its own hands and spots.
#pragma once
#include "games/tablepoker/TablePokerDeal.h"
#include "games/tablepoker/TablePokerDisplay.h"
#include "zellib/zelObject.h"

#include <cstdint>

class CasinoPlayer;
class zelPlane;
class zelText;

// The box of a hand's label, its text centred in it.
constexpr int32_t TP_LABEL_WIDTH = 200, TP_LABEL_HEIGHT = 20;

class TablePokerTableView : public zelObject, public TablePokerDealTable {
public:
    zelProp* GetArmA() override { return m_oArms.GetArmA(); }
    zelProp* GetArmB() override { return m_oArms.GetArmB(); }
    zelProp* GetDeckProp() override { return m_oArms.GetDeckProp(); }
    const TablePokerArms& GetArms() const { return m_oArms; }

protected:
    // The action menu's two commands, -1 for none.
    TablePokerTableView(int32_t firstAction, int32_t secondAction) : m_aActions{firstAction, secondAction} {}
    // The window's title and the room's picture; the action commands off.
    void InitTable(int32_t title, int32_t picture);
    void EnableActions(bool on);
    // A hand's label, hidden until it names the hand.
    static zelText* NewHandLabel(zelPlane* plane);
    template <class Dealer> static Dealer* NewDealer(zelPlane* plane) {
        auto* dealer = new Dealer;
        if (plane) dealer->SetPlane(plane);
        dealer->InitView(0, 0, 0, 0, -1);
        return dealer;
    }
    // In a tournament the stakes of a seat in the round stand on its
    // `count` spots, a chip or not of its own there, unless the room hides
    // the seat's money.
    template <class Area>
    static void ShowTournamentStakes(int seat, CasinoPlayer* p, Area* const* spots, int count) {
        if (!ShowsTournamentStakes(seat, p)) return;
        for (int k = 0; k < count; ++k)
            if (Area* area = spots[k]; area && area->GetTopChipIndex(seat, 0) < 0) area->ShowStack(seat, 0);
    }
    // After the seats: the tournament's standings, unless the settings are open.
    static void ShowTournamentStatus();

    TablePokerArms m_oArms;

private:
    static bool ShowsTournamentStakes(int seat, CasinoPlayer* p);
    int32_t m_aActions[2];
};

template <class State> class TablePokerTableDisplay : public TablePokerTableView {
public:
    void DealCard(int hand) override;
    bool GetSkipAnimation() override;
    void ClearSkipAnimation() override;

protected:
    TablePokerTableDisplay(State* state, int32_t firstAction, int32_t secondAction)
        : TablePokerTableView(firstAction, secondAction), m_poState(state) {}

    State* m_poState;
};

// Defined out of the class, instantiated once in each display's file (its
// header says `extern template`), so that a display's header needs only its
// state's name.
template <class State> void TablePokerTableDisplay<State>::DealCard(int hand) {
    if (m_poState && m_poState->GetDeck()) m_poState->AddCard(hand, m_poState->GetDeck()->DealCard());
}

template <class State> bool TablePokerTableDisplay<State>::GetSkipAnimation() {
    return m_poState && m_poState->bSkipAnimation;
}

template <class State> void TablePokerTableDisplay<State>::ClearSkipAnimation() {
    if (m_poState) m_poState->bSkipAnimation = 0;
}
