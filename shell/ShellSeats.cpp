// The shell's seats: counting and finding players, filling a game room's seats
#include "data/DataIds.h"
#include "zellib/platform/Bytes.h"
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

// One habit, its picture given as an offset from the character's base: IDLE(13, 10, "EAT") becomes
// picture 2201410.
#define IDLE(id, off, name)                                                                                  \
    { CasinoCharacterBase(id) + (off), 2, name }
// Expands to six records without braces around the whole, so that it can close a character's list
// of habits. The gestures take offsets 80 to 90; the habits in the table stay below them, the
// highest being 75.
#define BJ_GESTURES(id)                                                                                      \
    {CasinoCharacterBase(id) + 80, 1, "BJ_HIT"}, {CasinoCharacterBase(id) + 82, 1, "BJ_STAND"},              \
        {CasinoCharacterBase(id) + 84, 1, "BJ_DOUBLE"}, {CasinoCharacterBase(id) + 86, 1, "BJ_SPLIT"},       \
        {CasinoCharacterBase(id) + 88, 1, "BJ_SURRENDER"}, {                                                 \
        CasinoCharacterBase(id) + 90, 1, "BJ_PASS"                                                           \
    }

// Gives each casino character a block of 100 numbers: 13 starts at 2201400 and 20 at 2202100. The
// formula does not hold for ids 21 to 24, whose bases are written out in the table and start at
// 2203000.
constexpr int32_t CasinoCharacterBase(int32_t id) {
    return 2200100 + 100 * id;
}

// The computer characters. The casino seats 13 to 20, each with its habits
// and then its six blackjack gestures; the others follow the same layout
// with plain seated pictures and no habits.
const AICharacterRecord kCharacters[] = {
    {0, "Alma", "ALMA", 0, 2200100, 4, {}},
    {1, "Boris", "BORIS", 0, 2200200, 4, {}},
    {2, "Clara", "CLARA", 0, 2200300, 4, {}},
    {3, "Dmitri", "DMITRI", 0, 2200400, 4, {}},
    {4, "Elise", "ELISE", 0, 2200500, 4, {}},
    {5, "Felix", "FELIX", 0, 2200600, 4, {}},
    {6, "Greta", "GRETA", 0, 2200700, 4, {}},
    {7, "Hugo", "HUGO", 0, 2200800, 4, {}},
    {8, "Ingrid", "INGRID", 0, 2200900, 4, {}},
    {9, "Jonas", "JONAS", 0, 2201000, 4, {}},
    {10, "Lena", "LENA", 0, 2201100, 4, {}},
    {11, "Milo", "MILO", 0, 2201200, 4, {}},
    {12, "Nora", "NORA", 0, 2201300, 4, {}},
    {13,
     "Barb",
     "BARB",
     1,
     CasinoCharacterBase(13),
     4,
     {IDLE(13, 10, "EAT"), IDLE(13, 20, "CHEEK"), IDLE(13, 30, "LOOK_LEFT"), IDLE(13, 40, "LOOK_RIGHT"),
      IDLE(13, 50, "SCRATCH_HEAD"), IDLE(13, 60, "COFFEE"), IDLE(13, 70, "GROOMING"), BJ_GESTURES(13)}},
    {14,
     "Derek",
     "DEREK",
     1,
     CasinoCharacterBase(14),
     4,
     {IDLE(14, 10, "LOOK"), IDLE(14, 20, "CHEEK"), IDLE(14, 30, "CHIN"), IDLE(14, 40, "HAPPY_LOOK"),
      IDLE(14, 50, "PALM_PILOT"), IDLE(14, 60, "FRESHEN_BREATH"), BJ_GESTURES(14)}},
    {15,
     "Eddie",
     "EDDIE",
     1,
     CasinoCharacterBase(15),
     4,
     {IDLE(15, 10, "CHIN"), IDLE(15, 20, "SHAKE"), IDLE(15, 30, "NECK"), IDLE(15, 40, "YAWN"),
      IDLE(15, 50, "COFFEE"), BJ_GESTURES(15)}},
    {16,
     "Kelly",
     "KELLY",
     1,
     CasinoCharacterBase(16),
     4,
     {IDLE(16, 10, "NAILS"), IDLE(16, 20, "LOOK_LEFT"), IDLE(16, 30, "SMILE_LEFT"),
      IDLE(16, 40, "LOOK_RIGHT"), IDLE(16, 50, "SMILE_RIGHT"), IDLE(16, 60, "OOOO"),
      IDLE(16, 70, "SHOW_RING"), IDLE(16, 75, "CABBAGE_PATCH"), BJ_GESTURES(16)}},
    {17,
     "Marcus",
     "MARCUS",
     1,
     CasinoCharacterBase(17),
     4,
     {IDLE(17, 10, "CHIN"), IDLE(17, 20, "LOOKING"), IDLE(17, 30, "POINTING"), IDLE(17, 40, "CHECK_WATCH"),
      IDLE(17, 50, "CELL_PHONE"), BJ_GESTURES(17)}},
    {18,
     "Nigel",
     "NIGEL",
     1,
     CasinoCharacterBase(18),
     4,
     {IDLE(18, 30, "RUB_EAR"), IDLE(18, 10, "HEAD_BANG"), IDLE(18, 40, "SCRATCH_HEAD"),
      IDLE(18, 20, "LOOK_TO_SIDE"), IDLE(18, 60, "DRINKS"), IDLE(18, 50, "RUB_HEAD"),
      IDLE(18, 70, "REMOVE_GLASSES"), BJ_GESTURES(18)}},
    {19,
     "Veronica",
     "VERONICA",
     1,
     CasinoCharacterBase(19),
     4,
     {IDLE(19, 10, "LOOK"), IDLE(19, 20, "REST"), IDLE(19, 30, "MAKEUP"), IDLE(19, 40, "YAWN"),
      IDLE(19, 50, "NAILS"), IDLE(19, 60, "KISS_WINK"), BJ_GESTURES(19)}},
    {20,
     "Yvonne",
     "YVONNE",
     1,
     CasinoCharacterBase(20),
     4,
     {IDLE(20, 10, "FAN"), IDLE(20, 20, "LOOK_LEFT"), IDLE(20, 30, "MILLION_DOLLARS"), IDLE(20, 40, "PRIMP"),
      IDLE(20, 50, "POWDER_FACE"), BJ_GESTURES(20)}},
    {21, "Oscar", "OSCAR", 0, 2203000, 4, {}},
    {22, "Petra", "PETRA", 0, 2203100, 4, {}},
    {23, "Quentin", "QUENTIN", 0, 2203200, 4, {}},
    {24, "Rosa", "ROSA", 0, 2203300, 4, {}},
    {-1, "", "", 0, 0, 0, {}},
};

