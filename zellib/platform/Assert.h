// The assertion reporter. A failed assertion is logged (and shown in a message
// box when "ShowAsserts" is on); the caller always goes on with its own fallback.
#pragma once

bool AssertFailed(const char* expression, const char* file, int line);

// Checks a condition; answers the condition so callers can write
//   if (!ZEL_ASSERT(p)) return 0;
#define ZEL_ASSERT(cond) ((cond) ? true : (AssertFailed(#cond, __FILE__, __LINE__), false))
// Reports a fixed expression text, for assertions whose condition is not an expression here.
#define ZEL_ASSERT_EXPR(text) AssertFailed(text, __FILE__, __LINE__)
// Reports a failure that has no condition to show, saying what broke: the
// log reads "false: <what>".
#define ZEL_FAIL(what) AssertFailed("false: " what, __FILE__, __LINE__)
