// The race caller on a clock of the test's own: nothing said or loaded when
// it is switched off, a call asked for during another dropped, the start
// call's bugle after 15 ticks and the race started with its last phrase, the
// second voice's numbers, and how a horse is named in the race and in the
// result.
#include "games/horses/HorseAnnouncer.h"

#include "data/DataIds.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"
#include "zellib/zelSound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RecordingHost : HorseAnnouncerHost {
    bool on = true;
    zelSound a, b, gate;
    std::vector<int32_t> preloads;
    std::vector<std::string> heard;
    int started = 0;
    bool photoEnabled = true;
    bool neckAndNeck = false;

    bool IsAnnouncerOn() override { return on; }
    zelSound* GetChannel(int channel) override { return channel == 0 ? &a : &b; }
    zelSound* GetStartingSoundChannel() override { return &gate; }
    void PlayThroughShell(int32_t clip, zelScript* cue) override {
        heard.push_back("shell " + std::to_string(clip));
        cue->SetTicks(0);
    }
    void PreloadClip(int32_t clip) override { preloads.push_back(clip); }
    void StartRunning() override { heard.push_back("race starts"); }
    void SetPhotoButtonEnabled(bool enabled) override { photoEnabled = enabled; }
    void OnNeckAndNeckCalled() override { neckAndNeck = true; }
};

struct RaceAnnouncer : ::testing::Test {
    Random random{7};
    ScopedRandomSource source{&random};
    int32_t now = 0;
    zelScriptClock clock{&now};
    RecordingHost host;
    HorseAnnouncer announcer{&host, nullptr};

    // One tick: the clock on, the script's turn, and what each channel began.
    void Tick() {
        ++now;
        announcer.Doit();
        for (auto [sound, name] : {std::pair{&host.gate, "gate"}, {&host.a, "A"}, {&host.b, "B"}})
            if (sound->GetNumber() > 0) {
                host.heard.push_back(std::string(name) + " " + std::to_string(sound->GetNumber()));
                sound->SetNumber(0);
            }
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            Tick();
    }
    void Voice(int v) {
        announcer.voice = v;
        announcer.LoadCalls();
    }
    static std::string S(const char* what, int32_t clip) {
        return std::string(what) + " " + std::to_string(clip);
    }
};

TEST_F(RaceAnnouncer, SwitchedOffItSaysAndLoadsNothing) {
    host.on = false;
    announcer.Reset();
    EXPECT_TRUE(host.preloads.empty());
    announcer.SpeakTwoPart();
    announcer.SpeakPhrase(0, 1, 2);
    announcer.SpeakPhotoFinish();
    announcer.QueueHorseCall(0, 1, 2);
    Ticks(40);
    EXPECT_EQ(announcer.speaking, 0);
    EXPECT_TRUE(host.heard.empty());
    EXPECT_TRUE(host.photoEnabled);
}

TEST_F(RaceAnnouncer, TheStartWaitsFifteenTicksAndTheRaceBeginsWithItsLastPhrase) {
    announcer.Reset();
    EXPECT_FALSE(host.preloads.empty());
    Voice(0);
    announcer.SpeakTwoPart();
    Ticks(14);
    EXPECT_TRUE(host.heard.empty());
    Ticks(6);
    const std::vector<std::string> expected = {S("shell", SND_RACE_BUGLE), S("A", announcer.startIntroClip),
                                               "race starts", S("gate", SND_RACE_GATE),
                                               S("B", announcer.startOffClip)};
    EXPECT_EQ(host.heard, expected);
    EXPECT_EQ(announcer.speaking, 0);
    EXPECT_GE(announcer.startIntroClip, 150015);
    EXPECT_LE(announcer.startIntroClip, 150017);
    EXPECT_GE(announcer.startOffClip, 150018);
    EXPECT_LE(announcer.startOffClip, 150020);
}

TEST_F(RaceAnnouncer, ACallDuringACallIsDropped) {
    Voice(0);
    announcer.SpeakPhrase(0, 1, 2);
    const HorseAnnouncerScript* script = announcer.GetAnnouncerScript();
    EXPECT_EQ(announcer.speaking, 1);
    // Horse 0 is named by 150012, horse 1 by 150009, horse 2 by 150006.
    const int32_t queue[4] = {announcer.openingCallClip, 150012, 150009, 150006};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(script->clips[i], queue[i]) << i;
    announcer.SpeakFivePart(4, 3, 2, 1, 0);
    announcer.SpeakNeckAndNeck();
    EXPECT_FALSE(host.neckAndNeck);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(script->clips[i], queue[i]) << i;
    Ticks(6);
    const std::vector<std::string> said = {S("A", queue[0]), S("B", queue[1]), S("A", queue[2]),
                                           S("B", queue[3])};
    EXPECT_EQ(host.heard, said);
    EXPECT_EQ(announcer.speaking, 0);
    // The result names horse 0 by 150098, and the photo call holds its button while it speaks.
    announcer.QueueHorseCall(0, 3, 4);
    EXPECT_EQ(script->clips[0], 150098);
    EXPECT_EQ(script->clips[2], 150095);
    EXPECT_EQ(script->clips[4], 150094);
    Ticks(8);
    announcer.SpeakPhotoFinish();
    Tick();
    EXPECT_FALSE(host.photoEnabled);
    Ticks(2);
    EXPECT_TRUE(host.photoEnabled);
}

TEST_F(RaceAnnouncer, TheSecondVoiceSpeaksFromItsOwnNumbers) {
    Voice(1);
    EXPECT_EQ(announcer.GetHorseNameClip(0), 160012);
    EXPECT_EQ(announcer.GetHorseNameClip(4), 160000);
    for (int32_t clip : {announcer.startIntroClip, announcer.startOffClip, announcer.openingCallClip,
                         announcer.midRaceClip, announcer.stretchClip, announcer.neckAndNeckClip,
                         announcer.surgeClip, announcer.photoFinishClip, announcer.resultClips[0],
                         announcer.resultClips[2], announcer.fieldClips[0], announcer.fieldClips[4]}) {
        EXPECT_GE(clip, 160015);
        EXPECT_LE(clip, 160093);
    }
    announcer.SpeakTwoPart();
    const HorseAnnouncerScript* script = announcer.GetAnnouncerScript();
    // The bugle and the gate are the same for both voices.
    EXPECT_EQ(script->clips[0], SND_RACE_BUGLE);
    EXPECT_EQ(script->clips[2], SND_RACE_GATE);
    // Stopping leaves it free for the surge, which the race calls after a stop.
    announcer.StopSpeaking();
    announcer.SpeakSurge(2);
    EXPECT_EQ(script->clips[0], 160006);
    EXPECT_EQ(script->clips[1], announcer.surgeClip);
}

} // namespace
