/*
 * Manages the numbered profile files user0.log to user99.log: it finds a free number, creates,
 * deletes and mends profiles. No list of players is kept in memory; each question is answered by
 * looking at the disc again. CreatePlayerProfile does not test the name it gets, so
 * TrimPlayerName, IsTypedNameAllowed and IsProfileNameUsed have to come before it.
 * MendDamagedProfiles loads the profiles one by one, and DamagedProfilesNote turns its findings
 * into text for the player.
 */
#include "shell/PlayerProfiles.h"

#include "data/DataIds.h"
#include "shell/GameSaver.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <strings.h>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Asks about the entry itself, not the target of a link, so a link that points nowhere still
// counts as taken.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The strict > wants at least one character before the ending: "a.sav" ends with ".sav", a file
// named just ".sav" does not.
bool EndsWith(const std::string& s, const char* tail) {
    size_t n = strlen(tail);
    return s.size() > n && s.compare(s.size() - n, n, tail) == 0;
}

// Removes a file the program wrote; a file already gone is no failure.
void RemoveFile(const fs::path& path) {
    std::error_code ec;
    // remove answers false both for a missing file and for a failure; only a failure sets ec.
    if (!fs::remove(path, ec) && ec) DebugPrintf("Could not delete %s\r\n", path.c_str());
}

} // namespace

