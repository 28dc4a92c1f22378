// The craps room in the casino, through the window's input: the coach, the
// results box and its check box, one seat's chips while its card is up, the
// settings page (tournament odds, help lines), the menus, the keys and the
// tutorial; and the table's registry entry: open, its block, its menus and
// commands and its part of the statistics.
#include "tests/games/craps/CrapsRoomFixture.h"

#include "casino/CasinoStatistics.h"
#include "casino/TutorialDialog.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsRoomInterface.h"
#include "games/craps/CrapsSettings.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace crapstest {
namespace {

class CrapsRoom : public CrapsRoomFixture {
protected:
    CrapsRoom() {
        m_uSeed = 3;
        m_bAlone = true;
        m_bAnimations = false;
        m_iBoxAnswer = ZID_NO; // Tess lets the house throw
    }
    ::CrapsRoom* Open() {
        MakeCasino();
        return EnterTable();
    }
    std::vector<uint8_t> BlockOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        const uint8_t* b = probe.GetGameSpecificSettings(ROOM_CRAPS);
        if (!b || probe.GetGameSpecificSettingsSize(ROOM_CRAPS) != CRAPS_OPTIONS_SIZE) return {};
        return std::vector<uint8_t>(b, b + CRAPS_OPTIONS_SIZE);
    }
};

TEST_F(CrapsRoom, TheCoachSpeaksOncePerRoll) {
    CasinoPlayer* me = nullptr;
    MakeCasino();
    me = GetPlayer(0);
    me->SetTutorialSwitch(true, ROOM_CRAPS);
    me->SetCoachingSwitch(true, ROOM_CRAPS);
    ASSERT_NE(EnterTable(), nullptr);
    TutorialDialog* tutorial = GetTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    for (int roll = 0; roll < 2; ++roll) {
        SCOPED_TRACE(roll);
        ASSERT_TRUE(MyTurn());
        EXPECT_EQ(tutorial->GetStepCount(), 11);
        // Nothing bet on a come-out: the coach holds the human back once and says why.
        FinishBetting();
        EXPECT_TRUE(g_poFinishedBettingDialog && g_poFinishedBettingDialog->IsOpen());
        EXPECT_EQ(S().coachingShown, 1);
        EXPECT_TRUE(tutorial->IsExpanded());
        EXPECT_STREQ(tutorial->StepText(0), GetString(STR_CRAPS_COACH_COME_OUT));
        EXPECT_STREQ(tutorial->StepTitle(1), GetString(STR_CRAPS_COACH_NEXT_TITLE));
        // The second press ends the betting: nothing on the table, the roll sat out.
        FinishBetting();
        EXPECT_EQ(me->sitsOut, 1);
        NextThrow(2, 5); // a come-out 7, so the next roll is a come-out too
        ASSERT_TRUE(ResultsUp());
        EXPECT_EQ(S().coachingShown, 1);
        NextRound();
    }
}

TEST_F(CrapsRoom, TheResultsBoxTickedTurnsItselfOffOnDisc) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(MyTurn());
    EXPECT_TRUE(S().GetShowResults());
    FinishBetting();
    ASSERT_TRUE(ResultsUp());
    zelCheckBox* box = g_poFinishedViewingResultsDialog->FindCheckBox(1);
    ASSERT_NE(box, nullptr);
    Click(box);
    EXPECT_TRUE(box->IsChecked());
    NextRound();
    EXPECT_FALSE(S().GetShowResults());
    EXPECT_EQ(BlockOnDisc().at(CRAPS_OPTION_SHOW_RESULTS), 0);
    // The next roll goes from its settlement to the next betting without the box.
    ASSERT_TRUE(MyTurn());
    FinishBetting();
    bool shown = false;
    const int32_t rolls = S().rollCount;
    ASSERT_TRUE(PassUntil([&] {
        shown |= g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen();
        return S().rollCount > rolls && S().GetCurrentSeat() == 0;
    }));
    EXPECT_FALSE(shown);
}

TEST_F(CrapsRoom, ARoomScriptStateOutsideOneToThreeAssertsAndDoesNothing) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(MyTurn());
    const int32_t rolls = S().rollCount;
    zeltest::LogCapture log;
    Table()->GetRoomScript()->SetState(7);
    EXPECT_TRUE(log.Contains("Assert: false"));
    EXPECT_EQ(S().rollCount, rolls);
    EXPECT_EQ(S().GetCurrentSeat(), 0);
}

