// The synthesis toolkit; the effect recipes are in SoundEffects.cpp and the
// music in SoundMusic.cpp.
#include "tools/mkdata/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace snd {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

// The whole text has to parse as a number: "0.5" gives 0.5, while "0.5s" leaves the end pointer on
// the "s" and yields the fallback, with no message.
double Params::Num(const std::string& key, double fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    char* end = nullptr;
    double v = strtod(it->second.c_str(), &end);
    return end && *end == 0 ? v : fallback;
}

std::string Params::Text(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

// Twelve notes to the octave around note 69 at 440 Hz: 81 gives 880, 57 gives 220. Fractions are
// fine, so 69.5 is a quarter tone up.
double NoteFrequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Half a second at 22,050 Hz makes 11,025 samples. Even a zero or negative length leaves one
// sample, which keeps the modulo in Add from dividing by zero.
Buffer::Buffer(int rate_, double seconds, bool loop_) : rate(rate_), loop(loop_) {
    size_t n = size_t(std::max(1.0, std::round(seconds * rate_)));
    left.assign(n, 0.0f);
    right.assign(n, 0.0f);
}

// Sounds are summed, not overwritten. Outside the buffer a one-shot drops the sample, while a loop
// wraps it, so a tail running past the end sounds at the start.
void Buffer::Add(long index, float l, float r) {
    long n = long(left.size());
    if (index < 0 || index >= n) {
        if (!loop) return;
        index %= n;
        // The remainder keeps the sign of the index: with n = 10, -3 stays -3 and becomes 7 here.
        if (index < 0) index += n;
    }
    left[size_t(index)] += l;
    right[size_t(index)] += r;
}

// Samples are added one for one without resampling, so both buffers need the same rate. Only this
// buffer's loop flag decides whether the overhang wraps.
void Buffer::Mix(const Buffer& other, double at, double gain, double pan) {
    long start = long(std::lround(at * rate));
    double gl = gain * PanLeft(pan), gr = gain * PanRight(pan);
    for (size_t i = 0; i < other.Size(); ++i)
        Add(start + long(i), float(other.left[i] * gl), float(other.right[i] * gr));
}

// The cutoff is held below half the sample rate, at 9,922.5 Hz for 22,050. Dividing by a0 here
// spares a division per sample, and a constant input passes at gain 1. q must not be zero.
Biquad Biquad::LowPass(double rate, double freq, double q) {
    freq = std::min(freq, rate * 0.45);
    double w = kTwoPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 - c) / 2 / a0;
    f.b1 = (1 - c) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// The three b coefficients sum to zero, so a constant offset is removed, while the gain reaches 1
// at half the sample rate.
Biquad Biquad::HighPass(double rate, double freq, double q) {
    freq = std::min(freq, rate * 0.45);
    double w = kTwoPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 + c) / 2 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// The gain at freq is 1 whatever q is; a higher q only narrows the band around it.
Biquad Biquad::BandPass(double rate, double freq, double q) {
    freq = std::min(freq, rate * 0.45);
    double w = kTwoPi * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad f;
    f.b0 = alpha / a0;
    f.b1 = 0;
    f.b2 = -alpha / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// Adds one decaying sine per mode. Each mode draws its detuning from rng first and its phase only
// if it is kept, so changing the modes or their order changes every later draw.
void Strike(Buffer& b, double at, const std::vector<Mode>& modes, double gain, double pan, Rng& rng,
            double detune) {
    long start = long(std::lround(at * b.rate));
    double nyquist = b.rate * 0.47;
    for (const Mode& m : modes) {
        double f = m.freq * (1.0 + detune * rng.Noise());
        if (f <= 0 || f >= nyquist) continue;
        double phase = rng.Uniform() * kTwoPi;
        // After seven decay times the level is e^-7, about 0.001, so little is lost by stopping
        // there. Eight seconds is the upper limit.
        long n = long(std::min(8.0, m.decay * 7.0) * b.rate);
        double w = kTwoPi * f / b.rate, k = std::exp(-1.0 / (m.decay * b.rate));
        double env = gain * m.amp;
        // The random phase can start the sine far from zero; this short ramp, 8 samples at 22,050
        // Hz, avoids a click.
        long attack = std::max(1L, long(0.0004 * b.rate));
        for (long i = 0; i < n; ++i) {
            double a = env * (i < attack ? double(i) / attack : 1.0);
            b.Add(start + i, float(a * std::sin(phase + w * i)), pan);
            env *= k;
        }
    }
}

// Noise through one filter, shaped by a linear attack, an exponential decay and a fixed fade at
// the end. A sweepTo of zero or less keeps the filter still.
void NoiseBurst(Buffer& b, double at, double length, Filter kind, double freq, double q, double attack,
                double decay, double gain, double pan, Rng& rng, double sweepTo) {
    long start = long(std::lround(at * b.rate));
    long n = long(length * b.rate);
    auto make = [&](double f) {
        switch (kind) {
        case Filter::Low:
            return Biquad::LowPass(b.rate, f, q);
        case Filter::High:
            return Biquad::HighPass(b.rate, f, q);
        default:
            return Biquad::BandPass(b.rate, f, q);
        }
    };
    Biquad flt = make(freq);
    long attackN = std::max(1L, long(attack * b.rate));
    double k = std::exp(-1.0 / (std::max(decay, 1e-4) * b.rate)), env = 1.0;
    for (long i = 0; i < n; ++i) {
        // The filter is rebuilt every 32 samples, which is cheaper than at each one. The sweep is
        // even in pitch: from 400 to 1,600 Hz it passes 800 halfway.
        if (sweepTo > 0 && (i & 31) == 0) {
            double f = freq * std::pow(sweepTo / freq, double(i) / n);
            Biquad next = make(f);
            // The filter's memory moves to the new coefficients; starting from zero would click at
            // each step.
            next.z1 = flt.z1, next.z2 = flt.z2;
            flt = next;
        }
        // env stays at 1 during the attack, so the decay begins from full level.
        double a = i < attackN ? double(i) / attackN : (env *= k);
        double tail = n - i < 64 ? (n - i) / 64.0 : 1.0;
        b.Add(start + i, float(gain * a * tail * flt.Run(rng.Noise())), pan);
    }
}

// An oscillator with optional glide and vibrato. A decay of zero or less holds the level until the
// 12 ms release, and a freqEnd of zero or less means no glide.
void Tone(Buffer& b, double at, double length, double freq, double freqEnd, int shape, double attack,
          double decay, double gain, double pan, double vibratoHz, double vibratoDepth) {
    long start = long(std::lround(at * b.rate));
    long n = long(length * b.rate);
    long attackN = std::max(1L, long(attack * b.rate)), release = std::min(n, long(0.012 * b.rate));
    double k = decay > 0 ? std::exp(-1.0 / (decay * b.rate)) : 1.0, env = 1.0, phase = 0;
    // Sawtooth and square have sharp edges, whose upper harmonics this filter dulls. Its cutoff
    // follows the starting frequency, not the glide.
    Biquad soften = Biquad::LowPass(b.rate, std::min(b.rate * 0.4, freq * 12));
    for (long i = 0; i < n; ++i) {
        double t = double(i) / b.rate;
        double f = freqEnd > 0 ? freq * std::pow(freqEnd / freq, double(i) / n) : freq;
        // The vibrato grows in over the first third of a second.
        if (vibratoDepth > 0)
            f *= 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t) * std::min(1.0, t * 3);
        // Phase is summed in cycles, since computing it from the time and the current frequency
        // would make it jump whenever the pitch moves.
        phase += f / b.rate;
        phase -= std::floor(phase);
        double v;
        switch (shape) {
        case 1:
            v = 4 * std::fabs(phase - 0.5) - 1;
            break;
        case 2:
            v = soften.Run(2 * phase - 1);
            break;
        case 3:
            v = soften.Run(phase < 0.5 ? 1 : -1);
            break;
        default:
            v = std::sin(kTwoPi * phase);
        }
        double a = i < attackN ? double(i) / attackN : (env *= k);
        if (n - i < release) a *= double(n - i) / release;
        b.Add(start + i, float(gain * a * v), pan);
    }
}

// One sine bends the phase of another. The index sets how rich the tone is and falls towards
// indexEnd: from 5 to 1 it is about 2.5 after indexDecay seconds. Both decay times must be above
// zero; there is no hold value as in Tone.
void FmTone(Buffer& b, double at, double length, double freq, double ratio, double index, double indexEnd,
            double indexDecay, double attack, double decay, double gain, double pan) {
    long start = long(std::lround(at * b.rate));
    long n = long(length * b.rate);
    long attackN = std::max(1L, long(attack * b.rate)), release = std::min(n, long(0.02 * b.rate));
    double k = std::exp(-1.0 / (decay * b.rate)), env = 1.0;
    double wc = kTwoPi * freq / b.rate, wm = wc * ratio;
    for (long i = 0; i < n; ++i) {
        double t = double(i) / b.rate;
        double idx = indexEnd + (index - indexEnd) * std::exp(-t / indexDecay);
        double v = std::sin(wc * i + idx * std::sin(wm * i));
        double a = i < attackN ? double(i) / attackN : (env *= k);
        if (n - i < release) a *= double(n - i) / release;
        b.Add(start + i, float(gain * a * v), pan);
    }
}

// A plucked string: a delay line about one period long starts as noise and is fed back through an
// averaging filter, so the upper harmonics die first.
void Pluck(Buffer& b, double at, double length, double freq, double brightness, double gain, double pan,
           Rng& rng) {
    long start = long(std::lround(at * b.rate));
    long n = long(length * b.rate);
    double period = b.rate / freq;
    size_t len = size_t(std::max(2.0, std::floor(period)));
    double frac = period - len; // a first-order all-pass keeps the pitch true
    // For 440 Hz at 22,050 Hz the period is 50.11 samples: the line holds 50 and the all-pass adds
    // the other 0.11, with c about 0.80.
    double c = (1 - frac) / (1 + frac), apPrev = 0, apOut = 0;
    std::vector<double> line(len);
    double lp = 0;
    double mean = 0;
    for (auto& x : line) {
        // Brightness 1 keeps the noise as drawn; 0 moves only a fifth of the way to each new
        // value, for a duller pluck.
        lp += (rng.Noise() - lp) * (0.2 + 0.8 * brightness);
        x = lp;
        mean += x;
    }
    mean /= double(len);
    for (auto& x : line)
        x -= mean; // a string has no DC: it would linger as an offset

    // The loss per trip round the line, from 0.992 at brightness 0 to 0.996 at 1. It must stay
    // below 1 for the string to die away. High notes make more trips per second and fade sooner.
    double damp = 0.996 - 0.004 * (1 - brightness);
    long release = std::min(n, long(0.03 * b.rate));
    size_t pos = 0;
    double prev = 0;
    for (long i = 0; i < n; ++i) {
        double x = line[pos];
        double avg = damp * 0.5 * (x + prev);
        prev = x;
        apOut = c * avg + apPrev - c * apOut;
        apPrev = avg;
        line[pos] = apOut;
        pos = (pos + 1) % len;
        double a = n - i < release ? double(n - i) / release : 1.0;
        b.Add(start + i, float(gain * a * x), pan);
    }
}

namespace {

// A feedback delay whose echoes lose treble on each trip; damp 0 keeps it all. buf must be sized
// before Run, which reads it and takes a modulo by its size.
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
    float Run(float x, float feedback, float damp) {
        float y = buf[pos];
        store = y * (1 - damp) + store * damp;
        buf[pos] = x + store * feedback;
        pos = (pos + 1) % buf.size();
        return y;
    }
};

// Thickens the echoes of the combs without favouring a frequency much. The same sizing rule holds
// as for Comb.
struct AllPass {
    std::vector<float> buf;
    size_t pos = 0;
    float Run(float x) {
        float y = buf[pos];
        buf[pos] = x + y * 0.5f;
        pos = (pos + 1) % buf.size();
        return y - x;
    }
};

} // namespace

