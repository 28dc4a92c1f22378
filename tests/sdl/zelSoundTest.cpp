#include "zellib/zelSound.h"

#include "tests/engine/EngineTestSupport.h"
#include "tests/platform/SoundTestFiles.h"
#include "zellib/platform/AudioDevice.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/sdl/SoundManager.h"
#include "zellib/zelScript.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace zeltest;

namespace {

// Each cue moves it one state on; it keeps the game time of every state it entered.
class Recorder : public zelScript {
public:
    void ChangeState() override {
        entered.emplace_back(m_iState, g_poShell->GetGameTime());
        m_iNextState = m_iState + 1;
        if (onState) onState(m_iState);
    }
    std::vector<std::pair<int32_t, int32_t>> entered;
    std::function<void(int32_t)> onState;
};

// Sounds 1 (one second), 2 (a tenth of a second) and 3 (a tenth at 11,025 Hz),
// played by a sound manager on the virtual device, on the test clock.
class zelSoundTest : public EngineTest {
protected:
    void SetUp() override {
        WriteFileBytes(m_dir / "1.WAV", soundtest::MonoWave(22050));
        WriteFileBytes(m_dir / "2.WAV", soundtest::MonoWave(2205));
        WriteFileBytes(m_dir / "3.WAV", soundtest::MonoWave(1103, 11025));
        AddResourceFolder(m_dir.Path().c_str());
        EngineTest::SetUp();
        SetSoundClock([this] { return int32_t(timer->GetTicks()); });
        auto device = std::make_unique<VirtualAudioDevice>(44100);
        device->SetCapture(true);
        m_pDevice = device.get();
        sm = new SoundManager(std::move(device));
        app->m_poSoundManager = sm;
        shell->soundEffectsOn = true;
        script = new Recorder;
        shell->SetScript(script);
        Step(1);
        ASSERT_EQ(script->entered.size(), 1u);
    }
    void TearDown() override {
        delete sm;
        app->m_poSoundManager = nullptr;
        EngineTest::TearDown();
        SetSoundClock(nullptr);
        ClearResourceFolders();
    }
    // A pass of the main loop and the message pump's hand-on of the audio side's reports.
    void Step(int32_t ticks) {
        for (int32_t i = 0; i < ticks; ++i) {
            Pass(1);
            sm->DeliverReports();
        }
    }
    int Busy() const {
        int n = 0;
        for (int i = 0; i < VSoundManager::kChannels; ++i)
            n += sm->GetChannelSound(i) != nullptr;
        return n;
    }
    int32_t Now() const { return shell->GetTicks(); }
    // Steps until the script enters the state (at most limit ticks); its game time, or -1.
    int32_t RunUntilState(int32_t state, int32_t limit = 400) {
        for (int32_t i = 0; i < limit; ++i) {
            for (auto& e : script->entered)
                if (e.first == state) return e.second;
            Step(1);
        }
        return -1;
    }

