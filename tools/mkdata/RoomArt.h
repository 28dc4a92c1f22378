// The pictures of the shell's rooms that are made from templates, frame by
// frame: the fourteen win animations with their overlays, the fifteen pieces
// of confetti, and the frames of the intro movie. Each picture is one SVG text
// per cel; the room-art step renders them with the same code as the drawn
// pictures of data/art/ and packs the intro's frames, soundtrack and header
// into the movie file.
#pragma once
#include "data/DataIds.h"
#include "tools/mkdata/ShellArt.h"

#include <string>
#include <vector>

namespace mkdata::roomart {

using shellart::Cel;
using shellart::Picture;

// The movie: its file (a staging folder of its own), size, speed and length.
constexpr const char* kMovieArchive = "intro.dmv";
// The movie fills the picture, as the rooms do; its frames are drawn at half
// that size and rendered at twice it.
constexpr int kMovieWidth = 640;
constexpr int kMovieHeight = 480;
constexpr int kMovieFramesPerSecond = 10;
constexpr int kMovieFrames = 50;

// PIC_WIN_GOLD_RAYS to PIC_WIN_STARBURST: the animations and their overlays.
std::vector<Picture> WinAnimations();
// PIC_CONFETTI and the pieces after it: seven cels each.
std::vector<Picture> Confetti();
// TEX 1 of the movie file: one cel per frame.
Picture IntroFrames();

std::vector<Picture> AllPictures();

// The soundtrack's recipe for the sound synthesiser (a "tune"), key=value words.
std::string IntroSoundtrackRecipe();

} // namespace mkdata::roomart
