// The casino session with the poker test table (PokerTestRoom) in room 9:
// Tess at the human's seat and seven of the casino's characters around her,
// the table opened with its pictures and boxes, under the dummy driver or
// under Xvfb. Helpers stack the deck, deal chosen cards face up or down, put
// chips in the pot, open the boxes and click their buttons the way a player
// does. The table screen's tests and the play scripts' screen tests use it.
#pragma once
#include "casino/CasinoShell.h"
#include "games/poker/CardView.h"
#include "games/poker/DealDialog.h"
#include "games/poker/Deck.h"
#include "games/poker/DiscardDialog.h"
#include "games/poker/MakePlayDialog.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerTableDisplay.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/games/poker/PokerTestRoom.h"
#include "zellib/platform/ResourceManager.h"

#include <initializer_list>
#include <memory>

namespace pokertest {

class PokerScreenFixture : public casinotest::CasinoSessionFixture<> {
protected:
    void SetUp() override {
        // The table's pictures are in an archive of their own.
        AddResourcePackageName("poker.prf");
        casinotest::CasinoSessionFixture<>::SetUp();
    }
    // The classic green felt under the table.
    void PrepareProfile(CasinoPlayer* p) override { p->GetGameSettings()->iBackground = PIC_FELTS; }

    // The casino with the test table in room 9; Tess seated, the floor up.
    CasinoShell* MakeCasino(const char* name = "Tess") {
        return StartCasino(new CasinoShell([](int room) -> std::unique_ptr<RoomInterface> {
                               if (room == ROOM_POKER) return std::make_unique<PokerTestGame>();
                               return nullptr;
                           }),
                           name);
    }
    // Sits down at the table to play game 0-6 (0 hold'em) at the $5 minimum.
    PokerTestRoom* EnterTable(int game = 0, int32_t minimum = 5) {
        m_poShell->SetPokerVariant(game);
        m_poShell->SetTableMinimum(minimum);
        m_poShell->SetNewRoom(ROOM_POKER);
        Pass(2);
        return Table();
    }
    PokerTestRoom* Table() {
        return dynamic_cast<PokerTestRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    PokerGame& Game() { return *Table()->Game(); }
    ::PokerTableDisplay& Display() { return *Table()->GetDisplay(); }

    // The deck deals these cards (0-51: suit x 13 + rank, ace 0) next, in this order.
    void StackDeck(std::initializer_list<int> numbers) {
        Deck* deck = Game().GetDeck();
        int at = Game().GetDeckPosition();
        for (int number : numbers) {
            for (int i = at; i < deck->Size(); ++i)
                if (deck->At(i)->GetNumber() == number) {
                    zelObject* a = deck->zelList::At(at);
                    deck->SetAt(at, deck->zelList::At(i));
                    deck->SetAt(i, a);
                    break;
                }
            ++at;
        }
    }
    // A card from the top of the deck to the seat (-1 the board), laid where it
    // belongs at once; face down unless told.
    void Deal(int seat, bool faceUp = false) {
        PokerPlayer* p = seat < 0 ? Game().GetWidow() : Game().GetPlayer(seat);
        ASSERT_NE(p, nullptr);
        Game().DealCard(p, 1, faceUp, nullptr, false, 0, false);
        Pass(1);
        while (AnyCardFlying())
            Pass(1);
    }
    bool AnyCardFlying() {
        Deck* deck = Game().GetDeck();
        for (int i = 0; i < deck->Size(); ++i)
            if (CardView* v = deck->At(i)->GetView(); v && v->GetMotion()) return true;
        return false;
    }
    // Two cards to every seated player (the human's face up), five to the board.
    void DealHoldemHand(std::initializer_list<int> board = {}) {
        for (int round = 0; round < 2; ++round)
            for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
                if (Game().GetPlayer(seat)->IsSeatTaken()) Deal(seat, Game().GetPlayer(seat)->IsHumanSeat());
        for (size_t i = 0; i < board.size(); ++i)
            Deal(-1, true);
    }
    // The pot opened for every seated player, each given its pot index in
    // seat order.
    void OpenPot() {
        short index = 0;
        for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
            if (PokerPlayer* p = Game().GetPlayer(seat); p->IsSeatTaken()) p->SetPotIndex(index++);
        Game().thePot.Initialize(index);
    }
    // Chips into the opened pot between betting rounds, heaped on the table.
    void AddToPot(int32_t dollars) {
        Game().thePot.AddBonusChips(dollars / Game().GetBetUnit());
        Display().AddPotChips(dollars);
    }
    // Clicks a button of a box the way the mouse does.
    void ClickButton(zelButton* b) { Click(b); }
    // A letter or digit typed, as a player types it.
    void Key(char key) {
        const char text[2] = {key, 0};
        m_oEvents.Type(text);
        Pass();
    }
};

} // namespace pokertest
