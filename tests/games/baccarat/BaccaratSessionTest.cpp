// The baccarat table played from the casino through the window's own input,
// as a new player does: in from the games menu, chips from the rack onto the
// spots, coups dealt from a stacked shoe, the money paid and on disc, the
// score card opened by key and by seat 0's little card, and out again. Run
// headless by ctest, and under Xvfb (two screens, with and without a window
// manager), where the table and the score card are kept as screenshots.
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/CasinoStatistics.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratScorecard.h"
#include "games/baccarat/BaccaratSettings.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelText.h"

#include <string>
#include <vector>

namespace {

class BaccaratSession : public casinotest::CasinoSessionFixture<> {
protected:
    BaccaratSession() {
        m_uSeed = 27;
        m_iPassLimit = 4000;
        m_iBoxAnswer = ZID_YES;
    }
    void SetUp() override {
        casinotest::CasinoSessionFixture<>::SetUp();
        if (HasFatalFailure()) return;
        StartCasino(new CasinoShell(MakeCasinoGame), "Bea");
    }
    BaccaratRoom* Table() { return dynamic_cast<BaccaratRoom*>(m_poShell->GetCurrentRoom()); }
    bool MyTurn() {
        return PassUntil([] {
            return g_poBaccaratState && g_poBaccaratState->GetCurrentSeat() == 0 &&
                   g_poFinishedBettingDialog && g_poFinishedBettingDialog->IsOpen();
        });
    }
    // The next cards out of the shoe, as ranks of spades.
    void Stack(std::vector<int> ranks) {
        LogicalDeck* shoe = g_poBaccaratState->GetShoe();
        int at = shoe->GetTopCard();
        for (int rank : ranks)
            shoe->SetCard(at--, MakeCard(rank, SUIT_SPADES));
    }
    // Clicks on the spot's printed oval, where its region takes the chip in hand.
    void BetOn(int spot) { Click(kBaccaratSpotPlaces[spot].x, kBaccaratSpotPlaces[spot].y - 7); }
    int64_t CentsOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetCasinoSettings().GetBankroll().ToCents();
    }
    bool ResultsShown() {
        return PassUntil(
            [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); });
    }
};

