// What every dispatcher of the computer players does with a decision: size a
// spread-limit bet or raise, keep a human seat's suggestion for the action
// dialog, and for a computer seat turn a fold into a check or call when its
// never-fold flag or its tournament fold-to-call chance says so.
#pragma once
#include <cstdint>

class PokerPlayer;

// bLateLimits: the round's larger spread maximum applies.
int32_t FinishDecision(PokerPlayer* p, int32_t nAction, bool bLateLimits);
