// The casino floor as a player meets it: the doors opening, the overview map,
// every hotspot of every area, the labels beside the pointer, the lights, the
// login, the menus and the way back from a game.
#include "casino/CasinoNavigationRoom.h"
#include "app/CasinoGames.h"
#include "casino/CasinoMachineState.h"
#include "casino/HallOfFame.h"
#include "casino/HallOfFameDialog.h"
#include "casino/LoanDialog.h"
#include "casino/TournamentDialog.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/videopoker/VideoPokerRoomInterface.h"
#include "shell/LoginDialog.h"
#include "tests/casino/HighCardFixture.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelText.h"

#include <map>
#include <set>

using namespace tabletest;

namespace {

// What a command of the floor must do, read from the command forms of the
// casino's menus rather than from the floor's own tables.
struct Outcome {
    int room = -1;           // the room it goes for; -1 none
    bool tournament = false; // asks for a table tournament instead
    int32_t minimum = -99;   // -99: left alone
    int32_t selection = -99;
    int32_t denomination = -99;
    int32_t variant = -99;
};

int TableRoomOf(int32_t base) {
    static const std::map<int32_t, int> rooms = {
        {3201000, ROOM_BLACKJACK},        {3202000, ROOM_CRAPS},          {3204000, ROOM_PAI_GOW},
        {3206000, ROOM_ROULETTE},         {3213000, ROOM_CARIBBEAN_STUD}, {3214000, ROOM_LET_IT_RIDE},
        {3215000, ROOM_THREE_CARD_POKER}, {3216000, ROOM_BACCARAT}};
    auto it = rooms.find(base);
    return it == rooms.end() ? -1 : it->second;
}

Outcome Expected(int32_t command, int32_t parameter) {
    static const std::map<int32_t, int32_t> slots = {
        {3207007, 8},  {3207008, 1},  {3207009, 3},  {3207010, 7},  {3207011, 6},  {3207013, 5},
        {3207014, 2},  {3207015, 4},  {3207016, 11}, {3207017, 12}, {3207018, 13}, {3207019, 14},
        {3207020, 15}, {3207021, 16}, {3207022, 17}, {3207023, 18}, {3207024, 22}, {3207025, 26},
        {3207026, 19}, {3207027, 20}, {3207028, 21}, {3207029, 23}, {3207030, 24}, {3207031, 25},
        {3207032, 27}, {3207033, 28}, {3207034, 29}, {3207035, 9}};
    static const std::map<int32_t, int32_t> videoPoker = {{3208014, 3}, {3208015, 1}, {3208016, 0},
                                                          {3208017, 2}, {3208018, 4}, {3208019, 7},
                                                          {3208020, 6}, {3208021, 5}, {3208022, 10}};
    static const int32_t videoCoins[4] = {3, 4, 6, 8};
    Outcome o;
    if (command >= 5008 && command <= 5011) {
        static const int32_t minimums[4] = {5, 10, 25, 100};
        o.minimum = minimums[command - 5008];
        o.room = TableRoomOf(parameter);
    } else if (command == 5012) {
        o.tournament = true;
    } else if (command >= 3207036 && command <= 3207047) {
        o.denomination = command - 3207036;
        if (parameter == 3210000 || parameter == 3211000) {
            o.selection = -1;
            o.room = parameter == 3210000 ? ROOM_SULTAN_SLOT : ROOM_ROADKILL_SLOT;
        } else {
            o.selection = slots.at(parameter);
            o.room = ROOM_SLOT_MACHINES;
        }
    } else if (command >= 3208023 && command <= 3208026) {
        o.selection = videoPoker.at(parameter);
        o.denomination = videoCoins[command - 3208023];
        o.room = ROOM_VIDEO_POKER;
    } else if (command >= 3217008 && command <= 3217011) {
        o.selection = parameter - 3217006;
        o.denomination = videoCoins[command - 3217008];
        o.room = ROOM_VIDEO_BLACKJACK;
    } else if (command == 3205010) {
        o.minimum = 5;
        o.variant = parameter - 3205002;
        o.room = ROOM_POKER;
    } else if (command == 3205001) {
        o.room = ROOM_POKER_TOURNAMENT;
    } else if (command == 3209000) {
        o.room = ROOM_HORSE_RACING;
    } else if (command == 3203001) {
        o.room = ROOM_KENO;
    }
    return o;
}

class FloorTest : public HighCardFixture {
protected:
    CasinoNavigationRoom* Floor() { return dynamic_cast<CasinoNavigationRoom*>(m_poShell->GetCurrentRoom()); }
    zelPlane* Main() { return m_poShell->GetMainPlane(); }
    // Past the doors: the overview map answers.
    void OpenDoors() {
        ASSERT_TRUE(PassUntil([&] {
            zelButton* region = Main()->FindButton(1);
            return region && !region->IsHidden();
        }));
    }
    void Unset() {
        m_poShell->SetTableMinimum(-99);
        m_poShell->SetMachineSelection(-99);
        m_poShell->SetMachineDenomination(-99);
        m_poShell->SetPokerVariant(-99);
        m_poShell->SetPokerTournamentGame(-99);
        m_poShell->SetNewRoom(-1);
        m_aBoxes.clear();
        ClearSeamRequests();
    }
    int SeamCount(const std::string& what) const {
        int n = 0;
        for (const SeamRequest& r : GetSeamRequests())
            if (r.sWhat == what) ++n;
        return n;
    }
    // The window as it stands, from inside a dialog's own wait (no pass).
    void ScreenshotNow(const char* name) {
        MainWindow()->FlushDirtyRects();
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(MainWindow()->ReadScreen(pixels, &width, &height));
        ASSERT_TRUE(zeltest::WritePng(std::filesystem::path(getenv("ZEL_SCREENSHOT_DIR")) /
                                          (std::string(name) + ".png"),
                                      pixels, width, height));
    }
    // A point of hotspot i of the area shown.
    bool PointOf(int32_t id, int* x, int* y) { return PointOnPicture(Main()->FindButton(id), x, y); }
};

} // namespace

