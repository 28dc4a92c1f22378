// The instruments and the background music: lounge jazz, bossa, ballads and
// a few themed styles, generated bar by bar from a chord chart with walking or
// patterned bass, comping, drums and a motif-based lead, as loops that wrap.
#include "tools/mkdata/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace snd {

namespace {
// Mixes synthesised notes straight into one shared Buffer: the free functions at the top are the
// instruments, each adding a single note or hit at a time given in seconds. MakeSong builds a
// Song, whose constructor reads the parameters and parses the chord chart, and whose Render then
// lays down drums, bass, comping and lead in that order before reverb and normalising. The layers
// meet only through the chart, the timing helper At and one random generator. Because that
// generator is shared, a seed fixes the song only while the layers draw from it in the same order
// and number.
constexpr double kTwoPi = 6.283185307179586;
}

// A sawtooth through a low-pass whose cutoff follows the note. The cutoff starts at 1.5 times the
// pitch, peaks near 7.9 times at 30 ms and settles towards 5.35 times.
void Brass(Buffer& b, double at, double length, double freq, double gain, double pan) {
    long start = long(std::lround(at * b.rate)), n = long(length * b.rate);
    // The fade-out can't be longer than the note, so a very short note is all release and still
    // ends near zero.
    long release = std::min(n, long(0.06 * b.rate));
    Biquad f = Biquad::LowPass(b.rate, freq * 2);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        double t = double(i) / b.rate;
        // The filter is redesigned once in 16 samples, which is often enough for a smooth sweep
        // and spares the trigonometry on the rest.
        if ((i & 15) == 0) {
            // The bell of a brass note: bright at the attack, mellower as it holds.
            double cutoff =
                freq * (1.5 + 7.0 * std::min(1.0, t / 0.03) * (0.55 + 0.45 * std::exp(-t / 0.15)));
            Biquad g = Biquad::LowPass(b.rate, cutoff, 0.9);
            // The new filter inherits the running state of the old one; starting from zero would
            // click at every redesign.
            g.z1 = f.z1, g.z2 = f.z2;
            f = g;
        }
        // Vibrato of half a percent is absent for the first 0.15 s, then grows to full depth at
        // 0.4 s.
        double vib = 1.0 + 0.005 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, std::max(0.0, t - 0.15) * 4);
        // Phase is accumulated in cycles rather than computed from t, because the pitch moves with
        // the vibrato. Wrapping it to 0..1 lets the saw be read off as 2 * phase - 1.
        phase += freq * vib / b.rate;
        phase -= std::floor(phase);
        double v = f.Run(2 * phase - 1);
        double a = std::min(1.0, t / 0.025) * (0.8 + 0.2 * std::exp(-t / 0.1));
        if (n - i < release) a *= double(n - i) / release;
        b.Add(start + i, float(gain * a * v), pan);
    }
}

void Glock(Buffer& b, double at, double freq, double gain, double pan, Rng& rng) {
    // Scales the last figure of each partial with pitch: 1 at 880 Hz, about 0.81 an octave higher,
    // so the first partial's 1.1 becomes about 0.89 there.
    double d = std::pow(880.0 / freq, 0.3);
    Strike(b, at,
           {{freq, 1.0, 1.1 * d},
            {freq * 2.76, 0.35, 0.45 * d},
            {freq * 5.40, 0.12, 0.22 * d},
            {freq * 8.93, 0.05, 0.1 * d}},
           gain, pan, rng, 0.0);
    NoiseBurst(b, at, 0.004, Filter::High, 5000, 0.7, 0.0002, 0.001, gain * 0.15, pan, rng);
}

void Vibes(Buffer& b, double at, double length, double freq, double gain, double pan) {
    long start = long(std::lround(at * b.rate)), n = long(length * b.rate);
    long release = std::min(n, long(0.08 * b.rate));
    double w = kTwoPi * freq / b.rate;
    for (long i = 0; i < n; ++i) {
        double t = double(i) / b.rate;
        // Tremolo swings the level between 0.7 and 1.0, 5.5 times a second, and so never boosts
        // the note.
        double trem = 1.0 - 0.3 * (0.5 + 0.5 * std::sin(kTwoPi * 5.5 * t));
        // The pitch is constant, so the phase can come directly from the sample index with no
        // running accumulator.
        double v = std::sin(w * i) * std::exp(-t / 2.2) + 0.22 * std::sin(4 * w * i) * std::exp(-t / 0.35) +
                   0.05 * std::sin(10 * w * i) * std::exp(-t / 0.08);
        double a = std::min(1.0, t / 0.002) * trem;
        if (n - i < release) a *= double(n - i) / release;
        b.Add(start + i, float(gain * a * v), pan);
    }
}

