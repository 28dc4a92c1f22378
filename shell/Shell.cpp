#include "shell/Shell.h"

#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/ShellUtilities.h"
#include "shell/StartupValues.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

Shell* g_poProductShell = nullptr;
ProductStrings g_oProductStrings;
char g_szPlayURL[100];
bool g_bIntroMovie = true;
bool g_bInternetOrCDRoom = true;
bool g_bSpecialDebugMode = false;
bool g_bDebugMenu = false;
int32_t g_iPendingGameRoom = -1;
int32_t g_iPendingGameOption = -1;

namespace {

void CopyCut(char* out, size_t size, const char* text) {
    if (!out || size == 0) return;
    if (!text) text = "";
    size_t n = strnlen(text, size - 1);
    memcpy(out, text, n);
    out[n] = 0;
}

// Children of the desktop opener are reaped on the next launch.
std::vector<pid_t>& OpenerChildren() {
    static std::vector<pid_t> children;
    return children;
}

bool LaunchWithDesktopOpener(const char* address) {
    auto& children = OpenerChildren();
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                   children.end());
    // Started directly with the address as its only argument: no shell sees it.
    char program[] = "xdg-open";
    std::string arg = address;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        DebugPrintf("Cannot start xdg-open for %s\r\n", address);
        return false;
    }
    children.push_back(pid);
    return true;
}

DocumentOpener& Opener() {
    static DocumentOpener opener;
    return opener;
}

bool IsWebAddress(const char* url) {
    if (!url) return false;
    size_t skip;
    if (!strncasecmp(url, "http://", 7))
        skip = 7;
    else if (!strncasecmp(url, "https://", 8))
        skip = 8;
    else
        return false;
    if (!url[skip]) return false;
    for (const char* p = url; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c <= 32 || c == 127) return false;
    }
    return true;
}

bool IsProductId(const char* id) {
    if (!id || !*id) return false;
    for (const char* p = id; *p; ++p)
        if (!isalnum(static_cast<unsigned char>(*p)) && *p != '-' && *p != '_') return false;
    return true;
}

// A file inside the program's folder (the data set and its documents).
bool IsOwnDocument(const char* path) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::weakly_canonical(GetProgramFolder(), ec);
    if (ec || folder.empty()) return false;
    std::filesystem::path file = std::filesystem::weakly_canonical(path, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) return false;
    auto rel = file.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

void LeaveFullScreen() {
    VWindow* window = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    if (window && window->IsFullScreen()) window->GoWindowed(false);
}

} // namespace

DocumentOpener SetDocumentOpener(DocumentOpener opener) {
    DocumentOpener old = std::move(Opener());
    Opener() = std::move(opener);
    return old;
}

bool OpenDocumentWithOpener(const char* address) {
    if (!address || !*address) return false;
    LeaveFullScreen();
    DocumentOpener opener = Opener();
    if (opener) return opener(address);
    return LaunchWithDesktopOpener(address);
}

Shell::Shell(int width, int height) : m_iWidth(width), m_iHeight(height) {
    g_poProductShell = this;
    ZEL_ASSERT(GetNumberOfGames() < MAX_POSSIBLE_GAMES);
    ZEL_ASSERT(GetNumAICharacters() < MAX_POSSIBLE_CHARACTERS);
}

