/*
 * Runs the program around its rooms: it owns the seated players and the registered games, and
 * replaces one room with the next. Games are registered first, because Init sizes the seat array
 * from them before it asks for the first room. Moves to a game go through EnterGameRoom, which
 * checks the number of human players before SetNewRoom; DisposeRoom tears the old room down and
 * builds the new one. Profile changes are held back and written at the end of a frame, when a
 * dialog opens, when a room goes and at shutdown. Documents and web links pass one check before
 * they are opened.
 */
#include "shell/Shell.h"

#include "data/DataIds.h"
#include "shell/CreditsRoom.h"
#include "shell/ExitScreenRoom.h"
#include "shell/InternetOrCDRoom.h"
#include "shell/IntroMovieRoom.h"
#include "shell/MainScreenRoom.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/ShellUtilities.h"
#include "shell/Startup.h"
#include "shell/StartupValues.h"
#include "shell/SyncViewerRoom.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelSound.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <vector>

// Set by the constructor, and cleared by the destructor only if it still points to the shell being
// destroyed.
Shell* g_poProductShell = nullptr;
ProductStrings g_oProductStrings;
char g_szPlayURL[100];
bool g_bIntroMovie = true;
bool g_bInternetOrCDRoom = true;
bool g_bSpecialDebugMode = false;
bool g_bDebugMenu = false;
// EnterGameRoom stores the requested room and option here before its checks, so they are set even
// when the move is then refused. Both are -1 until the first request.
int32_t g_iPendingGameRoom = -1;
int32_t g_iPendingGameOption = -1;

namespace {

// A function-local static is built on the first call, so the opener can be set before this file's
// globals are initialised.
DocumentOpener& Opener() {
    static DocumentOpener opener;
    return opener;
}

// The program's own folder (where "ambrel.inf" lies).
std::filesystem::path ProgramFolder() {
    // A folder found in the startup state wins; an empty one falls back to GetProgramFolder.
    const std::string& folder = GetStartupState().programFolder;
    return folder.empty() ? GetProgramFolder() : std::filesystem::path(folder);
}

// Accepts letters, digits, '-' and '_', so "2000" passes and "20 00" doesn't. Null and empty ids
// fail.
bool IsProductId(const char* id) {
    if (!id || !*id) return false;
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    for (const char* p = id; *p; ++p)
        if (!isalnum(static_cast<unsigned char>(*p)) && *p != '-' && *p != '_') return false;
    return true;
}

} // namespace

// Answers the previous opener so that a caller can put it back later. An empty opener brings back
// the platform's own OpenDocument.
DocumentOpener SetDocumentOpener(DocumentOpener opener) {
    DocumentOpener old = std::move(Opener());
    Opener() = std::move(opener);
    return old;
}

bool OpenDocumentWithOpener(const char* address) {
    // Only web addresses and the data folder's own files reach the desktop.
    std::string argument;
    // An empty answer means the target is accepted. From here on, argument is what gets opened,
    // not the address as passed in.
    std::string why = CheckDocumentTarget(address, &argument);
    if (!why.empty()) {
        DebugPrintf("Not opening %s: %s\n", address ? address : "(null)", why.c_str());
        return false;
    }
    // Called through a copy: an opener that replaces the hook while it runs would otherwise
    // destroy itself in mid-call.
    DocumentOpener opener = Opener();
    if (!opener) return ::OpenDocument(argument.c_str());
    VWindow* window = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    if (window && window->IsFullScreen()) window->GoWindowed(false);
    return opener(argument.c_str());
}

namespace {
// The text is a message with a place for what couldn't be opened, so it is formatted before it is
// shown.
void TellCannotOpen(int32_t text, const std::string& what) {
    std::string message = FormatMessageString(::GetString(text), {what});
    ShowMessage(message.c_str(), ::GetString(STR_CANNOT_OPEN_CAPTION), ZMB_OK | ZMB_ICONWARNING);
}
} // namespace

