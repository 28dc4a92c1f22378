// The speech step (Speech.h): voices, line files, synthesis with libespeak-ng,
// and the staging of each line's sound and track.
#include "tools/mkdata/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace mkdata::speech {

namespace {

// Raise when the way lines are made changes, so that all are made again.
const char* const SPEECH_RULES = "speech rules 2";

// The list lives inside a function because registrars fill it during static initialisation, and
// the order of that between source files is not fixed. The first caller constructs the list, so a
// registrar in another file can never push into a vector that does not exist yet.
std::vector<std::pair<std::string, Source>>& Sources() {
    static std::vector<std::pair<std::string, Source>> sources;
    return sources;
}

// Empty until a TrackMakerRegistrar sets it, so callers test it as a bool before calling it;
// calling an empty std::function throws.
TrackMaker& TheTrackMaker() {
    static TrackMaker maker;
    return maker;
}

std::string Where(const fs::path& file, int line) {
    return file.string() + ":" + std::to_string(line);
}

// The words of a line without its comment.
std::vector<std::string> Words(std::string line) {
    // The cut is made at the first '#' wherever it stands, so a spoken text cannot contain one: "7
    // anna Table #5" is read as "7 anna Table".
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::vector<std::string> words;
    // Extraction splits on runs of any whitespace, which also drops tabs and a carriage return at
    // the line's end. The original spacing is lost, and ReadLineFile joins the words again with
    // single spaces.
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Hands each line of a file that has words (comments cut off) to `line` with its place;
// false when the file cannot be read or any line was refused.
template <typename Each> bool EachLine(const fs::path& file, Each line) {
    std::ifstream in(file);
    if (!in) {
        fprintf(stderr, "%s: cannot read\n", file.c_str());
        return false;
    }
    // A refused line sets the result to false but does not stop the loop, so one run reports all
    // the bad lines of a file.
    bool ok = true;
    int n = 0;
    for (std::string text; std::getline(in, text);) {
        // Blank and comment lines are counted too, so that the reported place matches the line in
        // an editor.
        ++n;
        const std::vector<std::string> words = Words(text);
        if (!words.empty() && !line(Where(file, n), words)) ok = false;
    }
    return ok;
}

// Accepts the text only when all of it is a decimal number within lo to hi, both included. The
// empty text needs its own test, since strtol gives 0 for it and stops at the terminator, just as
// after a valid number. `out` is left alone on failure.
bool ParseInt(const std::string& text, long lo, long hi, long& out) {
    char* end = nullptr;
    long v = strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || v < lo || v > hi) return false;
    out = v;
    return true;
}

// ---------------------------------------------------------------- synthesis

struct Capture {
    std::vector<int16_t> samples;
    std::vector<Phoneme> phonemes;
    // Must hold the synthesiser's rate before synthesis starts, because OnSynth uses it to turn
    // event times into sample positions.
    int rate = 22050;
};

// The line being said; a block of samples may come without any event that names it.
Capture* g_pCapture = nullptr;

// Called by espeak-ng while espeak_Synth runs, possibly many times for one text, so both events
// and samples are appended. `wav` is null in the closing call, which carries no sound. Returning 0
// tells the synthesiser to go on; 1 would stop it.
int OnSynth(short* wav, int count, espeak_EVENT* events) {
    Capture* capture = g_pCapture;
    for (espeak_EVENT* e = events; capture && e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type == espeakEVENT_PHONEME) {
            // The event's name field is 8 bytes and has no terminator when full; the ninth byte
            // stays zero and ends the string.
            char name[9] = {};
            memcpy(name, e->id.string, 8);
            // Event positions are in milliseconds: 250 ms at 22050 Hz gives 250 * 22050 / 1000 =
            // 5512. The product is taken in 64 bits, as an int would overflow after about 97
            // seconds of speech.
            capture->phonemes.push_back({name, int64_t(e->audio_position) * capture->rate / 1000});
        }
    }
    if (capture && wav && count > 0) capture->samples.insert(capture->samples.end(), wav, wav + count);
    return 0;
}

// The synthesiser of this process: set up on first use.
int SynthesiserRate() {
    static int rate = 0;
    if (rate == 0) {
        // Phoneme events must be asked for here or OnSynth would get none for the lip-sync. With
        // DONT_EXIT, missing data comes back as a negative rate instead of ending the process.
        // That rate is kept, so a failed start is not tried again and Speak reports it for each
        // line.
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                 espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
        if (rate > 0) espeak_SetSynthCallback(&OnSynth);
    }
    return rate;
}

