// The casino's sound effects, each made from a recipe and its parameters
// (data/sound/effects.txt): struck modes for chips, coins, dice and bells,
// filtered noise for cards and machines, and short tunes for the wins.
#include "tools/mkdata/SoundSynth.h"

#include <cmath>
#include <functional>
#include <sstream>

namespace snd {

namespace {

// Builds each sound effect by mixing struck modes, noise bursts and tones into a Buffer at times
// given in seconds. MakeEffect finds a recipe by its text name, hands it the parameters and a
// seeded Rng, then runs what comes back through reverb, filter, fade and level. The Rng is passed
// by reference through the recipe and its helpers, so an added, dropped or moved random draw
// changes the later ones in that effect. Gains inside a recipe matter only relative to each other,
// because the peak is set at the end. Recipes for looping sounds must also make their ends meet,
// with LoopBed for steady noise and whole numbers of cycles or steps for the rest.
struct Note {
    std::vector<double> midi; // empty: a rest
    // Stays 1 when the text gives no ":beats", so "72" and "72:1" mean the same.
    double beats = 1;
};

// "72:1,76:0.5,r:1,60+64+67:2": notes (or chords joined by +) and their beats.
std::vector<Note> ParseSeq(const std::string& text) {
    // An empty text gives no notes at all, and SeqBeats then returns 0.
    std::vector<Note> notes;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        Note n;
        size_t colon = item.find(':');
        // Without a colon find returns npos, and substr then takes the whole item. "60+64+67:2"
        // leaves "60+64+67" here and 2 in beats.
        std::string pitches = item.substr(0, colon);
        if (colon != std::string::npos) n.beats = atof(item.c_str() + colon + 1);
        // Only the exact text "r" is spelled as a rest; anything else is read by atof, which
        // returns 0 for text that is not a number.
        if (pitches != "r") {
            std::stringstream ps(pitches);
            std::string p;
            while (std::getline(ps, p, '+'))
                if (!p.empty()) n.midi.push_back(atof(p.c_str()));
        }
        // Rests are kept in the list, with no pitches, because their beats still count in SeqBeats
        // and move PlaySeq on.
        notes.push_back(n);
    }
    return notes;
}

// Adds up the beats, rests included. Tune takes the length of its buffer and the place of its
// drums from this sum.
double SeqBeats(const std::vector<Note>& notes) {
    double b = 0;
    for (auto& n : notes)
        b += n.beats;
    return b;
}

// Turns a table of frequency ratios into real frequencies by multiplying each by f0; the other two
// numbers of a mode stay as they are. kCoin at 2900 gives 2900, 4669, 6757 and so on. It works on
// a copy, so the shared tables are never altered.
std::vector<Mode> Scaled(const std::vector<Mode>& modes, double f0) {
    std::vector<Mode> out = modes;
    for (auto& m : out)
        m.freq *= f0;
    return out;
}

// Frequencies here are absolute, as in kDie and kPlastic, so these tables go straight to Strike.
// kCoin, kWood and kSteel hold ratios starting at 1.0 and must pass through Scaled first.
const std::vector<Mode> kChip = {
    {2250, 1.0, 0.022}, {3650, 0.7, 0.016}, {4950, 0.45, 0.011}, {6400, 0.3, 0.008}, {640, 0.35, 0.010}};
const std::vector<Mode> kCoin = {
    {1.0, 1.0, 0.45}, {1.61, 0.7, 0.32}, {2.33, 0.55, 0.22}, {3.21, 0.4, 0.15}, {4.1, 0.25, 0.10}};
const std::vector<Mode> kDie = {
    {3100, 1.0, 0.012}, {4700, 0.6, 0.009}, {6900, 0.35, 0.006}, {1350, 0.3, 0.008}};
const std::vector<Mode> kWood = {{1.0, 1.0, 0.05}, {2.57, 0.55, 0.03}, {4.3, 0.25, 0.018}};
const std::vector<Mode> kPlastic = {
    {1900, 1.0, 0.010}, {3300, 0.6, 0.007}, {5200, 0.3, 0.005}, {800, 0.4, 0.008}};
const std::vector<Mode> kSteel = {{1.0, 1.0, 0.35}, {2.31, 0.6, 0.25}, {3.9, 0.45, 0.18}, {6.2, 0.3, 0.12}};

// One chip hitting another: the ringing modes and a 6 ms noise burst start at the same instant, so
// that the ear takes them as one contact. The other hit helpers here pair Strike and NoiseBurst in
// the same way.
void ChipClack(Buffer& b, double at, double gain, double pan, Rng& rng) {
    Strike(b, at, kChip, gain, pan, rng, 0.06);
    NoiseBurst(b, at, 0.006, Filter::Band, 4200, 1.2, 0.0003, 0.0015, gain * 0.8, pan, rng);
}

// f0 is the lowest partial of the coin, and the rest follow from kCoin, so a caller varies a coin
// by this one number.
void CoinClink(Buffer& b, double at, double f0, double gain, double pan, Rng& rng) {
    Strike(b, at, Scaled(kCoin, f0), gain, pan, rng, 0.03);
    NoiseBurst(b, at, 0.004, Filter::High, 5000, 0.8, 0.0002, 0.001, gain * 0.5, pan, rng);
}

// The centre frequency is drawn anew for each flick, between 2975 and 4025 for the default 3500,
// so a run of flicks does not sound like one sample repeated.
void CardFlick(Buffer& b, double at, double gain, double pan, Rng& rng, double freq = 3500) {
    NoiseBurst(b, at, 0.014, Filter::Band, freq * rng.Range(0.85, 1.15), 1.4, 0.001, 0.004, gain, pan, rng);
}

void CardSnap(Buffer& b, double at, double gain, double pan, Rng& rng) {
    NoiseBurst(b, at, 0.025, Filter::Low, 2600, 0.9, 0.0005, 0.006, gain, pan, rng);
    Strike(b, at, {{950, 0.35, 0.012}, {1900, 0.2, 0.006}}, gain * 0.5, pan, rng, 0.05);
}

void CardSwish(Buffer& b, double at, double gain, double pan, Rng& rng) {
    NoiseBurst(b, at, 0.1, Filter::Band, 1400, 0.9, 0.05, 0.03, gain, pan, rng, 5200);
}

void DiceHit(Buffer& b, double at, double gain, double pan, Rng& rng) {
    Strike(b, at, kDie, gain, pan, rng, 0.08);
    NoiseBurst(b, at, 0.012, Filter::Low, 500, 0.8, 0.0005, 0.004, gain * 0.9, pan, rng); // the felt
}

void WoodKnock(Buffer& b, double at, double f0, double gain, double pan, Rng& rng) {
    Strike(b, at, Scaled(kWood, f0), gain, pan, rng, 0.04);
    NoiseBurst(b, at, 0.008, Filter::Band, 2500, 1.0, 0.0003, 0.002, gain * 0.5, pan, rng);
}

// A heavy, low impact whose three modes are built from f0 on the spot: 115 gives 115, 253 and
// 586.5. The noise under it keeps its own frequency whatever f0 is.
void Thunk(Buffer& b, double at, double f0, double gain, double pan, Rng& rng) {
    Strike(b, at, {{f0, 1.0, 0.09}, {f0 * 2.2, 0.6, 0.05}, {f0 * 5.1, 0.3, 0.03}}, gain, pan, rng, 0.02);
    NoiseBurst(b, at, 0.03, Filter::Low, 700, 0.8, 0.0005, 0.01, gain * 0.7, pan, rng);
}

void Ratchet(Buffer& b, double at, double gain, double pan, Rng& rng) {
    NoiseBurst(b, at, 0.008, Filter::Band, 2800, 2.0, 0.0002, 0.0015, gain, pan, rng);
    Strike(b, at, {{1750, 0.4, 0.006}, {3900, 0.2, 0.004}}, gain * 0.6, pan, rng, 0.05);
}

// A tune: each note on the chosen voice, chords voiced as given.
void PlaySeq(Buffer& b, double at, const std::vector<Note>& seq, double beat, const std::string& voice,
             double gain, Rng& rng, double transpose = 0) {
    // t moves on by the written length of each note, whatever the voice does with it, so two
    // sequences started at the same time with the same beat stay in step.
    double t = at;
    for (const Note& n : seq) {
        double len = n.beats * beat;
        for (size_t i = 0; i < n.midi.size(); ++i) {
            // The transposition is added to the note number before the conversion to a frequency,
            // so it counts in semitones.
            double f = NoteFrequency(n.midi[i] + transpose);
            // Spreads a chord evenly from -0.3 to 0.3 in the order written: three notes sit at
            // -0.3, 0 and 0.3. A single note stays in the middle, and the size test also keeps it
            // from dividing by zero.
            double pan = n.midi.size() > 1 ? (double(i) / (n.midi.size() - 1) - 0.5) * 0.6 : 0.0;
            // Dividing by the square root of the note count keeps a chord about as loud as a
            // single note; each of three notes gets 0.577 of the gain.
            double g = gain / std::sqrt(double(n.midi.size()));
            // Brass, horn, synth and organ stop a little before the next note, so that repeated
            // notes stay apart, while vibes, epiano, pluck and bell ring on past it. A name not
            // listed here falls through to a plain Tone.
            if (voice == "brass")
                Brass(b, t, len * 0.95, f, g, pan);
            else if (voice == "glock")
                Glock(b, t, f, g, pan, rng);
            else if (voice == "vibes")
                Vibes(b, t, len + 0.6, f, g, pan);
            else if (voice == "epiano")
                EPiano(b, t, len + 0.3, f, g, pan);
            else if (voice == "pluck")
                Pluck(b, t, len + 0.4, f, 0.7, g, pan, rng);
            else if (voice == "horn")
                Tone(b, t, len * 0.9, f, 0, 3, 0.01, 1.5, g * 0.6, pan);
            else if (voice == "synth")
                Tone(b, t, len * 0.9, f, 0, 2, 0.005, 0.4, g * 0.7, pan, 5, 0.004);
            else if (voice == "bell")
                FmTone(b, t, len + 0.8, f, 3.5, 3.0, 0.2, 0.25, 0.002, 0.5, g, pan);
            else if (voice == "organ")
                Organ(b, t, len * 0.97, f, g, pan);
            else
                Tone(b, t, len * 0.9, f, 0, 0, 0.01, 0.5, g, pan);
        }
        // Outside the inner loop, so a rest, which plays nothing, still takes up its time.
        t += len;
    }
}

using Recipe = std::function<Buffer(const Params&, Rng&, int rate)>;

// A steady sound (a motor, air, a crowd) made into a seamless loop: drawn a
// little longer than the loop, its overhang is crossfaded into its start, so
// the last sample runs on into the first as in the sound itself.
Buffer LoopBed(int rate, double length, const std::function<void(Buffer&, double)>& draw) {
    // Seconds of extra sound for the crossfade, 1764 samples at a rate of 22050. The loop should
    // be longer than this, or its last samples would themselves be part of the blend.
    const double overlap = 0.08;
    Buffer raw(rate, length + overlap);
    // The callback must fill the whole length it is given, overhang included, since that end is
    // what gets blended into the start.
    draw(raw, length + overlap);
    Buffer out(rate, length, true);
    size_t n = out.Size(), w = raw.Size() - n;
    for (size_t i = 0; i < n; ++i) {
        out.left[i] = raw.left[i];
        out.right[i] = raw.right[i];
        if (i < w) {
            // The squares of the two weights add up to 1, which keeps the loudness of noise level
            // through the blend. At i = 0 the output is raw sample n alone, the one that follows
            // raw sample n - 1 at the end of the loop, so the seam has no jump.
            double x = double(i) / w, in = std::sin(x * 1.5707963), fade = std::cos(x * 1.5707963);
            out.left[i] = float(raw.left[i] * in + raw.left[n + i] * fade);
            out.right[i] = float(raw.right[i] * in + raw.right[n + i] * fade);
        }
    }
    return out;
}

// Chips dropped one after another, each after 0.5 to 1.2 of the spread and at 0.45 to 0.8 of the
// gain before it. With the defaults the last starts by 0.149 s in a buffer of 0.38 s, which leaves
// it room to ring.
Buffer Chips(const Params& p, Rng& rng, int rate) {
    int count = int(p.Num("count", 3));
    double spread = p.Num("spread", 0.06);
    Buffer b(rate, 0.2 + spread * count);
    double t = 0.005, g = 1.0;
    for (int i = 0; i < count; ++i) {
        ChipClack(b, t, g, rng.Range(-0.2, 0.2), rng);
        t += spread * rng.Range(0.5, 1.2);
        g *= rng.Range(0.45, 0.8);
    }
    return b;
}

Buffer ChipStack(const Params& p, Rng& rng, int rate) {
    int count = int(p.Num("count", 8));
    double length = p.Num("len", 0.4);
    Buffer b(rate, length + 0.15);
    for (int i = 0; i < count; ++i) {
        // The random factor multiplies the chip's place, so later chips stray further. Chip 4 of 8
        // over 0.4 s falls between 0.185 and 0.215 s. A count of 0 never reaches the division.
        double t = 0.005 + length * (double(i) / count) * rng.Range(0.9, 1.05);
        ChipClack(b, t, rng.Range(0.5, 1.0), rng.Range(-0.3, 0.3), rng);
    }
    return b;
}

Buffer Card(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 0.2);
    double pan = p.Num("pan", 0.0);
    // The slide comes first and the snap 0.085 s later, as the card lands. Deal repeats the same
    // timing for each of its cards.
    CardSwish(b, 0.0, 0.5 * p.Num("swish", 1.0), pan, rng);
    CardSnap(b, 0.085, 1.0, pan, rng);
    return b;
}

