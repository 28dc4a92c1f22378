// The lessons the casino's tutorial shows beside the blackjack table: while a
// human bets, what the card count says; while he plays, the actions open to
// him and why the advised play is right, with the cell of the strategy chart
// that says so. Everything is put together from the message table.
#pragma once
#include <cstdint>
#include <string>

class BlackjackAI;
class BlackjackDisplay;
class BlackjackState;
class TutorialDialog;

// The count lesson's two parts and its format, by the true count.
struct BlackjackCountLessonParts {
    int32_t first, second, format;
};
BlackjackCountLessonParts GetBlackjackCountLessonParts(int trueCount);
std::string MakeBlackjackCountLesson(int trueCount);

std::string MakeBlackjackActionsLesson(bool canDouble, bool canSplit, bool canSurrender);

// The explanation of the advice: its message and, for a format, the number it
// takes (-1 for a plain text).
struct BlackjackReason {
    int32_t message;
    int32_t value;
};
BlackjackReason GetBlackjackAdviceReason(int total, int upCard, bool soft, bool canDouble, bool canSplit,
                                         bool canSurrender);
std::string FormatBlackjackReason(const BlackjackReason& reason);

// The advised action's name and its chart picture.
void GetBlackjackAdviceName(int action, bool soft, int32_t* name, int32_t* chart);
// The chart cell of a total against an up card (an ace as 11).
void GetBlackjackChartCell(int32_t chart, int total, int upCard, int32_t* x, int32_t* y);

// The words for how good a total or an up card is.
int32_t GetBlackjackPlayerWord(int total, bool soft);
int32_t GetBlackjackDealerWord(int upCard);

// The whole advice lesson for a hand, and its chart and cell.
struct BlackjackAdviceLesson {
    std::string text;
    int32_t chart = 0;
    int32_t cellX = 0, cellY = 0;
};
BlackjackAdviceLesson MakeBlackjackAdviceLesson(int total, int upCard, bool soft, int action, bool canDouble,
                                                bool canSplit, bool canSurrender);

// The tutorial dialog's topics and lessons for a human's bet and turn.
void SetBlackjackBettingTopics(TutorialDialog* tutorial, int trueCount);
void SetBlackjackPlayingTopics(TutorialDialog* tutorial, BlackjackState& state, BlackjackAI& ai, int seat);
// The coach speaks for the seat: the panel opens by itself and stays open,
// so it first stands clear of the hands on the table (the display chooses
// where), and its topic's box opens beside it there.
void StartBlackjackCoach(TutorialDialog* tutorial, const BlackjackDisplay* display, int seat);
