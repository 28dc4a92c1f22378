// The software mixer behind the sound manager: 16 voices that play sounds in
// place (8- or 16-bit, mono or stereo, any rate) with loop counts, pan and
// volume, and one song stream fed with 64 KiB buffers, all mixed into signed
// 16-bit stereo at the device's rate. Mix runs on the audio thread; it never
// allocates or waits, and tells the main thread what ended through a queue.
// Everything else is called on the main thread with the device locked.
#pragma once
#include <atomic>
#include <cstdint>

struct MixerReport {
    enum Kind : uint8_t { kNone, kFinished, kBufferPlayed };
    uint8_t kind = kNone;
    int32_t handle = 0; // the voice's sample handle, or the song's stream handle
    int32_t buffer = 0; // which song buffer was played
};

// One producer (the audio thread) and one consumer (the main thread).
class MixerReportQueue {
public:
    static constexpr uint32_t kCapacity = 256;
    bool Push(const MixerReport& report);
    bool Pop(MixerReport& report);
    bool IsEmpty() const;

private:
    MixerReport m_aItems[kCapacity];
    std::atomic<uint32_t> m_uHead{0}; // next to pop
    std::atomic<uint32_t> m_uTail{0}; // next to push
};

class Mixer {
public:
    static constexpr int kVoices = 16;
    static constexpr int kSongBuffers = 8;
    static constexpr uint32_t kSongBufferSize = 65536;
    static constexpr int kFullVolume = 0x7fff;
    static constexpr int kHalfVolume = 0x3fff;
    static constexpr int kCentrePan = 0x8000;

    explicit Mixer(uint32_t outputRate = 44100);

    void SetOutputRate(uint32_t rate);
    uint32_t GetOutputRate() const { return m_uOutputRate; }

    // Sample formats: 1 8-bit mono, 2 8-bit stereo, 3 16-bit mono, 4 16-bit
    // stereo; 8-bit samples unsigned, 16-bit signed little-endian. The samples
    // stay the caller's and must outlive the voice. loops: further repetitions
    // after the first play, -1 for ever. pan 0 (left) .. 0xFFFF (right), volume
    // 0 .. 0x7fff. Answers false (and plays nothing) for bad arguments.
    bool StartVoice(int voice, int32_t handle, const void* samples, uint32_t frames, int format,
                    uint32_t rate, int32_t loops, int pan, int volume);
    void StopVoice(int voice);
    bool IsVoiceActive(int voice) const;
    int32_t GetVoiceHandle(int voice) const;
    // Output frames the voice has produced since it started.
    uint64_t GetVoiceFramesPlayed(int voice) const;

    // The song: raw PCM (8 or 16 bits, 1 or 2 channels) in buffers of whole
    // frames, played in the order they were queued; each played buffer is
    // reported and may then be refilled and queued again.
    bool StartSong(int32_t handle, int bits, int channels, uint32_t rate, int volume);
    void SetSongRate(uint32_t rate);
    bool QueueSongBuffer(int buffer, const uint8_t* data, uint32_t validBytes);
    void StopSong();
    bool IsSongActive() const { return m_song.active; }
    // True while the song has nothing queued to play.
    bool IsSongStarved() const { return m_song.active && m_song.current < 0 && m_song.queued == 0; }

    // Fills frames of interleaved left/right signed 16-bit output.
    void Mix(int16_t* out, uint32_t frames);

    MixerReportQueue& Reports() { return m_reports; }

    // Panning keeps the centre at full level and fades the far side.
    static int PanGain(int pan, bool right);
    static int Gain(int volume, int pan, bool right);

private:
    struct Voice {
        bool active = false;
        bool reportPending = false;
        int32_t handle = -1;
        const uint8_t* data = nullptr;
        uint32_t frames = 0;
        int format = 0;
        uint32_t rate = 0;
        uint64_t pos = 0; // 32.32 frames
        uint64_t step = 0;
        int32_t loops = 0;
        int gainLeft = 0, gainRight = 0;
        uint64_t played = 0;
    };
    struct SongBuffer {
        const uint8_t* data = nullptr;
        uint32_t valid = 0;
        bool reportPending = false;
    };
    struct Song {
        bool active = false;
        int32_t handle = 0;
        int bits = 16, channels = 2;
        uint32_t frameBytes = 4;
        uint32_t rate = 22050;
        uint64_t step = 0;
        uint32_t frac = 0; // position between prev and cur, 0.32
        int prevLeft = 0, prevRight = 0, curLeft = 0, curRight = 0;
        int primed = 0; // frames loaded into prev and cur before the first output
        int gainLeft = 0, gainRight = 0;
        int queue[kSongBuffers] = {};
        int queueHead = 0, queued = 0;
        int current = -1;
        uint32_t offset = 0;
        SongBuffer buffers[kSongBuffers];
    };

    void MixVoice(Voice& v, int32_t* acc, uint32_t frames);
    void MixSong(int32_t* acc, uint32_t frames);
    bool NextSongFrame(int& left, int& right);
    void FlushPendingReports();
    uint64_t StepFor(uint32_t rate) const;

    static constexpr uint32_t kChunk = 512;
    uint32_t m_uOutputRate;
    Voice m_aVoices[kVoices];
    Song m_song;
    int32_t m_aiAccumulator[kChunk * 2];
    MixerReportQueue m_reports;
};