TEST_F(CrapsRoom, TheMenusTheKeysAndTheRollCommand) {
    ::CrapsRoom* room = Open();
    ASSERT_NE(room, nullptr);
    // The table's own menu, Game, between Options and Help and clear of the strip.
    zelMenuButton* game = room->FindMenuButton(MENU_CRAPS);
    ASSERT_NE(game, nullptr);
    EXPECT_GT(game->GetViewX(), room->FindMenuButton(MENU_TABLE_OPTIONS)->GetViewX());
    EXPECT_GT(room->FindMenuButton(MENU_TABLE_HELP)->GetViewX(), game->GetViewX());
    EXPECT_LE(room->FindMenuButton(MENU_TABLE_HELP)->GetRect().right, 236);
    Click(game);
    ASSERT_TRUE(room->IsMenuOpen(MENU_CRAPS));
    zelMenuItem* roll = room->FindMenu(MENU_CRAPS)->FindItem(CMD_CRAPS_ROLL);
    ASSERT_NE(roll, nullptr);
    EXPECT_FALSE(roll->IsEnabled()); // no dice in a human's hand yet
    Click(game);
    // The file menu: the loan, not the shell's player and save commands, no
    // separator first or doubled, Quit last; the help menu with the tutorial.
    auto items = [room](int32_t menuId) {
        zelMenu* menu = room->CreateMenu(menuId, MENU_POPUP, 0);
        std::vector<int32_t> ids;
        for (int32_t i = 0; menu && i < menu->GetItemCount(); ++i)
            ids.push_back(menu->GetItem(i)->GetId());
        return ids;
    };
    auto has = [](const std::vector<int32_t>& ids, int32_t id) {
        return std::count(ids.begin(), ids.end(), id) > 0;
    };
    const std::vector<int32_t> file = items(MENU_TABLE_FILE);
    ASSERT_GT(file.size(), 1u);
    EXPECT_TRUE(has(file, CMD_LOAN));
    for (int32_t gone : {CMD_CHANGE_PLAYER, CMD_PAUSE, CMD_SAVE, CMD_RESTORE})
        EXPECT_FALSE(has(file, gone)) << gone;
    EXPECT_EQ(file.back(), CMD_QUIT);
    EXPECT_NE(file.front(), MENU_SEPARATOR);
    for (size_t i = 1; i < file.size(); ++i)
        EXPECT_FALSE(file[i] == MENU_SEPARATOR && file[i - 1] == MENU_SEPARATOR) << i;
    const std::vector<int32_t> help = items(MENU_TABLE_HELP);
    EXPECT_TRUE(has(help, CMD_CASINO_TUTORIAL));
    EXPECT_TRUE(has(help, CMD_CASINO_TUTORIAL_SWITCH));
    EXPECT_TRUE(has(help, CMD_GETTING_STARTED));

    // Tess takes the dice: the command comes on with the hand, r throws once.
    m_iBoxAnswer = ZID_YES;
    S().shooterChosen = 0;
    ASSERT_TRUE(MyTurn());
    m_oEvents.Type("r");
    Pass(2);
    EXPECT_EQ(S().rollCount, 0); // no hand, no throw
    TakeChip(1);
    ClickSpot(0);
    FinishBetting();
    ASSERT_TRUE(HandUp());
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_CRAPS_ROLL));
    m_oEvents.Type("r");
    Pass();
    m_oEvents.Type("r");
    Pass();
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_CRAPS_ROLL));
    ASSERT_TRUE(PassUntil([this] { return S().rolled == 1; }, 200));
    ASSERT_TRUE(ResultsUp());
    EXPECT_EQ(S().rollCount, 1);
}

