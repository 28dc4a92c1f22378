// What the roulette table shows and how it answers the player: a click on
// every spot's printed place puts the chip there and a click beside the
// layout nowhere, one chip per seat in its colour (none for cents alone),
// the money a tournament hides, the lost chips vanishing under the rake at
// cel 11, the won ones going to their owners, the plaques' texts, the repeat
// command and the P key, sitting a round out, the results dialog's
// don't-ask-again, a changed seat's stakes, and the settings page.
#include "casino/CasinoNetPlaque.h"
#include "games/roulette/RouletteRules.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "tests/games/roulette/RouletteSessionFixture.h"
#include "zellib/zelActor.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelText.h"

#include <string>

namespace {

class RouletteDisplay : public roulettetest::RouletteSession {
protected:
    ::RouletteDisplay* D() { return g_poRouletteDisplay; }
    zelActor* Chip(int spot, int seat = 0) { return D()->GetBetArea(spot)->GetChip(seat, 0, 0); }
    // My results plaque's two lines.
    std::string PlaqueLine(int line) {
        auto* plaque = dynamic_cast<CasinoNetPlaque*>(GetPlayer(0)->GetNetPlaque());
        if (!plaque) return "";
        zelText* t = line == 0 ? plaque->GetFirstLine() : plaque->GetSecondLine();
        return t && t->GetText() ? t->GetText() : "";
    }
    // The spin ends on the number: the start frame is set before the spin script draws it.
    void FixNumber(int number) {
        for (int k = 0; k < ROULETTE_NUMBERS; ++k)
            if (GetRoulettePocket(3 * k + 2) == number) m_iForcedFrame = 3 * k + 2;
    }
    // Plays on until the close-up shows, then stops the wheel on the fixed number.
    void SpinTo(int number) {
        FixNumber(number);
        ASSERT_TRUE(PassUntil([this] { return D()->GetWheelBackground()->IsVisible(); }));
        D()->SetStartFrame(m_iForcedFrame);
        m_oEvents.ClickAt(320, 240);
        Pass();
        ASSERT_EQ(g_poRouletteState->GetWinningNumber(), number);
    }
    int m_iForcedFrame = 2;
};

TEST_F(RouletteDisplay, EverySpotTakesTheChipOnItsPrintedPlaceAndNothingElseDoes) {
    Enter(5008);
    ASSERT_TRUE(MyTurn());
    CasinoPlayer* me = GetPlayer(0);
    const Money start = me->GetBankroll();
    PickChip(1);
    ASSERT_EQ(me->GetCurrentBetDollars(), 5);
    // Beside the layout: the board of numbers, the croupier, the corner, the felt.
    for (auto [x, y] :
         {std::pair{20, 20}, {100, 25}, {20, 250}, {520, 30}, {200, 340}, {600, 300}, {30, 69}}) {
        Click(x, y);
        EXPECT_EQ(me->GetBankroll(), start) << x << ", " << y;
    }
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        BetOn(spot);
        ASSERT_EQ(On(spot), (Money{5, 0})) << "spot " << spot;
        ASSERT_NE(Chip(spot), nullptr) << spot;
        EXPECT_EQ(Chip(spot)->GetCel() / 3, kRouletteSeatColours[0]);
    }
    EXPECT_EQ(me->GetBankroll(), (start - Money{5 * ROULETTE_SPOTS, 0}));
    // A right click takes the chip off again.
    Click(kRouletteSpotPositions[100].x, kRouletteSpotPositions[100].y, true);
    EXPECT_EQ(On(100), Money{});
    EXPECT_EQ(Chip(100), nullptr);
}

