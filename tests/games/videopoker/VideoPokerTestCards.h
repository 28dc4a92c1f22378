// Cards written as the tests read them: "Ah" ace of hearts, "Tc" ten of clubs,
// "Xa" and "Xb" the two jokers (suits 1 and 2). A hand is put in the machine's
// order by the machine's own insertion.
#pragma once
#include "games/videopoker/VideoPokerHand.h"

#include <sstream>
#include <string>
#include <vector>

inline CardValue ParseCard(const std::string& text) {
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "cdhs";
    if (text.size() != 2) return 0;
    if (text[0] == 'X') return MakeCard(RANK_JOKER, text[1] == 'a' ? SUIT_CLUBS : SUIT_DIAMONDS);
    size_t r = ranks.find(text[0]), s = suits.find(text[1]);
    if (r == std::string::npos || s == std::string::npos) return 0;
    return MakeCard(int(r) + 2, int(s) + 1);
}

// The hand in machine order.
inline VideoPokerHand ParseHand(const std::string& text) {
    VideoPokerHand hand;
    std::istringstream in(text);
    std::string card;
    while (in >> card)
        hand.InsertCard(ParseCard(card));
    return hand;
}

inline std::string CardName(CardValue card) {
    static const char* ranks = "??23456789TJQKA";
    if (GetRank(card) == RANK_JOKER) return GetSuit(card) == SUIT_CLUBS ? "Xa" : "Xb";
    std::string s;
    s += GetRank(card) <= 14 ? ranks[GetRank(card)] : '?';
    s += GetSuit(card) >= 1 && GetSuit(card) <= 4 ? "cdhs"[GetSuit(card) - 1] : '?';
    return s;
}
