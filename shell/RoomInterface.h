// The registry entry of one game: what the shell asks a game before its room
// exists (seats, limits, the size and defaults of its block in every player's
// profile, its archives, its deck) and tells it when its room is entered. The
// product's shell owns one per registered game and deletes them at shutdown.
#pragma once
#include "zellib/zelObject.h"
#include "zellib/zelRoom.h"

#include <cstdint>

class Player;
class Room;
class StatisticsDialog;

// The seven player-count limits a game fills.
enum : int {
    LIMIT_SEATS_TO_FILL = 0,
    LIMIT_MIN_PLAYERS = 1,
    LIMIT_MAX_PLAYERS = 2,
    LIMIT_MIN_HUMANS = 3,
    LIMIT_MAX_HUMANS = 4,
    LIMIT_MIN_COMPUTERS = 5,
    LIMIT_MAX_COMPUTERS = 6,
    NUM_PLAYER_LIMITS = 7,
};

class RoomInterface : public zelObject {
public:
    RoomInterface() = default;
    ~RoomInterface() override = default;

    virtual const char* GetName() const { return ""; }
    // Constant short key; the game's save files are named after it.
    virtual const char* GetKey() const { return ""; }
    virtual bool IsVideoGame() const { return false; }
    // The game's archive names, ending at a null pointer or an empty text.
    virtual const char* const* GetFolders() const { return nullptr; }
    virtual int GetNumberOfSeats() const { return 4; }
    virtual int GetMaxPlayers() const { return 4; }
    // Fills all seven limits.
    virtual void GetDefaultOptions(int32_t* limits, int option) const {
        (void)option;
        static const int32_t kDefault[NUM_PLAYER_LIMITS] = {4, 1, 4, 1, 4, 0, 3};
        for (int i = 0; i < NUM_PLAYER_LIMITS; ++i)
            limits[i] = kDefault[i];
    }
    virtual int GetSizeOfGameSpecificSettings() const { return 0; }
    virtual void WriteDefaultSettings(uint8_t* block) { (void)block; }
    virtual void CopySettingsToPlayer(uint8_t* block) { (void)block; }
    virtual void ClearStatistics(uint8_t* block) { (void)block; }
    // The game's statistics page for the player: rows added to the dialog.
    virtual void FillStatisticsList(StatisticsDialog* dialog, Player* player) { (void)dialog, (void)player; }
    // The page as it will be once cleared: every row's value reads "0".
    virtual void SetListColumnFormats(StatisticsDialog* dialog);
    virtual bool IsExternalGame() const { return false; }
    virtual bool IsTournamentEntry() const { return false; }
    // The statistics dialog's entry of that id was chosen: the game whose
    // entry it is shows its page and answers true.
    virtual bool OpenGame(int id) {
        (void)id;
        return false;
    }
    virtual bool OnStatisticsGameCommand(int id) {
        (void)id;
        return false;
    }
    virtual bool OnStatisticsCommand2(int id) {
        (void)id;
        return false;
    }
    // The game's own deck design, or 0 for the player's choice.
    virtual int32_t GetDeckDesign() const { return 0; }
    virtual bool OnEnterRoom(int room, int option) {
        (void)room;
        (void)option;
        return true;
    }

    // ---- asked by the product's shell
    // A new room of the game, or null while the game has none.
    virtual Room* CreateRoom() { return nullptr; }
    // Copies GetName into the buffer; false without a buffer.
    virtual bool WriteName(char* buffer, int size) const;
    // True: the shell does not go to the game.
    virtual bool IsUnavailable() const { return false; }
    virtual bool IsListedInGamesMenu() const { return true; }
    // The first text of the tournament levels for a variant (-1: any); a game
    // with tournaments answers it.
    virtual int32_t GetTournamentTextBase(int variant) const;
    virtual bool HasTutorial() const { return false; }

    // The game's menus, asked before the shell's. Tables end with an id of -1.
    // Items for the file menus and the tournament menu 5006, or null.
    virtual const MenuItemDefinition* GetFileMenuItems() const { return nullptr; }
    virtual const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const {
        return (void)menuId, nullptr;
    }
    virtual const MenuDefinition* GetMenuDefinitions() const { return nullptr; }
    virtual const MenuItemDefinition* GetMenuItemDefinitions() const { return nullptr; }
    // True: the game handled the command.
    virtual bool HandleMenuCommand(int32_t command, int32_t menuId) {
        return (void)command, (void)menuId, false;
    }
};
