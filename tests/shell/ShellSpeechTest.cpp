/*
 * Tests how the shell picks lines of speech, cues waiting scripts, mixes its sounds and chooses
 * background music. A test writes line and wave files into a temporary resource folder, makes a
 * room shell, calls it directly or changes rooms, and then reads marks, channels, script counters
 * or the captured log. Tests that need sound put a SoundManager on a virtual device and drive it
 * with the fixture's timer. That manager must exist before the shell and must outlive it, which
 * sets the order in MakeMusicShell and TearDown. The situation tables are shared, so a test that
 * changes a record puts it back.
 */
#include "RoomFixture.h"
#include "shell/Character.h"
#include "shell/SpeechSituations.h"
#include "tests/platform/SoundTestFiles.h"
#include "zellib/platform/AudioDevice.h"
#include "zellib/platform/Song.h"
#include "zellib/platform/sdl/SoundManager.h"
#include "zellib/zelSound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

using namespace shelltest;
using zeltest::LogCapture;

namespace {

// Lines of speech ("CDS " tracks) and sounds as loose files the resource manager finds.
class ShellSpeechTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        AddResourceFolder(m_oFiles.Path().c_str());
    }
    // The shell goes first because its sound channels were made with the sound manager, which is
    // deleted only after the application has dropped its pointer. The sound clock captures this
    // fixture, so it is taken away before the fixture ends.
    void TearDown() override {
        if (m_poSounds) {
            delete m_poShell;
            m_poShell = nullptr;
            m_oApp.m_poSoundManager = nullptr;
            delete m_poSounds;
            SetSoundClock(nullptr);
        }
        RoomFixture::TearDown();
        ClearResourceFolders();
    }
    // The file name is the bare line number, so MakeLine(10100401) writes 10100401.CDS. A line
    // with no such file counts as not recorded.
    void MakeLine(int32_t line) {
        zeltest::WriteFileBytes(m_oFiles / (std::to_string(line) + ".CDS"), {1, 2, 3, 4});
    }
    void MakeWave(int32_t number, uint32_t frames) {
        zeltest::WriteFileBytes(m_oFiles / (std::to_string(number) + ".WAV"), soundtest::MonoWave(frames));
    }
    // A sound manager on the virtual device, on the test's clock.
    void UseSoundManager() {
        SetSoundClock([this] { return int32_t(m_oTimer.GetTicks()); });
        // The fixture owns the manager through this raw pointer and the application only borrows
        // it. TearDown also uses the pointer as the sign that there is sound to take down.
        m_poSounds = new SoundManager(std::make_unique<VirtualAudioDevice>(44100));
        m_oApp.m_poSoundManager = m_poSounds;
    }
    // Gives -1 both when there is no sound manager and when the manager has no song, so tests can
    // compare against -1 for silence.
    int32_t SongPlaying() {
        return m_poSounds && m_poSounds->GetSong() ? m_poSounds->GetSong()->GetNumber() : -1;
    }
    // A sound manager and songs before the shell is made (the shell's channels are made with it).
    RoomShell* MakeMusicShell() {
        UseSoundManager();
        for (int32_t song : {3200000, 3200001, 3200003, 3207000})
            MakeWave(song, 22050);
        // A fresh resource manager has no memory of earlier lookups, so the waves just written can
        // be found. It is swapped before the shell is made.
        delete m_oApp.m_poResourceManager;
        m_oApp.m_poResourceManager = new ResourceManager(nullptr);
        return MakeRoomShell(1);
    }

    zeltest::TempDir m_oFiles;
    SoundManager* m_poSounds = nullptr;
};

// Builds a request for one seat. By default there is no second situation (-1) and the importance
// is full, so each test names only what it varies.
SituationRequest Event(int seat, int situation, int second = -1, double chance = 0, double importance = 1.0) {
    SituationRequest e;
    e.iSeat = seat;
    e.iSituation = situation;
    e.iAlternative = second;
    e.dAlternativeChance = chance;
    e.dImportance = importance;
    return e;
}

} // namespace