TEST_F(FloorTest, EveryHotspotOfEveryAreaMovesOpensTheLoanOrSetsItsStakesAndEntersOrTellsTheNote) {
    MakeCasino(ROOM_BLACKJACK);
    ASSERT_NE(Floor(), nullptr);
    SetSeamRecording(true);
    int counted[9] = {};
    int entered = 0, notes = 0;
    for (int area = 1; area <= FLOOR_AREAS; ++area) {
        for (int i = 0;; ++i) {
            const FloorAction* action = GetFloorAction(area, i);
            if (!action) break;
            ++counted[area];
            SCOPED_TRACE("area " + std::to_string(area) + " hotspot " + std::to_string(i));
            if (Floor()->GetArea() != area) Floor()->SetArea(area);
            ASSERT_EQ(Floor()->GetArea(), area);
            Unset();
            Floor()->OnHotspot(FLOOR_FIRST_HOTSPOT + i);
            if (action->eKind == FloorAction::AREA) {
                EXPECT_EQ(Floor()->GetArea(), action->iCommand);
                EXPECT_NE(action->iCommand, area);
                continue;
            }
            if (action->eKind == FloorAction::LOAN) {
                ASSERT_NE(g_poLoanDialog, nullptr);
                Floor()->CloseLoanDialog();
                continue;
            }
            const Outcome want = Expected(action->iCommand, action->iParameter);
            EXPECT_EQ(m_poShell->GetTableMinimum(), want.minimum);
            EXPECT_EQ(m_poShell->GetMachineSelection(), want.selection);
            EXPECT_EQ(m_poShell->GetMachineDenomination(), want.denomination);
            EXPECT_EQ(m_poShell->GetPokerVariant(), want.variant);
            if (want.tournament) {
                EXPECT_EQ(SeamCount("tournament dialog"), 1);
                // The entry for that table's tournament; cancelled here.
                ASSERT_NE(g_poTournamentDialog, nullptr);
                EXPECT_EQ(g_poTournamentDialog->GetRoom(), TableRoomOf(action->iParameter));
                g_poTournamentDialog->OnButton(1);
                EXPECT_EQ(m_poShell->GetNewRoom(), -1);
                continue;
            }
            ASSERT_NE(want.room, -1) << action->iCommand;
            if (want.room == ROOM_POKER_TOURNAMENT) {
                EXPECT_EQ(m_poShell->GetPokerTournamentGame(), -1);
            }
            RoomInterface* game = m_poShell->FindGame(want.room);
            auto* entry = dynamic_cast<CasinoGameEntry*>(game);
            if (game && (!entry || entry->IsOpen())) {
                // A built game: its room is asked for.
                EXPECT_EQ(m_poShell->GetNewRoom(), want.room);
                EXPECT_TRUE(m_aBoxes.empty());
                ++entered;
            } else {
                // A game not built yet: the note, and the floor stays.
                EXPECT_EQ(m_poShell->GetNewRoom(), -1);
                ASSERT_EQ(m_aBoxes.size(), 1u);
                EXPECT_NE(m_aBoxes[0].find("is not open yet."), std::string::npos) << m_aBoxes[0];
                ++notes;
            }
        }
    }
    Unset();
    const int want[9] = {0, 42, 6, 40, 26, 21, 22, 15, 7};
    for (int area = 1; area <= FLOOR_AREAS; ++area)
        EXPECT_EQ(counted[area], want[area]) << area;
    // Blackjack (the test's table) stands at $5, $10 and $25 twice in area 6 and at $100 in area 7.
    EXPECT_GE(entered, 6);
    // Every other hotspot of a game enters it or, not built yet, tells the note.
    EXPECT_GT(entered + notes, 100);
    SetSeamRecording(false);
}