#undef IDLE
#undef BJ_GESTURES

} // namespace

// The table comes without a count: a reader has to stop at the record with id -1.
const AICharacterRecord* GetAICharacterTable() {
    return kCharacters;
}

// Null stands for no seat table, a number out of range or a slot without a player. A player that
// is returned may still be an empty one, so callers that need somebody there must ask IsEmpty as
// well.
Player* Shell::GetSeatPlayer(int seat) const {
    if (!m_ppSeats || seat < 0 || seat >= m_iNumSeats) return nullptr;
    return m_ppSeats[seat];
}

int Shell::CountSeatedPlayers() const {
    int n = 0;
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && !m_ppSeats[i]->IsEmpty()) ++n;
    return n;
}

int Shell::CountHumanPlayers() const {
    int n = 0;
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsHuman()) ++n;
    return n;
}

bool Shell::IsHumanSeat(int seat) const {
    Player* p = GetSeatPlayer(seat);
    if (!p) {
        ZEL_FAIL("nobody sits in the seat");
        return false;
    }
    return p->IsHuman();
}

bool Shell::IsAISeat(int seat) const {
    Player* p = GetSeatPlayer(seat);
    if (!p) {
        ZEL_FAIL("nobody sits in the seat");
        return false;
    }
    return p->IsComputer();
}

// After the report the character of seat 0 stands in, so the result may belong to another seat
// than the one asked for. It can also be null, and callers have to test it.
Character* Shell::GetSeatCharacter(int seat) const {
    Player* p = GetSeatPlayer(seat);
    if (!p) {
        ZEL_FAIL("nobody sits in the seat");
        p = GetSeatPlayer(0);
    }
    return p ? p->GetCharacterObject() : nullptr;
}

// Answers whether the character is seated, not where. PickAICharacter uses it to keep a character
// from being drawn twice.
bool Shell::FindSeatOfAICharacter(int id) const {
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsComputer() && m_ppSeats[i]->GetCharacterNumber() == id)
            return true;
    return false;
}

bool Shell::IsNamedPlayerSeated(const char* name) const {
    return FindNamedPlayerSeat(name) != -1;
}

// The comparison is exact, upper and lower case included, and looks at humans alone, so a computer
// character of the same name is no match.
int Shell::FindNamedPlayerSeat(const char* name) const {
    if (!name) return -1;
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsHuman() && !strcmp(m_ppSeats[i]->GetName(), name)) return i;
    return -1;
}

