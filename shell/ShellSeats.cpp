// The shell's seats: counting and finding players, filling a game room's seats
#include "data/DataIds.h"
// with the logged-in humans and computer characters and emptying them again,
// the table of computer characters, and the logged-in player's options.
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/StartupValues.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/VApplication.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The message numbers of the characters' names, by id.
constexpr int32_t kCharacterNames[NUM_AI_CHARACTER_RECORDS] = {
    STR_CHARACTER_0,  STR_CHARACTER_1,  STR_CHARACTER_2,  STR_CHARACTER_3,  STR_CHARACTER_4,
    STR_CHARACTER_5,  STR_CHARACTER_6,  STR_CHARACTER_7,  STR_CHARACTER_8,  STR_CHARACTER_9,
    STR_CHARACTER_10, STR_CHARACTER_11, STR_CHARACTER_12, STR_CHARACTER_13, STR_CHARACTER_14,
    STR_CHARACTER_15, STR_CHARACTER_16, STR_CHARACTER_17, STR_CHARACTER_18, STR_CHARACTER_19,
    STR_CHARACTER_20, STR_CHARACTER_21, STR_CHARACTER_22, STR_CHARACTER_23, STR_CHARACTER_24,
};

#define IDLE(base, off, name)                                                                                \
    { (base) + (off), 2, name }
#define BJ_GESTURES(base)                                                                                    \
    {(base) + 80, 1, "BJ_HIT"}, {(base) + 82, 1, "BJ_STAND"}, {(base) + 84, 1, "BJ_DOUBLE"},                 \
        {(base) + 86, 1, "BJ_SPLIT"}, {(base) + 88, 1, "BJ_SURRENDER"}, {                                    \
        (base) + 90, 1, "BJ_PASS"                                                                            \
    }

// The computer characters. The casino seats 13 to 20; the others follow the
// same layout with plain seated pictures.
const AICharacterRecord kCharacters[] = {
    {0, "Alma", 0, 2200100, 0, {}},
    {1, "Boris", 0, 2200200, 0, {}},
    {2, "Clara", 0, 2200300, 0, {}},
    {3, "Dmitri", 0, 2200400, 0, {}},
    {4, "Elise", 0, 2200500, 0, {}},
    {5, "Felix", 0, 2200600, 0, {}},
    {6, "Greta", 0, 2200700, 0, {}},
    {7, "Hugo", 0, 2200800, 0, {}},
    {8, "Ingrid", 0, 2200900, 0, {}},
    {9, "Jonas", 0, 2201000, 0, {}},
    {10, "Lena", 0, 2201100, 0, {}},
    {11, "Milo", 0, 2201200, 0, {}},
    {12, "Nora", 0, 2201300, 0, {}},
    {13,
     "Barb",
     1,
     2201400,
     13,
     {IDLE(2201400, 10, "EAT"), IDLE(2201400, 20, "CHEEK"), IDLE(2201400, 30, "LOOK_LEFT"),
      IDLE(2201400, 40, "LOOK_RIGHT"), IDLE(2201400, 50, "SCRATCH_HEAD"), IDLE(2201400, 60, "COFFEE"),
      IDLE(2201400, 70, "GROOMING"), BJ_GESTURES(2201400)}},
    {14,
     "Derek",
     1,
     2201500,
     12,
     {IDLE(2201500, 10, "LOOK"), IDLE(2201500, 20, "CHEEK"), IDLE(2201500, 30, "CHIN"),
      IDLE(2201500, 40, "HAPPY_LOOK"), IDLE(2201500, 50, "PALM_PILOT"), IDLE(2201500, 60, "FRESHEN_BREATH"),
      BJ_GESTURES(2201500)}},
    {15,
     "Eddie",
     1,
     2201600,
     11,
     {IDLE(2201600, 10, "CHIN"), IDLE(2201600, 20, "SHAKE"), IDLE(2201600, 30, "NECK"),
      IDLE(2201600, 40, "YAWN"), IDLE(2201600, 50, "COFFEE"), BJ_GESTURES(2201600)}},
    {16,
     "Kelly",
     1,
     2201700,
     14,
     {IDLE(2201700, 10, "NAILS"), IDLE(2201700, 20, "LOOK_LEFT"), IDLE(2201700, 30, "SMILE_LEFT"),
      IDLE(2201700, 40, "LOOK_RIGHT"), IDLE(2201700, 50, "SMILE_RIGHT"), IDLE(2201700, 60, "OOOO"),
      IDLE(2201700, 70, "SHOW_RING"), IDLE(2201700, 75, "CABBAGE_PATCH"), BJ_GESTURES(2201700)}},
    {17,
     "Marcus",
     1,
     2201800,
     11,
     {IDLE(2201800, 10, "CHIN"), IDLE(2201800, 20, "LOOKING"), IDLE(2201800, 30, "POINTING"),
      IDLE(2201800, 40, "CHECK_WATCH"), IDLE(2201800, 50, "CELL_PHONE"), BJ_GESTURES(2201800)}},
    {18,
     "Nigel",
     1,
     2201900,
     13,
     {IDLE(2201900, 30, "RUB_EAR"), IDLE(2201900, 10, "HEAD_BANG"), IDLE(2201900, 40, "SCRATCH_HEAD"),
      IDLE(2201900, 20, "LOOK_TO_SIDE"), IDLE(2201900, 60, "DRINKS"), IDLE(2201900, 50, "RUB_HEAD"),
      IDLE(2201900, 70, "REMOVE_GLASSES"), BJ_GESTURES(2201900)}},
    {19,
     "Veronica",
     1,
     2202000,
     12,
     {IDLE(2202000, 10, "LOOK"), IDLE(2202000, 20, "REST"), IDLE(2202000, 30, "MAKEUP"),
      IDLE(2202000, 40, "YAWN"), IDLE(2202000, 50, "NAILS"), IDLE(2202000, 60, "KISS_WINK"),
      BJ_GESTURES(2202000)}},
    {20,
     "Yvonne",
     1,
     2202100,
     11,
     {IDLE(2202100, 10, "FAN"), IDLE(2202100, 20, "LOOK_LEFT"), IDLE(2202100, 30, "MILLION_DOLLARS"),
      IDLE(2202100, 40, "PRIMP"), IDLE(2202100, 50, "POWDER_FACE"), BJ_GESTURES(2202100)}},
    {21, "Oscar", 0, 2203000, 0, {}},
    {22, "Petra", 0, 2203100, 0, {}},
    {23, "Quentin", 0, 2203200, 0, {}},
    {24, "Rosa", 0, 2203300, 0, {}},
    {-1, "", 0, 0, 0, {}},
};

