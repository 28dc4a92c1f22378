/*
 * Writes the current room's game and its seats to a numbered file in the logged-in player's
 * folder, and brings it back. Saving runs from SaveFromDialog through Save, which settles the name
 * and the number, to Write, which gathers the header, seats, player block and room state into one
 * file. Restore checks the whole file before it closes the dialog, seats the players and hands the
 * blocks to the shell and the room. The file holds no seat count: readers take it from the shell,
 * so a save must be read with as many seats as it was written with.
 */
#include "shell/GameSaver.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/PlayerProfiles.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelPlane.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <strings.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Far above any save (a thumbnail and a few blocks); a bigger file is not ours.
constexpr size_t kMaxSaveFileSize = 16u << 20;

// Messages.
constexpr int32_t kOverwriteQuestion = STR_SAVE_OVERWRITE, kOverwriteCaption = STR_SAVE_OVERWRITE_CAPTION;
constexpr int32_t kTooManySaves = STR_SAVE_TOO_MANY, kSaveCaption = STR_SAVE_TITLE;
constexpr int32_t kEmptyName = STR_SAVE_NAME_EMPTY;
constexpr int32_t kLeaveQuestion = STR_RESTORE_LEAVE, kRestoreCaption = STR_RESTORE_TITLE;
constexpr int32_t kCannotRestore = STR_RESTORE_REFUSED, kCannotRestoreCaption = STR_CAPTION_SAVED_GAMES;
constexpr int32_t kPlayersMissingDiscarded = STR_RESTORE_DISCARDED,
                  kPlayersMissingCaption = STR_RESTORE_MISSING_CAPTION;
constexpr int32_t kPlayersMissingReplaced = STR_RESTORE_REPLACED;
constexpr int32_t kSaveFailed = STR_SAVE_FAILED;
constexpr int32_t kBadSaveName = STR_NAME_NOT_ALLOWED;
constexpr int32_t kDeleteFailed = STR_SAVE_DELETE_FAILED, kDeleteCaption = STR_LABEL_DELETE;

int Ask(int32_t text, int32_t caption, unsigned flags) {
    // The caption's lookup may reuse an expansion buffer; keep the text.
    std::string t = GetString(text);
    return ShowMessage(t.c_str(), GetString(caption), flags);
}

// The room's part in a save; without a room, the base room's answers: one
// meaningless byte of state, a question before the game is replaced.
bool RoomHasSaveState(Room* room) {
    return room ? room->HasSaveState() : true;
}
// A negative answer counts as 0, since the cast alone would turn -1 into 4294967295 bytes.
uint32_t RoomSaveStateSize(Room* room) {
    int32_t n = room ? room->GetSaveStateSize() : 1;
    return n < 0 ? 0u : uint32_t(n);
}
void RoomWriteSaveState(Room* room, uint8_t* state) {
    if (room) room->WriteSaveState(state);
}
void RoomReadSaveState(Room* room, const uint8_t* state) {
    if (room) room->ReadSaveState(state);
}
bool RoomCanLeaveWithoutAsking(Room* room) {
    return room && room->CanLeaveWithoutAsking();
}
// Puts the first four bytes together with the lowest first, and counts absent ones as 0: the bytes
// 5, 1, 0, 0 give 5 + 256 = 261. The shift is done unsigned because a byte of 128 or more moved up
// by 24 bits does not fit a signed int.
bool RoomDiscardsSaveWhenPlayersMissing(Room* room, const uint8_t* state, size_t size) {
    int32_t value = 0;
    for (size_t i = 0; i < size && i < 4; ++i)
        value |= int32_t(uint32_t(state[i]) << (8 * i));
    return room && room->DiscardSaveWhenPlayersMissing(value);
}
// The win animation, the characters and the shell's sounds fall silent.
void RoomStopForRestore(Shell* shell, Room* room) {
    if (room) room->StopWinAnimation(false);
    shell->StopTalkingSilently();
    shell->StopShellSounds(false);
}
void RoomSetBusy(Room* room, bool busy) {
    if (room) room->SetBusy(busy);
}

// Copies a fixed field into a name that always ends; false when the field had no end.
template <size_t N> bool TakeName(char (&out)[N], const uint8_t* field, size_t size) {
    // With out cleared first and n held to N - 1, the name ends in a zero whatever the field
    // holds. A field with "user3.log" has its zero at index 9, so 9 bytes are copied and the
    // answer is true; a field without a zero is cut and answers false.
    memset(out, 0, N);
    const void* end = memchr(field, 0, size);
    size_t n = end ? size_t(static_cast<const uint8_t*>(end) - field) : size;
    if (n >= N) n = N - 1;
    memcpy(out, field, n);
    return end != nullptr;
}

