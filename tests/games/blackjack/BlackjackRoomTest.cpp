// The room and its registry entry with real input: the space bar's bet, the
// action dialog's keys and buttons, drags over the table, the click that
// hurries the deal, the stakes a leaving seat gets back in each phase of a
// round, the statistics and the games-menu commands.
#include "tests/games/blackjack/BlackjackRoomFixture.h"

#include "casino/BettingControls.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/TutorialDialog.h"
#include "games/blackjack/BlackjackActionDialog.h"
#include "games/blackjack/BlackjackCardCountDialog.h"
#include "games/blackjack/BlackjackInsuranceDialog.h"
#include "games/blackjack/BlackjackRoomInterface.h"
#include "games/blackjack/BlackjackSettings.h"
#include "shell/SettingsDialog.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelSlider.h"
#include "zellib/zelTab.h"
#include "zellib/zelText.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace bjtest {
namespace {

TEST(BlackjackFlickPad, TheDragsThatAct) {
    struct Case {
        const char* drag;
        int dx, dy;
        bool right, canSplit, canDouble, splitAces;
        int action;
    };
    const Case cases[] = {
        {"80 right, left button", 80, 0, false, true, true, false, BJ_STAND},
        {"80 left, left button", -80, 0, false, true, true, false, BJ_STAND},
        {"80 down, left button", 0, 80, false, true, true, false, BJ_HIT},
        {"80 down on split aces", 0, 80, false, true, true, true, -1},
        {"80 down, right button", 0, 80, true, false, true, false, BJ_DOUBLE},
        {"80 down, right button, no double", 0, 80, true, true, false, false, -1},
        {"80 right, right button", 80, 0, true, true, true, false, BJ_SPLIT},
        {"80 right, right button, no pair", 80, 0, true, false, true, false, -1},
        {"40 right", 40, 0, false, true, true, false, -1},
        {"40 down", 0, 40, false, true, true, false, -1},
        {"40 both ways", -40, 40, true, true, true, false, -1},
        {"60 up", 0, -60, false, true, true, false, -1},
        {"60 up, right button", 0, -60, true, true, true, false, -1},
        {"80 down and 80 right", 80, 80, false, true, true, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlickPad::ChooseAction(c.dx, c.dy, c.right, c.canSplit, c.canDouble, c.splitAces), c.action)
            << c.drag;
}

TEST(BlackjackEntry, TheRecordsItHandsOut) {
    BlackjackRoomInterface entry;
    EXPECT_EQ(entry.GetMenuBarButtonDesc(3201000), nullptr);
    const MenuBarButtonDesc* button = entry.GetMenuBarButtonDesc(BJ_MENU_ACTIONS);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->iMenuId, BJ_MENU_ACTIONS);
    EXPECT_EQ(entry.GetMenuBarButtonDesc(BJ_MENU_ACTIONS), button);
    EXPECT_EQ(entry.GetMenuBarButtonDesc(BJ_MENU_ACTIONS)->iPicture, button->iPicture);
    EXPECT_EQ(entry.GetSizeOfGameSpecificSettings(), 56);
    int32_t limits[NUM_PLAYER_LIMITS] = {};
    entry.GetDefaultOptions(limits, 0);
    const int32_t expected[NUM_PLAYER_LIMITS] = {4, 1, 4, 1, 4, 0, 3};
    EXPECT_EQ(memcmp(limits, expected, sizeof limits), 0);
    // The games menu's entry opens the table limits' submenu.
    const MenuItemDefinition* item = entry.GetFileMenuItems();
    EXPECT_EQ(item[0].iId, 3201000);
    EXPECT_EQ(item[0].iSubMenuId, 3201000);
    EXPECT_EQ(item[1].iId, -1);
    // The action menu's items with their hotkeys.
    const MenuItemDefinition* items = entry.GetMenuItemDefinitions();
    int found = 0;
    for (int i = 0; items[i].iId != -1; ++i) {
        if (items[i].iId == BJ_CMD_HIT) {
            EXPECT_EQ(items[i].cHotkey, 'H');
            ++found;
        }
        if (items[i].iId == BJ_CMD_DOUBLE) {
            EXPECT_EQ(items[i].iTextNumber, 3201029);
            ++found;
        }
        if (items[i].iId == 3201012) {
            EXPECT_EQ(items[i].iTextNumber, 3201161);
            ++found;
        }
    }
    EXPECT_EQ(found, 3);
}

class BlackjackRoomTest : public BlackjackRoomFixture {
protected:
    BlackjackRoom* Open() {
        MakeCasino();
        BlackjackRoom* room = EnterTable();
        EXPECT_NE(room, nullptr);
        return room;
    }
    bool MyBettingTurn() {
        return PassUntil([] {
            BlackjackState* s = g_poBlackjackState;
            return s && s->GetCurrentSeat() == 0 && s->GetBet(0)->CanAddChip();
        });
    }
    bool ActionDialogUp() {
        return PassUntil([] {
            return g_poBlackjackDisplay && g_poBlackjackDisplay->GetActionDialog() &&
                   g_poBlackjackDisplay->GetActionDialog()->IsOpen();
        });
    }
    BlackjackState& S() { return *g_poBlackjackState; }
    // The table at the player's betting turn, its settings dialog open on the game page.
    SettingsDialog* OpenGameSettings() {
        BlackjackRoom* room = Open();
        EXPECT_TRUE(MyBettingTurn());
        if (!room) return nullptr;
        room->OpenSettingsDialog(SETTINGS_GAME_TAB);
        Pass(2);
        return g_poSettingsDialog;
    }
};

TEST_F(BlackjackRoomTest, TheSpaceBarBetsTheMinimumOnlyInTheBettingTurn) {
    Open();
    CasinoShell* shell = GetCasinoShell();
    ASSERT_NE(shell, nullptr);
    // Seats 2, 0, 1, 3 and the dealer, twice: the player's 10-6 against a nine.
    Stack({10, 10, 10, 10, 10, 8, 6, 9, 10, 9});
    ASSERT_TRUE(MyBettingTurn());
    m_oEvents.Type(" ");
    Pass();
    EXPECT_EQ(S().GetBaseBet(0), (Money{shell->GetTableMinimum(), 0}));
    ASSERT_TRUE(ActionDialogUp());
    // No seat bets now: the space bar changes nothing.
    const Money before = S().GetBaseBet(0);
    m_oEvents.Type(" ");
    Pass();
    EXPECT_EQ(S().GetBaseBet(0), before);
}

TEST_F(BlackjackRoomTest, TheActionKeysFollowTheCommands) {
    Open();
    // The player's 10-6: no pair, so 'p' does nothing; 'h' hits, then 's' stands.
    Stack({10, 10, 10, 10, 10, 8, 6, 9, 10, 9, 2});
    ASSERT_TRUE(MyBettingTurn());
    m_oEvents.Type(" ");
    Pass();
    ASSERT_TRUE(ActionDialogUp());
    EXPECT_FALSE(Table()->IsMenuItemEnabled(BJ_CMD_SPLIT));
    EXPECT_TRUE(Table()->IsMenuItemEnabled(BJ_CMD_HIT));
    m_oEvents.Type("p");
    Pass(3);
    EXPECT_EQ(S().GetNumHands(0), 1);
    EXPECT_NE(g_poBlackjackDisplay->GetActionDialog(), nullptr);
    m_oEvents.Type("h");
    Pass();
    EXPECT_EQ(g_poBlackjackDisplay->GetActionDialog(), nullptr);
    ASSERT_TRUE(ActionDialogUp());
    EXPECT_EQ(S().GetNumCardsPlayerHasInHand(0), 3);
    EXPECT_EQ(S().GetHandTotal(0), 18);
    // Three cards: no double any more.
    EXPECT_FALSE(g_poBlackjackDisplay->GetActionDialog()->FindButton(BJ_DOUBLE)->IsEnabled());
    m_oEvents.Type("s");
    Pass();
    EXPECT_TRUE(PassUntil([&] { return S().GetHandResult(0, 0) != BJ_OPEN; }, 3000));
    // 18 against the dealer's 19.
    EXPECT_EQ(S().GetHandResult(0, 0), BJ_LOST);
}

// The tutorial's hint, by its key and by the Help menu, lights the advised
// button itself, wherever the dialog was put. The bet has no hint: the menu
// offers one only at the player's turn to act.
TEST_F(BlackjackRoomTest, TheHintLightsTheAdvisedButton) {
    Open();
    // The player's 10-2 against a nine: hit.
    Stack({10, 10, 10, 10, 10, 8, 2, 9, 10, 9, 2});
    ASSERT_TRUE(MyBettingTurn());
    EXPECT_FALSE(Table()->IsMenuItemEnabled(CMD_CASINO_TUTORIAL));
    m_oEvents.Type(" ");
    Pass();
    ASSERT_TRUE(ActionDialogUp());
    ASSERT_TRUE(Table()->IsMenuItemEnabled(CMD_CASINO_TUTORIAL));
    BlackjackActionDialog* dialog = g_poBlackjackDisplay->GetActionDialog();
    m_oEvents.Type("t");
    Pass();
    zelView* light = dialog->FindView(0);
    ASSERT_NE(light, nullptr);
    zelButton* hit = dialog->FindButton(BJ_HIT);
    // Centred on the button, to a pixel or two.
    auto onHit = [hit](zelView* v) {
        const Rect a = v->GetRect(), b = hit->GetRect();
        return std::abs((a.left + a.right) - (b.left + b.right)) <= 4 &&
               std::abs((a.top + a.bottom) - (b.top + b.bottom)) <= 4;
    };
    EXPECT_TRUE(onHit(light));
    // From the menu, on a dialog opened afresh.
    dialog->DeleteView(light, 0);
    Table()->HandleCommand(CMD_CASINO_TUTORIAL, MENU_TABLE_HELP);
    Pass();
    ASSERT_NE(dialog->FindView(0), nullptr);
    EXPECT_TRUE(onHit(dialog->FindView(0)));
}

TEST_F(BlackjackRoomTest, ADragDownWithTheLeftButtonHits) {
    Open();
    Stack({10, 10, 10, 10, 10, 8, 6, 9, 10, 9, 2});
    ASSERT_TRUE(MyBettingTurn());
    m_oEvents.Type(" ");
    Pass();
    ASSERT_TRUE(ActionDialogUp());
    ASSERT_NE(g_poBlackjackDisplay->GetFlickPad(), nullptr);
    // On the felt, away from the dialog, the circles and the characters: 90 pixels down.
    m_oEvents.MoveTo(150, 100);
    m_oEvents.Button(150, 100, false, true);
    Pass();
    m_oEvents.MoveTo(150, 190);
    m_oEvents.Button(150, 190, false, false);
    Pass();
    EXPECT_EQ(g_poBlackjackDisplay->GetFlickPad(), nullptr);
    ASSERT_TRUE(ActionDialogUp());
    EXPECT_EQ(S().GetNumCardsPlayerHasInHand(0), 3);
}

TEST_F(BlackjackRoomTest, AClickWhileTheArmDealsHurriesTheCards) {
    Open();
    ASSERT_TRUE(MyBettingTurn());
    m_oEvents.Type(" ");
    Pass();
    // The arm reaches for the shoe.
    ASSERT_TRUE(PassUntil([] { return g_poBlackjackDisplay->IsArmVisible(); }, 600));
    EXPECT_EQ(S().hurry, 0);
    Click(600, 200);
    EXPECT_EQ(S().hurry, 1);
    // The rest of the deal comes without the arm, and the next deal animates again.
    ASSERT_TRUE(PassUntil([&] { return S().GetNumCardsOnTable(BJ_DEALER) == 2; }, 200));
    EXPECT_TRUE(PassUntil([&] { return S().hurry == 0; }, 60));
}

TEST_F(BlackjackRoomTest, ALeavingSeatGetsBackWhatIsStillInPlay) {
    Open();
    // The player's 10-6 against a ten up with a six under it.
    Stack({10, 10, 10, 10, 6, 8, 6, 9, 10, 10, 5});
    ASSERT_TRUE(MyBettingTurn());
    CasinoPlayer* me = GetPlayer(0);
    m_oEvents.Type(" ");
    Pass();
    const int32_t stake = S().GetBaseBet(0).dollars;
    ASSERT_TRUE(ActionDialogUp());
    // Mid-round: the whole stake is unsettled.
    Money onTable;
    Table()->AddPlayerMoneyInPlay(0, &onTable);
    EXPECT_EQ(onTable, (Money{stake, 0}));
    const Money bankroll = me->GetBankroll();
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), (bankroll + Money{stake, 0}));
    EXPECT_FALSE(S().HasBetOnTable(0));
    // Again: nothing more comes back.
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), (bankroll + Money{stake, 0}));
}

