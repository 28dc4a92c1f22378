// The check of the computer characters' line files that the data build runs
// after the lines are spoken: every line of every character present once,
// none too long in characters or in spoken seconds, no text said twice by one
// character or by two characters in the same situation, and nothing the
// program's Windows-1252 texts cannot hold. Each fault is named with its file
// and line; the report says how many lines each character has, its longest
// line and its median spoken length.
#pragma once
#include "tools/mkdata/lines/CharacterLines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mkdata::lines {

struct LintLimits {
    size_t maxCharacters = 64;
    double maxSeconds = 4.0;
};

struct LintFigures {
    std::string name; // "Barb"
    int given = 0;
    int possible = 0;
    std::string longestText; // the most characters
    double longestSeconds = 0;
    double medianSeconds = 0;
};

// The seconds a character's line lasts when spoken (archive, line number), or
// below 0 when it was not made.
using SpokenSeconds = std::function<double(const std::string& archive, int32_t number)>;

// Checks the eight line files in `speech` (data/speech). Faults go to stderr
// as "<file>:<line>: ..."; false when there is any.
bool LintCharacterLines(const fs::path& speech, const SpokenSeconds& seconds, const LintLimits& limits,
                        std::vector<LintFigures>& figures);

// The words of a text as the duplicate checks compare them: lower case,
// letters and digits only, single spaces.
std::string LintKey(const std::string& text);

} // namespace mkdata::lines