Buffer CardFlip(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 0.12);
    NoiseBurst(b, 0.0, 0.04, Filter::High, 2800, 0.8, 0.006, 0.012, 0.6, 0.1, rng);
    NoiseBurst(b, 0.035, 0.02, Filter::Low, 1900, 0.9, 0.0005, 0.004, 0.9, -0.05, rng);
    return b;
}

// Plays the riffle as a run of flicks, then places the sounds that end the shuffle relative to
// riffle, so that they follow it whatever its length. The last begins at riffle + 0.45, within the
// 0.7 s added to the buffer.
Buffer Shuffle(const Params& p, Rng& rng, int rate) {
    double riffle = p.Num("riffle", 0.8);
    int flicks = int(p.Num("flicks", 46));
    Buffer b(rate, riffle + 0.7);
    for (int i = 0; i < flicks; ++i) {
        double x = double(i) / flicks;
        // The squared term widens the gaps as the riffle goes on, from about 0.010 s to 0.024 s
        // with the defaults. Halfway, x = 0.5 gives 0.02 + 0.8 * 0.4 = 0.34 s. The 0.02 at the
        // front keeps the random shift of 0.004 from reaching below zero.
        double t = 0.02 + riffle * (x * 0.6 + 0.4 * x * x) + rng.Range(-0.004, 0.004);
        // Odd and even flicks come from opposite sides, as cards falling in turn from the two
        // halves.
        CardFlick(b, t, rng.Range(0.35, 0.8), (i & 1) ? 0.3 : -0.3, rng);
    }
    // The bridge: the two halves fall together, then the deck is squared.
    NoiseBurst(b, riffle + 0.03, 0.25, Filter::Band, 2000, 0.7, 0.06, 0.09, 0.45, 0.0, rng, 4200);
    WoodKnock(b, riffle + 0.33, 230, 0.5, 0.0, rng);
    CardSnap(b, riffle + 0.335, 0.6, 0.0, rng);
    WoodKnock(b, riffle + 0.45, 240, 0.35, 0.0, rng);
    return b;
}