TEST_F(BlackjackRoomTest, TheFileMenuHasNoSaveAndTheGamesMenuEntersTheTable) {
    Open();
    BlackjackRoomInterface entry;
    CasinoShell* shell = GetCasinoShell();
    shell->SetTableMinimum(25);
    g_iPendingGameRoom = -1;
    // A command of the table's submenu that is no table limit enters without changing it.
    EXPECT_TRUE(entry.HandleMenuCommand(3201099, 3201000));
    EXPECT_EQ(shell->GetTableMinimum(), 25);
    EXPECT_TRUE(entry.HandleMenuCommand(5009, 3201000));
    EXPECT_EQ(shell->GetTableMinimum(), 10);
    EXPECT_FALSE(entry.HandleMenuCommand(3201002, 3201001));
    EXPECT_FALSE(Table()->CanSaveGame());
    EXPECT_FALSE(Table()->HasSaveState());
}

TEST_F(BlackjackRoomTest, TheBlockAndItsStatisticsInTheProfile) {
    MakeCasino();
    BlackjackRoomInterface entry;
    uint8_t block[BLACKJACK_SETTINGS_SIZE];
    memset(block, 0xAA, sizeof block);
    entry.WriteDefaultSettings(block);
    const uint8_t defaults[14] = {0, 2, 80, 1, 0, 0, 1, 1, 0, 4, 1, 1, 0, 1};
    EXPECT_EQ(memcmp(block, defaults, 14), 0);
    BlackjackSettings s(block);
    s.SetMoney(BJ_MONEY_RESULT, Money{1, 50});
    s.SetMoney(BJ_MONEY_TOURNAMENT_RESULT, Money{1, 50});
    s.SetMoney(BJ_MONEY_COUNT_ZERO, Money{7, 0});
    // $1.50 and $1.50: three dollars overall, the cents carried.
    CasinoPlayer* p = GetPlayer(0);
    uint8_t* mine = p->GetGameSpecificSettings(ROOM_BLACKJACK);
    ASSERT_NE(mine, nullptr);
    memcpy(mine, block, sizeof block);
    Money total{10, 0}, atTables{}, inTournaments{};
    entry.AddStatistics(p, &total, &atTables, &inTournaments);
    EXPECT_EQ(total, (Money{13, 0}));
    EXPECT_EQ(atTables, (Money{1, 50}));
    EXPECT_EQ(inTournaments, (Money{1, 50}));
    // Clearing the statistics leaves bytes 0-15.
    uint8_t before[16];
    memcpy(before, block, 16);
    entry.ClearStatistics(block);
    EXPECT_EQ(memcmp(block, before, 16), 0);
    for (int i = 16; i < BLACKJACK_SETTINGS_SIZE; ++i)
        EXPECT_EQ(block[i], 0) << i;
}

