/*
 * Decides a spin in memory: three stops are drawn, perhaps drawn again, then turned into coins.
 * EvaluateSpin clears the results, lets Spin settle stops and shifts, and has ComputePayout(true)
 * pay them. Candidates in the redraw loop go through the same matching code by way of ScoreStops,
 * which leaves the progressive meter alone. The methods share `stop`, `reels`, the line arrays and
 * the unit's shifts, so CopyReels must have run before any stops are judged.
 */
#include "games/slots/SlotMachineReels.h"
#include "games/slots/SlotMachines.h"

#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

#include <algorithm>
#include <climits>

namespace {

// Redraw-until loops end because every multi-line machine's virtual reels name
// symbol and blank stops; this bound only keeps a faulty table from hanging.
constexpr int kMaxRedraws = 100000;

} // namespace

SlotMachineReels::SlotMachineReels(SlotMachineUnit* unit, SlotMachineHost* host)
    : m_poUnit(unit), m_poHost(host) {}

// The symbols are copied before Spin because near misses, scoring and shifts all read `reels`.
void SlotMachineReels::LoadReels() {
    jackpot = specialPay = attract = 0;
    CopyReels();
    Spin();
}

void SlotMachineReels::CopyReels() {
    for (int r = 0; r < SLOT_REELS; ++r)
        for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
            reels[r][s] = int8_t(m_poUnit->GetPhysicalSymbol(r, s));
}

void SlotMachineReels::SetStops(int s0, int s1, int s2) {
    stop[0] = s0, stop[1] = s1, stop[2] = s2;
}

// Leaves `lineWon` alone on purpose of the redraw loop, which counts lines over several
// candidates; Spin clears those flags once at its start.
void SlotMachineReels::ResetResults() {
    for (int32_t& r : lineRow)
        r = -1;
    jackpot = specialPay = 0;
    win = 0;
    m_poUnit->ClearShifts();
}

// The results must be cleared before Spin, not after it: Spin ends by setting the shifts that
// ComputePayout reads, and ResetResults would wipe them.
void SlotMachineReels::EvaluateSpin() {
    ResetResults();
    Spin();
    win = ComputePayout(true);
}

int SlotMachineReels::ComputePayout(bool final) {
    switch (m_poUnit->GetNumberOfPayLines()) {
    case 1:
        return ComputeSingleLinePayout();
    case 3:
        // Machine 9 plays the centre line and the two diagonals; the other three-line machines
        // play centre, upper, lower.
        return m_poHost->GetMachineId() == 9 ? ComputePayout(1, 3, 4, final) : ComputePayout(1, 0, 2, final);
    case 5:
        return ComputeFiveLinePayout();
    default:
        ZEL_FAIL("no payout for this many lines");
        return 0;
    }
}

// Picks a virtual entry almost evenly, then maps it to a physical stop, so a stop named by 8 of
// the 64 entries comes up about one time in eight.
int SlotMachineReels::DrawReelStop(int reel) {
    int n = RandomNumber(2147483647) % SLOT_VIRTUAL_STOPS;
    return m_poUnit->GetVirtualStop(reel, n);
}

// Row 2 is the centre and shows the stop itself; rows 1 and 3 are its neighbours, wrapping round
// the reel. Stop 0 at row 1 gives -1 and so 21; stop 21 at row 3 gives 22 and so 0.
int SlotMachineReels::GetStopAtRow(int reel, int row) const {
    int s = (stop[reel] + row - 2) % SLOT_PHYSICAL_STOPS;
    return s < 0 ? s + SLOT_PHYSICAL_STOPS : s;
}

int SlotMachineReels::GetTopRowSymbol(int reel) const {
    return reels[reel][GetStopAtRow(reel, 1)];
}

int SlotMachineReels::GetBottomRowSymbol(int reel) const {
    return reels[reel][GetStopAtRow(reel, 3)];
}

void SlotMachineReels::ClearLineWonFlags() {
    for (uint8_t& f : lineWon)
        f = 0;
}

int SlotMachineReels::CountLinesWon() const {
    int n = 0;
    for (uint8_t f : lineWon)
        n += f != 0;
    return n;
}

