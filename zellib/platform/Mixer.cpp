/*
 * Mixes voices and a song stream into 32-bit sums, then clips them to 16-bit output. Mix works in
 * chunks: MixVoice steps through a voice's samples with MixFrames, while MixSong draws frames one
 * at a time from queued buffers through NextSongFrame. Positions are fixed point with 32 fraction
 * bits, and StepFor turns a sample rate into the advance per output frame. What ends is pushed to
 * the report queue; a report that finds it full is flagged and sent by FlushPendingReports at the
 * start of a later Mix.
 */
#include "zellib/platform/Mixer.h"

#include "zellib/platform/Bytes.h"

#include <cstring>

bool MixerReportQueue::Push(const MixerReport& report) {
    uint32_t tail = m_uTail.load(std::memory_order_relaxed);
    uint32_t head = m_uHead.load(std::memory_order_acquire);
    // The counters are never reduced modulo the capacity, so tail - head is the fill even after
    // they wrap, and 256 divides 2^32, so the slots stay in step.
    if (tail - head >= kCapacity) return false;
    m_aItems[tail % kCapacity] = report;
    // Release publishes the item written above; Pop's acquire load of the tail makes it visible
    // before it is read.
    m_uTail.store(tail + 1, std::memory_order_release);
    return true;
}

bool MixerReportQueue::Pop(MixerReport& report) {
    uint32_t head = m_uHead.load(std::memory_order_relaxed);
    uint32_t tail = m_uTail.load(std::memory_order_acquire);
    if (head == tail) return false;
    report = m_aItems[head % kCapacity];
    m_uHead.store(head + 1, std::memory_order_release);
    return true;
}

bool MixerReportQueue::IsEmpty() const {
    return m_uHead.load(std::memory_order_acquire) == m_uTail.load(std::memory_order_acquire);
}

namespace {

inline int From8(uint8_t b) {
    // Unsigned 8-bit centred on 128 is widened to the 16-bit range: 0 gives -32768, 128 gives 0,
    // 255 gives 32512.
    return (int(b) - 128) * 256;
}
inline int From16(const uint8_t* p) {
    return LoadLE16s(p);
}

template <int F> inline void ReadFrame(const uint8_t* d, uint32_t i, int& l, int& r) {
    if constexpr (F == 1) {
        l = r = From8(d[i]);
    } else if constexpr (F == 2) {
        l = From8(d[2 * size_t(i)]);
        r = From8(d[2 * size_t(i) + 1]);
    } else if constexpr (F == 3) {
        l = r = From16(d + 2 * size_t(i));
    } else {
        l = From16(d + 4 * size_t(i));
        r = From16(d + 4 * size_t(i) + 2);
    }
}

// Linear interpolation between a frame and the next one (the loop's first
// frame while repetitions remain); exact samples when the rates match.
template <int F>
uint32_t MixFrames(const uint8_t* d, uint32_t frames, uint64_t& pos, uint64_t step, int32_t& loops, int gl,
                   int gr, int32_t* acc, uint32_t n, bool& ended) {
    if (frames == 0) {
        ended = true;
        return 0;
    }
    const uint64_t length = uint64_t(frames) << 32;
    for (uint32_t k = 0; k < n; ++k) {
        while (pos >= length) {
            if (loops == 0) {
                ended = true;
                return k;
            }
            // A count of -1 is never lowered and so repeats for ever; 2 gives three plays in all.
            if (loops > 0) --loops;
            pos -= length;
        }
        uint32_t i = uint32_t(pos >> 32);
        int l, r;
        ReadFrame<F>(d, i, l, r);
        // Fifteen fraction bits keep the products in an int: the largest difference, 65535, times
        // 32767 is just under 2^31. At half a frame frac is 16384.
        int frac = int((pos >> 17) & 0x7FFF);
        if (frac) {
            uint32_t j = i + 1;
            // On the last play the final frame is its own neighbour, so nothing past the samples
            // is read.
            if (j >= frames) j = loops != 0 ? 0 : i;
            int l1, r1;
            ReadFrame<F>(d, j, l1, r1);
            l += ((l1 - l) * frac) >> 15;
            r += ((r1 - r) * frac) >> 15;
        }
        acc[2 * k] += (l * gl) >> 15;
        acc[2 * k + 1] += (r * gr) >> 15;
        pos += step;
    }
    // Ending exactly at the block's end is reported now, not a block later.
    if (pos >= length && loops == 0) ended = true;
    return n;
}

} // namespace

Mixer::Mixer(uint32_t outputRate) : m_uOutputRate(outputRate ? outputRate : 44100) {}

void Mixer::SetOutputRate(uint32_t rate) {
    if (!rate) return;
    m_uOutputRate = rate;
    // Positions are kept, so playing sounds go on from where they are at the new step.
    for (Voice& v : m_aVoices)
        v.step = StepFor(v.rate);
    m_song.step = StepFor(m_song.rate);
}

uint64_t Mixer::StepFor(uint32_t rate) const {
    // 22050 Hz into 44100 Hz gives 0x80000000, half a source frame per output frame.
    return (uint64_t(rate) << 32) / m_uOutputRate;
}