Buffer Deck(const Params& p, Rng& rng, int rate) {
    int flicks = int(p.Num("flicks", 12));
    // The length is fixed while the snap moves with the flicks: 12 put it at 0.34 s. A much larger
    // count needs a longer buffer.
    Buffer b(rate, 0.6);
    for (int i = 0; i < flicks; ++i)
        CardFlick(b, 0.01 + i * 0.025, rng.Range(0.3, 0.6), -0.4 + 0.8 * i / flicks, rng);
    CardSnap(b, 0.04 + flicks * 0.025, 0.8, 0.3, rng);
    return b;
}

Buffer Deal(const Params& p, Rng& rng, int rate) {
    int cards = int(p.Num("cards", 3));
    Buffer b(rate, 0.2 + 0.16 * cards);
    for (int i = 0; i < cards; ++i) {
        // Deals from left to right: three cards sit at -0.4, 0 and 0.4. The max keeps a single
        // card from dividing by zero and leaves it at -0.4.
        double pan = -0.4 + 0.8 * i / std::max(1, cards - 1);
        CardSwish(b, i * 0.16, 0.4, pan, rng);
        CardSnap(b, i * 0.16 + 0.085, 0.9, pan, rng);
    }
    return b;
}

Buffer Dice(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 1.4);
    // Out of the hand, a tumble across the felt, off the back wall, and settling.
    DiceHit(b, 0.0, 0.5, 0.2, rng);
    DiceHit(b, 0.012, 0.35, -0.1, rng);
    // Five bounces, each gap 0.85 of the one before, take t from 0.16 to about 0.57 s.
    double t = 0.16, gap = 0.11;
    for (int i = 0; i < 5; ++i) {
        DiceHit(b, t, rng.Range(0.6, 0.9), rng.Range(-0.3, 0.3), rng);
        // The second die lands 0.01 to 0.03 s after the first and a little softer, so that two
        // dice are heard instead of one.
        DiceHit(b, t + rng.Range(0.01, 0.03), rng.Range(0.4, 0.7), rng.Range(-0.3, 0.3), rng);
        t += gap;
        gap *= 0.85;
    }
    // The wall is timed from where the tumble ended, not at a fixed time, so a change to the
    // bounces above moves everything after it.
    double wall = t + 0.02;
    WoodKnock(b, wall, p.Num("wall", 170), 1.0, 0.0, rng);
    DiceHit(b, wall, 1.0, 0.1, rng);
    DiceHit(b, wall + 0.015, 0.8, -0.1, rng);
    // The settling hits crowd together and fade at once: the gap shrinks by 0.72 and the gain by
    // 0.7 each time, so the seventh comes at about 0.92 s with a gain of 0.07.
    t = wall + 0.09;
    gap = 0.08;
    double g = 0.6;
    for (int i = 0; i < 7; ++i) {
        DiceHit(b, t, g, rng.Range(-0.2, 0.2), rng);
        t += gap;
        gap *= 0.72;
        g *= 0.7;
    }
    return b;
}

Buffer RouletteSpin(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 1.5);
    // Rounded to a whole number so that the sines below end where they began; a part turn would
    // make the level and the pan jump at the loop point.
    double turns = std::round(p.Num("turns", 3));
    Buffer b(rate, length, true);
    Buffer roll = LoopBed(rate, length, [&](Buffer& r, double len) {
        NoiseBurst(r, 0, len, Filter::Band, 1100, 0.6, 0.0, 100.0, 0.6, 0.0, rng);
        NoiseBurst(r, 0, len, Filter::Low, 400, 0.7, 0.0, 100.0, 0.5, 0.0, rng);
    });
    for (size_t i = 0; i < roll.Size(); ++i) {
        double x = double(i) / roll.Size();
        double am = 0.65 + 0.35 * std::sin(6.283185307 * turns * x); // the ball going round
        // Runs one radian ahead of the loudness, so the ball is not loudest at the moment it is
        // furthest to one side.
        double pan = 0.5 * std::sin(6.283185307 * turns * x + 1.0);
        b.left[i] += float(roll.left[i] * am * Buffer::PanLeft(pan));
        b.right[i] += float(roll.right[i] * am * Buffer::PanRight(pan));
    }
    // Eight ticks to a turn, spread evenly from time 0: 3 turns in 1.5 s give 24 ticks, 0.0625 s
    // apart. The last is one full step before the end, so the spacing carries on across the loop.
    int seams = int(turns * 8);
    for (int i = 0; i < seams; ++i)
        NoiseBurst(b, length * i / seams, 0.006, Filter::Band, 3000, 2.0, 0.0002, 0.0015, 0.12, 0.0, rng);
    return b;
}