// Eight parallel combs feed four all-passes in series, for each channel. The buffer is not
// lengthened, so a one-shot needs room at its end for the tail.
void Reverb(Buffer& b, double size, double damping, double wet) {
    static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kAll[4] = {556, 441, 341, 225};
    // The delays are given for 44,100 Hz. At 22,050 Hz and size 0.5 the scale is 0.5, so 1116
    // becomes 559 with the added sample, and 570 on the right, whose 23 extra samples make the two
    // tails differ.
    double scale = b.rate / 44100.0 * (0.5 + size);
    // Feedback stops at 0.98 however large the size, so the tail always dies away.
    float feedback = float(0.7 + 0.28 * std::min(1.0, size)), damp = float(damping);
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<float>& x = ch ? b.right : b.left;
        std::vector<Comb> combs(8);
        std::vector<AllPass> alls(4);
        for (int i = 0; i < 8; ++i)
            combs[i].buf.assign(size_t((kComb[i] + ch * 23) * scale) + 1, 0.0f);
        for (int i = 0; i < 4; ++i)
            alls[i].buf.assign(size_t((kAll[i] + ch * 23) * scale) + 1, 0.0f);
        std::vector<float> dry = x;
        // A loop is run twice so its tail comes round into its start.
        int passes = b.loop ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            for (size_t i = 0; i < dry.size(); ++i) {
                float in = dry[i] * 0.015f, acc = 0;
                for (auto& c : combs)
                    acc += c.Run(in, feedback, damp);
                for (auto& a : alls)
                    acc = a.Run(acc);
                // Earlier passes only fill the delay lines; the dry signal keeps its full level
                // under the added tail.
                if (pass == passes - 1) x[i] = float(dry[i] + wet * acc * 3.0);
            }
        }
    }
}