// A machine's label names the machine and the coin its click sets, as the
// shell holds them after the click.
TEST_F(FloorTest, EveryMachineLabelNamesTheMachineAndTheCoinItsClickOpens) {
    MakeCasino(ROOM_BLACKJACK);
    ASSERT_NE(Floor(), nullptr);
    int machines = 0;
    for (int area = 1; area <= FLOOR_AREAS; ++area) {
        for (int i = 0;; ++i) {
            const FloorAction* action = GetFloorAction(area, i);
            if (!action) break;
            if (action->eKind != FloorAction::COMMAND) continue;
            SCOPED_TRACE("area " + std::to_string(area) + " hotspot " + std::to_string(i));
            if (Floor()->GetArea() != area) Floor()->SetArea(area);
            Unset();
            Floor()->OnHotspot(FLOOR_FIRST_HOTSPOT + i);
            if (g_poTournamentDialog) g_poTournamentDialog->OnButton(1);
            const int room = m_poShell->GetNewRoom();
            const int32_t selection = m_poShell->GetMachineSelection();
            std::string name;
            if (room == ROOM_SLOT_MACHINES)
                name = GetString(GetSlotMachineNameMessage(selection));
            else if (room == ROOM_VIDEO_POKER)
                name = GetString(GetVideoPokerVariantName(selection));
            else if (room == ROOM_VIDEO_BLACKJACK)
                name = GetString(selection == 1 ? STR_VB_BONUS_MACHINE : STR_VB_STANDARD_MACHINE);
            else if (room == ROOM_SULTAN_SLOT || room == ROOM_ROADKILL_SLOT)
                name = m_poShell->FindGame(room)->GetName();
            else
                continue;
            ++machines;
            const int32_t cents = GetDenominationCents(m_poShell->GetMachineDenomination());
            ASSERT_GT(cents, 0);
            char coin[MONEY_BUFFER_SIZE] = {};
            FormatMoney(cents / 100, cents % 100, coin, sizeof coin, cents % 100 != 0, true, false);
            char label[FLOOR_LABEL_SIZE] = {};
            Floor()->GetHotspotLabel(label, FLOOR_FIRST_HOTSPOT + i);
            EXPECT_EQ(std::string(label), name + ", " + coin + " machine");
        }
    }
    Unset();
    // Every machine of the floor was reached, none stopped at a note.
    EXPECT_GE(machines, 100);
}

TEST_F(FloorTest, HotspotsAreTheCelsOfTheAreaPictureAndEachHasItsLabel) {
    MakeCasino();
    for (int area = 1; area <= FLOOR_AREAS; ++area) {
        Floor()->SetArea(area);
        const FloorArea* a = GetFloorArea(area);
        EXPECT_EQ(Floor()->GetPicture(), a->iBackground);
        EXPECT_EQ(Floor()->GetHotspotCount(), a->iActions) << area;
        EXPECT_EQ(GetFloorAction(area, a->iActions), nullptr);
        for (int32_t i = 0; i < Floor()->GetHotspotCount(); ++i) {
            char label[FLOOR_LABEL_SIZE] = {};
            Floor()->GetHotspotLabel(label, FLOOR_FIRST_HOTSPOT + i);
            EXPECT_GT(strlen(label), 3u) << area << " " << i;
            EXPECT_EQ(std::string(label), GetString(a->iLabelBase + FLOOR_FIRST_HOTSPOT + i));
            zelButton* b = Main()->FindButton(FLOOR_FIRST_HOTSPOT + i);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->GetCel(), i);
            int x = 0, y = 0;
            EXPECT_TRUE(PointOf(FLOOR_FIRST_HOTSPOT + i, &x, &y)) << "hotspot " << i << " of area " << area;
        }
        // No button is left of the area before.
        EXPECT_EQ(Main()->FindButton(FLOOR_FIRST_HOTSPOT + Floor()->GetHotspotCount()), nullptr);
    }
    // Area 1's first label and area 8's last close the run of labels.
    EXPECT_STREQ(GetString(3200199), "Horse racing at the racebook");
    EXPECT_STREQ(GetString(3200377), "To the high-limit room");
    // Beyond the table nothing happens.
    Unset();
    Floor()->OnHotspot(FLOOR_FIRST_HOTSPOT + 99);
    Floor()->OnButton(50);
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    EXPECT_TRUE(m_aBoxes.empty());
}