Buffer RouletteDrop(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 1.6);
    NoiseBurst(b, 0.0, 0.55, Filter::Band, 1200, 0.7, 0.02, 0.25, 0.5, 0.0, rng, 700);
    // Written out by hand, in rising order and with gaps closing from 0.16 to 0.03 s, so the
    // rhythm is the same for every seed. The gain falls by a quarter at each hit, to about 0.13 at
    // the eighth.
    const double hits[] = {0.5, 0.66, 0.78, 0.86, 0.92, 0.96, 1.0, 1.03};
    double g = 1.0;
    for (double t : hits) {
        Strike(b, t, {{2100, 1.0, 0.02}, {3500, 0.6, 0.014}, {5300, 0.3, 0.009}, {900, 0.4, 0.015}}, g,
               rng.Range(-0.3, 0.3), rng, 0.06);
        g *= 0.75;
    }
    NoiseBurst(b, 1.05, 0.3, Filter::Band, 1600, 1.0, 0.01, 0.08, 0.2, 0.0, rng);
    Strike(b, 1.1, {{700, 0.5, 0.03}, {1500, 0.3, 0.02}}, 0.4, 0.0, rng);
    return b;
}

Buffer ReelSpin(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 1.0);
    // The parameter is a rate per second, so a longer loop gets more clicks at the same speed. int
    // drops any fraction.
    int clicks = int(p.Num("clicks", 24) * length);
    Buffer b = LoopBed(rate, length, [&](Buffer& r, double len) {
        Tone(r, 0, len, 105, 0, 2, 0.0, 0, 0.18, 0.0, 7, 0.01);
        NoiseBurst(r, 0, len, Filter::Band, 1300, 0.8, 0.0, 100.0, 0.12, 0.0, rng);
    });
    // Every third click is louder. A total that divides by three, such as 24, keeps that accent
    // regular across the loop point. The clicks are added after LoopBed so that the crossfade does
    // not double or soften them.
    for (int i = 0; i < clicks; ++i)
        Ratchet(b, length * i / clicks, (i % 3 == 0) ? 0.5 : 0.3, 0.0, rng);
    return b;
}

Buffer ReelStop(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 0.45);
    Thunk(b, 0.0, p.Num("pitch", 115), 1.0, 0.0, rng);
    Ratchet(b, 0.0, 0.8, 0.0, rng);
    // Three weaker clicks after the stop, at 0.05, 0.085 and 0.12 s, with gains of 0.25, 0.125 and
    // 0.083.
    for (int i = 0; i < 3; ++i)
        Ratchet(b, 0.05 + 0.035 * i, 0.25 / (i + 1), 0.0, rng);
    return b;
}

Buffer ReelShift(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 0.12);
    Ratchet(b, 0.0, 0.8, 0.0, rng);
    Thunk(b, 0.0, 300, 0.25, 0.0, rng);
    return b;
}

Buffer SlotArm(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 0.9);
    // The ratchet quickens as the arm comes down: eight clicks with gaps shrinking by 0.88 bring t
    // to about 0.32 s, and the thunk and the spring are timed from there.
    double t = 0.0, gap = 0.06;
    for (int i = 0; i < 8; ++i) {
        Ratchet(b, t, 0.5, 0.1, rng);
        t += gap;
        gap *= 0.88;
    }
    Thunk(b, t + 0.02, 95, 1.0, 0.0, rng);
    Tone(b, t + 0.03, 0.35, 190, 140, 0, 0.002, 0.12, 0.25, 0.0, 14, 0.03); // the spring
    return b;
}

Buffer CoinIn(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 0.9);
    double f0 = p.Num("pitch", 2900);
    NoiseBurst(b, 0.0, 0.06, Filter::Band, 4500, 1.5, 0.01, 0.02, 0.2, 0.0, rng); // the slot
    // Three clinks of nearly the same pitch, 2900, 2987 and 2842 by default, and each softer than
    // the last, read as one coin bouncing.
    CoinClink(b, 0.06, f0, 0.9, 0.0, rng);
    CoinClink(b, 0.16, f0 * 1.03, 0.5, 0.1, rng);
    CoinClink(b, 0.21, f0 * 0.98, 0.3, -0.1, rng);
    return b;
}

Buffer CoinsOut(const Params& p, Rng& rng, int rate) {
    int count = int(p.Num("count", 30));
    double length = p.Num("len", 1.6);
    Buffer b(rate, length + 0.7);
    for (int i = 0; i < count; ++i) {
        double x = double(i) / count;
        // The coins pour fast at first and thin out: with the defaults, coin 15 of 30 falls at 1.6
        // * 0.375 = 0.6 s, well before the middle.
        double t = length * (x * 0.5 + 0.5 * x * x) + rng.Range(0, 0.02);
        double f0 = rng.Range(2500, 3600);
        CoinClink(b, t, f0, rng.Range(0.3, 0.9), rng.Range(-0.5, 0.5), rng);
        if (rng.Uniform() < 0.35) Strike(b, t, Scaled(kSteel, 820), 0.15, 0.0, rng, 0.02); // the tray
    }
    return b;
}

Buffer CoinPing(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 0.8);
    CoinClink(b, 0.0, p.Num("pitch", 3300), 1.0, 0.0, rng);
    Glock(b, 0.0, NoteFrequency(p.Num("note", 96)), 0.5, 0.0, rng);
    return b;
}

Buffer CoinVanish(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 0.6);
    // The noise lasts 0.3 s and the clink comes at 0.28 s, just before it ends, so the two run
    // together.
    NoiseBurst(b, 0.0, 0.3, Filter::Band, 800, 1.2, 0.2, 0.05, 0.4, 0.0, rng, 6000);
    CoinClink(b, 0.28, 3100, 0.5, 0.0, rng);
    return b;
}

Buffer Bells(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 0.7);
    Buffer b(rate, length + 0.3);
    ElectricBell(b, 0.0, length, p.Num("pitch", 1250), 1.0, 0.0, rng);
    return b;
}