TEST_F(CrapsRoom, TheTutorialsTopicsAndWhatItLights) {
    MakeCasino();
    GetPlayer(0)->SetTutorialSwitch(true, ROOM_CRAPS);
    ASSERT_NE(EnterTable(), nullptr);
    ASSERT_TRUE(MyTurn());
    TutorialDialog* tutorial = GetTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->GetStepCount(), 11);
    // The first two rows are the coach's while Tess bets: what the bet is, and the next one.
    const int32_t titles[11] = {STR_BETS_IN_TITLE,
                                STR_CRAPS_COACH_NEXT_TITLE,
                                3200009,
                                3202037,
                                3202039,
                                3202041,
                                3200014,
                                3200017,
                                3200018,
                                3200028,
                                3200026};
    for (int i = 0; i < 11; ++i)
        EXPECT_STREQ(tutorial->StepTitle(i), GetString(titles[i])) << i;
    EXPECT_STREQ(tutorial->StepText(0), GetString(STR_CRAPS_COACH_COME_OUT));
    ASSERT_NO_FATAL_FAILURE(ExpectTutorialTitlesOnOneLine(tutorial));
    // The t key lights the line bets on a come-out.
    m_oEvents.Type("t");
    Pass(2);
    auto lit = [this](int area) {
        zelProp* light = D().GetArea(area)->GetShownHighlight();
        return light && light->IsVisible();
    };
    EXPECT_TRUE(lit(0) && lit(1) && lit(2) && lit(3));
    EXPECT_FALSE(lit(4));
    // With a point and a pass line bet: the come boxes and the come bet on 9, and the odds badge at Tess.
    D().StopHighlights();
    S().point = 6;
    S().GetBetOfType(CRAPS_PASS)->SetAmount(Money{10, 0}, 0, 0);
    S().GetBetOfType(CRAPS_COME_NUMBER + 4)->SetAmount(Money{10, 0}, 0, 0);
    Table()->StartTutorial(false);
    EXPECT_TRUE(lit(4) && lit(5) && lit(41));
    EXPECT_FALSE(lit(0));
    zelProp* odds = D().GetArea(1)->GetOddsBadge();
    ASSERT_NE(odds, nullptr);
    EXPECT_TRUE(odds->IsVisible());
    EXPECT_EQ(odds->GetX() + odds->GetWidth() / 2, SpotX(1, 0));
    // Odds already behind the line: no badge over them. A don't pass bet gets
    // the badge on its own odds, the pass line's stays dark.
    zelProp* layOdds = D().GetArea(3)->GetOddsBadge();
    ASSERT_NE(layOdds, nullptr);
    S().GetBetOfType(CRAPS_PASS_ODDS)->SetAmount(Money{20, 0}, 0, 0);
    Table()->StartTutorial(false);
    EXPECT_FALSE(odds->IsVisible());
    EXPECT_FALSE(layOdds->IsVisible());
    S().ClearSeatBets(0);
    S().GetBetOfType(CRAPS_DONT_PASS)->SetAmount(Money{10, 0}, 0, 0);
    Table()->StartTutorial(false);
    EXPECT_FALSE(odds->IsVisible());
    EXPECT_TRUE(layOdds->IsVisible());
    EXPECT_EQ(layOdds->GetX() + layOdds->GetWidth() / 2, SpotX(3, 0));
    S().ClearSeatBets(0);
    S().point = 0;
}

TEST_F(CrapsRoom, TheSettingsPageItsHelpAndATournamentsFixedOdds) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(MyTurn());
    Table()->OpenSettingsDialog(SETTINGS_GAME_TAB);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    zelDropListButton* odds = g_poSettingsDialog->FindDropListButton(CRAPS_SETTINGS_ODDS);
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->GetSelectedIndex(), 1); // double odds for a new player
    zelText* help = g_poSettingsDialog->FindText(CRAPS_SETTINGS_HELP);
    zelGroupBox* frame = g_poSettingsDialog->FindGroupBox(CRAPS_SETTINGS_HELP_GROUP);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(frame, nullptr);
    // Each help line, centred on its text's box, ends above the help frame's bottom edge.
    auto insideFrame = [help, frame] {
        const Rect r = help->GetRect();
        return r.top + (r.bottom - r.top + help->GetWrappedHeight()) / 2 <= frame->GetRect().bottom - 2;
    };
    const bool on[6] = {true, true, true, false, true, false};
    for (int i = 0; i < 6; ++i) {
        zelCheckBox* box = g_poSettingsDialog->FindCheckBox(CRAPS_SETTINGS_FIRST_CHECK + i);
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->IsChecked(), on[i]) << i;
        // The help line says what the box under the pointer does.
        MoveTo(g_poSettingsDialog->GetX() + box->GetRect().left + 8,
               g_poSettingsDialog->GetY() + box->GetRect().top + 8);
        EXPECT_STREQ(help->GetText(), GetString(STR_CRAPS_HELP_FULL_ODDS + i)) << i;
        EXPECT_TRUE(insideFrame()) << help->GetText();
    }
    MoveTo(g_poSettingsDialog->GetX() + odds->GetRect().left + 8,
           g_poSettingsDialog->GetY() + odds->GetRect().top + 8);
    EXPECT_STREQ(help->GetText(), GetString(STR_CRAPS_HELP_ODDS));
    EXPECT_TRUE(insideFrame()) << help->GetText();
    Screenshot("craps-settings");
    // Five times odds and nobody shooting, kept in the profile.
    odds->Select(3, false);
    Click(g_poSettingsDialog->FindCheckBox(CRAPS_SETTINGS_FIRST_CHECK + 3));
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    EXPECT_EQ(g_poSettingsDialog, nullptr);
    EXPECT_EQ(S().GetOddsMultiple(), 5);
    const std::vector<uint8_t> block = BlockOnDisc();
    ASSERT_EQ(block.size(), size_t(CRAPS_OPTIONS_SIZE));
    EXPECT_EQ(block[CRAPS_OPTION_ODDS_INDEX], 3);
    EXPECT_EQ(block[CRAPS_OPTION_NO_SHOOTER], 1);

    // In a tournament the odds read 2x and the come-out option is off; neither can change.
    uint8_t* mine = GetPlayer(0)->GetGameSpecificSettings(ROOM_CRAPS);
    mine[CRAPS_OPTION_BETS_WORKING] = 1;
    m_poShell->SetTournamentInProgress(true);
    EXPECT_EQ(S().GetOddsMultiple(), 2);
    EXPECT_FALSE(S().GetBetsWorking());
    ASSERT_TRUE(MyTurn());
    Table()->OpenSettingsDialog(SETTINGS_GAME_TAB);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    odds = g_poSettingsDialog->FindDropListButton(CRAPS_SETTINGS_ODDS);
    EXPECT_EQ(odds->GetSelectedIndex(), 1);
    EXPECT_FALSE(odds->IsEnabled());
    zelCheckBox* working = g_poSettingsDialog->FindCheckBox(CRAPS_SETTINGS_FIRST_CHECK + 5);
    EXPECT_FALSE(working->IsChecked());
    EXPECT_FALSE(working->IsEnabled());
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    m_poShell->SetTournamentInProgress(false);
    EXPECT_EQ(S().GetOddsMultiple(), 5);
}