TEST_F(FloorTest, TheDoorsOpenThenTheMapAnswersAndTheMarkerFollowsTheArea) {
    m_iClosedRoom = ROOM_KENO;
    MakeCasino();
    ASSERT_NE(Floor(), nullptr);
    EXPECT_EQ(Floor()->GetArea(), 8);
    // The doors are shut: the map is hidden, the hotspots of the entrance answer already.
    zelProp* doors = dynamic_cast<zelProp*>(Main()->FindView(1));
    ASSERT_NE(doors, nullptr);
    EXPECT_LT(doors->GetCel(), doors->GetLastCel());
    EXPECT_TRUE(Main()->FindButton(3)->IsHidden());
    EXPECT_TRUE(Main()->FindView(2)->IsHidden());
    EXPECT_NE(Main()->FindButton(FLOOR_FIRST_HOTSPOT), nullptr);
    OpenDoors();
    EXPECT_EQ(doors->GetCel(), doors->GetLastCel());
    EXPECT_GE(doors->GetLastCel(), 24);
    zelView* marker = Main()->FindView(2);
    EXPECT_FALSE(marker->IsHidden());
    EXPECT_EQ(marker->GetCel(), GetFloorRegionCel(8));

    // A click on the region of area 3 goes there; the marker moves.
    int x = 0, y = 0;
    ASSERT_TRUE(PointOf(3, &x, &y));
    Click(x, y);
    EXPECT_EQ(Floor()->GetArea(), 3);
    EXPECT_EQ(marker->GetCel(), GetFloorRegionCel(3));
    EXPECT_EQ(Floor()->GetPicture(), 3200102);

    // The region of the area shown again changes nothing: same buttons, same lights.
    zelButton* first = Main()->FindButton(FLOOR_FIRST_HOTSPOT);
    zelView* light = Main()->FindView(FLOOR_FIRST_LIGHT_VIEW);
    Click(x, y);
    EXPECT_EQ(Main()->FindButton(FLOOR_FIRST_HOTSPOT), first);
    EXPECT_EQ(Main()->FindView(FLOOR_FIRST_LIGHT_VIEW), light);

    // Region 0 is keno, not an area.
    ASSERT_TRUE(PointOf(0, &x, &y));
    Unset();
    Click(x, y);
    EXPECT_EQ(Floor()->GetArea(), 3);
    EXPECT_EQ(CountBoxes("Keno is not open yet."), 1);

    // Pointing at a region lights it; off the map the highlight goes.
    zelView* hover = Main()->FindView(3);
    ASSERT_TRUE(PointOf(1, &x, &y));
    MoveTo(x, y);
    EXPECT_FALSE(hover->IsHidden());
    EXPECT_EQ(hover->GetCel(), GetFloorRegionCel(1));
    MoveTo(300, 20);
    EXPECT_TRUE(hover->IsHidden());
    // Area 1 is reached from the map (and from area 6).
    ASSERT_TRUE(PointOf(1, &x, &y));
    Click(x, y);
    EXPECT_EQ(Floor()->GetArea(), 1);
}

