// Builds poker cards and hands from short texts for the tests: "As Td 2c" are
// cards (ranks 23456789TJQKA, suits s h d c), "W" a wild card, "B" the bug.
#pragma once
#include "games/poker/PokerHand.h"

#include <sstream>
#include <string>

namespace pokertest {

inline PokerCard Card(const std::string& t) {
    if (t == "W") return PokerCard(WildRank, WildSuit);
    if (t == "B") return PokerCard(BugRank, BugSuit);
    static const std::string ranks = "23456789TJQKA", suits = "cdhs";
    auto r = ranks.find(t.at(0));
    auto s = suits.find(t.at(1));
    return PokerCard(PokerRank{uint8_t(r)}, PokerSuit{uint8_t((s + 1) << 4)});
}

inline PokerHand Hand(const std::string& text) {
    PokerHand h;
    std::istringstream in(text);
    std::string t;
    while (in >> t)
        h.AddCard(Card(t));
    return h;
}

inline std::string Text(const PokerHand& h) {
    static const std::string ranks = "23456789TJQKA", suits = "cdhs";
    std::string out;
    for (short i = 0; i < h.Size(); ++i) {
        uint8_t b = h.GetCard(i).GetByte();
        if (!out.empty()) out += ' ';
        if (b == PokerWildByte)
            out += 'W';
        else if (b == PokerBugByte)
            out += 'B';
        else
            out += std::string{ranks[b & 0xF], suits[(b >> 4) - 1]};
    }
    return out;
}

inline PokerHandValue High(const PokerHand& h) {
    PokerHandValue v;
    return h.Evaluate(v, true, true, true, true, false, false, false);
}
inline PokerHandValue AceToFive(const PokerHand& h) {
    PokerHandValue v;
    return h.Evaluate(v, false, false, true, false, false, false, false);
}
inline PokerHandValue EitherWayLow(const PokerHand& h) {
    PokerHandValue v;
    return h.Evaluate(v, false, true, true, false, false, false, false);
}
inline PokerHandValue StudLow(const PokerHand& h) {
    PokerHandValue v;
    return h.Evaluate(v, false, true, true, true, false, false, false);
}

inline uint32_t Key(const PokerHandValue& v) {
    return v.GetKey();
}

// The 52 ordinary cards as bytes in bag order (spades, hearts, diamonds, clubs; two to ace).
inline uint8_t DeckByte(int i) {
    return uint8_t(((4 - i / 13) << 4) | (i % 13));
}

} // namespace pokertest