// Two layers: a body for the whole length, and a quiet one at 12 percent of the gain that is cut
// to 0.25 s at most, so it colours only the start of a long note.
void EPiano(Buffer& b, double at, double length, double freq, double gain, double pan) {
    FmTone(b, at, length, freq, 1.0, 1.8, 0.25, 0.35, 0.002, 1.3, gain, pan);
    FmTone(b, at, std::min(length, 0.25), freq, 14.0, 0.7, 0.0, 0.04, 0.001, 0.06, gain * 0.12, pan);
}

// Three harmonics at falling levels, with band noise centred an octave above the note for breath.
// The noise level follows the gain, so soft notes keep the same proportion of air.
void Flute(Buffer& b, double at, double length, double freq, double gain, double pan, Rng& rng) {
    Tone(b, at, length, freq, 0, 0, 0.06, 0, gain, pan, 5.0, 0.006);
    Tone(b, at, length, freq * 2, 0, 0, 0.08, 0, gain * 0.18, pan, 5.0, 0.006);
    Tone(b, at, length, freq * 3, 0, 0, 0.08, 0, gain * 0.07, pan, 5.0, 0.006);
    NoiseBurst(b, at, length, Filter::Band, freq * 2, 2.0, 0.05, 0.3, gain * 0.25, pan, rng);
}

// The pluck gives the string attack and the sine-like tone beneath it carries the weight. Their
// gains add up to 1.25 times the one passed in.
void Bass(Buffer& b, double at, double length, double freq, double gain, double pan, Rng& rng) {
    Pluck(b, at, length, freq, 0.3, gain * 0.7, pan, rng);
    Tone(b, at, length, freq, 0, 0, 0.006, 0.9, gain * 0.55, pan);
}

void Organ(Buffer& b, double at, double length, double freq, double gain, double pan) {
    // Pairs of harmonic number and level. The levels sum to 1.27, so peaks can exceed the
    // requested gain when the harmonics line up.
    const double bars[][2] = {{1, 0.6}, {2, 0.35}, {3, 0.2}, {4, 0.12}};
    for (auto& d : bars)
        Tone(b, at, length, freq * d[0], 0, 0, 0.01, 0, gain * d[1], pan, 6.5, 0.002);
}

void Kick(Buffer& b, double at, double gain) {
    Tone(b, at, 0.22, 115, 45, 0, 0.001, 0.12, gain, 0.0);
}

void Snare(Buffer& b, double at, double gain, double pan, Rng& rng) {
    Tone(b, at, 0.12, 200, 170, 0, 0.001, 0.04, gain * 0.5, pan);
    NoiseBurst(b, at, 0.18, Filter::Band, 3200, 0.6, 0.0005, 0.05, gain, pan, rng);
}

void Brush(Buffer& b, double at, double length, double gain, double pan, Rng& rng) {
    // Both envelope times are fractions of the length, so a stroke keeps its swelling shape at any
    // tempo; Drums passes 0.9 of a beat.
    NoiseBurst(b, at, length, Filter::Band, 3800, 0.6, length * 0.4, length * 0.4, gain, pan, rng);
}

void HiHat(Buffer& b, double at, double gain, bool open, double pan, Rng& rng) {
    NoiseBurst(b, at, open ? 0.3 : 0.06, Filter::High, 7000, 0.8, 0.0005, open ? 0.12 : 0.018, gain, pan,
               rng);
}

void Ride(Buffer& b, double at, double gain, double pan, Rng& rng) {
    NoiseBurst(b, at, 0.6, Filter::High, 5200, 0.7, 0.0005, 0.25, gain * 0.45, pan, rng);
    Strike(b, at, {{4150, 0.5, 0.3}, {5870, 0.3, 0.22}, {7630, 0.2, 0.15}, {3320, 0.2, 0.35}}, gain * 0.35,
           pan, rng);
}

void Crash(Buffer& b, double at, double gain, double pan, Rng& rng) {
    NoiseBurst(b, at, 1.6, Filter::High, 3500, 0.6, 0.001, 0.55, gain * 0.7, pan, rng);
    NoiseBurst(b, at, 1.2, Filter::Band, 6500, 0.8, 0.001, 0.4, gain * 0.4, pan, rng);
}

void Rim(Buffer& b, double at, double gain, double pan, Rng& rng) {
    Strike(b, at, {{1750, 0.8, 0.012}, {3300, 0.4, 0.007}, {520, 0.3, 0.015}}, gain, pan, rng);
}

void Shaker(Buffer& b, double at, double gain, double pan, Rng& rng) {
    NoiseBurst(b, at, 0.06, Filter::High, 6500, 0.8, 0.008, 0.02, gain, pan, rng);
}

