/*
 * Checks the software mixer and the audio device that drives it without sound hardware. Tests
 * start voices or a song, call Mix for a number of frames and compare the stereo output with sums
 * worked out by hand. Endings and played buffers come back through a report queue, which the
 * caller has to empty. A voice keeps its position between Mix calls, so sounds may span several of
 * them. The device turns a tick count into the number of frames it asks the mixer for.
 */
#include "zellib/platform/Mixer.h"
#include "zellib/platform/AudioDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each frame is a left and a right sample. The buffer is filled with 0x5555 first so that frames
// Mix leaves unwritten, rather than silent, are noticed.
std::vector<int16_t> Mix(Mixer& m, uint32_t frames) {
    std::vector<int16_t> out(frames * 2, 0x5555);
    m.Mix(out.data(), frames);
    return out;
}

// Popping takes the reports out, so a second call returns only what has arrived since.
std::vector<MixerReport> Drain(Mixer& m) {
    std::vector<MixerReport> r;
    MixerReport one;
    while (m.Reports().Pop(one))
        r.push_back(one);
    return r;
}

std::vector<int16_t> Ramp(int n, int from, int by) {
    std::vector<int16_t> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = int16_t(from + i * by);
    return v;
}

} // namespace

TEST(Mixer, OverlappingSoundsAddAndSaturateWithoutWrapping) {
    Mixer m(44100);
    // The sum at frame i is 11000 + 47 * i while both play: 32761 at frame 463, then 32808 at 464,
    // which must be held at 32767.
    auto a = Ramp(1000, -9000, 30), b = Ramp(600, 20000, 17);
    ASSERT_TRUE(m.StartVoice(0, 1, a.data(), 1000, 3, 44100, 0, Mixer::kCentrePan, Mixer::kFullVolume));
    ASSERT_TRUE(m.StartVoice(5, 2, b.data(), 600, 3, 44100, 0, Mixer::kCentrePan, Mixer::kFullVolume));
    // The cut at frame 700 falls inside the longer sound, which has to go on in the next call
    // without a gap or a repeat.
    auto out = Mix(m, 700);
    auto rest = Mix(m, 500);
    out.insert(out.end(), rest.begin(), rest.end());
    bool clipped = false;
    for (int i = 0; i < 1200; ++i) {
        int sum = (i < 1000 ? a[i] : 0) + (i < 600 ? b[i] : 0);
        int expect = sum > 32767 ? 32767 : (sum < -32768 ? -32768 : sum);
        clipped |= sum != expect;
        ASSERT_EQ(out[2 * i], expect) << i;
        ASSERT_EQ(out[2 * i + 1], expect) << i;
    }
    EXPECT_TRUE(clipped); // the case where a wrapping sum would have flipped sign was met
    auto reports = Drain(m);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, MixerReport::kFinished);
    EXPECT_EQ(reports[0].handle, 2); // the shorter one ends first
    EXPECT_EQ(reports[1].handle, 1);
    EXPECT_FALSE(m.IsVoiceActive(0));
}

TEST(Mixer, FormatsConvertTo16BitStereo) {
    Mixer m(44100);
    const uint8_t mono8[] = {0x80, 0xFF, 0x00, 0x81};
    const uint8_t stereo8[] = {0x00, 0xFF, 0x80, 0x80};
    const int16_t stereo16[] = {-32768, 32767, 5, -5};
    // The fifth argument chooses the layout: 1 is 8-bit mono, 2 is 8-bit stereo, 3 is 16-bit mono
    // and 4 is 16-bit stereo. The length is in frames, not bytes.
    m.StartVoice(0, 1, mono8, 4, 1, 44100, 0, Mixer::kCentrePan, Mixer::kFullVolume);
    auto out = Mix(m, 4);
    // 8-bit samples are unsigned with silence at 0x80, so each becomes (value - 128) * 256: 0xFF
    // gives 32512 and 0x00 gives -32768.
    const int expectMono[] = {0, 127 * 256, -128 * 256, 256};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out[2 * i], expectMono[i]);
        EXPECT_EQ(out[2 * i + 1], expectMono[i]);
    }
    m.StartVoice(0, 2, stereo8, 2, 2, 44100, 0, Mixer::kCentrePan, Mixer::kFullVolume);
    out = Mix(m, 2);
    EXPECT_EQ(out[0], -32768);
    EXPECT_EQ(out[1], 127 * 256);
    EXPECT_EQ(out[2], 0);
    m.StartVoice(0, 3, stereo16, 2, 4, 44100, 0, Mixer::kCentrePan, Mixer::kFullVolume);
    out = Mix(m, 2);
    EXPECT_EQ(out[0], -32768);
    EXPECT_EQ(out[1], 32767);
    EXPECT_EQ(out[2], 5);
    EXPECT_EQ(out[3], -5);
}

