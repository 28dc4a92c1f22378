// The profile block of a machine game: one Money, the player's winnings there
// (i32 dollars, then i32 cents, little-endian; 8 zero bytes when new or
// cleared). Video poker, the slot hall (with the themed machines) and video
// blackjack keep theirs this way. A block whose cents lie outside -99..99 or
// whose two parts have different signs reads as nothing and is logged; the
// next result written replaces it.
#pragma once
#include "casino/Money.h"

#include <cstdint>

class Player;

constexpr int GAME_MONEY_BLOCK_SIZE = 8;

// The amount of a block of `size` bytes; a short or damaged block gives $0.00.
Money ReadGameMoneyBlock(const uint8_t* block, int size);
// Writes the amount field by field; nothing into a block shorter than 8 bytes.
void WriteGameMoneyBlock(uint8_t* block, int size, Money amount);

// The block of the player's profile for the room.
Money GetGameMoney(Player* player, int room);
// Adds a result to it (in memory; the caller saves the profile).
void AddGameMoney(Player* player, int room, Money amount);