void Timpani(Buffer& b, double at, double freq, double gain, Rng& rng) {
    Strike(b, at,
           {{freq, 1.0, 0.7}, {freq * 1.5, 0.5, 0.45}, {freq * 1.98, 0.35, 0.35}, {freq * 2.44, 0.2, 0.25}},
           gain, 0.0, rng);
    NoiseBurst(b, at, 0.04, Filter::Low, 400, 0.8, 0.001, 0.012, gain * 0.6, 0.0, rng);
}

void HandDrum(Buffer& b, double at, bool low, double gain, double pan, Rng& rng) {
    if (low) {
        Tone(b, at, 0.35, 105, 72, 0, 0.001, 0.15, gain, pan);
        NoiseBurst(b, at, 0.03, Filter::Low, 600, 0.8, 0.0005, 0.008, gain * 0.5, pan, rng);
    } else {
        Strike(b, at, {{540, 0.6, 0.04}, {1150, 0.4, 0.025}, {2300, 0.2, 0.012}}, gain, pan, rng, 0.03);
        NoiseBurst(b, at, 0.02, Filter::Band, 3200, 1.0, 0.0003, 0.005, gain * 0.6, pan, rng);
    }
}

void ElectricBell(Buffer& b, double at, double length, double freq, double gain, double pan, Rng& rng) {
    // The hammer hits 22 times a second: a length of 0.5 s gives 11 strikes, and anything too
    // short for one still gets a single strike. The last strike starts inside the length but may
    // ring beyond it.
    int strikes = std::max(1, int(length * 22));
    for (int i = 0; i < strikes; ++i)
        Strike(
            b, at + i / 22.0,
            {{freq, 1.0, 0.6}, {freq * 2.76, 0.5, 0.35}, {freq * 5.4, 0.25, 0.2}, {freq * 8.93, 0.1, 0.12}},
            gain * ((i & 1) ? 0.55 : 0.7), pan, rng, 0.0);
}

namespace {

struct Chord {
    int root = 0;            // pitch class
    std::vector<int> tones;  // intervals above the root, the chord's own
    std::vector<int> colour; // tensions the comping may add
};

// Reads a note letter and an optional accidental at s[i], and leaves i on the first character
// after them. The caller must have checked that the letter is A to G, since it indexes the table
// directly.
int PitchClass(const std::string& s, size_t& i) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    int pc = base[(s[i] - 'A') % 7];
    ++i;
    if (i < s.size() && s[i] == 'b')
        --pc, ++i;
    else if (i < s.size() && s[i] == '#')
        ++pc, ++i;
    // Adding 12 first keeps flats of C in range: Cb gives -1 and becomes 11, while B# gives 12 and
    // becomes 0.
    return (pc + 12) % 12;
}

// Splits a symbol into root and quality, then matches the quality exactly: "Bb7" is root 10 with
// quality "7". An unknown quality returns false with c.root already written, so c is usable only
// on true. Each accepted chord has at least three tones with the third, or the fourth for "sus",
// at index 1; BassLine and Voicing rely on that.
bool ParseChord(const std::string& s, Chord& c) {
    if (s.empty() || s[0] < 'A' || s[0] > 'G') return false;
    size_t i = 0;
    c.root = PitchClass(s, i);
    std::string q = s.substr(i);
    if (q == "maj7")
        c.tones = {0, 4, 7, 11}, c.colour = {14};
    else if (q == "maj9")
        c.tones = {0, 4, 7, 11}, c.colour = {14};
    else if (q == "6")
        c.tones = {0, 4, 7, 9}, c.colour = {14};
    else if (q == "" || q == "M")
        c.tones = {0, 4, 7}, c.colour = {14};
    else if (q == "m")
        c.tones = {0, 3, 7}, c.colour = {14};
    else if (q == "m7" || q == "m9")
        c.tones = {0, 3, 7, 10}, c.colour = {14};
    else if (q == "m6")
        c.tones = {0, 3, 7, 9}, c.colour = {14};
    else if (q == "7" || q == "9")
        c.tones = {0, 4, 7, 10}, c.colour = {14, 21};
    else if (q == "7b9")
        c.tones = {0, 4, 7, 10}, c.colour = {13};
    else if (q == "m7b5")
        c.tones = {0, 3, 6, 10}, c.colour = {14};
    else if (q == "dim7")
        c.tones = {0, 3, 6, 9}, c.colour = {};
    else if (q == "sus")
        c.tones = {0, 5, 7, 10}, c.colour = {14};
    else
        return false;
    return true;
}

struct Style {
    std::string name;
    double swing = 0.5; // where the off-beat eighth falls
    std::string lead = "vibes", comp = "epiano";
    std::vector<int> scale; // of the key
};

