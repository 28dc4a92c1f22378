/*
 * Drives the sound manager with a hand-moved clock and a virtual device that captures the mixed
 * output, so timing and samples can be checked exactly. A play takes a channel and a lock on its
 * sound resource; the end of the sound, a stop or the manager's destruction must give both back.
 * Advance moves the clock and then services the manager, which is when finished sounds are noticed
 * and idle time is judged. The last test uses SDL's own audio thread instead and talks to the
 * mixer directly.
 */
#include "zellib/platform/sdl/SoundManager.h"

#include "tests/platform/SoundTestFiles.h"
#include "zellib/platform/Song.h"
#include "zellib/platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>

using soundtest::Pcm16;
using soundtest::Wave;

namespace {

// Members are destroyed in reverse order, so the manager goes first, while the resource files to
// which it returns its locks still exist.
class SoundManagerTest : public ::testing::Test {
protected:
    // Settings and clock are in place before the manager is built. The device is created at 44100
    // Hz, which makes one tick of 1/60 second 735 frames. The raw pointer is taken before
    // ownership moves to the manager.
    void Start(const std::string& settings = "") {
        files.Start(settings);
        SetSoundClock([this] { return now; });
        auto device = std::make_unique<VirtualAudioDevice>(44100);
        dev = device.get();
        dev->SetCapture(true);
        sm = std::make_unique<SoundManager>(std::move(device));
    }
    // The clock moves on and the main loop runs once.
    void Advance(int ticks) {
        now += ticks;
        sm->Service();
    }
    // Returns the expected duration in ticks, 0 when the play is refused, or a negative value for
    // an endless one. A pan of -1 plays equally on both sides.
    int32_t Play(int number, int loops = 0, int32_t* handle = nullptr, int pan = -1, bool exclusive = false) {
        return sm->PlaySound(number, nullptr, loops, handle, -1, pan, exclusive);
    }
    int Busy() const {
        int n = 0;
        for (int i = 0; i < VSoundManager::kChannels; ++i)
            n += sm->GetChannelSound(i) != nullptr;
        return n;
    }
    // Counts the locks held by others: Get takes one of its own, which is subtracted and then
    // released.
    int Lock(int number) {
        Resource* r = files.Manager()->Get(kResWAV, number);
        int lock = files.Manager()->GetLockCount(r) - 1;
        files.Manager()->Release(r);
        return lock;
    }

    soundtest::Files files;
    int32_t now = 1000;
    // Owned by the manager, so it dangles once sm is reset.
    VirtualAudioDevice* dev = nullptr;
    std::unique_ptr<SoundManager> sm;
};

std::vector<int16_t> Ramp(int n, int from, int by) {
    std::vector<int16_t> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = int16_t(from + i * by);
    return v;
}

} // namespace

// One second of sound is 60 ticks plus 15 of margin, so 75. The loop count is the number of
// repeats after the first play: 2 means three plays and 3 * 75 = 225.
TEST_F(SoundManagerTest, DurationsAreFramesOverRateInTicksPlusAQuarterSecondPerPlay) {
    files.Put(1, "WAV", soundtest::MonoWave(22050));
    files.Put(2, "WAV", soundtest::MonoWave(11025, 11025));
    Start();
    EXPECT_EQ(Play(1), 75);
    EXPECT_EQ(Play(1, 2), 225);
    EXPECT_EQ(Play(2, 1), 150);
    int32_t endless = Play(1, -1);
    // An endless sound has no duration; the result is -1 minus the current tick, here -1001.
    EXPECT_EQ(endless, -1 - now);
    EXPECT_EQ(Busy(), 4);
}

TEST_F(SoundManagerTest, RefusesWhenSoundIsOffForNumberZeroMissingSoundsAndASeventeenth) {
    files.Put(1, "WAV", soundtest::MonoWave(22050));
    {
        Start("Sound=off\n");
        EXPECT_FALSE(sm->IsSoundOn());
        EXPECT_EQ(Play(1), 0);
        EXPECT_EQ(Busy(), 0);
        // The silent manager goes before the files are started again with other settings.
        sm.reset();
    }
    Start("Sound=ON\n");
    EXPECT_EQ(Play(0), 0);
    EXPECT_EQ(Play(99), 0); // nowhere to be found
    EXPECT_EQ(Lock(99), 0);
    // Each of the sixteen plays takes its own channel and its own lock on the same resource, which
    // fills the manager.
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(Play(1), 75) << i;
    EXPECT_EQ(Lock(1), 16);
    int32_t handle = 0;
    EXPECT_EQ(Play(1, 0, &handle), 0);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(Lock(1), 16); // the refused play gave its lock back
    EXPECT_EQ(Busy(), 16);
}

