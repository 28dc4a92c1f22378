// The computer characters' spoken lines as the speech step takes them: the
// line files data/speech/<key>.txt ("<SITUATION_KEY> <addressee> <index>
// <text>", the addressee "-" or another character's key), checked against
// the situation and instance tables, and the lip-sync track ("CDS ") made
// from a spoken line's phoneme timings. The mkdata step and the tests use it.
#pragma once
#include "tools/mkdata/Speech.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mkdata::lines {

// The mouth cel (4-11) of a phoneme of the synthesiser; 0 for silence.
uint8_t MouthCelOf(const std::string& phoneme);

// Pairs {cel, 60 Hz ticks} from the phonemes' starting samples: rounding
// carried so that the holds add up to the sound's length, equal neighbours
// merged, holds over 255 split, at most 512 pairs.
std::vector<uint8_t> MakeLipSyncTrack(const speech::Spoken& spoken);

// The ticks a sound of that many samples lasts, rounded.
int64_t TicksOf(int64_t samples, int rate);

struct CharacterLines {
    int character = 0;   // 13 to 20
    std::string key;     // "BARB"
    std::string archive; // "Barb.prf"
    std::string voice;   // its key in voices.txt: "barb"
    int possible = 0;    // lines its instances have room for
    int given = 0;       // lines its file gives
};

// The eight casino characters with their archives and voices.
std::vector<CharacterLines> CasinoCharacters();

// Reads one character's line file. A missing file gives no lines. A line
// doubled, for a situation, addressee or index that does not exist, or not
// of the form above is reported with file and line and answers false.
bool ReadCharacterLines(const fs::path& file, CharacterLines& who, std::vector<speech::Line>& out);

// The pronunciation table (data/speech/pronounce.txt): "<word> <spoken form>"
// per line, "#" comments. A missing file gives an empty table; a line without
// both parts or a word given twice is reported and answers false.
bool ReadPronunciations(const fs::path& file, std::map<std::string, std::string>& table);

// The text as the synthesiser is to say it: each whole word (a run of
// letters, matched with its case) found in the table gives way to its form.
std::string Pronounce(const std::string& text, const std::map<std::string, std::string>& table);

} // namespace mkdata::lines
