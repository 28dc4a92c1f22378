// The casino session fixture with the blackjack table in its place in the
// casino's room table.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackState.h"
#include "tests/casino/CasinoSessionFixture.h"

#include <vector>

namespace bjtest {

class BlackjackRoomFixture : public casinotest::CasinoSessionFixture<> {
protected:
    // The casino with the blackjack table; a human at seat 0 (so no login
    // opens) and the first room up.
    CasinoShell* MakeCasino(const char* name = "Tess") {
        return StartCasino(new CasinoShell(MakeCasinoGame), name);
    }
    // The classic green felt under the table.
    void PrepareProfile(CasinoPlayer* p) override { p->GetGameSettings()->iBackground = PIC_FELTS; }
    BlackjackRoom* EnterTable() {
        m_poShell->SetNewRoom(ROOM_BLACKJACK);
        Pass(2);
        return Table();
    }
    BlackjackRoom* Table() {
        return dynamic_cast<BlackjackRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    // The cards the shoe deals next, in this order (ranks 1-13, spades; 1 the ace).
    void Stack(const std::vector<int>& ranks) {
        ASSERT_NE(g_poBlackjackState, nullptr);
        LogicalDeck* shoe = g_poBlackjackState->GetShoe();
        int at = shoe->GetTopCard();
        for (int rank : ranks)
            shoe->SetCard(at--, MakeCard(rank, SUIT_SPADES));
    }
};

} // namespace bjtest
