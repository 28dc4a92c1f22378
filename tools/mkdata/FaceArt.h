// The face maker's pictures made from templates: the 148 pieces a player
// builds a face from (torsos and their clothing, heads, eyes, brows, noses,
// mouths, hair, beards and glasses), each drawn inside the 100 x 84 face box
// at the place it takes on a face, and the catalogue that lists them; and
// the pictures of the face maker's dialog and of its save, load and
// save-over dialogs, each drawn where it stands in its dialog.
#pragma once
#include "tools/mkdata/ShellArt.h"

#include <string>
#include <vector>

namespace mkdata::faceart {

using shellart::Cel;
using shellart::Picture;

// The face archive that holds the pieces, the catalogue and the dialogs' pictures.
inline const char* const kArchive = "1000000.prf";
// The catalogue's "INI " resource in it.
constexpr int kCatalogueNumber = 1000009;

// The pieces, every picture of every kind.
std::vector<Picture> PartPictures();
// The catalogue: each kind's pieces, each torso's clothing.
std::string CatalogueText();
// The face maker's 32 pictures and the save dialogs' 12.
std::vector<Picture> DialogPictures();

// Shared by both files: the skin tones and the hair colours.
struct SkinTone {
    const char* base;
    const char* light;
    const char* shade;
    const char* deep;
    const char* blush;
};
const SkinTone& Skin(int tone);
struct HairColour {
    const char* base;
    const char* light;
    const char* dark;
};
const HairColour& Hair(int colour);

// An SVG text of w x h with the definitions and the body.
std::string Svg(int w, int h, const std::string& defs, const std::string& body);
// One picture of one SVG, trimmed, its cels the given cells of width w side by side.
Picture SheetPicture(int number, const std::string& svg, int w, int h, int cels, int originX = 0,
                     int originY = 0);

} // namespace mkdata::faceart