TEST_F(RouletteDisplay, OneChipPerSeatAndNoneForCentsAlone) {
    Enter();
    ASSERT_TRUE(MyTurn());
    RouletteBet* bet = g_poRouletteState->GetBet(12);
    bet->SetAmount(Money{0, 50}, 0, 0);
    EXPECT_EQ(Chip(12), nullptr);
    bet->SetAmount(Money{250, 50}, 0, 0);
    ASSERT_NE(Chip(12), nullptr);
    EXPECT_EQ(Chip(12)->GetViewX(), kRouletteSpotPositions[12].x - 3 - 10);
    EXPECT_EQ(Chip(12)->GetViewY(), kRouletteSpotPositions[12].y - 10);
    EXPECT_EQ(D()->GetBetArea(12)->GetTopChipIndex(0, 0), 0);
    // Four seats on one spot, side by side, each in its colour.
    for (int seat = 1; seat < ROULETTE_SEATS; ++seat) {
        bet->SetAmount(Money{10, 0}, seat, 0);
        ASSERT_NE(Chip(12, seat), nullptr);
        EXPECT_EQ(Chip(12, seat)->GetCel() / 3, kRouletteSeatColours[seat]);
        EXPECT_EQ(Chip(12, seat)->GetViewX(),
                  kRouletteSpotPositions[12].x + kRouletteSeatOffsets[seat].x - 10);
        EXPECT_EQ(Chip(12, seat)->GetPriority(), 5 - seat);
    }
    bet->SetAmount(Money{}, 0, 0);
    EXPECT_EQ(Chip(12), nullptr);
}

TEST_F(RouletteDisplay, ATournamentHidesTheCharactersChipsUntilBettingCloses) {
    Enter();
    ASSERT_TRUE(MyTurn());
    int seat = -1;
    for (int s = 1; s < ROULETTE_SEATS && seat < 0; ++s)
        if (g_poRouletteState->HasBetsOnTable(s)) seat = s;
    ASSERT_NE(seat, -1);
    PickChip(1);
    BetOn(0);
    auto drawn = [this](int s) {
        for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
            if (Chip(spot, s)) return true;
        return false;
    };
    ASSERT_TRUE(drawn(seat));
    m_poShell->SetTournamentInProgress(true);
    D()->RedrawAllChips();
    EXPECT_FALSE(drawn(seat));
    EXPECT_TRUE(drawn(0));
    EXPECT_TRUE(g_poRouletteState->HasBetsOnTable(seat));
    m_poShell->SetTournamentInProgress(false);
    D()->RedrawAllChips();
    EXPECT_TRUE(drawn(seat));
}

TEST_F(RouletteDisplay, TheRakeTakesTheLostChipsAtCelElevenAndTheWonOnesGoHome) {
    Enter();
    ASSERT_TRUE(MyTurn());
    PickChip(1);
    BetOn(7);   // straight up, lost
    BetOn(154); // black, won on 17
    BetOn(17);  // straight up, won
    FinishBetting();
    SpinTo(17);
    RouletteDealer* dealer = D()->GetDealer();
    ASSERT_TRUE(PassUntil([&] {
        return dealer->IsVisible() && dealer->GetView() == PIC_ROULETTE_SWEEP && dealer->GetCel() == 10;
    }));
    // Slid to the croupier's side, still there.
    ASSERT_NE(Chip(7), nullptr);
    EXPECT_LT(Chip(7)->GetViewX(), 30);
    ASSERT_TRUE(PassUntil([&] { return dealer->GetCel() == 11; }));
    EXPECT_EQ(Chip(7), nullptr);
    EXPECT_NE(Chip(17), nullptr);
    EXPECT_TRUE(D()->GetBetArea(17)->GetWinIndicator() &&
                D()->GetBetArea(17)->GetWinIndicator()->IsVisible());
    EXPECT_EQ(D()->GetBetArea(7)->GetWinIndicator(), nullptr);
    ASSERT_TRUE(ResultsShown());
    // The $5 chip starts each spot at the $10 minimum: $10 lost, $10 and $350 won.
    EXPECT_EQ(PlaqueLine(0), "Won this spin");
    EXPECT_EQ(PlaqueLine(1), "$350");
    // The results cleared: the won chips go to my name plaque, the markers and the ball go.
    NextRound();
    Plaque* plaque = GetPlayer(0)->GetCharacterObject()->GetPlaque();
    ASSERT_TRUE(PassUntil([&] { return !D()->AreChipsMoving(); }));
    for (int spot : {17, 154})
        if (zelActor* chip = Chip(spot)) {
            EXPECT_EQ(chip->GetViewX(), plaque->GetViewX() + 56 - 13) << spot;
            EXPECT_EQ(chip->GetViewY(), plaque->GetViewY() + 16 - 10) << spot;
        }
    ASSERT_TRUE(MyTurn());
    EXPECT_FALSE(D()->GetBall()->IsVisible());
    EXPECT_EQ(D()->GetBetArea(17)->GetWinIndicator(), nullptr);
    EXPECT_EQ(Chip(17), nullptr);
}