// Handles count up from 1 and are not reused with the channel: the fourth play lands on freed
// channel 1 but gets handle 4.
TEST_F(SoundManagerTest, HandlesAndStoppingByHandleAndBySample) {
    files.Put(1, "WAV", soundtest::MonoWave(22050));
    files.Put(2, "WAV", soundtest::MonoWave(22050));
    Start();
    int32_t a = 0, b = 0, c = 0;
    Play(1, 0, &a);
    Play(2, 0, &b);
    Play(1, 0, &c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(sm->GetChannelPlayHandle(1), 2);
    sm->StopByHandle(b, true);
    EXPECT_EQ(sm->GetChannelSound(1), nullptr);
    EXPECT_EQ(sm->GetChannelSampleHandle(1), -1);
    EXPECT_EQ(sm->GetChannelPlayHandle(1), 0);
    sm->StopByHandle(12345, true); // unknown: nothing
    EXPECT_EQ(Busy(), 2);
    // Stops channel 2 by its sample handle. The same sound on channel 0 has another sample handle
    // and goes on playing.
    sm->StopBySampleHandle(sm->GetChannelSampleHandle(2), true);
    EXPECT_EQ(sm->GetChannelSound(2), nullptr);
    EXPECT_NE(sm->GetChannelSound(0), nullptr);
    // A freed channel is taken again first.
    int32_t d = 0;
    Play(2, 0, &d);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(sm->GetChannelPlayHandle(1), 4);
}

TEST_F(SoundManagerTest, ASoundOnTwoChannelsStaysLockedUntilBothStop) {
    files.Put(1, "WAV", soundtest::MonoWave(22050));
    Start();
    int32_t a = 0, b = 0;
    Play(1, 0, &a);
    Play(1, 0, &b);
    EXPECT_EQ(sm->GetChannelSound(0), sm->GetChannelSound(1));
    EXPECT_EQ(Lock(1), 2);
    sm->StopByHandle(a, true);
    EXPECT_EQ(Lock(1), 1); // still locked: a purge keeps it
    // Purging to size 0 evicts only unlocked resources, so the cache size shows whether a channel
    // still holds the sound.
    files.Manager()->Purge(0);
    EXPECT_EQ(files.Manager()->GetCacheSize(), 1);
    sm->StopByHandle(b, true);
    EXPECT_EQ(Lock(1), 0); // given back once by each channel, none left over
    files.Manager()->Purge(0);
    EXPECT_EQ(files.Manager()->GetCacheSize(), 0);
}

// Position gives -2 for a sound that has started but has not been mixed, and -1 for an unknown or
// finished handle. The channel is freed after 60 ticks, when the samples run out, and not after
// the 75 that Play returned.
TEST_F(SoundManagerTest, AnEndedSoundFreesItsChannelThroughTheReportAndPositionCountsTicks) {
    files.Put(1, "WAV", soundtest::MonoWave(22050));
    Start();
    int32_t h = 0;
    Play(1, 0, &h);
    EXPECT_EQ(sm->Position(h), -2); // nothing mixed yet
    EXPECT_EQ(sm->Position(999), -1);
    Advance(30);
    EXPECT_EQ(sm->Position(h), 30);
    Advance(29);
    EXPECT_EQ(sm->Position(h), 59);
    EXPECT_EQ(Busy(), 1);
    Advance(1); // one second: the sound has played out
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(sm->Position(h), -1);
    EXPECT_EQ(Lock(1), 0);
}

TEST_F(SoundManagerTest, LoopsPlayTheirRepetitionsAndMinusOnePlaysUntilStopped) {
    files.Put(1, "WAV", soundtest::MonoWave(2205)); // six ticks a play
    Start();
    int32_t looped = 0, endless = 0;
    // The returned duration adds the margin to each of the three plays, 3 * (6 + 15) = 63, yet the
    // samples are over after 3 * 6 = 18 ticks.
    EXPECT_EQ(Play(1, 2, &looped), 3 * 21);
    Play(1, -1, &endless);
    Advance(17);
    EXPECT_EQ(sm->GetChannelPlayHandle(0), looped);
    Advance(1);
    EXPECT_EQ(sm->GetChannelPlayHandle(0), 0);
    for (int i = 0; i < 100; ++i)
        Advance(60);
    EXPECT_EQ(sm->GetChannelPlayHandle(1), endless);
    // The position keeps counting across repeats: 17 + 1 + 100 * 60 = 6018.
    EXPECT_EQ(sm->Position(endless), 6018);
    sm->StopByHandle(endless, true);
    EXPECT_EQ(Busy(), 0);
}

// The expected output is computed per frame. Frame 0 gives -9000 + 20000 = 11000 on the left and,
// with the second sound halved, -9000 + 10000 = 1000 on the right. The left sum grows by 12 a
// frame and passes 32767 at frame 1814, where it must clamp and not wrap.
TEST_F(SoundManagerTest, TwoOverlappingSoundsMixToTheirSumWithPanOnTheFarSide) {
    auto a = Ramp(4410, -9000, 7), b = Ramp(2205, 20000, 5);
    files.Put(1, "WAV", Wave(1, 44100, 16, Pcm16(a)));
    files.Put(2, "WAV", Wave(1, 44100, 16, Pcm16(b)));
    Start();
    Play(1);
    Play(2, 0, nullptr, 0x4000); // left of centre: the right side at half
    Advance(12);
    const auto& out = dev->GetCaptured();
    ASSERT_EQ(out.size(), size_t(12 * 735 * 2));
    bool clipped = false;
    for (int i = 0; i < 4410; ++i) {
        // Pan is a factor out of 0x8000, so 0x4000 is one half. The shorter sound adds nothing
        // after its 2205 frames.
        int bl = i < 2205 ? b[i] : 0, br = i < 2205 ? (b[i] * 0x4000) >> 15 : 0;
        int l = std::clamp(a[i] + bl, -32768, 32767), r = std::clamp(a[i] + br, -32768, 32767);
        // Records that the left side really clamped, so the test cannot pass on data that never
        // reaches the limit.
        clipped |= l != a[i] + bl;
        ASSERT_EQ(out[2 * i], l) << i;
        ASSERT_EQ(out[2 * i + 1], r) << i;
    }
    EXPECT_TRUE(clipped);
    // Twelve ticks are 8820 frames but the longer sound has 4410, so the rest must be silence.
    for (size_t i = 2 * 4410; i < out.size(); ++i)
        ASSERT_EQ(out[i], 0);
}

TEST_F(SoundManagerTest, TheDeviceIsGivenBackAfterThreeHundredIdleTicks) {
    files.Put(1, "WAV", soundtest::MonoWave(2205));
    Start();
    EXPECT_FALSE(sm->IsDeviceAcquired());
    int32_t h = 0;
    Play(1, 0, &h);
    EXPECT_TRUE(sm->IsDeviceAcquired());
    Advance(6); // it ends and its channel is freed
    EXPECT_EQ(Busy(), 0);
    int32_t stopped = now;
    // Exactly 300 idle ticks still keep the device; the next one gives it up.
    Advance(300 - (now - stopped));
    EXPECT_TRUE(sm->IsDeviceAcquired());
    Advance(1);
    EXPECT_FALSE(sm->IsDeviceAcquired());
    EXPECT_EQ(dev->GetOpenCount(), 1);
    Play(1);
    EXPECT_TRUE(sm->IsDeviceAcquired());
    // The next play opens the device again without help from the caller.
    EXPECT_EQ(dev->GetOpenCount(), 2);
}

TEST_F(SoundManagerTest, ADeviceThatWillNotOpenPlaysNothing) {
    files.Put(1, "WAV", soundtest::MonoWave(2205));
    Start();
    dev->SetFailOpen(true);
    zeltest::LogCapture log;
    EXPECT_EQ(Play(1), 0);
    EXPECT_EQ(Busy(), 0);
    // The sound was loaded before the device failed or not at all; either way no lock may remain.
    EXPECT_EQ(Lock(1), 0);
    EXPECT_TRUE(log.Contains("Sound device error: "));
}

// With UseWaveOut set, an ordinary play replaces an ordinary one but is refused while an exclusive
// one sounds. A refused play returns 0 and keeps no lock.
TEST_F(SoundManagerTest, SingleSoundModePlaysOneAtATimeAndKeepsAnExclusiveOne) {
    files.Put(1, "WAV", soundtest::MonoWave(22050));
    files.Put(2, "WAV", soundtest::MonoWave(2205));
    Start("UseWaveOut=1\n");
    ASSERT_TRUE(sm->IsWaveOut());
    int32_t a = 0, b = 0;
    EXPECT_EQ(Play(1, 0, &a), 75);
    EXPECT_EQ(sm->GetChannelSampleHandle(0), 0);
    EXPECT_EQ(Play(2, 0, &b), 21); // the new sound stops the one playing
    EXPECT_EQ(Busy(), 1);
    EXPECT_EQ(sm->GetChannelSound(0), nullptr);
    // The replacement sits on channel 1 even though stopping the old sound empties channel 0.
    EXPECT_EQ(sm->GetChannelPlayHandle(1), b);
    EXPECT_EQ(Lock(1), 0);
    // The channel counts as playing until the end tick, not until the samples end.
    Advance(10);
    EXPECT_EQ(Busy(), 1);
    EXPECT_EQ(sm->Position(b), 6); // all of its six ticks played
    // This makes 22 ticks since the start, past the duration of 21, so the channel is freed.
    Advance(12);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(sm->Position(b), -1);
    // An exclusive sound (a voice) is not interrupted by an ordinary one.
    EXPECT_EQ(Play(1, 0, &a, -1, true), 75);
    EXPECT_EQ(Play(2), 0);
    EXPECT_EQ(Busy(), 1);
    EXPECT_EQ(sm->GetChannelPlayHandle(0), a);
    EXPECT_EQ(Lock(2), 0);
    EXPECT_EQ(Play(2, 0, nullptr, -1, true), 21); // another exclusive one may
    // And no music.
    files.Put(7, "WAV", Wave(1, 22050, 16, std::vector<uint8_t>(1000, 0), 2));
    sm->PlaySong(7);
    EXPECT_FALSE(sm->IsReady());
}

TEST_F(SoundManagerTest, ASongStreamsAtHalfVolumeToItsEndAndLoopsWithoutAGap) {
    // 80,000 bytes of samples: one piece and a part of one.
    std::vector<int16_t> song(40000);
    // The pattern does not line up at the join: continuing it past the last sample would give
    // -5000, while the song restarts at -15000. A gap or a shifted restart therefore shows up in
    // the comparison.
    for (int i = 0; i < 40000; ++i)
        song[i] = int16_t((i * 13) % 30000 - 15000);
    files.Put(3200000, "WAV", Wave(1, 44100, 16, Pcm16(song), 2));
    Start();
    sm->PlaySong(3200000);
    ASSERT_TRUE(sm->IsReady());
    EXPECT_TRUE(sm->IsDeviceAcquired());
    for (int i = 0; i < 200; ++i)
        Advance(1); // 147,000 frames: more than three times round
    const auto& out = dev->GetCaptured();
    ASSERT_EQ(out.size(), size_t(200 * 735 * 2));
    for (size_t k = 0; k < out.size() / 2; ++k) {
        // Half volume is an arithmetic shift, which rounds negative samples down: -14987 becomes
        // -7494.
        int expect = song[k % 40000] >> 1;
        ASSERT_EQ(out[2 * k], expect) << k;
        ASSERT_EQ(out[2 * k + 1], expect) << k;
    }
    // The device stays while music plays; releasing the files stops it.
    for (int i = 0; i < 6; ++i)
        Advance(60);
    // The 360 ticks just passed exceed the idle limit of 300, so it is the song that holds the
    // device.
    EXPECT_TRUE(sm->IsDeviceAcquired());
    sm->ReleaseFiles();
    EXPECT_FALSE(sm->IsReady());
    // Drops what was captured while the song played, so that only output after the release is
    // judged.
    dev->ClearCapture();
    Advance(2);
    for (int16_t v : dev->GetCaptured())
        ASSERT_EQ(v, 0);
    Advance(301);
    EXPECT_FALSE(sm->IsDeviceAcquired());
}

TEST_F(SoundManagerTest, SongsStartStopAndChangeRate) {
    files.Put(5, "WAV", Wave(2, 22050, 8, std::vector<uint8_t>(300000, 0x90), 2));
    files.Put(6, "WAV", std::vector<uint8_t>(40, 0)); // nothing to play
    Start();
    sm->PlaySong(5);
    ASSERT_TRUE(sm->IsReady());
    // The song keeps its own 8 bits per sample; the mixed output below is 16-bit.
    EXPECT_EQ(sm->GetSong()->m_iBitsPerSample, 8);
    sm->PlaySong(6); // the old song stops first; an empty one is no song
    EXPECT_FALSE(sm->IsReady());
    sm->PlaySong(5);
    sm->SetSongRate(2.0);
    EXPECT_EQ(sm->GetSongRate(), 2.0);
    Advance(60);
    // 8-bit 0x90 is 16 x 256; half volume.
    EXPECT_EQ(dev->GetCaptured()[2 * 1000], 2048);
    sm->PlaySong(0);
    EXPECT_FALSE(sm->IsReady());
    sm->Load(nullptr);
    EXPECT_FALSE(sm->IsReady());
}

TEST_F(SoundManagerTest, ResourceLoadingServicesTheManager) {
    files.Put(1, "WAV", soundtest::MonoWave(2205));
    Start();
    Play(1);
    // Only the clock moves here. The sound's six ticks are over, but its channel stays taken until
    // something services the manager.
    now += 10;
    EXPECT_EQ(Busy(), 1);
    ServiceSound(); // what the resource loader calls
    EXPECT_EQ(Busy(), 0);
}

TEST_F(SoundManagerTest, StoppingEverythingAndDestructionGiveEverySoundBack) {
    files.Put(1, "WAV", soundtest::MonoWave(22050));
    files.Put(2, "CMP", soundtest::Cmp(std::vector<int16_t>(22050, 100)));
    files.Put(9, "WAV", Wave(1, 22050, 16, std::vector<uint8_t>(200000, 0), 2));
    Start();
    // Sounds 1 and 2 alternate over five channels, all endless, so none can end by itself and hide
    // a lock that was not returned.
    for (int i = 0; i < 5; ++i)
        Play(1 + i % 2, -1);
    sm->PlaySong(9);
    // A handle of -1 stops the sounds on all channels.
    sm->Stop(-1, true);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(Lock(1), 0);
    EXPECT_EQ(Lock(2), 0);
    Play(1);
    sm.reset(); // with a song still loaded
    EXPECT_EQ(Lock(1), 0);
}

// The 16-bit sample 0x1234 keeps only its high byte at width 8 and is widened again for mixing,
// giving 0x1200. Its 441 frames are fewer than the 735 of a tick, so one Advance ends it.
TEST_F(SoundManagerTest, EightBitDeviceSoundsPlayConverted) {
    files.Put(1, "WAV", Wave(1, 44100, 16, Pcm16(std::vector<int16_t>(441, 0x1234))));
    SetSoundSampleWidth(8);
    Start();
    Play(1);
    Advance(1);
    EXPECT_EQ(sm->GetChannelSound(0), nullptr);
    EXPECT_EQ(dev->GetCaptured()[0], 0x1200);
}

TEST(SdlAudioDevice, TheCallbackMixesOnTheAudioThreadAndReportsTheEnd) {
    // SDL's dummy driver runs a real audio thread without a sound card.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Declared before the device, so it outlives the device whose thread mixes from it.
    Mixer mixer;
    SdlAudioDevice device;
    ASSERT_TRUE(device.Open(mixer)) << device.GetLastError();
    std::vector<int16_t> s(441, 1000);
    // The callback may be running on the audio thread, so a voice is started only while the device
    // is locked.
    device.Lock();
    ASSERT_TRUE(mixer.StartVoice(0, 77, s.data(), 441, 3, 44100, 0, Mixer::kCentrePan, Mixer::kFullVolume));
    device.Unlock();
    MixerReport r;
    bool ended = false;
    // Waits up to about three seconds, 300 rounds of 10 ms, since the end comes in real time. Each
    // round drains the queue, as reports of other kinds may come first.
    for (int i = 0; i < 300 && !ended; ++i) {
        while (mixer.Reports().Pop(r))
            ended |= r.kind == MixerReport::kFinished && r.handle == 77;
        if (!ended) SDL_Delay(10);
    }
    EXPECT_TRUE(ended);
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_FALSE(SdlAudioDevice::IsAvailable()); // the tests choose the dummy driver
}
