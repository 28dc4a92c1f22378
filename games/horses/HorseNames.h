// The five horses of the race track, by index: the odds board, the
// standings tags, the results and the art all print these names.
#pragma once

inline constexpr const char* kRaceHorseNames[5] = {"Copper Kettle", "Midnight Ledger", "Saffron Breeze",
                                                   "Tin Whistle", "Lantern Lady"};