#undef IDLE
#undef BJ_GESTURES

void CopyCut(char* out, size_t size, const char* text) {
    if (!out || size == 0) return;
    if (!text) text = "";
    size_t n = strnlen(text, size - 1);
    memcpy(out, text, n);
    out[n] = 0;
}

} // namespace

const AICharacterRecord* GetAICharacterTable() {
    return kCharacters;
}

Player* Shell::GetSeatPlayer(int seat) {
    if (!m_ppSeats || seat < 0 || seat >= m_iNumSeats) return nullptr;
    return m_ppSeats[seat];
}

int Shell::CountSeatedPlayers() {
    int n = 0;
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && !m_ppSeats[i]->IsEmpty()) ++n;
    return n;
}

int Shell::CountHumanPlayers() {
    int n = 0;
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsHuman()) ++n;
    return n;
}

bool Shell::IsHumanSeat(int seat) {
    Player* p = GetSeatPlayer(seat);
    if (!p) {
        ZEL_ASSERT_EXPR("false");
        return false;
    }
    return p->IsHuman();
}

bool Shell::IsAISeat(int seat) {
    Player* p = GetSeatPlayer(seat);
    if (!p) {
        ZEL_ASSERT_EXPR("false");
        return false;
    }
    return p->IsComputer();
}

Character* Shell::GetSeatCharacter(int seat) {
    Player* p = GetSeatPlayer(seat);
    if (!p) {
        ZEL_ASSERT_EXPR("false");
        p = GetSeatPlayer(0);
    }
    return p ? p->GetCharacterObject() : nullptr;
}

bool Shell::FindSeatOfAICharacter(int id) {
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsComputer() && m_ppSeats[i]->GetCharacterNumber() == id)
            return true;
    return false;
}

bool Shell::IsNamedPlayerSeated(const char* name) {
    return FindNamedPlayerSeat(name) != -1;
}

int Shell::FindNamedPlayerSeat(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsHuman() && !strcmp(m_ppSeats[i]->GetName(), name)) return i;
    return -1;
}

bool Shell::IsPlayerNameSeated(const Player* player) {
    return player && IsNamedPlayerSeated(player->GetName());
}

int Shell::PickRandomAISeat() {
    if (CountSeatedPlayers() == CountHumanPlayers()) return -1;
    for (int i = 0; i < 1000; ++i) {
        int seat = RandomNumber(GetMaxPlayersOverAllGames());
        if (seat < m_iNumSeats && IsAISeat(seat)) return seat;
    }
    return -1;
}