Buffer Tune(const Params& p, Rng& rng, int rate) {
    auto seq = ParseSeq(p.Text("seq", "72:1,76:1,79:1,84:2"));
    // Seconds per beat: a tempo of 160 gives 0.375 s.
    double beat = 60.0 / p.Num("tempo", 160);
    double tail = p.Num("tail", 1.0);
    bool loop = p.Num("loop", 0) != 0;
    // The first sequence alone sets the length; seq2 and the drums must fit within it. The default
    // five beats last 1.875 s plus a tail of 1 s. A loop gets no tail, because it has to come
    // round exactly on the beat.
    Buffer b(rate, SeqBeats(seq) * beat + (loop ? 0 : tail), loop);
    // The transposition applies to this sequence only; seq2 is played as written.
    PlaySeq(b, 0.0, seq, beat, p.Text("voice", "brass"), 1.0, rng, p.Num("transpose", 0));
    if (p.Has("seq2"))
        PlaySeq(b, 0.0, ParseSeq(p.Text("seq2", "")), beat, p.Text("voice2", "brass"), p.Num("gain2", 0.6),
                rng);
    std::string drum = p.Text("drum", "none");
    double beats = SeqBeats(seq);
    if (drum == "timpani") {
        Timpani(b, 0.0, NoteFrequency(p.Num("root", 48)), 0.8, rng);
        // "last" is the length of the final note in beats, so the second stroke falls on its
        // start: (5 - 2) * 0.375 = 1.125 s for the default tune. The cymbal is placed in the same
        // way.
        Timpani(b, (beats - p.Num("last", 2)) * beat, NoteFrequency(p.Num("root", 48)), 1.0, rng);
    } else if (drum == "snare") {
        // Two strokes to a beat, at 0.4 on the beat and 0.25 between. Steps of 0.5 are exact in
        // binary, so comparing fmod with 0 is reliable here.
        for (double t = 0; t < beats; t += 0.5)
            Snare(b, t * beat, 0.25 + 0.15 * (std::fmod(t, 1.0) == 0), 0.0, rng);
    } else if (drum == "cymbal") {
        Crash(b, (beats - p.Num("last", 2)) * beat, 0.6, 0.0, rng);
    } else if (drum == "loop") {
        // A kick on each beat and a snare half a beat later. For an even loop the sequence should
        // add up to whole beats.
        for (double t = 0; t < beats; t += 1) {
            Kick(b, t * beat, 0.5);
            Snare(b, (t + 0.5) * beat, 0.3, 0.0, rng);
        }
    }
    return b;
}

Buffer Applause(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 2.4);
    int people = int(p.Num("people", 28));
    Buffer b(rate, length + 0.3);
    for (int k = 0; k < people; ++k) {
        // Each person keeps one clapping speed, place and pitch throughout. The differing speeds
        // stop the claps from falling into a common beat.
        double rateHz = rng.Range(3.2, 5.0), pan = rng.Range(-0.8, 0.8), f = rng.Range(1000, 2600);
        double start = rng.Range(0.0, 0.25), stop = length - rng.Range(0.0, 0.6);
        for (double t = start; t < stop; t += (1.0 / rateHz) * rng.Range(0.9, 1.1)) {
            // Rises over the first 0.3 s, then falls from full to 0.2 over the last 0.4 s before
            // this person stops. A clap at 0.15 s has half its level.
            double swell = std::min(1.0, t / 0.3) * std::min(1.0, (stop - t) / 0.5 + 0.2);
            NoiseBurst(b, t, 0.02, Filter::Band, f, 0.8, 0.0005, 0.006, 0.35 * swell, pan, rng);
        }
    }
    if (p.Num("cheer", 1) != 0) {
        NoiseBurst(b, 0.05, length, Filter::Band, 700, 2.0, 0.2, 1.2, 0.25, -0.2, rng);
        NoiseBurst(b, 0.1, length, Filter::Band, 1500, 2.5, 0.25, 1.0, 0.15, 0.2, rng);
        for (int i = 0; i < 5; ++i) {
            double t = rng.Range(0.1, length * 0.6), f = rng.Range(500, 800);
            Tone(b, t, 0.5, f, f * 1.3, 1, 0.05, 0.3, 0.04, rng.Range(-0.5, 0.5), 6, 0.02); // a whoop
        }
    }
    return b;
}

Buffer Popper(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 2.2);
    NoiseBurst(b, 0.0, 0.08, Filter::Band, 1500, 0.6, 0.0003, 0.02, 1.0, 0.0, rng);
    Thunk(b, 0.0, 90, 0.6, 0.0, rng);
    NoiseBurst(b, 0.04, 1.2, Filter::High, 5000, 0.7, 0.05, 0.35, 0.2, 0.0, rng); // the paper falling
    // Parameters are held as text, hence the quotes. "cheer" is left unset, so Applause uses its
    // default of 1 and the cheer is heard as well.
    Params a;
    a.Set("len", "1.6");
    a.Set("people", p.Text("people", "16"));
    // A single draw seeds a generator of its own for the applause, so the popper's sequence moves
    // on by one step however many people clap.
    Rng r2(rng.Next());
    // Applause returns 1.6 + 0.3 = 1.9 s of sound, and starting it at 0.3 s fills the 2.2 s buffer
    // exactly.
    b.Mix(Applause(a, r2, rate), 0.3, 0.6);
    return b;
}

Buffer DrumRollCrash(const Params& p, Rng& rng, int rate) {
    double roll = p.Num("roll", 1.2);
    Buffer b(rate, roll + 1.6);
    // 28 strokes a second, growing from 0.12 towards 0.47 at the crash. A roll of 0 skips the
    // loop, and with it the division.
    for (double t = 0; t < roll; t += 1.0 / 28)
        Snare(b, t, 0.12 + 0.35 * t / roll, rng.Range(-0.1, 0.1), rng);
    Crash(b, roll, 1.0, 0.0, rng);
    Timpani(b, roll, NoteFrequency(43), 0.9, rng);
    Kick(b, roll, 0.8);
    return b;
}

Buffer Harp(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 2.6);
    const int scale[] = {0, 2, 4, 7, 9};
    double base = p.Num("root", 60);
    int notes = int(p.Num("notes", 15));
    for (int i = 0; i < notes; ++i) {
        // Integer division picks the octave and the remainder picks the step of the five-note
        // scale: i = 7 gives 60 + 12 + 4 = 76.
        double midi = base + 12 * (i / 5) + scale[i % 5];
        Pluck(b, i * 0.045, 1.6, NoteFrequency(midi), 0.8, 0.5, -0.6 + 1.2 * i / notes, rng);
    }
    // The closing chord waits for the run to end: 15 notes put it at 0.775 s, and its 1.8 s plucks
    // finish at 2.575 s in a buffer of 2.6 s. More notes would need a longer buffer.
    double t = notes * 0.045 + 0.1;
    for (double m : {base, base + 4, base + 7, base + 12, base + 16})
        Pluck(b, t, 1.8, NoteFrequency(m), 0.7, 0.45, 0.0, rng);
    return b;
}

