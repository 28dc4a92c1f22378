// The shell's pictures made from templates: card faces of every deck design,
// jokers, card backs, table felts with their previews, and the stock portraits.
// Each picture is one or more SVG texts and the cels cut from them; the art
// step renders them with the same code as the drawn pictures of data/art/.
#pragma once
#include "tools/mkdata/Mkdata.h"

#include <map>
#include <string>
#include <vector>

namespace mkdata::shellart {

struct Cel {
    std::string file;               // one of the picture's SVG texts
    int x = 0, y = 0, w = 0, h = 0; // part of the rendered file; w 0 for all of it
    // The cel's own origin in place of the picture's (the floor's hotspots
    // each stand at their object).
    bool hasOrigin = false;
    int originX = 0, originY = 0;
};

struct Picture {
    int number = 0;
    std::string archive;
    bool trim = true;
    int originX = 0, originY = 0;
    std::vector<Cel> cels;                   // one loop
    std::map<std::string, std::string> svgs; // file name -> SVG text
};

// The card size at the tables, and the margin around a card for its shadow.
constexpr int CARD_W = 72;
constexpr int CARD_H = 96;
constexpr int CARD_PAD = 7;

// Card faces: for a per-card design the 52 pictures base + suit offset (spades
// 0, clubs 13, diamonds 26, hearts 39) + (ace 0, else rank - 1); for a
// whole-deck design one picture of 52 cels ((suit - 1) x 13 + rank - 2).
std::vector<Picture> CardFaces(int design);
bool IsWholeDeckDesign(int design);
const std::vector<int>& DeckDesigns();
// The twelve jokers from the joker base, two per design.
std::vector<Picture> Jokers(int jokerBase);
// PIC_CARD_BACKS and the ones after it.
std::vector<Picture> CardBacks();
// PIC_FELTS, their previews PIC_FELT_PREVIEWS and PIC_FELT_PREVIEW_RANDOM,
// the preview of a random felt.
std::vector<Picture> Backgrounds();
// The stock portraits of the shell's lists (shell/ShellPictureTables.h) and
// the casino's own: cel 0 the resting face, 1 to 8 idle frames, 9 the body.
std::vector<Picture> Portraits();

// One card drawn 72 x 96 at (0, 0), for the pictures other steps make: a face
// of the design (rank 2-14, suit 1-4), or back `index` of PIC_CARD_BACKS with
// the defs its SVG needs (they hold the shadow filter "sh" as well).
std::string CardFaceBody(int design, int rank, int suit);
std::string CardBackBody(int index);
std::string CardBackDefs(int index);

// A suit's pip (suit 1-4) of the given size, centred at (cx, cy).
std::string SuitPip(int suit, double cx, double cy, double size, const char* colour);
// A dialog's background w x h in the shell's look (the face, the 28-pixel
// title band with its gold rules, the etched inner frame, an etched line over
// the buttons at y `etch` where there is one), for the pictures other steps make.
Picture DialogBackground(int number, const char* archive, const char* file, int w, int h, int etch = 0);
// A push button's four looks w x h in the dialogs' look, with a label of its
// own (labelSize pixels, the buttons' ink) where one is given.
Picture PushButtonPicture(int number, const char* archive, const char* file, int w, int h, bool ring,
                          const char* label, int labelSize);

// A number for an SVG attribute, at most two decimals and no trailing zeros.
std::string N(double v);
// The opening tag of an SVG of w x h pixels.
std::string SvgOpen(int w, int h);

// The small chrome buttons' four looks (normal, pressed, disabled, hover):
// the face's gradient from top to bottom, and the frame.
struct ButtonLook {
    const char* top;
    const char* bottom;
    const char* frame;
};
extern const ButtonLook kButtonLooks[4];

// One line of data/credits.txt: its kind (title, line, heading, role, name,
// cast, gap, closing) and text; a cast line's second column in `second`.
struct CreditsEntry {
    std::string kind, text, second;
};
// False, with the file and line in error, for a line of no known kind.
bool ReadCredits(const std::filesystem::path& file, std::vector<CreditsEntry>* out, std::string* error);

// Every picture above; the credits' picture from those entries.
std::vector<Picture> AllPictures(const std::vector<CreditsEntry>& credits);

// Renders and stages every picture whose templates changed since the last
// build; kind names their stamps and build folder, label their messages.
bool BuildTemplatePictures(const Context& ctx, const std::vector<Picture>& pictures, const std::string& kind,
                           const char* label, const char* rules);

} // namespace mkdata::shellart
