// Roulette in the casino: its entry opens from the floor map and from the
// games menu (no more "not open yet"), the block of a new profile and of a
// damaged one, the menus and their commands, the menu bar clear of the
// strip's window, the statistics page and the casino's totals, the
// tutorial's topics, the croupier's lines in the data set, the limits a chip
// meets, and the room script's states.
#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoStatistics.h"
#include "casino/TournamentDialog.h"
#include "casino/TournamentStatusDialog.h"
#include "casino/TutorialDialog.h"
#include "games/roulette/RouletteGame.h"
#include "games/roulette/RouletteRoomInterface.h"
#include "shell/Room.h"
#include "shell/StatisticsDialog.h"
#include "tests/games/roulette/RouletteSessionFixture.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelMenu.h"
#include "zellib/zelText.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

class RouletteRoom : public roulettetest::RouletteSession {
protected:
    RouletteRoomInterface* Entry() {
        return dynamic_cast<RouletteRoomInterface*>(m_poShell->GetGame(ROOM_ROULETTE));
    }
    // The ids of a menu's items in order, -2 for a separator.
    std::vector<int32_t> Items(int32_t menuId) {
        std::vector<int32_t> ids;
        zelMenu* menu = Table()->FindMenu(menuId);
        for (int32_t i = 0; menu && i < menu->GetItemCount(); ++i)
            ids.push_back(menu->GetItem(i)->GetId());
        return ids;
    }
};

TEST_F(RouletteRoom, TheFloorMapsTableOpensTheRoom) {
    auto* floor = dynamic_cast<CasinoNavigationRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(floor, nullptr);
    // The $10 table on the floor.
    int area = 0, index = -1;
    ASSERT_TRUE(FindFloorTable(5009, &area, &index));
    floor->SetArea(area);
    floor->OnHotspot(FLOOR_FIRST_HOTSPOT + index);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    EXPECT_EQ(m_poShell->GetTableMinimum(), 10);
    EXPECT_TRUE(m_aBoxes.empty());
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_ROULETTE);
    ASSERT_TRUE(MyTurn());
}

// The turn arrow by each seat lies clear of the layout's printing, the
// columns' "2 to 1" at its right end among it, and on the screen.
TEST_F(RouletteRoom, TheTurnArrowCoversNoPrinting) {
    Enter();
    ASSERT_TRUE(MyTurn());
    // The printed layout with its frame, the wheel at the table's corner.
    casinotest::ExpectTurnArrowsClear(Table(), 4,
                                      {{29, 65, 516, 319}, {476, 71, 510, 215}, {42, 306, 168, 432}});
}

// A tournament's round counter stands at the top right of the screen; the
// board of the last numbers and its label end left of it.
TEST_F(RouletteRoom, TheTournamentCounterCoversNoneOfTheBoard) {
    Enter();
    ASSERT_TRUE(MyTurn());
    ShowTournamentStatusDialog();
    ASSERT_NE(g_poTournamentStatusDialog, nullptr);
    const int left = g_poTournamentStatusDialog->GetX(), top = g_poTournamentStatusDialog->GetY();
    const int right = left + g_poTournamentStatusDialog->GetWidth(),
              bottom = top + g_poTournamentStatusDialog->GetHeight();
    CloseTournamentStatusDialog();
    ASSERT_GT(right, left);
    const auto layout = zeltest::LoadBuiltPicture("roulette.prf", PIC_ROULETTE_LAYOUT);
    ASSERT_NE(layout, nullptr);
    std::string under;
    for (int y = top; y < bottom && under.empty(); ++y)
        for (int x = left; x < right && under.empty(); ++x)
            if (layout->IsOpaqueAt(0, 0, x - layout->GetXOffset(0, 0), y - layout->GetYOffset(0, 0), 32))
                under = std::to_string(x) + ", " + std::to_string(y);
    EXPECT_EQ(under, "");
}

