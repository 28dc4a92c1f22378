// The named numbers of the data set, read from the data set's own sources:
// the labels of the texts in data/strings/, the names of the pictures in
// data/art/manifest.txt and data/art/made.txt, of the sounds and songs in
// data/sound/ and of the fonts in data/fonts/fonts.txt. The dataids tool turns
// them into the header data/DataIds.h that the code uses instead of literals.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dataids {

namespace fs = std::filesystem;

// What a name stands for; the prefix of its name says the same.
enum class Kind : char {
    Text = 'T',    // STR_   a message of the message table
    Picture = 'P', // PIC_   a "TEX " picture (count: a run of numbers)
    Sound = 'S',   // SND_   a sound effect
    Song = 'M',    // SONG_  a music loop
    Font = 'F',    // FONT_  a font number of the engine's font table
};

struct Entry {
    std::string name;
    Kind kind = Kind::Text;
    int32_t number = 0;
    int32_t count = 1;  // pictures of made.txt may name a run of numbers
    std::string source; // the source file, relative to the data folder
    int line = 0;
};

// Reads every source under dataDir. Errors ("<file>:<line>: <what>") are
// added to errors; an entry in error is left out.
std::vector<Entry> ReadSources(const fs::path& dataDir, std::vector<std::string>* errors);

// The header of named constants, and the table of every entry for the test
// that checks them against the built data set.
std::string HeaderText(const std::vector<Entry>& entries);
std::string TableText(const std::vector<Entry>& entries);

} // namespace dataids
