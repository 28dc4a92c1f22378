// The shell's speech situations, its ten sound channels and the background music.
#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/SpeechSituations.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VSoundManager.h"
#include "zellib/zelScript.h"
#include "zellib/zelSound.h"

#include <cstring>

namespace {

// Null before the application exists; the callers then do nothing or report that no song is
// playing.
VSoundManager* Sounds() {
    return g_poApplication ? g_poApplication->m_poSoundManager : nullptr;
}

ResourceManager* Resources() {
    return g_poApplication ? g_poApplication->m_poResourceManager : nullptr;
}

// The song PlaySong started last; what streams while the sound manager has a song.
int32_t g_iLastSong = -1;

// Running without the data disc: no background music.
bool NoDisc() {
    return g_poApplication && g_poApplication->m_bNoDisc;
}

} // namespace

// The lookup also corrects the record in place: rare lines may be at most a third of the lines, so
// 5 rare out of 10 become 3, and fewer than 3 lines leave none rare. Code that reads the table
// directly may see the count uncorrected.
SituationRecord* Shell::FindSituation(int situation) {
    SituationRecord* table = GetSpeechSituations();
    for (int i = 0; i < NUM_SPEECH_SITUATIONS; ++i) {
        SituationRecord& s = table[i];
        if (s.iId != situation) continue;
        if (s.iRareLineCount > s.iLineCount / 3) s.iRareLineCount = s.iLineCount / 3;
        return &s;
    }
    ZEL_FAIL("unknown speech situation");
    return nullptr;
}

// A target of -1 matches whatever target a row has, and the first such row is taken.
SituationInstance* Shell::FindSituationInstance(int character, int situation, int target) {
    SituationInstance* rows = GetSituationInstances();
    for (int i = 0; i < NUM_SITUATION_INSTANCES; ++i) {
        SituationInstance& r = rows[i];
        if (r.iCharacter == character && r.iSituation == situation && (target == -1 || r.iTarget == target))
            return &r;
    }
    return nullptr;
}

// Counts from 0, so n = 0 gives the character's first row. A negative n skips the loop and is
// reported like one that is too large.
SituationInstance* Shell::FindNthSituationInstance(int character, int n) {
    SituationInstance* rows = GetSituationInstances();
    int seen = 0;
    for (int i = 0; i < NUM_SITUATION_INSTANCES && n >= 0; ++i) {
        if (rows[i].iCharacter != character) continue;
        if (seen++ == n) return &rows[i];
    }
    ZEL_FAIL("character has fewer situation instances than asked");
    return nullptr;
}

// A resource of size 0 counts as absent. What Get hands out must be released again, and the size
// has to be read before that.
bool Shell::IsLineResourcePresent(int32_t line) {
    ResourceManager* manager = Resources();
    if (!manager) return false;
    Resource* r = manager->Get(kResCDS, line);
    if (!r) return false;
    const bool present = r->GetSize() > 0;
    manager->Release(r);
    return present;
}

bool Shell::HasSituationLine(int character, int situation, int target) {
    // Every instance's situation is in the catalogue.
    SituationInstance* instance = FindSituationInstance(character, situation, target);
    SituationRecord* s = instance ? FindSituation(situation) : nullptr;
    if (!s) return false;
    // Rare lines are counted here too, so PickSituationLine may still find nothing to say after a
    // true answer: it leaves the rare lines out on some draws.
    const int count = s->iLineCount < MAX_SITUATION_LINES ? s->iLineCount : MAX_SITUATION_LINES;
    for (int k = 0; k < count; ++k)
        if (IsLineResourcePresent(instance->iFirstLine + k)) return true;
    return false;
}

// Makes all lines fresh again. A situation with more lines than aucUsed has marks for is reported,
// as its surplus lines can never be picked.
void Shell::ClearSpeechMarks() {
    SituationRecord* table = GetSpeechSituations();
    for (int i = 0; i < NUM_SPEECH_SITUATIONS; ++i)
        if (table[i].iLineCount > MAX_SITUATION_LINES)
            ZEL_FAIL("speech situation has more lines than can be marked");
    SituationInstance* rows = GetSituationInstances();
    for (int i = 0; i < NUM_SITUATION_INSTANCES; ++i)
        memset(rows[i].aucUsed, 0, sizeof rows[i].aucUsed);
}

