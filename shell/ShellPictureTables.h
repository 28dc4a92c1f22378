// The numbers of the shell's picture lists: the card designs with their place
// in the deck list and their jokers, the card backs, the table felts and the
// stock portraits. The shell's lists read them, and mkdata draws exactly these
// pictures, so the two cannot drift apart.
#pragma once
#include "data/DataIds.h"

#include <cstdint>

struct CardDesignRecord {
    int32_t iDeck;
    bool bWholeDeck;    // one picture of 52 cels, else 52 pictures from iDeck
    int iListPlace;     // place in the shell's deck list, -1 when it is not listed
    int32_t iJokerPair; // offset of the design's two jokers from PIC_JOKERS
};

// In the order of the deck list; a design the list leaves out may still be
// asked for by a game. Two designs may share a pair of jokers.
inline constexpr CardDesignRecord kCardDesigns[] = {
    {PIC_DECK_CLASSIC, false, 0, 0},   {PIC_DECK_JUMBO, false, 1, 2}, {PIC_DECK_BOLD, true, 2, 4},
    {PIC_DECK_GOLD_EDGE, false, 3, 6}, {PIC_DECK_MODERN, true, 4, 8}, {PIC_DECK_PARLOUR, true, 5, 8},
    {PIC_DECK_CASINO, true, -1, 10},
};
inline constexpr int kNumCardDesigns = int(sizeof kCardDesigns / sizeof kCardDesigns[0]);
// The design of a deck picture, or null.
constexpr const CardDesignRecord* FindCardDesign(int32_t deck) {
    for (const CardDesignRecord& d : kCardDesigns)
        if (d.iDeck == deck) return &d;
    return nullptr;
}

// Felt previews lie this far above their felts.
inline constexpr int32_t kFeltPreviewOffset = PIC_FELT_PREVIEWS - PIC_FELTS;

// A stock portrait: the picture left of the screen's centre, the one right of
// it (a mirrored pair or the same), and a number carried along unread.
struct HumanPictureRecord {
    int32_t iLeft = 0;
    int32_t iRight = 0;
    int32_t iExtra = 0;
};

// The shell's stock portraits, then the product's. A record names the picture
// for a seat left of the screen's centre and the one for the right (a mirrored
// pair where the two differ).
inline constexpr HumanPictureRecord kShellPictures[] = {
    {1012027, 1012027, 0},    {1012016, 1012016, 0},    {1012039, 1012040, 1383}, {1012012, 1012012, 0},
    {1012013, 1012013, 0},    {1012025, 1012025, 0},    {1012038, 1012038, 0},    {1012041, 1012042, 1383},
    {1012049, 1012049, 0},    {1012050, 1012050, 0},    {1012053, 1012053, 0},    {1012065, 1012065, 0},
    {1012000, 1012000, 0},    {1012001, 1012001, 0},    {1012002, 1012002, 0},    {1012003, 1012003, 0},
    {1012004, 1012004, 0},    {1012005, 1012005, 0},    {1012006, 1012006, 0},    {1012007, 1012007, 0},
    {1012008, 1012008, 0},    {1012009, 1012009, 0},    {1012010, 1012010, 0},    {1012011, 1012011, 0},
    {1012014, 1012014, 0},    {1012015, 1012015, 0},    {1012017, 1012017, 0},    {1012018, 1012018, 0},
    {1012019, 1012019, 0},    {1012020, 1012020, 0},    {1012021, 1012021, 0},    {1012022, 1012022, 0},
    {1012023, 1012023, 0},    {1012024, 1012024, 0},    {1012026, 1012026, 0},    {1012028, 1012028, 0},
    {1012029, 1012029, 0},    {1012030, 1012030, 0},    {1012031, 1012031, 0},    {1012032, 1012032, 0},
    {1012033, 1012033, 0},    {1012034, 1012034, 0},    {1012035, 1012036, 1383}, {1012043, 1012043, 0},
    {1012044, 1012044, 0},    {1012045, 1012046, 1383}, {1012047, 1012047, 0},    {1012048, 1012048, 0},
    {1012051, 1012052, 1383}, {1012054, 1012054, 0},    {1012055, 1012055, 0},    {1012056, 1012056, 0},
    {1012057, 1012057, 0},
};
inline constexpr int kNumShellPictures = int(sizeof kShellPictures / sizeof kShellPictures[0]);

inline constexpr HumanPictureRecord kProductPictures[] = {
    {1012072, 1012072, 1012043}, {1012073, 1012073, 1012043}, {1012074, 1012074, 1012043},
    {1012075, 1012075, 1012043}, {1012076, 1012076, 1012043}, {1012077, 1012077, 1012043},
    {1012078, 1012078, 1012043}, {1012079, 1012079, 1012043}, {1012080, 1012080, 1012043},
    {1012081, 1012081, 1012043}, {1012082, 1012082, 1012043}, {1012083, 1012083, 1012043},
    {1012084, 1012084, 1012043}, {1012085, 1012085, 1012043}, {1012086, 1012086, 1012043},
    {1012087, 1012087, 1012043}, {1012088, 1012088, 1012043}, {1012089, 1012089, 1012043},
    {1012090, 1012090, 1012043}, {1012091, 1012091, 1012043}, {1012092, 1012092, 1012043},
    {1012093, 1012093, 1012043}, {1012094, 1012094, 1012043}, {1012095, 1012095, 1012043},
    {1012096, 1012096, 1012043}, {1012097, 1012097, 1012043}, {1012098, 1012098, 1012043},
    {1012099, 1012099, 1012043}, {1012100, 1012100, 1012043}, {1012101, 1012101, 1012043},
    {1012102, 1012102, 1012043}, {1012103, 1012103, 1012043}, {1012104, 1012104, 1012043},
    {1012058, 1012058, 1012043}, {1012059, 1012060, 1012043}, {1012061, 1012061, 1012043},
    {1012062, 1012062, 1012043},
};
inline constexpr int kNumProductPictures = int(sizeof kProductPictures / sizeof kProductPictures[0]);