// A tab switch hides every control of the page left, the slider's thumb with
// its ruler, and shows them all again on the way back.
TEST_F(BlackjackRoomTest, ThePlayersTabHidesTheGamePagesSliderWhole) {
    SettingsDialog* d = OpenGameSettings();
    ASSERT_NE(d, nullptr);
    zelTabGroup* tabs = d->FindTabGroup(0);
    ASSERT_NE(tabs, nullptr);
    zelTab* game = tabs->FindById(SETTINGS_GAME_TAB);
    ASSERT_TRUE(game && game->GetPage() && tabs->FindById(SETTINGS_PLAYERS_TAB));
    zelSlider* slider = d->FindSlider(BJ_SETTINGS_PENETRATION);
    ASSERT_NE(slider, nullptr);
    for (bool onGame : {false, true, false}) {
        SCOPED_TRACE(onGame ? "game page" : "players page");
        Click(tabs->FindById(onGame ? SETTINGS_GAME_TAB : SETTINGS_PLAYERS_TAB));
        Pass(2);
        EXPECT_EQ(slider->IsShown(), onGame);
        EXPECT_EQ(slider->GetRuler()->IsShown(), onGame);
        EXPECT_EQ(slider->GetThumb()->IsShown(), onGame);
        for (int32_t i = 0; i < game->GetPage()->Size(); ++i)
            EXPECT_EQ(static_cast<zelFeature*>(game->GetPage()->At(i))->IsShown(), onGame) << i;
    }
    Click(d->FindButton(SETTINGS_CANCEL));
    EXPECT_EQ(g_poSettingsDialog, nullptr);
}