// ---------------------------------------------------------------- the registry entry

class CrapsRegistry : public CrapsRoom {};

TEST_F(CrapsRegistry, TheEntryIsOpenWithItsBlock) {
    MakeCasino();
    auto* entry = dynamic_cast<CrapsRoomInterface*>(m_poShell->GetGame(ROOM_CRAPS));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsOpen());
    EXPECT_STREQ(entry->GetName(), "Craps");
    EXPECT_STREQ(entry->GetKey(), "Craps");
    EXPECT_EQ(entry->GetNumberOfSeats(), 4);
    int32_t limits[7] = {};
    entry->GetDefaultOptions(limits, 0);
    EXPECT_EQ(std::vector<int32_t>(limits, limits + 7), (std::vector<int32_t>{4, 1, 4, 1, 4, 0, 3}));
    EXPECT_EQ(entry->GetSizeOfGameSpecificSettings(), 24);
    // A new profile: double odds, full odds at a click, the close-up, the
    // stickman talking, a shooter at the table, the results box, bets off on the come-out.
    EXPECT_EQ(BlockOnDisc(),
              (std::vector<uint8_t>{1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Clearing the statistics leaves the options and the reserved byte.
    std::vector<uint8_t> block = {4, 0, 0, 1, 1, 0, 1, 7, 9, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0};
    entry->ClearStatistics(block.data());
    EXPECT_EQ(block,
              (std::vector<uint8_t>{4, 0, 0, 1, 1, 0, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A damaged block reads its defaults, byte by byte.
    const CrapsSettings damaged(block.data());
    block[CRAPS_OPTION_ODDS_INDEX] = 9, block[CRAPS_OPTION_NO_SHOOTER] = 200;
    EXPECT_EQ(damaged.GetOption(CRAPS_OPTION_ODDS_INDEX), 1);
    EXPECT_EQ(damaged.GetOption(CRAPS_OPTION_NO_SHOOTER), 0);
    EXPECT_EQ(damaged.GetOption(CRAPS_OPTION_BETS_WORKING), 1);
    EXPECT_FALSE(CrapsSettings(block.data(), 20).IsValid());
}

TEST_F(CrapsRegistry, TheMenusAndWhatTheirCommandsDo) {
    MakeCasino();
    RoomInterface* entry = m_poShell->GetGame(ROOM_CRAPS);
    ASSERT_NE(entry, nullptr);
    const MenuItemDefinition* games = entry->GetFileMenuItems();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games[0].iId, 3202000);
    EXPECT_EQ(games[0].iSubMenuId, 3202000);
    const MenuDefinition* menus = entry->GetMenuDefinitions();
    ASSERT_NE(menus, nullptr);
    auto items = [menus](int32_t id) {
        std::vector<int32_t> out;
        for (const MenuDefinition* m = menus; m->iMenuId != -1; ++m)
            if (m->iMenuId == id)
                for (int i = 0; m->aiItems[i] != -1; ++i)
                    out.push_back(m->aiItems[i]);
        return out;
    };
    EXPECT_EQ(items(3202000), (std::vector<int32_t>{5008, 5009, 5010, 5011, -2, 5012}));
    EXPECT_EQ(items(3202001), (std::vector<int32_t>{3202002}));
    EXPECT_EQ(items(3202003), (std::vector<int32_t>{3202004, 3202005, 3202006, 3202007, 3202008}));
    const MenuItemDefinition* roll = nullptr;
    for (const MenuItemDefinition* d = entry->GetMenuItemDefinitions(); d->iId != -1; ++d)
        if (d->iId == CMD_CRAPS_ROLL) roll = d;
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->iTextNumber, STR_CRAPS_ROLL_ITEM);
    EXPECT_EQ(roll->cHotkey, 'R');

    // The stakes of the craps menu's tables, each entering the room.
    struct Stakes {
        int32_t command, minimum, maximum;
    } stakes[] = {{5008, 5, 1000}, {5009, 10, 2000}, {5010, 25, 3000}, {5011, 100, 1000000000}};
    for (const Stakes& s : stakes) {
        SCOPED_TRACE(s.command);
        ASSERT_TRUE(entry->HandleMenuCommand(s.command, MENU_CRAPS_TABLES));
        ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }, 20));
        EXPECT_EQ(Table()->GetMinimumBet(), s.minimum);
        EXPECT_EQ(Table()->GetMaximumBet(), s.maximum);
        // The largest chip of the rack is the maximum times the odds.
        EXPECT_EQ(Table()->GetMaximumCurrentBet(), std::min<int64_t>(int64_t(s.maximum) * 2, 1000000000));
        m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    }
    // The title from any other menu enters too; another command is not the entry's.
    EXPECT_TRUE(entry->HandleMenuCommand(3202000, 100011));
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_CRAPS);
    m_poShell->SetNewRoom(-1);
    EXPECT_FALSE(entry->HandleMenuCommand(5008, 3201000));
    EXPECT_FALSE(entry->HandleMenuCommand(3202002, 3202001));
}

