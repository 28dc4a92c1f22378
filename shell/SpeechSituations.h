// What the computer characters can say: the catalogue of speech situations,
// the table of recorded line blocks of each casino character (with the marks
// of the lines already said), and the request a game makes for a seat.
#pragma once
#include <cstdint>

class Character;
class zelScript;

constexpr int NUM_SPEECH_SITUATIONS = 157;
constexpr int NUM_SITUATION_INSTANCES = 1446;
// Lines an instance can hold, and used marks it keeps.
constexpr int MAX_SITUATION_LINES = 30;

struct SpeechSituation {
    int32_t iId;
    char szName[64];
    int32_t iLineCount;
    // The last lines of a situation, left out at low talk levels.
    int32_t iRareLineCount;
    // Set: the lip-sync viewer does not list characters missing this situation.
    uint8_t ucViewerFlag;
};

struct SituationInstance {
    int32_t iCharacter;
    int32_t iTarget; // -1: said to anybody, else the character addressed
    int32_t iSituation;
    int32_t iFirstLine; // lines are iFirstLine + 0 .. line count - 1
    uint8_t aucUsed[MAX_SITUATION_LINES];
};

// A game's request that a seat's character comment on what happened.
struct SpeechEvent {
    int32_t iSeat = 0;
    int32_t iSituation = -1;
    int32_t iSituation2 = -1;
    double dChance2 = 0;    // of taking the second situation when both have lines
    double dImportance = 0; // 0 to 1; 0.5 is neutral
};

// The tables, in search order. The records may change (rare-line counts are
// clamped by lookups, used marks by the picks); there is one of each per process.
SpeechSituation* GetSpeechSituations();
SituationInstance* GetSituationInstances();

// The line prefix of a casino character (17: 10, so its lines are 10xxxxxx); -1 for others.
int GetSpeechLinePrefix(int character);

// The character's side of a speech request until the characters speak for
// themselves: it decides from the talk level and the importance whether to
// speak, chooses between the two situations and picks a line through the shell.
// No voice plays yet, so the script always gets its ticks and goes on. Answers
// the line picked, or -1.
int SpeakForSituation(Character* character, const SpeechEvent* event, zelScript* script, int32_t ticks,
                      int32_t target, bool flag);
