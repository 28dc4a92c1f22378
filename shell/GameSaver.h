// Saved games: the ".sav" files of the logged-in player's save folder. The
// saver writes, lists, checks, restores and deletes them; the save and restore
// dialog supplies the typed name, the chosen file and the thumbnail. A file is
// read whole and checked to the last byte before anything is changed, so a
// damaged or foreign file is refused and never restores half a game.
#pragma once
#include "zellib/zelObject.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Player;
class zelPlane;

constexpr int SAVE_THUMBNAIL_WIDTH = 212;
constexpr int SAVE_THUMBNAIL_HEIGHT = 160;
// Rows of 212 pixels, top row first, blue, green, red and an unused byte each.
constexpr size_t SAVE_THUMBNAIL_BYTES = size_t(SAVE_THUMBNAIL_WIDTH) * SAVE_THUMBNAIL_HEIGHT * 4;
constexpr size_t SAVE_NAME_SIZE = 21; // 20 characters and the zero
constexpr int SAVE_NAME_MAX = 20;
constexpr size_t SAVE_HEADER_SIZE = 1 + SAVE_NAME_SIZE + SAVE_THUMBNAIL_BYTES;
constexpr size_t SAVE_SEAT_SIZE = 31;
constexpr int MAX_SAVES_PER_GAME = 100;

// The head of a ".sav" file.
struct SaveGameHeader {
    int8_t cWhichGame = 0;
    char szName[SAVE_NAME_SIZE] = {};
    std::vector<uint8_t> aThumbnail = std::vector<uint8_t>(SAVE_THUMBNAIL_BYTES, 0);
};

// One seat as it was saved. Names always end with a zero in memory.
struct SaveGameSeat {
    int8_t cKind = 0;
    int8_t cCharacter = 0;
    char szName[16] = {};
    char szProfileFile[13] = {};
};

// A whole ".sav" file.
struct SaveGameFile {
    SaveGameHeader oHeader;
    std::vector<SaveGameSeat> aSeats;
    std::vector<uint8_t> aPlayerBlock;
    std::vector<uint8_t> aRoomState;

    // The file's bytes, field by field.
    std::vector<uint8_t> Write() const;
};

// Why a file was not read.
enum class SaveReadResult {
    Ok,
    Truncated, // shorter than its fields say
    Damaged,   // a name without its end, an unknown seat kind, bytes after the room's state
};

// Reads the header and the seats only (enough to list a save and show its thumbnail).
SaveReadResult ReadSaveGameHead(const uint8_t* data, size_t size, int seats, SaveGameFile* out);
// Reads and checks every field of a file saved with that many seats.
SaveReadResult ReadSaveGameFile(const uint8_t* data, size_t size, int seats, SaveGameFile* out);

// One save of a list: its name and its path relative to the user folder.
struct SavedGameEntry {
    std::string sName;
    std::string sPath;
    bool bDamaged = false; // listed under a name of ours; it cannot be restored
};

// Compares names ignoring case, with runs of digits compared by their value,
// so that "Save 2" comes before "Save 10".
int CompareNamesNaturally(const char* a, const char* b);

// A profile file name this program makes: "user0.log" to "user99.log".
bool IsProfileFileName(const char* name);

class GameSaver : public zelObject {
public:
    GameSaver() = default;
    ~GameSaver() override = default;

    // key + number + ".sav" for the current game; empty when the game has no usable key.
    std::string MakeFileName(int number);
    // The player's save folder, "/", the name (relative to the user folder);
    // the folder is made. Empty when nobody is logged in or the name is not plain.
    std::string MakePath(const std::string& name);
    // The path of the first number whose file does not exist; empty when all 100 do.
    std::string FindFreeSavePath();
    // The save's name when the file's seat 0 is the logged-in human; false otherwise.
    bool ReadSaveName(const std::string& path, std::string* nameOut);
    // A file at path that is there but whose head cannot be read.
    bool IsDamagedSave(const std::string& path);
    // The header of the file at path (relative to the user folder); false when
    // it cannot be read, with out untouched.
    bool ReadHeader(const std::string& path, SaveGameHeader* out);

    // The logged-in player's saves of the current game, sorted by name ignoring
    // case and numbers by value; damaged ones last, under a name that says so.
    std::vector<SavedGameEntry> ListSaves();

    // Through the open save and restore dialog: its name field, its list, its
    // selection and its thumbnail. A save closes the dialog when it is written.
    bool SaveFromDialog();
    bool RestoreFromDialog();
    bool DeleteSelected();

    // Saves under a typed name: asks before overwriting a listed save of that
    // name (in any case), refuses a 101st save, an empty or unusable name, and
    // tells the player when the file cannot be written. pathOut: the file written.
    bool Save(const char* name, const std::vector<SavedGameEntry>& listed, const uint8_t* thumbnail,
              std::string* pathOut = nullptr);
    // Writes the current game under that name to path (a new file or an old
    // save), through a temporary file: a failed write keeps the old save.
    bool Write(const std::string& path, const char* name, const uint8_t* thumbnail);
    // Asks, checks the whole file and only then changes the seats, the
    // player's block and the room; the dialog, when given, closes once the
    // file is accepted.
    bool Restore(const std::string& path, zelPlane* dialog = nullptr);
    // False, after telling the player, when the file stays.
    bool DeleteSave(const std::string& path);

    void FillSeatRecords(std::vector<SaveGameSeat>* records);
    void SeatPlayers(const std::vector<SaveGameSeat>& records);
    bool AnyPlayerMissing(const std::vector<SaveGameSeat>& records);
    bool IsSeatPlayerMissing(const SaveGameSeat& record);
    bool DiscardWhenPlayersMissing(const uint8_t* state);

    int GetSeatCount() const { return m_iSeatCount; }

private:
    int32_t m_iSeatCount = 1;
};
