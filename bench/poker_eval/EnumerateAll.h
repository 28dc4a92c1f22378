// The sum of the standard high values of all 133,784,560 seven-card hands of
// a deck of 52 card bytes, by hand states.
#pragma once
#include <cstdint>

uint64_t SumOfAllSevenCardHands(const uint8_t* deck);