bool Shell::IsPlayerNameSeated(const Player* player) const {
    return player && IsNamedPlayerSeated(player->GetName());
}

// Equal counts mean there is no computer player to find, which saves a thousand useless draws. The
// draw runs over the largest game's seats and may pass the end of the seat table, hence the test
// before IsAISeat. The limit on tries means -1 can come back, if rarely, although a computer
// player is seated.
int Shell::PickRandomAISeat() {
    if (CountSeatedPlayers() == CountHumanPlayers()) return -1;
    for (int i = 0; i < 1000; ++i) {
        int seat = RandomNumber(GetMaxPlayersOverAllGames());
        if (seat < m_iNumSeats && IsAISeat(seat)) return seat;
    }
    return -1;
}

// Gives the row in kCharacters. An unknown id is reported and answered with row 0, so callers can
// index the table with the result unchecked.
int Shell::FindAICharacterIndex(int id) const {
    for (int i = 0; kCharacters[i].iId != -1; ++i)
        if (kCharacters[i].iId == id) return i;
    ZEL_FAIL("no character has this id");
    return 0;
}

// Gives the place in the product's own list, as GetAICharacter counts it, which need not be the
// row in kCharacters.
int Shell::FindCharacterSlot(int id) {
    int n = GetNumAICharacters();
    for (int i = 0; i < n; ++i)
        if (GetAICharacter(i) == id) return i;
    ZEL_FAIL("the character is not one of the product's");
    return 0;
}

// A character with a mirrored picture has it at the next number. Id 13 gives 2201400 left of the
// centre and 2201401 right of it; id 0 gives 2200100 on both sides.
int32_t Shell::GetCharacterViewBase(int id, bool leftOfCentre) {
    const AICharacterRecord& r = kCharacters[FindAICharacterIndex(id)];
    return r.iPictureBase + (r.iMirrored == 1 && !leftOfCentre ? 1 : 0);
}

int Shell::GetCharacterAltFlag(int id) {
    return kCharacters[FindAICharacterIndex(id)].iMirrored;
}

const char* Shell::GetCharacterName(int character) const {
    if (character < 0 || character >= NUM_AI_CHARACTER_RECORDS) return "";
    return ::GetString(kCharacterNames[character]);
}

void Shell::CopyCharacterName(int character, char* buffer, int size) const {
    if (buffer && size > 0) CopyTextBounded(buffer, size_t(size), GetCharacterName(character));
}

// The Player objects stay in their slots and are only reset. Seat 0 is reset too, so this also
// logs the player out.
void Shell::EmptyAllSeats() {
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i]) m_ppSeats[i]->InitSeat(i, KIND_EMPTY);
}

// Tries user0.log to user99.log in a scratch player, so the seated players are left alone. A
// number that does not load is passed over and does not end the search. The path receives the bare
// file name, or an empty string when no profile has the name.
bool Shell::FindProfileByPlayerName(const char* name, char* path, int size) {
    if (!name || !path || size <= 0) {
        ZEL_FAIL("no name or no room for the path");
        return false;
    }
    std::unique_ptr<Player> probe(CreatePlayer());
    for (int i = 0; i < 100; ++i) {
        char file[16];
        snprintf(file, sizeof file, "user%d.log", i);
        if (probe->LoadProfile(file) && !strcmp(probe->GetName(), name)) {
            CopyTextBounded(path, size_t(size), file);
            return true;
        }
    }
    path[0] = 0;
    return false;
}

// The logged-in player is whoever holds seat 0. The pointer can be set while nobody is logged in,
// because an empty player keeps its slot.
Player* Shell::GetLoggedInPlayer() const {
    return GetSeatPlayer(0);
}

// For readers that expect somebody to be logged in: an empty record trips the assertion. Code that
// may run before a login has to use GetLoggedInPlayer instead.
Player* Shell::LoggedInForRead() const {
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

// With checkDisc false the answer is the player's option alone; with true, speech also counts as
// off while the disc is absent.
bool Shell::IsSpeechOn(bool checkDisc) {
    Player* p = GetLoggedInPlayer();
    if (!p || !p->GetGameSettings()->ucSpeech) return false;
    return !(checkDisc && g_poApplication && g_poApplication->m_bNoDisc);
}

// No tracks counts as music off, which also keeps UpdateBackgroundMusic from asking for a random
// track out of none.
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
    return ScaleDelayValue(p ? p->GetGameSettings()->ucSpeed : 0, kind);
}