bool SlotMachineReels::IsClassicProgressive() {
    return m_poUnit->IsProgressive() && m_poUnit->IsLargeFormat() != 1;
}

bool SlotMachineReels::UsesRedrawLoop() {
    return m_poUnit->GetNumberOfPayLines() > 1 && !IsClassicProgressive();
}

// The braces follow the field order keepLoss, keep, bigWin, bigWinRedraw, loseChance. An id
// without a case gets the defaults, which differ only between five lines and any other count.
SlotRedrawRules SlotMachineReels::GetRedrawRules(int machineId, int lines) {
    bool five = lines == 5;
    SlotRedrawRules r{95, {five ? 60 : 50, five ? 1 : 10, five ? 1 : 3, 1, 1}, five ? 80 : 60, 20, 0};
    switch (machineId) {
    case 19:
    case 21:
        r = {75, {20, 10, 3, 1, 1}, 60, 10, 0};
        break;
    case 20:
        r = {60, {60, 1, 1, 1, 1}, 80, 20, 0};
        break;
    case 23:
    case 25:
        r = {95, {50, 10, 3, 1, 1}, 60, 20, 5};
        break;
    case 24:
        r = {30, {40, 1, 1, 1, 1}, 80, 20, 0};
        break;
    case 27:
    case 29:
        r = {30, {30, 30, 3, 1, 1}, 60, 20, 0};
        break;
    case 28:
        r = {20, {60, 1, 1, 1, 1}, 80, 20, 0};
        break;
    default:
        break;
    }
    return r;
}

// With z at 100 the test in PlaceNearMiss for leaving early never holds. The default then gives
// blank-symbol-blank in half the calls, symbol-blank-symbol in a quarter, and leaves a quarter as
// drawn.
SlotNearMissRules SlotMachineReels::GetNearMissRules(int machineId) {
    if (machineId == 19 || machineId == 21) return {22, 22, 100, 0};
    if (machineId == 27 || machineId == 29) return {60, 40, 20, 80};
    return {50, 50, 100, 0};
}

void SlotMachineReels::Spin() {
    ClearLineWonFlags();
    // These stops stand only on machines outside the redraw loop; inside it every candidate draws
    // all three reels again.
    for (int r = 0; r < SLOT_REELS; ++r)
        stop[r] = DrawReelStop(r);
    int lines = m_poUnit->GetNumberOfPayLines();
    if (UsesRedrawLoop()) {
        SlotRedrawRules rules = GetRedrawRules(m_poHost->GetMachineId(), lines);
        bool redo = false;
        do {
            // Tested afresh for each candidate, so a spin redrawn several times meets this chance
            // several times. A chance of 0 uses up no random number.
            if (rules.loseChance != 0 && RandomNumber(100) < rules.loseChance) {
                SpinToLose();
                redo = false;
                break;
            }
            for (int r = 0; r < SLOT_REELS; ++r)
                stop[r] = DrawReelStop(r);
            PlaceNearMiss();
            int pay = ScoreStops();
            if (pay <= 0) {
                // The comparison is strict: a keepLoss of 95 redraws on 96 to 99 and keeps the
                // loss in 96 of 100 draws.
                redo = RandomNumber(100) > rules.keepLoss;
            } else {
                // The flags gather every line won by any candidate of this spin.
                int n = std::min(CountLinesWon(), SLOT_MAX_LINES);
                // If one candidate wins ordinal 0 and the next wins ordinal 1, n is 2 and keep[1]
                // applies, although each won a single line. The test for 0 keeps the index from
                // becoming -1.
                redo = n == 0 ? false : RandomNumber(100) > rules.keep[n - 1];
            }
            // A second hurdle for a win that was about to be kept: with bigWin 60, a pay of 61 is
            // redrawn in 20 of 100 cases, a pay of 60 never by this line.
            if (!redo && pay > 0 && pay > rules.bigWin && RandomNumber(100) < rules.bigWinRedraw) redo = true;
        } while (redo);
    }
    // Shifts come after the loop because ScoreStops clears them; candidates are therefore scored
    // unshifted, and only the final payout sees the slide.
    if (m_poUnit->HasShiftSymbols()) ApplyShifts();
}

