// The slot hall's symbols drawn as pictures of what they name: each its own
// outline (a five-armed starfish, a ridged shell, a curled seahorse...), so
// that a player tells them apart by shape as well as by colour, on the reels
// and in the small places of a pay table.
#pragma once

#include <string>

namespace mkdata::slotart {

// The symbol called `name` centred at (cx, cy) within a circle of radius r,
// in its colour and edge, outlined in `rim` where given (a light line that
// lifts it off dark glass); empty when no picture has that name.
std::string Pictogram(const std::string& name, double cx, double cy, double r, const char* fill,
                      const char* edge, const char* rim = nullptr);

// The machine's top award: a gold rosette with its star and red ribbons,
// centred at (cx, cy) within a circle of radius r.
std::string AwardRosette(double cx, double cy, double r);

} // namespace mkdata::slotart