TEST(Mixer, LowerRatesAreInterpolatedToTheDeviceRate) {
    Mixer m(44100);
    const int16_t s[] = {0, 1000, -1000, 3};
    m.StartVoice(0, 1, s, 4, 3, 22050, 0, Mixer::kCentrePan, Mixer::kFullVolume);
    auto out = Mix(m, 10);
    // At half the device rate every second frame lies midway between two samples. Between -1000
    // and 3 that is -498.5, rounded down to -499. The last sample has no successor, so it is held
    // for its second frame, and silence follows.
    const int expect[] = {0, 500, 1000, 0, -1000, -499, 3, 3, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(out[2 * i], expect[i]) << i;
    // 11,025 Hz: four output frames per sample, a quarter of the way each time.
    m.StartVoice(0, 2, s, 2, 3, 11025, 0, Mixer::kCentrePan, Mixer::kFullVolume);
    out = Mix(m, 8);
    const int expect11[] = {0, 250, 500, 750, 1000, 1000, 1000, 1000};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(out[2 * i], expect11[i]) << i;
}

TEST(Mixer, PanAndVolumeGains) {
    EXPECT_EQ(Mixer::Gain(Mixer::kFullVolume, Mixer::kCentrePan, false), 0x8000);
    EXPECT_EQ(Mixer::Gain(Mixer::kHalfVolume, Mixer::kCentrePan, true), 0x4000);
    // The last argument is true for the right side. Panning lowers only the side being moved away
    // from: pan 0 silences the right and leaves the left at full gain.
    EXPECT_EQ(Mixer::Gain(Mixer::kFullVolume, 0, true), 0);
    EXPECT_EQ(Mixer::Gain(Mixer::kFullVolume, 0, false), 0x8000);
    EXPECT_EQ(Mixer::Gain(Mixer::kFullVolume, 0xC000, false), 0x4000);
    EXPECT_EQ(Mixer::Gain(0, Mixer::kCentrePan, false), 0);
    Mixer m(44100);
    const int16_t s[] = {10000, -10000};
    m.StartVoice(0, 1, s, 2, 3, 44100, 0, 0xC000, Mixer::kFullVolume);
    auto out = Mix(m, 2);
    // Pan 0xC000 gives the left side 0x4000 of 0x8000, which is half, and leaves the right whole.
    EXPECT_EQ(out[0], 5000);
    EXPECT_EQ(out[1], 10000);
    EXPECT_EQ(out[2], -5000);
}

TEST(Mixer, LoopCountsRepeatAndMinusOneNeverEnds) {
    Mixer m(44100);
    auto s = Ramp(100, 1, 1);
    // The loop count is the number of repeats after the first pass, so 2 gives three passes of 100
    // frames.
    m.StartVoice(0, 7, s.data(), 100, 3, 44100, 2, Mixer::kCentrePan, Mixer::kFullVolume);
    // Volume 0 lets the endless voice run without disturbing the samples compared below.
    m.StartVoice(1, 8, s.data(), 100, 3, 44100, -1, Mixer::kCentrePan, 0);
    auto out = Mix(m, 301);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(out[2 * i], s[i % 100]) << i;
    EXPECT_EQ(out[600], 0);
    auto reports = Drain(m);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].handle, 7);
    EXPECT_EQ(m.GetVoiceFramesPlayed(0), 300u);
    // Another 100000 frames take the endless voice through 1000 more passes without ending it or
    // producing a report.
    for (int i = 0; i < 100; ++i)
        Mix(m, 1000);
    EXPECT_TRUE(m.IsVoiceActive(1));
    EXPECT_TRUE(Drain(m).empty());
    m.StopVoice(1);
    EXPECT_FALSE(m.IsVoiceActive(1));
}

TEST(Mixer, ReportsThatDoNotFitWaitForRoom) {
    Mixer m(44100);
    const int16_t s[] = {1};
    // Fill the queue, then let sixteen voices end: nothing is lost.
    MixerReport filler;
    filler.kind = MixerReport::kBufferPlayed;
    while (m.Reports().Push(filler)) {
    }
    for (int v = 0; v < Mixer::kVoices; ++v)
        m.StartVoice(v, 100 + v, s, 1, 3, 44100, 0, Mixer::kCentrePan, 0x7fff);
    // All sixteen one-frame voices end here, but the queue holds no room for their reports. The
    // drain below finds only fillers, and the next Mix delivers the waiting reports in voice
    // order.
    Mix(m, 4);
    int finished = 0;
    for (auto& r : Drain(m))
        finished += r.kind == MixerReport::kFinished;
    EXPECT_EQ(finished, 0);
    Mix(m, 4);
    std::vector<int> handles;
    for (auto& r : Drain(m))
        if (r.kind == MixerReport::kFinished) handles.push_back(r.handle);
    ASSERT_EQ(handles.size(), 16u);
    for (int v = 0; v < 16; ++v)
        EXPECT_EQ(handles[v], 100 + v);
}