TEST_F(FloorTest, TheLabelFollowsThePointerChangesInPlaceAndStaysOnTheScreen) {
    MakeCasino();
    OpenDoors();
    Floor()->SetArea(3);
    int x = 0, y = 0;
    // Two machines side by side in the middle of the floor.
    ASSERT_TRUE(PointOf(FLOOR_FIRST_HOTSPOT + 19, &x, &y));
    MoveTo(x, y);
    BetTag* label = Floor()->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->IsHidden());
    EXPECT_STREQ(label->GetText(), GetString(3200147 + 119));
    EXPECT_EQ(label->GetY(), y - label->GetHeight() - 18);
    EXPECT_EQ(label->GetX(), x);
    // Within the same hotspot: the same label.
    MoveTo(x + 1, y + 1);
    EXPECT_EQ(Floor()->GetLabel(), label);
    // Another hotspot: the same label with the other text.
    int x2 = 0, y2 = 0;
    ASSERT_TRUE(PointOf(FLOOR_FIRST_HOTSPOT + 20, &x2, &y2));
    MoveTo(x2, y2);
    EXPECT_EQ(Floor()->GetLabel(), label);
    EXPECT_STREQ(label->GetText(), GetString(3200147 + 120));
    // Off every hotspot the label goes.
    MoveTo(300, 440);
    EXPECT_EQ(Floor()->GetLabel(), nullptr);

    // With the pointer near the top the label's top stays at 0; near the
    // right edge its right edge stays inside the screen.
    MoveTo(20, 4);
    Floor()->ShowHotspotLabel(FLOOR_FIRST_HOTSPOT + 1);
    label = Floor()->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetY(), 0);
    EXPECT_EQ(label->GetX(), 20);
    Floor()->SetArea(4);
    EXPECT_EQ(Floor()->GetLabel(), nullptr);
    ASSERT_TRUE(PointOf(FLOOR_FIRST_HOTSPOT + 25, &x, &y)); // the passage at the right
    MoveTo(626, y + 10);
    label = Floor()->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetX() + label->GetBoxWidth(), 640) << label->GetWidth();
    EXPECT_STREQ(label->GetText(), "To the high-limit room");
}

TEST_F(FloorTest, LightsComeAndGoAmongTheAreasOwnLights) {
    MakeCasino();
    OpenDoors();
    auto lit = [&] {
        int n = 0;
        for (int id = FLOOR_FIRST_LIGHT_VIEW; id < FLOOR_FIRST_LIGHT_VIEW + FLOOR_MAX_LIGHTS; ++id)
            if (zelView* v = Main()->FindView(id); v && !v->IsHidden()) ++n;
        return n;
    };
    // The entrance has 24 lights, and 1 to 8 are drawn at each refresh.
    std::set<int> counts;
    for (int r = 0; r < 30; ++r) {
        Floor()->RefreshLights();
        EXPECT_NE(Main()->FindView(FLOOR_FIRST_LIGHT_VIEW + 23), nullptr);
        EXPECT_EQ(Main()->FindView(FLOOR_FIRST_LIGHT_VIEW + 24), nullptr);
        const int n = lit();
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 8);
        counts.insert(n);
    }
    EXPECT_GT(counts.size(), 2u);
    // The poker room has two: every refresh lights exactly one.
    Floor()->SetArea(2);
    for (int r = 0; r < 10; ++r) {
        Floor()->RefreshLights();
        EXPECT_EQ(Main()->FindView(FLOOR_FIRST_LIGHT_VIEW + 2), nullptr);
        EXPECT_EQ(lit(), 1);
    }
    // A light plays once to its last cel and stays there.
    zelProp* on = nullptr;
    for (int id = FLOOR_FIRST_LIGHT_VIEW; id < FLOOR_FIRST_LIGHT_VIEW + 2 && !on; ++id)
        if (zelView* v = Main()->FindView(id); !v->IsHidden()) on = dynamic_cast<zelProp*>(v);
    ASSERT_NE(on, nullptr);
    EXPECT_GE(on->GetLastCel(), 5);
    EXPECT_LE(on->GetLastCel(), 11);
    EXPECT_NE(dynamic_cast<zelCycleForwardToEnd*>(on->GetCycle()), nullptr);
    EXPECT_GE(on->GetCycleSpeed(), 4);
    EXPECT_LE(on->GetCycleSpeed(), 8);
    // The script draws them afresh every 70 ticks.
    for (int id = FLOOR_FIRST_LIGHT_VIEW; id < FLOOR_FIRST_LIGHT_VIEW + 2; ++id)
        Main()->FindView(id)->SetPriority(77);
    Pass(75);
    EXPECT_EQ(Main()->FindView(FLOOR_FIRST_LIGHT_VIEW)->GetPriority(), 1);
}

TEST_F(FloorTest, NobodySeatedOpensTheLoginAndTheTitleIsThePlainProductTitle) {
    m_poShell = new HighCardCasino([](int) -> std::unique_ptr<RoomInterface> { return nullptr; });
    m_poShell->Init();
    // After the intro, the floor.
    ASSERT_TRUE(PassUntil([&] { return Floor() != nullptr; })) << m_poShell->GetCurrentRoomNum();
    EXPECT_NE(g_poLoginDialog, nullptr);
    EXPECT_TRUE(Floor()->CanLeaveWithoutAsking());
    EXPECT_FALSE(Floor()->ShowsCharacters());
    // The bar tells no bankroll before the login has seated anyone.
    Pass(60);
    for (zelText* t : {Floor()->GetNameText(), Floor()->GetBankrollText()})
        EXPECT_TRUE(!t || t->IsHidden());
}

