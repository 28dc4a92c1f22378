/*
 * Describes the casino rooms to the shell from one table row per room and turns menu commands into
 * room entries. MakeCasinoEntry gives the floor map a class of its own and wraps the row of any
 * other room in a CasinoGameEntry. HandleMenuCommand branches on the row's menu rule, stores the
 * player's choice in the casino shell and then calls Enter. Two numberings meet here: kEntries
 * goes by room number, kRoomTableTextBases by room table entry, and RoomTableEntry converts the
 * first into the second.
 */
#include "casino/GameRegistration.h"

#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoSeams.h"
#include "casino/CasinoShell.h"
#include "casino/MachineGameEntry.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "shell/StatisticsDialog.h"
#include "zellib/platform/Assert.h"

#include <cstring>

// The room number of each room table entry. Entries 0 to 9 equal their room; from there the order
// differs: entry 10 is room 11, entry 16 is room 17, and room 10 comes last as entry 17.
const int32_t kRoomTableRooms[NUM_CASINO_ROOMS] = {0, 1,  2,  3,  4,  5,  6,  7,  8,
                                                   9, 11, 12, 13, 14, 15, 16, 17, 10};
// Runs parallel to kRoomTableRooms, so it is indexed by entry and not by room; a change of order
// must be made in both.
const int32_t kRoomTableTextBases[NUM_CASINO_ROOMS] = {STR_TITLE_SLOT_MACHINES,
                                                       STR_TITLE_BACCARAT,
                                                       STR_TITLE_BLACKJACK,
                                                       STR_CS_NAME,
                                                       STR_TITLE_CRAPS,
                                                       STR_TITLE_HORSE_RACING,
                                                       STR_TITLE_KENO,
                                                       STR_TITLE_LET_IT_RIDE,
                                                       STR_TITLE_PAI_GOW,
                                                       3110000,
                                                       STR_TITLE_ROULETTE,
                                                       STR_TITLE_SLOT_MACHINES,
                                                       STR_TITLE_THREE_CARD_POKER,
                                                       STR_TITLE_VIDEO_BLACKJACK,
                                                       STR_TITLE_VIDEO_POKER,
                                                       STR_TITLE_SLOT_MACHINES,
                                                       STR_TITLE_SLOT_MACHINES,
                                                       3110001};