TEST_F(BlackjackRoomTest, TheSettingsPagePresetsThenCustomRules) {
    SettingsDialog* d = OpenGameSettings();
    ASSERT_NE(d, nullptr);
    auto* room = dynamic_cast<BlackjackRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    zelDropListButton* rules = d->FindDropListButton(BJ_SETTINGS_RULES);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->GetSelectedIndex(), 0);
    EXPECT_EQ(d->FindDropListButton(BJ_SETTINGS_DECKS)->GetSelectedIndex(), 2);
    EXPECT_EQ(d->FindSlider(BJ_SETTINGS_PENETRATION)->GetValue(), 80);
    // A preset sets its rules; a rule changed by hand makes them custom, a display option does not.
    room->ApplyRulePreset(1);
    EXPECT_EQ(rules->GetSelectedIndex(), 1);
    EXPECT_EQ(d->FindDropListButton(BJ_SETTINGS_DECKS)->GetSelectedIndex(), 0);
    EXPECT_EQ(d->FindDropListButton(BJ_SETTINGS_SURRENDER)->GetSelectedIndex(), 1);
    EXPECT_TRUE(d->FindCheckBox(58)->IsChecked());
    EXPECT_FALSE(d->FindCheckBox(55)->IsChecked());
    zelCheckBox* totals = d->FindCheckBox(60);
    Click(totals);
    EXPECT_EQ(rules->GetSelectedIndex(), 1);
    // The help line names the box under the pointer.
    zelCheckBox* insurance = d->FindCheckBox(57);
    m_oEvents.MoveTo(d->GetX() + insurance->GetRect().left + 8, d->GetY() + insurance->GetRect().top + 8);
    Pass();
    EXPECT_STREQ(d->FindText(BJ_SETTINGS_HELP)->GetText(), GetString(3201036 + 7));
    Click(insurance);
    EXPECT_EQ(rules->GetSelectedIndex(), BLACKJACK_PRESET_CUSTOM);
    // OK while betting is open: stored, saved, and the shoe rebuilt for one deck.
    Click(d->FindButton(SETTINGS_OK));
    EXPECT_EQ(g_poSettingsDialog, nullptr);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    const uint8_t* block = probe.GetGameSpecificSettings(ROOM_BLACKJACK);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[BJ_RULE_PRESET], BLACKJACK_PRESET_CUSTOM);
    EXPECT_EQ(block[BJ_DECK_COUNT_INDEX], 0);
    EXPECT_EQ(block[BJ_INSURANCE], 0);
    EXPECT_EQ(block[BJ_SHOW_TOTALS], 0);
    EXPECT_EQ(block[BJ_DEALER_HITS_SOFT_17], 1);
    EXPECT_EQ(S().GetNumberOfDecks(), 1);
}

