#include "casino/CasinoShell.h"
#include "data/DataIds.h"

#include "CasinoFixture.h"
#include "casino/CasinoNavigationRoom.h"
#include "shell/InternetOrCDRoom.h"
#include "shell/LoginDialog.h"
#include "shell/MainScreenRoom.h"
#include "shell/ShellUtilities.h"
#include "tests/shell/LoginFixture.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <gtest/gtest.h>

using namespace casinotest;
using zeltest::LogCapture;
using zeltest::MessageBoxCapture;

namespace {

class CasinoShellTest : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell();
    }
    void GoTo(int room) {
        m_poShell->SetNewRoom(room);
        Pass();
    }
    // The first room without the start-up login over it.
    void AtTheEntrance() {
        GoTo(ROOM_FLOOR_MAP);
        if (Room* room = m_poShell->GetCurrentRoom()) room->CloseLoginDialog();
    }
};

const char* Text(int32_t number) {
    return GetString(number);
}

} // namespace

// ---- the registry

TEST_F(CasinoShellTest, TheRoomTableLooksGamesUpByRoomNumber) {
    ASSERT_EQ(m_poShell->GetNumberOfGames(), 18);
    // Room 10, the poker tournament, is the last entry of the table.
    EXPECT_EQ(m_poShell->GetRegistration(17).iRoom, 10);
    ASSERT_NE(m_poShell->GetGame(10), nullptr);
    EXPECT_STREQ(m_poShell->GetGame(10)->GetKey(), "PokerTournament");
    {
        LogCapture log;
        EXPECT_EQ(m_poShell->GetGame(18), nullptr);
        EXPECT_TRUE(log.Contains("Assert"));
    }
    // The floor map shares its texts with the slot machines and both themed machines.
    EXPECT_EQ(m_poShell->GetTextBase(0), 3207000);
    for (int room : {12, 16, 17})
        EXPECT_EQ(m_poShell->GetTextBase(room), 3207000) << room;
    EXPECT_EQ(m_poShell->GetTextBase(9), 3110000);
    EXPECT_EQ(m_poShell->GetTextBase(10), 3110001);

    // No game room while the poker tournament's lobby is current.
    m_poShell->ForceCurrentRoom(ROOM_POKER_TOURNAMENT);
    EXPECT_FALSE(m_poShell->IsGameRoom(ROOM_BLACKJACK));
    m_poShell->ForceCurrentRoom(ROOM_FLOOR_MAP);
    EXPECT_TRUE(m_poShell->IsGameRoom(ROOM_BLACKJACK));
    EXPECT_FALSE(m_poShell->IsGameRoom(ROOM_FLOOR_MAP));

    // A shell room leaves no casino room behind.
    Room* main = m_poShell->CreateRoom(ROOM_MAIN_SCREEN);
    EXPECT_NE(dynamic_cast<MainScreenRoom*>(main), nullptr);
    EXPECT_EQ(GetCurrentCasinoRoom(), nullptr);
    delete main;
}

