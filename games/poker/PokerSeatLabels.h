// What a seat shows beside its cards, as data the poker room draws: the hand
// and action balloons with their text lines, the three win markers and the
// tags under paired and hole cards. Each label is made once, hidden, at the
// place the seat gives it; afterwards only its text, cel and shown state change.
#pragma once
#include "data/DataIds.h"

#include <cstdint>

inline constexpr int POKER_LABEL_TEXT_SIZE = 100;

struct PokerSeatLabel {
    bool bMade = false; // the view or text exists
    bool bShown = false;
    int32_t x = 0; // the anchor the object is moved to
    int32_t y = 0;
    int32_t priority = 0;
    // A picture's number and cel; 0 for a text.
    int32_t picture = 0;
    int32_t cel = 0;
    // A text's font (-1 size: the font's own), box and justification flags.
    int32_t font = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t justification = 0;
    char szText[POKER_LABEL_TEXT_SIZE] = {};
    // The message the text was taken from; 0 for a text built here or none.
    int32_t message = 0;
};

struct PokerSeatLabels {
    static constexpr int MAX_TAGS = 2;
    static constexpr int MAX_HOLE_TAGS = 3;
    // Pictures and the font of the labels.
    static constexpr int32_t kBalloonRight = PIC_POKER_BALLOON_RIGHT;
    static constexpr int32_t kBalloonLeft = PIC_POKER_BALLOON_LEFT; // seats 2-5
    static constexpr int32_t kShowdownWinPicture = PIC_POKER_SHOWDOWN_WIN;
    static constexpr int32_t kShowdownPicture = PIC_POKER_SHOWDOWN;
    static constexpr int32_t kUncontestedWinPicture = PIC_POKER_UNCONTESTED_WIN;
    static constexpr int32_t kHoleTagPicture = PIC_POKER_HOLE_TAG;
    static constexpr int32_t kPairTagPicture = PIC_POKER_PAIR_TAG;
    static constexpr int32_t kFont = FONT_TABLE_LABEL;
    // Text justification flags.
    static constexpr int32_t kJustifyLeft = 1;
    static constexpr int32_t kJustifyRight = 2;
    static constexpr int32_t kJustifyMiddle = 16;

    PokerSeatLabel handBalloon;
    PokerSeatLabel handText;
    PokerSeatLabel lowHandText;
    PokerSeatLabel uncontestedWinMarker;
    PokerSeatLabel showdownMarker;
    PokerSeatLabel showdownWinMarker;
    PokerSeatLabel actionBalloon;
    PokerSeatLabel actionText;
    PokerSeatLabel actionAmountText;
    PokerSeatLabel firstPairTags[MAX_TAGS];
    PokerSeatLabel secondPairTags[MAX_TAGS];
    PokerSeatLabel holeTags[MAX_HOLE_TAGS];
};

// The rank character of a card value: x for none, 2-9, T, J, Q, K, A (high or
// low ace), ? for anything else.
char RankValueToChar(int32_t value);
