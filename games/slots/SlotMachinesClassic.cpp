// The constant tables of the classic machines: physical reels (even stops
// symbols, odd stops blank), virtual reels (64 entries naming physical stops),
// pay tables (row 1 for one coin) and combination lists (the first record
// that matches a line decides it). Returns are those of dovra-sim slots
// --exact with the progressive meter at its start value (10-cent coins).
#include "games/slots/SlotMachines.h"

namespace {

// SlotMachineBugOut (machine 1): 0 beetle, 1 ladybug, 2 ant, 3 dragonfly, 4 butterfly, 5 bee, 6 golden bug.
// Its tables are as given. Returns (dovra-sim slots --exact, 10-cent coins): 1 coin 0.925255, 2 coins
// 0.925255, 3 coins 0.925255.
const int32_t kBugOutPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {
    {6, -1, 2, -1, 0, -1, 1, -1, 5, -1, 0, -1, 0, -1, 3, -1, 0, -1, 1, -1, 4, -1},
    {4, -1, 3, -1, 2, -1, 1, -1, 0, -1, 5, -1, 1, -1, 1, -1, 6, -1, 0, -1, 0, -1},
    {0, -1, 3, -1, 5, -1, 0, -1, 4, -1, 1, -1, 6, -1, 2, -1, 1, -1, 2, -1, 0, -1},
};
// An entry names a physical stop, so a stop's chance is its number of entries out of 64. The
// golden bug's stops 0, 16 and 12 have 3, 3 and 2 entries: 3 x 3 x 2 = 18 of the 64 x 64 x 64 =
// 262,144 draws show three of them. No entry of the third reel names stop 10 or 16, the two with a
// ladybug, so three ladybugs cannot land and the list has no record for them.
const int32_t kBugOutVirtual[SLOT_REELS][SLOT_VIRTUAL_STOPS] = {
    {6, 8, 2,  7,  6,  8,  4,  20, 8,  14, 12, 20, 18, 20, 2, 6,  8,  13, 8,  21, 20, 12,
     8, 2, 12, 6,  18, 14, 14, 6,  14, 14, 6,  18, 18, 17, 2, 0,  20, 0,  14, 14, 18, 7,
     6, 2, 20, 18, 2,  6,  8,  0,  2,  2,  14, 2,  18, 14, 2, 19, 4,  2,  20, 4},
    {8,  16, 2,  2,  21, 0,  18, 4,  0, 6,  14, 9,  9,  6, 4, 4,  4,  2, 0, 0, 14, 4,
     14, 17, 2,  14, 2,  0,  4,  16, 4, 8,  14, 9,  18, 2, 4, 10, 10, 0, 2, 6, 6,  4,
     2,  8,  16, 6,  18, 14, 10, 5,  2, 10, 10, 14, 4,  4, 6, 7,  6,  8, 6, 0},
    {2,  11, 0, 0, 14, 11, 21, 5,  11, 12, 2,  7,  0,  7,  4,  18, 14, 14, 18, 5, 6, 0,
     18, 3,  8, 8, 8,  9,  5,  4,  14, 9,  2,  9,  15, 18, 21, 8,  21, 11, 17, 3, 4, 2,
     12, 6,  4, 7, 11, 8,  4,  14, 9,  18, 11, 21, 2,  2,  6,  18, 2,  7,  8,  2},
};
// One flat array in rows of 7 columns: PayAt reads (coins - 1) * 7 + pay column, so two coins in
// column 1 give index 8, which is 200. Each row is the first row times its coins, which is why the
// return is the same at every bet.
const int32_t kBugOutPays[] = {
    1000, 100, 50, 20, 10, 5, 2, 2000, 200, 100, 40, 20, 10, 4, 3000, 300, 150, 60, 30, 15, 6,
};
// A record holds up to six symbols (100 fills the unused places), the kind of match, the pay
// column and the multiplier. Kind 1 wants the symbol on all three reels, kind 11 on the first two,
// kind 10 on the first. Kind 11 must stand before kind 10: ladybugs on reels one and two fit both,
// and the other order would pay 2 for one coin instead of 5.
const CombinationRecord kBugOutCombinations[] = {
    {{6, 100, 100, 100, 100, 100}, 1, 0, 1, 0},  {{5, 100, 100, 100, 100, 100}, 1, 1, 1, 0},
    {{4, 100, 100, 100, 100, 100}, 1, 2, 1, 0},  {{3, 100, 100, 100, 100, 100}, 1, 3, 1, 0},
    {{2, 100, 100, 100, 100, 100}, 1, 4, 1, 0},  {{1, 100, 100, 100, 100, 100}, 11, 5, 1, 0},
    {{1, 100, 100, 100, 100, 100}, 10, 6, 1, 0},
};

// SlotMachineShoes (machine 2): 0 glass slipper, 1 cowboy boot, 2 high heel, 3 sneaker, 4 sandal.
// Returns (dovra-sim slots --exact, 10-cent coins): 1 coin 0.905067, 2 coins 0.916512, 3 coins 0.935585.
const int32_t kShoesPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {
    {4, -1, 1, -1, 3, -1, 0, -1, 2, -1, 4, -1, 3, -1, 1, -1, 4, -1, 2, -1, 3, -1},
    {3, -1, 4, -1, 2, -1, 1, -1, 4, -1, 0, -1, 3, -1, 2, -1, 4, -1, 1, -1, 3, -1},
    {2, -1, 3, -1, 4, -1, 1, -1, 0, -1, 3, -1, 4, -1, 2, -1, 1, -1, 3, -1, 4, -1},
};
// The glass slipper lies on stops 6, 10 and 8, which have 1, 4 and 3 entries, so 12 of the 262,144
// draws pay the top award. Changing one entry moves the return at every bet: a second entry for
// stop 6 on the first reel would double those 12.
const int32_t kShoesVirtual[SLOT_REELS][SLOT_VIRTUAL_STOPS] = {
    {21, 11, 7,  16, 9,  20, 9,  15, 7,  21, 20, 14, 14, 8, 5,  21, 0,  11, 11, 9, 15, 4,
     15, 14, 2,  3,  15, 15, 3,  8,  15, 12, 9,  11, 11, 3, 9,  14, 8,  15, 5,  6, 15, 10,
     14, 11, 18, 3,  19, 3,  15, 9,  2,  5,  13, 8,  18, 3, 19, 18, 14, 14, 7,  8},
    {21, 4,  6,  13, 9,  7,  4, 21, 0,  21, 4,  17, 21, 12, 9,  17, 5,  5,  6, 4, 13, 13,
     9,  17, 21, 13, 17, 20, 7, 2,  7,  10, 21, 14, 9,  21, 13, 1,  13, 6,  5, 3, 9,  13,
     8,  17, 0,  6,  10, 19, 5, 10, 18, 21, 18, 5,  19, 10, 7,  13, 21, 16, 9, 7},
    {8,  8,  13, 2,  21, 16, 12, 13, 14, 7,  11, 2,  0, 7,  15, 20, 6,  10, 19, 18, 2,  14,
     17, 4,  13, 16, 3,  11, 14, 5,  17, 17, 18, 14, 5, 10, 7,  6,  13, 20, 13, 15, 11, 14,
     13, 19, 13, 7,  2,  21, 6,  2,  16, 8,  14, 14, 3, 14, 5,  11, 13, 0,  6,  6},
};
// Column 0 alone grows faster than the bet: 1000, 1250 and about 1667 a coin. With 12 winning
// draws the second coin adds 250 x 12 / 262,144 = 0.0114, the whole step from 0.905067 to
// 0.916512.
const int32_t kShoesPays[] = {
    1000, 100, 50, 20, 10, 5, 2, 2500, 200, 100, 40, 20, 10, 4, 5000, 300, 150, 60, 30, 15, 6,
};
// Kind 2 takes a line whose every reel shows one of the listed symbols, in any mixture. Three
// boots fit it too, so the kind 1 records come first to pay 100 rather than 10. Kind 3 wants the
// symbol on at least two reels, wherever they are, and kind 4 on at least one, so 3 must precede
// 4. Three sandals have no record of their own and pay as two.
const CombinationRecord kShoesCombinations[] = {
    {{0, 100, 100, 100, 100, 100}, 1, 0, 1, 0}, {{1, 100, 100, 100, 100, 100}, 1, 1, 1, 0},
    {{2, 100, 100, 100, 100, 100}, 1, 2, 1, 0}, {{3, 100, 100, 100, 100, 100}, 1, 3, 1, 0},
    {{1, 2, 3, 100, 100, 100}, 2, 4, 1, 0},     {{4, 100, 100, 100, 100, 100}, 3, 5, 1, 0},
    {{4, 100, 100, 100, 100, 100}, 4, 6, 1, 0},
};

// SlotMachineCoverTheSpread (machine 3): 0 gold trophy, 1 football, 2 helmet, 3 whistle, 4 pennant, 5 ticket
// stub. Returns (dovra-sim slots --exact, 10-cent coins): 1 coin 0.894424, 2 coins 0.909683, 3 coins
// 0.935115.
const int32_t kCoverTheSpreadPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {
    {5, -1, 1, -1, 4, -1, 2, -1, 5, -1, 0, -1, 3, -1, 4, -1, 5, -1, 2, -1, 4, -1},
    {4, -1, 5, -1, 2, -1, 3, -1, 0, -1, 5, -1, 4, -1, 1, -1, 5, -1, 3, -1, 4, -1},
    {3, -1, 4, -1, 5, -1, 1, -1, 4, -1, 2, -1, 5, -1, 0, -1, 4, -1, 3, -1, 5, -1},
};
// The trophy's stops 10, 8 and 14 have 8, 1 and 2 entries, 16 draws in all. The ticket stub has 4,
// 3 and 8 entries on the three reels; at least two of them show in 4,160 draws and exactly one in
// 53,024, so the small pays carry much of the return.
const int32_t kCoverTheSpreadVirtual[SLOT_REELS][SLOT_VIRTUAL_STOPS] = {
    {5,  12, 18, 9,  5,  21, 10, 10, 6,  11, 10, 15, 10, 18, 5,  3,  21, 2, 21, 16, 10, 7,
     21, 4,  12, 7,  20, 21, 7,  18, 7,  2,  9,  6,  13, 13, 12, 12, 10, 7, 18, 14, 12, 5,
     2,  21, 5,  10, 0,  10, 2,  3,  21, 8,  8,  2,  5,  5,  18, 12, 21, 2, 12, 12},
    {12, 3,  14, 13, 5,  17, 5,  14, 20, 14, 0,  6,  18, 14, 15, 10, 14, 6,  14, 5,  5,  14,
     7,  6,  21, 13, 6,  5,  13, 5,  3,  5,  6,  20, 21, 20, 3,  5,  8,  13, 11, 18, 18, 17,
     2,  14, 20, 15, 20, 20, 20, 15, 5,  13, 20, 5,  0,  14, 5,  7,  16, 4,  13, 0},
    {8,  11, 18, 11, 19, 6, 14, 20, 12, 11, 16, 8,  11, 1,  8,  6,  2,  4, 6,  14, 12, 19,
     11, 6,  11, 11, 9,  6, 17, 12, 4,  1,  9,  10, 6,  4,  18, 11, 16, 2, 10, 0,  11, 6,
     9,  19, 9,  1,  6,  9, 6,  2,  1,  11, 1,  9,  6,  19, 11, 6,  20, 6, 19, 3},
};
// Three coins raise the top award from 1000 to about 1667 a coin. Over the trophy's 16 draws that
// adds 666.67 x 16 / 262,144 = 0.0407, the step from 0.894424 to 0.935115.
const int32_t kCoverTheSpreadPays[] = {
    1000, 100, 50, 20, 10, 5, 2, 2500, 200, 100, 40, 20, 10, 4, 5000, 300, 150, 60, 30, 15, 6,
};
// The mixed record lists only whistle and pennant. Three pennants have no kind 1 record, so they
// are paid here, in column 4, while three whistles are caught one record earlier in column 3. A
// line such as whistle, pennant, ticket stub fails kind 2 and falls through to kind 4.
const CombinationRecord kCoverTheSpreadCombinations[] = {
    {{0, 100, 100, 100, 100, 100}, 1, 0, 1, 0}, {{1, 100, 100, 100, 100, 100}, 1, 1, 1, 0},
    {{2, 100, 100, 100, 100, 100}, 1, 2, 1, 0}, {{3, 100, 100, 100, 100, 100}, 1, 3, 1, 0},
    {{3, 4, 100, 100, 100, 100}, 2, 4, 1, 0},   {{5, 100, 100, 100, 100, 100}, 3, 5, 1, 0},
    {{5, 100, 100, 100, 100, 100}, 4, 6, 1, 0},
};

// SlotMachineSweetSuccess (machine 4): 0 golden cupcake, 1 layer cake, 2 lollipop, 3 candy cane, 4 gumdrop, 5
// cherry bonbon. Returns (dovra-sim slots --exact, 10-cent coins): 1 coin 0.788986, 2 coins 0.813305, 3 coins
// 0.934898.
const int32_t kSweetSuccessPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {
    {5, -1, 2, -1, 4, -1, 1, -1, 5, -1, 3, -1, 0, -1, 4, -1, 2, -1, 5, -1, 3, -1},
    {3, -1, 5, -1, 1, -1, 4, -1, 2, -1, 5, -1, 0, -1, 3, -1, 4, -1, 5, -1, 2, -1},
    {4, -1, 2, -1, 5, -1, 3, -1, 0, -1, 4, -1, 1, -1, 5, -1, 3, -1, 2, -1, 5, -1},
};
// The cupcake has 3, 4 and 1 entries, 12 draws; the layer cake has 7, 3 and 11, 231 draws. The
// second award is thus far commoner than the first, and a change to its pay moves the return more.
const int32_t kSweetSuccessVirtual[SLOT_REELS][SLOT_VIRTUAL_STOPS] = {
    {11, 7,  21, 0, 21, 7, 9,  19, 15, 12, 18, 14, 20, 20, 19, 6, 17, 15, 13, 4, 12, 4,
     13, 9,  8,  6, 9,  9, 16, 18, 18, 4,  4,  14, 6,  4,  7,  6, 15, 10, 14, 6, 15, 2,
     18, 21, 2,  9, 16, 7, 7,  16, 4,  6,  21, 15, 15, 7,  6,  2, 12, 20, 14, 20},
    {7,  11, 14, 18, 16, 20, 11, 5,  2,  11, 15, 11, 9,  15, 15, 15, 3, 19, 1, 11, 12, 16,
     16, 21, 16, 0,  16, 11, 4,  10, 12, 6,  19, 11, 0,  3,  0,  14, 6, 20, 8, 15, 4,  11,
     0,  15, 6,  0,  19, 21, 15, 20, 6,  12, 6,  15, 12, 11, 19, 19, 4, 6,  8, 16},
    {11, 11, 1,  10, 16, 12, 9,  19, 16, 2,  15, 9, 15, 12, 8,  9,  12, 15, 12, 9,  2,  17,
     14, 17, 1,  12, 11, 19, 1,  19, 18, 17, 2,  0, 19, 12, 16, 11, 17, 2,  12, 17, 12, 12,
     19, 2,  17, 19, 0,  11, 12, 1,  12, 19, 16, 1, 19, 1,  20, 6,  9,  17, 0,  4},
};
// This table has 8 columns, so the row stride differs from the tables of 7: three coins in column
// 1 are at 2 * 8 + 1 = 17, which is 750. Columns 2 and 3 pay alike but stay apart, because a pay
// table keyed by pay column gives each its own band.
const int32_t kSweetSuccessPays[] = {
    200, 100, 18, 18, 14, 10, 5, 2, 500, 250, 36, 36, 28, 20, 10, 4, 1500, 750, 54, 54, 42, 30, 15, 6,
};
// Three lollipops, canes or gumdrops also fit the mixed record of column 5, which pays 10. Their
// own records stand above it so that they get 18, 18 and 14.
const CombinationRecord kSweetSuccessCombinations[] = {
    {{0, 100, 100, 100, 100, 100}, 1, 0, 1, 0}, {{1, 100, 100, 100, 100, 100}, 1, 1, 1, 0},
    {{2, 100, 100, 100, 100, 100}, 1, 2, 1, 0}, {{3, 100, 100, 100, 100, 100}, 1, 3, 1, 0},
    {{4, 100, 100, 100, 100, 100}, 1, 4, 1, 0}, {{2, 3, 4, 100, 100, 100}, 2, 5, 1, 0},
    {{5, 100, 100, 100, 100, 100}, 3, 6, 1, 0}, {{5, 100, 100, 100, 100, 100}, 4, 7, 1, 0},
};

// SlotMachineMonster (machine 5): 0 monster king, 1 eye, 2 claw, 3 fang, 4 horn, 5 tail, 6 slime.
// Returns (dovra-sim slots --exact, 10-cent coins): 1 coin 0.861549, 2 coins 0.866127, 3 coins 0.873756, 4
// coins 0.900459, 5 coins 0.934792.
const int32_t kMonsterPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {
    {6, -1, 1, -1, 5, -1, 3, -1, 6, -1, 0, -1, 4, -1, 2, -1, 6, -1, 5, -1, 3, -1},
    {4, -1, 6, -1, 2, -1, 5, -1, 1, -1, 6, -1, 3, -1, 0, -1, 5, -1, 6, -1, 4, -1},
    {5, -1, 3, -1, 6, -1, 1, -1, 4, -1, 6, -1, 0, -1, 2, -1, 5, -1, 4, -1, 6, -1},
};
// The monster king's stops 10, 14 and 12 have 4, 3 and 2 entries, so 24 draws pay the top award.
const int32_t kMonsterVirtual[SLOT_REELS][SLOT_VIRTUAL_STOPS] = {
    {11, 15, 0,  20, 10, 13, 13, 7,  18, 20, 0,  4,  15, 11, 6,  10, 20, 11, 16, 11, 7,  11,
     20, 15, 0,  14, 5,  10, 2,  3,  2,  0,  12, 12, 12, 15, 10, 17, 2,  5,  21, 15, 18, 2,
     9,  3,  16, 12, 14, 5,  8,  12, 2,  8,  15, 11, 14, 5,  19, 13, 9,  7,  18, 21},
    {3, 21, 21, 0,  0,  5,  16, 13, 21, 16, 13, 14, 4,  4,  13, 16, 7,  21, 10, 13, 14, 1,
     6, 21, 10, 3,  6,  4,  0,  9,  16, 11, 0,  21, 13, 0,  2,  0,  21, 5,  8,  8,  13, 13,
     6, 13, 12, 16, 14, 15, 11, 20, 9,  5,  21, 21, 4,  18, 5,  4,  13, 11, 18, 11},
    {8,  6, 14, 11, 16, 4, 14, 21, 14, 5,  4,  14, 14, 14, 16, 4,  16, 21, 14, 14, 16, 8,
     11, 6, 14, 6,  8,  2, 11, 21, 6,  20, 12, 6,  6,  18, 14, 16, 3,  6,  16, 16, 10, 21,
     17, 0, 14, 11, 9,  6, 17, 16, 6,  4,  3,  11, 9,  16, 12, 13, 16, 17, 3,  14},
};
// Five rows of 9 columns, wrapped at 15 values a line, so a source line is not a row: the two-coin
// row begins at the first 500. Five coins in column 0 are at 4 * 9 = 36, the 5000. The top award
// rises from 200 to 1000 a coin, and 800 x 24 / 262,144 = 0.0732 is the gain in return from one
// coin to five.
const int32_t kMonsterPays[] = {
    200, 100, 50, 20,   20,  20,  10,   5,   2,   500, 200, 100, 40,   40,  40,
    20,  10,  4,  1000, 300, 150, 60,   60,  60,  30,  15,  6,   2500, 400, 200,
    80,  80,  80, 40,   20,  8,   5000, 500, 250, 100, 100, 100, 50,   25,  10,
};
// Fang, horn and tail share a pay of 20 for three alike and 10 for a mixture, so column 6 must be
// reached only after columns 3 to 5 have failed. Slime is tested last, two or more before one.
const CombinationRecord kMonsterCombinations[] = {
    {{0, 100, 100, 100, 100, 100}, 1, 0, 1, 0}, {{1, 100, 100, 100, 100, 100}, 1, 1, 1, 0},
    {{2, 100, 100, 100, 100, 100}, 1, 2, 1, 0}, {{3, 100, 100, 100, 100, 100}, 1, 3, 1, 0},
    {{4, 100, 100, 100, 100, 100}, 1, 4, 1, 0}, {{5, 100, 100, 100, 100, 100}, 1, 5, 1, 0},
    {{3, 4, 5, 100, 100, 100}, 2, 6, 1, 0},     {{6, 100, 100, 100, 100, 100}, 3, 7, 1, 0},
    {{6, 100, 100, 100, 100, 100}, 4, 8, 1, 0},
};

// SlotMachineFunnyMoney (machine 6): 0 hundred-dollar bill, 1 fifty, 2 twenty, 3 silver dollar.
// Returns (dovra-sim slots --exact, 10-cent coins): 1 coin 0.934906, 2 coins 0.934906, 3 coins 0.934906.
const int32_t kFunnyMoneyPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {
    {3, -1, 0, -1, 2, -1, 1, -1, 3, -1, 2, -1, 0, -1, 3, -1, 1, -1, 2, -1, 3, -1},
    {2, -1, 3, -1, 1, -1, 0, -1, 2, -1, 3, -1, 1, -1, 2, -1, 3, -1, 0, -1, 1, -1},
    {1, -1, 2, -1, 3, -1, 0, -1, 1, -1, 2, -1, 3, -1, 1, -1, 2, -1, 0, -1, 3, -1},
};
// The bill on the first reel, the fifty on the second and the twenty on the third have 3, 3 and 5
// entries, so the top line comes in 45 draws. Three bills come in 3 x 5 x 6 = 90.
const int32_t kFunnyMoneyVirtual[SLOT_REELS][SLOT_VIRTUAL_STOPS] = {
    {7,  8,  19, 19, 14, 6,  5,  11, 13, 9, 9,  13, 18, 16, 5,  11, 20, 17, 10, 7, 0, 15,
     13, 12, 6,  8,  8,  10, 2,  21, 18, 0, 10, 21, 2,  0,  10, 9,  14, 6,  4,  5, 8, 0,
     11, 6,  16, 7,  20, 5,  11, 1,  15, 0, 6,  9,  9,  15, 6,  6,  5,  10, 6,  11},
    {13, 5, 17, 1, 16, 5,  17, 1,  2, 4,  9,  18, 13, 13, 1,  2,  5,  19, 11, 13, 13, 18,
     13, 5, 8,  3, 17, 20, 5,  11, 9, 18, 17, 2,  2,  9,  17, 14, 21, 1,  10, 0,  13, 15,
     2,  5, 9,  6, 1,  17, 5,  9,  0, 14, 19, 18, 5,  5,  19, 17, 2,  12, 2,  21},
    {5, 21, 17, 5,  15, 15, 8,  4,  8,  1,  21, 1,  11, 9, 18, 7,  11, 3,  4, 15, 13, 20,
     6, 13, 16, 4,  21, 12, 18, 4,  20, 8,  13, 8,  11, 5, 3,  4,  15, 12, 5, 14, 11, 13,
     8, 1,  4,  16, 13, 4,  0,  18, 4,  10, 4,  21, 13, 5, 8,  18, 4,  16, 2, 6},
};
// Every row is the first times its coins, so extra coins leave the return at 0.934906. Column 0
// belongs to the ordered line of three different notes, not to three bills, which pay from column
// 1.
const int32_t kFunnyMoneyPays[] = {
    1000, 100, 50, 20, 10, 5, 2, 2000, 200, 100, 40, 20, 10, 4, 3000, 300, 150, 60, 30, 15, 6,
};
// Kind 5 wants the listed symbols in their order, one to a reel: bill, fifty, twenty from left to
// right. The same three in another order fall to the kind 2 record and pay 10 instead of 1000. The
// kind 5 record has to come first, since its line fits kind 2 as well.
const CombinationRecord kFunnyMoneyCombinations[] = {
    {{0, 1, 2, 100, 100, 100}, 5, 0, 1, 0},      {{0, 100, 100, 100, 100, 100}, 1, 1, 1, 0},
    {{1, 100, 100, 100, 100, 100}, 1, 2, 1, 0},  {{2, 100, 100, 100, 100, 100}, 1, 3, 1, 0},
    {{0, 1, 2, 100, 100, 100}, 2, 4, 1, 0},      {{3, 100, 100, 100, 100, 100}, 11, 5, 1, 0},
    {{3, 100, 100, 100, 100, 100}, 10, 6, 1, 0},
};

// SlotMachineFlyingHigh (machine 7): 0 jet, 1 biplane, 2 hot-air balloon, 3 kite, 4 bluebird.
// Returns (dovra-sim slots --exact, 10-cent coins): 1 coin 0.825272, 2 coins 0.843582, 3 coins 0.935135.
const int32_t kFlyingHighPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {
    {4, -1, 1, -1, 3, -1, 0, -1, 4, -1, 2, -1, 3, -1, 4, -1, 1, -1, 2, -1, 4, -1},
    {2, -1, 4, -1, 1, -1, 3, -1, 0, -1, 4, -1, 2, -1, 1, -1, 3, -1, 4, -1, 3, -1},
    {3, -1, 2, -1, 4, -1, 1, -1, 0, -1, 3, -1, 4, -1, 2, -1, 1, -1, 3, -1, 2, -1},
};
// The jet has 4, 4 and 1 entries, 16 draws; the biplane has 8, 4 and 5, 160 draws. Both awards
// grow faster than the bet, so these counts set how much the extra coins are worth.
const int32_t kFlyingHighVirtual[SLOT_REELS][SLOT_VIRTUAL_STOPS] = {
    {18, 5,  16, 3,  1,  12, 7,  4, 8,  2,  9,  18, 1, 9, 9,  0,  4,  1,  9,  1, 6, 7,
     16, 12, 0,  12, 12, 2,  16, 0, 12, 20, 4,  6,  0, 1, 16, 18, 11, 3,  16, 6, 1, 9,
     4,  21, 4,  5,  9,  11, 1,  9, 14, 10, 14, 1,  1, 4, 1,  5,  6,  10, 3,  2},
    {7,  11, 11, 12, 13, 12, 19, 14, 8,  12, 5,  1,  21, 20, 11, 12, 15, 3,  18, 13, 10, 1,
     8,  1,  21, 8,  15, 4,  4,  10, 11, 8,  21, 15, 10, 15, 21, 1,  2,  9,  1,  11, 10, 12,
     14, 0,  15, 21, 13, 1,  21, 19, 1,  21, 3,  15, 16, 1,  6,  0,  16, 13, 11, 13},
    {21, 14, 14, 21, 9,  3,  3,  18, 1,  20, 1,  5,  6,  14, 1,  15, 13, 12, 19, 21, 4,  12,
     1,  21, 21, 10, 18, 3,  10, 14, 21, 7,  13, 1,  6,  1,  10, 0,  11, 18, 1,  14, 21, 8,
     3,  7,  19, 21, 2,  21, 15, 16, 21, 6,  7,  14, 14, 16, 7,  3,  18, 14, 19, 2},
};
// Columns 0 and 1 pay 200 and 100 for one coin but 500 and 250 a coin for three. The gain is (300
// x 16 + 150 x 160) / 262,144 = 0.1099, the step from 0.825272 to 0.935135; the other columns grow
// evenly.
const int32_t kFlyingHighPays[] = {
    200, 100, 18, 18, 14, 10, 5, 2, 500, 250, 36, 36, 28, 20, 10, 4, 1500, 750, 54, 54, 42, 30, 15, 6,
};
// Bluebirds are tested from most to fewest: three pay 10, the first two reels 5, the first reel
// alone 2. Three bluebirds fit all three records, so each must stay ahead of the weaker one after
// it.
const CombinationRecord kFlyingHighCombinations[] = {
    {{0, 100, 100, 100, 100, 100}, 1, 0, 1, 0},  {{1, 100, 100, 100, 100, 100}, 1, 1, 1, 0},
    {{2, 100, 100, 100, 100, 100}, 1, 2, 1, 0},  {{3, 100, 100, 100, 100, 100}, 1, 3, 1, 0},
    {{1, 2, 3, 100, 100, 100}, 2, 4, 1, 0},      {{4, 100, 100, 100, 100, 100}, 1, 5, 1, 0},
    {{4, 100, 100, 100, 100, 100}, 11, 6, 1, 0}, {{4, 100, 100, 100, 100, 100}, 10, 7, 1, 0},
};

// SlotMachineAlienInvasion (machine 8): 0 mothership, 1 green alien, 2 saucer, 3 ray gun, 4 ringed planet, 5
// star. Returns (dovra-sim slots --exact, 10-cent coins): 1 coin 0.898438, 2 coins 0.900726, 3 coins
// 0.904541, 4 coins 0.917892, 5 coins 0.935059.
const int32_t kAlienInvasionPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {
    {5, -1, 1, -1, 4, -1, 2, -1, 5, -1, 3, -1, 0, -1, 5, -1, 4, -1, 2, -1, 1, -1},
    {3, -1, 5, -1, 2, -1, 1, -1, 4, -1, 0, -1, 5, -1, 3, -1, 2, -1, 5, -1, 4, -1},
    {4, -1, 2, -1, 5, -1, 3, -1, 1, -1, 0, -1, 4, -1, 5, -1, 2, -1, 3, -1, 1, -1},
};
// The mothership's stops 12, 10 and 10 have 1, 4 and 3 entries, 12 draws in all.
const int32_t kAlienInvasionVirtual[SLOT_REELS][SLOT_VIRTUAL_STOPS] = {
    {18, 2, 8,  16, 10, 4,  9, 16, 8,  2,  10, 15, 5,  2,  2,  10, 9,  5,  9, 3, 2, 9,
     12, 6, 17, 15, 1,  9,  9, 2,  5,  2,  6,  15, 13, 10, 2,  8,  2,  0,  9, 9, 2, 2,
     14, 1, 9,  2,  8,  14, 9, 1,  16, 19, 19, 16, 8,  8,  16, 11, 16, 20, 8, 9},
    {1, 5, 0,  12, 18, 19, 6,  1,  6,  1,  13, 17, 0,  13, 0,  0,  15, 14, 20, 16, 10, 12,
     8, 2, 15, 19, 15, 0,  10, 6,  15, 15, 19, 12, 20, 1,  19, 15, 10, 1,  0,  15, 1,  2,
     1, 4, 15, 2,  2,  0,  12, 15, 14, 7,  1,  1,  0,  15, 9,  5,  10, 11, 4,  19},
    {9,  14, 20, 8,  21, 20, 15, 20, 6,  15, 1,  9,  1,  1,  13, 10, 14, 20, 20, 15, 5,  6,
     10, 9,  11, 8,  13, 3,  13, 21, 14, 0,  20, 14, 14, 21, 9,  8,  1,  16, 2,  2,  13, 8,
     5,  1,  14, 12, 10, 1,  16, 20, 7,  15, 4,  16, 4,  16, 18, 21, 13, 12, 16, 8},
};
// Rows have 9 columns here too: four coins in column 1 are at 3 * 9 + 1 = 28, which is 400. The
// fifth coin lifts the top award from 625 to 1000 a coin, worth 375 x 12 / 262,144 = 0.0172.
const int32_t kAlienInvasionPays[] = {
    200, 100, 50, 20,   20,  20,  10,   5,   2,   500, 200, 100, 40,   40,  40,
    20,  10,  4,  1000, 300, 150, 60,   60,  60,  30,  15,  6,   2500, 400, 200,
    80,  80,  80, 40,   20,  8,   5000, 500, 250, 100, 100, 100, 50,   25,  10,
};
// Kind 6 wants one of each listed symbol in any order, unlike the fixed order of kind 5. Alien,
// saucer and ray gun in any order pay 20; a line with a repeat, such as alien, alien, saucer,
// drops to kind 2 and pays 10. Kind 2 would accept both, so kind 6 has to come before it.
const CombinationRecord kAlienInvasionCombinations[] = {
    {{0, 100, 100, 100, 100, 100}, 1, 0, 1, 0},  {{1, 100, 100, 100, 100, 100}, 1, 1, 1, 0},
    {{2, 100, 100, 100, 100, 100}, 1, 2, 1, 0},  {{3, 100, 100, 100, 100, 100}, 1, 3, 1, 0},
    {{1, 2, 3, 100, 100, 100}, 6, 4, 1, 0},      {{4, 100, 100, 100, 100, 100}, 1, 5, 1, 0},
    {{1, 2, 3, 100, 100, 100}, 2, 6, 1, 0},      {{5, 100, 100, 100, 100, 100}, 11, 7, 1, 0},
    {{5, 100, 100, 100, 100, 100}, 10, 8, 1, 0},
};

// SlotMachineProgressiveFruit (machine 9): 0 golden seven, 1 bell, 2 plum, 3 orange, 4 melon, 5 lemon, 6
// cherry. Returns (dovra-sim slots --exact, 10-cent coins): 1 coin 0.843788, 2 coins 0.855812, 3 coins
// 0.933370. At the most coins the meter pays 0.965159 at 5 cents and 0.902852 at 1,000 dollars.
const int32_t kProgressiveFruitPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {
    {6, -1, 1, -1, 5, -1, 3, -1, 6, -1, 4, -1, 0, -1, 5, -1, 2, -1, 6, -1, 4, -1},
    {5, -1, 6, -1, 2, -1, 4, -1, 1, -1, 6, -1, 3, -1, 0, -1, 5, -1, 6, -1, 4, -1},
    {4, -1, 5, -1, 6, -1, 2, -1, 3, -1, 6, -1, 1, -1, 0, -1, 5, -1, 4, -1, 6, -1},
};
// The golden seven has a single entry on each reel, so three sevens come in 1 of 262,144 draws.
// One more entry on any reel would double that.
const int32_t kProgressiveFruitVirtual[SLOT_REELS][SLOT_VIRTUAL_STOPS] = {
    {16, 9,  19, 17, 2,  4,  17, 18, 0, 14, 8, 18, 4,  5,  2,  21, 1, 7,  18, 21, 21, 4,
     8,  21, 16, 21, 17, 17, 17, 9,  0, 21, 0, 2,  10, 17, 1,  1,  9, 17, 8,  19, 0,  2,
     12, 0,  8,  5,  9,  5,  20, 21, 9, 18, 8, 17, 6,  14, 14, 17, 9, 1,  17, 8},
    {0,  2, 0,  2,  2,  4, 10, 6,  12, 2,  10, 6,  18, 20, 12, 20, 20, 16, 18, 12, 18, 0,
     2,  2, 6,  18, 17, 6, 20, 13, 20, 20, 10, 12, 6,  14, 6,  12, 18, 13, 2,  8,  20, 4,
     11, 8, 12, 4,  4,  4, 18, 20, 10, 18, 18, 20, 10, 8,  20, 20, 17, 4,  12, 2},
    {21, 11, 19, 9,  10, 6,  5,  8,  10, 21, 0,  6,  10, 5,  9,  20, 8,  10, 8,  3, 4,  11,
     9,  5,  5,  12, 5,  9,  17, 10, 14, 3,  21, 18, 10, 17, 20, 17, 1,  1,  2,  8, 13, 16,
     19, 3,  5,  10, 21, 21, 3,  19, 19, 16, 19, 19, 7,  11, 19, 21, 11, 11, 10, 19},
};
// With one row PayAt uses row 1 whatever the coins: three coins in column 5 still read index 5,
// which is 7. BuildSlotPayTable likewise prints a single coin column.
const int32_t kProgressiveFruitPays[] = {
    100, 100, 20, 20, 10, 7, 5,
};
// The last number differs from record to record here, with 1000 on the sevens, where the other
// lists in these tables have 0 throughout; it must travel with its record. Cherries pay from two
// up and have no record for one.
const CombinationRecord kProgressiveFruitCombinations[] = {
    {{0, 100, 100, 100, 100, 100}, 1, 0, 1, 1000}, {{1, 100, 100, 100, 100, 100}, 1, 1, 1, 0},
    {{2, 100, 100, 100, 100, 100}, 1, 2, 1, 1},    {{3, 100, 100, 100, 100, 100}, 1, 3, 1, 2},
    {{4, 100, 100, 100, 100, 100}, 1, 4, 1, 3},    {{5, 100, 100, 100, 100, 100}, 1, 5, 1, 4},
    {{6, 100, 100, 100, 100, 100}, 3, 6, 1, 5},
};

} // namespace

