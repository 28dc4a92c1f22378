// How a card looks: the picture and cel of a card in the player's (or the
// game's) deck design, or the player's card back.
#pragma once
#include "shell/LogicalDeck.h"

#include <cstdint>

// The card back for NO_CARD or a face-down card; the design's picture otherwise.
int32_t GetCardPicture(CardValue card, bool faceDown);
// The cel in a whole-deck picture (clubs 2 is 0, the spade ace 51); 0 otherwise.
int32_t GetCardCel(CardValue card);