Shell::~Shell() {
    for (void*& sound : m_apSounds) sound = nullptr;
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
    if (!m_ppSeats) {
        // Seat 0 is the logged-in player's, whatever the games need.
        m_iNumSeats = std::max(1, GetMaxPlayersOverAllGames());
        m_ppSeats = new Player*[size_t(m_iNumSeats)]();
    }
    VIniFile* ini = g_poApplication ? g_poApplication->m_poSettings : nullptr;
    g_szPlayURL[0] = 0;
    int skipMovie = 0, internetOrCD = 1, special = 0;
    if (ini) {
        ini->GetString("PlayURL", "", g_szPlayURL, int(sizeof g_szPlayURL));
        skipMovie = ini->GetInt("SkipMovie", 0);
        internetOrCD = ini->GetInt("InternetOrCDRoom", 1);
        special = ini->GetInt("SpecialDebugMode", 0);
    }
    if (!g_szPlayURL[0]) CopyCut(g_szPlayURL, sizeof g_szPlayURL, GetDefaultPlayURL());
    g_bIntroMovie = skipMovie == 0;
    g_bInternetOrCDRoom = internetOrCD != 0;
    g_bSpecialDebugMode = special != 0;

    for (int i = 0; i < m_iNumSeats; ++i) {
        if (!m_ppSeats[i]) m_ppSeats[i] = CreatePlayer();
        m_ppSeats[i]->InitSeat(i, KIND_EMPTY);
    }

    if (g_bIntroMovie && IsIntroMovieAllowed())
        SetNewRoom(ROOM_INTRO_MOVIE);
    else
        SetNewRoom(GetFirstRoom());
}

const char* Shell::GetKeyName(int key) {
    switch (key) {
    case 1: return ::GetString(500030);
    case 8: return ::GetString(500025);
    case 13: return ::GetString(500026);
    case 27: return ::GetString(500027);
    case 32: return ::GetString(500028);
    default: return "";
    }
}

const char* Shell::GetTitle() { return UsesMainScreen() ? ::GetString(500031) : "%s%s"; }
const char* Shell::GetQuitText() { return ::GetString(500032); }
const char* Shell::GetQuitCaption() { return ::GetString(500033); }
const char* Shell::GetDefaultPlayURL() { return ::GetString(500195); }

bool Shell::DeletePlayersAndGames() {
    for (int i = 0; i < m_iNumSeats && m_ppSeats; ++i) {
        delete m_ppSeats[i];
        m_ppSeats[i] = nullptr;
    }
    int games = GetNumberOfRegisteredGames();
    for (int i = 0; i < games; ++i) delete GetGame(i);
    return true;
}

void Shell::CacheProductStrings() {
    ProductStrings& p = g_oProductStrings;
    CopyCut(p.szIniFileName, sizeof p.szIniFileName, GetIniFileName());
    CopyCut(p.szProductString2, sizeof p.szProductString2, GetProductString2());
    CopyCut(p.szProductTitle, sizeof p.szProductTitle, GetProductTitle());
    CopyCut(p.szWindowTitle, sizeof p.szWindowTitle, GetWindowTitle());
    CopyCut(p.szDiscMarkerFile, sizeof p.szDiscMarkerFile, GetDiscMarkerFile());
    CopyCut(p.szHelpFileName, sizeof p.szHelpFileName, GetHelpFileName());
    CopyCut(p.szIntroMovieFile, sizeof p.szIntroMovieFile, GetIntroMovieFile());
    CopyCut(p.szProductString9, sizeof p.szProductString9, GetProductString9());
    CopyCut(p.szProductString10, sizeof p.szProductString10, GetProductString10());
    // The folder name keeps room for its separator.
    CopyCut(p.szProductFolderName, sizeof p.szProductFolderName - 1, GetProductFolderName());
    strcat(p.szProductFolderName, "/");
    CopyCut(p.szProductString12, sizeof p.szProductString12, GetProductString12());
    SetExpansionProductStrings(p.szProductTitle, p.szProductString2);
}

int Shell::GetDefaultPlayerCount(int game) {
    RoomInterface* ri = game >= 0 && game < GetNumberOfRegisteredGames() ? GetGame(game) : nullptr;
    if (!ri) {
        ZEL_ASSERT_EXPR("false");
        return 4;
    }
    return ri->GetNumberOfSeats();
}

int Shell::GetMaxPlayerCount(int game) {
    RoomInterface* ri = game >= 0 && game < GetNumberOfRegisteredGames() ? GetGame(game) : nullptr;
    if (!ri) {
        ZEL_ASSERT_EXPR("false");
        return 4;
    }
    return ri->GetMaxPlayers();
}

int Shell::GetSizeOfGameSpecificSettings(int game) {
    RoomInterface* ri = game >= 0 && game < GetNumberOfRegisteredGames() ? GetGame(game) : nullptr;
    if (!ri) {
        ZEL_ASSERT_EXPR("false");
        return 1;
    }
    return ri->GetSizeOfGameSpecificSettings();
}