// Semitone offsets from the key; any name not listed gets major. Every scale holds 0, and
// ScaleStep needs at least one member to stop its search.
std::vector<int> ScaleFor(const std::string& name) {
    if (name == "minor") return {0, 2, 3, 5, 7, 8, 10};
    if (name == "dorian") return {0, 2, 3, 5, 7, 9, 10};
    if (name == "hijaz") return {0, 1, 4, 5, 7, 8, 10};
    if (name == "mixolydian") return {0, 2, 4, 5, 7, 9, 10};
    if (name == "blues") return {0, 3, 5, 6, 7, 10};
    return {0, 2, 4, 5, 7, 9, 11};
}

class Song {
public:
    // Parses everything up front and reports trouble through error. An early return on a bad chord
    // leaves m_ok false, so Render refuses the song.
    Song(const Params& p, std::string& error)
        : m_rng(uint32_t(p.Num("seed", 1))), m_style(p.Text("style", "swing")) {
        m_tempo = p.Num("tempo", 120);
        m_beat = 60.0 / m_tempo;
        m_key = int(p.Num("key", 60));
        // The fraction of a beat at which the off-beat eighth falls: 0.5 is straight and 0.64 is
        // close to a triplet feel. A "swing" parameter overrides the style's default.
        m_swing =
            p.Num("swing", m_style == "swing" || m_style == "ballad" || m_style == "shuffle" ? 0.64 : 0.5);
        m_lead = p.Text("lead", "vibes");
        m_comp = p.Text("comp", "epiano");
        m_scale = ScaleFor(p.Text("scale", "major"));
        m_leadLow = int(p.Num("leadlow", 65));
        m_leadHigh = int(p.Num("leadhigh", 84));
        std::stringstream ss(p.Text("chords", "C6|Am7|Dm7|G7"));
        std::string bar;
        // The chart has '|' between bars and '_' between chords sharing a bar, so "C6_Am7|G7" is
        // two bars, the first split into two beats each.
        while (std::getline(ss, bar, '|')) {
            std::vector<Chord> inBar;
            std::stringstream bs(bar);
            std::string sym;
            while (std::getline(bs, sym, '_')) {
                Chord c;
                if (!ParseChord(sym, c)) {
                    error = "bad chord \"" + sym + "\"";
                    return;
                }
                inBar.push_back(c);
            }
            // A bar with no text is dropped rather than kept as silence. This keeps each stored
            // bar non-empty, which ChordAt depends on when it takes the size minus one.
            if (!inBar.empty()) m_bars.push_back(inBar);
        }
        int bars = int(p.Num("bars", double(m_bars.size())));
        while (m_bars.size() < size_t(bars))
            m_bars.push_back(m_bars[m_bars.size() % std::max<size_t>(1, m_bars.size())]);
        m_bars.resize(size_t(bars));
        m_ok = !m_bars.empty();
        if (!m_ok) error = "no chords";
    }

    // The buffer is sized to whole bars of four beats: 4 bars at 120 BPM make 4 * 4 * 0.5 = 8 s.
    // Reordering the four layers would change the notes for a given seed, because they share
    // m_rng.
    bool Render(Buffer& out) {
        if (!m_ok) return false;
        out = Buffer(22050, m_bars.size() * 4 * m_beat, true);
        Drums(out);
        BassLine(out);
        Comping(out);
        Lead(out);
        Reverb(out, 0.45, 0.5, 0.12);
        // Level is set last, so that the reverb's contribution is counted in it.
        Normalize(out, 0.85);
        return true;
    }

private:
    // Seconds of an eighth-note position (bar, eighth 0..7), swung.
    double At(size_t bar, double beats) const {
        double whole = std::floor(beats), frac = beats - whole;
        // Exact comparison works because halves are represented exactly in a double. Any other
        // fraction passes through unswung.
        double swung = frac == 0.5 ? m_swing : frac;
        return (bar * 4 + whole + swung) * m_beat;
    }
    // Chords in a bar share its four beats equally: with two, beat 2 gives 2 / 2 = index 1. The
    // bar number wraps, so asking for the bar after the last one yields the first, which lets the
    // bass lead back into the loop.
    const Chord& ChordAt(size_t bar, double beat) const {
        const auto& cs = m_bars[bar % m_bars.size()];
        size_t i = size_t(beat / (4.0 / cs.size()));
        return cs[std::min(i, cs.size() - 1)];
    }
    // Finds the MIDI note of pitch class pc closest to target. Six semitones either way cover all
    // twelve classes, so a match exists for any pc in 0..11. A tie goes to the lower note: target
    // 60 with pc 6 gives 54, not 66.
    int Nearest(int target, int pc) const {
        int best = target, dist = 99;
        for (int m = target - 6; m <= target + 6; ++m)
            if (((m % 12) + 12) % 12 == pc && std::abs(m - target) < dist)
                best = m, dist = std::abs(m - target);
        return best;
    }
    bool InScale(int midi) const {
        // The second "+ 12" and "% 12" repair C++'s negative remainder: note 59 in key 60 is -1
        // and must read as 11.
        int pc = ((midi - m_key) % 12 + 12) % 12;
        return std::find(m_scale.begin(), m_scale.end(), pc) != m_scale.end();
    }
    bool IsChordTone(int midi, const Chord& c) const {
        int rel = ((midi - c.root) % 12 + 12) % 12;
        return std::find(c.tones.begin(), c.tones.end(), rel) != c.tones.end();
    }

