// The speech step: every spoken line of the data set (the dealers' phrases,
// the seat characters' lines) is synthesised at build time with espeak-ng from
// a text of ours, in the voice its speaker has in data/speech/voices.txt, and
// staged as a "CMP " sound in its archive; a line that moves a face gets its
// lip-sync track ("CDS ") from the synthesiser's phoneme timings beside it.
// Lines are rebuilt only when their text, their voice or the step changed,
// and are shared out over several processes.
#pragma once
#include "tools/mkdata/Mkdata.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mkdata::speech {

// One speaker's voice: an espeak-ng voice name (with its variant, "en-us+m3"),
// pitch and range 0-100, rate in words a minute, loudness as a peak 0-1.
struct Voice {
    std::string key;
    std::string name = "en-us";
    int pitch = 50;
    int range = 50;
    int rate = 160;
    int wordGap = 0; // extra pause between words, in units of 10 ms
    double peak = 0.8;
    std::string where; // file and line, for messages
};

// One line to say.
struct Line {
    std::string where; // file and line, for messages
    std::string archive;
    int32_t number = 0;
    std::string voice; // a key of voices.txt
    std::string text;
    bool lipSync = false; // stage a "CDS " track beside the sound
};

// A phoneme of a spoken line: its mnemonic and the sample it starts at.
struct Phoneme {
    std::string name;
    int64_t sample = 0;
};

// What the synthesiser made of a line: mono 16-bit samples at `rate`.
struct Spoken {
    int rate = 22050;
    std::vector<int16_t> samples;
    std::vector<Phoneme> phonemes;
};

// Reads the voices of data/speech/voices.txt; false after saying what is wrong where.
bool ReadVoices(const fs::path& file, std::map<std::string, Voice>& voices);

// Each kind of line registers a reader of its sources, which appends its lines.
using Source = std::function<bool(const Context&, std::vector<Line>&)>;
struct SourceRegistrar {
    SourceRegistrar(const char* name, Source source);
};

// The lip-sync track of a spoken line, the bytes of its "CDS " resource; set
// by the speakers whose faces move. Without one, no line gets a track.
using TrackMaker = std::function<std::vector<uint8_t>(const Spoken&)>;
struct TrackMakerRegistrar {
    explicit TrackMakerRegistrar(TrackMaker maker);
};

// Says one text in one voice: the samples trimmed of the synthesiser's
// silence at both ends and brought to the voice's peak. Call only in the
// process that builds (the synthesiser is set up once per process).
bool Speak(const Voice& voice, const std::string& text, Spoken& out, std::string& error);

// Reads a line file: "<number> <voice> <text>" per line, "#" comments; every
// line goes to the archive named by the file's "archive <name>" line.
bool ReadLineFile(const fs::path& file, std::vector<Line>& lines);

} // namespace mkdata::speech