int Shell::FindAICharacterIndex(int id) {
    for (int i = 0; kCharacters[i].iId != -1; ++i)
        if (kCharacters[i].iId == id) return i;
    ZEL_ASSERT_EXPR("false");
    return 0;
}

int Shell::FindCharacterSlot(int id) {
    int n = GetNumAICharacters();
    for (int i = 0; i < n; ++i)
        if (GetAICharacter(i) == id) return i;
    ZEL_ASSERT_EXPR("false");
    return 0;
}

int32_t Shell::GetCharacterViewBase(int id, bool leftOfCentre) {
    const AICharacterRecord& r = kCharacters[FindAICharacterIndex(id)];
    return r.iViewBase + (r.iRightSideViews == 1 && !leftOfCentre ? 1 : 0);
}

int Shell::GetCharacterAltFlag(int id) {
    return kCharacters[FindAICharacterIndex(id)].iRightSideViews;
}

const char* Shell::GetCharacterName(int character) {
    if (character < 0 || character >= NUM_AI_CHARACTER_RECORDS) return "";
    return ::GetString(kCharacterNames[character]);
}

void Shell::CopyCharacterName(int character, char* buffer, int size) {
    if (buffer && size > 0) CopyCut(buffer, size_t(size), GetCharacterName(character));
}

void Shell::EmptyAllSeats() {
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i]) m_ppSeats[i]->InitSeat(i, KIND_EMPTY);
}

bool Shell::FindProfileByPlayerName(const char* name, char* path, int size) {
    if (!name || !path || size <= 0) {
        ZEL_ASSERT_EXPR("false");
        return false;
    }
    std::unique_ptr<Player> probe(CreatePlayer());
    for (int i = 0; i < 100; ++i) {
        char file[16];
        snprintf(file, sizeof file, "user%d.log", i);
        if (probe->LoadProfile(file) && !strcmp(probe->GetName(), name)) {
            CopyCut(path, size_t(size), file);
            return true;
        }
    }
    path[0] = 0;
    return false;
}

Player* Shell::GetLoggedInPlayer() {
    return GetSeatPlayer(0);
}

Player* Shell::LoggedInForRead() {
    Player* p = GetLoggedInPlayer();
    if (!p) return nullptr;
    if (p->IsEmpty()) AssertFailed("!IsEmpty()", __FILE__, __LINE__);
    return p;
}

uint8_t* Shell::GetCurrentGameSettings(int room) {
    Player* p = GetLoggedInPlayer();
    return p ? p->GetGameSpecificSettings(room) : nullptr;
}

bool Shell::SaveCurrentPlayer() {
    Player* p = GetLoggedInPlayer();
    return p && p->SaveProfile();
}

// The option getters run all the time, also while nobody is logged in: they
// read the record as it is (a cleared record answers off).
bool Shell::IsAnimationOn() {
    Player* p = GetLoggedInPlayer();
    return !IsLowMemory() && p && p->GetGameSettings()->ucAnimations != 0;
}

bool Shell::AreSoundEffectsOn() {
    Player* p = GetLoggedInPlayer();
    return p && p->GetGameSettings()->ucSoundEffects != 0;
}

bool Shell::IsSpeechOn(bool checkDisc) {
    Player* p = GetLoggedInPlayer();
    if (!p || !p->GetGameSettings()->ucSpeech) return false;
    return !(checkDisc && g_poApplication && g_poApplication->m_bNoDisc);
}

bool Shell::IsBackgroundMusicOn() {
    Player* p = GetLoggedInPlayer();
    return GetNumMusicTracks() > 0 && p && p->GetGameSettings()->ucMusic != 0;
}

int Shell::GetTalkLevel() {
    Player* p = GetLoggedInPlayer();
    return p ? p->GetGameSettings()->cTalkLevel : 0;
}

int Shell::GetDelayValue(int kind) {
    Player* p = GetLoggedInPlayer();
    int v = p ? p->GetGameSettings()->ucSpeed : 0;
    switch (kind) {
    case 1:
        return v > 4 ? 1 : 0;
    case 2:
        return v * 10;
    case 3:
        return std::max(v * 15, 45);
    default:
        return v;
    }
}

int Shell::GetPerGameOptionByte(int room) {
    Player* p = GetLoggedInPlayer();
    if (room == -1) room = GetCurrentRoomNum();
    if (!p || room < 0 || room >= 256) return 0;
    return p->GetGameSettings()->aucGameOption[room];
}