    void Drums(Buffer& b) {
        for (size_t bar = 0; bar < m_bars.size(); ++bar) {
            if (m_style == "swing" || m_style == "ballad") {
                for (int beat = 0; beat < 4; ++beat) {
                    Ride(b, At(bar, beat), beat % 2 ? 0.24 : 0.19, 0.35, m_rng);
                    if (beat % 2 == 1) {
                        HiHat(b, At(bar, beat), 0.22, false, -0.35, m_rng);
                        // Beats 2 and 4 get the skipped ride note on the swung off-beat; the
                        // ballad leaves it out.
                        if (m_style == "swing") Ride(b, At(bar, beat + 0.5), 0.13, 0.35, m_rng);
                    }
                    Brush(b, At(bar, beat), m_beat * 0.9, 0.035, 0.0, m_rng);
                    Kick(b, At(bar, beat), 0.08);
                }
                if (m_rng.Uniform() < 0.3) Snare(b, At(bar, 3.5), 0.1, 0.1, m_rng); // a comping hit
            } else if (m_style == "bossa") {
                // A two-bar pattern in eighths. Even bars click on eighths 0, 3 and 6, odd bars on
                // 2 and 5, selected by the bar % 2 offset below.
                static const int rim[16] = {1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0};
                for (int s = 0; s < 8; ++s) {
                    // Computed as straight eighths, without going through At and its swing.
                    Shaker(b, (bar * 4 + s * 0.5) * m_beat, s % 2 ? 0.1 : 0.16, 0.4, m_rng);
                    if (rim[(bar % 2) * 8 + s]) Rim(b, (bar * 4 + s * 0.5) * m_beat, 0.35, -0.2, m_rng);
                }
                Kick(b, At(bar, 0), 0.35);
                Kick(b, At(bar, 1.5), 0.2);
                Kick(b, At(bar, 2), 0.35);
                Kick(b, At(bar, 3.5), 0.2);
            } else if (m_style == "arabic") {
                // Maqsum: dum tek . tek dum . tek .
                static const char* pat = "Dt.tD.t.";
                for (int s = 0; s < 8; ++s) {
                    double t = (bar * 4 + s * 0.5) * m_beat;
                    if (pat[s] == 'D')
                        HandDrum(b, t, true, 0.5, -0.1, m_rng);
                    else if (pat[s] == 't')
                        HandDrum(b, t, false, 0.35, 0.2, m_rng);
                    else if (m_rng.Uniform() < 0.4)
                        HandDrum(b, t, false, 0.12, 0.2, m_rng);
                }
                Shaker(b, At(bar, 0), 0.06, 0.4, m_rng);
            } else { // pop, shuffle
                for (int s = 0; s < 8; ++s)
                    HiHat(b, At(bar, s * 0.5), s % 2 ? 0.12 : 0.2, false, -0.3, m_rng);
                Kick(b, At(bar, 0), 0.5);
                Kick(b, At(bar, 2), 0.45);
                if (m_style == "shuffle") Kick(b, At(bar, 2.5), 0.3);
                Snare(b, At(bar, 1), 0.35, 0.05, m_rng);
                Snare(b, At(bar, 3), 0.35, 0.05, m_rng);
                // A small fill before the next group of four bars.
                if (bar % 4 == 3) Snare(b, At(bar, 3.5), 0.2, 0.05, m_rng);
            }
        }
    }