// The upper row is asked first and wins when both rows could slide. A reel with neither is not
// written, so old shifts must already be cleared.
void SlotMachineReels::ApplyShifts() {
    for (int r = 0; r < SLOT_REELS; ++r) {
        if (m_poUnit->GetShiftDirection(GetTopRowSymbol(r)) == 1)
            m_poUnit->shift[r] = 1;
        else if (m_poUnit->GetShiftDirection(GetBottomRowSymbol(r)) == -1)
            m_poUnit->shift[r] = -1;
    }
}

// Drawing again through the virtual reel, rather than picking a stop directly, keeps the relative
// chances among the symbols or among the blanks. If the bound runs out, the last stop drawn stays.
void SlotMachineReels::RedrawUntil(int reel, bool symbol) {
    for (int i = 0; i < kMaxRedraws; ++i) {
        stop[reel] = DrawReelStop(reel);
        if ((reels[reel][stop[reel]] != SLOT_BLANK) == symbol) return;
    }
    ZEL_ASSERT_EXPR("the virtual reel names both symbol and blank stops");
}

void SlotMachineReels::PlaceNearMiss() {
    SlotNearMissRules p = GetNearMissRules(m_poHost->GetMachineId());
    int r = RandomNumber(100);
    // Above z no alternating pattern is placed. With probability w all three reels become symbols
    // (40 in 100) or all blanks; otherwise the drawn stops remain.
    if (r > p.z) {
        if (p.w > 0 && RandomNumber(100) < p.w) {
            bool symbol = RandomNumber(100) < 40;
            for (int reel = 0; reel < SLOT_REELS; ++reel)
                RedrawUntil(reel, symbol);
        }
        return;
    }
    // The second test draws a new number, so y applies only to what x left over: 22 and 22 give
    // 22% and about 17%.
    if (RandomNumber(100) < p.x) {
        RedrawUntil(0, false);
        RedrawUntil(1, true);
        RedrawUntil(2, false);
    } else if (RandomNumber(100) < p.y) {
        RedrawUntil(0, true);
        RedrawUntil(1, false);
        RedrawUntil(2, true);
    }
}

// Near misses are placed here too, so a forced loss can show the same patterns. The loop ends only
// on stops that pay nothing, so the reels must be able to produce such stops at the current bet.
void SlotMachineReels::SpinToLose() {
    int pay = 0;
    do {
        for (int r = 0; r < SLOT_REELS; ++r)
            stop[r] = DrawReelStop(r);
        PlaceNearMiss();
        pay = ScoreStops();
    } while (pay > 0);
}

int SlotMachineReels::ScoreStops() {
    ResetResults();
    switch (m_poUnit->GetNumberOfPayLines()) {
    case 1:
        return ComputeSingleLinePayout();
    case 3:
        return ComputePayout(1, 0, 2, false);
    case 5:
        return ComputeFiveLinePayout();
    default:
        return 0;
    }
}

int SlotMachineReels::GetPayLineSymbol(int reel, int line) const {
    static const int rows[SLOT_MAX_LINES][SLOT_REELS] = {
        {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 2, 3}, {3, 2, 1}};
    if (line < 0 || line >= SLOT_MAX_LINES || reel < 0 || reel >= SLOT_REELS) {
        ZEL_FAIL("no such reel or pay line");
        return SLOT_BLANK;
    }
    return reels[reel][GetStopAtRow(reel, rows[line][reel])];
}

// On shift machines symbols are compared by their base symbol. A shift replaces only what the
// centre line reads: 1 brings the upper row's symbol down, -1 the lower row's up; other lines
// ignore it.
bool SlotMachineReels::IsSymbolOnLine(int symbol, int reel, int line) const {
    if (!m_poUnit->HasShiftSymbols()) return GetPayLineSymbol(reel, line) == symbol;
    if (line == 1 && m_poUnit->shift[reel] == 1)
        return symbol == m_poUnit->GetBaseSymbol(GetTopRowSymbol(reel));
    if (line == 1 && m_poUnit->shift[reel] == -1)
        return symbol == m_poUnit->GetBaseSymbol(GetBottomRowSymbol(reel));
    return symbol == m_poUnit->GetBaseSymbol(GetPayLineSymbol(reel, line));
}