TEST_F(BaccaratSession, CoupsFromTheGamesMenuThroughTheChipRack) {
    // The games menu's $5 table.
    RoomInterface* game = m_poShell->GetGame(ROOM_BACCARAT);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->HandleMenuCommand(5008, 3216000));
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    BaccaratRoom* room = Table();
    EXPECT_EQ(m_poShell->GetTableMinimum(), 5);
    CasinoPlayer* me = GetPlayer(0);
    const int64_t start = me->GetBankroll().ToCents();
    ASSERT_TRUE(MyTurn());
    // Leaving while a seat still bets needs no question.
    EXPECT_TRUE(room->CanLeaveWithoutAsking());

    // $5 on the banker; Player 5-5 against the Banker's natural 9-king.
    BettingControls* rack = room->GetBettingControls();
    ASSERT_NE(rack, nullptr);
    Click(rack->GetChipButton(1));
    EXPECT_EQ(me->GetCurrentBetDollars(), 5);
    BetOn(BAC_BANKER);
    EXPECT_EQ(g_poBaccaratState->GetBet(BAC_BANKER)->GetAmount(0, 0).dollars, 5);
    EXPECT_EQ(me->GetBankroll().ToCents(), start - 500);
    Stack({5, 9, 5, 13});
    Click(g_poFinishedBettingDialog->FindButton(0));
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(g_poBaccaratState->GetBankerTotal(), 9);
    EXPECT_EQ(g_poBaccaratState->GetNumCards(BAC_PLAYER_HAND), 2);
    // $4.75 won, $9.75 back: on disc too.
    EXPECT_EQ(me->GetBankroll().ToCents(), start + 475);
    EXPECT_EQ(CentsOnDisc(), start + 475);
    BaccaratDisplay* display = g_poBaccaratDisplay;
    EXPECT_STREQ(display->GetBankerTotal()->GetText(), "Natural 9");
    EXPECT_EQ(display->GetOutcomeSign(1)->GetCel(), OUTCOME_CEL_WIN);
    EXPECT_FALSE(display->GetOutcomeSign(2)->IsVisible());
    EXPECT_EQ(display->GetBetArea(BAC_BANKER)->GetResultSign()->GetCel(), RESULT_CEL_WON);
    EXPECT_EQ(g_poBaccaratState->alScoreCode[0], SCORE_BANKER + SCORE_WON);
    Screenshot("baccarat-natural");

    // The s key opens the score card; the same dialog comes back the second time.
    m_oEvents.Type("s");
    Pass(2);
    BaccaratScorecardDialog* card = room->GetScoreCardDialog();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->IsOpen());
    EXPECT_STREQ(card->FindText(SCORE_ID_NUMBER)->GetText(), "1");
    EXPECT_STREQ(card->FindText(SCORE_ID_BANKER)->GetText(), "1");
    EXPECT_STREQ(card->FindText(SCORE_ID_HANDS)->GetText(), "1");
    Screenshot("baccarat-scorecard");
    m_oEvents.Type("S");
    Pass(2);
    EXPECT_EQ(room->GetScoreCardDialog(), card);
    Click(card->FindButton(SCORE_ID_CLOSE));
    EXPECT_EQ(room->GetScoreCardDialog(), nullptr);
    // Escape closes it as it closes the other dialogs.
    m_oEvents.Type("S");
    Pass(2);
    ASSERT_NE(room->GetScoreCardDialog(), nullptr);
    m_oEvents.Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    Pass(2);
    EXPECT_EQ(room->GetScoreCardDialog(), nullptr);
    // The table's own menu, Game, between Options and Help and clear of the strip, opens it too.
    zelMenuButton* tableMenu = room->FindMenuButton(MENU_BACCARAT);
    ASSERT_NE(tableMenu, nullptr);
    EXPECT_EQ(tableMenu->GetView(), 3200003);
    EXPECT_GT(tableMenu->GetViewX(), room->FindMenuButton(MENU_TABLE_OPTIONS)->GetViewX());
    EXPECT_GT(room->FindMenuButton(MENU_TABLE_HELP)->GetViewX(), tableMenu->GetViewX());
    EXPECT_LE(room->FindMenuButton(MENU_TABLE_HELP)->GetRect().right, 236);
    Click(tableMenu);
    ASSERT_TRUE(room->IsMenuOpen(MENU_BACCARAT));
    Click(room->FindMenu(MENU_BACCARAT)->FindItem(CMD_BACCARAT_SCORE_CARD));
    ASSERT_NE(room->GetScoreCardDialog(), nullptr);
    Click(room->GetScoreCardDialog()->FindButton(SCORE_ID_CLOSE));
    EXPECT_EQ(room->GetScoreCardDialog(), nullptr);
    // Seat 0's little card opens it too.
    BaccaratScoreCardView* view = display->GetPosition(0)->GetScoreCardView();
    ASSERT_NE(view, nullptr);
    Click(view);
    ASSERT_NE(room->GetScoreCardDialog(), nullptr);
    Click(room->GetScoreCardDialog()->FindButton(SCORE_ID_CLOSE));

    // Next round: $5 on each spot. Player 2-3 (5) draws a 4; Banker K-5 (5)
    // draws against a third card of 4: 9 against 9, a tie of three cards each.
    // The tie pays 8 to 1 and the banker and player bets push.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyTurn());
    const int64_t before = me->GetBankroll().ToCents();
    // The chip in hand is still the $5 of the last round.
    EXPECT_EQ(me->GetCurrentBetDollars(), 5);
    for (int spot : {BAC_TIE, BAC_BANKER, BAC_PLAYER})
        BetOn(spot);
    EXPECT_EQ(me->GetBankroll().ToCents(), before - 1500);
    Stack({2, 13, 3, 5, 4, 4});
    Click(g_poFinishedBettingDialog->FindButton(0));
    ASSERT_TRUE(ResultsShown());
    Screenshot("baccarat-table");
    // Every seat has bet: leaving now asks first.
    EXPECT_FALSE(room->CanLeaveWithoutAsking());
    EXPECT_EQ(me->GetBankroll().ToCents(), before + 4000);
    EXPECT_EQ(g_poBaccaratState->GetNumCards(BAC_PLAYER_HAND), 3);
    EXPECT_EQ(g_poBaccaratState->GetNumCards(BAC_BANKER_HAND), 3);
    EXPECT_STREQ(display->GetPlayerTotal()->GetText(), "9");
    EXPECT_TRUE(display->GetPosition(BAC_BANKER_HAND)->GetCardView(2)->IsVisible());
    EXPECT_EQ(display->GetBetArea(BAC_BANKER)->GetResultSign()->GetCel(), RESULT_CEL_PUSH);
    EXPECT_TRUE(display->GetOutcomeSign(2)->IsVisible());
    EXPECT_FALSE(display->GetOutcomeSign(0)->IsVisible());
    // Chips on more than one spot: a blank row of the score card.
    EXPECT_EQ(g_poBaccaratState->alScoreCode[1], SCORE_BLANK);
    EXPECT_EQ(CentsOnDisc(), before + 4000);

    // Back to the floor.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyTurn());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    EXPECT_EQ(Table(), nullptr);
    EXPECT_EQ(g_poBaccaratState, nullptr);
    // The visit's result went into the profile's baccarat block: $4.75 and $40.
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    BaccaratSettings block(probe.GetGameSpecificSettings(ROOM_BACCARAT),
                           size_t(probe.GetGameSpecificSettingsSize(ROOM_BACCARAT)));
    ASSERT_TRUE(block.IsValid());
    EXPECT_EQ(block.GetMoney(BAC_MONEY_RESULT), (Money{44, 75}));
    EXPECT_EQ(block.GetMoney(BAC_MONEY_TOURNAMENT_RESULT), (Money{}));
    // The casino's totals add both results, cents carried into dollars.
    block.SetMoney(BAC_MONEY_TOURNAMENT_RESULT, Money{10, 50});
    Money total{1, 50}, table{}, tournaments{};
    auto* adder = dynamic_cast<CasinoStatisticsAdder*>(m_poShell->GetGame(ROOM_BACCARAT));
    ASSERT_NE(adder, nullptr);
    adder->AddStatistics(&probe, &total, &table, &tournaments);
    EXPECT_EQ(total, (Money{56, 75}));
    EXPECT_EQ(table, (Money{44, 75}));
    EXPECT_EQ(tournaments, (Money{10, 50}));
}