namespace {

// The first of the tournament levels' texts.
constexpr int32_t kTournamentTexts = STR_TOURNAMENT_LEVEL_1;

// By room number.
const GameEntryInfo kEntries[NUM_CASINO_ROOMS] = {
    {ROOM_FLOOR_MAP, "CasinoNavigation", 0, 1, false, 0, 0, EntryMenuRule::None},
    {ROOM_BACCARAT, "baccarat", STR_TITLE_BACCARAT, 4, false, kTournamentTexts, 0, EntryMenuRule::TableGame},
    {ROOM_BLACKJACK, "blackjack", STR_TITLE_BLACKJACK, 4, true, kTournamentTexts, 0,
     EntryMenuRule::TableGame},
    {ROOM_CARIBBEAN_STUD, "caribbeanstud", STR_TITLE_CARIBBEAN_STUD, 4, true, kTournamentTexts, 0,
     EntryMenuRule::TableGame},
    {ROOM_CRAPS, "Craps", STR_TITLE_CRAPS, 4, true, kTournamentTexts, 0, EntryMenuRule::TableGame},
    {ROOM_HORSE_RACING, "HorseRacing", STR_TITLE_HORSE_RACING, 1, true, 0, 0, EntryMenuRule::HorseRacing},
    {ROOM_KENO, "keno", STR_TITLE_KENO, 1, true, kTournamentTexts, 8, EntryMenuRule::Keno},
    {ROOM_LET_IT_RIDE, "letitride", STR_TITLE_LET_IT_RIDE, 4, true, kTournamentTexts, 0,
     EntryMenuRule::TableGame},
    {ROOM_PAI_GOW, "paigow", STR_TITLE_PAI_GOW, 4, true, kTournamentTexts, 0, EntryMenuRule::TableGame},
    {ROOM_POKER, "poker", STR_TITLE_POKER, 8, false, 3205283, 0, EntryMenuRule::Poker},
    {ROOM_POKER_TOURNAMENT, "PokerTournament", STR_TITLE_POKER_TOURNAMENT, 1, false, 0, 0,
     EntryMenuRule::PokerTournament},
    {ROOM_ROULETTE, "Roulette", STR_TITLE_ROULETTE, 4, false, kTournamentTexts, 0, EntryMenuRule::TableGame},
    {ROOM_SLOT_MACHINES, "SlotMachine", STR_TITLE_SLOT_MACHINES, 1, false, kTournamentTexts, 0,
     EntryMenuRule::SlotMachines},
    {ROOM_THREE_CARD_POKER, "ThreeCardPoker", STR_TITLE_THREE_CARD_POKER, 4, true, kTournamentTexts, 0,
     EntryMenuRule::TableGame},
    {ROOM_VIDEO_BLACKJACK, "videoblackjack", STR_TITLE_VIDEO_BLACKJACK, 1, false, kTournamentTexts, 0,
     EntryMenuRule::VideoBlackjack},
    {ROOM_VIDEO_POKER, "videopoker", STR_TITLE_VIDEO_POKER, 1, true, kTournamentTexts, 0,
     EntryMenuRule::VideoPoker},
    {ROOM_SULTAN_SLOT, "sultanslot", STR_TITLE_SULTAN_SLOT, 1, false, kTournamentTexts, 0,
     EntryMenuRule::ThemedSlot},
    {ROOM_ROADKILL_SLOT, "RoadKill", STR_TITLE_ROADKILL_SLOT, 1, false, kTournamentTexts, 0,
     EntryMenuRule::ThemedSlot},
};

// The hall's machines by the title message of their menu.
struct Pair {
    // The key is a menu id, the value the machine or variant number passed to ChooseMachine.
    int32_t iKey, iValue;
};
// The machine numbers do not follow the menu ids (3207007 is machine 8, 3207008 is machine 1), so
// they are looked up and not calculated.
constexpr Pair kSlotMachines[] = {
    {3207007, 8},  {3207008, 1},  {3207009, 3},  {3207010, 7},  {3207011, 6},  {3207013, 5},  {3207014, 2},
    {3207015, 4},  {3207016, 11}, {3207017, 12}, {3207018, 13}, {3207019, 14}, {3207020, 15}, {3207021, 16},
    {3207022, 17}, {3207023, 18}, {3207024, 22}, {3207025, 26}, {3207026, 19}, {3207027, 20}, {3207028, 21},
    {3207029, 23}, {3207030, 24}, {3207031, 25}, {3207032, 27}, {3207033, 28}, {3207034, 29}, {3207035, 9},
};
constexpr int32_t VP = MENU_VIDEO_POKER_FIRST_VARIANT;
// Also out of order: the first variant menu gives 3, the ninth (VP + 8) gives 10.
constexpr Pair kVideoPokerVariants[] = {
    {VP, 3},     {VP + 1, 1}, {VP + 2, 0}, {VP + 3, 2},  {VP + 4, 4},
    {VP + 5, 7}, {VP + 6, 6}, {VP + 7, 5}, {VP + 8, 10},
};

// Null tells the caller that the menu belongs to none of its machines, and the command goes on to
// the later checks.
template <size_t N> const Pair* Find(const Pair (&table)[N], int32_t key) {
    for (const Pair& p : table)
        if (p.iKey == key) return &p;
    return nullptr;
}

// Without a shell nothing happens, though the callers still report the command as handled.
void Enter(int room) {
    if (Shell* shell = g_poProductShell) shell->EnterGameRoom(room, -1);
}

} // namespace