// Answers the record's pay column, where 0 is the top award, or -1 for no match. `c` counts the
// filled entries among the first five and validates kinds 2 and 6.
int SlotMachineReels::MatchCombination(const CombinationRecord& rec, int line) const {
    const int32_t* w = rec.symbols;
    auto shows = [&](int reel, int symbol) { return IsSymbolOnLine(symbol, reel, line); };
    int c = 0;
    for (int i = 0; i < 5; ++i)
        c += w[i] != SLOT_NO_SYMBOL;
    bool match = false;
    switch (rec.kind) {
    case 1:
        match = shows(0, w[0]) && shows(1, w[0]) && shows(2, w[0]);
        break;
    // Each reel may show any of the two or three listed symbols, so A and B are matched by A-B-A
    // and also by A-A-A.
    case 2:
        if (c == 2 || c == 3) {
            match = true;
            for (int r = 0; r < SLOT_REELS && match; ++r)
                match = shows(r, w[0]) || shows(r, w[1]) || (c == 3 && shows(r, w[2]));
        }
        break;
    case 3:
        match = int(shows(0, w[0])) + int(shows(1, w[0])) + int(shows(2, w[0])) >= 2;
        break;
    case 4:
        match = shows(0, w[0]) || shows(1, w[0]) || shows(2, w[0]);
        break;
    case 5:
        match = shows(0, w[0]) && shows(1, w[1]) && shows(2, w[2]);
        break;
    // Exactly three entries, matched in any order across the reels; all six orders are tried.
    case 6: {
        if (c != 3) {
            ZEL_ASSERT_EXPR("0");
            break;
        }
        static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (const auto& o : orders)
            if (shows(0, w[o[0]]) && shows(1, w[o[1]]) && shows(2, w[o[2]])) {
                match = true;
                break;
            }
        break;
    }
    case 7:
        match = (shows(0, w[0]) || shows(1, w[0]) || shows(2, w[0])) &&
                (shows(0, w[1]) || shows(1, w[1]) || shows(2, w[1]));
        break;
    case 8: {
        // Three times w[0] matches as well, since `rest` starts true and only reels without w[0]
        // can clear it.
        bool any = false, rest = true;
        for (int r = 0; r < SLOT_REELS; ++r) {
            if (shows(r, w[0])) {
                any = true;
                continue;
            }
            rest = rest &&
                   (IsSymbolOnLine(w[1], r, 1) || IsSymbolOnLine(w[2], r, 1) || IsSymbolOnLine(w[3], r, 1));
        }
        match = any && rest;
        break;
    }
    // Two alternatives for each reel, taken in pairs: entries 0-1, 2-3 and 4-5.
    case 9:
        match = (shows(0, w[0]) || shows(0, w[1])) && (shows(1, w[2]) || shows(1, w[3])) &&
                (shows(2, w[4]) || shows(2, w[5]));
        break;
    case 10:
        match = shows(0, w[0]);
        break;
    case 11:
        match = shows(0, w[0]) && shows(1, w[0]);
        break;
    default:
        break;
    }
    return match ? rec.payColumn : -1;
}

int SlotMachineReels::ComputeSingleLinePayout() {
    int count = m_poUnit->GetNumberOfCombinations();
    int index = -1, col = -1;
    // The first matching record decides, so the order of the table is its priority.
    for (int i = 0; i < count; ++i) {
        col = MatchCombination(*m_poUnit->GetCombination(i), 1);
        if (col != -1) {
            index = i;
            break;
        }
    }
    if (index < 0) return 0;
    if (col == 0) jackpot = 1;
    // Turns the column round so that better awards get higher numbers: with 9 columns, column 0
    // gives 8 and column 8 gives 0. GetWinBellCount uses this value directly.
    lineRow[0] = m_poUnit->GetNumberOfPayColumns() - col - 1;
    int bet = CreditsBet(), pay;
    if (IsSpecialPayRecord(m_poHost->GetMachineId(), index)) {
        pay = bet * SLOT_SPECIAL_PAY_PER_COIN;
        specialPay = 1;
    } else {
        pay = m_poUnit->GetPay(bet, col);
    }
    return m_poUnit->GetCombinationMultiplier(index) * pay;
}

