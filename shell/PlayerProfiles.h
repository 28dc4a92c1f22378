// The players' files seen as a whole: the name rules of a new player, the
// first free profile number, the new profile written at once, and a player's
// deletion with exactly the files the program made for that player (its
// profile, the saved games in its save folder and the folder, its poker
// tournament file).
#pragma once
#include <string>
#include <vector>

class Player;

constexpr int MAX_PROFILES = 100;
constexpr int PLAYER_NAME_MAX = 14;

// A name as typed, without the blanks before and after it.
std::string TrimPlayerName(const char* typed);
// A typed name (a player's, a save's) that the program may keep: at most
// maxLength characters, no control characters, no path separators, no "..".
// Such names never become part of a path, but nothing in them can look like one.
bool IsTypedNameAllowed(const char* name, int maxLength);
// "user<n>.log" for a profile number.
std::string ProfileFileName(int number);
// The first profile file name whose file does not exist; empty when all 100 do.
std::string FindFreeProfileFile();
bool AreAllProfilesUsed();
// A profile on disc holds this name, compared ignoring case.
bool IsProfileNameUsed(const char* name);
// A new human with a stock portrait under the first free profile number,
// written at once. Null (nothing written) when no number is free or the file
// cannot be written; the caller owns the player.
Player* CreatePlayerProfile(const char* name);
// The save folder of a profile: its name cut at the first ".", user7.log -> user7.
std::string ProfileFolderName(const char* profileFile);
// Deletes a profile file, the ".sav" files of its save folder and the folder
// when nothing else is left in it, and its tournament file. False (nothing
// deleted) when the profile cannot be read.
bool DeleteProfileFiles(const char* profileFile);

// A profile that LoadProfile found damaged, and what became of it.
struct DamagedProfile {
    std::string sFile;      // "user3.log"
    std::string sName;      // the player kept; empty when no name could be read
    std::string sKeptAside; // the file name the damaged bytes are kept under
    unsigned uResets = 0;   // Player::PROFILE_RESET_... of what started again
};
// Looks at every profile once: a damaged one whose player's name can still be
// read is written again whole (defaults for what could not be read) after
// its bytes are kept aside; one without a readable name is renamed aside.
// Nothing is deleted. Answers what it found, for the player to be told.
std::vector<DamagedProfile> MendDamagedProfiles();
// The note that tells the player about them; empty when there is nothing to tell.
std::string DamagedProfilesNote(const std::vector<DamagedProfile>& found);