// A new profile's block: both settings on, two bytes never written, no money.
TEST_F(BaccaratSession, ANewProfileHoldsTheTablesDefaults) {
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_BACCARAT), BACCARAT_SETTINGS_SIZE);
    const uint8_t* b = probe.GetGameSpecificSettings(ROOM_BACCARAT);
    EXPECT_EQ(std::vector<uint8_t>(b, b + BACCARAT_SETTINGS_SIZE),
              (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Clearing the statistics leaves the settings.
    std::vector<uint8_t> copy(b, b + BACCARAT_SETTINGS_SIZE);
    copy[0] = 0, copy[5] = 9, copy[19] = 9;
    m_poShell->GetGame(ROOM_BACCARAT)->ClearStatistics(copy.data());
    EXPECT_EQ(copy, (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(BaccaratSession, TheScoreCardPagesThroughTheShoe) {
    m_poShell->EnterGameRoom(ROOM_BACCARAT, -1);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    BaccaratRoom* room = Table();
    ASSERT_TRUE(MyTurn());
    // 45 hands: Banker wins seat 0 had chips on, Player wins without a bet, ties.
    BaccaratState& s = *g_poBaccaratState;
    for (int h = 0; h < 45; ++h) {
        s.alScoreCode[h] = h % 3 == 0   ? SCORE_BANKER + SCORE_WON
                           : h % 3 == 1 ? SCORE_PLAYER + SCORE_NO_BET
                                        : SCORE_TIE;
        s.alScoreCount[h] = h % 3 == 2 ? -1 : h / 3 + 1;
    }
    s.lScoreCardIndex = s.lHandsThisShoe = 45;
    s.lHandsPlayed = s.lHandsWon = 15;
    s.lHandsLost = 30;
    // Seat 1's little card opens nothing; the s key opens the page of hand 45.
    BaccaratScoreCardView* other = g_poBaccaratDisplay->GetPosition(1)->GetScoreCardView();
    ASSERT_NE(other, nullptr);
    Click(other);
    EXPECT_EQ(room->GetScoreCardDialog(), nullptr);
    m_oEvents.Type("s");
    Pass(2);
    BaccaratScorecardDialog* card = room->GetScoreCardDialog();
    ASSERT_NE(card, nullptr);
    auto text = [card](int32_t id) { return std::string(card->FindText(id)->GetText()); };
    EXPECT_EQ(text(SCORE_ID_LOST), "30");
    EXPECT_EQ(text(SCORE_ID_NUMBER), "39");
    // Hand 39 (index 38, a tie), 40 (a Banker win seat 0 won: count 14 in the
    // highlight font), 41 (a Player win without a bet: the no-bet sign).
    EXPECT_EQ(text(SCORE_ID_BANKER), "--");
    EXPECT_EQ(text(SCORE_ID_PLAYER), "--");
    EXPECT_EQ(text(SCORE_ID_BANKER + 1), "14");
    EXPECT_EQ(card->FindText(SCORE_ID_BANKER + 1)->GetFontNumber(), FONT_BODY_HILITE);
    EXPECT_EQ(text(SCORE_ID_PLAYER + 1), "");
    EXPECT_EQ(text(SCORE_ID_PLAYER + 2), "14");
    EXPECT_EQ(card->FindText(SCORE_ID_PLAYER + 2)->GetFontNumber(), FONT_BODY);
    EXPECT_TRUE(card->FindView(SCORE_ID_PLAYER + 2)->IsVisible());
    EXPECT_FALSE(card->FindView(SCORE_ID_BANKER + 2)->IsVisible());
    // Past the latest hand only the numbers.
    EXPECT_EQ(text(SCORE_ID_NUMBER + 7), "46");
    EXPECT_EQ(text(SCORE_ID_BANKER + 7), "");
    // Scrolled to hand 83 the page ends with hand 99; further, fewer rows, never 100.
    ScoreCardScroller* scroller = card->GetScroller();
    ASSERT_NE(scroller, nullptr);
    scroller->SelectItem(0, 82 - 38);
    EXPECT_EQ(text(SCORE_ID_NUMBER), "83");
    EXPECT_EQ(text(SCORE_ID_NUMBER + 16), "99");
    EXPECT_EQ(text(SCORE_ID_NUMBER + 17), "");
    Click(scroller->GetDownButton());
    Click(scroller->GetDownButton());
    EXPECT_EQ(card->GetFirstShown(), 84);
    scroller->SelectItem(0, 500);
    EXPECT_EQ(card->GetFirstShown(), 99);
    EXPECT_EQ(text(SCORE_ID_NUMBER), "");
    EXPECT_EQ(text(SCORE_ID_SHOE), "1");
    Click(card->FindButton(SCORE_ID_CLOSE));
    EXPECT_EQ(room->GetScoreCardDialog(), nullptr);
}

TEST_F(BaccaratSession, TheSettingsPageTurnsTheResultsBoxOff) {
    m_poShell->EnterGameRoom(ROOM_BACCARAT, -1);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    BaccaratRoom* room = Table();
    ASSERT_TRUE(MyTurn());
    room->OpenSettingsDialog(SETTINGS_GAME_TAB);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    zelCheckBox* talks = g_poSettingsDialog->FindCheckBox(SETTINGS_HOOK_VALUE);
    zelCheckBox* results = g_poSettingsDialog->FindCheckBox(SETTINGS_HOOK_VALUE + 1);
    ASSERT_NE(talks, nullptr);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(talks->IsChecked());
    EXPECT_TRUE(results->IsChecked());
    // The help line tells what the box under the pointer does.
    const int32_t boxX = g_poSettingsDialog->GetX() + results->GetRect().left + 8;
    const int32_t boxY = g_poSettingsDialog->GetY() + results->GetRect().top + 8;
    m_oEvents.MoveTo(boxX, boxY);
    Pass();
    zelText* help = g_poSettingsDialog->FindText(SETTINGS_HOOK_VALUE);
    ASSERT_NE(help, nullptr);
    EXPECT_STREQ(help->GetText(), GetString(STR_BAC_SHOW_RESULTS_HELP));
    Screenshot("baccarat-settings");
    Click(boxX, boxY);
    EXPECT_FALSE(results->IsChecked());
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    EXPECT_EQ(g_poSettingsDialog, nullptr);
    {
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile("user0.log"));
        const uint8_t* block = probe.GetGameSpecificSettings(ROOM_BACCARAT);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block[0], 1);
        EXPECT_EQ(block[1], 0);
    }
    // A round without chips: the next one follows the settlement by itself.
    ASSERT_TRUE(MyTurn());
    Click(g_poFinishedBettingDialog->FindButton(0));
    ASSERT_TRUE(PassUntil([] { return !g_poBaccaratState->IsTableEmpty(); }));
    bool resultsBox = false;
    ASSERT_TRUE(PassUntil([&] {
        resultsBox |= g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen();
        return g_poBaccaratState->IsTableEmpty();
    }));
    EXPECT_FALSE(resultsBox);
}

// Seat 2 bets first; removing its character from the settings dialog while
// the human still chooses ends that round: its chips go back and a new round
// begins with the seats that are left.
TEST_F(BaccaratSession, ASeatChangedFromTheSettingsEndsTheRound) {
    m_poShell->EnterGameRoom(ROOM_BACCARAT, -1);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    BaccaratRoom* room = Table();
    ASSERT_TRUE(MyTurn());
    CasinoPlayer* seat2 = GetPlayer(2);
    ASSERT_TRUE(seat2 && seat2->IsComputer());
    ASSERT_TRUE(g_poBaccaratState->HasSeatBet(2));
    ASSERT_TRUE(seat2->inRound);
    room->OpenSettingsDialog(SETTINGS_PLAYERS_TAB);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    Click(g_poSettingsDialog->FindButton(SETTINGS_REMOVE + 2));
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    EXPECT_EQ(g_poSettingsDialog, nullptr);
    EXPECT_TRUE(GetPlayer(2)->IsEmpty());
    // The empty seat's little score card goes too.
    EXPECT_FALSE(g_poBaccaratDisplay->GetPosition(2)->GetScoreCardView()->IsVisible());
    for (int spot = 0; spot < BAC_SPOTS; ++spot)
        EXPECT_FALSE(g_poBaccaratState->GetBet(spot)->HasAnyBet()) << spot;
    // The human bets first now, in a fresh round.
    ASSERT_TRUE(MyTurn());
    EXPECT_TRUE(g_poBaccaratState->IsTableEmpty());
    EXPECT_FALSE(GetPlayer(1)->inRound);
}

// A seat's player changed while the results show gives back only stakes not
// yet settled: the won banker bet, paid at the settlement, is not paid again.
TEST_F(BaccaratSession, ASeatChangedDuringTheResultsPaysNothingTwice) {
    m_poShell->EnterGameRoom(ROOM_BACCARAT, -1);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    BaccaratRoom* room = Table();
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_TRUE(MyTurn());
    const int64_t start = me->GetBankroll().ToCents();
    Click(room->GetBettingControls()->GetChipButton(1));
    BetOn(BAC_BANKER);
    ASSERT_EQ(me->GetBankroll().ToCents(), start - 500);
    // Player 5-5 against the Banker's natural 9-king: $4.75 won.
    Stack({5, 9, 5, 13});
    Click(g_poFinishedBettingDialog->FindButton(0));
    ASSERT_TRUE(ResultsShown());
    ASSERT_EQ(me->GetBankroll().ToCents(), start + 475);
    ASSERT_TRUE(GetPlayer(2)->IsComputer());
    room->ChangeSeatPlayer(2, nullptr);
    EXPECT_TRUE(GetPlayer(2)->IsEmpty());
    EXPECT_EQ(me->GetBankroll().ToCents(), start + 475);
    room->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll().ToCents(), start + 475);
    EXPECT_EQ(CentsOnDisc(), start + 475);
}

// Two hundred coups as a player plays them, through the window: a $5 chip
// on the banker, the player or the tie in turn, Done, and Next Round. After
// each coup the bankroll moved by exactly what the table settled for the
// seat, and the profile on disc holds the bankroll in the end.
TEST_F(BaccaratSession, TwoHundredCoupsThroughTheWindowPayWhatTheTableSettled) {
    m_poShell->EnterGameRoom(ROOM_BACCARAT, -1);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    BaccaratRoom* room = Table();
    CasinoPlayer* me = GetPlayer(0);
    me->GetGameSettings()->ucAnimations = 0;
    me->GetGameSettings()->ucSpeech = 0;
    BaccaratSettings(me->GetGameSpecificSettings(ROOM_BACCARAT), BACCARAT_SETTINGS_SIZE)
        .SetDealerTalks(false);
    ASSERT_TRUE(MyTurn());
    Click(room->GetBettingControls()->GetChipButton(1)); // $5
    const int spots[3] = {BAC_BANKER, BAC_PLAYER, BAC_TIE};
    int64_t net = 0;
    int won = 0;
    for (int coup = 0; coup < 200; ++coup) {
        SCOPED_TRACE(coup);
        ASSERT_TRUE(MyTurn());
        const int64_t before = me->GetBankroll().ToCents();
        BetOn(spots[coup % 3]);
        ASSERT_EQ(me->GetBankroll().ToCents(), before - 500);
        Click(g_poFinishedBettingDialog->FindButton(0));
        ASSERT_TRUE(ResultsShown());
        const int64_t settled = me->GetRoundResult().ToCents();
        EXPECT_EQ(me->GetBankroll().ToCents() - before, settled);
        net += settled;
        won += settled > 0;
        Click(g_poFinishedViewingResultsDialog->FindButton(0));
    }
    EXPECT_GT(won, 0);
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    EXPECT_EQ(CentsOnDisc(), 500000 + net);
}

TEST(BaccaratXvfb, ScreenshotsOfTheTableAndTheScoreCard) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "BaccaratSession.*", "baccarat",
        {"baccarat-table.png", "baccarat-natural.png", "baccarat-scorecard.png", "baccarat-settings.png"});
}