Buffer SlideWhistle(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 1.0);
    Tone(b, 0.0, 0.6, 620, 1900, 0, 0.03, 0, 0.5, 0.0, 6, 0.01);
    NoiseBurst(b, 0.0, 0.6, Filter::Band, 1200, 1.0, 0.03, 2.0, 0.05, 0.0, rng, 3500);
    NoiseBurst(b, 0.62, 0.05, Filter::Band, 1800, 0.7, 0.0003, 0.012, 0.9, 0.0, rng); // pop
    return b;
}

Buffer Fireworks(const Params& p, Rng& rng, int rate) {
    int rockets = int(p.Num("rockets", 3));
    Buffer b(rate, 0.9 * rockets + 1.5);
    for (int i = 0; i < rockets; ++i) {
        // Rockets leave 0.8 s apart. Each bursts 0.5 s after launch and crackles from 0.55 to 1.25
        // s, so one is still crackling when the next goes up.
        double t = i * 0.8, pan = rng.Range(-0.6, 0.6);
        Tone(b, t, 0.5, rng.Range(900, 1300), rng.Range(2200, 3000), 0, 0.02, 0, 0.18, pan);
        NoiseBurst(b, t, 0.5, Filter::High, 3000, 0.7, 0.05, 2.0, 0.08, pan, rng);
        NoiseBurst(b, t + 0.5, 0.4, Filter::Low, 900, 0.7, 0.0005, 0.12, 1.0, pan, rng);
        Thunk(b, t + 0.5, 60, 0.6, pan, rng);
        for (int c = 0; c < 25; ++c)
            NoiseBurst(b, t + 0.55 + rng.Range(0, 0.7), 0.01, Filter::High, 4000, 0.7, 0.0002, 0.002,
                       rng.Range(0.05, 0.25), rng.Range(-0.8, 0.8), rng);
    }
    return b;
}

Buffer Twinkle(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 1.0);
    Buffer b(rate, length, true);
    const int scale[] = {0, 2, 4, 7, 9};
    int notes = int(p.Num("notes", 8));
    for (int i = 0; i < notes; ++i) {
        // Picks a step of the scale and one of two octaves at random. Any such picks sound well
        // together in this scale, so no note depends on the one before it.
        double midi = p.Num("root", 84) + scale[rng.Int(5)] + 12 * rng.Int(2);
        Glock(b, length * i / notes, NoteFrequency(midi), rng.Range(0.3, 0.6), rng.Range(-0.6, 0.6), rng);
    }
    // Two shakes for each bell note: the louder, even ones fall together with the notes and the
    // softer ones midway between.
    for (int i = 0; i < notes * 2; ++i)
        Shaker(b, length * i / (notes * 2), (i & 1) ? 0.08 : 0.15, 0.0, rng);
    return b;
}

Buffer Click(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 0.09);
    double f = p.Num("pitch", 1400);
    NoiseBurst(b, 0.0, 0.005, Filter::Band, 3200, 1.5, 0.0002, 0.0012, 0.7, 0.0, rng);
    Strike(b, 0.0, {{f, 0.6, 0.006}, {f * 2.3, 0.3, 0.004}}, 0.8, 0.0, rng);
    // The release, 0.035 s after the press, at about half the strength and 0.8 of the pitch, so
    // that one click is heard as down and up.
    NoiseBurst(b, 0.035, 0.004, Filter::Band, 2600, 1.5, 0.0002, 0.001, 0.4, 0.0, rng);
    Strike(b, 0.035, {{f * 0.8, 0.5, 0.005}}, 0.4, 0.0, rng);
    return b;
}

Buffer Beep(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 0.1);
    Tone(b, 0.0, p.Num("len", 0.05), p.Num("pitch", 1760), 0, 0, 0.002, 0.05, 0.6, 0.0);
    NoiseBurst(b, 0.0, 0.004, Filter::Band, 3000, 1.5, 0.0002, 0.001, 0.3, 0.0, rng);
    return b;
}

Buffer Typing(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 0.07);
    Strike(b, 0.0, {{1900, 0.6, 0.008}, {3300, 0.4, 0.005}, {380, 0.5, 0.012}}, 0.8, 0.0, rng, 0.05);
    NoiseBurst(b, 0.0, 0.006, Filter::Band, 2500, 1.2, 0.0002, 0.0015, 0.6, 0.0, rng);
    NoiseBurst(b, 0.018, 0.01, Filter::Low, 1500, 0.8, 0.0003, 0.003, 0.3, 0.0, rng);
    return b;
}

Buffer Bill(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 1.0);
    // The motor and the paper noise both run for 0.7 s, and the closing thunk follows at 0.72 s,
    // once they have stopped.
    Tone(b, 0.0, 0.7, 95, 125, 2, 0.05, 0, 0.35, 0.0, 21, 0.03);
    NoiseBurst(b, 0.0, 0.7, Filter::Band, 1200, 1.0, 0.1, 2.0, 0.15, 0.0, rng, 2200);
    Thunk(b, 0.72, 140, 0.6, 0.0, rng);
    Ratchet(b, 0.72, 0.4, 0.0, rng);
    return b;
}

Buffer KenoBlower(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 2.0);
    Buffer b = LoopBed(rate, length, [&](Buffer& r, double len) {
        NoiseBurst(r, 0.0, len, Filter::Low, 900, 0.7, 0.0, 100.0, 0.5, 0.0, rng);
        NoiseBurst(r, 0.0, len, Filter::Band, 2200, 0.8, 0.0, 100.0, 0.1, 0.0, rng);
    });
    // A rate per second, as in ReelSpin: 26 over 2 s makes 52 knocks. They fall at random times on
    // top of the finished loop, so the crossfade leaves them alone.
    int balls = int(p.Num("balls", 26) * length);
    for (int i = 0; i < balls; ++i)
        Strike(b, rng.Range(0, length), kPlastic, rng.Range(0.08, 0.3), rng.Range(-0.5, 0.5), rng, 0.15);
    return b;
}

Buffer Puck(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 0.25);
    Strike(b, 0.0, kPlastic, 0.9, 0.0, rng, 0.05);
    NoiseBurst(b, 0.03, 0.03, Filter::Low, 600, 0.8, 0.0005, 0.008, 0.6, 0.0, rng);
    return b;
}

