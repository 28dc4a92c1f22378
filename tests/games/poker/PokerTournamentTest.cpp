// A poker tournament's money through the real room and lobby: the fee taken
// from the bankroll with the rest set aside, the profile on disc holding
// chips and set-aside both, and a place's prize joining the set-aside.
#include "games/poker/PokerNewTournamentDialog.h"
#include "games/poker/PokerTournamentSheet.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "tests/casino/CasinoFixture.h"
#include "tests/games/poker/PokerRoomFixture.h"
#include "zellib/zelText.h"

namespace pokertest {
namespace {

class PokerTournamentRound : public PokerRoomFixture {
protected:
    void PrepareProfile(CasinoPlayer* p) override {
        PokerRoomFixture::PrepareProfile(p);
        p->SetBankroll(Money{5000, 50});
    }
    // From the lobby: the tournament's chip, a tier, OK; false if the table never deals.
    bool EnterTournament(int32_t tournament, int32_t tier) {
        m_poShell->EnterGameRoom(ROOM_POKER_TOURNAMENT, -1);
        if (!PassUntil([] { return Lobby() != nullptr; })) return false;
        Lobby()->OnButton(tournament);
        PokerNewTournamentDialog* sheet = Lobby()->GetNewTournamentDialog();
        if (!sheet) return false;
        Click(sheet->FindButton(PokerTournamentSheet::BUTTON_FIRST_TIER + tier));
        Click(sheet->FindButton(PokerTournamentSheet::BUTTON_OK));
        return PassUntil([] { return DealBoxOpen(); });
    }
    CasinoPlayer* Me() { return GetLoggedInCasinoPlayer(); }
};

TEST_F(PokerTournamentRound, TheFeeIsTakenTheRestSetAsideAndTheDiscHoldsBoth) {
    ASSERT_TRUE(EnterTournament(0, 0));
    ASSERT_NE(Me(), nullptr);
    EXPECT_TRUE(Room()->InATournament());
    EXPECT_EQ(Game()->GetNumberOfPlayersAtTable(), 7);
    // $5,000.50 less the $1,000 fee: $1,000 in chips, $4,000.50 aside, cents and all.
    EXPECT_TRUE(casinotest::IsMoney(Me()->GetBankroll(), 1000, 0));
    EXPECT_TRUE(casinotest::IsMoney(Me()->GetSetAsideBankroll(), 4000, 50));
    EXPECT_EQ(CentsOnDisc(), 500050);
    // A hand later the disc still holds chips + set-aside, whatever the chips did.
    ASSERT_TRUE(PlayHand());
    const Money chips = Me()->GetBankroll();
    EXPECT_EQ(CentsOnDisc(), chips.ToCents() + 400050);
}

// The chips of every seat show on its plaque, the computers' too, between hands as in them.
TEST_F(PokerTournamentRound, EverySeatsChipsShowOnItsPlaque) {
    ASSERT_TRUE(EnterTournament(0, 0));
    ASSERT_TRUE(PlayHand());
    int shown = 0;
    for (int seat = 0; seat < 8; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        Character* c = p && !p->IsEmpty() ? p->GetCharacterObject() : nullptr;
        if (!c || !c->GetPlaque() || !c->GetPlaque()->GetSecondText()) continue;
        SCOPED_TRACE(p->GetName());
        char money[MONEY_BUFFER_SIZE] = {};
        FormatMoney(p->GetBankroll(), money, sizeof money);
        EXPECT_STREQ(c->GetPlaque()->GetSecondText()->GetText(), money);
        ++shown;
    }
    EXPECT_EQ(shown, 7);
}

TEST_F(PokerTournamentRound, ThirdPlacesPrizeJoinsTheMoneySetAside) {
    ASSERT_TRUE(EnterTournament(0, 0));
    PokerGame* game = Game();
    const int human = game->GetHumanSeat();
    // Seventh to fourth are four others; the human is third.
    int placed = 0;
    for (int seat = 0; seat < 7 && placed < 4; ++seat)
        if (seat != human) {
            game->AddToStandings(seat);
            ++placed;
        }
    game->AddToStandings(human);
    game->AwardTournamentPrize();
    // Tier 0's third place pays $5,000.
    EXPECT_TRUE(casinotest::IsMoney(Me()->GetSetAsideBankroll(), 9000, 50));
}

} // namespace
} // namespace pokertest