int Shell::PickSituationLine(int character, int situation, int target) {
    SituationRecord* s = FindSituation(situation);
    SituationInstance* instance = FindSituationInstance(character, situation, target);
    if (!s || !instance) {
        ZEL_FAIL("situation line asked for an unknown situation or character");
        return -1;
    }
    int n = s->iLineCount;
    if (n > MAX_SITUATION_LINES) n = MAX_SITUATION_LINES;
    const int talk = GetTalkLevel();
    // The rare lines are the last of the range, so a smaller n drops them. The draw is 1 to 15:
    // talk level 5 keeps them for draws 1 to 5, a third of the time, level 0 drops them, and
    // levels 15 and 16 keep them.
    if (s->iRareLineCount != 0 && talk != 16 && talk < RandomNumber(15) + 1) n -= s->iRareLineCount;
    if (n <= 0) return -1;

    bool present[MAX_SITUATION_LINES] = {};
    bool anyPresent = false, anyFree = false;
    for (int k = 0; k < n; ++k) {
        present[k] = IsLineResourcePresent(instance->iFirstLine + k);
        anyPresent = anyPresent || present[k];
        anyFree = anyFree || (present[k] && !instance->aucUsed[k]);
    }
    // Once each present line in the range has been said, the marks start over. This must come
    // before the draw below, which would otherwise find no unmarked line and not end.
    if (!anyFree) memset(instance->aucUsed, 0, sizeof instance->aucUsed);
    // A character without the tracks of these lines says nothing rather than drawing for ever.
    if (!anyPresent) return -1;
    int k = RandomNumber(n);
    while (instance->aucUsed[k] || !present[k])
        k = RandomNumber(n);
    // The mark keeps the line from being repeated until the other present lines in the range have
    // had their turn.
    instance->aucUsed[k] = 1;
    return instance->iFirstLine + k;
}

// The waiting script must go on in every case. With a character it is handed to DoLipSyncComplete;
// without one it gets cueDelay as its ticks here, or it would be left waiting for speech that does
// not come.
void Shell::ReactToSituation(const SituationRequest* request, zelScript* waiter, int32_t cueDelay,
                             bool flag) {
    Character* character = nullptr;
    if (!request || request->iSeat < 0 || request->iSeat >= GetMaxPlayersOverAllGames() ||
        request->iSeat >= m_iNumSeats) {
        // Said nothing: the waiting script goes on all the same.
        ZEL_FAIL("situation request without a valid seat");
    } else {
        character = GetSeatCharacter(request->iSeat);
    }
    if (character)
        character->DoLipSyncComplete(request, waiter, cueDelay, -1, flag);
    else if (waiter)
        waiter->SetTicks(cueDelay);
}

// Differs from StopTalkingSilently just in the true passed to StopTalking, which asks for the cue.
void Shell::StopTalkingAndCue() {
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsTalkingAI())
            if (Character* c = GetSeatCharacter(i)) c->StopTalking(true);
}

void Shell::StopTalkingSilently() {
    for (int i = 0; i < m_iNumSeats; ++i)
        if (m_ppSeats[i] && m_ppSeats[i]->IsTalkingAI())
            if (Character* c = GetSeatCharacter(i)) c->StopTalking(false);
}

int32_t Shell::PlaySound(int32_t number, zelScript* timedScript, zelScript* caller, int32_t spare,
                         int32_t pan) {
    int channel = -1;
    for (int i = 0; i < NUM_SHELL_SOUNDS && channel < 0; ++i)
        if (m_apSounds[i] && m_apSounds[i]->IsDone()) channel = i;
    // With no finished channel the new sound takes channel 0, although that one is still busy.
    if (channel < 0) {
        DebugPrintf("Playing More than NUM_SHELL_SOUNDS (%i) at once.\n", NUM_SHELL_SOUNDS);
        channel = 0;
    }
    zelSound* sound = m_apSounds[channel];
    if (!sound) return 0;
    // One script is woken when the sound ends: the timed one, else the caller.
    int32_t ticks = sound->Play(number, spare, timedScript ? timedScript : caller, pan);
    if (IsLogSoundNumbers()) DebugPrintf("Playing sound: %d\n", number);
    return ticks;
}

// Channels that are done are passed over, so Stop and its cue reach just the sounds still running.
void Shell::StopShellSounds(bool cue) {
    for (zelSound* sound : m_apSounds)
        if (sound && !sound->IsDone()) sound->Stop(cue);
}