// Looks for the topic's own page first, so topic 12 is "help/topic-12.html" in the data folder,
// then for the general help file. An empty answer means neither exists.
std::string FindHelpPage(int topic) {
    namespace fs = std::filesystem;
    // With an error code, is_regular_file answers false for an unreadable path instead of
    // throwing.
    std::error_code ec;
    if (g_poApplication && !g_poApplication->m_sDataFolder.empty()) {
        fs::path page =
            fs::path(g_poApplication->m_sDataFolder) / "help" / ("topic-" + std::to_string(topic) + ".html");
        if (fs::is_regular_file(page, ec)) return page.string();
    }
    std::string contents = g_poApplication ? g_poApplication->m_sHelpFilePath : std::string();
    if (!contents.empty() && fs::is_regular_file(contents, ec)) return contents;
    return {};
}

// Both failures show their own message before false is answered, so a caller needn't tell the
// player again.
bool ShowHelpPage(int topic) {
    DebugPrintf("Help topic %d\n", topic);
    std::string page = FindHelpPage(topic);
    if (page.empty()) {
        ShowMessage(::GetString(STR_HELP_MISSING), ::GetString(STR_CANNOT_OPEN_CAPTION),
                    ZMB_OK | ZMB_ICONWARNING);
        return false;
    }
    if (OpenDocumentWithOpener(page.c_str())) return true;
    TellCannotOpen(STR_NO_OPENER, page);
    return false;
}

Shell::Shell(int width, int height) : zelShell(width, height) {
    g_poProductShell = this;
    ZEL_ASSERT(GetNumberOfGames() < MAX_POSSIBLE_GAMES);
    ZEL_ASSERT(GetNumAICharacters() < MAX_POSSIBLE_CHARACTERS);
    ClearSpeechMarks();
    // "%g" in the message table names the game of the current room.
    SetCurrentGameNameHook([this]() -> const char* {
        // Rooms that are no game have no registry entry; they give an empty name instead of a null
        // pointer.
        RoomInterface* ri = FindGame(GetCurrentRoomNum());
        const char* name = ri ? ri->GetName() : nullptr;
        return name ? name : "";
    });
}

// The order matters. The name hook holds this shell's pointer, so it goes first. The room is
// disposed of while the sounds and resource folders still exist, and deferred profile writes are
// released before the wait for all file writes, which would otherwise miss them.
Shell::~Shell() {
    SetCurrentGameNameHook(nullptr);
    DisposeRoom(-1);
    // A note that waited for a round's end is not lost with the program.
    ShowWaitingNotes(true);
    // Quitting: whatever waits for the disc is written before the program ends.
    Player::SetProfileWritesDeferred(false);
    WaitForAllFileWrites();
    for (zelSound*& sound : m_apSounds) {
        delete sound;
        sound = nullptr;
    }
    // The players were deleted by DeletePlayersAndGames; only the array is left.
    delete[] m_ppSeats;
    m_ppSeats = nullptr;
    m_iNumSeats = 0;
    FreePrfFolders();
    ClearResourceFolders();
    ClearPrfNames();
    if (g_poProductShell == this) g_poProductShell = nullptr;
}