// Only blanks are cut, and inner ones stay: "  Al B " has first 2 and last 5, which gives the 4
// characters "Al B". Null or nothing but blanks gives an empty string.
std::string TrimPlayerName(const char* typed) {
    std::string s = typed ? typed : "";
    size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// The length is counted in bytes. An empty name passes, so a caller that needs a real name must
// test for that as well.
bool IsTypedNameAllowed(const char* name, int maxLength) {
    if (!name || int(strlen(name)) > maxLength) return false;
    for (const char* p = name; *p; ++p) {
        // As a plain char a byte above 127 can be negative and would then be refused as a control
        // character.
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return strstr(name, "..") == nullptr;
}

std::string ProfileFileName(int number) {
    return "user" + std::to_string(number) + ".log";
}

// Takes the lowest gap: with user0.log and user2.log on disc the answer is user1.log. Nothing is
// reserved; the number stays free until the file is written.
std::string FindFreeProfileFile() {
    for (int n = 0; n < MAX_PROFILES; ++n) {
        std::string file = ProfileFileName(n);
        if (!Exists(GetUserFilePath(file.c_str()))) return file;
    }
    return {};
}

bool AreAllProfilesUsed() {
    return FindFreeProfileFile().empty();
}

bool IsProfileNameUsed(const char* name) {
    Shell* shell = g_poProductShell;
    if (!name) return false;
    // One probe is loaded again for each file; the unique_ptr frees it on the early return too.
    std::unique_ptr<Player> probe(shell ? shell->CreatePlayer() : new Player());
    for (int n = 0; n < MAX_PROFILES; ++n) {
        std::string file = ProfileFileName(n);
        if (probe->LoadProfile(file.c_str()) && !strcasecmp(probe->GetName(), name)) return true;
    }
    return false;
}

Player* CreatePlayerProfile(const char* name) {
    Shell* shell = g_poProductShell;
    std::string file = FindFreeProfileFile();
    if (file.empty()) return nullptr;
    Player* player = shell ? shell->CreatePlayer() : new Player();
    player->InitSeat(0, KIND_HUMAN_PORTRAIT);
    player->SetName(name);
    // SaveProfile takes no arguments, so the name and the file must be set on the player before
    // it.
    player->SetProfileFile(file.c_str());
    if (!player->SaveProfile()) {
        delete player;
        return nullptr;
    }
    return player;
}

// Reads at most 13 characters, so a 13-byte field without a closing zero is accepted too. Null
// gives an empty name.
std::string ProfileFolderName(const char* profileFile) {
    std::string folder(profileFile ? profileFile : "", profileFile ? strnlen(profileFile, 13) : 0);
    size_t dot = folder.find('.');
    if (dot != std::string::npos) folder.resize(dot);
    return folder;
}

bool DeleteProfileFiles(const char* profileFile) {
    // Only a profile of ours, and only one that is there: a name from anywhere
    // else deletes nothing.
    if (!IsProfileFileName(profileFile)) return false;
    fs::path profile = GetUserFilePath(profileFile);
    std::error_code ec;
    if (profile.empty() || !fs::is_regular_file(profile, ec)) return false;
    // A write still waiting would bring the file back.
    Player::DropProfileWrites(profileFile);
    RemoveFile(profile);
    RemoveFile(fs::path(profile.string() + ".tmp"));

    std::string folderName = ProfileFolderName(profileFile);
    fs::path folder = GetUserFilePath(folderName.c_str());
    // A link in the folder's place is not a directory to this test, so the files it leads to stay
    // untouched.
    if (fs::is_directory(fs::symlink_status(folder, ec))) {
        // The saved games, and what a save cut short by a crash left behind.
        std::vector<fs::path> saves;
        // The saves are only collected here and removed after the loop, since it is unspecified
        // whether an iterator still sees entries that change during its walk.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::string leaf = it->path().filename().string();
            if (it->is_regular_file(ec) && (EndsWith(leaf, ".sav") || EndsWith(leaf, ".sav.tmp")))
                saves.push_back(it->path());
        }
        for (const fs::path& p : saves)
            RemoveFile(p);
        // Anything else the player put there keeps the folder.
        fs::remove(folder, ec);
    }
    std::string tournament = folderName + ".pok";
    fs::path pok = GetUserFilePath(tournament.c_str());
    if (fs::is_regular_file(fs::symlink_status(pok, ec))) RemoveFile(pok);
    // True means that the profile was there and the deletion ran; a file that could not be removed
    // is only logged.
    return true;
}

namespace {

// The first of "<file>.damaged", "<file>.damaged2", ... that is free, so
// that an earlier damaged copy is never replaced.
std::string FreeDamagedName(const std::string& file) {
    // Tries 999 names. When all are taken the empty answer makes MendDamagedProfiles leave the
    // profile as it is.
    for (int n = 1; n < 1000; ++n) {
        std::string name = file + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
        if (!Exists(GetUserFilePath(name.c_str()))) return name;
    }
    return {};
}

// The trim catches an empty or blank name, which the second test would let through.
bool IsReadableName(const char* name) {
    return !TrimPlayerName(name).empty() && IsTypedNameAllowed(name, PLAYER_NAME_MAX);
}

} // namespace

std::vector<DamagedProfile> MendDamagedProfiles() {
    std::vector<DamagedProfile> found;
    Shell* shell = g_poProductShell;
    if (!shell) return found;
    std::unique_ptr<Player> probe(shell->CreatePlayer());
    for (int n = 0; n < MAX_PROFILES; ++n) {
        std::string file = ProfileFileName(n);
        fs::path path = GetUserFilePath(file.c_str());
        if (path.empty() || !Exists(path)) continue;
        // The probe is shared by all passes, so it is emptied before each load to keep one
        // player's data out of the next.
        probe->InitSeat(-1, KIND_EMPTY);
        if (!probe->LoadProfile(file.c_str()) || !probe->WasProfileDamaged()) continue;
        DamagedProfile d;
        d.sFile = file;
        d.sKeptAside = FreeDamagedName(file);
        if (d.sKeptAside.empty()) continue;
        fs::path aside = GetUserFilePath(d.sKeptAside.c_str());
        if (IsReadableName(probe->GetName())) {
            std::vector<unsigned char> bytes;
            if (FILE* f = fopen(path.c_str(), "rb")) {
                unsigned char buf[4096];
                size_t got;
                while ((got = fread(buf, 1, sizeof buf, f)) > 0)
                    bytes.insert(bytes.end(), buf, buf + got);
                fclose(f);
            }
            // The order matters: SaveProfile overwrites the damaged file, and || keeps it from
            // running when the copy could not be written.
            if (!WriteFileReplacing(aside, bytes.data(), bytes.size()) || !probe->SaveProfile()) {
                DebugPrintf("Could not mend the damaged profile %s\r\n", file.c_str());
                continue;
            }
            d.sName = TrimPlayerName(probe->GetName());
            d.uResets = probe->GetProfileResets();
        } else {
            std::error_code ec;
            // The rename frees the profile number for a new player. sName stays empty, which is
            // how DamagedProfilesNote tells this case from a mended profile.
            fs::rename(path, aside, ec);
            if (ec) {
                DebugPrintf("Could not keep the damaged profile %s aside: %s\r\n", file.c_str(),
                            ec.message().c_str());
                continue;
            }
        }
        DebugPrintf("Profile %s was damaged; its bytes are kept as %s\r\n", file.c_str(),
                    d.sKeptAside.c_str());
        found.push_back(std::move(d));
    }
    return found;
}

std::string DamagedProfilesNote(const std::vector<DamagedProfile>& found) {
    std::string note;
    for (const DamagedProfile& d : found) {
        if (!note.empty()) note += "\n\n";
        if (d.sName.empty()) {
            note += FormatMessageString(GetString(STR_PROFILE_UNREADABLE),
                                        {d.sFile.c_str(), d.sKeptAside.c_str()});
            continue;
        }
        std::string parts;
        const std::pair<unsigned, int32_t> kinds[] = {
            {Player::PROFILE_RESET_SETTINGS, STR_PROFILE_RESET_OPTIONS},
            {Player::PROFILE_RESET_PRODUCT, STR_PROFILE_RESET_BANKROLL},
            {Player::PROFILE_RESET_GAMES, STR_PROFILE_RESET_GAMES}};
        // Each set bit adds one indented line, in the order of the table; with no bit set parts
        // stays empty.
        for (const auto& [bit, text] : kinds)
            if (d.uResets & bit) parts += std::string("\n    ") + GetString(text);
        note += FormatMessageString(GetString(STR_PROFILE_MENDED),
                                    {d.sName.c_str(), parts.c_str(), d.sKeptAside.c_str()});
    }
    return note;
}