TEST_F(BlackjackRoomTest, ADeckChangeMidRoundWaitsForTheTableToClear) {
    BlackjackRoom* room = Open();
    Stack({10, 10, 10, 10, 10, 8, 6, 9, 10, 9, 2});
    ASSERT_TRUE(MyBettingTurn());
    m_oEvents.Type(" ");
    Pass();
    ASSERT_TRUE(ActionDialogUp());
    ASSERT_EQ(S().GetNumberOfDecks(), 4);
    room->OpenSettingsDialog(SETTINGS_GAME_TAB);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    g_poSettingsDialog->FindDropListButton(BJ_SETTINGS_DECKS)->Select(3, true);
    EXPECT_EQ(g_poSettingsDialog->FindDropListButton(BJ_SETTINGS_RULES)->GetSelectedIndex(),
              BLACKJACK_PRESET_CUSTOM);
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    EXPECT_EQ(S().GetNumberOfDecks(), 4);
    S().ClearTable();
    EXPECT_EQ(S().GetNumberOfDecks(), 6);
}

TEST_F(BlackjackRoomTest, APendingTournamentShowsItsRulesAndKeepsThePlayers) {
    BlackjackRoom* room = Open();
    ASSERT_TRUE(MyBettingTurn());
    BlackjackSettings mine(m_poShell->GetCurrentGameSettings(ROOM_BLACKJACK));
    mine.SetByte(BJ_DECK_COUNT_INDEX, 3);
    mine.SetByte(BJ_SPLIT_MODE, 2);
    GetCasinoShell()->SetTournamentEntered(true);
    room->OpenSettingsDialog(SETTINGS_GAME_TAB);
    Pass(2);
    SettingsDialog* d = g_poSettingsDialog;
    ASSERT_NE(d, nullptr);
    // The tournament's two decks and splitting, the rule controls locked, the options free.
    EXPECT_EQ(d->FindDropListButton(BJ_SETTINGS_DECKS)->GetSelectedIndex(), 1);
    EXPECT_EQ(d->FindDropListButton(BJ_SETTINGS_SPLITS)->GetSelectedIndex(), 1);
    EXPECT_FALSE(d->FindDropListButton(BJ_SETTINGS_DECKS)->IsEnabled());
    EXPECT_FALSE(d->FindCheckBox(55)->IsEnabled());
    EXPECT_TRUE(d->FindCheckBox(59)->IsEnabled());
    Click(d->FindCheckBox(59));
    room->ApplyGameSettingsPage(d, SETTINGS_HOOK_VALUE);
    // Only the option went into the block.
    EXPECT_EQ(mine.GetByte(BJ_DEALER_TALKS), 0);
    EXPECT_EQ(mine.GetByte(BJ_DECK_COUNT_INDEX), 3);
    EXPECT_EQ(mine.GetByte(BJ_SPLIT_MODE), 2);
    GetCasinoShell()->SetTournamentEntered(false);
}