// Reads the header and the seats and leaves the reader just behind them, where ReadSaveGameFile
// goes on. Each Span is preceded by a Has for its bytes, and out is written only on Ok. Truncated
// means that bytes are lacking; Damaged means that they are there but a name has no end or a seat
// kind is out of range.
SaveReadResult ReadHead(ByteReader& in, int seats, SaveGameFile* out) {
    if (seats < 0) seats = 0;
    if (!in.Has(SAVE_HEADER_SIZE)) return SaveReadResult::Truncated;
    const uint8_t* h = in.Span(SAVE_HEADER_SIZE);
    SaveGameFile f;
    f.oHeader.cWhichGame = int8_t(h[0]);
    bool sound = TakeName(f.oHeader.szName, h + 1, SAVE_NAME_SIZE);
    // Copies into the vector's own storage, so a new SaveGameFile must already have a thumbnail of
    // full size.
    memcpy(f.oHeader.aThumbnail.data(), h + 1 + SAVE_NAME_SIZE, SAVE_THUMBNAIL_BYTES);
    if (!in.Has(SAVE_SEAT_SIZE * size_t(seats))) return SaveReadResult::Truncated;
    f.aSeats.resize(size_t(seats));
    for (SaveGameSeat& seat : f.aSeats) {
        // A seat record is the kind at 0, the character at 1, the name at 2 to 17 and the profile
        // file at 18 to 30, 31 bytes in all. Write puts them out in the same order.
        const uint8_t* r = in.Span(SAVE_SEAT_SIZE);
        seat.cKind = int8_t(r[0]);
        seat.cCharacter = int8_t(r[1]);
        sound &= TakeName(seat.szName, r + 2, 16);
        // A profile name without its end names no profile; the seat's player is then missing.
        if (!TakeName(seat.szProfileFile, r + 18, 13)) seat.szProfileFile[0] = 0;
        sound &= seat.cKind >= KIND_EMPTY && seat.cKind <= KIND_HUMAN_FACE;
    }
    if (!sound) return SaveReadResult::Damaged;
    *out = std::move(f);
    return SaveReadResult::Ok;
}

// The size limit of 16 << 20 = 16777216 bytes is tested before the buffer is made, so a huge file
// costs no memory. A file that shrinks between the size query and the read gives a smaller count
// and fails.
bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>* bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxSaveFileSize) return false;
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    bytes->resize(size_t(size));
    f.read(reinterpret_cast<char*>(bytes->data()), std::streamsize(size));
    return size_t(f.gcount()) == size_t(size);
}

// An empty path stays empty; joined to the user folder it would name the folder itself.
fs::path FullPath(const std::string& relative) {
    if (relative.empty()) return {};
    return GetUserFolder() / relative;
}

// A relative save path as MakePath makes it: a plain folder, "/", a plain name.
bool IsSavePath(const std::string& path) {
    // Exactly one slash is accepted: "user3/game0.sav" can pass, while "game0.sav" has none and
    // "user3/a/game0.sav" has two. The methods that open, write or delete a save by its path make
    // this test first.
    size_t slash = path.find('/');
    if (slash == std::string::npos || path.find('/', slash + 1) != std::string::npos) return false;
    return IsPlainFileName(path.substr(0, slash).c_str()) && IsPlainFileName(path.substr(slash + 1).c_str());
}

int SeatsInFile(Shell* shell) {
    return shell ? shell->GetNumSeats() : 0;
}

} // namespace