// Checks the fixed tables and the lookups on them, first with numbers that exist and then with
// numbers that do not.
TEST_F(ShellSpeechTest, TheTablesOfSituationsAndLines) {
    MakeRoomShell(1);
    std::map<int, int> perCharacter;
    for (int i = 0; i < NUM_SITUATION_INSTANCES; ++i)
        ++perCharacter[GetSituationInstances()[i].iCharacter];
    for (int c = 13; c <= 20; ++c)
        EXPECT_EQ(perCharacter[c], c == 19 ? 179 : 181) << c;
    // The loop above has already touched the keys 13 to 20, so a size of 8 proves that no instance
    // belongs to a character outside that range.
    EXPECT_EQ(perCharacter.size(), 8u);
    std::set<int> ids;
    for (int i = 0; i < NUM_SPEECH_SITUATIONS; ++i)
        ids.insert(GetSpeechSituations()[i].iId);
    // A set drops duplicates, so an id used twice would make it smaller than the table.
    EXPECT_EQ(ids.size(), size_t(NUM_SPEECH_SITUATIONS));

    SituationRecord* hit = m_poShell->FindSituation(1226);
    ASSERT_NE(hit, nullptr);
    EXPECT_STREQ(hit->szName, "BLACKJACK_HIT_ME");
    EXPECT_EQ(hit->iLineCount, 15);
    // Here the number can be read off: 10 for character 17, then situation 1226, then 00 for the
    // first line.
    EXPECT_EQ(m_poShell->FindSituationInstance(17, 1226, -1)->iFirstLine, 10122600);
    // Lines said to another character: one block per addressee.
    EXPECT_EQ(m_poShell->FindSituationInstance(13, 1045, 14)->iFirstLine, 11104900);
    // With -1 as the addressee the lookup takes the first block it finds, here the one said to
    // character 14.
    EXPECT_EQ(m_poShell->FindSituationInstance(13, 1045, -1)->iTarget, 14);
    EXPECT_EQ(m_poShell->FindSituationInstance(19, 1045, 15), nullptr);
    EXPECT_NE(m_poShell->FindSituationInstance(19, 1109, 15), nullptr);
    EXPECT_EQ(m_poShell->FindNthSituationInstance(17, 0)->iSituation, 1000);
    // Positions count from zero. Character 19 has 179 instances, so 178 is the last and 179 below
    // finds nothing.
    EXPECT_EQ(m_poShell->FindNthSituationInstance(19, 178)->iCharacter, 19);

    LogCapture log;
    EXPECT_EQ(m_poShell->FindNthSituationInstance(19, 179), nullptr);
    EXPECT_EQ(m_poShell->FindSituation(999), nullptr);
    EXPECT_EQ(m_poShell->PickSituationLine(17, 999, -1), -1);
    EXPECT_EQ(m_poShell->PickSituationLine(3, 1226, -1), -1);
    // Five asserts come from four calls, so one of the failing calls reports twice.
    EXPECT_EQ(log.Count("Assert: false"), 5);
}

TEST_F(ShellSpeechTest, PicksGoRoundThePresentLinesAndStartOverWhenAllWereSaid) {
    MakeRoomShell(1);
    // Character 17, GENERIC_I_WIN: five lines, of which only the second and the fourth were recorded.
    MakeLine(10100401);
    MakeLine(10100403);
    EXPECT_TRUE(m_poShell->HasSituationLine(17, 1004, -1));
    EXPECT_FALSE(m_poShell->HasSituationLine(18, 1004, -1));
    // Each round takes two picks and must hear both recorded lines, in either order. That works
    // over four rounds only if missing lines are passed over and the marks start afresh once both
    // lines were said.
    for (int round = 0; round < 4; ++round) {
        const int a = m_poShell->PickSituationLine(17, 1004, -1),
                  b = m_poShell->PickSituationLine(17, 1004, -1);
        EXPECT_EQ(std::set<int>({a, b}), std::set<int>({10100401, 10100403})) << round;
    }
    SituationInstance* instance = m_poShell->FindSituationInstance(17, 1004, -1);
    EXPECT_EQ(instance->aucUsed[1] + instance->aucUsed[3], 2);
    m_poShell->ClearSpeechMarks();
    EXPECT_EQ(instance->aucUsed[1] + instance->aucUsed[3], 0);

    // A character without any line files says nothing, and the pick ends.
    EXPECT_EQ(m_poShell->PickSituationLine(18, 1004, -1), -1);
    EXPECT_EQ(m_poShell->PickSituationLine(18, 1226, -1), -1);
}