TEST_F(RouletteDisplay, ThePlaqueSaysLostOrEven) {
    Enter();
    struct Case {
        std::vector<int> spots;
        int number;
        const char *first, *second;
    };
    // $10 chips. Red and black on a red number: even. Only 22 on 0: lost $10.
    ASSERT_TRUE(MyTurn());
    PickChip(2);
    for (const Case& c : {Case{{153, 154}, 1, "Broke even", "$0"}, Case{{22}, 0, "Lost this spin", "$10"}}) {
        ASSERT_TRUE(MyTurn());
        ASSERT_EQ(GetPlayer(0)->GetCurrentBetDollars(), 10);
        for (int spot : c.spots)
            BetOn(spot);
        FinishBetting();
        SpinTo(c.number);
        ASSERT_TRUE(ResultsShown());
        EXPECT_EQ(PlaqueLine(0), c.first);
        EXPECT_EQ(PlaqueLine(1), c.second);
        NextRound();
    }
}

TEST_F(RouletteDisplay, RepeatingTheLastBetsOnlyOnMyTurnWithBetsSaved) {
    Enter();
    ASSERT_TRUE(MyTurn());
    RouletteRoom* room = Table();
    // Nothing saved yet: the item is off and P does nothing.
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_ROULETTE_REPEAT_BETS));
    const Money start = GetPlayer(0)->GetBankroll();
    m_oEvents.Type("p");
    Pass(2);
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), start);
    PickChip(1);
    BetOn(41);  // the split 1-4
    BetOn(111); // the corner 1-2-4-5
    BetOn(145); // the first column
    FinishBetting();
    // The characters' turns and the spin: the item stays off.
    ASSERT_TRUE(PassUntil([&] { return g_poRouletteState->GetCurrentSeat() == -1; }));
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_ROULETTE_REPEAT_BETS));
    ASSERT_TRUE(ResultsShown());
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_ROULETTE_REPEAT_BETS));
    NextRound();
    ASSERT_TRUE(MyTurn());
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_ROULETTE_REPEAT_BETS));
    // P puts them all down again.
    const Money before = GetPlayer(0)->GetBankroll();
    m_oEvents.Type("P");
    Pass(2);
    for (int spot : {41, 111, 145})
        EXPECT_EQ(On(spot), (Money{10, 0})) << spot;
    EXPECT_EQ(GetPlayer(0)->GetBankroll(), (before - Money{30, 0}));
    // The item from the table's own menu, once more: the stakes double.
    zelMenuButton* button = room->FindMenuButton(MENU_ROULETTE);
    ASSERT_NE(button, nullptr);
    Click(button);
    ASSERT_TRUE(room->IsMenuOpen(MENU_ROULETTE));
    zelMenuItem* item = room->FindMenu(MENU_ROULETTE)->FindItem(CMD_ROULETTE_REPEAT_BETS);
    ASSERT_NE(item, nullptr);
    Click(item);
    EXPECT_EQ(On(41), (Money{20, 0}));
    // Finishing with nothing on the table sits the round out and forgets the bets.
    for (int spot : {41, 111, 145})
        while (!On(spot).IsZero())
            Click(kRouletteSpotPositions[spot].x, kRouletteSpotPositions[spot].y, true);
    FinishBetting();
    EXPECT_TRUE(GetPlayer(0)->sitsOut);
    ASSERT_TRUE(ResultsShown());
    NextRound();
    ASSERT_TRUE(MyTurn());
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_ROULETTE_REPEAT_BETS));
}

TEST_F(RouletteDisplay, DontAskAgainIsSavedAtOnceAndTheTableClearsItself) {
    Enter();
    ASSERT_TRUE(MyTurn());
    FinishBetting();
    ASSERT_TRUE(ResultsShown());
    zelCheckBox* box = g_poFinishedViewingResultsDialog->FindCheckBox(1);
    ASSERT_NE(box, nullptr);
    Click(box);
    EXPECT_TRUE(box->IsChecked());
    NextRound();
    {
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile("user0.log"));
        const RouletteSettings block(probe.GetGameSpecificSettings(ROOM_ROULETTE),
                                     size_t(probe.GetGameSpecificSettingsSize(ROOM_ROULETTE)));
        ASSERT_TRUE(block.IsValid());
        EXPECT_FALSE(block.PauseForResults());
        EXPECT_TRUE(block.DealerTalks());
    }
    // The next round ends without the dialog and the one after begins.
    ASSERT_TRUE(MyTurn());
    FinishBetting();
    bool dialog = false;
    ASSERT_TRUE(PassUntil([&] {
        dialog |= g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen();
        return g_poRouletteState->GetCurrentSeat() == 0 && g_poFinishedBettingDialog &&
               g_poFinishedBettingDialog->IsOpen();
    }));
    EXPECT_FALSE(dialog);
}