TEST_F(FloorTest, TheMenusOfTheFloorLeaveOutWhatOnlyATableOffers) {
    MakeCasino();
    auto items = [&](int32_t menuId) {
        zelMenu* menu = Floor()->CreateMenu(menuId, MENU_POPUP, 0);
        std::vector<int32_t> ids;
        for (int32_t i = 0; menu && i < menu->GetItemCount(); ++i)
            ids.push_back(menu->GetItem(i)->GetId());
        return ids;
    };
    const int32_t SEP = MENU_SEPARATOR;
    const std::vector<int32_t> file = items(MENU_TABLE_FILE);
    const std::vector<int32_t> wantFile = {CMD_CHANGE_PLAYER, CMD_LOAN, SEP, CMD_STATISTICS, SEP, CMD_QUIT};
    EXPECT_EQ(file, wantFile);
    const std::vector<int32_t> casino = items(MENU_TABLE_CASINO);
    ASSERT_GE(casino.size(), 2u);
    EXPECT_EQ(std::count(casino.begin(), casino.end(), int32_t(CMD_LEAVE_TABLE)), 0);
    EXPECT_EQ(casino[0], CMD_WEB_LINK);
    EXPECT_EQ(std::count(casino.begin(), casino.end(), int32_t(CMD_FACE_MAKER)), 1);
    const std::vector<int32_t> options = items(MENU_TABLE_OPTIONS);
    const std::vector<int32_t> wantOptions = {CMD_ENVIRONMENT, CMD_FULL_SCREEN};
    EXPECT_EQ(options, wantOptions);
    const std::vector<int32_t> help = items(MENU_TABLE_HELP);
    EXPECT_EQ(std::count(help.begin(), help.end(), int32_t(CMD_GETTING_STARTED)), 0);
    EXPECT_EQ(std::count(help.begin(), help.end(), int32_t(CMD_GAME_HELP)), 0);
}

TEST_F(FloorTest, LeavingATableLeadsBackToTheFloorInArea8) {
    MakeCasino(ROOM_BLACKJACK);
    const std::string plain = MainWindow()->GetTitle();
    Floor()->SetArea(6);
    Floor()->OnHotspot(FLOOR_FIRST_HOTSPOT + 12); // blackjack, $10
    EXPECT_EQ(m_poShell->GetTableMinimum(), 10);
    Pass(3);
    ASSERT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_BLACKJACK);
    EXPECT_EQ(g_poCasinoNavigationRoom, nullptr);
    m_poShell->SetWindowTitle("Blackjack");
    EXPECT_NE(MainWindow()->GetTitle(), plain);
    Table()->HandleCommand(CMD_LEAVE_TABLE, MENU_TABLE_CASINO);
    Pass(3);
    ASSERT_NE(Floor(), nullptr);
    EXPECT_EQ(Floor()->GetArea(), 8);
    EXPECT_EQ(MainWindow()->GetTitle(), plain);
}

TEST_F(FloorTest, NoLabelShowsWhileADialogOrAMenuIsOverTheFloor) {
    MakeCasino();
    OpenDoors();
    Floor()->SetArea(3);
    int x = 0, y = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(PointOf(FLOOR_FIRST_HOTSPOT + 19, &x, &y));
    ASSERT_TRUE(PointOf(FLOOR_FIRST_HOTSPOT + 20, &x2, &y2));
    auto shown = [&] { return Floor()->GetLabel() && !Floor()->GetLabel()->IsHidden(); };
    // The loan office by its key: the label shown before goes, and none comes while it is open.
    MoveTo(x, y);
    ASSERT_TRUE(shown());
    m_oEvents.Type("l");
    ASSERT_TRUE(PassUntil([] { return g_poLoanDialog && g_poLoanDialog->IsOpen(); }));
    EXPECT_FALSE(shown());
    MoveTo(x2, y2);
    EXPECT_FALSE(shown());
    Click(g_poLoanDialog->FindButton(1));
    ASSERT_TRUE(PassUntil([] { return !g_poLoanDialog || !g_poLoanDialog->IsOpen(); }));
    MoveTo(x, y);
    EXPECT_TRUE(shown());
    // An open menu: the same, over the hotspots it leaves uncovered too.
    Room* room = m_poShell->GetCurrentRoom();
    OpenMenuBar(MENU_TABLE_FILE);
    ASSERT_TRUE(room->IsMenuOpen(MENU_TABLE_FILE));
    EXPECT_FALSE(shown());
    MoveTo(x2, y2);
    EXPECT_FALSE(shown());
    m_oEvents.Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    ASSERT_TRUE(PassUntil([&] { return !room->IsMenuOpen(MENU_TABLE_FILE); }));
    MoveTo(x, y);
    EXPECT_TRUE(shown());
    // A click that opens a dialog (a table's tournament) takes its label away first.
    ASSERT_TRUE(PointOf(FLOOR_FIRST_HOTSPOT + 18, &x, &y));
    MoveTo(x, y);
    ASSERT_TRUE(shown());
    Click(x, y);
    ASSERT_NE(g_poTournamentDialog, nullptr);
    EXPECT_FALSE(shown());
    g_poTournamentDialog->OnButton(1);
}