// Makes one line from text to staged files. False means the caller must not commit the line's
// stamp, so the next run tries it again.
bool BuildLine(const Context& ctx, const Line& line, const Voice& voice) {
    Spoken spoken;
    std::string error;
    const fs::path folder = ctx.Staging(line.archive);
    const std::string base = std::to_string(line.number);
    // The voices' breath draws from the C library's generator: seeded by the
    // line, each line sounds the same whichever process makes it and after
    // whatever it made before.
    srand(unsigned(line.number));
    if (!Speak(voice, line.text, spoken, error)) {
        fprintf(stderr, "%s: line %d: %s\n", line.where.c_str(), line.number, error.c_str());
        return false;
    }
    std::vector<uint8_t> sound = MakeCmpResource(spoken.samples.data(), spoken.samples.size());
    if (!WriteFileAtomic(folder / (base + ".CMP"), sound.data(), sound.size())) return false;
    // Without a registered maker the line is staged as sound alone. Describe tests the same
    // condition, so registering a maker later makes these lines anew.
    if (line.lipSync && TheTrackMaker()) {
        std::vector<uint8_t> track = TheTrackMaker()(spoken);
        if (!WriteFileAtomic(folder / (base + ".CDS"), track.data(), track.size())) return false;
    }
    if (ctx.verbose)
        printf("mkdata: speech %s %d (%.2f s)\n", line.archive.c_str(), line.number,
               double(spoken.samples.size()) / spoken.rate);
    return true;
}

// Joins what shapes a line's output into one text for its stamp; a difference in any part makes
// the line again. The library's version is included, so a new espeak-ng remakes everything.
// Archive and number are absent because they are in the stamp's name. A new setting in Voice that
// affects the sound must be added here.
std::string Describe(const Line& line, const Voice& voice) {
    std::ostringstream o;
    o << SPEECH_RULES << "|" << espeak_Info(nullptr) << "|" << voice.name << "|" << voice.pitch << "|"
      << voice.range << "|" << voice.rate << "|" << voice.wordGap << "|" << voice.peak << "|" << line.text
      << "|" << (line.lipSync && TheTrackMaker() ? "track" : "sound");
    return o.str();
}

// Reads and checks all sources first, then finds the outdated lines, makes them in several
// processes, and last removes files that no line accounts for. A failure returns before the later
// stages, so nothing is removed after a failed build.
bool Run(const Context& ctx) {
    std::map<std::string, Voice> voices;
    if (!ReadVoices(ctx.source / "speech" / "voices.txt", voices)) return false;
    std::vector<Line> lines;
    bool ok = true;
    for (auto& [name, source] : Sources())
        if (!source(ctx, lines)) {
            fprintf(stderr, "mkdata: speech: the %s could not be read\n", name.c_str());
            ok = false;
        }
    // One number once per archive, and every voice known.
    std::map<std::pair<std::string, int32_t>, std::string> seen;
    for (const Line& l : lines) {
        // emplace keeps the first entry, so the message for a duplicate can point to where the
        // number was first given. The key is the pair, so two archives may use the same number.
        auto [it, fresh] = seen.emplace(std::pair{l.archive, l.number}, l.where);
        if (!fresh) {
            fprintf(stderr, "%s: line %d is already given at %s\n", l.where.c_str(), l.number,
                    it->second.c_str());
            ok = false;
        }
        if (!voices.count(l.voice)) {
            fprintf(stderr, "%s: no voice \"%s\" in voices.txt\n", l.where.c_str(), l.voice.c_str());
            ok = false;
        }
    }
    if (!ok) return false;

    // The code that makes the lines is part of every line's source.
    std::string code;
    // The whole text of both files goes into each stamp, so any edit to them, even to a comment,
    // makes all lines again.
    for (const char* file : {"tools/mkdata/SpeechStep.cpp", "zellib/platform/ImaAdpcm.cpp"}) {
        std::ifstream f(ctx.source.parent_path() / file, std::ios::binary);
        code += std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::vector<size_t> todo;
    std::vector<Stamp> stamps;
    stamps.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        stamps.emplace_back(ctx, "speech/" + l.archive + "/" + std::to_string(l.number));
        // operator[] would insert a default voice for an unknown key, but the check above has
        // already refused those, so this is a plain lookup.
        stamps.back().AddText(Describe(l, voices[l.voice]));
        stamps.back().AddText(code);
        const fs::path sound = ctx.Staging(l.archive) / (std::to_string(l.number) + ".CMP");
        // The file is tested as well as the stamp, so a staged sound that was deleted is made
        // again although its sources are unchanged.
        if (!stamps.back().UpToDate() || !fs::exists(sound)) todo.push_back(i);
    }
    auto buildShare = [&](size_t first, size_t step) {
        bool good = true;
        for (size_t k = first; k < todo.size(); k += step) {
            const Line& l = lines[todo[k]];
            if (BuildLine(ctx, l, voices[l.voice]))
                stamps[todo[k]].Commit();
            else
                good = false;
        }
        return good;
    };
    if (!ShareOutInProcesses(todo.size(), 6, buildShare)) return false;
    if (ctx.verbose && !todo.empty())
        printf("mkdata: speech: %zu of %zu lines made\n", todo.size(), lines.size());

    // Lines no longer given leave their archives.
    std::map<std::string, std::set<std::string>> now;
    for (const Line& l : lines) {
        // These names must match the ones BuildLine writes, or fresh files would count as
        // unlisted. A line that no longer asks for lip-sync loses its old track this way.
        now[l.archive].insert(std::to_string(l.number) + ".CMP");
        if (l.lipSync && TheTrackMaker()) now[l.archive].insert(std::to_string(l.number) + ".CDS");
    }
    for (auto& [archive, names] : now)
        if (!RemoveUnlisted(ctx, "speech-files-" + archive, ctx.Staging(archive), names)) return false;
    return true;
}