TEST_F(BlackjackRoomTest, ClosingTheCountWindowTurnsItOffAndSaves) {
    Open();
    BlackjackSettings mine(m_poShell->GetCurrentGameSettings(ROOM_BLACKJACK));
    mine.SetByte(BJ_SHOW_CARD_COUNT, 1);
    ASSERT_TRUE(MyBettingTurn());
    g_poBlackjackDisplay->RefreshAll();
    BlackjackCardCountDialog* count = g_poBlackjackDisplay->GetCardCountDialog();
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->IsOpen());
    // A fresh four-deck shoe: sixteen aces to come.
    EXPECT_NE(std::string(count->FindText(3)->GetText()).find("16"), std::string::npos);
    Click(count->FindButton(0));
    EXPECT_EQ(g_poBlackjackDisplay->GetCardCountDialog(), nullptr);
    EXPECT_EQ(mine.GetByte(BJ_SHOW_CARD_COUNT), 0);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetGameSpecificSettings(ROOM_BLACKJACK)[BJ_SHOW_CARD_COUNT], 0);
}

// Every line the count window can show reads whole inside it, at its widest
// numbers, and the close box leaves the title alone.
TEST_F(BlackjackRoomTest, TheCountWindowShowsEachLineWhole) {
    Open();
    BlackjackSettings(m_poShell->GetCurrentGameSettings(ROOM_BLACKJACK)).SetByte(BJ_SHOW_CARD_COUNT, 1);
    ASSERT_TRUE(MyBettingTurn());
    g_poBlackjackDisplay->RefreshAll();
    BlackjackCardCountDialog* count = g_poBlackjackDisplay->GetCardCountDialog();
    ASSERT_NE(count, nullptr);
    char line[256];
    const struct {
        int text;
        int32_t message;
        int value;
    } lines[] = {
        {0, STR_BLACKJACK_COUNT_RUNNING, -124}, {1, STR_BLACKJACK_COUNT_TRUE, -24},
        {2, STR_BLACKJACK_COUNT_GOOD, 0},       {2, STR_BLACKJACK_COUNT_BAD, 0},
        {2, STR_BLACKJACK_COUNT_EVEN, 0},       {3, STR_BLACKJACK_ACES_MANY, 24},
        {3, STR_BLACKJACK_ACES_FEW, 24},        {3, STR_BLACKJACK_ACES_EVEN, 24},
    };
    for (const auto& l : lines) {
        zelText* text = count->FindText(l.text);
        ASSERT_NE(text, nullptr);
        snprintf(line, sizeof line, GetString(l.message), l.value);
        text->SetText(line);
        EXPECT_LE(text->GetTextWidth(), text->GetRect().Width()) << line;
        EXPECT_LE(text->GetRect().right, count->GetWidth()) << line;
    }
    zelText* title = count->GetTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_LE(title->GetRect().left + title->GetTextWidth(), count->FindButton(0)->GetRect().left);
}