int Shell::GetMaxPlayersOverAllGames() {
    int most = 0;
    int games = GetNumberOfRegisteredGames();
    for (int i = 0; i < games; ++i)
        if (RoomInterface* ri = GetGame(i)) most = std::max(most, ri->GetMaxPlayers());
    return most;
}

void Shell::AddResourceFolders() {
    std::string folder = GetProgramFolder().string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    AddResourceFolder((folder + "resource").c_str());
    AddResourceFolder(folder.empty() ? "./" : folder.c_str());
    if (const char* const* list = GetResourceFolderList())
        for (; *list && **list; ++list) AddResourceFolder(*list);
}

void Shell::AddResourceFolders2() {
    std::string folder = GetProgramFolder().string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    AddPrfFolder((folder + "resource").c_str());
    AddPrfFolder(folder.empty() ? "./" : folder.c_str());
    if (const char* const* list = GetResourceFolderList2())
        for (; *list && **list; ++list) AddPrfFolder(*list);
}

void Shell::AddResourcePackages() {
    if (const char* const* list = GetResourcePackageList())
        for (; *list && **list; ++list) AddResourcePackageName(*list);
    if (const char* main = GetMainPackageName()) AddResourcePackageName(main);
    int games = GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g) {
        RoomInterface* ri = GetGame(g);
        const char* const* list = ri ? ri->GetFolders() : nullptr;
        for (; list && *list && **list; ++list) AddResourcePackageName(*list);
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

int Shell::GetDefaultMainScreenButton() {
    int n = GetNumMainScreenButtons();
    for (int i = 0; i < n; ++i)
        if (GetMainScreenButtonRoom(i) == 2001) return i;
    return 0;
}

Player* Shell::CreatePlayer() { return new Player(); }

void Shell::InitGameSettings(int game, uint8_t* block) {
    if (game < 0 || !IsValidGameRoom(game) || !block) return;
    if (RoomInterface* ri = GetGame(game)) ri->WriteDefaultSettings(block);
}

void Shell::SetDefaultGameSettings(int game, uint8_t* block) {
    if (game < 0 || !IsValidGameRoom(game) || !block) return;
    if (RoomInterface* ri = GetGame(game)) ri->ClearStatistics(block);
}

void Shell::RestoreGameSettings(int game, uint8_t* block) {
    if (game < 0 || !IsValidGameRoom(game) || !block) return;
    if (RoomInterface* ri = GetGame(game)) ri->CopySettingsToPlayer(block);
}

void Shell::ResetGameBlock(int game, uint8_t* block) {
    if (!IsValidGameRoom(game)) return;
    if (!block || game < 0 || game >= GetNumberOfGames()) {
        ZEL_ASSERT_EXPR("false");
        return;
    }
    InitGameSettings(game, block);
    SetDefaultGameSettings(game, block);
}

void Shell::RunExternalGame(const char*, const char*) { ZEL_ASSERT_EXPR("false"); }

bool Shell::IsValidGameRoom(int room) {
    // A negative number names no game (and no registry entry).
    return room != GetFirstRoom() && room >= 0 && room < GetNumberOfGames();
}

bool Shell::IsGameRoom(int room) {
    if (room == -1) room = GetCurrentRoomNumber();
    return room != GetFirstRoom() && room >= 0 && room < GetNumberOfGames();
}

bool Shell::IsCurrentRoom(int room) { return room == GetCurrentRoomNumber(); }

bool Shell::OnGameRoomEvent(int game) {
    RoomInterface* ri = game >= 0 && game < GetNumberOfRegisteredGames() ? GetGame(game) : nullptr;
    return ri && ri->IsVideoGame();
}

void Shell::GetGameName(int game, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    RoomInterface* ri = game >= 0 && game < GetNumberOfRegisteredGames() ? GetGame(game) : nullptr;
    CopyCut(buffer, size_t(size), ri ? ri->GetName() : "");
}

double Shell::GetGamma() {
    Player* p = NoHumanPlayers() ? nullptr : GetLoggedInPlayer();
    if (!p) return GetEngineGamma();
    return p->GetGameSettings()->dGamma;
}

bool Shell::IsSpecialDebugModeOn() const { return g_bDebugMenu && g_bSpecialDebugMode; }

void Shell::SetNewRoom(int room) {
    if (m_ppSeats && m_ppSeats[0]) ReleaseTemporaryPlayers();
    m_iNewRoom = room;
}

void Shell::EnterGameRoom(int room, int option) {
    g_iPendingGameRoom = room;
    g_iPendingGameOption = option;
    if (IsValidGameRoom(room)) {
        int32_t limits[NUM_PLAYER_LIMITS] = {};
        if (RoomInterface* ri = GetGame(room)) ri->GetDefaultOptions(limits, option);
        int humans = CountHumanPlayers();
        if (humans < limits[LIMIT_MIN_HUMANS]) {
            ShowMessage(::GetString(93), ::GetString(94), ZMB_OK);
            return;
        }
        if (humans > limits[LIMIT_MAX_HUMANS]) {
            int counted = 0, seat = 0;
            for (; seat < m_iNumSeats && counted < limits[LIMIT_MAX_HUMANS]; ++seat)
                if (IsHumanSeat(seat)) ++counted;
            for (; seat < m_iNumSeats; ++seat) m_ppSeats[seat]->InitSeat(seat, KIND_EMPTY);
        }
    }
    RoomInterface* ri = room >= 0 && room < GetNumberOfRegisteredGames() ? GetGame(room) : nullptr;
    if (ri) ri->OnEnterRoom(room, option);
    SetNewRoom(room);
}

void Shell::GoToRoom(int room) {
    if (!IsGameRoom(room)) {
        SetNewRoom(room);
        return;
    }
    RoomInterface* ri = room < GetNumberOfRegisteredGames() ? GetGame(room) : nullptr;
    if (ri && ri->IsExternalGame()) return;
    EnterGameRoom(room, -1);
}

void Shell::OpenWebLink(const char* url) {
    if (!url || !*url) return;
    char id[101] = {};
    std::filesystem::path inf = GetProgramFolder() / "ambrel.inf";
    IniFile ini(inf.c_str(), "Ident");
    ini.GetString("SubProductID", "", id, int(sizeof id));
    if (!id[0]) ini.GetString("ProductID", "", id, int(sizeof id));
    if (!id[0]) CopyCut(id, sizeof id, "2000");
    // Only a web address with a plain product id goes to the desktop.
    if (!IsWebAddress(url) || !IsProductId(id)) {
        DebugPrintf("Not opening the web link \"%s\" with id \"%s\"\r\n", url, id);
        return;
    }
    std::string link = std::string(url) + "#" + id;
    OpenDocumentWithOpener(link.c_str());
}

void Shell::OpenDocument(const char* path) {
    if (!path || !*path) return;
    if (!IsWebAddress(path) && !IsOwnDocument(path)) {
        DebugPrintf("Not opening the document \"%s\"\r\n", path);
        return;
    }
    OpenDocumentWithOpener(path);
}

int Shell::GetCommandForIndex(int index) { return index >= 0 && index <= 24 ? 100046 + index : -1; }

int Shell::GetIndexForCommand(int command) {
    for (int i = 0; i <= 24; ++i)
        if (GetCommandForIndex(i) == command) return i;
    return -1;
}

void Shell::OnStatisticsCommand(int id) {
    int games = GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g)
        if (RoomInterface* ri = GetGame(g))
            if (ri->OpenGame(id)) return;
}

void Shell::OnStatisticsGameCommand(int id, int game) {
    RoomInterface* ri = game >= 0 && game < GetNumberOfRegisteredGames() ? GetGame(game) : nullptr;
    if (ri) ri->OnStatisticsGameCommand(id);
}

void Shell::OnStatisticsCommand2(int id) {
    int games = GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g)
        if (RoomInterface* ri = GetGame(g))
            if (ri->OnStatisticsCommand2(id)) return;
}
