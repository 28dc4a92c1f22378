// What the characters and the dealer say at three card poker and let it ride:
// a seat's comment after its settlement (its streak, a comeback, the round's
// result), the tournament's standings at the end of a round, and the speaking
// itself, by the dealer's voice or by a character, the round going on after.
#pragma once
#include "games/tablepoker/TablePokerHost.h"

#include <cstdint>

// A dealer's phrase (speaker 4) or a character's situation; no situation
// (-1) and no phrase (0) says nothing.
struct TableComment {
    int speaker = -1; // a seat, 4 the dealer, -1 any computer character
    int32_t phrase = 0;
    int32_t situation = -1;
    double importance = 0;
    // A second line the character may say instead, and how likely it is.
    int32_t alternative = -1;
    double alternativeChance = 0;
    // The character moves as it speaks.
    bool gesture = true;
};

TableComment DealerComment(int32_t phrase);
TableComment SeatComment(int speaker, int32_t situation, double importance);

// After the seat's settlement: its streak (four or more won or lost, half the
// time), a comeback, and then its round result. missedPairPlus: a computer
// seat that lost with a pair or better and no pair plus bet says so.
TableComment SettledComment(TablePokerHost* host, int seat, bool comeback, bool missedPairPlus);
// The standings at the end of a tournament round.
TableComment TournamentComment(TablePokerHost* host);

// The dealer or a character speaks, or the round simply goes on: never a
// human seat, and a character only while one sits at the table.
void SpeakComment(TablePokerHost* host, const TableComment& comment);