TEST_F(RouletteRoom, TheGamesMenuOffersTheFourTablesAndTheTournament) {
    RouletteRoomInterface* entry = Entry();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsOpen());
    EXPECT_STREQ(entry->GetKey(), "Roulette");
    EXPECT_EQ(entry->GetNumberOfSeats(), 4);
    int32_t limits[NUM_PLAYER_LIMITS];
    entry->GetDefaultOptions(limits, 0);
    EXPECT_EQ(std::vector<int32_t>(limits, limits + NUM_PLAYER_LIMITS),
              (std::vector<int32_t>{4, 1, 4, 1, 4, 0, 3}));
    const MenuItemDefinition* games = entry->GetFileMenuItems();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games[0].iId, STR_TITLE_ROULETTE);
    EXPECT_EQ(games[0].iSubMenuId, MENU_ROULETTE_TABLES);
    const MenuDefinition* menus = entry->GetMenuDefinitions();
    ASSERT_EQ(menus[0].iMenuId, MENU_ROULETTE_TABLES);
    EXPECT_EQ(std::vector<int32_t>(menus[0].aiItems, menus[0].aiItems + 7),
              (std::vector<int32_t>{5008, 5009, 5010, 5011, -2, 5012, -1}));
    ASSERT_EQ(menus[1].iMenuId, MENU_ROULETTE);
    EXPECT_EQ(menus[1].aiItems[0], CMD_ROULETTE_REPEAT_BETS);
    EXPECT_EQ(menus[1].aiItems[1], -1);
    EXPECT_EQ(menus[2].iMenuId, -1);
    const MenuItemDefinition* item = entry->GetMenuItemDefinitions();
    while (item->iId != -1 && item->iId != CMD_ROULETTE_REPEAT_BETS)
        ++item;
    EXPECT_EQ(item->iTextNumber, STR_ROULETTE_REPEAT_ITEM);
    EXPECT_EQ(item->cHotkey, 'P');
    // The tables set the stakes and go in; the tournament opens its entry.
    const int32_t minimums[4] = {5, 10, 25, 100};
    for (int i = 0; i < 4; ++i) {
        m_poShell->SetNewRoom(-1);
        EXPECT_TRUE(entry->HandleMenuCommand(5008 + i, MENU_ROULETTE_TABLES));
        EXPECT_EQ(m_poShell->GetTableMinimum(), minimums[i]);
        EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_ROULETTE);
    }
    m_poShell->SetNewRoom(-1);
    EXPECT_TRUE(entry->HandleMenuCommand(5012, MENU_ROULETTE_TABLES));
    ASSERT_NE(g_poTournamentDialog, nullptr);
    EXPECT_EQ(g_poTournamentDialog->GetRoom(), ROOM_ROULETTE);
    g_poTournamentDialog->OnButton(1);
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    // The title from any other menu goes in; other commands are not roulette's.
    EXPECT_TRUE(entry->HandleMenuCommand(STR_TITLE_ROULETTE, MENU_CASINO));
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_ROULETTE);
    EXPECT_FALSE(entry->HandleMenuCommand(3202000, MENU_CASINO));
    EXPECT_TRUE(m_aBoxes.empty());
}

TEST_F(RouletteRoom, TheTablesMenusAndItsOwnButton) {
    Enter();
    ASSERT_TRUE(MyTurn());
    ::RouletteRoom* room = Table();
    // Game, between Options and Help, clear of the strip's window.
    zelMenuButton* button = room->FindMenuButton(MENU_ROULETTE);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetView(), PIC_MENU_BAR_GAME);
    EXPECT_GT(button->GetViewX(), room->FindMenuButton(MENU_TABLE_OPTIONS)->GetViewX());
    EXPECT_GT(room->FindMenuButton(MENU_TABLE_HELP)->GetViewX(), button->GetViewX());
    EXPECT_LE(room->FindMenuButton(MENU_TABLE_HELP)->GetRect().right, 236);
    EXPECT_EQ(Items(MENU_ROULETTE), (std::vector<int32_t>{CMD_ROULETTE_REPEAT_BETS}));
    // File: the loan, Quit last, no separator first or twice.
    Click(room->FindMenuButton(MENU_TABLE_FILE));
    EXPECT_EQ(Items(MENU_TABLE_FILE), (std::vector<int32_t>{CMD_LOAN, -2, CMD_STATISTICS, -2, CMD_QUIT}));
    Click(room->FindMenuButton(MENU_TABLE_FILE));
    // Help: the tutorial's switch first, no getting started.
    Click(room->FindMenuButton(MENU_TABLE_HELP));
    EXPECT_EQ(Items(MENU_TABLE_HELP),
              (std::vector<int32_t>{CMD_CASINO_TUTORIAL_SWITCH, -2, CMD_GAME_HELP, CMD_HELP}));
    // No saved games at this table.
    EXPECT_FALSE(room->CanSaveGame());
    EXPECT_FALSE(room->HasSaveState());
}

