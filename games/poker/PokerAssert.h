// Checks with the exact texts the poker engine reports; like ZEL_ASSERT, a failed
// check is logged and the caller goes on. Answers the condition.
#pragma once
#include "zellib/platform/Assert.h"

#define POKER_ASSERT(cond, text) ((cond) ? true : (AssertFailed(text, __FILE__, __LINE__), false))

#include <initializer_list>

// True when every check held; each one is made (and reported) whatever the others gave.
inline bool PokerChecksHold(std::initializer_list<bool> checks) {
    for (bool c : checks)
        if (!c) return false;
    return true;
}