void Shell::Init() {
    zelShell::Init();
    // Sized once from the registered games. With none registered the largest count is 0, and max
    // still leaves the one seat that later code reads as m_ppSeats[0].
    if (!m_ppSeats) {
        // Seat 0 is the logged-in player's, whatever the games need.
        m_iNumSeats = std::max(1, GetMaxPlayersOverAllGames());
        // The trailing parentheses set every entry to null, which is how the loop below knows that
        // a seat still needs a player.
        m_ppSeats = new Player*[size_t(m_iNumSeats)]();
    }
    VIniFile* ini = g_poApplication ? g_poApplication->m_poSettings : nullptr;
    g_szPlayURL[0] = 0;
    // These defaults hold when there is no settings file: the movie plays, the InternetOrCD flag
    // is on and the debug mode is off.
    int skipMovie = 0, internetOrCD = 1, special = 0;
    if (ini) {
        ini->GetString("PlayURL", "", g_szPlayURL, int(sizeof g_szPlayURL));
        skipMovie = ini->GetInt("SkipMovie", 0);
        internetOrCD = ini->GetInt("InternetOrCDRoom", 1);
        special = ini->GetInt("SpecialDebugMode", 0);
    }
    // A missing PlayURL and an empty one are treated alike: both take the product's default.
    if (!g_szPlayURL[0]) CopyTextBounded(g_szPlayURL, sizeof g_szPlayURL, GetDefaultPlayURL());
    g_bIntroMovie = skipMovie == 0;
    g_bInternetOrCDRoom = internetOrCD != 0;
    g_bSpecialDebugMode = special != 0;

    // Players that already exist are kept and only reset, so a second Init doesn't leak them.
    for (int i = 0; i < m_iNumSeats; ++i) {
        if (!m_ppSeats[i]) m_ppSeats[i] = CreatePlayer();
        m_ppSeats[i]->InitSeat(i, KIND_EMPTY);
    }

    ResourceManager* resources = g_poApplication ? g_poApplication->m_poResourceManager : nullptr;
    for (zelSound*& sound : m_apSounds)
        if (!sound) sound = new zelSound(resources);
    SetWindowIconPicture(resources);

    if (g_bIntroMovie && IsIntroMovieAllowed())
        SetNewRoom(ROOM_INTRO_MOVIE);
    else
        SetNewRoom(GetFirstRoom());
}

const char* Shell::GetString(int32_t number) {
    return ::GetString(number);
}

// Gives the window the first cel of the icon picture as RGBA pixels. Without a window, a resource
// manager or a usable picture, the icon stays as it was.
void Shell::SetWindowIconPicture(ResourceManager* resources) {
    VWindow* window = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    Resource* r = resources && window ? resources->Get(kResTEX, PIC_WINDOW_ICON) : nullptr;
    if (!r) return;
    if (auto* sprite = dynamic_cast<TSprite*>(r); sprite && sprite->GetNumLoops() > 0) {
        int w = sprite->GetWidth(0, 0), h = sprite->GetHeight(0, 0);
        // The size comes from the picture's data, so it is bounded before it sets the buffer's
        // length. At four bytes a pixel, 32 by 32 takes 4096 bytes and the largest icon 262144.
        if (w > 0 && h > 0 && w <= 256 && h <= 256) {
            std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
            if (sprite->DecodeCel(0, 0, rgba.data())) window->SetIcon(rgba.data(), w, h);
        }
    }
    // The checks above are nested rather than returning early, so the resource is released on each
    // path that got one.
    resources->Release(r);
}

const char* Shell::GetKeyName(int32_t key) {
    switch (key) {
    case 1:
        return ::GetString(STR_KEY_FULL_SCREEN);
    case 8:
        return ::GetString(STR_KEY_BACKSPACE);
    case 13:
        return ::GetString(STR_KEY_ENTER);
    case 27:
        return ::GetString(STR_KEY_ESCAPE);
    case 32:
        return ::GetString(STR_KEY_SPACE);
    default:
        return "";
    }
}

const char* Shell::GetTitle() {
    return UsesMainScreen() ? ::GetString(STR_WINDOW_TITLE) : "%s%s";
}
const char* Shell::GetQuitText() {
    return ::GetString(STR_QUIT_QUESTION);
}
const char* Shell::GetQuitCaption() {
    return ::GetString(STR_QUIT_CAPTION);
}
const char* Shell::GetDefaultPlayURL() const {
    return ::GetString(STR_PLAY_URL);
}