// The number is kept even without a sound manager; GetPlayingSong does not report it then, because
// IsSongPlaying is false.
void Shell::PlaySong(int32_t number) {
    g_iLastSong = number;
    if (VSoundManager* sm = Sounds()) sm->PlaySong(number);
}

// The answer is right only as long as songs are started through PlaySong, since the number comes
// from there and not from the sound manager.
int32_t Shell::GetPlayingSong() {
    return IsSongPlaying() ? g_iLastSong : -1;
}

// The last song's number is left as it is; GetPlayingSong hides it once the sound manager is no
// longer ready.
void Shell::StopMusic() {
    if (VSoundManager* sm = Sounds()) {
        sm->Load(nullptr);
        sm->ReleaseFiles();
    }
}

bool Shell::IsSongPlaying() {
    VSoundManager* sm = Sounds();
    return sm && sm->IsReady();
}

void Shell::UpdateBackgroundMusic() {
    Room* room = GetCurrentRoom();
    if (!IsBackgroundMusicOn() || NoDisc() || (room && room->SuppressesMusic())) {
        StopMusic();
        return;
    }
    const int current = GetCurrentRoomNum();
    // The order decides where rooms overlap: the credits come first, then the first room, which
    // needs a human seated for its song. In a room that fits none of the three, whatever is
    // playing goes on.
    if (current == ROOM_CREDITS)
        PlaySong(GetCreditsSong());
    else if (current == GetFirstRoom() && CountHumanPlayers() > 0)
        PlaySong(GetMainScreenSong());
    else if (IsGameRoom(current))
        PlaySong(GetBackgroundMusic());
}

// A stored -1, or no player, draws a track at random, so two calls may differ. There must be at
// least one track, which UpdateBackgroundMusic makes sure of through IsBackgroundMusicOn.
int32_t Shell::GetBackgroundMusic() {
    Player* p = LoggedInForRead();
    const int32_t track = p ? p->GetGameSettings()->iMusicTrack : -1;
    if (track != -1) return track;
    return GetMusicTrack(RandomNumber(GetNumMusicTracks()));
}

// Stores the choice without touching the song now playing; UpdateBackgroundMusic has to run for it
// to be heard. A track of -1 brings back the random choice.
void Shell::SetBackgroundMusic(int32_t track) {
    if (Player* p = GetLoggedInPlayer()) p->GetGameSettings()->iMusicTrack = track;
}

// The -1 of a random choice is not in the list either: it would be reported and answered with 0,
// so a caller has to handle it first.
int Shell::GetMusicTrackIndex(int32_t track) {
    const int n = GetNumMusicTracks();
    for (int i = 0; i < n; ++i)
        if (GetMusicTrack(i) == track) return i;
    ZEL_FAIL("music track not in the track list");
    return 0;
}

const char* Shell::GetMusicTrackName(int32_t track) {
    static const int32_t kNames[][2] = {
        {SONG_HOUSE_BAND, STR_TRACK_HOUSE_BAND},
        {SONG_MIDNIGHT_BOSSA, STR_TRACK_MIDNIGHT_BOSSA},
        {SONG_HIGH_ROLLER_SWING, STR_TRACK_HIGH_ROLLER_SWING},
        {SONG_FELT_AND_BRASS, STR_TRACK_FELT_AND_BRASS},
        {SONG_LATE_NIGHT_LOUNGE, STR_TRACK_LATE_NIGHT_LOUNGE},
        {SONG_VELVET_ROPE, STR_TRACK_VELVET_ROPE},
        {SONG_LUCKY_SEVEN_SHUFFLE, STR_TRACK_LUCKY_SEVEN_SHUFFLE},
        {SONG_NEON_BOULEVARD, STR_TRACK_NEON_BOULEVARD},
        {SONG_CHIPS_ON_THE_TABLE, STR_TRACK_CHIPS_ON_THE_TABLE},
        {SONG_SNAKE_EYES_SAMBA, STR_TRACK_SNAKE_EYES_SAMBA},
        {SONG_RED_OR_BLACK, STR_TRACK_RED_OR_BLACK},
        {SONG_LAST_CALL, STR_TRACK_LAST_CALL},
    };
    // A new track needs a row in this table as well as a place in the track list, or its name
    // comes back null with a report.
    for (const auto& entry : kNames)
        if (entry[0] == track) return ::GetString(entry[1]);
    ZEL_FAIL("music track without a name");
    return nullptr;
}