TEST_F(CasinoShellTest, EveryEntryAnswersAsItsGameWill) {
    // From the casino's table of games: key, title, seats, tutorial, tournament texts.
    struct Row {
        int room;
        const char* key;
        int32_t title;
        int seats;
        bool tutorial;
        int32_t tournamentTexts; // 0: none
    } rows[] = {
        {1, "baccarat", 3216000, 4, false, 3200000},       {2, "blackjack", 3201000, 4, true, 3200000},
        {3, "caribbeanstud", 3213001, 4, true, 3200000},   {4, "Craps", 3202000, 4, true, 3200000},
        {5, "HorseRacing", 3209000, 1, true, 0},           {6, "keno", 3203000, 1, true, 3200000},
        {7, "letitride", 3214000, 4, true, 3200000},       {8, "paigow", 3204000, 4, true, 3200000},
        {9, "poker", 3205000, 8, false, 3205283},          {10, "PokerTournament", 3205303, 1, false, 0},
        {11, "Roulette", 3206000, 4, false, 3200000},      {12, "SlotMachine", 3207000, 1, false, 3200000},
        {13, "ThreeCardPoker", 3215000, 4, true, 3200000}, {14, "videoblackjack", 3217000, 1, false, 3200000},
        {15, "videopoker", 3208000, 1, true, 3200000},     {16, "sultanslot", 3210000, 1, false, 3200000},
        {17, "RoadKill", 3211000, 1, false, 3200000},
    };
    // The entries themselves, without the tests' tables.
    DeleteShell();
    CasinoShell& real = *MakeShell({});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.room);
        RoomInterface* game = real.GetGame(r.room);
        ASSERT_NE(game, nullptr);
        EXPECT_STREQ(game->GetKey(), r.key);
        EXPECT_STREQ(game->GetName(), Text(r.title));
        EXPECT_EQ(game->GetNumberOfSeats(), r.seats);
        EXPECT_EQ(game->GetMaxPlayers(), r.seats);
        EXPECT_EQ(game->HasTutorial(), r.tutorial);
        int32_t limits[NUM_PLAYER_LIMITS] = {};
        game->GetDefaultOptions(limits, -1);
        if (r.seats == 4) {
            EXPECT_EQ(std::vector<int32_t>(limits, limits + 7), (std::vector<int32_t>{4, 1, 4, 1, 4, 0, 3}));
        } else if (r.seats == 1) {
            EXPECT_EQ(std::vector<int32_t>(limits, limits + 7), (std::vector<int32_t>{1, 1, 1, 1, 1, 0, 0}));
        }
        if (r.tournamentTexts) {
            EXPECT_EQ(game->GetTournamentTextBase(-1), r.tournamentTexts);
        } else {
            LogCapture log;
            EXPECT_EQ(game->GetTournamentTextBase(-1), 0);
            EXPECT_TRUE(log.Contains("Assert"));
        }
        // The games menu lists the title as a command (Caribbean stud's is its
        // message base, a text of the same words); the slot hall's item opens
        // its menu of machine groups, which lists the Sultan's machine; the
        // lobby has its own item and text.
        const MenuItemDefinition* item = game->GetFileMenuItems();
        // RoadKill is reached through the slot hall's menu only.
        if (r.room == ROOM_ROADKILL_SLOT) {
            EXPECT_TRUE(!item || item[0].iId == -1);
            continue;
        }
        ASSERT_NE(item, nullptr);
        if (r.room == ROOM_SULTAN_SLOT) {
            EXPECT_EQ(item[0].iId, -1);
            continue;
        }
        const bool hall = r.room == ROOM_SLOT_MACHINES;
        const bool lobby = r.room == ROOM_POKER_TOURNAMENT;
        const int32_t command = r.room == ROOM_CARIBBEAN_STUD ? 3213000 : r.title;
        EXPECT_EQ(item[0].iId, hall ? 3207049 : lobby ? 3205001 : command);
        EXPECT_EQ(item[0].iTextNumber, hall ? 3207106 : lobby ? 3205302 : command);
        EXPECT_EQ(item[1].iId, -1);
        EXPECT_EQ(game->IsListedInGamesMenu(), r.room != 10);
    }
    // The floor map: key, no title, no block, nothing in the games menu.
    EXPECT_STREQ(real.GetGame(0)->GetKey(), "CasinoNavigation");
    EXPECT_EQ(real.GetGame(0)->GetFileMenuItems(), nullptr);
    // Draw poker has tournament texts of its own.
    real.SetPokerVariant(5);
    EXPECT_EQ(real.GetGame(9)->GetTournamentTextBase(-1), 3205288);
}

TEST_F(CasinoShellTest, EveryEntryHasItsBlockInTheProfile) {
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    ASSERT_TRUE(ada->SaveProfile());
    std::vector<unsigned char> file = zeltest::ReadFileBytes(UserFile("user0.log"));
    // The settings, the casino block, then one size per room 0-17 and its bytes:
    // nothing until a game is built (or where the tests' own table stands),
    // one Money for keno's net result, the video machines' winnings and the
    // Sultan's (zeroed), 20 bytes of baccarat, Caribbean stud, let it ride,
    // three card poker and poker, craps' 24, the race track's 12, and the
    // poker lobby's tournament records.
    size_t at = 4 + 864 + 4 + CASINO_SETTINGS_SIZE;
    for (int room = 0; room < 18; ++room) {
        ASSERT_LE(at + 4, file.size()) << room;
        const uint32_t size = LoadLE32(&file[at]);
        const bool oneMoney = room == ROOM_KENO || room == ROOM_VIDEO_POKER || room == ROOM_VIDEO_BLACKJACK ||
                              room == ROOM_SULTAN_SLOT || room == ROOM_ROADKILL_SLOT;
        const bool twenty = room == ROOM_BACCARAT || room == ROOM_CARIBBEAN_STUD ||
                            room == ROOM_LET_IT_RIDE || room == ROOM_THREE_CARD_POKER || room == ROOM_POKER;
        const uint32_t expected = oneMoney                        ? 8u
                                  : room == ROOM_POKER_TOURNAMENT ? 13028u
                                  : twenty                        ? 20u
                                  : room == ROOM_CRAPS            ? 24u
                                  : room == ROOM_HORSE_RACING     ? 12u
                                                                  : 0u;
        EXPECT_EQ(size, expected) << room;
        at += 4 + size;
    }
    EXPECT_EQ(at, file.size());
}

TEST_F(CasinoShellTest, AProfileReadOnceTheGamesAreGoneKeepsEveryGamesBlock) {
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    for (int room = 0; room < 18; ++room)
        if (uint8_t* block = ada->GetGameSpecificSettings(room)) block[0] ^= 0x5A;
    ASSERT_TRUE(ada->SaveProfile());
    const std::vector<unsigned char> file = zeltest::ReadFileBytes(UserFile("user0.log"));

    // As the program ends: the room, then the players and the games go.
    m_poShell->DisposeRoom(-1);
    m_poShell->DeletePlayersAndGames();
    CasinoPlayer late;
    ASSERT_TRUE(late.LoadProfile("user0.log"));
    EXPECT_FALSE(late.WasProfileDamaged());
    EXPECT_EQ(zeltest::ReadFileBytes(UserFile("user0.log")), file);
    ASSERT_TRUE(late.SaveProfile());
    EXPECT_EQ(zeltest::ReadFileBytes(UserFile("user0.log")), file);
}