void Shell::GetPlayerCountLimits(int game, int32_t* limits, int option) {
    if (!limits) return;
    if (game < 0 || !IsValidGameRoom(game)) {
        ZEL_ASSERT_EXPR("false");
        limits[LIMIT_SEATS_TO_FILL] = 4;
        return;
    }
    if (Player* p = LoggedInForRead())
        limits[LIMIT_SEATS_TO_FILL] = p->GetGameSettings()->aucPlayerCount[game];
    RoomInterface* ri = FindGame(game);
    if (ri) ri->GetDefaultOptions(limits, option);
    if (limits[LIMIT_SEATS_TO_FILL] < limits[LIMIT_MIN_PLAYERS]) {
        ZEL_ASSERT_EXPR("false");
        limits[LIMIT_SEATS_TO_FILL] = limits[LIMIT_MIN_PLAYERS];
    }
    if (limits[LIMIT_SEATS_TO_FILL] > limits[LIMIT_MAX_PLAYERS]) {
        ZEL_ASSERT_EXPR("false");
        limits[LIMIT_SEATS_TO_FILL] = limits[LIMIT_MAX_PLAYERS];
    }
}

int Shell::SeatPlayersForRoom() {
    int32_t limits[NUM_PLAYER_LIMITS] = {4, 1, 4, 1, 4, 0, 3};
    GetPlayerCountLimits(GetCurrentRoomNum(), limits, -1);

    int seated = 0;
    for (int seat = 0; seat < m_iNumSeats; ++seat) {
        Player* p = m_ppSeats[seat];
        if (!p || !p->IsHuman()) continue;
        if (seated == limits[LIMIT_MAX_HUMANS]) {
            p->InitSeat(seat, KIND_EMPTY);
            continue;
        }
        p->CreateCharacter(-1, nullptr, true);
        ++seated;
    }

    // Computer characters fill the rest, never more than the game allows.
    int computers = 0;
    if (seated < limits[LIMIT_SEATS_TO_FILL] && limits[LIMIT_MAX_COMPUTERS] != 0) {
        for (int seat = 0; seat < m_iNumSeats; ++seat) {
            if (seated >= limits[LIMIT_SEATS_TO_FILL] || computers >= limits[LIMIT_MAX_COMPUTERS]) break;
            Player* p = m_ppSeats[seat];
            if (!p) continue;
            if (p->IsComputer()) {
                ZEL_ASSERT_EXPR("false");
                return seated;
            }
            if (!p->IsEmpty()) continue;
            int id = PickAICharacter(limits[LIMIT_SEATS_TO_FILL] - seated);
            if (id == -1) break; // every character is seated already
            p->CreateCharacter(id, nullptr, true);
            ++seated;
            ++computers;
        }
    }
    return seated;
}

int Shell::PickAICharacter(int seatsToFill) {
    if (seatsToFill < 1) return 0;
    int preferred = GetPreferredAICharacter();
    if (preferred != -1) return preferred;

    Player* me = GetLoggedInPlayer();
    bool chosenByMe = me && !me->IsEmpty();
    std::vector<int> chosen, others;
    int n = GetNumAICharacters();
    for (int i = 0; i < n; ++i) {
        int id = GetAICharacter(i);
        if (FindSeatOfAICharacter(id)) continue;
        bool isChosen = chosenByMe && me->GetGameOptionByte(id) != 0;
        (isChosen ? chosen : others).push_back(id);
    }
    // Each remaining seat goes to a chosen character with the chance
    // chosen / seats; a group without a free character gives way to the other.
    int r = RandomNumber(seatsToFill);
    std::vector<int>& group = r < int(chosen.size()) ? chosen : others;
    std::vector<int>& fallback = &group == &chosen ? others : chosen;
    if (!group.empty()) return group[size_t(RandomNumber(int(group.size())))];
    if (!fallback.empty()) return fallback[size_t(RandomNumber(int(fallback.size())))];
    return -1;
}

void Shell::ReleaseTemporaryPlayers() {
    if (!m_ppSeats) return;
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->GetCharacterObject()) m_ppSeats[i]->DeleteCharacter();
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsComputer()) m_ppSeats[i]->SetKind(KIND_EMPTY);
    for (int i = 0; i < m_iNumSeats; ++i) {
        if (m_ppSeats[i] && !m_ppSeats[i]->IsEmpty()) continue;
        int j = i + 1;
        while (j < m_iNumSeats && (!m_ppSeats[j] || m_ppSeats[j]->IsEmpty()))
            ++j;
        if (j >= m_iNumSeats) break;
        std::swap(m_ppSeats[i], m_ppSeats[j]);
        if (m_ppSeats[i]) m_ppSeats[i]->SetSeat(i);
        if (m_ppSeats[j]) m_ppSeats[j]->SetSeat(j);
    }
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && !m_ppSeats[i]->IsHuman()) m_ppSeats[i]->InitSeat(i, KIND_EMPTY);
}
