// The casino's eight computer characters drawn from templates: for each one
// its seated picture (the resting head, three blink shapes, eight mouth
// shapes, the body with the face open) and its mirror, the whole-figure
// animations of its habits and the six blackjack gestures, each with the
// tracks ("CDS ") that play them, all in its own archive "<Name>.prf".
#pragma once
#include "tools/mkdata/ShellArt.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mkdata::characterart {

// The cel size of every character picture: the figure above its plaque.
constexpr int CEL_W = 100;
constexpr int CEL_H = 84;

// Cels of a seated picture.
constexpr int SEATED_REST = 0;
constexpr int SEATED_FIRST_BLINK = 1;
constexpr int SEATED_FIRST_MOUTH = 4;
constexpr int SEATED_MOUTHS = 8;
constexpr int SEATED_BODY = 12;
constexpr int SEATED_CELS = 13;

// One track: its number and its pairs {cel, ticks}.
struct Track {
    int32_t number = 0;
    std::vector<uint8_t> bytes;
};

struct CharacterSet {
    int id = 0;
    std::string archive;
    std::vector<shellart::Picture> pictures;
    std::vector<Track> tracks;
};

// The eight casino characters, ids 13 to 20.
std::vector<CharacterSet> AllCharacters();

} // namespace mkdata::characterart