TEST_F(CasinoShellTest, AGameThatIsNotBuiltSaysSoAndNothingMoves) {
    // Craps stands for a game not built: its room gets the casino's own entry.
    DeleteShell();
    MakeShell({ROOM_BLACKJACK, ROOM_ROULETTE, ROOM_PAI_GOW, ROOM_KENO, ROOM_SLOT_MACHINES},
              {ROOM_CRAPS, ROOM_SULTAN_SLOT});
    AtTheEntrance();
    SeatHuman(0, "Ada", "user0.log");
    // Besides, whichever real entry is still closed as rooms open one by one.
    int closed = -1;
    for (int i = 0; i < m_poShell->GetNumberOfGames() && closed < 0; ++i) {
        const int room = m_poShell->GetRegistration(i).iRoom;
        auto* entry = dynamic_cast<CasinoGameEntry*>(m_poShell->FindGame(room));
        if (room != ROOM_CRAPS && entry && !entry->IsOpen()) closed = room;
    }
    MessageBoxCapture boxes(ZID_OK);
    m_poShell->EnterGameRoom(ROOM_CRAPS, -1);
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Craps is not open yet.");
    EXPECT_EQ(boxes.Boxes()[0].caption, Text(MSG_GAME_NOT_OPEN_CAPTION));
    if (closed >= 0) {
        SCOPED_TRACE(closed);
        m_poShell->EnterGameRoom(closed, -1);
        EXPECT_EQ(m_poShell->GetNewRoom(), -1);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[1].text,
                  std::string(m_poShell->FindGame(closed)->GetName()) + " is not open yet.");
    }
    Pass();
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_FLOOR_MAP);
    EXPECT_NE(dynamic_cast<CasinoNavigationRoom*>(m_poShell->GetCurrentRoom()), nullptr);
    if (closed < 0) GTEST_SKIP() << "every real room is open: only the stand-in closed game was tried";
}

TEST_F(CasinoShellTest, MenuCommandsStoreTheirPresetsAndEnterTheRoom) {
    AtTheEntrance();
    SeatHuman(0, "Ada", "user0.log");
    MessageBoxCapture boxes(ZID_OK);
    Room* room = m_poShell->GetCurrentRoom();
    struct Case {
        int32_t command, menu;
        int enters; // the room asked for; -1 none (a note), -2 none and nothing said
        int32_t minimum, selection, denomination, variant; // -99: unchanged
    } cases[] = {
        // Table games from their own menu: the stakes, then the room.
        {5010, 3206000, ROOM_ROULETTE, 25, -99, -99, -99},
        {5011, 3201000, ROOM_BLACKJACK, 100, -99, -99, -99},
        // Poker: the game by menu, the stakes by command.
        {3205012, 3205004, ROOM_POKER, 250, -99, -99, 2},
        {3205099, 3205008, ROOM_POKER, 5, -99, -99, 6},
        // Machines: the machine by menu, the coin by command.
        {3207040, 3207007, ROOM_SLOT_MACHINES, -99, 8, 4, -99},
        {3208024, 3208016, ROOM_VIDEO_POKER, -99, 0, 4, -99},
        // A command that is no coin of the variant's menu is nobody's.
        {3208099, 3208022, -2, -99, -99, -99, -99},
        {3217011, 3217007, ROOM_VIDEO_BLACKJACK, -99, 1, 8, -99},
        {3207036, 3210000, ROOM_SULTAN_SLOT, -99, -1, 0, -99},
        // Keno from the games menus; horse racing by its title.
        {3203001, 100011, ROOM_KENO, -99, -99, -99, -99},
        {3209000, 0, ROOM_HORSE_RACING, -99, -99, -99, -99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + std::to_string(c.menu));
        m_poShell->SetTableMinimum(-99);
        m_poShell->SetMachineSelection(-99);
        m_poShell->SetMachineDenomination(-99);
        m_poShell->SetPokerVariant(-99);
        const size_t notes = boxes.Boxes().size();
        room->HandleCommand(c.command, c.menu);
        EXPECT_EQ(m_poShell->GetTableMinimum(), c.minimum);
        EXPECT_EQ(m_poShell->GetMachineSelection(), c.selection);
        EXPECT_EQ(m_poShell->GetMachineDenomination(), c.denomination);
        EXPECT_EQ(m_poShell->GetPokerVariant(), c.variant);
        EXPECT_EQ(m_poShell->GetNewRoom(), c.enters < 0 ? -1 : c.enters);
        EXPECT_EQ(boxes.Boxes().size(), notes + (c.enters == -1 ? 1 : 0));
        m_poShell->SetNewRoom(-1);
    }
    // 5012 asks for the table's tournament and enters nothing; keno from
    // another menu is not keno's.
    ClearSeamRequests();
    room->HandleCommand(5012, 3202000);
    EXPECT_EQ(SeamCount("tournament dialog"), 1);
    EXPECT_EQ(GetSeamRequests().back().sDetail, "4 -1");
    room->Room::HandleCommand(3203001, 100000);
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
}

// ---- the casino shell