    TempDir m_dir;
    VirtualAudioDevice* m_pDevice = nullptr;
    SoundManager* sm = nullptr;
    Recorder* script = nullptr; // the shell's
};

TEST_F(zelSoundTest, PlaysForItsDurationAndCuesItsScriptWhenTheSoundEnds) {
    zelSound sound;
    EXPECT_EQ(sound.GetNumber(), -1);
    EXPECT_EQ(sound.GetVolume(), 127);
    EXPECT_EQ(sound.GetResourceManager(), app->m_poResourceManager);
    const int32_t start = Now();
    // One second of samples and the manager's quarter-second margin.
    EXPECT_EQ(sound.Play(1, 0, script), 75);
    EXPECT_EQ(sound.GetNumber(), 1);
    EXPECT_EQ(sound.GetStartTick(), start);
    EXPECT_EQ(sound.GetEndTick(), start + 75);
    EXPECT_NE(sound.GetPlayHandle(), 0);
    EXPECT_EQ(sound.GetCaller(), script);
    EXPECT_EQ(Busy(), 1);
    EXPECT_FALSE(sound.IsDone());

    Step(30);
    EXPECT_NEAR(sound.GetPosition(), 30, 1);
    EXPECT_FALSE(m_pDevice->GetCaptured().empty());
    // The samples run out after a second: the channel is free, the margin still runs.
    Step(31);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(sound.GetPosition(), -1);
    EXPECT_FALSE(sound.IsDone());
    EXPECT_EQ(script->entered.size(), 1u);

    EXPECT_EQ(RunUntilState(1), start + 75);
    EXPECT_TRUE(sound.IsDone());
    // Stopping a sound that is over does not cue the script again.
    sound.Stop(true);
    Step(3);
    EXPECT_EQ(script->entered.size(), 2u);
    EXPECT_EQ(sound.GetCaller(), nullptr);
    EXPECT_EQ(sound.GetPlayHandle(), 0);
}

// After a stall the main loop runs several update steps at once, game time
// behind the clock: the script still wakes at the tick the sound really ends.
TEST_F(zelSoundTest, AScriptPlayingBehindTheClockWakesWhenTheSoundEnds) {
    zelSound sound;
    int32_t duration = 0;
    script->onState = [&](int32_t state) {
        if (state == 1) duration = sound.Play(2, 0, script);
    };
    script->SetTicks(0);
    const int32_t before = Now();
    Pass(5);
    EXPECT_EQ(script->entered.back(), std::make_pair(1, before + 1));
    EXPECT_EQ(duration, 21);
    EXPECT_EQ(sound.GetEndTick(), before + 5 + 21);
    EXPECT_EQ(RunUntilState(2), before + 5 + 21);
}

TEST_F(zelSoundTest, LoopCountsHoldForOnePlayAndPanIsRemembered) {
    zelSound sound;
    sound.SetLoops(2);
    sound.SetPan(0);
    // Six ticks of samples and fifteen of margin, three times over.
    EXPECT_EQ(sound.Play(2, 0, script), 63);
    EXPECT_EQ(sound.GetLoops(), 0);
    EXPECT_EQ(sm->GetChannelSound(0)->m_iPan, 0);
    const int32_t start = Now();
    Step(12);
    EXPECT_EQ(Busy(), 1); // in its second round
    Step(8);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(RunUntilState(1), start + 63);

    // The next play of the same number and pan: once, from the right.
    EXPECT_EQ(sound.Play(-1, 0, nullptr, 65535), 21);
    EXPECT_EQ(sound.GetNumber(), 2);
    EXPECT_EQ(sound.GetPan(), 65535);
    EXPECT_EQ(sound.Play(3), 21);
    EXPECT_EQ(sound.GetPan(), 65535);
}

TEST_F(zelSoundTest, AnEndlessPlayIsDoneAtOnceAndOnlyStopEndsItAndCuesItsScript) {
    zelSound sound;
    sound.SetLoops(-1);
    const int32_t duration = sound.Play(2, 0, script);
    EXPECT_EQ(duration, -1 - Now());
    EXPECT_TRUE(sound.IsDone());
    Step(300);
    EXPECT_EQ(Busy(), 1);
    EXPECT_GT(sound.GetPosition(), 250);
    // Its script is not woken while the sound goes on.
    EXPECT_EQ(script->entered.size(), 1u);

    sound.Stop(true);
    EXPECT_EQ(Busy(), 0);
    const int32_t stopped = Now();
    EXPECT_EQ(RunUntilState(1), stopped + 1);
}

TEST_F(zelSoundTest, StopWhilePlayingCuesTheScriptAtOnceOnlyWhenAsked) {
    zelSound sound;
    int32_t start = Now();
    sound.Play(1, 0, script);
    Step(10);
    // Without the cue the script keeps the time it was given: the sound's end.
    sound.Stop(false);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(sound.GetEndTick(), 0);
    EXPECT_EQ(sound.GetCaller(), nullptr);
    EXPECT_TRUE(sound.IsDone());
    EXPECT_EQ(RunUntilState(1), start + 75);

    sound.Play(1, 0, script);
    Step(10);
    sound.Stop(true);
    const int32_t stopped = Now();
    EXPECT_EQ(RunUntilState(2), stopped + 1);
    // The end the sound would have had no longer cues it.
    Step(80);
    EXPECT_EQ(script->entered.size(), 3u);
}

TEST_F(zelSoundTest, PlayingAgainStopsThePreviousPlayFirst) {
    zelSound sound;
    sound.Play(1);
    const int32_t first = sound.GetPlayHandle();
    Step(5);
    sound.Play(2);
    EXPECT_EQ(Busy(), 1);
    EXPECT_NE(sound.GetPlayHandle(), first);
    EXPECT_EQ(sm->Position(first), -1);
    EXPECT_EQ(sm->GetChannelSound(0)->GetNumber(), 2);

    // Two objects play side by side.
    zelSound other;
    other.Play(1);
    EXPECT_EQ(Busy(), 2);
}

TEST_F(zelSoundTest, WithEffectsOffNothingPlaysAndTheScriptFiresNextStepUnlessAlwaysPlay) {
    shell->soundEffectsOn = false;
    zelSound sound;
    const int32_t now = Now();
    EXPECT_EQ(sound.Play(1, 0, script), 0);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(sound.GetPlayHandle(), 0);
    EXPECT_EQ(sound.GetPosition(), -1);
    EXPECT_TRUE(sound.IsDone());
    EXPECT_EQ(RunUntilState(1), now + 1);

    // A voice is heard all the same.
    zelSound voice;
    voice.SetAlwaysPlay(true);
    EXPECT_EQ(voice.Play(2, 0, script), 21);
    EXPECT_EQ(Busy(), 1);
    EXPECT_TRUE(sm->GetChannelSound(0)->m_bExclusive);
    EXPECT_EQ(RunUntilState(2), now + 1 + 21);
}

TEST_F(zelSoundTest, WhatCannotPlayReturnsZeroAndStillWakesTheScript) {
    zelSound sound;
    const int32_t now = Now();
    // Never given a number, a number with no sound, and no sound manager at all.
    EXPECT_EQ(sound.Play(), 0);
    EXPECT_EQ(sound.Play(99, 0, script), 0);
    EXPECT_EQ(RunUntilState(1), now + 1);
    VSoundManager* kept = app->m_poSoundManager;
    app->m_poSoundManager = nullptr;
    EXPECT_EQ(sound.Play(1, 0, script), 0);
    sound.Stop(true);
    EXPECT_EQ(RunUntilState(2), now + 2);
    app->m_poSoundManager = kept;
}

TEST_F(zelSoundTest, AScriptDeletedWhileItsSoundPlaysIsLetGo) {
    zelSound sound;
    auto* waiting = new Recorder;
    sound.Play(2, 0, waiting);
    EXPECT_EQ(sound.GetCaller(), waiting);
    delete waiting;
    EXPECT_EQ(sound.GetCaller(), nullptr);
    Step(30);
    sound.Stop(true);
    EXPECT_EQ(Busy(), 0);
}

} // namespace