    // Builds the line note by note, with prev holding the last pitch in the walking, ballad and
    // bossa styles so that the next one is chosen near it. The arabic, pop and shuffle branches
    // ignore prev and place the root in a fixed octave.
    void BassLine(Buffer& b) {
        int prev = 36 + m_key % 12;
        for (size_t bar = 0; bar < m_bars.size(); ++bar) {
            auto note = [&](double beat, double beats, int midi, double g) {
                // Notes sound for 95 percent of their written length, leaving a small gap before
                // the next.
                Bass(b, At(bar, beat), beats * m_beat * 0.95, NoteFrequency(midi), g, 0.0, m_rng);
            };
            // Moves a note by octaves into 33..52. The range is wider than an octave, so lifting a
            // low note can't push it over the top and both loops settle.
            auto inRange = [](int m) {
                while (m < 33)
                    m += 12;
                while (m > 52)
                    m -= 12;
                return m;
            };
            if (m_style == "swing") {
                for (int beat = 0; beat < 4; ++beat) {
                    const Chord& c = ChordAt(bar, beat);
                    int midi;
                    // Beat 1 states the root. Beat 3 does so as well when the bar holds more than
                    // one chord, since a two-chord bar changes there.
                    if (beat == 0 || (beat == 2 && m_bars[bar].size() > 1)) {
                        midi = inRange(Nearest(prev, c.root));
                    } else if (beat == 3) {
                        // Approach the next chord's root from a step away.
                        const Chord& next = ChordAt(bar + 1, 0);
                        int target = inRange(Nearest(prev, next.root));
                        // One semitone away six times in ten, otherwise two, from either side. If
                        // the next root is 43 this plays 41, 42, 44 or 45. It is not folded again,
                        // so it may lie up to two semitones outside 33..52.
                        midi = target + (m_rng.Uniform() < 0.5 ? 1 : -1) * (m_rng.Uniform() < 0.6 ? 1 : 2);
                    } else {
                        // Index 0 is skipped, so the inner beats use the chord's other tones and
                        // leave the root to the strong beats.
                        int tone = c.tones[1 + m_rng.Int(int(c.tones.size()) - 1)];
                        // Shifting the search centre by a minor third up or down keeps the line
                        // moving instead of hovering around prev.
                        midi =
                            inRange(Nearest(prev + (m_rng.Uniform() < 0.5 ? 3 : -3), (c.root + tone) % 12));
                    }
                    note(beat, 1, midi, beat == 0 ? 0.9 : 0.75);
                    prev = midi;
                }
            } else if (m_style == "ballad" || m_style == "bossa") {
                for (size_t k = 0; k < 2; ++k) {
                    const Chord& c = ChordAt(bar, k * 2.0);
                    int root = inRange(Nearest(prev, c.root));
                    // The fifth goes above the root if it fits, otherwise below: root 45 gives 52,
                    // root 46 would give 53 and takes 41.
                    int fifth = inRange(root + 7 > 52 ? root - 5 : root + 7);
                    if (m_style == "bossa") {
                        note(k * 2.0, 1.5, root, 0.85);
                        note(k * 2.0 + 1.5, 0.5, fifth, 0.65);
                    } else {
                        note(k * 2.0, 1.9, root, 0.85);
                    }
                    // Remembers the root, not the fifth, so the next root is measured from this
                    // one.
                    prev = root;
                }
            } else if (m_style == "arabic") {
                const Chord& c = ChordAt(bar, 0);
                int root = inRange(36 + c.root);
                note(0, 1.5, root, 0.9);
                note(1.5, 0.5, root, 0.5);
                note(2, 1.0, root + 7 > 52 ? root - 5 : root + 7, 0.6);
                note(3, 1.0, root, 0.6);
            } else { // pop and shuffle: eighths on the root, a boogie walk in the shuffle
                // Semitones above the root, two eighths each on root, third and fifth, then the
                // sixth and flat seventh.
                static const int boogie[8] = {0, 0, 4, 4, 7, 7, 9, 10};
                for (int s = 0; s < 8; ++s) {
                    const Chord& c = ChordAt(bar, s * 0.5);
                    int root = inRange(36 + c.root);
                    // The shuffle lowers its major third by one on minor chords: Cm7 walks 36 36
                    // 39 39 43 43 45 46. Pop stays on the root and jumps an octave on the last
                    // eighth of each half bar.
                    int midi = m_style == "shuffle"
                                   ? root + boogie[s] - (c.tones[1] == 3 && boogie[s] == 4 ? 1 : 0)
                                   : root + ((s % 4 == 3) ? 12 : 0);
                    note(s * 0.5, 0.45, midi, s % 2 ? 0.55 : 0.75);
                }
            }
        }
    }

    // Leaves the root of a seventh chord to the bass and puts each voice within six semitones of
    // the centre, so successive chords move little. G7 around 60 takes B, F and A, which come out
    // sorted as 57, 59, 65. Only the first colour tone is used, reduced to within an octave.
    std::vector<int> Voicing(const Chord& c, int centre) const {
        // Shell voicing: third and seventh (or sixth), and a colour tone, around the centre.
        std::vector<int> rel = {c.tones.size() > 1 ? c.tones[1] : 4, c.tones.back()};
        if (!c.colour.empty()) rel.push_back(c.colour[0] % 12);
        if (c.tones.size() == 3) rel.push_back(7);
        std::vector<int> notes;
        for (int r : rel)
            notes.push_back(Nearest(centre, (c.root + r) % 12));
        std::sort(notes.begin(), notes.end());
        return notes;
    }