// Lays the file out as ReadHead and ReadSaveGameFile take it apart: header, seats, then the player
// block and the room state, each behind a 4-byte length. A change of the order or of a width here
// needs the same change there, and makes the existing saves unreadable.
std::vector<uint8_t> SaveGameFile::Write() const {
    ByteWriter out;
    out.I8(oHeader.cWhichGame);
    // strnlen stops at the field's size, so a name that fills it without a zero is not read past
    // its end.
    out.Text(std::string(oHeader.szName, strnlen(oHeader.szName, SAVE_NAME_SIZE)), SAVE_NAME_SIZE);
    std::vector<uint8_t> thumbnail = oHeader.aThumbnail;
    // Brings a shorter or longer picture to the fixed size; otherwise the seats behind it would
    // start at the wrong place.
    thumbnail.resize(SAVE_THUMBNAIL_BYTES, 0);
    out.Bytes(thumbnail.data(), thumbnail.size());
    for (const SaveGameSeat& seat : aSeats) {
        out.I8(seat.cKind);
        out.I8(seat.cCharacter);
        out.Text(std::string(seat.szName, strnlen(seat.szName, sizeof seat.szName)), 16);
        out.Text(std::string(seat.szProfileFile, strnlen(seat.szProfileFile, sizeof seat.szProfileFile)), 13);
    }
    out.U32(uint32_t(aPlayerBlock.size()));
    out.Bytes(aPlayerBlock.data(), aPlayerBlock.size());
    out.U32(uint32_t(aRoomState.size()));
    out.Bytes(aRoomState.data(), aRoomState.size());
    return out.Take();
}

// Null data counts as a file of no bytes and answers Truncated. The two blocks behind the seats
// are not looked at, so Ok speaks only for the header and the seats.
SaveReadResult ReadSaveGameHead(const uint8_t* data, size_t size, int seats, SaveGameFile* out) {
    ByteReader in(data, data ? size : 0);
    return ReadHead(in, seats, out);
}

// Each length is checked against the bytes that remain before it is used, so a wrong length ends
// in Truncated and not in a read past the data. With a player block of 100 bytes and a state of 8,
// the part behind the seats is 4 + 100 + 4 + 8 = 116 bytes.
SaveReadResult ReadSaveGameFile(const uint8_t* data, size_t size, int seats, SaveGameFile* out) {
    ByteReader in(data, data ? size : 0);
    SaveGameFile f;
    SaveReadResult r = ReadHead(in, seats, &f);
    if (r != SaveReadResult::Ok) return r;
    if (!in.Has(4)) return SaveReadResult::Truncated;
    uint32_t s = in.U32();
    if (!in.Has(s)) return SaveReadResult::Truncated;
    const uint8_t* block = in.Span(s);
    f.aPlayerBlock.assign(block, block + s);
    if (!in.Has(4)) return SaveReadResult::Truncated;
    uint32_t n = in.U32();
    if (!in.Has(n)) return SaveReadResult::Truncated;
    const uint8_t* state = in.Span(n);
    f.aRoomState.assign(state, state + n);
    // The state must end exactly at the end of the file; bytes left over mean that the lengths do
    // not describe it.
    if (in.Remaining() != 0) return SaveReadResult::Damaged;
    *out = std::move(f);
    return SaveReadResult::Ok;
}

// Accepts "user0.log" to "user99.log", in lower case only. "user07.log" fails because of its
// leading zero, which leaves each number one spelling, and "user100.log" because of its third
// digit.
bool IsProfileFileName(const char* name) {
    if (!name || strncmp(name, "user", 4) != 0) return false;
    const char* p = name + 4;
    int digits = 0;
    while (p[digits] >= '0' && p[digits] <= '9')
        ++digits;
    if (digits < 1 || digits > 2 || (digits == 2 && p[0] == '0')) return false;
    return strcmp(p + digits, ".log") == 0;
}

// Joins the game's key and the number: key "abc" and number 3 give "abc3.sav". The answer is empty
// without a shell, for a number outside 0 to MAX_SAVES_PER_GAME - 1, or when the room has no game
// with a usable key.
std::string GameSaver::MakeFileName(int number) {
    Shell* shell = TheShell();
    if (!shell || number < 0 || number >= MAX_SAVES_PER_GAME) return {};
    int room = shell->GetCurrentRoomNum();
    RoomInterface* game = shell->FindGame(room);
    const char* key = game ? game->GetKey() : nullptr;
    if (!IsPlainFileName(key)) {
        DebugPrintf("Room %d has no game key to name its saves after\r\n", room);
        return {};
    }
    return std::string(key) + std::to_string(number) + ".sav";
}

// Makes the player's folder as a side effect, even when a caller only lists the saves. A failure
// to make it is not reported here; it shows when the file is written. The answer is relative to
// the user folder, in the form that IsSavePath accepts.
std::string GameSaver::MakePath(const std::string& name) {
    Shell* shell = TheShell();
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (!player || !IsPlainFileName(name.c_str())) return {};
    // The folder is the profile file's name without its extension: user3.log keeps its saves in user3.
    std::string folder = player->GetProfileFile();
    size_t dot = folder.rfind('.');
    if (dot != std::string::npos) folder.resize(dot);
    if (!IsPlainFileName(folder.c_str())) return {};
    std::error_code ec;
    fs::create_directories(GetUserFolder() / folder, ec);
    return folder + "/" + name;
}

