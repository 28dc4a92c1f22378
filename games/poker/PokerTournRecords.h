// Each player's eight poker tournament records: a tournament in progress and
// its whole state (so that it can be left and resumed), the tiers won and the
// statistics. They live in the logged-in player's tournament block (room 10 of
// the profile: one leading word, then the records) and are mirrored in the
// file "userN.pok" beside the profile: exactly the eight records, 13,024
// bytes, little-endian, field by field.
#pragma once
#include "games/poker/PokerTourn.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

inline constexpr size_t POKERTOURN_RECORD_SIZE = 1628;
inline constexpr size_t POKERTOURN_FILE_SIZE = POKERTOURN_RECORD_SIZE * POKERTOURN_NUM_TOURNAMENTS;
inline constexpr size_t POKERTOURN_BLOCK_SIZE = 4 + POKERTOURN_FILE_SIZE;
inline constexpr int POKERTOURN_BLOCK_ROOM = 10;
inline constexpr size_t POKERTOURN_NAME_SIZE = 100;

struct PokerTournPlayerEntry {
    std::string name; // at most 99 characters; written, not read back
    int32_t bank = 0;
    int32_t kind = 0;
    int32_t casinoSeat = 0;
    int32_t opponent = 0;
    int32_t strategy = 0;
    int32_t skill = 0;
};

struct PokerTournPoolEntry {
    int32_t bank = 0;
    int32_t round = 0;
    uint8_t promoted = 0;
    int32_t strategyCode = 0;
    int32_t skill = 0;
};

// One record as its 1,628 bytes hold it. A default record is all zero but
// for savedTier -1: what a new file holds.
struct PokerTournRecord {
    int32_t savedTier = -1;
    int32_t tier = 0;
    int32_t variant = 0;
    uint8_t tierWon[POKERTOURN_NUM_TIERS] = {};
    int32_t lastMinimum = 0;
    int32_t reserved = 0;
    int32_t humanBankroll = 0;
    int32_t round = 0;
    uint8_t roundEndPending = 0;
    uint8_t roundStarted[POKERTOURN_NUM_ROUNDS] = {};
    int32_t handsInRound[POKERTOURN_NUM_ROUNDS] = {};
    int32_t totalHands = 0;
    int16_t dealer = 0;
    int16_t stakesMultiplier = 0;
    int32_t seatOpponent[7] = {};
    int32_t standings[7] = {};
    int32_t humanOutHand = 0;
    PokerTournPlayerEntry players[7];
    int32_t played = 0;
    int32_t won = 0;
    int32_t handsWon = 0;
    int32_t handsPlayed = 0;
    int32_t prizeMoney = 0;
    PokerTournPoolEntry pool[POKERTOURN_NUM_OPPONENTS];

    // Reads exactly POKERTOURN_RECORD_SIZE bytes.
    void Read(const uint8_t* data);
    // Writes exactly POKERTOURN_RECORD_SIZE bytes, padding as zeros.
    void Write(uint8_t* out) const;
    // Every field a restore puts into the game lies in its range.
    bool IsRestorable() const;
};

// ---- the logged-in player's records (in the room-10 block of its profile)

// The eight records' bytes (after the block's leading word), or null when the
// logged-in player has no tournament block of the right size.
uint8_t* GetTournamentRecords();
// A record 0-7 of the block; a default record when there is none.
PokerTournRecord GetTournamentRecord(int tournament);
// Stores a record 0-7 into the block (without saving).
void PutTournamentRecord(int tournament, const PokerTournRecord& record);

int32_t GetSavedTier(int tournament);
void SetSavedTier(int tournament, int32_t tier);
// A tournament is in progress and its record may be restored.
bool IsTournamentInProgress(int tournament);
bool IsTierWon(int tournament, int tier);
void SetTierWon(int tournament, int tier);
int CountTiersWon(int tournament);
bool HasWonLowerTier(int tournament);
int32_t GetSavedRound(int tournament);
int32_t GetSavedHand(int tournament);
int32_t GetSavedBankroll(int tournament);
void RecordTournamentPlayed(int tournament, bool bWon);
void RecordTournamentHand(int tournament, bool bWon);
void AddTournamentPrizeMoney(int tournament, int32_t lDollars);
void AddTournamentPlayed(int tournament);
// Every record's statistics, won tiers and tournament in progress dropped; saved.
void ClearTournamentStatistics();

// ---- the file

// The profile's name up to its first "." (within its first 13 characters), then ".pok".
std::string GetTournamentFileName();
// Reads the file into the records (13,024 bytes). A missing file is written
// from the records as they are; one that cannot be read leaves both alone; a
// short one gives only the whole records it holds; a longer one its first
// 13,024 bytes. Every record that fails its checks then holds no tournament.
void LoadTournamentRecords(uint8_t* records);
// The records through the safe writer; false (logged) when they could not be written.
bool SaveTournamentRecords(const uint8_t* records);
// The same on a file of any path, and on the logged-in player's block.
void LoadTournamentRecords(const std::filesystem::path& path, uint8_t* records);
bool SaveTournamentRecords(const std::filesystem::path& path, const uint8_t* records);
void LoadTournamentRecords();
bool SaveTournamentRecords();
// The reader itself: the whole records of the bytes into the records, then
// the checks; true when the bytes were not a whole, sound file.
bool ReadTournamentFileBytes(const uint8_t* data, size_t size, uint8_t* records);
// A record that fails its checks (or holds no known tier) is no tournament in
// progress; true when any record failed.
bool CheckTournamentRecords(uint8_t* records);

// A file read as damaged is kept as "<file>.bad" before it is next written;
// the lobby tells the player once that a saved tournament could not be read.
// A write that fails is logged, and told once. Each answers true once.
bool TakeTournamentFileDamaged();
bool TakeTournamentFileWriteFailure();
// Forgets both, and the damaged file (tests).
void ResetTournamentFileNotices();
