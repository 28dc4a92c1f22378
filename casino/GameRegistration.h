// The casino's room table: 18 entries, each a room number, the game's
// registry object and the first number of the game's texts. The program gives
// the games' registry objects through CasinoShell's factory; for a room it
// gives none, a CasinoGameEntry answers from the table below (name, key,
// seats, limits, tutorial, menus) and the room is "not open yet".
#pragma once
#include "casino/CasinoStatistics.h"
#include "shell/RoomInterface.h"

#include <cstdint>
#include <memory>

// Room numbers of the casino: the room table's entries and every per-game
// array's index.
enum : int {
    ROOM_FLOOR_MAP = 0,
    ROOM_BACCARAT = 1,
    ROOM_BLACKJACK = 2,
    ROOM_CARIBBEAN_STUD = 3,
    ROOM_CRAPS = 4,
    ROOM_HORSE_RACING = 5,
    ROOM_KENO = 6,
    ROOM_LET_IT_RIDE = 7,
    ROOM_PAI_GOW = 8,
    ROOM_POKER = 9,
    ROOM_POKER_TOURNAMENT = 10,
    ROOM_ROULETTE = 11,
    ROOM_SLOT_MACHINES = 12,
    ROOM_THREE_CARD_POKER = 13,
    ROOM_VIDEO_BLACKJACK = 14,
    ROOM_VIDEO_POKER = 15,
    ROOM_SULTAN_SLOT = 16,
    ROOM_ROADKILL_SLOT = 17,
    NUM_CASINO_ROOMS = 18,
};

// The commands and menus of the games menu that the entries read (the
// games' titles are commands too: each enters its room).
enum : int32_t {
    CMD_TABLE_MINIMUM_5 = 5008, // then $10, $25 and $100
    CMD_TABLE_MINIMUM_10 = 5009,
    CMD_TABLE_MINIMUM_25 = 5010,
    CMD_TABLE_MINIMUM_100 = 5011,
    CMD_TABLE_TOURNAMENT = 5012,
    CMD_POKER_TOURNAMENT_LOBBY = 3205001,
    MENU_POKER_FIRST_GAME = 3205002, // the seven poker games' menus
    MENU_POKER_LAST_GAME = 3205008,
    CMD_POKER_FIRST_STAKES = 3205010, // $5, $25, $250 and $1,000
    CMD_POKER_LAST_STAKES = 3205013,
    CMD_SLOT_FIRST_COIN = 3207036, // the slot hall's twelve coins
    CMD_SLOT_DOLLAR_COIN = 3207039,
    MENU_VIDEO_POKER_FIRST_VARIANT = 3208014, // the nine variants' menus
    CMD_VIDEO_POKER_FIRST_COIN = 3208023,     // $1, $5, $25 and $100
    MENU_VIDEO_BLACKJACK_STANDARD = 3217006,
    MENU_VIDEO_BLACKJACK_BONUS = 3217007,
    CMD_VIDEO_BLACKJACK_FIRST_COIN = 3217008, // $1, $5, $25 and $100
};

// The table games (chips or poker chips on a table with seats).
bool IsTableGameRoomNumber(int room);
// The rooms with the chip rack: the table games but poker.
bool IsChipRackRoomNumber(int room);
// The machines: their credits are worth the shell's machine coin.
bool IsMachineRoomNumber(int room);
// The rooms of one player: horse racing, keno, the poker tournament lobby and the machines.
bool IsOnePlayerRoomNumber(int room);

struct GameRegistration {
    int32_t iRoom = -1;
    RoomInterface* poGame = nullptr; // registered with (and owned by) the shell
    int32_t iTextBase = 0;
};

// The message base of each room table entry, in table order, and the room
// of each entry (the poker tournament, room 10, is the last entry).
extern const int32_t kRoomTableRooms[NUM_CASINO_ROOMS];
extern const int32_t kRoomTableTextBases[NUM_CASINO_ROOMS];

// How a game's menu commands set the casino's presets before entering its room.
enum class EntryMenuRule {
    None,      // the floor map
    TableGame, // 5008-5011 table minimum, 5012 tournament, title enters
    Poker,     // games 3205002-3205008, stakes 3205010-3205013, 5012 tournament
    PokerTournament,
    HorseRacing,
    Keno,
    SlotMachines,
    ThemedSlot,
    VideoPoker,
    VideoBlackjack,
};

// What a game's entry answers before its game exists.
struct GameEntryInfo {
    int32_t iRoom;
    const char* szKey;
    int32_t iTitle; // title message (GetName)
    int32_t iSeats; // default and most seats
    bool bTutorial;
    int32_t iTournamentTextBase; // 0: the base answer (asserts)
    int32_t iBlockSize;          // 0 until the game's block is built
    EntryMenuRule eMenu;
};
const GameEntryInfo* FindGameEntryInfo(int room);
// The entry of a room in the table, or -1.
int RoomTableEntry(int room);

class CasinoGameEntry : public RoomInterface, public CasinoStatisticsAdder {
public:
    explicit CasinoGameEntry(const GameEntryInfo& info);

    const char* GetName() const override;
    const char* GetKey() const override { return m_oInfo.szKey; }
    int GetNumberOfSeats() const override { return m_oInfo.iSeats; }
    int GetMaxPlayers() const override { return m_oInfo.iSeats; }
    // Table games {4, 1, 4, 1, 4, 0, 3}, the others {1, 1, 1, 1, 1, 0, 0};
    // poker seats 8 and the floor map 1.
    void GetDefaultOptions(int32_t* limits, int option) const override;
    int GetSizeOfGameSpecificSettings() const override { return m_oInfo.iBlockSize; }
    void WriteDefaultSettings(uint8_t* block) override;
    bool IsTournamentEntry() const override { return m_oInfo.iRoom == ROOM_POKER_TOURNAMENT; }
    bool IsListedInGamesMenu() const override { return m_oInfo.iRoom != ROOM_POKER_TOURNAMENT; }
    bool HasTutorial() const override { return m_oInfo.bTutorial; }
    int32_t GetTournamentTextBase(int variant) const override;
    // The games menu lists the title (the floor map lists nothing).
    const MenuItemDefinition* GetFileMenuItems() const override;
    bool HandleMenuCommand(int32_t command, int32_t menuId) override;
    // Until its game lands an entry adds nothing; keno's block is the casino's
    // own, so its entry adds the net result.
    void AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) override;
    // Every game's statistics page starts with the casino's rows.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    // The title's entry in the statistics dialog shows this room's page.
    bool OpenGame(int id) override;

    // Whether the game's room is built; an entry of this class has none.
    virtual bool IsOpen() { return false; }
    int32_t GetRoom() const { return m_oInfo.iRoom; }

protected:
    GameEntryInfo m_oInfo;
    MenuItemDefinition m_aMenuItems[2];
};

// The casino's own registry object of a room: the floor map's, or the entry
// that answers for a game whose registry object the program does not give
// (the program's list of games is MakeCasinoGame, app/CasinoGames.h).
std::unique_ptr<RoomInterface> MakeCasinoEntry(int room);