// The strip's window is a gold bezel on the wooden rail: every label of the
// menu bar, Game among them, ends on the wood before it.
TEST_F(RouletteRoom, TheMenuBarsLabelsEndBeforeTheStripsWindow) {
    Enter();
    ASSERT_TRUE(MyTurn());
    ::RouletteRoom* room = Table();
    MenuFrame* strip = room->GetMenuFrame();
    ASSERT_NE(strip, nullptr);
    const TSprite* sprite = strip->GetSprite();
    ASSERT_NE(sprite, nullptr);
    const int loop = strip->GetLoop(), cel = strip->GetCel();
    // Along the top of the bezel, above the studs beside it and the display in it.
    const int row = 3;
    auto brass = [&](int x) {
        uint32_t colour = 0;
        int kind = 0;
        sprite->GetPixel(loop, cel, x, row, &colour, &kind);
        return (colour >> 8 & 0xFF) > 110; // the rail is brown
    };
    int window = 0, run = 0;
    for (int x = 0; x < sprite->GetWidth(loop, cel) && run < 8; ++x) {
        run = brass(x) ? run + 1 : 0;
        window = x - run + 1;
    }
    window += strip->GetViewX() + sprite->GetXOffset(loop, cel);
    ASSERT_LT(window, 400) << "no window on the rail";
    const int32_t labels[] = {MENU_TABLE_FILE, MENU_TABLE_CASINO, MENU_TABLE_OPTIONS, MENU_ROULETTE,
                              MENU_TABLE_HELP};
    for (int32_t id : labels) {
        zelMenuButton* b = room->FindMenuButton(id);
        ASSERT_NE(b, nullptr) << id;
        EXPECT_LE(b->GetRect().right, window) << id;
    }
}