    void CompChord(Buffer& b, double at, double length, const Chord& c, double g) {
        for (int m : Voicing(c, 60)) {
            double f = NoteFrequency(m);
            if (m_comp == "epiano")
                EPiano(b, at, length, f, g, -0.3);
            else if (m_comp == "organ")
                Organ(b, at, length, f, g * 0.5, -0.3);
            else
                Pluck(b, at + m_rng.Range(0, 0.012), length + 0.2, f, 0.55, g, -0.3, m_rng);
        }
    }

    void Comping(Buffer& b) {
        for (size_t bar = 0; bar < m_bars.size(); ++bar) {
            if (m_style == "arabic") continue;
            std::vector<double> hits;
            if (m_style == "swing") {
                static const std::vector<std::vector<double>> rhythms = {
                    {0, 1.5}, {0.5, 2.5}, {1.5, 3}, {0, 2.5}, {1, 3.5}};
                hits = rhythms[size_t(m_rng.Int(int(rhythms.size())))];
            } else if (m_style == "ballad") {
                hits = {0, 2};
            } else if (m_style == "bossa") {
                hits = (bar % 2) ? std::vector<double>{0.5, 1.5, 3} : std::vector<double>{0, 1.5, 2.5, 3.5};
            } else {
                hits = {0.5, 1.5, 2.5, 3.5};
            }
            for (size_t i = 0; i < hits.size(); ++i) {
                // A chord lasts until the next hit, or to the bar line for the last one. The cap
                // below then shortens it: in swing, hits {0, 1.5} give 1.5 and 2.5 beats, both cut
                // to 1.2.
                double len = (i + 1 < hits.size() ? hits[i + 1] : 4.0) - hits[i];
                if (m_style != "ballad") len = std::min(len, m_style == "swing" ? 1.2 : 0.45);
                CompChord(b, At(bar, hits[i]), len * m_beat, ChordAt(bar, hits[i]),
                          m_style == "ballad" ? 0.14 : 0.16);
            }
        }
    }

    struct MotifNote {
        double beats;
        // The rest marker is safe from confusion with a real step because MakeMotif produces only
        // -2 to 2.
        int step; // scale steps from the note before; 99 is a rest
    };

    // Strings random rhythm cells together until the length is filled, and gives each note a
    // relative step instead of a pitch. That lets Lead replay the same motif from another starting
    // note and over other chords.
    std::vector<MotifNote> MakeMotif(double lengthBeats) {
        static const std::vector<std::vector<double>> cells = {{1, 0.5, 0.5, 1, 1}, {0.5, 0.5, 0.5, 0.5, 2},
                                                               {1.5, 0.5, 1, 1},    {2, 1, 1},
                                                               {0.5, 1, 0.5, 2},    {1, 1, 2}};
        std::vector<MotifNote> motif;
        double filled = 0;
        int direction = m_rng.Uniform() < 0.5 ? 1 : -1;
        while (filled < lengthBeats - 0.01) {
            const auto& cell = cells[size_t(m_rng.Int(int(cells.size())))];
            for (double d : cell) {
                // The 0.01 tolerance stops a rounding remainder from adding a sliver of a note.
                if (filled >= lengthBeats - 0.01) break;
                // The last note is trimmed to fit: at 6.5 of 7 beats, a one-beat note becomes half
                // a beat.
                d = std::min(d, lengthBeats - filled);
                // The direction usually persists, turning one time in four, so the melody runs in
                // lines rather than zigzags.
                if (m_rng.Uniform() < 0.25) direction = -direction;
                int step = direction * (m_rng.Uniform() < 0.7 ? 1 : 2);
                motif.push_back({d, motif.empty() ? 0 : step});
                filled += d;
            }
        }
        // A phrase breathes: the last note is held and followed by a rest.
        if (motif.size() > 2) motif.back().step = 99;
        return motif;
    }

    // Ringing instruments get extra time so that notes overlap, while flute and brass stop at the
    // written length. An unrecognised lead name is plucked.
    void PlayLead(Buffer& b, double at, double length, int midi, double g) {
        double f = NoteFrequency(midi);
        if (m_lead == "vibes")
            Vibes(b, at, length + 0.5, f, g, 0.25);
        else if (m_lead == "flute")
            Flute(b, at, length, f, g * 0.8, 0.25, m_rng);
        else if (m_lead == "epiano")
            EPiano(b, at, length + 0.2, f, g, 0.25);
        else if (m_lead == "glock")
            Glock(b, at, f, g * 0.8, 0.25, m_rng);
        else if (m_lead == "brass")
            Brass(b, at, length, f, g * 0.6, 0.25);
        else
            Pluck(b, at, length + 0.3, f, m_lead == "twang" ? 0.9 : 0.7, g, 0.25, m_rng);
    }