// Deletes the players and games but keeps the seat array, now full of null pointers, for the
// destructor to free. A second call does no harm, since deleting null does nothing. Pointers from
// FindGame are dead after this.
bool Shell::DeletePlayersAndGames() {
    for (int i = 0; i < m_iNumSeats && m_ppSeats; ++i) {
        delete m_ppSeats[i];
        m_ppSeats[i] = nullptr;
    }
    m_apGames.clear();
    return true;
}

// Takes ownership of the game. A refused one is destroyed with the parameter, so the caller must
// not keep a plain pointer to it unless true is answered.
bool Shell::RegisterGame(int room, std::unique_ptr<RoomInterface> game) {
    if (!game || room < 0 || room >= MAX_POSSIBLE_GAMES || FindGame(room)) {
        ZEL_ASSERT_EXPR("a game registered once, under a free room number");
        return false;
    }
    // The room number is the index, so gaps are possible: registering room 5 first makes six
    // entries, with 0 to 4 null. Loops over the games must therefore test what FindGame answers.
    if (size_t(room) >= m_apGames.size()) m_apGames.resize(size_t(room) + 1);
    m_apGames[size_t(room)] = std::move(game);
    return true;
}

// The shell keeps ownership of the game. Negative numbers, numbers past the end and unused slots
// all answer null.
RoomInterface* Shell::FindGame(int room) const {
    return room >= 0 && size_t(room) < m_apGames.size() ? m_apGames[size_t(room)].get() : nullptr;
}

// Copies the product's texts into fixed buffers, cutting those that are too long.
void Shell::CacheProductStrings() {
    ProductStrings& p = g_oProductStrings;
    CopyTextBounded(p.szIniFileName, sizeof p.szIniFileName, GetIniFileName());
    CopyTextBounded(p.szProductString2, sizeof p.szProductString2, GetProductString2());
    CopyTextBounded(p.szProductTitle, sizeof p.szProductTitle, GetProductTitle());
    CopyTextBounded(p.szWindowTitle, sizeof p.szWindowTitle, GetWindowTitle());
    CopyTextBounded(p.szDiscMarkerFile, sizeof p.szDiscMarkerFile, GetDiscMarkerFile());
    CopyTextBounded(p.szHelpFileName, sizeof p.szHelpFileName, GetHelpFileName());
    CopyTextBounded(p.szIntroMovieFile, sizeof p.szIntroMovieFile, GetIntroMovieFile());
    CopyTextBounded(p.szProductString9, sizeof p.szProductString9, GetProductString9());
    CopyTextBounded(p.szProductString10, sizeof p.szProductString10, GetProductString10());
    // The folder name keeps room for its separator.
    CopyTextBounded(p.szProductFolderName, sizeof p.szProductFolderName - 1, GetProductFolderName());
    strcat(p.szProductFolderName, "/");
    CopyTextBounded(p.szProductString12, sizeof p.szProductString12, GetProductString12());
    // These two calls read the buffers filled above, so they must stay after the copies.
    SetExpansionProductStrings(p.szProductTitle, p.szProductString2);
    SetProductTexts(p.szProductTitle, p.szWindowTitle, GetVersionText());
}

// An unregistered game is reported as a failure, and 4 is answered so that the caller still has a
// usable count.
int Shell::GetDefaultPlayerCount(int game) const {
    RoomInterface* ri = FindGame(game);
    if (!ri) {
        ZEL_FAIL("no game is registered in this room");
        return 4;
    }
    return ri->GetNumberOfSeats();
}

int Shell::GetMaxPlayerCount(int game) const {
    RoomInterface* ri = FindGame(game);
    if (!ri) {
        ZEL_FAIL("no game is registered in this room");
        return 4;
    }
    return ri->GetMaxPlayers();
}

// The fallback is 1, not 0, so a caller that sizes a block from it never gets an empty one.
int Shell::GetSizeOfGameSpecificSettings(int game) const {
    RoomInterface* ri = FindGame(game);
    if (!ri) {
        ZEL_FAIL("no game is registered in this room");
        return 1;
    }
    return ri->GetSizeOfGameSpecificSettings();
}