// The tables are built on the first call and live until the program ends, so callers may keep the
// reference, and the record pointers that BuildSlotPayTable stores in its bands stay valid.
const SlotMachineTables& SlotMachineBugOut::Tables() {
    // The numbers are pay rows, pay columns and combination records. They are written by hand and
    // must match the arrays: 3 x 7 is the 21 pays. Too large a number would read past an array's
    // end, and too small a one would drop the last records or shift the rows.
    static const SlotMachineTables tables{
        kBugOutPhysical, kBugOutVirtual, kBugOutPays, 3, 7, kBugOutCombinations, 7};
    return tables;
}

const SlotMachineTables& SlotMachineShoes::Tables() {
    static const SlotMachineTables tables{
        kShoesPhysical, kShoesVirtual, kShoesPays, 3, 7, kShoesCombinations, 7};
    return tables;
}

const SlotMachineTables& SlotMachineCoverTheSpread::Tables() {
    // The 7 after the 3 is the row stride of the pays and the last 7 the length of the list. They
    // agree because each record has its own column, not because one depends on the other.
    static const SlotMachineTables tables{kCoverTheSpreadPhysical,
                                          kCoverTheSpreadVirtual,
                                          kCoverTheSpreadPays,
                                          3,
                                          7,
                                          kCoverTheSpreadCombinations,
                                          7};
    return tables;
}

