// What a machine's glass prints as its pay table. A band stands for each
// pay-table row the screen marks (a pay column on the one-line machines, a
// display row on the others) and lists every plain combination that pays
// there, so that no pay hides behind the first one of its row; the sheriff's
// star's six-a-coin pays get a band of their own, and a machine whose wild
// symbol multiplies what it stands in for says by how much.
#pragma once
#include "games/slots/SlotMachines.h"

#include <vector>

struct SlotPayBand {
    enum class Use { Marked, SpecialPay, WildNote };
    Use use = Use::Marked;
    // Marked bands: the pay column (one line) or the display row (several
    // lines; -1 the top award) whose markers light the band.
    int key = 0;
    int column = 0;                                     // the pay column its pays come from
    std::vector<const CombinationRecord*> combinations; // in list order
    std::vector<int32_t> pays;                          // coins by coins bet from one
};

struct SlotPayTable {
    std::vector<SlotPayBand> bands; // top to bottom
    int coins = 1;                  // the coin columns
    // What a wild symbol standing in for one or for two symbols multiplies by; 0 without one.
    int wildOne = 0, wildTwo = 0;
    // The band of a marked key, or -1.
    int IndexOf(int key) const;
};

SlotPayTable BuildSlotPayTable(const SlotMachineDescription& description);