Buffer GateBell(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 1.3);
    Buffer b(rate, length + 1.0);
    ElectricBell(b, 0.0, length, 980, 0.8, 0.0, rng);
    // The gates open 0.05 s before the bell stops, so that no gap opens between them, and the
    // extra second of buffer lets the steel ring out.
    Strike(b, length - 0.05, Scaled(kSteel, 240), 1.0, 0.0, rng, 0.03); // the gates open
    Thunk(b, length - 0.05, 80, 0.7, 0.0, rng);
    return b;
}

Buffer Crowd(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 3.0);
    Buffer b(rate, length, true);
    const double bands[] = {350, 700, 1300, 2400};
    // Each band of noise has its own swell and place, so the murmur shifts in colour instead of
    // rising and falling as a whole.
    for (int k = 0; k < 4; ++k) {
        Buffer layer = LoopBed(rate, length, [&](Buffer& r, double len) {
            NoiseBurst(r, 0.0, len, Filter::Band, bands[k], 1.5, 0.0, 100.0, 0.5, 0.0, rng);
        });
        // A whole number of cycles brings each swell back to its starting level at the loop point;
        // the phase can then be anything.
        double cycles = 1 + rng.Int(3), phase = rng.Uniform() * 6.28, pan = rng.Range(-0.5, 0.5);
        for (size_t i = 0; i < layer.Size(); ++i) {
            double x = double(i) / layer.Size();
            double am = 0.75 + 0.25 * std::sin(6.283185307 * cycles * x + phase);
            b.left[i] += float(layer.left[i] * am * Buffer::PanLeft(pan));
            b.right[i] += float(layer.right[i] * am * Buffer::PanRight(pan));
        }
    }
    return b;
}

Buffer Hooves(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 2.5);
    int strides = int(p.Num("strides", 6));
    int horses = int(p.Num("horses", 8));
    Buffer b(rate, length, true);
    // The loop holds a whole number of strides, so the gait repeats evenly when it comes round.
    // 2.5 s and 6 strides give about 0.417 s each.
    double stride = length / strides;
    for (int h = 0; h < horses; ++h) {
        // Drawn once per horse: the offset shifts all its strides together, which keeps its own
        // rhythm regular while the horses stay out of step with each other.
        double offset = rng.Uniform() * stride, pan = rng.Range(-0.7, 0.7), g = rng.Range(0.4, 1.0);
        for (int s = 0; s < strides; ++s)
            for (int f = 0; f < 4; ++f) {
                // The four feet land 0.13 of a stride apart, about 0.054 s with the defaults, and
                // the rest of the stride is a pause, which gives the beat of a gallop.
                double t = offset + s * stride + f * stride * 0.13 + rng.Range(-0.005, 0.005);
                NoiseBurst(b, t, 0.03, Filter::Low, 450, 0.8, 0.001, 0.015, g * 0.7, pan, rng);
                Strike(b, t, {{110, 0.6, 0.04}, {240, 0.3, 0.02}}, g * 0.5, pan, rng, 0.1);
            }
    }
    return b;
}

Buffer Engine(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 2.0);
    double from = p.Num("from", 40), to = p.Num("to", 110);
    bool pass = p.Num("pass", 0) != 0;
    Buffer b(rate, length + 0.2);
    // Firing pulses through a body resonance; the pitch follows the revs.
    Biquad body = Biquad::BandPass(rate, 350, 1.5), lp = Biquad::LowPass(rate, 1400);
    // Counts cycles and is built up sample by sample. Working out frequency times time instead
    // would make the wave jump as f changes. The two filters also carry their state from sample to
    // sample, so they are made once, outside the loop.
    double phase = 0;
    for (size_t i = 0; i < size_t(length * rate); ++i) {
        double x = double(i) / (length * rate);
        // A passing car drops from 1.15 to 0.8 of "to", 126.5 to 88 by default, and "from" is not
        // used. Otherwise the revs climb quickly and then level off: halfway they are at about 86
        // of the way from 40 to 110.
        double f = pass ? to * (1.15 - 0.35 * x) : from + (to - from) * std::pow(x, 0.6);
        phase += f / rate;
        // On for the first 15 percent of each cycle, one pulse per firing.
        double pulse = (phase - std::floor(phase)) < 0.15 ? 1.0 : 0.0;
        double v = lp.Run(body.Run(pulse + 0.2 * rng.Noise())) * 2.5 + 0.3 * std::sin(6.283185 * phase);
        // Fades in over the first tenth and out over the last eighth, so that neither end clicks.
        double env = std::min(1.0, x * 10) * std::min(1.0, (1 - x) * 8);
        // Loudest at x = 0.45, just before the pan crosses the middle, and down to about a third
        // at either end, as for a car that comes and goes.
        if (pass) env *= 0.3 + 0.7 * std::exp(-std::pow((x - 0.45) * 3.5, 2));
        double pan = pass ? -0.8 + 1.6 * x : 0.0;
        b.Add(long(i), float(v * env * Buffer::PanLeft(pan)), float(v * env * Buffer::PanRight(pan)));
    }
    return b;
}

Buffer Screech(const Params& p, Rng& rng, int rate) {
    double length = p.Num("len", 0.55);
    Buffer b(rate, length + 0.1);
    NoiseBurst(b, 0.0, length, Filter::Band, 2400, 5.0, 0.02, 0.4, 0.9, 0.0, rng, 1900);
    Tone(b, 0.0, length, 1900, 1650, 1, 0.02, 0.5, 0.15, 0.0, 37, 0.02);
    return b;
}

Buffer Horn(const Params& p, Rng& rng, int rate) {
    // Each beep is two tones a major third apart, 415 and about 523 by default, followed by 0.08 s
    // of silence. No random draw is made, so the seed has no effect; the Rng is there only to fit
    // the Recipe signature.
    int beeps = int(p.Num("beeps", 1));
    double len = p.Num("len", 0.35);
    Buffer b(rate, beeps * (len + 0.08) + 0.1);
    for (int i = 0; i < beeps; ++i) {
        double t = i * (len + 0.08);
        Tone(b, t, len, p.Num("pitch", 415), 0, 3, 0.01, 0, 0.4, 0.0);
        Tone(b, t, len, p.Num("pitch", 415) * 1.26, 0, 3, 0.01, 0, 0.3, 0.0);
    }
    (void)rng;
    return b;
}