// Besides classifying rooms, this decides the last of the default player limits and, poker aside,
// which rooms count as chip rack rooms.
bool IsTableGameRoomNumber(int room) {
    switch (room) {
    case ROOM_BACCARAT:
    case ROOM_BLACKJACK:
    case ROOM_CARIBBEAN_STUD:
    case ROOM_CRAPS:
    case ROOM_LET_IT_RIDE:
    case ROOM_PAI_GOW:
    case ROOM_POKER:
    case ROOM_ROULETTE:
    case ROOM_THREE_CARD_POKER:
        return true;
    default:
        return false;
    }
}

bool IsMachineRoomNumber(int room) {
    switch (room) {
    case ROOM_SLOT_MACHINES:
    case ROOM_VIDEO_POKER:
    case ROOM_VIDEO_BLACKJACK:
    case ROOM_SULTAN_SLOT:
    case ROOM_ROADKILL_SLOT:
        return true;
    default:
        return false;
    }
}

bool IsChipRackRoomNumber(int room) {
    return room != ROOM_POKER && IsTableGameRoomNumber(room);
}

// The machine rooms plus horse racing, keno and the poker tournament. Together with the table
// games this covers each room but the floor map, which is in neither group.
bool IsOnePlayerRoomNumber(int room) {
    switch (room) {
    case ROOM_HORSE_RACING:
    case ROOM_KENO:
    case ROOM_POKER_TOURNAMENT:
    case ROOM_SLOT_MACHINES:
    case ROOM_VIDEO_BLACKJACK:
    case ROOM_VIDEO_POKER:
    case ROOM_SULTAN_SLOT:
    case ROOM_ROADKILL_SLOT:
        return true;
    default:
        return false;
    }
}

// The inverse of kRoomTableRooms: room 11 gives entry 10, room 10 gives entry 17. A number outside
// the table gives -1, which must not be used as an index.
int RoomTableEntry(int room) {
    for (int entry = 0; entry < NUM_CASINO_ROOMS; ++entry)
        if (kRoomTableRooms[entry] == room) return entry;
    return -1;
}

// The room number is the index itself, so the rows of kEntries must stay in room number order.
const GameEntryInfo* FindGameEntryInfo(int room) {
    return room >= 0 && room < NUM_CASINO_ROOMS ? &kEntries[room] : nullptr;
}

CasinoGameEntry::CasinoGameEntry(const GameEntryInfo& info) : m_oInfo(info) {
    // The title message serves as both the item's id and its text; OpenGame and HandleMenuCommand
    // recognise the game by that same number.
    m_aMenuItems[0] = MenuItemDefinition{info.iTitle, info.iTitle, -1, 0};
    // A default record ends the one-item list.
    m_aMenuItems[1] = MenuItemDefinition{};
}

const char* CasinoGameEntry::GetName() const {
    return ::GetString(m_oInfo.iTitle);
}

// The caller's array must hold NUM_PLAYER_LIMITS values. Poker with 8 seats gives 8, 1, 8, 1, 8,
// 0, 7; keno with one seat gives 1, 1, 1, 1, 1, 0, 0.
void CasinoGameEntry::GetDefaultOptions(int32_t* limits, int) const {
    if (!limits) return;
    const int32_t seats = m_oInfo.iSeats;
    const bool table = IsTableGameRoomNumber(m_oInfo.iRoom);
    const int32_t values[NUM_PLAYER_LIMITS] = {seats, 1, seats, 1, seats, 0, table ? seats - 1 : 0};
    memcpy(limits, values, sizeof values);
}

// The block must hold the row's iBlockSize bytes; rooms with a size of 0 leave it untouched.
void CasinoGameEntry::WriteDefaultSettings(uint8_t* block) {
    // Keno's block is one Money, the net result, starting at nothing.
    if (block && m_oInfo.iBlockSize > 0) memset(block, 0, size_t(m_oInfo.iBlockSize));
}