// A speed of 2 gives 0, 20 and 45 for kinds 1 to 3, and a speed of 5 gives 1, 50 and 75. Kind 3
// does not fall below 45, so speeds 0 to 3 come out the same.
int Shell::ScaleDelayValue(int v, int kind) {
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
    // Here -1 stands for the current room. The result indexes an array in the player's record, so
    // it is checked after this replacement.
    if (room == -1) room = GetCurrentRoomNum();
    if (!p || room < 0 || room >= 256) return 0;
    return p->GetGameSettings()->aucGameOption[room];
}

// The caller must fill the limits beforehand, since an invalid room changes just the seats to
// fill. The player's own count goes in first, then the game gets the array and may change it, and
// the result is brought into range last.
void Shell::GetPlayerCountLimits(int game, int32_t* limits, int option) {
    if (!limits) return;
    if (game < 0 || !IsValidGameRoom(game)) {
        ZEL_FAIL("no such game room");
        limits[LIMIT_SEATS_TO_FILL] = 4;
        return;
    }
    if (Player* p = LoggedInForRead())
        limits[LIMIT_SEATS_TO_FILL] = p->GetGameSettings()->aucPlayerCount[game];
    RoomInterface* ri = FindGame(game);
    if (ri) ri->GetDefaultOptions(limits, option);
    if (limits[LIMIT_SEATS_TO_FILL] < limits[LIMIT_MIN_PLAYERS]) {
        ZEL_FAIL("fewer seats to fill than the fewest players");
        limits[LIMIT_SEATS_TO_FILL] = limits[LIMIT_MIN_PLAYERS];
    }
    // Tested after the minimum, so the maximum wins should the two ever contradict each other.
    if (limits[LIMIT_SEATS_TO_FILL] > limits[LIMIT_MAX_PLAYERS]) {
        ZEL_FAIL("more seats to fill than the most players");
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
        // Humans are kept in seat order, and those beyond the game's limit lose their seat: with a
        // limit of 1 and humans in seats 0 and 1, seat 1 is emptied.
        if (seated == limits[LIMIT_MAX_HUMANS]) {
            p->InitSeat(seat, KIND_EMPTY);
            continue;
        }
        p->CreateCharacter(-1, nullptr, true);
        ++seated;
    }

    // Computer characters fill the rest, never more than the game allows.
    int computers = 0;
    // With 4 seats to fill, 2 humans and at most 1 computer player, the first empty seat is filled
    // and the loop ends with 3 seated.
    if (seated < limits[LIMIT_SEATS_TO_FILL] && limits[LIMIT_MAX_COMPUTERS] != 0) {
        for (int seat = 0; seat < m_iNumSeats; ++seat) {
            if (seated >= limits[LIMIT_SEATS_TO_FILL] || computers >= limits[LIMIT_MAX_COMPUTERS]) break;
            Player* p = m_ppSeats[seat];
            if (!p) continue;
            // Seats filled by this loop lie behind it, so a computer player met here was left from
            // before. ReleaseTemporaryPlayers has to clear those out before seats are filled
            // again.
            if (p->IsComputer()) {
                ZEL_FAIL("a computer player in a human seat");
                return seated;
            }
            if (!p->IsEmpty()) continue;
            // A picked character must take its seat before the next pick, because PickAICharacter
            // tells the free ones by who is seated.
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
    // The choices in an empty record do not count; every free character then falls into the second
    // group.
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
    // With 1 chosen character and 4 seats left, just r = 0 takes the chosen one, a chance of one
    // in four. The chance grows as seats run out: 2 chosen for 3 seats start at two in three, and
    // if another character gets the first seat, both the remaining seats go to chosen ones.
    std::vector<int>& group = r < int(chosen.size()) ? chosen : others;
    std::vector<int>& fallback = &group == &chosen ? others : chosen;
    if (!group.empty()) return group[size_t(RandomNumber(int(group.size())))];
    if (!fallback.empty()) return fallback[size_t(RandomNumber(int(fallback.size())))];
    return -1;
}

// Leaves the humans packed into the lowest seats in their old order, with no character objects,
// and the other seats empty. A human in seat 0 stays there, which GetLoggedInPlayer depends on.
void Shell::ReleaseTemporaryPlayers() {
    if (!m_ppSeats) return;
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->GetCharacterObject()) m_ppSeats[i]->DeleteCharacter();
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsComputer()) m_ppSeats[i]->SetKind(KIND_EMPTY);
    // Each gap takes the next occupied slot: empty, A, empty, B becomes A, empty, empty, B and
    // then A, B, empty, empty. The pointers are swapped, not copied, so no player is lost or held
    // twice, and both players are told their new seat numbers.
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
    // The computer players had just their kind changed above; this resets the rest of their
    // record, now that the seat numbers are final.
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && !m_ppSeats[i]->IsHuman()) m_ppSeats[i]->InitSeat(i, KIND_EMPTY);
}