Buffer CarCrash(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 1.8);
    Thunk(b, 0.0, 55, 1.0, 0.0, rng);
    NoiseBurst(b, 0.0, 0.4, Filter::Low, 1200, 0.7, 0.0005, 0.1, 0.9, 0.0, rng);
    // Six pieces of steel, each at its own pitch, all struck in the first quarter of a second; the
    // glass below is spread until 0.85 s and so outlasts the impact.
    for (int i = 0; i < 6; ++i)
        Strike(b, rng.Range(0, 0.25), Scaled(kSteel, rng.Range(180, 500)), 0.5, rng.Range(-0.5, 0.5), rng,
               0.05);
    for (int i = 0; i < 60; ++i) // glass
        Strike(b, 0.05 + rng.Range(0, 0.8),
               {{rng.Range(3000, 8000), 1.0, 0.03}, {rng.Range(6000, 9500), 0.5, 0.02}},
               rng.Range(0.05, 0.25), rng.Range(-0.8, 0.8), rng);
    return b;
}

Buffer Register(const Params&, Rng& rng, int rate) {
    Buffer b(rate, 1.2);
    // The order tells the story: keys at 0, 0.04 and 0.08 s, the drawer at 0.14, the bell at 0.15,
    // and then two coins.
    for (int i = 0; i < 3; ++i)
        Ratchet(b, i * 0.04, 0.5, 0.0, rng);          // the keys
    Thunk(b, 0.14, 160, 0.7, 0.0, rng);               // the drawer
    ElectricBell(b, 0.15, 0.06, 2100, 0.8, 0.0, rng); // ka-ching
    CoinClink(b, 0.2, 3200, 0.4, 0.2, rng);
    CoinClink(b, 0.26, 2900, 0.3, -0.2, rng);
    return b;
}

Buffer DrumPattern(const Params& p, Rng& rng, int rate) {
    // "D" low stroke, "t" high stroke, "." rest; one step each.
    std::string pattern = p.Text("pattern", "D.t.t.D.t...D.t.");
    // A step is a quarter of a beat, 0.125 s at 120.
    double step = 60.0 / p.Num("tempo", 120) / 4;
    // Each character takes a step, rests at the end included, so the default 16 make a loop of
    // exactly 2 s. Dropping a final "." would shorten the loop and shift its beat.
    Buffer b(rate, step * pattern.size(), true);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'D')
            HandDrum(b, i * step, true, 0.9, -0.1, rng);
        else if (pattern[i] == 't')
            HandDrum(b, i * step, false, 0.6, 0.15, rng);
        else if (pattern[i] == 'k')
            HandDrum(b, i * step, false, 0.3, 0.15, rng);
    }
    return b;
}

Buffer Shimmer(const Params& p, Rng& rng, int rate) {
    Buffer b(rate, 1.4);
    double root = p.Num("root", 74);
    const int steps[] = {0, 1, 4, 5, 7, 8, 11, 12}; // a bright, exotic scale
    // Eight notes, 0.06 s apart, climb one octave from the root while moving from left to right.
    // The count must match the table of steps.
    for (int i = 0; i < 8; ++i)
        FmTone(b, i * 0.06, 0.9, NoteFrequency(root + steps[i]), 2.0, 2.5, 0.3, 0.2, 0.003, 0.35, 0.35,
               -0.5 + i / 8.0);
    NoiseBurst(b, 0.0, 0.6, Filter::High, 6000, 0.7, 0.2, 0.2, 0.08, 0.0, rng);
    return b;
}

// The names that a recipe can be asked for by. A new effect function is out of reach until it has
// an entry here, and the key need not match the function: "rouletteball" calls RouletteDrop. The
// table is built on the first call and kept from then on.
const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> recipes = {
        {"applause", Applause},
        {"beep", Beep},
        {"bells", Bells},
        {"bill", Bill},
        {"card", Card},
        {"cardflip", CardFlip},
        {"carcrash", CarCrash},
        {"chips", Chips},
        {"chipstack", ChipStack},
        {"click", Click},
        {"coinin", CoinIn},
        {"coinping", CoinPing},
        {"coinsout", CoinsOut},
        {"coinvanish", CoinVanish},
        {"crowd", Crowd},
        {"deal", Deal},
        {"deck", Deck},
        {"dice", Dice},
        {"drumpattern", DrumPattern},
        {"drumroll", DrumRollCrash},
        {"engine", Engine},
        {"fireworks", Fireworks},
        {"gatebell", GateBell},
        {"harp", Harp},
        {"hooves", Hooves},
        {"horn", Horn},
        {"kenoblower", KenoBlower},
        {"popper", Popper},
        {"puck", Puck},
        {"reelshift", ReelShift},
        {"reelspin", ReelSpin},
        {"reelstop", ReelStop},
        {"register", Register},
        {"rouletteball", RouletteDrop},
        {"roulettespin", RouletteSpin},
        {"screech", Screech},
        {"shimmer", Shimmer},
        {"shuffle", Shuffle},
        {"slidewhistle", SlideWhistle},
        {"slotarm", SlotArm},
        {"tune", Tune},
        {"twinkle", Twinkle},
        {"typing", Typing},
    };
    return recipes;
}

} // namespace

// The names come out in alphabetical order, because std::map keeps its keys sorted.
std::vector<std::string> EffectRecipes() {
    std::vector<std::string> names;
    for (auto& r : Recipes())
        names.push_back(r.first);
    return names;
}

// Makes one effect and finishes it. For an unknown recipe it sets error, returns false and leaves
// out as it was; on success error is not touched.
bool MakeEffect(const std::string& recipe, const Params& p, Buffer& out, std::string& error) {
    auto it = Recipes().find(recipe);
    if (it == Recipes().end()) {
        error = "unknown recipe \"" + recipe + "\"";
        return false;
    }
    int rate = int(p.Num("rate", 22050));
    // The seed defaults to 1, not to the clock, so a recipe's random sequence starts from the same
    // point on each run.
    Rng rng(uint32_t(p.Num("seed", 1)));
    out = it->second(p, rng, rate);
    double wet = p.Num("reverb", 0.08);
    // A "reverb" of 0 turns it off. It comes before the fade, so that the fade also takes in the
    // end of the reverb.
    if (wet > 0) Reverb(out, p.Num("room", 0.3), 0.4, wet);
    // Filters only when the parameter is given, so the 8000 here never comes into use.
    if (p.Has("lowpass")) LowPassAll(out, p.Num("lowpass", 8000));
    // Brings the end to silence to avoid a click, over 0.02 s or a quarter of a very short sound:
    // 0.07 s gets 0.0175 s. A loop is left out, since a fade would leave a dip each time it comes
    // round.
    if (!out.loop) FadeOut(out, std::min(0.02, out.Seconds() / 4));
    // Comes last because the reverb, the filter and the fade can each change the peak.
    Normalize(out, p.Num("peak", 0.8));
    return true;
}

} // namespace snd