TEST_F(ShellSpeechTest, RareLinesAreLeftOutAtLowTalkLevels) {
    MakeRoomShell(1);
    // GENERIC_POSITIVE_HAPPY for character 14 (prefix 13): twenty lines; the last
    // six rare (a larger count is cut to a third), and only the very last recorded.
    SituationRecord* happy = m_poShell->FindSituation(1000);
    ASSERT_NE(happy, nullptr);
    happy->iRareLineCount = 10;
    // FindSituation does the cutting: a third of twenty lines is 6 in whole numbers, so the 10
    // written above comes back as 6.
    EXPECT_EQ(m_poShell->FindSituation(1000)->iRareLineCount, 6);
    MakeLine(13100019);
    GameSettings* s = m_poShell->GetLoggedInPlayer()->GetGameSettings();
    // The last line is rare and is the only one on disk, so a pick says it or says nothing. Level
    // 10 should give about 200 of 300, two thirds, and the bounds leave 35 on either side for
    // chance. From level 15 on it is never left out.
    struct Case {
        int talk;
        int minSaid, maxSaid; // of 300 picks
    } cases[] = {{0, 0, 0}, {10, 165, 235}, {15, 300, 300}, {16, 300, 300}};
    for (const Case& c : cases) {
        s->cTalkLevel = int8_t(c.talk);
        int said = 0;
        for (int i = 0; i < 300; ++i)
            said += m_poShell->PickSituationLine(14, 1000, -1) == 13100019;
        EXPECT_GE(said, c.minSaid) << c.talk;
        EXPECT_LE(said, c.maxSaid) << c.talk;
    }
    // The record belongs to the shared table and would keep the changed count for later tests.
    happy->iRareLineCount = 0;
}