int Mixer::PanGain(int pan, bool right) {
    if (pan < 0) pan = 0;
    if (pan > 0xFFFF) pan = 0xFFFF;
    // Pan 0xC000 gives left 0x4000, half level, and right 0xC000, capped to 0x8000, full level.
    int g = right ? pan : 0x10000 - pan;
    return g > 0x8000 ? 0x8000 : g;
}

int Mixer::Gain(int volume, int pan, bool right) {
    if (volume < 0) volume = 0;
    if (volume > kFullVolume) volume = kFullVolume;
    if (volume == 0) return 0;
    // The + 1 makes kFullVolume at the centre a gain of exactly 0x8000, which leaves a sample
    // unchanged after the shift by 15; it is also why volume 0 returned early.
    return ((volume + 1) * PanGain(pan, right)) >> 15;
}

bool Mixer::StartVoice(int voice, int32_t handle, const void* samples, uint32_t frames, int format,
                       uint32_t rate, int32_t loops, int pan, int volume) {
    // The cap on frames keeps the length in 32.32 below 2^63. Zero frames are accepted: the voice
    // ends at the next Mix with a finished report.
    if (voice < 0 || voice >= kVoices || !samples || format < 1 || format > 4 || rate == 0 ||
        rate > 1000000 || frames > 0x7FFFFFFFu || loops < -1)
        return false;
    Voice& v = m_aVoices[voice];
    v = Voice();
    v.active = true;
    v.handle = handle;
    v.data = static_cast<const uint8_t*>(samples);
    v.frames = frames;
    v.format = format;
    v.rate = rate;
    v.step = StepFor(rate);
    v.loops = loops;
    v.gainLeft = Gain(volume, pan, false);
    v.gainRight = Gain(volume, pan, true);
    return true;
}

void Mixer::StopVoice(int voice) {
    if (voice < 0 || voice >= kVoices) return;
    // Clearing the voice also drops a finished report still pending; none is pushed for a voice
    // stopped this way.
    m_aVoices[voice] = Voice();
}

bool Mixer::IsVoiceActive(int voice) const {
    return voice >= 0 && voice < kVoices && m_aVoices[voice].active;
}

int32_t Mixer::GetVoiceHandle(int voice) const {
    return voice >= 0 && voice < kVoices ? m_aVoices[voice].handle : -1;
}

uint64_t Mixer::GetVoiceFramesPlayed(int voice) const {
    return voice >= 0 && voice < kVoices ? m_aVoices[voice].played : 0;
}

bool Mixer::StartSong(int32_t handle, int bits, int channels, uint32_t rate, int volume) {
    if ((bits != 8 && bits != 16) || (channels != 1 && channels != 2) || rate == 0 || rate > 1000000)
        return false;
    m_song = Song();
    m_song.active = true;
    m_song.handle = handle;
    m_song.bits = bits;
    m_song.channels = channels;
    m_song.frameBytes = uint32_t(bits / 8 * channels);
    m_song.rate = rate;
    m_song.step = StepFor(rate);
    m_song.gainLeft = Gain(volume, kCentrePan, false);
    m_song.gainRight = Gain(volume, kCentrePan, true);
    return true;
}

void Mixer::SetSongRate(uint32_t rate) {
    if (!rate || rate > 1000000) return;
    m_song.rate = rate;
    m_song.step = StepFor(rate);
}

bool Mixer::QueueSongBuffer(int buffer, const uint8_t* data, uint32_t validBytes) {
    if (!m_song.active || buffer < 0 || buffer >= kSongBuffers || !data || validBytes > kSongBufferSize)
        return false;
    // A buffer playing or queued is refused, so the queue holds distinct numbers and cannot pass
    // kSongBuffers entries.
    if (m_song.current == buffer) return false;
    for (int i = 0; i < m_song.queued; ++i)
        if (m_song.queue[(m_song.queueHead + i) % kSongBuffers] == buffer) return false;
    // Only the pointer is kept, so the bytes must stay unchanged until the buffer is reported.
    m_song.buffers[buffer].data = data;
    // A trailing part frame is cut: 10 bytes of 4-byte frames count as 8.
    m_song.buffers[buffer].valid = validBytes - validBytes % m_song.frameBytes;
    m_song.buffers[buffer].reportPending = false;
    m_song.queue[(m_song.queueHead + m_song.queued) % kSongBuffers] = buffer;
    ++m_song.queued;
    return true;
}

void Mixer::StopSong() {
    m_song = Song();
}