// Nothing of the table lies on another piece or on the printing: the spots,
// the four seats' plaques and little score cards, the three cards of each
// hand and the totals, with every seat betting and both hands drawing.
TEST_F(BaccaratSession, ThePiecesOfTheTableKeepOffEachOtherAndThePrinting) {
    using baclayout::Box;
    RoomInterface* game = m_poShell->GetGame(ROOM_BACCARAT);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->HandleMenuCommand(5008, 3216000));
    ASSERT_TRUE(MyTurn());
    Click(Table()->GetBettingControls()->GetChipButton(1));
    for (int spot : {BAC_TIE, BAC_BANKER, BAC_PLAYER})
        BetOn(spot);
    // 0 against 0: both hands draw a third card.
    Stack({10, 10, 10, 10, 10, 10});
    Click(g_poFinishedBettingDialog->FindButton(0));
    ASSERT_TRUE(ResultsShown());
    ASSERT_EQ(g_poBaccaratState->GetNumCards(BAC_PLAYER_HAND), 3);
    ASSERT_EQ(g_poBaccaratState->GetNumCards(BAC_BANKER_HAND), 3);

    auto box = [](const Rect& r) { return Box{r.left, r.top, r.right, r.bottom}; };
    struct Piece {
        std::string name;
        Box box;
    };
    std::vector<Piece> printing = {{"the Player's name", baclayout::HandLabel(0)},
                                   {"the Banker's name", baclayout::HandLabel(1)},
                                   {"the terms", baclayout::kTerms},
                                   {"the rail", baclayout::kRail}};
    std::vector<Piece> spots, plaques, cards, totals, scoreCards;
    for (int spot = 0; spot < BAC_SPOTS; ++spot)
        spots.push_back({"spot " + std::to_string(spot), baclayout::SpotOval(spot)});
    BaccaratDisplay* display = g_poBaccaratDisplay;
    for (int seat = 0; seat < BAC_SEATS; ++seat) {
        Character* c = GetPlayer(seat)->GetCharacterObject();
        ASSERT_TRUE(c && c->GetPlaque()) << "seat " << seat;
        plaques.push_back({"seat " + std::to_string(seat) + "'s plaque", box(c->GetPlaque()->GetRect())});
        BaccaratScoreCardView* view = display->GetPosition(seat)->GetScoreCardView();
        ASSERT_TRUE(view && view->IsVisible()) << seat;
        scoreCards.push_back({"seat " + std::to_string(seat) + "'s score card", box(view->GetRect())});
    }
    for (int hand : {BAC_PLAYER_HAND, BAC_BANKER_HAND})
        for (int slot = 0; slot < BAC_HAND_CARDS; ++slot) {
            zelView* card = display->GetPosition(hand)->GetCardView(slot);
            ASSERT_TRUE(card->IsVisible());
            // The card itself, without the room its picture keeps for the shadow.
            Box b = box(card->GetRect());
            b = {b.left + baclayout::kCardPad, b.top + baclayout::kCardPad, b.right - baclayout::kCardPad,
                 b.bottom - baclayout::kCardPad};
            const int index = hand == BAC_PLAYER_HAND ? 0 : 1;
            EXPECT_TRUE(baclayout::Inside(b, baclayout::kHandBoxes[index]))
                << "hand " << hand << ", card " << slot;
            cards.push_back({"hand " + std::to_string(hand) + "'s card " + std::to_string(slot), b});
        }
    for (zelText* total : {display->GetPlayerTotal(), display->GetBankerTotal()}) {
        ASSERT_TRUE(total->IsVisible());
        totals.push_back({std::string("the total ") + total->GetText(), box(total->GetRect())});
    }
    std::vector<Piece> boxes = {{"the Player's box", baclayout::kHandBoxes[0]},
                                {"the Banker's box", baclayout::kHandBoxes[1]}};

    auto apart = [](const std::vector<Piece>& a, const std::vector<Piece>& b) {
        for (const Piece& p : a)
            for (const Piece& q : b)
                if (&p != &q) {
                    EXPECT_FALSE(baclayout::Overlap(p.box, q.box))
                        << p.name << " (" << p.box.left << ", " << p.box.top << ") - (" << p.box.right << ", "
                        << p.box.bottom << ") lies on " << q.name << " (" << q.box.left << ", " << q.box.top
                        << ") - (" << q.box.right << ", " << q.box.bottom << ")";
                }
    };
    apart(spots, spots);
    apart(plaques, plaques);
    for (const auto* some : {&spots, &plaques, &cards, &totals})
        for (const auto* others : {&printing, &spots, &plaques, &cards, &totals})
            if (some != others) apart(*some, *others);
    // The cards lie in their boxes; nothing else touches them.
    for (const auto* some : {&spots, &plaques, &totals, &scoreCards})
        apart(*some, boxes);
    apart(scoreCards, printing);
    apart(scoreCards, spots);
    apart(scoreCards, cards);
}