TEST_F(FloorTest, TheStripShowsTheNameAndBankrollAndFollowsALoan) {
    MakeCasino();
    MenuFrame* strip = Floor()->GetMenuFrame();
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->IsHidden());
    EXPECT_EQ(strip->GetCel(), strip->GetLastCel());
    ASSERT_NE(Floor()->GetNameText(), nullptr);
    ASSERT_NE(Floor()->GetBankrollText(), nullptr);
    EXPECT_STREQ(Floor()->GetNameText()->GetText(), "Tess");
    EXPECT_STREQ(Floor()->GetBankrollText()->GetText(), "$5,000.00");
    EXPECT_FALSE(Floor()->GetBankrollText()->IsHidden());
    // Down to $10, then a loan signed at the office: the strip follows each change.
    GetPlayer(0)->SetBankroll(Money{10, 0});
    Pass();
    EXPECT_STREQ(Floor()->GetBankrollText()->GetText(), "$10.00");
    m_oEvents.Type("l");
    ASSERT_TRUE(PassUntil([] { return g_poLoanDialog && g_poLoanDialog->IsOpen(); }));
    ASSERT_TRUE(g_poLoanDialog->OffersLoan());
    Click(g_poLoanDialog->FindButton(0));
    ASSERT_TRUE(PassUntil([] { return !g_poLoanDialog || !g_poLoanDialog->IsOpen(); }));
    Pass();
    EXPECT_STREQ(Floor()->GetBankrollText()->GetText(), "$2,510.00");
    EXPECT_STREQ(Floor()->GetNameText()->GetText(), "Tess");
}

TEST_F(FloorTest, TheHallOfFameOpensFromTheCasinoMenuAndClosesOnAClick) {
    ASSERT_TRUE(AddHallOfFameNameToFile("Marguerite"));
    MakeCasino();
    OpenDoors();
    OpenMenuBar(MENU_TABLE_CASINO);
    zelMenu* menu = m_poShell->GetCurrentRoom()->FindMenu(MENU_TABLE_CASINO);
    ASSERT_TRUE(menu && menu->IsOpen());
    // In the casino's own part of the menu, before the games.
    ASSERT_GE(menu->GetItemCount(), 3);
    EXPECT_EQ(menu->GetItem(0)->GetId(), CMD_WEB_LINK);
    EXPECT_EQ(menu->GetItem(1)->GetId(), CMD_HALL_OF_FAME);
    EXPECT_EQ(menu->GetItem(2)->GetId(), MENU_SEPARATOR);
    std::string first;
    bool clicked = false;
    SetCasinoDialogLoopHook([&](zelDialogBox* dialog) {
        auto* hall = dynamic_cast<HallOfFameDialog*>(dialog);
        if (!hall || clicked || !hall->IsOpen()) return;
        first = hall->FindText(0)->GetText();
        clicked = true;
        m_oEvents.ClickAt(320, 240);
    });
    ClickMenuItem(MENU_TABLE_CASINO, CMD_HALL_OF_FAME);
    SetCasinoDialogLoopHook(nullptr);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(first, "Marguerite");
    EXPECT_EQ(m_poShell->GetDialog(), nullptr);
    EXPECT_NE(Floor(), nullptr);
}

// ---- under Xvfb

