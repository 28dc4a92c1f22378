// The poker room and the tournament lobby as a new player meets them: in at
// the hold'em table, the turn box during a hand, a showdown; the lobby with a
// chip under the mouse, a tournament's sheet with a tier picked, the
// tournament's table, the end of its first round and the winner box. Run
// headless by ctest, and under Xvfb (each screen size, with and without a
// window manager) for the screenshots.
#include "games/poker/PokerNewTournamentDialog.h"
#include "games/poker/PokerTournamentEndRoundDialog.h"
#include "games/poker/PokerTournamentWinnerDialog.h"
#include "tests/games/poker/PokerRoomFixture.h"
#include "tests/support/XvfbRun.h"

namespace pokertest {
namespace {

class PokerScreens : public PokerRoomFixture {
protected:
    static PokerPlayScript* PlayScript() {
        zelScript* room = roomPoker ? roomPoker->GetScript() : nullptr;
        return room ? dynamic_cast<PokerPlayScript*>(room->GetScript()) : nullptr;
    }
    // Hands until one comes to its showdown; the table is left as it ends.
    bool PlayToAShowdown() {
        for (int hand = 0; hand < 12; ++hand) {
            bool shown = false;
            const bool stopped = PlayHand([&shown] {
                PokerPlayScript* play = PlayScript();
                if (play && play->GetState() == play->ShowdownState()) shown = true;
                return shown && play && play->GetState() == play->EndOfHandState();
            });
            if (!stopped) return false;
            if (shown) return true;
        }
        return false;
    }
    // Over a chip of the lobby, where its own pixels are.
    void HoverChip(int32_t tournament) {
        int x = 0, y = 0;
        ASSERT_TRUE(ChipPoint(tournament, &x, &y)) << tournament;
        MoveTo(x, y);
    }
};

TEST_F(PokerScreens, TheTableDuringAHandAndAtItsShowdown) {
    EnterTable(0, 1);
    Screenshot("poker-room-deal");
    // The player's turn: the turn box up beside the cards, the others' bets shown.
    // (A hand may end before the player's turn: everyone folds to the big blind.)
    for (int hand = 0; hand < 10 && !(TurnBox() && TurnBox()->IsOpen()); ++hand)
        ASSERT_TRUE(PlayHand([] { return TurnBox() && TurnBox()->IsOpen(); }));
    ASSERT_TRUE(TurnBox() && TurnBox()->IsOpen());
    Pass(4);
    Screenshot("poker-room");
    ASSERT_TRUE(PlayOn());
    ASSERT_TRUE(PlayToAShowdown());
    Pass(30);
    Screenshot("poker-showdown");
}

TEST_F(PokerScreens, TheLobbyATournamentsSheetAndItsTable) {
    // A few tiers won, so the lobby shows its marks and trophies.
    SetTierWon(0, 0);
    SetTierWon(0, 1);
    for (int tier = 0; tier < 5; ++tier)
        SetTierWon(6, tier);
    m_poShell->SetPokerTournamentGame(-1);
    m_poShell->EnterGameRoom(ROOM_POKER_TOURNAMENT, -1);
    ASSERT_TRUE(PassUntil([] { return Lobby() != nullptr; }));
    HoverChip(0);
    EXPECT_EQ(Lobby()->GetRolloverTournament(), 0);
    Pass(20);
    Screenshot("poker-lobby");
    ClickChip(0);
    ASSERT_NE(Lobby()->GetNewTournamentDialog(), nullptr);
    PokerNewTournamentDialog* sheet = Lobby()->GetNewTournamentDialog();
    Click(sheet->FindButton(PokerTournamentSheet::BUTTON_FIRST_TIER));
    Screenshot("poker-new-tournament");
    Click(sheet->FindButton(PokerTournamentSheet::BUTTON_OK));
    ASSERT_TRUE(PassUntil([] { return DealBoxOpen(); }));
    EXPECT_TRUE(Room()->InATournament());
    EXPECT_EQ(Game()->GetNumberOfPlayersAtTable(), 7);
    Screenshot("poker-tournament-table");
    // The last hand of round 1: its end shows who goes on.
    Game()->SetHandsPlayed(13);
    ASSERT_TRUE(PlayHand([] { return Room()->GetEndOfRoundDialog() != nullptr; }));
    ASSERT_NE(Room()->GetEndOfRoundDialog(), nullptr);
    Pass(4);
    Screenshot("poker-end-of-round");
    Click(Room()->GetEndOfRoundDialog()->FindButton(PokerTournamentEndRoundDialog::BUTTON_OK));
    ASSERT_TRUE(PassUntil([] { return !roomPoker || DealBoxOpen(); }));
}

TEST_F(PokerScreens, TheWinnerBoxOfAForfeitInTheLastRound) {
    m_poShell->EnterGameRoom(ROOM_POKER_TOURNAMENT, -1);
    ASSERT_TRUE(PassUntil([] { return Lobby() != nullptr; }));
    Lobby()->OnButton(2);
    ASSERT_NE(Lobby()->GetNewTournamentDialog(), nullptr);
    Lobby()->GetNewTournamentDialog()->OnButton(PokerTournamentSheet::BUTTON_FIRST_TIER + 1);
    Lobby()->GetNewTournamentDialog()->OnButton(PokerTournamentSheet::BUTTON_OK);
    ASSERT_TRUE(PassUntil([] { return DealBoxOpen(); }));
    // Round 3 with two players already out.
    PokerGame* game = Game();
    game->SetHandsPlayed(42);
    game->SetCurrentRound(3);
    game->AddToStandings(game->GetHumanSeat() == 1 ? 2 : 1);
    game->AddToStandings(game->GetHumanSeat() == 3 ? 4 : 3);
    Room()->ShowTournamentStatus();
    Room()->ShowEndOfTournament(3);
    ASSERT_NE(Room()->GetWinnerDialog(), nullptr);
    Pass(30);
    Screenshot("poker-winner");
}

TEST(PokerRoomXvfb, ScreenshotsOfTheRoomTheLobbyAndTheTournamentBoxes) {
    zeltest::CheckScreenshotsOnEveryScreen("PokerScreens.*", "poker-room",
                                           {"poker-room.png", "poker-showdown.png", "poker-lobby.png",
                                            "poker-new-tournament.png", "poker-tournament-table.png",
                                            "poker-end-of-round.png", "poker-winner.png"});
}

} // namespace
} // namespace pokertest