// Answers 0 when no game is registered; Init raises that to one seat.
int Shell::GetMaxPlayersOverAllGames() const {
    int most = 0;
    int games = GetNumberOfRegisteredGames();
    for (int i = 0; i < games; ++i)
        if (RoomInterface* ri = FindGame(i)) most = std::max(most, ri->GetMaxPlayers());
    return most;
}

// Adds the "resource" folder first, then the program folder itself, then the product's list. An
// unknown program folder leaves the relative names "resource" and "./".
void Shell::AddResourceFolders() {
    std::string folder = ProgramFolder().string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    AddResourceFolder((folder + "resource").c_str());
    AddResourceFolder(folder.empty() ? "./" : folder.c_str());
    // The list ends at a null pointer or at an empty string, whichever comes first.
    if (const char* const* list = GetResourceFolderList())
        for (; *list && **list; ++list)
            AddResourceFolder(*list);
}

// The same order and end rule as in AddResourceFolders, but for the list of .prf folders.
void Shell::AddResourceFolders2() {
    std::string folder = ProgramFolder().string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    AddPrfFolder((folder + "resource").c_str());
    AddPrfFolder(folder.empty() ? "./" : folder.c_str());
    if (const char* const* list = GetResourceFolderList2())
        for (; *list && **list; ++list)
            AddPrfFolder(*list);
}

// Names the product's listed packages first, then the main one, then those of each game, and last
// one archive per computer character.
void Shell::AddResourcePackages() {
    if (const char* const* list = GetResourcePackageList())
        for (; *list && **list; ++list)
            AddResourcePackageName(*list);
    if (const char* main = GetMainPackageName()) AddResourcePackageName(main);
    int games = GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g) {
        RoomInterface* ri = FindGame(g);
        const char* const* list = ri ? ri->GetFolders() : nullptr;
        for (; list && *list && **list; ++list)
            AddResourcePackageName(*list);
    }
    int characters = GetNumAICharacters();
    for (int i = 0; i < characters; ++i) {
        const char* name = GetCharacterName(GetAICharacter(i));
        if (!name || !*name) continue;
        // A title before the name ("Dr. Nigel") is left out of the archive's name.
        if (const char* blank = strchr(name, ' ')) name = blank + 1;
        std::string archive = std::string(name) + ".prf";
        AddResourcePackageName(archive.c_str());
    }
}

// The first button that leads to room 2001 is the default. When none does, it is button 0.
int Shell::GetDefaultMainScreenButton() const {
    int n = GetNumMainScreenButtons();
    for (int i = 0; i < n; ++i)
        if (GetMainScreenButtonRoom(i) == 2001) return i;
    return 0;
}

Player* Shell::CreatePlayer() {
    return new Player();
}

// Writes the game's default settings into the block. A room that is no game, a null block or an
// unregistered game leaves everything untouched.
void Shell::InitGameSettings(int game, uint8_t* block) {
    if (game < 0 || !IsValidGameRoom(game) || !block) return;
    if (RoomInterface* ri = FindGame(game)) ri->WriteDefaultSettings(block);
}

// Clears the statistics in the block; the default settings themselves come from InitGameSettings.
void Shell::SetDefaultGameSettings(int game, uint8_t* block) {
    if (game < 0 || !IsValidGameRoom(game) || !block) return;
    if (RoomInterface* ri = FindGame(game)) ri->ClearStatistics(block);
}

void Shell::RestoreGameSettings(int game, uint8_t* block) {
    if (game < 0 || !IsValidGameRoom(game) || !block) return;
    if (RoomInterface* ri = FindGame(game)) ri->CopySettingsToPlayer(block);
}

// Brings a block to its starting state in two steps, settings first and then statistics. A room
// that is no game is passed over quietly, but a null block for a real game is reported as a
// failure.
void Shell::ResetGameBlock(int game, uint8_t* block) {
    if (!IsValidGameRoom(game)) return;
    if (!block || game < 0 || game >= GetNumberOfGames()) {
        ZEL_FAIL("no settings block, or the game is out of range");
        return;
    }
    InitGameSettings(game, block);
    SetDefaultGameSettings(game, block);
}