std::string GameSaver::FindFreeSavePath() {
    for (int n = 0; n < MAX_SAVES_PER_GAME; ++n) {
        std::string path = MakePath(MakeFileName(n));
        if (path.empty()) return {};
        std::error_code ec;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // a taken number.
        if (!fs::exists(fs::symlink_status(FullPath(path), ec))) return path;
    }
    return {};
}

// True only for a save of the logged-in player: seat 0 must be human and bear the player's present
// name, case included. False may therefore mean a missing file, a damaged one or somebody else's,
// and ListSaves asks IsDamagedSave to tell them apart.
bool GameSaver::ReadSaveName(const std::string& path, std::string* nameOut) {
    Shell* shell = TheShell();
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    std::vector<uint8_t> bytes;
    if (!player || !IsSavePath(path) || !ReadWholeFile(FullPath(path), &bytes)) return false;
    SaveGameFile f;
    if (ReadSaveGameHead(bytes.data(), bytes.size(), SeatsInFile(shell), &f) != SaveReadResult::Ok) {
        DebugPrintf("The saved game %s is damaged\r\n", path.c_str());
        return false;
    }
    // With no seats a default record stands in, so that seat 0 is not read from an empty list.
    const SaveGameSeat& first = f.aSeats.empty() ? SaveGameSeat() : f.aSeats[0];
    bool human = first.cKind == KIND_HUMAN_PORTRAIT || first.cKind == KIND_HUMAN_FACE;
    if (!human || strcmp(first.szName, player->GetName()) != 0) return false;
    if (nameOut) *nameOut = f.oHeader.szName;
    return true;
}

bool GameSaver::ReadHeader(const std::string& path, SaveGameHeader* out) {
    Shell* shell = TheShell();
    std::vector<uint8_t> bytes;
    if (!out || !shell || !IsSavePath(path) || !ReadWholeFile(FullPath(path), &bytes)) return false;
    SaveGameFile f;
    if (ReadSaveGameHead(bytes.data(), bytes.size(), SeatsInFile(shell), &f) != SaveReadResult::Ok)
        return false;
    // Both sides are compared as unsigned bytes because the header keeps the room in a signed one:
    // room 200 is stored as -56 and becomes 200 again here.
    if (uint8_t(f.oHeader.cWhichGame) != uint8_t(shell->GetCurrentRoomNum()))
        AssertFailed("header->whichGame == shell->GetCurrentRoomNum()", __FILE__, __LINE__);
    *out = std::move(f.oHeader);
    return true;
}

// Orders names without regard to case and takes runs of digits as numbers: "Game 9" comes before
// "game 10", because the run "9" is shorter than "10". Names that differ only in case or in
// leading zeros, such as "a01" and "a1", compare equal.
int CompareNamesNaturally(const char* a, const char* b) {
    while (*a && *b) {
        unsigned char ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
        if (isdigit(ca) && isdigit(cb)) {
            while (*a == '0')
                ++a;
            while (*b == '0')
                ++b;
            size_t la = 0, lb = 0;
            while (isdigit(static_cast<unsigned char>(a[la])))
                ++la;
            while (isdigit(static_cast<unsigned char>(b[lb])))
                ++lb;
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // compare digit by digit. No run is converted to an integer, so a very long one cannot
            // overflow.
            if (la != lb) return la < lb ? -1 : 1;
            if (int c = strncmp(a, b, la)) return c < 0 ? -1 : 1;
            a += la;
            b += lb;
            continue;
        }
        int la = tolower(ca), lb = tolower(cb);
        if (la != lb) return la < lb ? -1 : 1;
        ++a;
        ++b;
    }
    // When one name is the beginning of the other, the shorter comes first.
    return *a ? 1 : *b ? -1 : 0;
}