const SlotMachineTables& SlotMachineSweetSuccess::Tables() {
    // Both counts are 8 here, for 3 x 8 = 24 pays; a stride of 7 would read the two-coin top award
    // from index 7, the 2 that ends row one.
    static const SlotMachineTables tables{
        kSweetSuccessPhysical, kSweetSuccessVirtual, kSweetSuccessPays, 3, 8, kSweetSuccessCombinations, 8};
    return tables;
}

const SlotMachineTables& SlotMachineMonster::Tables() {
    // Five rows let up to five coins be looked up; PayAt returns 0 for a coin count beyond the
    // rows.
    static const SlotMachineTables tables{
        kMonsterPhysical, kMonsterVirtual, kMonsterPays, 5, 9, kMonsterCombinations, 9};
    return tables;
}

const SlotMachineTables& SlotMachineFunnyMoney::Tables() {
    static const SlotMachineTables tables{
        kFunnyMoneyPhysical, kFunnyMoneyVirtual, kFunnyMoneyPays, 3, 7, kFunnyMoneyCombinations, 7};
    return tables;
}

const SlotMachineTables& SlotMachineFlyingHigh::Tables() {
    static const SlotMachineTables tables{
        kFlyingHighPhysical, kFlyingHighVirtual, kFlyingHighPays, 3, 8, kFlyingHighCombinations, 8};
    return tables;
}

const SlotMachineTables& SlotMachineAlienInvasion::Tables() {
    // The pays hold the same values as the monster machine's but in an array of their own, so one
    // machine can be retuned without touching the other.
    static const SlotMachineTables tables{kAlienInvasionPhysical,
                                          kAlienInvasionVirtual,
                                          kAlienInvasionPays,
                                          5,
                                          9,
                                          kAlienInvasionCombinations,
                                          9};
    return tables;
}

const SlotMachineTables& SlotMachineProgressiveFruit::Tables() {
    // The row count of 1 is what makes PayAt ignore the coins. Raising it without adding rows to
    // the pays would read beyond their 7 values.
    static const SlotMachineTables tables{kProgressiveFruitPhysical,
                                          kProgressiveFruitVirtual,
                                          kProgressiveFruitPays,
                                          1,
                                          7,
                                          kProgressiveFruitCombinations,
                                          7};
    return tables;
}