Registrar registrar("speech", 45, &Run);

// The dealers' phrases, one file for all of them.
SourceRegistrar dealers("dealers' phrases", [](const Context& ctx, std::vector<Line>& lines) {
    return ReadLineFile(ctx.source / "speech" / "dealers.txt", lines);
});

} // namespace

SourceRegistrar::SourceRegistrar(const char* name, Source source) {
    Sources().push_back({name, std::move(source)});
}

TrackMakerRegistrar::TrackMakerRegistrar(TrackMaker maker) {
    // There is one maker for all lines; a later registration replaces an earlier one.
    TheTrackMaker() = std::move(maker);
}

// Settings may come in any order, and those left out keep the defaults of Voice: "anna en-us+m3
// pitch=60 peak=80" gives pitch 60, peak 0.8 and rate 160.
bool ReadVoices(const fs::path& file, std::map<std::string, Voice>& voices) {
    return EachLine(file, [&](const std::string& where, const std::vector<std::string>& words) {
        Voice v;
        v.key = words[0];
        v.where = where;
        bool good = words.size() >= 2;
        if (good) v.name = words[1];
        for (size_t i = 2; good && i < words.size(); ++i) {
            const size_t eq = words[i].find('=');
            const std::string key = words[i].substr(0, eq),
                              value = eq == std::string::npos ? "" : words[i].substr(eq + 1);
            long number = 0;
            // The range check is part of each condition, so a value out of range falls through to
            // the last else like an unknown key. A word without '=' has an empty value, which
            // ParseInt refuses.
            if (key == "pitch" && ParseInt(value, 0, 100, number))
                v.pitch = int(number);
            else if (key == "range" && ParseInt(value, 0, 100, number))
                v.range = int(number);
            else if (key == "rate" && ParseInt(value, 80, 450, number))
                v.rate = int(number);
            else if (key == "gap" && ParseInt(value, 0, 100, number))
                v.wordGap = int(number);
            else if (key == "peak" && ParseInt(value, 10, 100, number))
                v.peak = number / 100.0;
            else
                good = false;
        }
        if (!good) {
            fprintf(stderr,
                    "%s: expected <key> <espeak voice> [pitch=0-100] [range=0-100] [rate=80-450] "
                    "[gap=0-100] [peak=10-100]\n",
                    where.c_str());
            return false;
        }
        if (!voices.emplace(v.key, v).second) {
            fprintf(stderr, "%s: the voice \"%s\" is given twice\n", where.c_str(), v.key.c_str());
            return false;
        }
        return true;
    });
}