// Tries each number in turn. Intact saves of the logged-in player are listed by name and damaged
// files by a made-up label with the number counted from one, so file number 0 is shown as 1.
// Intact saves of another player name are left out, though they still hold their numbers.
std::vector<SavedGameEntry> GameSaver::ListSaves() {
    std::vector<SavedGameEntry> out;
    for (int n = 0; n < MAX_SAVES_PER_GAME; ++n) {
        std::string path = MakePath(MakeFileName(n));
        std::string name;
        if (path.empty()) continue;
        if (ReadSaveName(path, &name)) {
            out.push_back({name, path});
        } else if (IsDamagedSave(path)) {
            // Hidden, it would keep its number and its space without a word.
            name = FormatMessageString(GetString(STR_SAVE_DAMAGED_ENTRY), {MessageArg(n + 1)});
            out.push_back({name, path, true});
        }
    }
    // Damaged entries go last. The sort is stable, so names that compare equal stay in the order
    // of their file numbers.
    std::stable_sort(out.begin(), out.end(), [](const SavedGameEntry& a, const SavedGameEntry& b) {
        if (a.bDamaged != b.bDamaged) return b.bDamaged;
        return CompareNamesNaturally(a.sName.c_str(), b.sName.c_str()) < 0;
    });
    return out;
}

// A file that is not there is not damaged. One that is there but cannot be read whole, or is
// larger than kMaxSaveFileSize, counts as damaged, as does one with a bad header or seats.
bool GameSaver::IsDamagedSave(const std::string& path) {
    Shell* shell = TheShell();
    std::vector<uint8_t> bytes;
    if (!shell || !IsSavePath(path)) return false;
    std::error_code ec;
    if (!fs::is_regular_file(FullPath(path), ec)) return false;
    if (!ReadWholeFile(FullPath(path), &bytes)) return true;
    SaveGameFile f;
    return ReadSaveGameHead(bytes.data(), bytes.size(), SeatsInFile(shell), &f) != SaveReadResult::Ok;
}

// A name already listed is looked for first, without regard to case, because overwriting needs no
// free number and so works with a full list too. The checks that follow concern new names only.
// Each way out with false has either told the player why or followed the player's own refusal, so
// callers need no message of their own.
bool GameSaver::Save(const char* typed, const std::vector<SavedGameEntry>& listed, const uint8_t* thumbnail,
                     std::string* pathOut) {
    std::string name = typed ? typed : "";
    std::string path;
    const SavedGameEntry* existing = nullptr;
    for (const SavedGameEntry& e : listed)
        if (!strcasecmp(e.sName.c_str(), name.c_str())) {
            existing = &e;
            break;
        }
    if (existing) {
        if (Ask(kOverwriteQuestion, kOverwriteCaption, ZMB_YESNO | ZMB_ICONQUESTION) != ZID_YES) return false;
        path = existing->sPath;
    } else if (listed.size() >= size_t(MAX_SAVES_PER_GAME)) {
        Ask(kTooManySaves, kSaveCaption, ZMB_OK);
        return false;
    } else if (name.empty()) {
        Ask(kEmptyName, kSaveCaption, ZMB_OK);
        return false;
    } else if (!IsTypedNameAllowed(name.c_str(), SAVE_NAME_MAX)) {
        Ask(kBadSaveName, kSaveCaption, ZMB_OK);
        return false;
    } else if (MakePath(MakeFileName(0)).empty()) {
        // No game here to name a save after, or no player to keep it.
        Ask(kSaveFailed, kSaveCaption, ZMB_OK | ZMB_ICONWARNING);
        return false;
    } else {
        path = FindFreeSavePath();
        if (path.empty()) {
            // Every number is taken by files the list does not show (saves of another name).
            Ask(kTooManySaves, kSaveCaption, ZMB_OK);
            return false;
        }
    }
    // Write shows its own message when it fails.
    if (!Write(path, name.c_str(), thumbnail)) return false;
    if (pathOut) *pathOut = path;
    return true;
}

bool GameSaver::SaveFromDialog() {
    SaveRestoreDialog* dialog = g_poSaveRestoreDialog;
    if (!dialog) return false;
    std::string name = dialog->GetSaveName();
    if (!Save(name.c_str(), dialog->GetListedSaves(), dialog->GetThumbnail())) return false;
    // Reached only after a successful save; otherwise the dialog stays open for another try. The
    // dialog is still used after Close, so Close must not free it.
    dialog->Close();
    if (VWindow* window = dialog->GetWindow()) window->InvalidateAll();
    return true;
}

bool GameSaver::RestoreFromDialog() {
    SaveRestoreDialog* dialog = g_poSaveRestoreDialog;
    const char* path = dialog ? dialog->GetSelectedPath() : nullptr;
    if (!path || !*path) return false;
    // The path is copied into a string for the call, so it does not depend on the dialog's
    // selection once Restore closes the dialog.
    return Restore(path, dialog);
}