// Each channel takes its own copy of the filter, so no memory leaks from left to right. For a loop
// the first pass only settles that memory, which lets the end join the start.
static void FilterAll(Buffer& b, Biquad proto) {
    for (int ch = 0; ch < 2; ++ch) {
        Biquad f = proto;
        std::vector<float>& x = ch ? b.right : b.left;
        int passes = b.loop ? 2 : 1;
        std::vector<float> dry = x;
        for (int pass = 0; pass < passes; ++pass)
            for (size_t i = 0; i < dry.size(); ++i) {
                float y = float(f.Run(dry[i]));
                if (pass == passes - 1) x[i] = y;
            }
    }
}

void LowPassAll(Buffer& b, double freq) {
    FilterAll(b, Biquad::LowPass(b.rate, freq));
}
void HighPassAll(Buffer& b, double freq) {
    FilterAll(b, Biquad::HighPass(b.rate, freq));
}

// One gain serves both channels, which keeps the stereo balance: a highest sample of 0.45 and a
// peak of 0.9 double everything. Silence is left alone and returns 1.
double Normalize(Buffer& b, double peak) {
    float m = 0;
    for (size_t i = 0; i < b.Size(); ++i)
        m = std::max({m, std::fabs(b.left[i]), std::fabs(b.right[i])});
    if (m <= 0) return 1.0;
    double g = peak / m;
    for (size_t i = 0; i < b.Size(); ++i)
        b.left[i] *= float(g), b.right[i] *= float(g);
    return g;
}

// Works back from the last sample, which becomes exactly zero: over four samples the factors are
// 0.75, 0.5, 0.25 and 0. A fade longer than the buffer covers all of it.
void FadeOut(Buffer& b, double seconds) {
    size_t n = std::min(b.Size(), size_t(seconds * b.rate));
    for (size_t i = 0; i < n; ++i) {
        float g = float(i) / float(n);
        size_t j = b.Size() - 1 - i;
        b.left[j] *= g;
        b.right[j] *= g;
    }
}

} // namespace snd