TEST_F(RouletteRoom, TheBlockOfANewProfileAndOfADamagedOne) {
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_ROULETTE), ROULETTE_SETTINGS_SIZE);
    const uint8_t* b = probe.GetGameSpecificSettings(ROOM_ROULETTE);
    EXPECT_EQ(std::vector<uint8_t>(b, b + ROULETTE_SETTINGS_SIZE),
              (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Field by field, little-endian; the reserved bytes kept as they were.
    uint8_t block[ROULETTE_SETTINGS_SIZE];
    memset(block, 0xEE, sizeof block);
    RouletteSettings s(block);
    s.WriteDefaults();
    s.ClearStatistics();
    s.SetMoney(ROULETTE_MONEY_RESULT, Money{-300, -25});
    s.SetMoney(ROULETTE_MONEY_TOURNAMENT_RESULT, Money{0x01020304, 99});
    EXPECT_EQ(std::vector<uint8_t>(block, block + ROULETTE_SETTINGS_SIZE),
              (std::vector<uint8_t>{1,    1,    0xEE, 0xEE, 0xD4, 0xFE, 0xFF, 0xFF, 0xE7, 0xFF,
                                    0xFF, 0xFF, 4,    3,    2,    1,    99,   0,    0,    0}));
    // Clearing the statistics leaves the settings and the reserved bytes.
    block[0] = 0;
    Entry()->ClearStatistics(block);
    EXPECT_EQ(std::vector<uint8_t>(block, block + 4), (std::vector<uint8_t>{0, 1, 0xEE, 0xEE}));
    for (int i = 4; i < ROULETTE_SETTINGS_SIZE; ++i)
        EXPECT_EQ(block[i], 0) << i;
    // A byte out of range reads as its default; a block of another size is the defaults and takes nothing.
    block[0] = 7;
    block[1] = 0;
    EXPECT_TRUE(RouletteSettings(block).DealerTalks());
    EXPECT_FALSE(RouletteSettings(block).PauseForResults());
    RouletteSettings wrong(block, 12);
    EXPECT_FALSE(wrong.IsValid());
    EXPECT_TRUE(wrong.PauseForResults());
    wrong.SetMoney(ROULETTE_MONEY_RESULT, Money{5, 0});
    EXPECT_EQ(wrong.GetMoney(ROULETTE_MONEY_RESULT), Money{});
    EXPECT_EQ(block[4], 0);
}

TEST_F(RouletteRoom, TheStatisticsPageAndTheCasinosTotals) {
    CasinoPlayer* me = GetPlayer(0);
    RouletteSettings block(me->GetGameSpecificSettings(ROOM_ROULETTE),
                           size_t(me->GetGameSpecificSettingsSize(ROOM_ROULETTE)));
    block.SetMoney(ROULETTE_MONEY_RESULT, Money{-12, -60});
    block.SetMoney(ROULETTE_MONEY_TOURNAMENT_RESULT, Money{1200, 60});
    // The totals carry the cents: -12.60 and 1,200.60 give 1,188.00.
    Money total{0, 60}, tables{0, 60}, tournaments{};
    Entry()->AddStatistics(me, &total, &tables, &tournaments);
    EXPECT_EQ(total, (Money{1188, 60}));
    EXPECT_EQ(tables, (Money{-12, 0}));
    EXPECT_EQ(tournaments, (Money{1200, 60}));
    ASSERT_TRUE(me->SaveProfile());
    Enter();
    ASSERT_TRUE(MyTurn());
    Table()->OpenStatisticsDialog();
    Pass(2);
    StatisticsDialog* d = g_poStatisticsDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetSelectedGame(), ROOM_ROULETTE);
    auto text = [d](int32_t id) {
        return std::string(d->FindText(id) ? d->FindText(id)->GetText() : "(none)");
    };
    EXPECT_EQ(text(1), GetString(STR_STATS_CASINO_TOTAL));
    EXPECT_EQ(text(2), "$1,188.00");
    EXPECT_EQ(text(3), GetString(STR_STATS_CASINO_FIRST));
    EXPECT_EQ(text(4), "-$12.60");
    EXPECT_EQ(text(6), "$1,200.60");
}

TEST_F(RouletteRoom, TheTutorialHasTheTablesSevenTopics) {
    Enter();
    ASSERT_TRUE(MyTurn());
    TutorialDialog* tutorial = GetTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->GetStepCount(), 7);
    const int32_t titles[7] = {3200006, 3200007, STR_ROULETTE_TUTORIAL_LAYOUT, 3200009, 3200014,
                               3200017, 3200018};
    const int32_t texts[7] = {STR_ROULETTE_TUTORIAL_BET,
                              STR_ROULETTE_TUTORIAL_ADVICE,
                              STR_ROULETTE_TUTORIAL_LAYOUT_TEXT,
                              STR_ROULETTE_TUTORIAL_CHIPS,
                              STR_ROULETTE_TUTORIAL_LIMITS,
                              STR_ROULETTE_TUTORIAL_PAYOUTS,
                              3200019};
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(tutorial->StepTitle(i), GetString(titles[i])) << i;
        EXPECT_STREQ(tutorial->StepText(i), GetString(texts[i])) << i;
    }
    // In the top right corner, clear of the croupier and the board.
    EXPECT_GE(tutorial->GetX(), 470);
}

