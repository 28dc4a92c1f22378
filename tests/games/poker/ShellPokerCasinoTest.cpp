// The poker table on the casino itself: its seats are the casino's players,
// their bankrolls and results move with the hand's chips.
#include "games/poker/PokerCasino.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "games/poker/PokerGame.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"

#include <gtest/gtest.h>

namespace {

// Runs a poker table on a real casino shell and checks that both sides see the same players and
// money. Each test gets a fresh application, a temporary user folder and a new shell; TearDown has
// the shell delete its players and games before the shell itself goes. The test fills casino seats
// first, then opens the table over them and compares the two views.
class ShellPokerCasinoTest : public testing::Test {
protected:
    void SetUp() override {
        m_oApp.m_poTimer = &m_oTimer;
        m_oApp.Init();
        // A fixed seed makes the random draws repeat from run to run.
        m_oApp.m_poRandom->SetSeed(77);
        SetUserFolder(m_oUserDir.Path());
        SetProgramFolder(zeltest::DataDir());
        ASSERT_TRUE(LoadStrings());
        m_poShell = new CasinoShell();
        m_poShell->Init();
    }
    void TearDown() override {
        m_poShell->DeletePlayersAndGames();
        delete m_poShell;
        FreeStrings();
        SetUserFolder({});
        m_oApp.m_poTimer = nullptr;
    }

    // Declared before the application that points to it, so it is destroyed after it.
    ManualTimer m_oTimer{1000};
    VApplication m_oApp;
    zeltest::TempDir m_oUserDir;
    CasinoShell* m_poShell = nullptr;
};

} // namespace

TEST_F(ShellPokerCasinoTest, TheSeatsAreTheCasinosPlayers) {
    CasinoPlayer* ann = GetPlayer(0);
    ASSERT_NE(ann, nullptr);
    ann->InitSeat(0, KIND_HUMAN_PORTRAIT);
    ann->SetName("Ann");
    ann->SetProfileFile("user1.log");
    ann->SetBankroll(MakeMoney(500, 40));
    CasinoPlayer* kelly = GetPlayer(4);
    ASSERT_NE(kelly, nullptr);
    kelly->InitSeat(4, KIND_COMPUTER);
    kelly->SetCharacter(16);
    kelly->SetBankroll(MakeMoney(800, 0));
    m_poShell->SetPokerVariant(3);

    // Declared before the game that takes its address, so it outlives the game.
    ShellPokerCasino casino;
    PokerGame game(&casino);
    game.OpenTable();
    EXPECT_EQ(game.GetVariant(), 3); // the casino's choice of game
    // The table numbers its seats differently: casino player 0 sits at poker seat 5.
    PokerPlayer* human = game.GetPlayer(5);
    PokerPlayer* seat3 = game.GetPlayer(3); // casino player 4
    EXPECT_TRUE(human->IsHumanSeat());
    EXPECT_STREQ(human->GetName(), "Ann");
    EXPECT_EQ(seat3->GetPlayerKind(), 1);
    EXPECT_EQ(seat3->GetStrategy(), 10); // the character's strategy
    // The bank counts whole dollars, so $500.40 reads as 500.
    EXPECT_EQ(human->GetBank(), 500);

    EXPECT_EQ(seat3->RemoveChips(30), 770);
    EXPECT_EQ(seat3->AddChips(5), 775);
    human->SetBank(640);
    EXPECT_EQ(ann->GetBankroll(), MakeMoney(640, 40)); // the cents stay
    // Kelly went from 800 to 770 to 775, a net of -25 for both round and room.
    game.RecordAllNetChips();
    EXPECT_EQ(kelly->GetRoundResult(), MakeMoney(-25, 0));
    EXPECT_EQ(kelly->GetRoomResult(), MakeMoney(-25, 0));

    casino.SetPortrait(4, 7);
    EXPECT_EQ(kelly->GetGameSettings()->iPortrait, 7);
    // The index is the casino's, so 4 renames poker seat 3.
    casino.SetPlayerName(4, "Gus");
    EXPECT_STREQ(seat3->GetName(), "Gus");
    EXPECT_EQ(casino.GetActLikeCharacter(), 14); // no poker block yet: the default
    EXPECT_FALSE(casino.InATournament());
}