bool GameSaver::DeleteSelected() {
    SaveRestoreDialog* dialog = g_poSaveRestoreDialog;
    const char* path = dialog ? dialog->GetSelectedPath() : nullptr;
    if (!path || !*path) return false;
    return DeleteSave(path);
}

// Gathers the whole file in memory before the disk is touched. Without a shell, a logged-in player
// or a proper path, nothing is gathered and the general failure message is shown; a failed write
// gets a message made from the error and from whether an old file was there.
bool GameSaver::Write(const std::string& path, const char* name, const uint8_t* thumbnail) {
    Shell* shell = TheShell();
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    bool ok = shell && player && IsSavePath(path);
    SaveGameFile f;
    if (ok) {
        int room = shell->GetCurrentRoomNum();
        f.oHeader.cWhichGame = int8_t(uint8_t(room));
        if (name) memcpy(f.oHeader.szName, name, strnlen(name, SAVE_NAME_MAX));
        if (thumbnail) memcpy(f.oHeader.aThumbnail.data(), thumbnail, SAVE_THUMBNAIL_BYTES);
        FillSeatRecords(&f.aSeats);
        int size = shell->GetSizeOfGameSpecificSettings(room);
        if (size < 0) size = 0;
        // The block gets the size the shell expects for this room, because Restore refuses any
        // other. If 40 bytes are expected and the player has 32, the last 8 stay zero; surplus
        // bytes are dropped.
        f.aPlayerBlock.assign(size_t(size), 0);
        const uint8_t* block = player->GetGameSpecificSettings(-1);
        int have = player->GetGameSpecificSettingsSize(-1);
        if (block && have > 0) memcpy(f.aPlayerBlock.data(), block, size_t(std::min(have, size)));
        Room* current = shell->GetCurrentRoom();
        // The room writes through a bare pointer, so it must not write more bytes than it
        // announced in GetSaveStateSize. Without a room the state is a single zero byte.
        f.aRoomState.assign(RoomSaveStateSize(current), 0);
        RoomWriteSaveState(current, f.aRoomState.data());
        std::vector<uint8_t> bytes = f.Write();
        std::error_code ec;
        // Asked before the write, since afterwards the file could be the new one.
        bool replacing = fs::exists(FullPath(path), ec);
        // Cleared so that an error left by an earlier call is not taken for this one's, and
        // fetched right after the failure, before the debug output can change it.
        errno = 0;
        ok = WriteFileReplacing(FullPath(path), bytes.data(), bytes.size());
        if (!ok) {
            int error = errno;
            DebugPrintf("The game could not be saved to %s\r\n", path.c_str());
            std::string text =
                WriteFailureText({STR_SAVE_FAILED, STR_SAVE_FAILED_FOLDER, STR_SAVE_FAILED_KEPT},
                                 FullPath(path), error, replacing);
            ShowMessage(text.c_str(), GetString(kSaveCaption), ZMB_OK | ZMB_ICONWARNING);
        }
        return ok;
    }
    DebugPrintf("The game could not be saved to %s\r\n", path.c_str());
    Ask(kSaveFailed, kSaveCaption, ZMB_OK | ZMB_ICONWARNING);
    return ok;
}