TEST_F(BlackjackRoomTest, WithoutAnimationTheDealPlacesACardEveryFourTicks) {
    Open();
    // Animation off: the cards without the arm.
    ASSERT_TRUE(MyBettingTurn());
    GetPlayer(0)->GetGameSettings()->ucAnimations = 0;
    m_oEvents.Type(" ");
    Pass();
    ASSERT_TRUE(PassUntil([&] { return S().GetNumCardsOnTable() > 0; }, 100));
    std::vector<int> gaps;
    int last = S().GetNumCardsOnTable(), ticks = 0;
    while (S().GetNumCardsOnTable(BJ_DEALER) < 2 && ticks < 200) {
        Pass();
        ++ticks;
        if (S().GetNumCardsOnTable() != last) {
            gaps.push_back(ticks);
            ticks = 0;
            last = S().GetNumCardsOnTable();
        }
    }
    EXPECT_FALSE(g_poBlackjackDisplay->IsArmVisible());
    ASSERT_FALSE(gaps.empty());
    for (int g : gaps)
        EXPECT_EQ(g, 4);
}

// What the table shows of a seat's hands: its cards and its total tags.
std::vector<Rect> ShownHands(int position) {
    std::vector<Rect> shown;
    BlackjackPlayerDisplay* p = g_poBlackjackDisplay->GetPosition(position);
    for (int hand = 0; hand < BJ_MAX_HANDS; ++hand) {
        for (int i = 0; i < BJ_HAND_CARDS; ++i)
            if (zelView* card = p->GetCardView(hand, i); card && card->IsVisible())
                shown.push_back(card->GetRect());
        if (BetTag* tag = p->GetTotalTag(hand); tag && tag->IsVisible()) shown.push_back(tag->GetRect());
    }
    return shown;
}

int64_t Hidden(const Rect& panel, const std::vector<Rect>& areas) {
    int64_t hidden = 0;
    for (const Rect& a : areas)
        if (const Rect i = panel.Intersect(a); !i.IsEmpty()) hidden += int64_t(i.Width()) * i.Height();
    return hidden;
}

// The coach opens the panel by itself and it stays open. Without topics (the
// insurance question) it stays folded in its corner, over no hand; open at
// its tallest for the player's turn, it hides none of the coached player's
// cards and totals, the dealer's or the action dialog, and of the other
// seats' cards, totals and circles less than in its corner, where it covered
// the left seat's hand. The cards: seats 2, 0, 1, 3 and the dealer, twice.
class BlackjackCoachsPanel : public BlackjackRoomTest {
protected:
    void StartRound(const std::vector<int>& shoe) {
        Open();
        CasinoPlayer* me = GetPlayer(0);
        me->SetTutorialSwitch(true, ROOM_BLACKJACK);
        me->SetCoachingSwitch(true, ROOM_BLACKJACK);
        Stack(shoe);
        ASSERT_TRUE(MyBettingTurn());
        MoveTo(320, 200);
        ASSERT_TRUE(PassUntil([] { return !GetTutorialDialog()->IsExpanded(); }));
        m_corner = GetTutorialDialog()->GetRect();
        m_oEvents.Type(" ");
        Pass();
    }
    std::vector<Rect> OtherSeats() {
        std::vector<Rect> others;
        for (int seat = 1; seat < BJ_SEATS; ++seat) {
            const std::vector<Rect> hands = ShownHands(seat);
            others.insert(others.end(), hands.begin(), hands.end());
            others.push_back(g_poBlackjackDisplay->GetBetArea(seat)->GetRect());
        }
        return others;
    }
    Rect m_corner;
};

TEST_F(BlackjackCoachsPanel, AtAYesToInsuranceItStaysFoldedInItsCorner) {
    StartRound({10, 10, 10, 10, 9, 8, 7, 9, 10, 1});
    ASSERT_TRUE(PassUntil([] { return g_poBlackjackDisplay->GetInsuranceDialog() != nullptr; }, 3000));
    Click(g_poBlackjackDisplay->GetInsuranceDialog()->FindButton(0));
    TutorialDialog* tutorial = GetTutorialDialog();
    ASSERT_TRUE(tutorial->IsFirstShow());
    EXPECT_EQ(tutorial->GetLayoutCel(), 0);
    EXPECT_EQ(tutorial->GetRect(), m_corner);
    EXPECT_EQ(Hidden(m_corner, ShownHands(0)) + Hidden(m_corner, ShownHands(BJ_DEALER)) +
                  Hidden(m_corner, OtherSeats()),
              0);
}