void Shell::RunExternalGame(const char*, const char*) {
    ZEL_FAIL("external games are not run");
}

// The first room is never a game, even when its number lies within the games' range.
bool Shell::IsValidGameRoom(int room) {
    // A negative number names no game (and no registry entry).
    return room != GetFirstRoom() && room >= 0 && room < GetNumberOfGames();
}

// Room -1 stands for the current room; otherwise the test is the same as in IsValidGameRoom.
bool Shell::IsGameRoom(int room) const {
    if (room == -1) room = GetCurrentRoomNum();
    return room != GetFirstRoom() && room >= 0 && room < GetNumberOfGames();
}

bool Shell::IsCurrentRoom(int room) {
    return room == GetCurrentRoomNum();
}

// Only answers whether the game is a video game; an unregistered one answers false.
bool Shell::OnGameRoomEvent(int game) {
    RoomInterface* ri = FindGame(game);
    return ri && ri->IsVideoGame();
}

void Shell::GetGameName(int game, char* buffer, int size) const {
    if (!buffer || size <= 0) return;
    RoomInterface* ri = FindGame(game);
    CopyTextBounded(buffer, size_t(size), ri ? ri->GetName() : "");
}

// The logged-in player's own gamma counts only while a human is seated. Otherwise the engine's
// current value is answered, so adjusting to it changes nothing.
double Shell::GetGamma() {
    Player* p = NoHumanPlayers() ? nullptr : GetLoggedInPlayer();
    if (!p) return GetEngineGamma();
    return p->GetGameSettings()->dGamma;
}

// Needs both the SpecialDebugMode setting and the debug menu, which HandleEvent turns on and off
// from the keyboard.
bool Shell::IsSpecialDebugModeOn() const {
    return g_bDebugMenu && g_bSpecialDebugMode;
}

// Temporary players are released before the move is passed on. The test covers calls made before
// Init has created the seats, or after the players were deleted.
void Shell::SetNewRoom(int32_t room) {
    if (m_ppSeats && m_ppSeats[0]) ReleaseTemporaryPlayers();
    zelShell::SetNewRoom(room);
}

void Shell::HandleEvent(zelEvent* event) {
    // The toggle acts on key up, so holding the key down doesn't flip it over and over. Either
    // letter case works, with Control or the platform's special key.
    if (event && event->m_iType == EVENT_KEY_UP && (event->m_ucKey == 'w' || event->m_ucKey == 'W') &&
        (event->m_uModifiers & (MOD_CONTROL | MOD_SPECIAL_KEY))) {
        g_bDebugMenu = !g_bDebugMenu;
        Room* room = GetCurrentRoom();
        if (room && room->HasMenuBar() && room->FindMenu(MENU_FILE)) {
            // The two calls name the same pair of items in opposite order, so a second press
            // undoes the first.
            if (g_bDebugMenu)
                room->ReplaceMenuItem(CMD_SYNC_VIEWER, CMD_QUIT);
            else
                room->ReplaceMenuItem(CMD_QUIT, CMD_SYNC_VIEWER);
        }
    }
    // The toggle doesn't consume the event; the base class still gets it.
    zelShell::HandleEvent(event);
}

// Builds the rooms common to the products and answers null for any other number, which DisposeRoom
// handles by falling back to the first room. The caller owns the result.
Room* Shell::CreateRoom(int room) {
    switch (room) {
    case ROOM_MAIN_SCREEN:
        return new MainScreenRoom();
    case ROOM_INTRO_MOVIE:
        return new IntroMovieRoom();
    case ROOM_CREDITS:
        return new CreditsRoom();
    case ROOM_INTERNET_OR_CD:
        return new InternetOrCDRoom();
    case ROOM_SYNC_VIEWER:
        return new SyncViewerRoom();
    case ROOM_EXIT_SCREEN:
        return new ExitScreenRoom();
    default:
        return nullptr;
    }
}