int32_t CasinoGameEntry::GetTournamentTextBase(int variant) const {
    if (m_oInfo.iRoom == ROOM_POKER) {
        CasinoShell* shell = GetCasinoShell();
        // A given variant wins over the one chosen in the shell, and 0 stands in when there is
        // neither. Variants 5 and 6 have their own run of texts.
        const int v = variant >= 0 ? variant : shell ? shell->GetPokerVariant() : 0;
        return v == 5 || v == 6 ? 3205288 : 3205283;
    }
    // A 0 in the row means the room has no texts of its own, so the base class answers.
    if (m_oInfo.iTournamentTextBase == 0) return RoomInterface::GetTournamentTextBase(variant);
    return m_oInfo.iTournamentTextBase;
}

const MenuItemDefinition* CasinoGameEntry::GetFileMenuItems() const {
    // The floor map's row has title 0, so it offers no item.
    return m_oInfo.iTitle ? m_aMenuItems : nullptr;
}

// Returns true once the command is claimed. A branch that does not recognise it breaks out to the
// title check at the end, except None, which refuses at once.
bool CasinoGameEntry::HandleMenuCommand(int32_t command, int32_t menuId) {
    CasinoShell* shell = GetCasinoShell();
    const int room = m_oInfo.iRoom;
    // This needs the entry's room to be listed in kRoomTableRooms; a new room has to be added
    // there and to the text bases as well as to kEntries.
    const int32_t base = kRoomTableTextBases[RoomTableEntry(room)];
    const int32_t title = m_oInfo.iTitle;
    switch (m_oInfo.eMenu) {
    case EntryMenuRule::None:
        return false;
    case EntryMenuRule::TableGame:
        // The game's menu may carry either number, as the two can differ: Caribbean stud has
        // STR_CS_NAME as base and STR_TITLE_CARIBBEAN_STUD as title.
        if (menuId == base || menuId == title) {
            if (command == CMD_TABLE_TOURNAMENT) {
                OpenTournamentDialog(room, -1);
                return true;
            }
            // The four minimum commands must have consecutive ids in this order: the third one,
            // CMD_TABLE_MINIMUM_5 + 2, gives 25. Any other command of the menu enters the room
            // with the minimum as it was.
            static const int32_t kMinimums[4] = {5, 10, 25, 100};
            if (shell && command >= CMD_TABLE_MINIMUM_5 && command <= CMD_TABLE_MINIMUM_100)
                shell->SetTableMinimum(kMinimums[command - CMD_TABLE_MINIMUM_5]);
            Enter(room);
            return true;
        }
        if (command == base) {
            Enter(room);
            return true;
        }
        break;
    case EntryMenuRule::Poker:
        if (menuId >= MENU_POKER_FIRST_GAME && menuId <= MENU_POKER_LAST_GAME) {
            // The poker menus are numbered in a row, one per game, so the distance from the first
            // is the variant.
            const int32_t game = menuId - MENU_POKER_FIRST_GAME;
            if (command == CMD_TABLE_TOURNAMENT) {
                // The tournament has a room of its own; the game is stored before entering so that
                // it is known there.
                if (shell) shell->SetPokerTournamentGame(game);
                Enter(ROOM_POKER_TOURNAMENT);
                return true;
            }
            static const int32_t kStakes[4] = {5, 25, 250, 1000};
            if (shell) {
                // Unlike at the table games, a command outside the stakes range resets the minimum
                // to 5 instead of keeping the old one. The third stakes command gives 250.
                shell->SetTableMinimum(command >= CMD_POKER_FIRST_STAKES && command <= CMD_POKER_LAST_STAKES
                                           ? kStakes[command - CMD_POKER_FIRST_STAKES]
                                           : 5);
                shell->SetPokerVariant(game);
            }
            Enter(ROOM_POKER);
            return true;
        }
        break;
    case EntryMenuRule::PokerTournament:
        if (command == CMD_POKER_TOURNAMENT_LOBBY) {
            // The lobby command names no game, so -1 is stored over any game set earlier from a
            // poker menu.
            if (shell) shell->SetPokerTournamentGame(-1);
            Enter(ROOM_POKER_TOURNAMENT);
            return true;
        }
        break;
    case EntryMenuRule::HorseRacing:
        if (command == STR_TITLE_HORSE_RACING) {
            Enter(ROOM_HORSE_RACING);
            return true;
        }
        break;
    case EntryMenuRule::Keno:
        // This command counts just in the two casino menus; the keno title is accepted from any
        // menu further down.
        if (command == CMD_ENTER_KENO && (menuId == MENU_CASINO || menuId == MENU_TABLE_CASINO)) {
            Enter(ROOM_KENO);
            return true;
        }
        break;
    case EntryMenuRule::SlotMachines:
        if (const Pair* machine = Find(kSlotMachines, menuId)) {
            if (shell)
                shell->ChooseMachine(ROOM_SLOT_MACHINES, machine->iValue,
                                     CasinoShell::MenuIdToDenomination(command));
            Enter(ROOM_SLOT_MACHINES);
            return true;
        }
        break;
    case EntryMenuRule::ThemedSlot:
        if (menuId == title) {
            // The room is itself the machine here, so -1 takes the place of a machine number.
            if (shell) shell->ChooseMachine(room, -1, CasinoShell::MenuIdToDenomination(command));
            Enter(room);
            return true;
        }
        break;
    case EntryMenuRule::VideoPoker:
        if (const Pair* variant = Find(kVideoPokerVariants, menuId)) {
            if (shell)
                shell->ChooseMachine(ROOM_VIDEO_POKER, variant->iValue,
                                     VideoMachineCoinDenomination(command, CMD_VIDEO_POKER_FIRST_COIN));
            Enter(ROOM_VIDEO_POKER);
            return true;
        }
        break;
    case EntryMenuRule::VideoBlackjack:
        if (menuId == MENU_VIDEO_BLACKJACK_STANDARD || menuId == MENU_VIDEO_BLACKJACK_BONUS) {
            if (shell)
                shell->ChooseMachine(ROOM_VIDEO_BLACKJACK, menuId - MENU_VIDEO_BLACKJACK_STANDARD,
                                     VideoMachineCoinDenomination(command, CMD_VIDEO_BLACKJACK_FIRST_COIN));
            Enter(ROOM_VIDEO_BLACKJACK);
            return true;
        }
        break;
    }
    // From any menu, the game's title enters its room.
    if (title != 0 && command == title) {
        Enter(room);
        return true;
    }
    return false;
}

// Keno alone adds to the totals; for other rooms they stay as the caller passed them.
void CasinoGameEntry::AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) {
    if (m_oInfo.iRoom == ROOM_KENO) AddKenoStatistics(player, total1, total2, total3);
}

void CasinoGameEntry::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (CasinoShell* shell = GetCasinoShell()) shell->FillCommonStatistics(dialog, player);
}

bool CasinoGameEntry::OpenGame(int id) {
    const MenuItemDefinition* entry = GetFileMenuItems();
    // An entry without a title has no item and so refuses any id.
    if (!entry || id != entry[0].iId) return false;
    if (g_poStatisticsDialog) g_poStatisticsDialog->ShowGameStatistics(m_oInfo.iRoom);
    // The id was this game's, so it counts as handled even when no statistics dialog is open.
    return true;
}

// A number outside the table gives null, which the caller must expect.
std::unique_ptr<RoomInterface> MakeCasinoEntry(int room) {
    if (room == ROOM_FLOOR_MAP) return std::make_unique<CasinoNavigationRoomInterface>();
    const GameEntryInfo* info = FindGameEntryInfo(room);
    return info ? std::make_unique<CasinoGameEntry>(*info) : nullptr;
}