bool Mixer::NextSongFrame(int& left, int& right) {
    for (;;) {
        if (m_song.current < 0) {
            if (m_song.queued == 0) return false;
            m_song.current = m_song.queue[m_song.queueHead];
            m_song.queueHead = (m_song.queueHead + 1) % kSongBuffers;
            --m_song.queued;
            m_song.offset = 0;
        }
        SongBuffer& b = m_song.buffers[m_song.current];
        bool have = m_song.offset + m_song.frameBytes <= b.valid;
        if (have) {
            const uint8_t* p = b.data + m_song.offset;
            if (m_song.bits == 8) {
                left = From8(p[0]);
                right = m_song.channels == 2 ? From8(p[1]) : left;
            } else {
                left = From16(p);
                right = m_song.channels == 2 ? From16(p + 2) : left;
            }
            m_song.offset += m_song.frameBytes;
        }
        // The test runs right after the read, so the report goes out with the last frame, not one
        // call later; left and right are copies by then.
        if (m_song.offset + m_song.frameBytes > b.valid) {
            // Played out: the main thread may refill it now.
            MixerReport r;
            r.kind = MixerReport::kBufferPlayed;
            r.handle = m_song.handle;
            r.buffer = m_song.current;
            if (!m_reports.Push(r)) b.reportPending = true;
            m_song.current = -1;
        }
        if (have) return true;
    }
}

void Mixer::MixSong(int32_t* acc, uint32_t frames) {
    Song& s = m_song;
    uint64_t pos = s.frac;
    for (uint32_t k = 0; k < frames; ++k) {
        if (s.primed < 2) {
            // The first frame plays at once; until it is there, silence.
            if (s.primed == 0 && NextSongFrame(s.prevLeft, s.prevRight)) s.primed = 1;
            if (s.primed == 1 && NextSongFrame(s.curLeft, s.curRight)) s.primed = 2;
            // Interpolation needs two frames, so with only one loaded the output stays silent and
            // pos does not advance.
            if (s.primed < 2) continue;
        }
        int frac = int((pos >> 17) & 0x7FFF);
        int l = s.prevLeft + (((s.curLeft - s.prevLeft) * frac) >> 15);
        int r = s.prevRight + (((s.curRight - s.prevRight) * frac) >> 15);
        acc[2 * k] += (l * s.gainLeft) >> 15;
        acc[2 * k + 1] += (r * s.gainRight) >> 15;
        pos += s.step;
        // A step above one frame passes several: 88200 Hz into 44100 Hz takes two source frames
        // per output frame.
        while (pos >= (uint64_t(1) << 32)) {
            pos -= uint64_t(1) << 32;
            s.prevLeft = s.curLeft;
            s.prevRight = s.curRight;
            if (!NextSongFrame(s.curLeft, s.curRight)) s.curLeft = s.curRight = 0; // starved: silence
        }
    }
    s.frac = uint32_t(pos);
}

void Mixer::MixVoice(Voice& v, int32_t* acc, uint32_t frames) {
    bool ended = false;
    uint32_t n = 0;
    // The format is chosen once per chunk, so the loop in MixFrames has no run-time branch on it.
    switch (v.format) {
    case 1:
        n = MixFrames<1>(v.data, v.frames, v.pos, v.step, v.loops, v.gainLeft, v.gainRight, acc, frames,
                         ended);
        break;
    case 2:
        n = MixFrames<2>(v.data, v.frames, v.pos, v.step, v.loops, v.gainLeft, v.gainRight, acc, frames,
                         ended);
        break;
    case 3:
        n = MixFrames<3>(v.data, v.frames, v.pos, v.step, v.loops, v.gainLeft, v.gainRight, acc, frames,
                         ended);
        break;
    case 4:
        n = MixFrames<4>(v.data, v.frames, v.pos, v.step, v.loops, v.gainLeft, v.gainRight, acc, frames,
                         ended);
        break;
    default:
        ended = true;
    }
    v.played += n;
    if (ended) {
        v.active = false;
        MixerReport r;
        r.kind = MixerReport::kFinished;
        r.handle = v.handle;
        v.reportPending = !m_reports.Push(r);
    }
}

void Mixer::FlushPendingReports() {
    for (Voice& v : m_aVoices) {
        if (!v.reportPending) continue;
        MixerReport r;
        r.kind = MixerReport::kFinished;
        r.handle = v.handle;
        // Full again: the flags left set are tried at the next Mix.
        if (!m_reports.Push(r)) return;
        v.reportPending = false;
    }
    for (int i = 0; i < kSongBuffers; ++i) {
        SongBuffer& b = m_song.buffers[i];
        if (!b.reportPending) continue;
        MixerReport r;
        r.kind = MixerReport::kBufferPlayed;
        r.handle = m_song.handle;
        r.buffer = i;
        if (!m_reports.Push(r)) return;
        b.reportPending = false;
    }
}

void Mixer::Mix(int16_t* out, uint32_t frames) {
    // Owed reports go first, ahead of those this call makes.
    FlushPendingReports();
    while (frames > 0) {
        uint32_t n = frames < kChunk ? frames : kChunk;
        memset(m_aiAccumulator, 0, sizeof(int32_t) * 2 * n);
        for (Voice& v : m_aVoices)
            if (v.active) MixVoice(v, m_aiAccumulator, n);
        if (m_song.active) MixSong(m_aiAccumulator, n);
        // Clipping only the finished sum lets loud sources cancel out; 16 voices and the song at
        // full level stay far inside 32 bits.
        for (uint32_t i = 0; i < 2 * n; ++i) {
            int32_t s = m_aiAccumulator[i];
            out[i] = int16_t(s > 32767 ? 32767 : (s < -32768 ? -32768 : s));
        }
        out += 2 * n;
        frames -= n;
    }
}