bool ReadLineFile(const fs::path& file, std::vector<Line>& lines) {
    // `archive` outlives the single lines: it applies to all that follow until another archive
    // line replaces it. "7 anna Place your bets" becomes number 7, voice "anna", text "Place your
    // bets". lipSync stays false, so a source that wants tracks must set it on its lines.
    std::string archive;
    return EachLine(file, [&](const std::string& where, const std::vector<std::string>& words) {
        if (words[0] == "archive") {
            if (words.size() != 2) {
                fprintf(stderr, "%s: expected archive <file name>\n", where.c_str());
                return false;
            }
            archive = words[1];
            return true;
        }
        long number = 0;
        if (words.size() < 3 || !ParseInt(words[0], 1, INT32_MAX, number)) {
            fprintf(stderr, "%s: expected <number> <voice> <text>\n", where.c_str());
            return false;
        }
        if (archive.empty()) {
            fprintf(stderr, "%s: no archive named before the first line\n", where.c_str());
            return false;
        }
        Line l;
        l.where = where;
        l.archive = archive;
        l.number = int32_t(number);
        l.voice = words[1];
        for (size_t i = 2; i < words.size(); ++i)
            l.text += (i > 2 ? " " : "") + words[i];
        lines.push_back(l);
        return true;
    });
}

// `out` is written only once all checks have passed, so a failed call leaves it as it was.
bool Speak(const Voice& voice, const std::string& text, Spoken& out, std::string& error) {
    const int rate = SynthesiserRate();
    if (rate <= 0) {
        error = "espeak-ng could not start (is its data installed?)";
        return false;
    }
    // BuildLine hands the samples on without their rate, so a different rate has to be refused
    // here.
    if (rate != 22050) {
        error = "espeak-ng speaks at " + std::to_string(rate) + " Hz; the sounds are 22,050 Hz";
        return false;
    }
    if (espeak_SetVoiceByName(voice.name.c_str()) != EE_OK) {
        error = "espeak-ng has no voice \"" + voice.name + "\"";
        return false;
    }
    // These settings stay in the synthesiser between calls, so each is set for every text;
    // otherwise a line would depend on the voice spoken before it. Volume is fixed, since the
    // voice's loudness is applied by the gain below.
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakRANGE, voice.range, 0);
    espeak_SetParameter(espeakWORDGAP, voice.wordGap, 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    Capture capture;
    capture.rate = rate;
    g_pCapture = &capture;
    // Phonemes in [[ ]] come only from the pronunciation table.
    const bool said = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                   espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr) == EE_OK &&
                      espeak_Synchronize() == EE_OK;
    // Cleared before any return, because `capture` is a local and a later callback must not find a
    // pointer to it.
    g_pCapture = nullptr;
    if (!said) {
        error = "espeak-ng could not say it";
        return false;
    }
    // The synthesiser's own silence at both ends goes; 30 ms are kept before
    // and 60 ms after, so that the first sound is not clipped.
    const std::vector<int16_t>& s = capture.samples;
    const int threshold = 300;
    size_t first = 0, last = s.size();
    // Samples below about one percent of full scale count as silence. If none is louder, `first`
    // reaches the end and the text is reported as unsaid.
    while (first < s.size() && std::abs(s[first]) < threshold)
        ++first;
    while (last > first && std::abs(s[last - 1]) < threshold)
        --last;
    if (first >= last) {
        error = "espeak-ng said nothing";
        return false;
    }
    // 30 ms are 661 samples at 22050 Hz. The comparison comes first because size_t would wrap
    // below zero: a start at 500 becomes 0, one at 2000 becomes 1339.
    first = first > size_t(rate * 3 / 100) ? first - size_t(rate * 3 / 100) : 0;
    last = std::min(s.size(), last + size_t(rate * 6 / 100));
    int peak = 1;
    for (size_t i = first; i < last; ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    // The loudest kept sample lands on the voice's peak: with peak 0.8 and a loudest sample of
    // 10000 the gain is about 2.62, which brings it to 26214.
    const double gain = voice.peak * 32767.0 / peak;
    out.rate = rate;
    out.samples.clear();
    for (size_t i = first; i < last; ++i)
        out.samples.push_back(int16_t(std::clamp(std::lround(s[i] * gain), -32767l, 32767l)));
    out.phonemes.clear();
    for (const Phoneme& p : capture.phonemes) {
        Phoneme q = p;
        // Phoneme positions count from the untrimmed start, so the cut is subtracted: with first
        // at 1339, sample 5512 becomes 4173. Phonemes in the removed silence are kept and moved to
        // the nearest end.
        q.sample = std::clamp<int64_t>(p.sample - int64_t(first), 0, int64_t(out.samples.size()));
        out.phonemes.push_back(q);
    }
    return true;
}

} // namespace mkdata::speech