TEST_F(CasinoShellTest, QuittingAsksInTheFirstRoomAndInAGame) {
    AtTheEntrance();
    SeatHuman(0, "Ada", "user0.log");
    {
        // The first room: the engine's own question, with the product's title.
        MessageBoxCapture boxes(ZID_YES);
        EXPECT_TRUE(m_poShell->QueryQuit(false));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Are you sure you want to leave Dovra Casino 6?");
        EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_EXIT_SCREEN);
        m_poShell->SetNewRoom(-1);
    }
    TestTableRoom* table = EnterTable(ROOM_ROULETTE);
    struct Case {
        bool canLeave;
        int answer;
        const char* text;
        bool quits;
    } cases[] = {
        {false, ZID_NO, "Roulette: you are in the middle of a game.\nQuit now?", false},
        {false, ZID_YES, nullptr, true},
        {true, ZID_YES, "Are you sure you want to leave Dovra Casino 6?", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        table->m_bCanLeave = c.canLeave;
        MessageBoxCapture boxes(c.answer);
        EXPECT_EQ(m_poShell->QueryQuit(false), c.quits);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        if (c.text) {
            EXPECT_EQ(boxes.Boxes()[0].text, c.text);
        }
        EXPECT_EQ(boxes.Boxes()[0].caption, Text(500033));
        EXPECT_EQ(m_poShell->GetNewRoom(), c.quits ? ROOM_EXIT_SCREEN : -1);
        m_poShell->SetNewRoom(-1);
    }
    // Forced, nothing is asked.
    MessageBoxCapture none;
    EXPECT_TRUE(m_poShell->QueryQuit(true));
    EXPECT_TRUE(none.Boxes().empty());
    EXPECT_TRUE(m_poShell->IsQuitting());
}

TEST_F(CasinoShellTest, SeatingOneNameTwiceTheThirdPaiGowSeatNoComputersAndTheBuyIn) {
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    SeatHuman(2, "Ada", "user0.log");
    // Blackjack: one person may play two seats.
    m_poShell->ForceCurrentRoom(ROOM_BLACKJACK);
    EXPECT_FALSE(m_poShell->IsPlayerNameSeated(ada));
    EXPECT_EQ(m_poShell->SeatPlayersForRoom(), 4);
    EXPECT_TRUE(m_poShell->IsHumanSeat(0));
    EXPECT_TRUE(m_poShell->IsHumanSeat(2));
    // Leaving empties the second seat of the name; the first keeps its bankroll.
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    EXPECT_TRUE(m_poShell->IsHumanSeat(0));
    EXPECT_EQ(m_poShell->CountHumanPlayers(), 1);

    // Pai gow: a third seat of one name is refused.
    m_poShell->ForceCurrentRoom(ROOM_PAI_GOW);
    EXPECT_FALSE(m_poShell->IsPlayerNameSeated(ada));
    SeatHuman(1, "Ada", "user0.log");
    EXPECT_TRUE(m_poShell->IsPlayerNameSeated(ada));
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);

    // The setup wizard's "no computer players": one human at a four-seat table
    // and three places left without anybody.
    ada->GetCasinoSettings().SetSeatingSwitch(0);
    m_poShell->ForceCurrentRoom(ROOM_ROULETTE);
    EXPECT_EQ(m_poShell->SeatPlayersForRoom(), 4);
    EXPECT_TRUE(m_poShell->IsHumanSeat(0));
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_TRUE(m_poShell->GetSeatPlayer(seat)->IsEmpty()) << seat;
        EXPECT_NE(m_poShell->GetSeatCharacter(seat), nullptr) << seat; // the place at the table
    }
    EXPECT_EQ(m_poShell->CountAIPlayers(), 0);
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ada->GetCasinoSettings().SetSeatingSwitch(1);

    // A tournament with a 5,000 buy-in: a second human short of it stays out.
    CasinoPlayer* bob = SeatHuman(1, "Bob", "user1.log");
    bob->GetCasinoSettings().SetBankroll(Money{4999, 99});
    m_poShell->SetTournamentBuyIn(5000);
    m_poShell->SetTournamentEntered(true);
    EXPECT_TRUE(m_poShell->IsPlayerNameSeated(bob));
    m_poShell->ForceCurrentRoom(ROOM_ROULETTE);
    m_poShell->SeatPlayersForRoom();
    EXPECT_TRUE(m_poShell->IsHumanSeat(0));
    EXPECT_FALSE(m_poShell->IsHumanSeat(1));
    m_poShell->SetTournamentEntered(false);
}