// Whatever ReactToSituation decides, the script it was given must be cued, or the game would stand
// still waiting for it.
TEST_F(ShellSpeechTest, ReactToSituationAlwaysLetsTheWaitingScriptGoOn) {
    MakeRoomShell(1);
    CountingScript* script = new CountingScript;
    CurrentRoom()->SetScript(script);
    Pass();
    ASSERT_EQ(script->m_iStates, 1);
    GameSettings* s = m_poShell->GetLoggedInPlayer()->GetGameSettings();
    s->cTalkLevel = 10;
    int seat = 1;
    const int character = m_poShell->GetSeatPlayer(seat)->GetCharacterNumber();
    ASSERT_TRUE(m_poShell->GetSeatPlayer(seat)->IsComputer());

    // None of these requests leads to speech. The last field tells whether the request is a fault
    // that must assert or an ordinary reason to stay silent.
    struct Case {
        const char* what;
        SituationRequest event;
        bool asserts;
    } cases[] = {
        {"a seat outside the seats", Event(99, 1226), true},
        {"a negative seat", Event(-1, 1226), true},
        {"no line files", Event(seat, 1226), false},
        {"no situation at all", Event(seat, -1, -1), true},
        {"the human's seat", Event(0, 1226), true},
        {"low importance, talk level 0", Event(seat, 1226, -1, 0, 0.0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "low importance, talk level 0") s->cTalkLevel = 0;
        LogCapture log;
        const int before = script->m_iStates;
        m_poShell->ReactToSituation(&c.event, script, 10, false);
        EXPECT_EQ(log.Contains("Assert:"), c.asserts);
        // The script was given a wait of 10 ticks. After nine it must not have moved, and the
        // tenth must move it exactly one state.
        Pass(9);
        EXPECT_EQ(script->m_iStates, before);
        Pass(1);
        EXPECT_EQ(script->m_iStates, before + 1);
    }
    s->cTalkLevel = 10;

    // A character with its lines picks one; with speech off it says nothing and the script goes on.
    const int32_t first = m_poShell->FindSituationInstance(character, 1226, -1)->iFirstLine;
    MakeLine(first + 2);
    // The lookups above remembered the line as missing.
    m_oApp.m_poResourceManager->Purge(0);
    s->ucSpeech = 0;
    const int before = script->m_iStates;
    SituationRequest hit = Event(seat, 1226);
    m_poShell->ReactToSituation(&hit, script, 5, false);
    // With speech off the line is still picked and marked as said; only the talking is skipped.
    // Mark 2 stands for the file first + 2.
    EXPECT_EQ(m_poShell->FindSituationInstance(character, 1226, -1)->aucUsed[2], 1);
    Pass(5);
    EXPECT_EQ(script->m_iStates, before + 1);
    // The second situation is taken when the first has no line.
    m_poShell->ClearSpeechMarks();
    // Situation 1004 has no files for this character. The chance of the alternative is 0, so 1226
    // can be reached only as the fallback.
    SituationRequest second = Event(seat, 1004, 1226, 0.0);
    m_poShell->ReactToSituation(&second, script, 5, false);
    EXPECT_EQ(m_poShell->FindSituationInstance(character, 1226, -1)->aucUsed[2], 1);

    // Talking characters stop; the script waiting for them is cued or not.
    s->ucSpeech = 1;
    Character* c = m_poShell->GetSeatCharacter(seat);
    for (bool cue : {false, true}) {
        c->DoLipSync(first + 2, script, 0);
        Pass();
        // Stopping somebody who is not talking would prove nothing, so the test gives up here if
        // the line did not start.
        ASSERT_TRUE(c->IsTalking());
        const int said = script->m_iStates;
        if (cue)
            m_poShell->StopTalkingAndCue();
        else
            m_poShell->StopTalkingSilently();
        EXPECT_FALSE(c->IsTalking());
        Pass(2);
        EXPECT_EQ(script->m_iStates, said + (cue ? 1 : 0)) << cue;
    }
}

TEST_F(ShellSpeechTest, ShellSoundsPlayOnTenChannels) {
    // The log line for each sound played, counted below, depends on this setting, so the file is
    // opened before any sound starts.
    std::ofstream(m_oFiles / "settings.ini") << "[Settings]\nLogSoundNumbers=1\n";
    m_oApp.OpenSettings((m_oFiles / "settings.ini").c_str());
    UseSoundManager();
    MakeWave(4001, 22050);
    MakeWave(4002, 2205);
    MakeRoomShell(1);
    m_poShell->GetLoggedInPlayer()->GetGameSettings()->ucSoundEffects = 1;
    LogCapture log;
    for (int i = 0; i < NUM_SHELL_SOUNDS; ++i) {
        // The result grows with the length of the wave: 22050 frames give more than 60, and the
        // 2205 frames of sound 4002 give more than 6.
        EXPECT_GT(m_poShell->PlaySound(4001, nullptr, nullptr, -1, -1), 60) << i;
        EXPECT_EQ(m_poShell->GetShellSound(i)->GetNumber(), 4001);
    }
    EXPECT_FALSE(log.Contains("Playing More"));
    EXPECT_EQ(log.Count("Playing sound: 4001\n"), NUM_SHELL_SOUNDS);
    // The eleventh in the same tick takes channel 0's place.
    EXPECT_GT(m_poShell->PlaySound(4002, nullptr, nullptr, -1, -1), 6);
    EXPECT_TRUE(log.Contains("Playing More than NUM_SHELL_SOUNDS (10) at once.\n"));
    EXPECT_EQ(m_poShell->GetShellSound(0)->GetNumber(), 4002);
    EXPECT_EQ(m_poShell->GetShellSound(1)->GetNumber(), 4001);

    // The script given is cued when its sound ends; stopping them all cues them.
    for (int i = 0; i < 30; ++i)
        Pass(1);
    // The short sound on channel 0 has run out during the 30 ticks above, so the next sound lands
    // on channel 0 again, as the IsDone check expects.
    CountingScript* script = new CountingScript;
    CurrentRoom()->SetScript(script);
    Pass();
    const int states = script->m_iStates;
    EXPECT_GT(m_poShell->PlaySound(4002, script, nullptr, -1, -1), 6);
    EXPECT_FALSE(m_poShell->GetShellSound(0)->IsDone());
    m_poShell->StopShellSounds(true);
    for (int i = 0; i < NUM_SHELL_SOUNDS; ++i)
        EXPECT_TRUE(m_poShell->GetShellSound(i)->IsDone()) << i;
    Pass();
    EXPECT_EQ(script->m_iStates, states + 1);
    // The TearDown of this fixture does not close the settings, so the test does it while the
    // folder with the file still exists.
    m_oApp.CloseSettings();
}

TEST_F(ShellSpeechTest, BackgroundMusicByTheRooms) {
    MakeMusicShell();
    // Only these two are tracks for the tables. Songs 3200000 and 3200001 belong to the main
    // screen and the credits and play without being listed.
    m_poRoomShell->m_aTracks = {3200003, 3207000};
    GameSettings* s = m_poShell->GetLoggedInPlayer()->GetGameSettings();
    s->ucMusic = 1;
    s->iMusicTrack = 3200003;

    GoTo(1); // a table: the player's track
    EXPECT_EQ(SongPlaying(), 3200003);
    EXPECT_EQ(m_poShell->GetPlayingSong(), 3200003);
    GoTo(ROOM_CREDITS);
    EXPECT_EQ(SongPlaying(), 3200001);
    GoTo(ROOM_MAIN_SCREEN); // the first room with somebody seated
    EXPECT_EQ(SongPlaying(), 3200000);
    // A random track at each table when the player chose none.
    s->iMusicTrack = -1;
    std::set<int32_t> heard;
    // Going back and forth between rooms 0 and 1 makes every step a real change of room, with a
    // new pick. With even picks, twenty would miss one of the two tracks about once in 500,000
    // runs.
    for (int i = 0; i < 20; ++i) {
        GoTo(i % 2);
        heard.insert(SongPlaying());
    }
    EXPECT_EQ(heard, (std::set<int32_t>{3200003, 3207000}));

    // Music off, a room that wants silence, or no data disc: no music.
    s->ucMusic = 0;
    GoTo(1);
    EXPECT_EQ(SongPlaying(), -1);
    EXPECT_EQ(m_poShell->GetPlayingSong(), -1);
    s->ucMusic = 1;
    // The hook sets up the room that GoTo makes, so it is set before the change and cleared before
    // the next one.
    m_fnConfigure = [](HookRoom* r) { r->m_bNoMusic = true; };
    GoTo(0);
    EXPECT_EQ(SongPlaying(), -1);
    m_fnConfigure = nullptr;
    m_oApp.m_bNoDisc = true;
    GoTo(1);
    EXPECT_EQ(SongPlaying(), -1);
    m_oApp.m_bNoDisc = false;
    // Without tracks there is no background music at all.
    m_poRoomShell->m_aTracks.clear();
    GoTo(ROOM_CREDITS);
    EXPECT_EQ(SongPlaying(), -1);
    // One listed track is enough to bring the credits song back, although that song is not the one
    // listed.
    m_poRoomShell->m_aTracks = {3200003};

    // The lip-sync viewer switches the player's music off.
    GoTo(ROOM_CREDITS);
    EXPECT_EQ(SongPlaying(), 3200001);
    GoTo(ROOM_SYNC_VIEWER);
    // The viewer changes the player's own setting, so the music stays off after leaving that room
    // until it is switched on again.
    EXPECT_EQ(s->ucMusic, 0);
    EXPECT_EQ(SongPlaying(), -1);
}

TEST_F(ShellSpeechTest, MusicTracksByNumberAndName) {
    MakeRoomShell(1);
    m_poRoomShell->m_aTracks = {3200003, 3207000};
    EXPECT_EQ(m_poShell->GetMusicTrackIndex(3207000), 1);
    EXPECT_STREQ(m_poShell->GetMusicTrackName(2405000), GetString(2405011));
    EXPECT_STREQ(m_poShell->GetMusicTrackName(2405017), "Last Call");
    m_poShell->SetBackgroundMusic(3207000);
    EXPECT_EQ(m_poShell->GetBackgroundMusic(), 3207000);
    LogCapture log;
    EXPECT_EQ(m_poShell->GetMusicTrackName(2405010), nullptr);
    // An unknown track gives 0, which is also the index of the first track, so only the assert
    // tells the two apart.
    EXPECT_EQ(m_poShell->GetMusicTrackIndex(42), 0);
    EXPECT_EQ(log.Count("Assert: false"), 2);
}