int SlotMachineReels::ComputePayout(int first, int second, int third, bool final) {
    const int lines[3] = {first, second, third};
    return PayLines(lines, 3, true, final);
}

int SlotMachineReels::ComputeFiveLinePayout() {
    static const int lines[SLOT_MAX_LINES] = {1, 0, 2, 3, 4};
    // `final` has no effect here, because without the progressive branch the meter is neither read
    // nor reset.
    return PayLines(lines, SLOT_MAX_LINES, false, true);
}

// Adds up the active lines, each paid by its first matching record only. `lineRow` and `lineWon`
// are indexed by the order of play, not by line number: in the order 1, 0, 2, index 0 is the
// centre line.
int SlotMachineReels::PayLines(const int* lines, int count, bool progressiveBranch, bool final) {
    int bet = CreditsBet(), total = 0, records = m_poUnit->GetNumberOfCombinations();
    bool classic = IsClassicProgressive();
    bool progressive = progressiveBranch && m_poUnit->IsProgressive();
    // Line ordinal k plays when k + 1 coins are bet.
    for (int k = 0; k < count && k + 1 <= bet; ++k) {
        for (int i = 0; i < records; ++i) {
            const CombinationRecord& rec = *m_poUnit->GetCombination(i);
            int col = MatchCombination(rec, lines[k]);
            if (col == -1) continue;
            lineRow[k] = rec.displayRow;
            lineWon[k] = 1;
            bool top = col == 0;
            if (top) jackpot = 1;
            // Only a line that shows the top combination itself wins the meter:
            // any line on the classic progressive machine, the third line on the others.
            if (top && progressive && (classic || k == 2)) {
                if (classic) total -= 100;
                total += GetProgressiveJackpot(final);
            } else {
                // The top award depends on which coin's line hit it.
                int pay = top ? m_poUnit->GetPay(k + 1, 0) : m_poUnit->GetPay(bet, col);
                total += m_poUnit->GetCombinationMultiplier(i) * pay;
            }
            break;
        }
    }
    return total;
}

// Converts the meter to coins by the denomination's row, rounding down: at index 5 a meter of 5005
// gives 500. An index outside the table pays 0 and resets nothing.
int SlotMachineReels::GetProgressiveJackpot(bool reset) {
    struct Meter {
        int key;
        int times, per;
    };
    static const Meter meters[12] = {{0, 20, 1},    {0, 10, 1},    {0, 4, 1},     {1, 1, 1},
                                     {5, 1, 5},     {5, 1, 10},    {25, 1, 25},   {25, 1, 50},
                                     {100, 1, 100}, {100, 1, 250}, {100, 1, 500}, {100, 1, 1000}};
    int index = m_poHost->GetDenomination();
    if (index < 0 || index >= 12) return 0;
    const Meter& m = meters[index];
    // The product is formed in 64 bits because a factor of 20 could overflow 32. It is read before
    // the reset, and the cap lets three such awards still fit in an int total.
    int64_t coins = int64_t(m_poHost->GetJackpotMeter(m.key)) * m.times / m.per;
    if (reset) m_poHost->ResetJackpot(m.key);
    return int(std::min<int64_t>(coins, INT_MAX / 4));
}

// Answers -1 when no line won, otherwise the best line's rank. Multi-line machines store display
// rows, which count the other way: with 9 columns, row 3 gives 6. The floor of 0 keeps a won line
// apart from none.
int SlotMachineReels::GetWinBellCount() {
    int lines = m_poUnit->GetNumberOfPayLines(), columns = m_poUnit->GetNumberOfPayColumns(), best = -1;
    for (int k = 0; k < SLOT_MAX_LINES; ++k) {
        int v = lineRow[k];
        if (lines > 1 && v != -1) {
            v = v == SLOT_TOP_ROW ? columns - 1 : columns - v;
            if (v < 0) v = 0;
        }
        if (v > best) best = v;
    }
    return best;
}

bool SlotMachineReels::AnyLineWon() const {
    for (int32_t r : lineRow)
        if (r != -1) return true;
    return false;
}