void Shell::OnFrameEnd() {
    // Once the frames run, a change is written at the end of its frame.
    if (!Player::AreProfileWritesDeferred()) Player::SetProfileWritesDeferred(true);
    // Does the pending writes here, outside the handling of the events that caused them.
    Player::WriteDeferredProfiles();
    ShowWaitingNotes();
}

// Changes made so far are written at once, without waiting for the end of the frame.
void Shell::OnDialogOpened() {
    Player::WriteDeferredProfiles();
}

// Disposes of the current room and builds room next; -1 means there is no next room, as at
// shutdown. Profiles are written first, while the old room still stands.
void Shell::DisposeRoom(int32_t next) {
    Player::WriteDeferredProfiles();
    // The palette call takes the gamma in hundredths: 1.5 becomes 150.
    if (m_poCurrentRoom) AdjustPlanePalettes(int32_t(GetGamma() * 100.0), 0);
    if (m_pMainPlane && m_pMainPlane->GetWindow()) m_pMainPlane->GetWindow()->DeleteDirtyRects();
    zelShell::DisposeRoom(next);
    // Cleared before anything can return, so no path leaves a pointer to the disposed room.
    m_poCurrentRoom = nullptr;
    if (next == -1) return;
    // Picture 0 means that the product wants no cover between rooms.
    if (int32_t picture = GetRoomChangePicture()) {
        // A picture covers the screen while the next room is built.
        if (m_pMainPlane) {
            m_pMainPlane->Open();
            m_pMainPlane->SetPicture(picture, 0);
            m_pMainPlane->Invalidate();
        }
    }
    // This switches off the music setting in the player's own settings block, before the viewer's
    // room is created.
    if (next == ROOM_SYNC_VIEWER)
        if (Player* p = GetLoggedInPlayer()) p->GetGameSettings()->ucMusic = 0;
    Room* room = CreateRoom(next);
    if (!room) {
        // A number no room answers to (a setting may name any): the first room instead.
        ZEL_ASSERT_EXPR("room");
        int first = GetFirstRoom();
        // If the first room is the one that just failed, trying it again would fail the same way,
        // so no room is left open.
        if (first != next) {
            // The stored number must follow the fallback, or it would still name the room that
            // couldn't be built.
            m_iCurrentRoom = first;
            room = CreateRoom(first);
        }
        if (!room) return;
    }
    // Stored before Init runs, so that code called from Init finds the new room as the current
    // one.
    m_poCurrentRoom = room;
    room->Init();
}

// Enters a game once the current room agrees to be left and the number of humans fits. Too few
// humans open the login dialog, which is handed the room and option, and the move stops there; too
// many lose the later seats.
void Shell::EnterGameRoom(int room, int option) {
    g_iPendingGameRoom = room;
    g_iPendingGameOption = option;
    if (Room* current = GetCurrentRoom())
        if (!current->ConfirmLeave()) return;
    if (IsValidGameRoom(room)) {
        int32_t limits[NUM_PLAYER_LIMITS] = {};
        if (RoomInterface* ri = FindGame(room)) ri->GetDefaultOptions(limits, option);
        int humans = CountHumanPlayers();
        if (humans < limits[LIMIT_MIN_HUMANS]) {
            ShowMessage(::GetString(STR_MORE_PLAYERS), ::GetString(STR_MORE_PLAYERS_CAPTION), ZMB_OK);
            if (Room* current = GetCurrentRoom()) current->OpenLoginDialog(false, false, room, option, false);
            return;
        }
        if (humans > limits[LIMIT_MAX_HUMANS]) {
            int counted = 0, seat = 0;
            // Stops just past the last human allowed. With a limit of 1 and humans in seats 0 and
            // 3, seat ends at 1, and the next loop empties seats 1 and up, computer players
            // included.
            for (; seat < m_iNumSeats && counted < limits[LIMIT_MAX_HUMANS]; ++seat)
                if (IsHumanSeat(seat)) ++counted;
            for (; seat < m_iNumSeats; ++seat)
                m_ppSeats[seat]->InitSeat(seat, KIND_EMPTY);
        }
    }
    RoomInterface* ri = FindGame(room);
    // The game hears of its room and option before the change of room is requested, so it can
    // prepare for them.
    if (ri) ri->OnEnterRoom(room, option);
    SetNewRoom(room);
}