TEST_F(CasinoShellTest, LeavingAGameBooksTheMoneyLeftOnTheTable) {
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    CasinoPlayer* bob = SeatHuman(1, "Bob", "user1.log");
    TestTableRoom* table = EnterTable(ROOM_ROULETTE);
    table->m_bCanLeave = false;
    table->m_aInPlay[0] = Money{30, 50};
    table->m_aInPlay[1] = Money{10, 0};
    bob->settled = 1; // Bob's bets were settled: nothing of his is in play
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    EXPECT_TRUE(IsMoney(ada->GetRoundResult(), -30, -50));
    EXPECT_TRUE(IsMoney(bob->GetRoundResult(), 0, 0));
    EXPECT_EQ(table->m_aStatistics, (std::vector<std::string>{"B0", "B1"}));
    EXPECT_TRUE(table->m_aRefreshed.empty());
    Pass();

    // A room that may be left gives the seats' money back first.
    table = EnterTable(ROOM_ROULETTE);
    m_poShell->SetTournamentInProgress(true);
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    EXPECT_EQ(table->m_aRefreshed, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(table->m_aStatistics, (std::vector<std::string>{"A0", "A1"}));
    m_poShell->SetTournamentInProgress(false);
}

TEST_F(CasinoShellTest, TheMusicOfEachRoom) {
    struct Row {
        int room;
        int32_t song;
    } rows[] = {{0, 3200000},    {1, 3200003},  {2, 3200003},  {3, 3200003},  {4, 3200002},  {5, 0},
                {6, 101001},     {7, 3200003},  {8, 3200003},  {9, 3200003},  {10, 3200003}, {11, 3200002},
                {12, 3207000},   {13, 3200003}, {14, 3207000}, {15, 3207000}, {16, 0},       {17, 0},
                {1002, 3200001}, {1000, 0},     {1001, 0},     {1100, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(CasinoShell::GetRoomSong(r.room), r.song) << r.room;

    // With music on, the floor map's song starts; music off stops it.
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    AtTheEntrance();
    m_poShell->UpdateBackgroundMusic();
    EXPECT_EQ(m_poShell->GetPlayingSong(), m_poShell->IsSongPlaying() ? 3200000 : -1);
    ada->GetGameSettings()->ucMusic = 0;
    m_poShell->UpdateBackgroundMusic();
    EXPECT_FALSE(m_poShell->IsSongPlaying());
}

TEST_F(CasinoShellTest, EveryTextAndPictureTheShellNamesIsInTheDataSet) {
    std::vector<int32_t> texts = {
        500031,  500032,  500033,  3200031, 3200032,           3200033,
        3200034, 3200035, 3200036, 3200037, 3200038,           3200039,
        3200040, 3200042, 3200093, 3200094, MSG_GAME_NOT_OPEN, MSG_GAME_NOT_OPEN_CAPTION};
    for (const MenuItemDefinition* d = static_cast<const MenuItemDefinition*>(m_poShell->GetShellMenuItems());
         d->iId != -1; ++d)
        texts.push_back(d->iTextNumber);
    for (int room = 1; room < NUM_CASINO_ROOMS; ++room)
        texts.push_back(FindGameEntryInfo(room)->iTitle);
    for (int32_t t : texts)
        EXPECT_STRNE(GetString(t), GetString(STR_FALLBACK)) << t;

    std::vector<int32_t> pictures = {m_poShell->GetRoomChangePicture(),
                                     m_poShell->GetMainScreenPicture(),
                                     m_poShell->GetInternetOrCDPicture(),
                                     m_poShell->GetInternetOrCDPicture2(),
                                     m_poShell->GetInternetOrCDValue2(),
                                     m_poShell->GetInternetOrCDPicture3(),
                                     m_poShell->GetCreditsPicture(),
                                     m_poShell->GetCreditsValue(),
                                     m_poShell->GetCreditsValue2(),
                                     m_poShell->GetAboutPicture(),
                                     m_poShell->GetSubMenuArrowPicture(),
                                     m_poShell->GetCheckMarkPicture(),
                                     3200107,
                                     1089};
    for (int i = 0; m_poShell->GetMenuItemPicture(i); ++i)
        pictures.push_back(m_poShell->GetMenuItemPicture(i));
    for (int i = 0; i < m_poShell->GetNumberOfHumanPictures(); ++i) {
        HumanPictureRecord r;
        m_poShell->GetHumanPictureRecord(&r, i);
        pictures.push_back(r.iLeft);
        pictures.push_back(r.iRight);
    }
    // Not here: the face demo (only a main screen shows it, and the casino has
    // none) and the setup wizard's page art, which comes with the wizard.
    ResourceManager* resources = m_oApp.m_poResourceManager;
    for (int32_t p : pictures) {
        auto* sprite = static_cast<TSprite*>(resources->Get(kResTEX, p));
        EXPECT_NE(sprite, nullptr) << p;
        if (!sprite) continue;
        if (p == 1089) {
            EXPECT_EQ(sprite->GetNumCels(0), 8); // a card for each level 0-7
        }
        resources->Release(sprite);
    }
    auto exists = [resources](uint32_t type, int32_t number) {
        Resource* r = resources->Get(type, number);
        if (r) resources->Release(r);
        return r != nullptr;
    };
    for (int32_t song : {3200000, 3200001, 3200002, 3200003, 3207000, 101001})
        EXPECT_TRUE(exists(kResWAV, song) || exists(kResCMP, song) || exists(kResSONG, song)) << song;
}

// The stock portraits: the casino's 25, then the shell's from index 25 on.
TEST_F(CasinoShellTest, TheCasinosPortraitsComeFirst) {
    HumanPictureRecord r;
    m_poShell->GetHumanPictureRecord(&r, 0);
    EXPECT_EQ(r.iLeft, 1012027);
    EXPECT_EQ(r.iExtra, 0);
    m_poShell->GetHumanPictureRecord(&r, 2);
    EXPECT_EQ(r.iLeft, 1012112);
    EXPECT_EQ(r.iRight, 1012113);
    EXPECT_EQ(r.iExtra, 1383);
    m_poShell->GetHumanPictureRecord(&r, 24);
    EXPECT_EQ(r.iLeft, 1012151);
    HumanPictureRecord shell;
    m_poShell->Shell::GetHumanPictureRecord(&shell, 25);
    m_poShell->GetHumanPictureRecord(&r, 25);
    EXPECT_EQ(r.iLeft, shell.iLeft);
    m_poShell->GetHumanPictureRecord(&r, m_poShell->GetNumberOfHumanPictures());
    EXPECT_EQ(r.iLeft, 0);
}

// ---- jackpots and limits

TEST_F(CasinoShellTest, TheJackpotsGrowEveryTwoHundredTicksWhereverThePlayerIs) {
    const int32_t reset[5] = {2500, 10000, 50000, 100000, 1000000};
    const int32_t growth[5] = {30, 45, 75, 150, 500};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m_poShell->GetJackpotMeter(i), reset[i]) << i;
    // Tick by tick: nothing for 199 ticks, a step at the 200th.
    for (int t = 1; t < 200; ++t)
        Pass();
    EXPECT_EQ(m_poShell->GetJackpotStepCount(), 0);
    Pass();
    EXPECT_EQ(m_poShell->GetJackpotStepCount(), 1);
    // Through room changes the steps go on: four more in the next 800 ticks.
    SeatHuman(0, "Ada", "user0.log");
    for (int t = 0; t < 800; ++t) {
        if (t == 100) m_poShell->SetNewRoom(ROOM_ROULETTE);
        if (t == 500) m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        Pass();
    }
    EXPECT_EQ(m_poShell->GetJackpotStepCount(), 5);
    // Each step adds less than the growth limit to a meter (no reset in these
    // steps under this seed: every meter is above its reset value).
    for (int i = 0; i < 5; ++i) {
        EXPECT_GT(m_poShell->GetJackpotMeter(i), reset[i]) << i;
        EXPECT_LE(m_poShell->GetJackpotMeter(i), reset[i] + 5 * (growth[i] - 1)) << i;
    }
    // After a thousand steps the count starts again, and nobody seeds the
    // generator again.
    for (int s = 0; s < 995; ++s)
        m_poShell->GrowJackpots();
    EXPECT_EQ(m_poShell->GetJackpotStepCount(), 0);
    EXPECT_EQ(m_oApp.m_poRandom->GetSeed(), 1234u);
}

TEST_F(CasinoShellTest, TheJackpotsCapAndResetByTheirOwnDraw) {
    // A meter at its cap stays there.
    m_poShell->SetJackpotMeter(1, JACKPOT_CAP - 10);
    for (int s = 0; s < 20; ++s)
        m_poShell->GrowJackpots();
    EXPECT_EQ(m_poShell->GetJackpotMeter(1), JACKPOT_CAP);

    // A step whose draw is 23 resets meter 2 (key 5) alone. The seed is found
    // here, with a generator of the test's own: its first draw of 8000 is 23.
    uint32_t seed = 0;
    for (uint32_t s = 1; s < 200000 && !seed; ++s) {
        Random probe(s);
        if (probe.Get(8000) == 23) seed = s;
    }
    ASSERT_NE(seed, 0u);
    for (int i = 0; i < 5; ++i)
        m_poShell->SetJackpotMeter(i, 2000000);
    Random generator(seed);
    {
        ScopedRandomSource source(&generator);
        m_poShell->GrowJackpots();
    }
    EXPECT_EQ(m_poShell->GetJackpotMeter(2), 50000);
    for (int i : {0, 1, 3, 4}) {
        EXPECT_GE(m_poShell->GetJackpotMeter(i), 2000000) << i;
        EXPECT_LT(m_poShell->GetJackpotMeter(i), 2000000 + 500) << i;
    }

    // By key; a key no meter has changes nothing.
    EXPECT_EQ(m_poShell->GetJackpot(5), 50000);
    m_poShell->ResetJackpot(100);
    EXPECT_EQ(m_poShell->GetJackpotMeter(4), 1000000);
    int32_t before[5];
    for (int i = 0; i < 5; ++i)
        before[i] = m_poShell->GetJackpotMeter(i);
    LogCapture log;
    m_poShell->ResetJackpot(2);
    EXPECT_TRUE(log.Contains("Assert"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m_poShell->GetJackpotMeter(i), before[i]) << i;
}

TEST_F(CasinoShellTest, TableLimitsByRoomStakesAndTournament) {
    struct Case {
        int room;
        int32_t tableMinimum, buyIn, variant;
        int32_t minimum, maximum;
    } cases[] = {
        {ROOM_BLACKJACK, 5, 0, 0, 5, 1000},
        {ROOM_BLACKJACK, 10, 0, 0, 10, 2000},
        {ROOM_BLACKJACK, 25, 0, 0, 25, 3000},
        {ROOM_BLACKJACK, 100, 0, 0, 100, 1000000000},
        {ROOM_CRAPS, 250, 0, 0, 250, 500},
        {ROOM_ROULETTE, 1000, 0, 0, 1000, 2000},
        {ROOM_POKER, 25, 0, 0, 25, 50},
        {ROOM_SLOT_MACHINES, 25, 0, 0, 1, 1000000000},
        {ROOM_VIDEO_POKER, 5, 5000, 0, 1, 1000000000},
        {ROOM_VIDEO_BLACKJACK, 5, 0, 0, 1, 1000000000},
        // In a tournament the buy-in decides; outside poker the maximum is the buy-in.
        {ROOM_ROULETTE, 5, 5000, 0, 25, 5000},
        {ROOM_BLACKJACK, 5, 1000, 0, 10, 1000},
        {ROOM_POKER, 5, 5000, 0, 100, 200},
        {ROOM_POKER, 5, 5000, 5, 250, 500},
        {ROOM_POKER, 5, 500000, 6, 20000, 40000},
        {ROOM_CRAPS, 5, 777, 0, 0, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + std::to_string(c.tableMinimum) + " " +
                     std::to_string(c.buyIn));
        m_poShell->ForceCurrentRoom(c.room);
        m_poShell->SetTableMinimum(c.tableMinimum);
        m_poShell->SetTournamentBuyIn(c.buyIn);
        m_poShell->SetTournamentInProgress(c.buyIn != 0);
        m_poShell->SetPokerVariant(c.variant);
        int32_t minimum = -1, maximum = -1;
        GetTableLimits(&minimum, &maximum);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
    // A table minimum outside the stakes asserts and leaves both at 0.
    m_poShell->SetTournamentInProgress(false);
    m_poShell->ForceCurrentRoom(ROOM_BLACKJACK);
    m_poShell->SetTableMinimum(7);
    LogCapture log;
    int32_t minimum = -1, maximum = -1;
    GetTableLimits(&minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 0);
    EXPECT_TRUE(log.Contains("Assert"));
}

// ---- the message box

TEST_F(CasinoShellTest, AMessageBoxNobodyCanAnswerAnswersSafely) {
    struct Case {
        unsigned flags;
        int answer;
    } cases[] = {
        {ZMB_YESNO, ZID_NO}, {ZMB_OKCANCEL, ZID_CANCEL}, {ZMB_OK, ZID_OK}, {ZMB_YESNO | 0x20, ZID_NO}};
    for (const Case& c : cases)
        EXPECT_EQ(SafeMessageBoxAnswer(c.flags), c.answer) << c.flags;

    // The program is quitting: the casino's own box, with nobody to answer it,
    // does not say yes to anything.
    AtTheEntrance();
    m_poShell->QueryQuit(true);
    auto old = zelMessageBox::SetResponder(nullptr);
    for (const Case& c : cases) {
        zelMessageBox* box = new zelMessageBox(true, nullptr);
        box->Build("Delete", "Delete this player?", c.flags);
        EXPECT_EQ(box->GetResult(), c.answer) << c.flags;
        delete box;
    }
    zelMessageBox::SetResponder(std::move(old));
}

// ---- the casino's configuration of the shell's rooms

namespace {

class CasinoConfigTest : public shelltest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        m_poCasino = new CasinoShell;
        m_poCasino->Init();
        Pass();
    }
    void TearDown() override {
        m_poCasino->DisposeRoom(-1);
        m_poCasino->DeletePlayersAndGames();
        delete m_poCasino;
        m_poCasino = nullptr;
        LoginFixture::TearDown();
    }
    void Pass(int ticks = 1) {
        m_oTimer.Advance(ticks);
        m_poCasino->Doit();
    }
    void GoTo(int room) {
        m_poCasino->SetNewRoom(room);
        Pass();
    }
    Room* Current() { return m_poCasino->GetCurrentRoom(); }
    CasinoShell* m_poCasino = nullptr;
};

} // namespace

TEST_F(CasinoConfigTest, TheFirstRoomShowsTheCasinoAndTheStartUpLogin) {
    EXPECT_EQ(m_poCasino->GetCurrentRoomNum(), ROOM_FLOOR_MAP);
    ASSERT_NE(dynamic_cast<CasinoNavigationRoom*>(Current()), nullptr);
    EXPECT_EQ(Current()->GetPicture(), 3200107);
    EXPECT_TRUE(Current()->HasMenuBar());
    // Nobody is seated: the start-up login is up.
    ASSERT_NE(g_poLoginDialog, nullptr);
    EXPECT_TRUE(g_poLoginDialog->ShowsAllProfiles());
    EXPECT_FALSE(m_poCasino->GetDoubleClicks());
}

TEST_F(CasinoConfigTest, TheMainScreenEmptiesTheSeatsAndOpensTheStartUpLogin) {
    Current()->CloseLoginDialog();
    MakeProfile(0, "Ann");
    Player* ann = m_poCasino->GetSeatPlayer(0);
    ASSERT_TRUE(ann->LoadProfile("user0.log"));
    Player* bob = m_poCasino->GetSeatPlayer(1);
    bob->InitSeat(1, KIND_HUMAN_PORTRAIT);
    bob->SetName("Bob");
    GoTo(ROOM_MAIN_SCREEN);
    MainScreenRoom* room = dynamic_cast<MainScreenRoom*>(Current());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetPicture(), 2300004);
    EXPECT_FALSE(room->HasMenuBar());
    EXPECT_TRUE(room->CanLeaveWithoutAsking());
    // No main screen: no buttons, face or slides; every seat is empty; the login is up.
    EXPECT_EQ(room->GetNumButtons(), 18);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(room->GetButton(i), nullptr);
    EXPECT_EQ(room->GetFaceDemo(), nullptr);
    EXPECT_EQ(room->GetSlideA(), nullptr);
    EXPECT_TRUE(m_poCasino->NoHumanPlayers());
    for (int i = 0; i < m_poCasino->GetNumSeats(); ++i)
        EXPECT_TRUE(m_poCasino->GetSeatPlayer(i)->IsEmpty()) << i;
    ASSERT_NE(g_poLoginDialog, nullptr);
    EXPECT_TRUE(g_poLoginDialog->ShowsAllProfiles());
    EXPECT_TRUE(g_poLoginDialog->LogsInAsMain());
    EXPECT_EQ(g_poLoginDialog->GetDestinationRoom(), -1);
    EXPECT_EQ(g_poMainScreenRoom, room);
}

TEST_F(CasinoConfigTest, TheLoginShowsTheCardOfTheCasinoBlock) {
    struct Case {
        int level;
        Money bankroll;
        const char* text;
    } cases[] = {{2, {12345, 5}, "$12,345.05"}, {7, {-20, -50}, "-$20.50"}, {0, {5000, 0}, "$5,000.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto* made = dynamic_cast<CasinoPlayer*>(m_poCasino->CreatePlayer());
        ASSERT_NE(made, nullptr);
        made->InitSeat(0, KIND_HUMAN_PORTRAIT);
        made->SetName("Ann");
        made->SetProfileFile("user0.log");
        made->GetCasinoSettings().SetBankroll(c.bankroll);
        made->GetCasinoSettings().SetLevel(c.level);
        const std::string number = made->GetCardNumber();
        ASSERT_TRUE(made->SaveProfile());
        delete made;
        Current()->CloseLoginDialog();
        Current()->OpenLoginDialog(true, false, -1, -1, false);
        LoginDialog* d = g_poLoginDialog;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::string(d->FindText(LOGIN_TEXT_BANKROLL)->GetText()),
                  std::string(GetString(STR_LOGIN_BANKROLL)) + c.text);
        EXPECT_EQ(d->FindText(LOGIN_TEXT_CARD_NUMBER)->GetText(), number);
        EXPECT_STREQ(d->FindText(LOGIN_TEXT_CARD_NAME)->GetText(), "Ann");
        EXPECT_EQ(d->FindView(LOGIN_CARD_VIEW)->GetCel(), c.level);
    }
}

TEST_F(CasinoConfigTest, TheInternetOrDiscRoom) {
    Current()->CloseLoginDialog();
    GoTo(ROOM_INTERNET_OR_CD);
    auto* room = dynamic_cast<InternetOrCDRoom*>(Current());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetPicture(), 1324);
    zelPlane* plane = m_poCasino->GetMainPlane();
    zelButton* play = plane->FindButton(0);
    zelButton* web = plane->FindButton(1);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(play->GetView(), 1322);
    EXPECT_EQ(play->GetCelForLook(LOOK_HOVER), 1);
    EXPECT_EQ(web->GetCelForLook(LOOK_NORMAL), 2);
    EXPECT_EQ(play->GetHotkey(), 13);
    zelView* animation = plane->FindView(0);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetView(), 8047);
    EXPECT_EQ(animation->GetViewX(), 20);
    EXPECT_EQ(animation->GetViewY(), -257);
    // The pictures put the buttons and the animation on the screen.
    EXPECT_GE(play->GetRect().left, 0);
    EXPECT_LE(play->GetRect().bottom, 480);
    EXPECT_GE(animation->GetRect().top, 0);
    zelCheckBox* box = room->GetCheckBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(box->GetView(), 1328);

    // The animation cycles.
    int32_t first = animation->GetCel();
    for (int i = 0; i < 20; ++i)
        Pass();
    EXPECT_NE(animation->GetCel(), first);

    // Leaving with the box checked writes nothing; Enter is the play button.
    Key(plane, 13);
    EXPECT_EQ(m_poCasino->GetNewRoom(), m_poCasino->GetFirstRoom());
    Pass();
    EXPECT_EQ(Setting("InternetOrCDRoom"), "");
    EXPECT_TRUE(g_bInternetOrCDRoom);

    // Cleared, the room is not offered again.
    Current()->CloseLoginDialog();
    GoTo(ROOM_INTERNET_OR_CD);
    room = dynamic_cast<InternetOrCDRoom*>(Current());
    ASSERT_NE(room, nullptr);
    Click(plane, room->GetCheckBox());
    EXPECT_FALSE(room->GetCheckBox()->IsChecked());
    Click(plane, plane->FindButton(0));
    Pass();
    EXPECT_EQ(Setting("InternetOrCDRoom"), "0");
    EXPECT_FALSE(g_bInternetOrCDRoom);
}