// Tall stacks at every spot, the banker's under the Banker's name among them,
// leave the printing above their spots in sight: they pack their chips closer
// when they would climb into it, and where even that is too high, show only
// the chips that fit. A stack of a few chips keeps its look.
TEST_F(BaccaratSession, ATallStackLeavesThePrintingAboveItsSpotInSight) {
    using baclayout::Box;
    RoomInterface* game = m_poShell->GetGame(ROOM_BACCARAT);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->HandleMenuCommand(5008, 3216000));
    ASSERT_TRUE(MyTurn());
    const std::pair<Box, const char*> printing[] = {{baclayout::HandLabel(0), "the Player's name"},
                                                    {baclayout::HandLabel(1), "the Banker's name"},
                                                    {baclayout::kHandBoxes[0], "the Player's box"},
                                                    {baclayout::kHandBoxes[1], "the Banker's box"},
                                                    {baclayout::kTerms, "the terms"},
                                                    {baclayout::kRail, "the rail"}};
    // $4,999 is 17 chips, $999 13, $30 2.
    for (int32_t dollars : {4999, 999, 30}) {
        SCOPED_TRACE(dollars);
        for (int spot = 0; spot < BAC_SPOTS; ++spot) {
            const int seat = spot / 3;
            g_poBaccaratState->GetBet(spot)->SetAmount(Money{dollars, 0}, seat, 0);
            g_poBaccaratDisplay->RefreshBetStack(seat, spot);
        }
        for (int spot = 0; spot < BAC_SPOTS; ++spot) {
            const int seat = spot / 3;
            BaccaratBetArea* area = g_poBaccaratDisplay->GetBetArea(spot);
            ASSERT_GE(area->GetTopChipIndex(seat, 0), dollars == 30 ? 1 : 3) << spot;
            for (int i = 0; i <= area->GetTopChipIndex(seat, 0); ++i) {
                const Rect r = area->GetChip(seat, 0, i)->GetRect();
                for (const auto& [box, name] : printing)
                    EXPECT_FALSE(baclayout::Overlap(Box{r.left, r.top, r.right, r.bottom}, box))
                        << "spot " << spot << " chip " << i << " at " << r.left << ", " << r.top << " on "
                        << name;
            }
            if (dollars == 30) EXPECT_EQ(area->GetChipStepY(seat, 0), -4) << spot;
        }
        Screenshot(("baccarat-tall-" + std::to_string(dollars)).c_str());
    }
}

// The arrow that marks the player's turn by the name plate lies off the
// table's printed name and terms.
TEST_F(BaccaratSession, TheTurnMarkerAtThePlayersSeatLeavesTheTermsInSight) {
    RoomInterface* game = m_poShell->GetGame(ROOM_BACCARAT);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->HandleMenuCommand(5008, 3216000));
    ASSERT_TRUE(MyTurn());
    zelProp* marker = Table()->GetWaitIndicator();
    ASSERT_TRUE(marker && marker->IsVisible());
    const Rect r = marker->GetRect();
    const baclayout::Box& t = baclayout::kTerms;
    EXPECT_FALSE(baclayout::Overlap({r.left, r.top, r.right, r.bottom}, t))
        << "the arrow (" << r.left << ", " << r.top << ") - (" << r.right << ", " << r.bottom << ") lies on ("
        << t.left << ", " << t.top << ") - (" << t.right << ", " << t.bottom << ")";
}

} // namespace