// The limits topic names the stakes of the floor's tables where it speaks of
// the floor, and every stake of the games menu somewhere.
TEST_F(RouletteRoom, TheLimitsTopicNamesTheTablesWhereTheyStand) {
    const std::string text = GetString(STR_ROULETTE_TUTORIAL_LIMITS);
    std::string floorSentence;
    for (size_t from = 0; from < text.size();) {
        const size_t end = std::min(text.find_first_of(".|", from), text.size());
        const std::string sentence = text.substr(from, end - from);
        if (sentence.find("floor") != std::string::npos) floorSentence = sentence;
        from = end + 1;
    }
    ASSERT_NE(floorSentence, "");
    std::set<int> onFloor, named;
    for (auto [command, stake] : {std::pair{5008, 5}, {5009, 10}, {5010, 25}, {5011, 100}}) {
        int area = 0, index = -1;
        if (FindFloorTable(command, &area, &index)) onFloor.insert(stake);
        bool mentioned = false;
        for (size_t at = text.find('$'); at != std::string::npos && !mentioned; at = text.find('$', at + 1))
            mentioned = std::atoi(text.c_str() + at + 1) == stake;
        EXPECT_TRUE(mentioned) << stake;
    }
    for (size_t at = floorSentence.find('$'); at != std::string::npos; at = floorSentence.find('$', at + 1))
        named.insert(std::atoi(floorSentence.c_str() + at + 1));
    EXPECT_FALSE(onFloor.empty());
    EXPECT_EQ(named, onFloor);
}

TEST_F(RouletteRoom, EveryCroupierPhraseHasItsLinesInTheDataSet) {
    PRF dealers;
    ASSERT_TRUE(dealers.Open((zeltest::DataDir() / "dealers.prf").c_str(), "rb"));
    std::vector<int32_t> phrases = {PHRASE_ROULETTE_PLACE_BETS, PHRASE_ROULETTE_NO_MORE_BETS};
    for (int n = 0; n < ROULETTE_NUMBERS; ++n)
        phrases.push_back(GetRouletteNumberPhrase(n));
    for (int32_t phrase : phrases) {
        const int32_t lines = CasinoDealer::LineCount(phrase);
        EXPECT_GE(lines, 1) << phrase;
        EXPECT_EQ(lines, phrase >= 50000 && phrase <= 50071 ? 2 : phrase >= 50100 ? 5 : 1) << phrase;
        for (int32_t v = 0; v < lines; ++v) {
            uint8_t* data = nullptr;
            uint32_t size = 0;
            EXPECT_TRUE(dealers.ReadResource(kResCMP, phrase + v, &data, &size)) << phrase + v;
            delete[] data;
        }
    }
}

TEST_F(RouletteRoom, AChipMeetsTheTablesLimitsAndTheBankroll) {
    Enter(5008);
    ASSERT_TRUE(MyTurn());
    CasinoPlayer* me = GetPlayer(0);
    // $5 table, at most $1,000 a spot: a $1,000 chip twice stays at $1,000 and says so.
    me->SetCurrentBet(Money{1000, 0});
    BetOn(0);
    EXPECT_EQ(On(0), (Money{1000, 0}));
    m_aBoxes.clear();
    BetOn(0);
    EXPECT_EQ(On(0), (Money{1000, 0}));
    EXPECT_EQ(CountBoxes(GetString(STR_AT_TABLE_MAXIMUM)), 1);
    // More than the bankroll: nothing taken, and the player told.
    me->SetBankroll(Money{300, 0});
    me->SetCurrentBet(Money{500, 0});
    BetOn(1);
    EXPECT_EQ(On(1), Money{});
    EXPECT_EQ(me->GetBankroll(), (Money{300, 0}));
    EXPECT_EQ(CountBoxes(GetString(STR_NOT_ENOUGH_MONEY)), 1);
}

TEST_F(RouletteRoom, TheRoomScriptKnowsOnlyItsTwoStates) {
    Enter();
    ASSERT_TRUE(MyTurn());
    zeltest::LogCapture log;
    RouletteRoomScript* script = Table()->GetRoomScript();
    const int seat = g_poRouletteState->GetCurrentSeat();
    script->SetState(7);
    EXPECT_TRUE(log.Contains("Assert:"));
    EXPECT_EQ(g_poRouletteState->GetCurrentSeat(), seat);
    EXPECT_TRUE(g_poFinishedBettingDialog->IsOpen());
    // State 500 starts the round again: no seat's turn, and the step at the next tick.
    script->SetState(500);
    EXPECT_EQ(g_poRouletteState->GetCurrentSeat(), -1);
    EXPECT_EQ(script->GetNextState(), 1);
    EXPECT_TRUE(script->HasTimer());
    ASSERT_TRUE(MyTurn());
}

} // namespace