TEST(Mixer, RefusesBadVoices) {
    Mixer m(44100);
    const int16_t s[] = {1, 2};
    // Each refused call breaks one rule: voices run from 0 to 15, data must not be null, the
    // layout is 1 to 4, the rate is not 0, and -1 is the lowest loop count.
    EXPECT_FALSE(m.StartVoice(16, 1, s, 2, 3, 22050, 0, 0x8000, 0x7fff));
    EXPECT_FALSE(m.StartVoice(0, 1, nullptr, 2, 3, 22050, 0, 0x8000, 0x7fff));
    EXPECT_FALSE(m.StartVoice(0, 1, s, 2, 0, 22050, 0, 0x8000, 0x7fff));
    EXPECT_FALSE(m.StartVoice(0, 1, s, 2, 5, 22050, 0, 0x8000, 0x7fff));
    EXPECT_FALSE(m.StartVoice(0, 1, s, 2, 3, 0, 0, 0x8000, 0x7fff));
    EXPECT_FALSE(m.StartVoice(0, 1, s, 2, 3, 22050, -2, 0x8000, 0x7fff));
    // No frames: it ends at once.
    EXPECT_TRUE(m.StartVoice(0, 9, s, 0, 3, 22050, 5, 0x8000, 0x7fff));
    // The report arrives with the next Mix, and the five repeats asked for don't keep an empty
    // sound alive.
    Mix(m, 1);
    auto r = Drain(m);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].handle, 9);
}

TEST(Mixer, SongPlaysBuffersInOrderAtHalfVolumeAndReportsEach) {
    Mixer m(44100);
    ASSERT_TRUE(m.StartSong(42, 16, 1, 44100, Mixer::kHalfVolume));
    std::vector<int16_t> b0 = Ramp(10, 100, 100), b1 = Ramp(6, -2000, 2);
    // An odd byte count is cut to whole frames.
    ASSERT_TRUE(m.QueueSongBuffer(0, reinterpret_cast<const uint8_t*>(b0.data()), 21));
    ASSERT_TRUE(m.QueueSongBuffer(1, reinterpret_cast<const uint8_t*>(b1.data()), 12));
    EXPECT_FALSE(m.QueueSongBuffer(1, reinterpret_cast<const uint8_t*>(b1.data()), 12)); // already queued
    auto out = Mix(m, 20);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(out[2 * i], b0[i] >> 1) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out[2 * (i + 10)], b1[i] >> 1) << i;
    EXPECT_EQ(out[2 * 17], 0); // starved: silence, not the last sample held
    // Each buffer is reported once it has played, which tells the caller which one can be filled
    // again.
    auto r = Drain(m);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, MixerReport::kBufferPlayed);
    EXPECT_EQ(r[0].handle, 42);
    EXPECT_EQ(r[0].buffer, 0);
    EXPECT_EQ(r[1].buffer, 1);
    EXPECT_TRUE(m.IsSongStarved());
    m.StopSong();
    EXPECT_FALSE(m.IsSongActive());
    // Without an active song a buffer is refused, even one whose slot has been played.
    EXPECT_FALSE(m.QueueSongBuffer(0, reinterpret_cast<const uint8_t*>(b0.data()), 20));
}

TEST(VirtualAudioDevice, RendersTickByTickFromTheFirstCall) {
    Mixer m;
    VirtualAudioDevice dev(44100);
    dev.SetCapture(true);
    ASSERT_TRUE(dev.Open(m));
    EXPECT_EQ(m.GetOutputRate(), 44100u);
    int steps = 0;
    // The first call only fixes the starting tick. It must not render the 1000 ticks before it.
    dev.RunUntil(1000, [&] { ++steps; });
    EXPECT_EQ(dev.GetFramesRendered(), 0u);
    dev.RunUntil(1060, [&] { ++steps; });
    // A tick is a sixtieth of a second, 735 frames at this rate, and the callback runs once for
    // each.
    EXPECT_EQ(dev.GetFramesRendered(), 44100u);
    EXPECT_EQ(steps, 60);
    dev.RunUntil(1030, nullptr); // a clock running backwards renders nothing
    EXPECT_EQ(dev.GetCaptured().size(), 88200u);
    VirtualAudioDevice odd(22050); // 367.5 frames a tick
    ASSERT_TRUE(odd.Open(m));
    odd.RunUntil(0, nullptr);
    odd.RunUntil(3, nullptr);
    // Three ticks make 1102.5 frames, cut to 1102. The fraction is carried along: adding 367 for
    // each tick would give 22020 after 60 ticks instead of 22050.
    EXPECT_EQ(odd.GetFramesRendered(), 1102u);
    odd.RunUntil(60, nullptr);
    EXPECT_EQ(odd.GetFramesRendered(), 22050u);
}
