// Sound synthesis for the data set: a small toolkit (noise, filters, struck
// modes, plucked strings, FM tones, a room reverb) and the recipes that make
// the casino's effects and its background music from a few parameters each.
// Everything is deterministic: the same parameters and seed give the same samples.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace snd {

// Parameters of one recipe as written in data/sound: key=value words.
class Params {
public:
    void Set(const std::string& key, const std::string& value) { m_values[key] = value; }
    double Num(const std::string& key, double fallback) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    bool Has(const std::string& key) const { return m_values.count(key) != 0; }
    const std::map<std::string, std::string>& All() const { return m_values; }

private:
    std::map<std::string, std::string> m_values;
};

class Rng {
public:
    explicit Rng(uint32_t seed) : m_u(seed * 2654435761u + 0x9E3779B9u) {
        if (!m_u) m_u = 1;
    }
    uint32_t Next() {
        m_u ^= m_u << 13;
        m_u ^= m_u >> 17;
        m_u ^= m_u << 5;
        return m_u;
    }
    double Uniform() { return (Next() >> 8) * (1.0 / 16777216.0); } // 0 .. 1
    double Range(double a, double b) { return a + (b - a) * Uniform(); }
    double Noise() { return Uniform() * 2.0 - 1.0; }
    int Int(int n) { return n > 0 ? int(Next() % uint32_t(n)) : 0; }

private:
    uint32_t m_u;
};

// A stereo buffer of float samples at a rate. Loop buffers wrap what is
// written past their end to the start, so a loop plays without a seam.
struct Buffer {
    int rate = 22050;
    bool loop = false;
    std::vector<float> left, right;

    Buffer() = default;
    Buffer(int rate_, double seconds, bool loop_ = false);
    size_t Size() const { return left.size(); }
    double Seconds() const { return double(Size()) / rate; }
    void Add(long index, float l, float r);
    void Add(long index, float v, double pan) {
        Add(index, float(v * PanLeft(pan)), float(v * PanRight(pan)));
    }
    void Mix(const Buffer& other, double at, double gain = 1.0, double pan = 0.0);

    static double PanLeft(double pan) { return pan <= 0 ? 1.0 : 1.0 - pan; }
    static double PanRight(double pan) { return pan >= 0 ? 1.0 : 1.0 + pan; }
};

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    static Biquad LowPass(double rate, double freq, double q = 0.707);
    static Biquad HighPass(double rate, double freq, double q = 0.707);
    static Biquad BandPass(double rate, double freq, double q);
    double Run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// A struck object: damped sine modes (frequency, relative amplitude, decay in seconds).
struct Mode {
    double freq, amp, decay;
};
void Strike(Buffer& b, double at, const std::vector<Mode>& modes, double gain, double pan, Rng& rng,
            double detune = 0.0);
// A burst of filtered noise with a linear attack and exponential decay.
enum class Filter { Low, High, Band };
void NoiseBurst(Buffer& b, double at, double length, Filter kind, double freq, double q, double attack,
                double decay, double gain, double pan, Rng& rng, double sweepTo = 0.0);
// A tone with a pitch glide: shape 0 sine, 1 triangle, 2 saw (band-limited by a low-pass), 3 square.
void Tone(Buffer& b, double at, double length, double freq, double freqEnd, int shape, double attack,
          double decay, double gain, double pan, double vibratoHz = 0, double vibratoDepth = 0);
// Frequency modulation: carrier ratio 1, modulator ratio and index decaying from index to indexEnd.
void FmTone(Buffer& b, double at, double length, double freq, double ratio, double index, double indexEnd,
            double indexDecay, double attack, double decay, double gain, double pan);
// A plucked string (Karplus-Strong) with a brightness 0..1.
void Pluck(Buffer& b, double at, double length, double freq, double brightness, double gain, double pan,
           Rng& rng);
void Reverb(Buffer& b, double size, double damping, double wet);
void LowPassAll(Buffer& b, double freq);
void HighPassAll(Buffer& b, double freq);
// Scales to a peak level; answers the gain used.
double Normalize(Buffer& b, double peak);
void FadeOut(Buffer& b, double seconds);

double NoteFrequency(double midi);

// Instruments shared by the effects and the music.
void Brass(Buffer& b, double at, double length, double freq, double gain, double pan);
void Glock(Buffer& b, double at, double freq, double gain, double pan, Rng& rng);
void Vibes(Buffer& b, double at, double length, double freq, double gain, double pan);
void EPiano(Buffer& b, double at, double length, double freq, double gain, double pan);
void Flute(Buffer& b, double at, double length, double freq, double gain, double pan, Rng& rng);
void Bass(Buffer& b, double at, double length, double freq, double gain, double pan, Rng& rng);
void Organ(Buffer& b, double at, double length, double freq, double gain, double pan);
void Kick(Buffer& b, double at, double gain);
void Snare(Buffer& b, double at, double gain, double pan, Rng& rng);
void Brush(Buffer& b, double at, double length, double gain, double pan, Rng& rng);
void HiHat(Buffer& b, double at, double gain, bool open, double pan, Rng& rng);
void Ride(Buffer& b, double at, double gain, double pan, Rng& rng);
void Crash(Buffer& b, double at, double gain, double pan, Rng& rng);
void Rim(Buffer& b, double at, double gain, double pan, Rng& rng);
void Shaker(Buffer& b, double at, double gain, double pan, Rng& rng);
void Timpani(Buffer& b, double at, double freq, double gain, Rng& rng);
void HandDrum(Buffer& b, double at, bool low, double gain, double pan, Rng& rng);
void ElectricBell(Buffer& b, double at, double length, double freq, double gain, double pan, Rng& rng);

// Effect recipes by name; false for an unknown name.
bool MakeEffect(const std::string& recipe, const Params& p, Buffer& out, std::string& error);
std::vector<std::string> EffectRecipes();
// A background music loop; its length is a whole number of bars.
bool MakeSong(const Params& p, Buffer& out, std::string& error);

} // namespace snd