// Works in three stages: the question about leaving the game, the checks, and the change itself.
// Up to the closing of the dialog a false answer leaves the running game as it was; the one thing
// that may change is the file, which is removed when the room discards saves with missing players.
// True means that the players are seated and both blocks are handed over.
bool GameSaver::Restore(const std::string& path, zelPlane* dialog) {
    Shell* shell = TheShell();
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (!shell || !player) return false;
    Room* room = shell->GetCurrentRoom();
    if (!RoomCanLeaveWithoutAsking(room) &&
        Ask(kLeaveQuestion, kRestoreCaption, ZMB_YESNO | ZMB_ICONQUESTION) != ZID_YES)
        return false;

    // Everything is read and checked before anything changes.
    auto refuse = [&](const char* why) {
        DebugPrintf("The saved game %s is not restored: %s\r\n", path.c_str(), why);
        Ask(kCannotRestore, kCannotRestoreCaption, ZMB_OK | ZMB_ICONWARNING);
        return false;
    };
    std::vector<uint8_t> bytes;
    if (!IsSavePath(path) || !ReadWholeFile(FullPath(path), &bytes)) return refuse("it cannot be read");
    SaveGameFile f;
    SaveReadResult read = ReadSaveGameFile(bytes.data(), bytes.size(), SeatsInFile(shell), &f);
    if (read == SaveReadResult::Truncated) return refuse("it is cut short");
    if (read != SaveReadResult::Ok) return refuse("it is damaged");
    int current = shell->GetCurrentRoomNum();
    // The header has one byte for the room, so the current number must itself fit in 0 to 255;
    // otherwise room 300 would match a save of room 44, as 300 - 256 = 44.
    if (uint8_t(f.oHeader.cWhichGame) != uint8_t(current) || current < 0 || current > 255) {
        ZEL_FAIL("the saved game belongs to another room");
        return refuse("it is a save of another game");
    }
    // RestoreGameSettings gets the block without a length, so its size has to be right before it
    // goes there.
    int expected = shell->GetSizeOfGameSpecificSettings(current);
    if (expected < 0 || f.aPlayerBlock.size() != size_t(expected))
        return refuse("its player block has another size");
    if (RoomHasSaveState(room) && f.aRoomState.size() != RoomSaveStateSize(room))
        return refuse("its room state has another size");
    // Seat 0 is the logged-in player, in the profile the player is logged in with.
    const SaveGameSeat& first = f.aSeats.empty() ? SaveGameSeat() : f.aSeats[0];
    if ((first.cKind != KIND_HUMAN_PORTRAIT && first.cKind != KIND_HUMAN_FACE) ||
        strcmp(first.szName, player->GetName()) != 0 ||
        strcmp(first.szProfileFile, player->GetProfileFile()) != 0)
        return refuse("it is another player's");

    // Missing players do not stop the restore by themselves. Unless the room discards such a save,
    // the player is told and SeatPlayers puts computer players in their places.
    if (AnyPlayerMissing(f.aSeats)) {
        if (RoomDiscardsSaveWhenPlayersMissing(room, f.aRoomState.data(), f.aRoomState.size())) {
            Ask(kPlayersMissingDiscarded, kPlayersMissingCaption, ZMB_OK);
            std::error_code ec;
            fs::remove(FullPath(path), ec);
            return false;
        }
        Ask(kPlayersMissingReplaced, kPlayersMissingCaption, ZMB_OK);
    }
    if (dialog) dialog->Close();

    // SeatPlayers comes first because it counts the taken seats into m_iSeatCount, which is stored
    // just below. The player is fetched again, as the pointer from before may not be the one
    // logged in now.
    SeatPlayers(f.aSeats);
    player = shell->GetLoggedInPlayer();
    if (player) player->GetGameSettings()->aucPlayerCount[uint8_t(current)] = uint8_t(m_iSeatCount);
    // The old game is silenced before its settings and state are replaced.
    RoomStopForRestore(shell, room);
    shell->RestoreGameSettings(current, f.aPlayerBlock.empty() ? nullptr : f.aPlayerBlock.data());
    RoomReadSaveState(room, f.aRoomState.data());
    RoomSetBusy(room, false);
    return true;
}

bool GameSaver::DeleteSave(const std::string& path) {
    std::error_code ec;
    // A path of the wrong form leaves full empty, so nothing is removed and the failure message is
    // shown.
    fs::path full = IsSavePath(path) ? FullPath(path) : fs::path();
    // A file already gone is no failure.
    if (!full.empty() && (fs::remove(full, ec) || !ec)) return true;
    DebugPrintf("The saved game %s could not be deleted\r\n", path.c_str());
    Ask(kDeleteFailed, kDeleteCaption, ZMB_OK | ZMB_ICONWARNING);
    return false;
}

// Makes one record for each seat of the shell. An empty seat keeps its default record instead of
// being skipped, so that a record's place stays the seat's number and the file has the length
// ReadHead expects.
void GameSaver::FillSeatRecords(std::vector<SaveGameSeat>* records) {
    Shell* shell = TheShell();
    int seats = SeatsInFile(shell);
    records->assign(size_t(seats), SaveGameSeat());
    for (int i = 0; i < seats; ++i) {
        Player* p = shell->GetSeatPlayer(i);
        SaveGameSeat& r = (*records)[size_t(i)];
        if (!p || p->IsEmpty()) continue;
        r.cKind = int8_t(p->GetKind());
        r.cCharacter = int8_t(p->GetCharacterNumber());
        // At most one byte less than the field is copied, so the name keeps its closing zero;
        // ReadHead would call the file damaged without it.
        memcpy(r.szName, p->GetName(), strnlen(p->GetName(), sizeof r.szName - 1));
        if (p->IsHuman())
            memcpy(r.szProfileFile, p->GetProfileFile(),
                   strnlen(p->GetProfileFile(), sizeof r.szProfileFile - 1));
    }
}