TEST_F(RouletteDisplay, AChangedSeatGetsItsStakesBackButASettledOneIsNotPaidTwice) {
    Enter();
    ASSERT_TRUE(MyTurn());
    CasinoPlayer* me = GetPlayer(0);
    const Money start = me->GetBankroll();
    PickChip(2);
    BetOn(5);
    BetOn(6);
    EXPECT_EQ(me->GetBankroll(), (start - Money{20, 0}));
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), start);
    EXPECT_FALSE(g_poRouletteState->HasBetsOnTable(0));
    EXPECT_EQ(Chip(5), nullptr);
    // Settled: the winnings stay where they went, and nothing comes back twice.
    BetOn(5);
    FinishBetting();
    SpinTo(5);
    ASSERT_TRUE(ResultsShown());
    const Money paid = me->GetBankroll();
    EXPECT_EQ(paid, (start + Money{350, 0}));
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), paid);
}

TEST_F(RouletteDisplay, RemovingACharacterFromTheSettingsStartsTheRoundAgain) {
    Enter();
    ASSERT_TRUE(MyTurn());
    int seat = -1;
    for (int s = 1; s < ROULETTE_SEATS && seat < 0; ++s)
        if (g_poRouletteState->HasBetsOnTable(s)) seat = s;
    ASSERT_NE(seat, -1);
    Table()->OpenSettingsDialog(SETTINGS_PLAYERS_TAB);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    Click(g_poSettingsDialog->FindButton(SETTINGS_REMOVE + seat));
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    EXPECT_EQ(g_poSettingsDialog, nullptr);
    EXPECT_TRUE(GetPlayer(seat)->IsEmpty());
    EXPECT_FALSE(D()->GetSeatBadge(seat)->IsVisible());
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        ASSERT_FALSE(g_poRouletteState->GetBet(spot)->HasAnyBet()) << spot;
    ASSERT_TRUE(MyTurn());
}

TEST_F(RouletteDisplay, TheSettingsPageAndItsHelpLine) {
    Enter();
    ASSERT_TRUE(MyTurn());
    RouletteRoom* room = Table();
    room->OpenSettingsDialog(SETTINGS_GAME_TAB);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    zelCheckBox* talks = g_poSettingsDialog->FindCheckBox(SETTINGS_HOOK_VALUE);
    zelCheckBox* pause = g_poSettingsDialog->FindCheckBox(SETTINGS_HOOK_VALUE + 1);
    ASSERT_NE(talks, nullptr);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(talks->IsChecked());
    EXPECT_TRUE(pause->IsChecked());
    zelText* help = g_poSettingsDialog->FindText(SETTINGS_HOOK_VALUE);
    ASSERT_NE(help, nullptr);
    for (auto [box, text] :
         {std::pair{talks, STR_ROULETTE_DEALER_TALKS_HELP}, {pause, STR_ROULETTE_PAUSE_HELP}}) {
        m_oEvents.MoveTo(g_poSettingsDialog->GetX() + box->GetRect().left + 8,
                         g_poSettingsDialog->GetY() + box->GetRect().top + 8);
        Pass();
        EXPECT_STREQ(help->GetText(), GetString(text));
    }
    // Off the boxes the line empties.
    m_oEvents.MoveTo(g_poSettingsDialog->GetX() + 300, g_poSettingsDialog->GetY() + 200);
    Pass();
    EXPECT_STREQ(help->GetText(), "");
    Click(g_poSettingsDialog->GetX() + talks->GetRect().left + 8,
          g_poSettingsDialog->GetY() + talks->GetRect().top + 8);
    EXPECT_FALSE(talks->IsChecked());
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    const uint8_t* block = probe.GetGameSpecificSettings(ROOM_ROULETTE);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[1], 1);
    EXPECT_FALSE(room->DealerMayTalk());
}

} // namespace