TEST_F(FloorTest, ScreenshotsOfTheFloor) {
    if (!getenv("ZEL_SCREENSHOT_DIR")) GTEST_SKIP() << "only in the run under Xvfb";
    MakeCasino();
    OpenDoors();
    Pass(10);
    Screenshot("floor-map");
    Floor()->SetArea(3);
    int x = 0, y = 0;
    ASSERT_TRUE(PointOf(FLOOR_FIRST_HOTSPOT + 14, &x, &y));
    MoveTo(x, y);
    Screenshot("floor-area3");
    // Every area with its printed signs (the bar's in area 4), nothing pointed at.
    MoveTo(320, 470);
    for (int area = 1; area <= FLOOR_AREAS; ++area) {
        if (area == 3) continue;
        Floor()->SetArea(area);
        Screenshot(("floor-area" + std::to_string(area)).c_str());
    }
    // The hall of fame from the Casino menu, with a few names on its plates.
    for (const char* name : {"Marguerite", "Big Sal", "Oskar"})
        ASSERT_TRUE(AddHallOfFameNameToFile(name));
    OpenMenuBar(MENU_TABLE_CASINO);
    zelMenu* menu = m_poShell->GetCurrentRoom()->FindMenu(MENU_TABLE_CASINO);
    ASSERT_TRUE(menu && menu->FindItem(CMD_HALL_OF_FAME));
    const Rect item = menu->FindItem(CMD_HALL_OF_FAME)->GetRect();
    MoveTo(menu->GetX() + item.left + 20, menu->GetY() + item.top + 5);
    Screenshot("floor-casino-menu");
    bool shot = false;
    SetCasinoDialogLoopHook([&](zelDialogBox* dialog) {
        if (shot || !dynamic_cast<HallOfFameDialog*>(dialog) || !dialog->IsOpen()) return;
        shot = true;
        ScreenshotNow("floor-hall-of-fame");
        m_oEvents.Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    });
    ClickMenuItem(MENU_TABLE_CASINO, CMD_HALL_OF_FAME);
    SetCasinoDialogLoopHook(nullptr);
    ASSERT_TRUE(shot);
    Floor()->SetArea(3);
    // The note of a game not built, as it stands over the floor; Enter answers it.
    // The first table or machine whose game is not open yet, from area 3 on;
    // once every game of the floor is open there is no note to show.
    int notOpen = -1;
    for (int n = 0, area = 3; n < FLOOR_AREAS && notOpen == -1; ++n, area = area % FLOOR_AREAS + 1) {
        for (int i = 0; notOpen == -1; ++i) {
            const FloorAction* action = GetFloorAction(area, i);
            if (!action) break;
            if (action->eKind != FloorAction::COMMAND) continue;
            const Outcome want = Expected(action->iCommand, action->iParameter);
            auto* entry = dynamic_cast<CasinoGameEntry*>(m_poShell->FindGame(want.room));
            if (!want.tournament && entry && !entry->IsOpen()) notOpen = i;
        }
        if (notOpen != -1) Floor()->SetArea(area);
    }
    if (notOpen == -1) return;
    zelMessageBox::SetResponder(nullptr);
    auto old = zelMessageBox::SetShownHook([&](zelMessageBox*) {
        ScreenshotNow("floor-not-open");
        m_oEvents.Enter();
    });
    Floor()->OnHotspot(FLOOR_FIRST_HOTSPOT + notOpen);
    zelMessageBox::SetShownHook(std::move(old));
}

// Whether a table or machine of the floor belongs to a game not open yet.
bool SomeFloorGameIsClosed() {
    for (int area = 1; area <= FLOOR_AREAS; ++area)
        for (int i = 0; const FloorAction* action = GetFloorAction(area, i); ++i) {
            if (action->eKind != FloorAction::COMMAND) continue;
            const Outcome want = Expected(action->iCommand, action->iParameter);
            if (want.tournament || want.room <= 0) continue;
            std::unique_ptr<RoomInterface> game = MakeCasinoGame(want.room);
            auto* entry = dynamic_cast<CasinoGameEntry*>(game.get());
            if (!entry || !entry->IsOpen()) return true;
        }
    return false;
}

TEST(FloorScreens, TheFloorOnEveryScreen) {
    std::vector<std::string> names = {"floor-map.png", "floor-casino-menu.png", "floor-hall-of-fame.png"};
    for (int area = 1; area <= FLOOR_AREAS; ++area)
        names.push_back("floor-area" + std::to_string(area) + ".png");
    if (SomeFloorGameIsClosed()) names.push_back("floor-not-open.png");
    zeltest::CheckScreenshotsOnEveryScreen("FloorTest.ScreenshotsOfTheFloor", "floor", names);
}
