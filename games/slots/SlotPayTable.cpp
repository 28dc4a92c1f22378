#include "games/slots/SlotPayTable.h"

#include <algorithm>
#include <map>

namespace {

bool SamePattern(const CombinationRecord& a, const CombinationRecord& b) {
    return a.kind == b.kind && std::equal(a.symbols, a.symbols + 6, b.symbols);
}

// What a combination pays at a number of coins: on a machine whose list follows
// the coins, the record of the same pattern in that list, or nothing.
int32_t PayAt(const SlotMachineDescription& d, const CombinationRecord& r, int coins) {
    const SlotMachineTables& t = d.tables;
    const CombinationRecord* played = &r;
    if (d.listsByCoins) {
        const SlotCombinationList list = GetSlotCombinationList(d, coins);
        played = nullptr;
        for (int i = 0; i < list.count && !played; ++i)
            if (SamePattern(list.records[i], r)) played = &list.records[i];
        if (!played) return 0;
    }
    const int row = t.rows == 1 ? 1 : coins;
    if (row < 1 || row > t.rows || played->payColumn < 0 || played->payColumn >= t.columns) return 0;
    return t.pays[(row - 1) * t.columns + played->payColumn] * std::max(1, int(played->multiplier));
}

int WildsIn(const CombinationRecord& r) {
    int wilds = 0;
    for (int32_t s : r.symbols)
        wilds += s == 0;
    return wilds;
}

} // namespace

int SlotPayTable::IndexOf(int key) const {
    for (size_t i = 0; i < bands.size(); ++i)
        if (bands[i].use == SlotPayBand::Use::Marked && bands[i].key == key) return int(i);
    return -1;
}

SlotPayTable BuildSlotPayTable(const SlotMachineDescription& d) {
    SlotPayTable table;
    const SlotMachineTables& t = d.tables;
    table.coins = std::max(1, t.rows);
    const bool byRow = d.lines > 1;
    std::map<int, SlotPayBand> marked;
    SlotPayBand special;
    special.use = SlotPayBand::Use::SpecialPay;
    std::map<int, std::vector<int>> wildMultipliers; // by wilds in the record
    std::map<int, const CombinationRecord*> firstOfKey;
    for (int i = 0; i < t.combinationCount; ++i) {
        const CombinationRecord& r = t.combinations[i];
        if (IsSpecialPayRecord(d.id, i)) {
            special.column = r.payColumn;
            special.combinations.push_back(&r);
            continue;
        }
        const int key = byRow ? (r.displayRow == SLOT_TOP_ROW ? -1 : r.displayRow) : r.payColumn;
        SlotPayBand& band = marked[key];
        if (firstOfKey.emplace(key, &r).second) {
            band.key = key;
            band.column = r.payColumn;
        }
        // A wild's pays are the plain ones times its multiplier, which the wild note gives.
        if (r.multiplier > 1) {
            wildMultipliers[WildsIn(r)].push_back(r.multiplier);
            continue;
        }
        band.combinations.push_back(&r);
    }
    for (auto& [key, band] : marked) {
        // A row of wild combinations alone shows its first.
        if (band.combinations.empty()) band.combinations.push_back(firstOfKey[key]);
        for (int c = 1; c <= table.coins; ++c)
            band.pays.push_back(PayAt(d, *band.combinations.front(), c));
        table.bands.push_back(band);
    }
    if (!special.combinations.empty()) {
        for (int c = 1; c <= table.coins; ++c)
            special.pays.push_back(c * SLOT_SPECIAL_PAY_PER_COIN);
        table.bands.push_back(special);
    }
    // The note holds only when every record with one wild, and every one with two, multiplies alike.
    auto alike = [&](int wilds) {
        const std::vector<int>& m = wildMultipliers[wilds];
        return !m.empty() && std::all_of(m.begin(), m.end(), [&](int x) { return x == m.front(); })
                   ? m.front()
                   : 0;
    };
    if (!wildMultipliers.empty()) {
        table.wildOne = alike(1);
        table.wildTwo = alike(2);
        bool others = false;
        for (const auto& [wilds, m] : wildMultipliers)
            others |= wilds != 1 && wilds != 2;
        if (table.wildOne && table.wildTwo && !others) {
            SlotPayBand note;
            note.use = SlotPayBand::Use::WildNote;
            table.bands.push_back(note);
        } else
            table.wildOne = table.wildTwo = 0;
    }
    return table;
}