void GameSaver::SeatPlayers(const std::vector<SaveGameSeat>& records) {
    Shell* shell = TheShell();
    if (!shell) return;
    int seats = std::min(SeatsInFile(shell), int(records.size()));
    m_iSeatCount = 0;
    for (int i = 0; i < shell->GetNumSeats(); ++i)
        if (Player* p = shell->GetSeatPlayer(i)) p->DeleteCharacter();
    // Missing players are found before any seat changes, while the profiles are as they were.
    std::vector<bool> missing(static_cast<size_t>(seats), false);
    for (int i = 0; i < seats; ++i)
        missing[size_t(i)] = IsSeatPlayerMissing(records[size_t(i)]);
    for (int i = 0; i < seats; ++i) {
        Player* p = shell->GetSeatPlayer(i);
        const SaveGameSeat& r = records[size_t(i)];
        if (!p) continue;
        if (r.cKind == KIND_EMPTY) {
            p->InitSeat(i, KIND_EMPTY);
            continue;
        }
        ++m_iSeatCount;
        if (r.cKind == KIND_COMPUTER || missing[size_t(i)]) {
            // A stand-in for a missing human; a computer seat keeps no profile of anyone.
            p->InitSeat(i, KIND_COMPUTER);
            int character = missing[size_t(i)] ? shell->PickAICharacter(1) : r.cCharacter;
            if (character == -1) {
                // Every character sits at the table already.
                p->InitSeat(i, KIND_EMPTY);
                // Takes back the count made above, as the seat stays empty after all.
                --m_iSeatCount;
                continue;
            }
            p->SetCharacter(character);
            if (!missing[size_t(i)]) p->SetName(r.szName);
            continue;
        }
        p->LoadProfile(r.szProfileFile);
        p->SetSeat(i);
        p->SetName(r.szName);
    }
    for (int i = 0; i < seats; ++i) {
        Player* p = shell->GetSeatPlayer(i);
        if (!p || p->IsEmpty()) continue;
        // A human passes -1 in place of a character number; a computer player passes the number
        // set in the pass before.
        p->CreateCharacter(p->IsHuman() ? -1 : p->GetCharacterNumber(), nullptr, true);
    }
}

bool GameSaver::AnyPlayerMissing(const std::vector<SaveGameSeat>& records) {
    for (const SaveGameSeat& r : records)
        if (IsSeatPlayerMissing(r)) return true;
    return false;
}

// An empty seat is never missing. A computer player is missing when its character is not in the
// shell's list. A human is missing when the profile does not load or now bears another name, as
// when the profile number has since gone to someone else.
bool GameSaver::IsSeatPlayerMissing(const SaveGameSeat& record) {
    Shell* shell = TheShell();
    if (record.cKind == KIND_EMPTY) return false;
    if (record.cKind == KIND_COMPUTER) {
        // Only a character of this product's list can sit down again.
        int n = shell ? shell->GetNumAICharacters() : 0;
        for (int i = 0; i < n; ++i)
            if (shell->GetAICharacter(i) == record.cCharacter) return false;
        return true;
    }
    // The name comes out of the save, so it must have the form of a profile file before anything
    // is loaded by it. An empty one, as ReadHead leaves for a field without an end, fails here.
    if (!shell || !IsProfileFileName(record.szProfileFile)) return true;
    // A player made only for this test loads the profile, so that no seated player is changed; it
    // is deleted before the answer.
    Player* probe = shell->CreatePlayer();
    bool missing = !probe->LoadProfile(record.szProfileFile) || strcmp(probe->GetName(), record.szName) != 0;
    delete probe;
    return missing;
}

// Passes on only the first byte of the state, so the room is asked with a value of 0 to 255; null
// state gives 0. Without a room the answer is false.
bool GameSaver::DiscardWhenPlayersMissing(const uint8_t* state) {
    Shell* shell = TheShell();
    return RoomDiscardsSaveWhenPlayersMissing(shell ? shell->GetCurrentRoom() : nullptr, state,
                                              state ? 1 : 0);
}