// Game rooms take the route with the player checks, with option -1 for none chosen; other rooms
// are entered directly. External games are ignored.
void Shell::GoToRoom(int room) {
    if (!IsGameRoom(room)) {
        SetNewRoom(room);
        return;
    }
    RoomInterface* ri = FindGame(room);
    if (ri && ri->IsExternalGame()) return;
    EnterGameRoom(room, -1);
}

// Opens a web address with the product's id added after a '#', as in "#2000". The id is
// SubProductID from "ambrel.inf", else ProductID, else "2000".
void Shell::OpenWebLink(const char* url) {
    if (!url || !*url) return;
    char id[101] = {};
    std::filesystem::path inf = ProgramFolder() / "ambrel.inf";
    IniFile ini(inf.c_str(), "Ident");
    ini.GetString("SubProductID", "", id, int(sizeof id));
    if (!id[0]) ini.GetString("ProductID", "", id, int(sizeof id));
    if (!id[0]) CopyTextBounded(id, sizeof id, "2000");
    // Only a web address with a plain product id goes to the desktop.
    bool web = (!strncasecmp(url, "http://", 7) || !strncasecmp(url, "https://", 8)) &&
               CheckDocumentTarget(url, nullptr).empty();
    if (!web || !IsProductId(id)) {
        DebugPrintf("Not opening the web link \"%s\" with id \"%s\"\r\n", url, id);
        return;
    }
    std::string link = std::string(url) + "#" + id;
    // A refused link is only logged, but a failed opener is shown to the player, with the address
    // as it was given, without the id.
    if (!OpenDocumentWithOpener(link.c_str())) TellCannotOpen(STR_NO_OPENER, url);
}

// The result is dropped, so a document that can't be opened brings no message to the player.
void Shell::OpenDocument(const char* path) {
    if (path && *path) OpenDocumentWithOpener(path);
}

// The range includes both ends: index 0 is CMD_FIRST_CHARACTER, and the last valid index gives
// CMD_LAST_CHARACTER. Anything outside gives -1.
int Shell::GetCommandForIndex(int index) const {
    return index >= 0 && index <= CMD_LAST_CHARACTER - CMD_FIRST_CHARACTER ? CMD_FIRST_CHARACTER + index : -1;
}

// Searches by asking GetCommandForIndex for indices 0 to 24, so the two directions can't drift
// apart.
int Shell::GetIndexForCommand(int command) const {
    for (int i = 0; i <= 24; ++i)
        if (GetCommandForIndex(i) == command) return i;
    return -1;
}

// Offers the command to the games in room order and stops at the first that takes it, so later
// games don't see it. False means that none did.
bool Shell::OnStatisticsCommand(int id) {
    int games = GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g)
        if (RoomInterface* ri = FindGame(g))
            if (ri->OpenGame(id)) return true;
    return false;
}

void Shell::OnStatisticsGameCommand(int id, int game) {
    RoomInterface* ri = FindGame(game);
    if (ri) ri->OnStatisticsGameCommand(id);
}

// Works like OnStatisticsCommand, with the first taker ending the search, but the caller isn't
// told whether a game took it.
void Shell::OnStatisticsCommand2(int id) {
    int games = GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g)
        if (RoomInterface* ri = FindGame(g))
            if (ri->OnStatisticsCommand2(id)) return;
}