TEST_F(CrapsRegistry, StatisticsGoToEachSeatPlayersOwnBlockAndAddUpAsMoney) {
    MakeCasino();
    ASSERT_NE(EnterTable(), nullptr);
    CasinoPlayer* bob = SeatHuman(2, "Bob", "user1.log");
    // Away from the table: Bob's visit, then his tournament, each in his own block.
    bob->SetRoomResult(Money{12, 50});
    Table()->UpdateStatisticsB(2);
    m_poShell->SetTournamentBuyIn(1000);
    m_poShell->SetTournamentInProgress(true);
    bob->SetBankroll(Money{1250, 0});
    Table()->UpdateStatisticsA(2);
    m_poShell->SetTournamentInProgress(false);
    for (const char* file : {"user1.log", "user0.log"}) {
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile(file));
        const CrapsSettings block(probe.GetGameSpecificSettings(ROOM_CRAPS),
                                  size_t(probe.GetGameSpecificSettingsSize(ROOM_CRAPS)));
        ASSERT_TRUE(block.IsValid()) << file;
        const bool isBob = std::string(file) == "user1.log";
        EXPECT_EQ(block.GetMoney(CRAPS_MONEY_RESULT), isBob ? (Money{12, 50}) : Money{}) << file;
        EXPECT_EQ(block.GetMoney(CRAPS_MONEY_TOURNAMENT_RESULT), isBob ? (Money{250, 0}) : Money{}) << file;
    }
    // The casino's totals: $100.50 and -$20.25 make $80.25; $0.75 and $0.50 carry into $1.25.
    struct Case {
        Money regular, tournament, total;
    } cases[] = {{{100, 50}, {-20, -25}, {80, 25}}, {{0, 75}, {0, 50}, {1, 25}}};
    auto* adder = dynamic_cast<CasinoStatisticsAdder*>(m_poShell->GetGame(ROOM_CRAPS));
    ASSERT_NE(adder, nullptr);
    for (const Case& c : cases) {
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile("user1.log"));
        CrapsSettings block(probe.GetGameSpecificSettings(ROOM_CRAPS), CRAPS_OPTIONS_SIZE);
        block.SetMoney(CRAPS_MONEY_RESULT, c.regular);
        block.SetMoney(CRAPS_MONEY_TOURNAMENT_RESULT, c.tournament);
        Money total, regular, tournament;
        adder->AddStatistics(&probe, &total, &regular, &tournament);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(regular, c.regular);
        EXPECT_EQ(tournament, c.tournament);
    }
}

} // namespace
} // namespace crapstest