    // Counts scale notes, not semitones: in C major, 64 plus 2 steps passes 65 and lands on 67.
    // Zero steps returns the note untouched, even if it is off the scale.
    int ScaleStep(int midi, int steps) const {
        int dir = steps > 0 ? 1 : -1;
        for (int s = 0; s != steps; s += dir) {
            midi += dir;
            while (!InScale(midi))
                midi += dir;
        }
        return midi;
    }

    void Lead(Buffer& b) {
        // Phrases of two bars: A A' B A'' over every eight bars.
        std::vector<MotifNote> a = MakeMotif(7), bm = MakeMotif(7);
        // The opening pitch lies near the middle of the lead range: with the defaults the middle
        // is 74 and the nearest E is 76.
        int pitch = Nearest((m_leadLow + m_leadHigh) / 2, (m_key + 4) % 12);
        for (size_t phrase = 0; phrase * 2 < m_bars.size(); ++phrase) {
            // The third phrase in each group of four uses the second motif. pitch is not reset
            // between phrases, so repeats of the first motif start wherever the line has got to.
            const std::vector<MotifNote>& motif = (phrase % 4 == 2) ? bm : a;
            double beat = 0;
            size_t bar0 = phrase * 2;
            for (size_t i = 0; i < motif.size(); ++i) {
                const MotifNote& n = motif[i];
                size_t bar = bar0 + size_t(beat / 4);
                double inBar = std::fmod(beat, 4.0);
                // Ends a phrase that runs past the song, as happens with an odd number of bars. It
                // must precede ChordAt, which would wrap to the first bar's chord instead.
                if (bar >= m_bars.size()) break;
                if (n.step != 99) {
                    int step = n.step;
                    if (phrase % 4 == 3 && i == 0) step = 0;
                    int next = ScaleStep(pitch, step);
                    // At the top of the range the line turns back one step further than it tried
                    // to climb: in C major with limit 84, a step of 1 from 84 would reach 86, so
                    // it goes two steps down to 81.
                    if (next > m_leadHigh) next = ScaleStep(pitch, -std::abs(step) - 1);
                    if (next < m_leadLow) next = ScaleStep(pitch, std::abs(step) + 1);
                    const Chord& c = ChordAt(bar, inBar);
                    // True on the first and third beats of the bar.
                    bool strong = std::fmod(inBar, 2.0) < 0.01;
                    if (strong || n.beats >= 1.5 || !InScale(next)) {
                        // Long and strong notes sit on the chord.
                        int best = next, dist = 99;
                        for (int r : c.tones) {
                            int m = Nearest(next, (c.root + r) % 12);
                            if (std::abs(m - next) < dist) best = m, dist = std::abs(m - next);
                        }
                        next = best;
                    } else {
                        // A passing note must not rub a semitone against the chord.
                        for (int r : c.tones) {
                            int above = ((next - c.root - r) % 12 + 12) % 12;
                            // A distance of 1 or 11 means a semitone above or below this chord
                            // tone. Notes belonging to the chord are exempt, so the seventh of a
                            // maj7 may sit beside its root. F over C6 is one above E and is moved
                            // to E.
                            if ((above == 1 || above == 11) && !IsChordTone(next, c)) {
                                next = Nearest(next, (c.root + r) % 12);
                                break;
                            }
                        }
                    }
                    // Snapping to a chord tone can carry the note past the range, and two
                    // semitones of that are tolerated. std::clamp requires the lower bound not to
                    // exceed the upper, so leadlow must be at most leadhigh + 4.
                    pitch = std::clamp(next, m_leadLow - 2, m_leadHigh + 2);
                    double g = (strong ? 0.42 : 0.34) * m_rng.Range(0.9, 1.05);
                    PlayLead(b, At(bar, inBar), n.beats * m_beat * 0.95, pitch, g);
                }
                // Rests advance the position too, keeping later notes in their place.
                beat += n.beats;
            }
        }
    }

    // One generator for note choices and instrument noise alike, so an added draw anywhere shifts
    // everything after it.
    Rng m_rng;
    std::string m_style;
    double m_tempo = 120, m_beat = 0.5, m_swing = 0.5;
    int m_key = 60;
    std::string m_lead, m_comp;
    std::vector<int> m_scale;
    int m_leadLow = 65, m_leadHigh = 84;
    // One entry per bar, each with its chords in playing order.
    std::vector<std::vector<Chord>> m_bars;
    bool m_ok = false;
};

} // namespace

// error must be empty on entry: the constructor only ever sets it, and any text in it is taken as
// failure. When parsing fails, out is left untouched.
bool MakeSong(const Params& p, Buffer& out, std::string& error) {
    Song song(p, error);
    if (!error.empty()) return false;
    return song.Render(out);
}

} // namespace snd