TEST_F(BlackjackCoachsPanel, AtAStandOnSixteenAgainstANineItOpensClearOfTheHands) {
    StartRound({10, 10, 10, 10, 10, 8, 6, 9, 10, 9});
    ASSERT_TRUE(ActionDialogUp());
    m_oEvents.Type("s");
    Pass();
    TutorialDialog* tutorial = GetTutorialDialog();
    ASSERT_TRUE(tutorial->IsFirstShow());
    // The playing topics: the tallest panel the table opens.
    EXPECT_EQ(tutorial->GetLayoutCel(), 7);
    const Rect panel = tutorial->GetRect();
    const Rect inCorner(m_corner.left, m_corner.top, m_corner.left + panel.Width(),
                        m_corner.top + panel.Height());
    EXPECT_EQ(Hidden(panel, ShownHands(0)), 0);
    EXPECT_EQ(Hidden(panel, ShownHands(BJ_DEALER)), 0);
    // Ask the table for its action dialog now: the one from before the key may be gone.
    if (const zelDialogBox* action = g_poBlackjackDisplay->GetActionDialog(); action && action->IsOpen())
        EXPECT_TRUE(panel.Intersect(action->GetRect()).IsEmpty());
    BettingControls* rack = Table()->GetBettingControls();
    for (int i = 0; i < 4; ++i)
        if (zelButton* chip = rack->GetChipButton(i); chip && !chip->IsHidden())
            EXPECT_TRUE(panel.Intersect(chip->GetRect()).IsEmpty()) << "chip button " << i;
    EXPECT_LE(panel.bottom, m_poShell->GetMenuBarPosition().iY);
    EXPECT_GT(Hidden(inCorner, ShownHands(3)), 0);
    EXPECT_LT(Hidden(panel, OtherSeats()), Hidden(inCorner, OtherSeats()));
    // The topic's box came up beside the panel where it went.
    TutorialInfoBox* box = tutorial->GetInfoBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCurrentStep(), 1);
    EXPECT_GT(box->GetX(), panel.left);
    EXPECT_GE(box->GetY(), panel.top);
    // The stand carried out; the next bet folds the panel back into its corner.
    m_oEvents.Type("s");
    Pass();
    ASSERT_TRUE(PassUntil(
        [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); }, 6000));
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    MoveTo(320, 200);
    ASSERT_TRUE(PassUntil([&] { return !tutorial->IsExpanded(); }));
    EXPECT_EQ(tutorial->GetRect(), m_corner);
}

TEST_F(BlackjackRoomTest, TheCoachHoldsBackAFirstYesToInsurance) {
    Open();
    CasinoPlayer* me = GetPlayer(0);
    me->SetTutorialSwitch(true, ROOM_BLACKJACK);
    me->SetCoachingSwitch(true, ROOM_BLACKJACK);
    ASSERT_TRUE(GetCasinoShell()->IsCoachingOn(-1));
    // Seats 2, 0, 1, 3 and the dealer, twice: an ace up over a nine.
    Stack({10, 10, 10, 10, 9, 8, 7, 9, 10, 1});
    ASSERT_TRUE(MyBettingTurn());
    m_oEvents.Type(" ");
    Pass();
    ASSERT_TRUE(PassUntil([] { return g_poBlackjackDisplay->GetInsuranceDialog() != nullptr; }, 3000));
    BlackjackInsuranceDialog* dialog = g_poBlackjackDisplay->GetInsuranceDialog();
    Click(dialog->FindButton(0));
    // The coach speaks first: nothing is recorded, the dialog stays.
    EXPECT_EQ(g_poBlackjackDisplay->GetInsuranceDialog(), dialog);
    EXPECT_FALSE(S().GetSeatHands(0).insuranceTaken);
    Click(dialog->FindButton(0));
    EXPECT_EQ(g_poBlackjackDisplay->GetInsuranceDialog(), nullptr);
    EXPECT_TRUE(S().GetSeatHands(0).insuranceTaken);
    // The $5 minimum insures $2: the stakes go down in whole dollars.
    ASSERT_EQ(S().GetBaseBet(0), (Money{5, 0}));
    EXPECT_EQ(S().GetSeatHands(0).insuranceStake, (Money{2, 0}));
}

} // namespace
} // namespace bjtest
