/*
 * Turns a blackjack situation into tutorial text and a position on a strategy chart, and loads
 * both into the tutorial dialog. For betting, the true count selects the lesson in step 1. For
 * playing, the totals, up card and open choices come from the table state and the advised action
 * from the AI. The lesson functions then work on those plain numbers alone: one set of rules picks
 * the action's name and chart, another the cell, another the reason. None of them keeps state
 * between calls, and all of them take the dealer's ace as 11, not 1.
 */
#include "games/blackjack/BlackjackTutorial.h"

#include "casino/TutorialDialog.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackState.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"

#include <cstdio>

namespace {

constexpr int32_t kTopicsHeader = STR_TUTORIAL_HEADER;
constexpr int32_t kActionsTitle = STR_BJ_TUT_CHOICES_TITLE;
constexpr int32_t kLessonTitle = STR_BJ_TUT_LESSON_TITLE;
// Sizes both topic tables and is also the count handed to the dialog, so the two tables must keep
// the same number of records.
constexpr int TOPICS = 11;

// Title, text and width of each topic; record 8 is empty.
const TutorialTopic kBettingTopics[TOPICS] = {
    {STR_TUTORIAL_BETTING, STR_BJ_TUT_BETTING, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_BJ_TUT_COUNT_TOPIC, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, STR_BJ_TUT_OBJECT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CHIPS, STR_TUTORIAL_CHIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CARDS, STR_BJ_TUT_CARDS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_BJ_TUT_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
// Record 1 has no text of its own: the advice depends on the hand and is written into step 1 after
// the table is loaded. Moving records would send the lessons to the wrong topics, because steps 0
// and 1 are addressed by number.
const TutorialTopic kPlayingTopics[TOPICS] = {
    {STR_TUTORIAL_PLAYING, STR_BJ_TUT_HAND, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, 0, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, STR_BJ_TUT_OBJECT, 475, -1, 0, 0, 0, 0},
    {STR_BJ_TUT_DEALER_TITLE, STR_BJ_TUT_DEALER, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CARDS, STR_BJ_TUT_CARDS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_BJ_TUT_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};

// The message behind format must take exactly two strings, in the order a, b. A result longer than
// 2047 characters is cut off, not overrun.
std::string Fill(int32_t format, const char* a, const char* b) {
    char text[2048];
    snprintf(text, sizeof text, GetString(format), a, b);
    return text;
}

} // namespace

// The tests run from high to low, so each band needs only its lower bound: 5 and up, 2 to 4, -1 to
// 1, -4 to -2, and -5 or less. A count of -3 fails the first three tests and takes the poor texts.
BlackjackCountLessonParts GetBlackjackCountLessonParts(int c) {
    BlackjackCountLessonParts p{};
    if (c >= 5)
        p = {STR_BJ_TUT_COUNT_VERY_GOOD, STR_BJ_TUT_COUNT_VERY_GOOD_2, 0};
    else if (c >= 2)
        p = {STR_BJ_TUT_COUNT_GOOD, STR_BJ_TUT_COUNT_GOOD_2, 0};
    else if (c >= -1)
        p = {STR_BJ_TUT_COUNT_EVEN, STR_BJ_TUT_COUNT_EVEN_2, 0};
    else if (c >= -4)
        p = {STR_BJ_TUT_COUNT_POOR, STR_BJ_TUT_COUNT_POOR_2, 0};
    else
        p = {STR_BJ_TUT_COUNT_VERY_BAD, STR_BJ_TUT_COUNT_VERY_BAD_2, 0};
    // The five bands share three formats: both good bands use the first, both bad ones the last.
    // These limits must move together with those above, or a text would land in a format of the
    // opposite direction.
    p.format = c >= 2    ? STR_BJ_TUT_COUNT_LESSON_UP
               : c >= -1 ? STR_BJ_TUT_COUNT_LESSON_EVEN
                         : STR_BJ_TUT_COUNT_LESSON_DOWN;
    return p;
}

// Built in two passes: the band's two texts and the count itself fill the middle part, which then
// goes with the opening into the band's format. The middle is cut at 1023 characters.
std::string MakeBlackjackCountLesson(int c) {
    const BlackjackCountLessonParts p = GetBlackjackCountLessonParts(c);
    char middle[1024];
    snprintf(middle, sizeof middle, GetString(STR_BJ_TUT_COUNT_MIDDLE), GetString(p.first),
             GetString(p.second), c);
    return Fill(p.format, GetString(STR_BJ_TUT_COUNT_OPENING), middle);
}

// Stand and hit are listed for every hand, the others only when the rules allow them now. The
// parts are joined with nothing between them, so any spacing has to be in the messages.
std::string MakeBlackjackActionsLesson(bool canDouble, bool canSplit, bool canSurrender) {
    std::string text = GetString(STR_BJ_TUT_ACTIONS_OPENING);
    text += GetString(STR_BJ_TUT_ACTIONS_STAND);
    text += GetString(STR_BJ_TUT_ACTIONS_HIT);
    if (canDouble) text += GetString(STR_BJ_TUT_ACTIONS_DOUBLE);
    if (canSplit) text += GetString(STR_BJ_TUT_ACTIONS_SPLIT);
    if (canSurrender) text += GetString(STR_BJ_TUT_ACTIONS_SURRENDER);
    return text;
}

// The order of the tests decides, since their ranges overlap. A soft 17 is caught by the soft
// range and is good, while a hard 17 falls through to fair; a hard 12 is fair, but a soft 12 is
// good.
int32_t GetBlackjackPlayerWord(int t, bool soft) {
    if (t >= 20 || t == 10 || t == 11) return STR_BJ_TUT_WORD_STRONG;
    if (t > 17 || t == 8 || t == 9 || (soft && t >= 12 && t <= 19)) return STR_BJ_TUT_WORD_GOOD;
    if (t == 17 || t == 12 || t == 7) return STR_BJ_TUT_WORD_FAIR;
    if (t < 7) return STR_BJ_TUT_WORD_WEAK;
    if (t >= 13 && t <= 16) return STR_BJ_TUT_WORD_BAD;
    ZEL_FAIL("hand total without a tutorial word");
    return STR_BJ_TUT_WORD_BAD;
}

// Rates the up card from the dealer's side, so bad means bad for the dealer. Only 5 and 6 should
// reach the last line; an ace passed as 1 would end there too instead of being strong.
int32_t GetBlackjackDealerWord(int u) {
    if (u >= 10) return STR_BJ_TUT_WORD_STRONG;
    if (u >= 8) return STR_BJ_TUT_WORD_GOOD;
    if (u == 7 || u == 2) return STR_BJ_TUT_WORD_FAIR;
    if (u == 3 || u == 4) return STR_BJ_TUT_WORD_WEAK;
    return STR_BJ_TUT_WORD_BAD;
}

// Either output may be null. An action outside the five choices gives 0 for both, and the caller
// takes chart 0 to mean that there is no cell to mark.
void GetBlackjackAdviceName(int action, bool soft, int32_t* name, int32_t* chart) {
    int32_t n = 0, c = 0;
    switch (action) {
    case BJ_STAND:
        n = STR_BLACKJACK_STAND, c = soft ? PIC_BLACKJACK_CHARTS + 2 : PIC_BLACKJACK_CHARTS + 1;
        break;
    case BJ_HIT:
        n = STR_BLACKJACK_HIT, c = soft ? PIC_BLACKJACK_CHARTS + 2 : PIC_BLACKJACK_CHARTS + 1;
        break;
    case BJ_DOUBLE:
        // Doubling has separate charts for soft and hard hands, as hitting and standing do;
        // splitting and surrendering use one chart each.
        n = STR_BLACKJACK_DOUBLE_DOWN, c = soft ? PIC_BLACKJACK_CHARTS : PIC_BLACKJACK_CHARTS + 5;
        break;
    case BJ_SPLIT:
        n = STR_BLACKJACK_SPLIT, c = PIC_BLACKJACK_CHARTS + 3;
        break;
    case BJ_SURRENDER:
        n = STR_BLACKJACK_SURRENDER, c = PIC_BLACKJACK_CHARTS + 4;
        break;
    default:
        break;
    }
    if (name) *name = n;
    if (chart) *chart = c;
}

// Each chart groups the totals into rows in its own way, so a row number means nothing without its
// chart. On the hard chart totals 13 to 16 share row 1, while on the surrender chart 16 has row 1
// to itself.
void GetBlackjackChartCell(int32_t chart, int t, int u, int32_t* x, int32_t* y) {
    int row = -1;
    switch (chart) {
    case PIC_BLACKJACK_CHARTS:
        // Soft totals go two to a row: 17 and 18 both give row 1, 13 and 14 row 3.
        row = t >= 19 ? 0 : t >= 17 ? 1 : t >= 15 ? 2 : t >= 13 ? 3 : -1;
        break;
    case PIC_BLACKJACK_CHARTS + 1:
        row = t >= 17 ? 0 : t >= 13 ? 1 : t == 12 ? 2 : t >= 4 ? 3 : -1;
        break;
    case PIC_BLACKJACK_CHARTS + 2:
        row = t == 18 ? 1 : t >= 12 ? 0 : -1;
        break;
    case PIC_BLACKJACK_CHARTS + 3:
        row = t == 12 ? 0 : 11 - t / 2;
        break;
    case PIC_BLACKJACK_CHARTS + 4:
        row = t >= 17 ? 0 : t == 16 ? 1 : t == 15 ? 2 : t == 14 ? 3 : -1;
        break;
    case PIC_BLACKJACK_CHARTS + 5:
        row = t >= 8 && t <= 12 ? 12 - t : -1;
        break;
    default:
        break;
    }
    // A total the chart has no row for is reported, and row 0 keeps the coordinates inside the
    // picture if execution goes on.
    if (row < 0) {
        ZEL_FAIL("tutorial advice without a table row");
        row = 0;
    }
    // Columns start at an up card of 2 and are 14 pixels wide, so a 10 gives x = 112 and an ace,
    // as 11, x = 126. Rows are 18 pixels high.
    if (x) *x = (u - 2) * 14;
    if (y) *y = row * 18;
}

// Chooses the explanation from the hand and the choices open to it, without seeing the advised
// action. Its limits must therefore agree with the AI's strategy, or the text would argue for
// another play than the one named. A flag that is off leads to a reason that fits the remaining
// choices.
BlackjackReason GetBlackjackAdviceReason(int t, int u, bool soft, bool cD, bool cS, bool cR) {
    // The dealer's total if the hole card counts ten: a 6 showing gives 16. Messages with a number
    // quote it; against an ace the plain messages are used instead.
    const int32_t f = u + 10;
    auto plain = [](int32_t m) { return BlackjackReason{m, -1}; };
    auto fmt = [f](int32_t m) { return BlackjackReason{m, f}; };
    switch (t) {
    case 4:
        return plain(!cS ? STR_BJ_WHY_NO_BUST : u < 8 ? STR_BJ_WHY_22_VS_LOW : STR_BJ_WHY_22_VS_HIGH);
    case 5:
    case 7:
        return plain(STR_BJ_WHY_NO_BUST);
    case 6:
        return plain(!cS ? STR_BJ_WHY_NO_BUST : u < 8 ? STR_BJ_WHY_33_VS_LOW : STR_BJ_WHY_33_VS_HIGH);
    case 8:
        return plain(!cS     ? STR_BJ_WHY_NO_BUST
                     : u < 5 ? STR_BJ_WHY_44_VS_LOW
                     : u < 7 ? STR_BJ_WHY_44_VS_FIVE_SIX
                             : STR_BJ_WHY_44_VS_HIGH);
    case 9:
        return plain(cD && u >= 3 && u <= 6 ? STR_BJ_WHY_9_DOUBLE : STR_BJ_WHY_NO_BUST);
    case 10:
        // A pair of fives is explained as a pair before doubling is looked at, so the split
        // question is answered even when the hand could also be doubled.
        if (cS) return plain(u < 10 ? STR_BJ_WHY_55_VS_LOW : STR_BJ_WHY_55_VS_HIGH);
        return plain(!cD ? STR_BJ_WHY_NO_BUST : u < 10 ? STR_BJ_WHY_10_DOUBLE : STR_BJ_WHY_10_VS_HIGH);
    case 11:
        return plain(!cD ? STR_BJ_WHY_NO_BUST : u < 11 ? STR_BJ_WHY_11_DOUBLE : STR_BJ_WHY_11_VS_ACE);
    case 12:
        // Softness comes before the pair test because two aces also total 12 and can be split; in
        // the other order they would get the text for sixes.
        if (soft) return plain(STR_BJ_WHY_AA);
        if (cS)
            return u < 7    ? plain(STR_BJ_WHY_66_VS_LOW)
                   : u < 11 ? fmt(STR_BJ_WHY_66_VS_HIGH)
                            : plain(STR_BJ_WHY_66_VS_ACE);
        return u < 4    ? plain(STR_BJ_WHY_12_VS_TWO_THREE)
               : u < 7  ? fmt(STR_BJ_WHY_12_VS_LOW)
               : u < 11 ? fmt(STR_BJ_WHY_12_VS_HIGH)
                        : plain(STR_BJ_WHY_12_VS_ACE);
    case 13:
        if (soft) return plain(cD && (u == 5 || u == 6) ? STR_BJ_WHY_SOFT_13_DOUBLE : STR_BJ_WHY_NO_BUST);
        return u < 4    ? fmt(STR_BJ_WHY_13_VS_TWO_THREE)
               : u < 7  ? fmt(STR_BJ_WHY_13_VS_LOW)
               : u < 11 ? fmt(STR_BJ_WHY_13_VS_HIGH)
                        : plain(STR_BJ_WHY_13_VS_ACE);
    case 14:
        if (soft) return plain(cD && (u == 5 || u == 6) ? STR_BJ_WHY_SOFT_14_DOUBLE : STR_BJ_WHY_NO_BUST);
        if (cS)
            return u < 8    ? plain(STR_BJ_WHY_77_VS_LOW)
                   : u < 11 ? fmt(STR_BJ_WHY_77_VS_HIGH)
                            : plain(STR_BJ_WHY_77_VS_ACE);
        return u < 7    ? fmt(STR_BJ_WHY_14_VS_LOW)
               : u < 11 ? fmt(STR_BJ_WHY_14_VS_HIGH)
                        : plain(STR_BJ_WHY_14_VS_ACE);
    case 15:
        if (soft)
            return plain(u < 4   ? STR_BJ_WHY_NO_BUST
                         : u < 7 ? (cD ? STR_BJ_WHY_SOFT_15_DOUBLE : STR_BJ_WHY_NO_BUST)
                                 : (cD ? STR_BJ_WHY_SOFT_NO_DOUBLE : STR_BJ_WHY_NO_BUST));
        if (u < 7) return fmt(STR_BJ_WHY_15_VS_LOW);
        // Of the hard 15s only the one against a ten has a surrender reason. When surrender is
        // closed, it falls through to the numbered text with 20.
        if (u == 10 && cR) return plain(STR_BJ_WHY_15_SURRENDER);
        return u < 11 ? fmt(STR_BJ_WHY_15_VS_HIGH) : plain(STR_BJ_WHY_15_VS_ACE);
    case 16:
        if (soft)
            return plain(u < 4   ? STR_BJ_WHY_NO_BUST
                         : u < 7 ? (cD ? STR_BJ_WHY_SOFT_16_DOUBLE : STR_BJ_WHY_NO_BUST)
                                 : (cD ? STR_BJ_WHY_SOFT_NO_DOUBLE : STR_BJ_WHY_NO_BUST));
        // Eights have one reason against every up card, so this must stand before the surrender
        // test, which would otherwise take them against 9, 10 and ace.
        if (cS) return plain(STR_BJ_WHY_88);
        if (u < 7) return fmt(STR_BJ_WHY_16_VS_LOW);
        if (u >= 9 && cR) return plain(STR_BJ_WHY_16_SURRENDER);
        // Reached by 7 and 8, and by 9 only when surrender is not open.
        if (u < 10) return fmt(STR_BJ_WHY_16_VS_HIGH);
        if (u == 10) return BlackjackReason{STR_BJ_WHY_16_VS_TEN, 20};
        return plain(STR_BJ_WHY_16_VS_ACE);
    case 17:
        if (soft)
            return plain(u == 2  ? STR_BJ_WHY_SOFT_17_HIT
                         : u < 7 ? (cD ? STR_BJ_WHY_SOFT_17_DOUBLE : STR_BJ_WHY_SOFT_17_HIT)
                                 : STR_BJ_WHY_SOFT_17_VS_HIGH);
        return plain(STR_BJ_WHY_STAND_HIGH);
    case 18:
        if (soft) {
            if (u == 2) return plain(STR_BJ_WHY_SOFT_18_VS_TWO);
            if (u < 7) return plain(cD ? STR_BJ_WHY_SOFT_18_DOUBLE : STR_BJ_WHY_SOFT_18_STAND);
            if (u < 9)
                return fmt(cD ? STR_BJ_WHY_SOFT_18_VS_SEVEN_EIGHT : STR_BJ_WHY_SOFT_18_VS_SEVEN_EIGHT_2);
            return u < 11 ? fmt(STR_BJ_WHY_SOFT_18_VS_HIGH) : plain(STR_BJ_WHY_SOFT_18_VS_ACE);
        }
        // Without a split, 18 is simply a high total to stand on. The pair of nines needs finer
        // steps, with 7, 8 and 9 each explained separately.
        if (!cS) return plain(STR_BJ_WHY_STAND_HIGH);
        return plain(u < 7    ? STR_BJ_WHY_99_VS_LOW
                     : u == 7 ? STR_BJ_WHY_99_VS_SEVEN
                     : u == 8 ? STR_BJ_WHY_99_VS_EIGHT
                     : u == 9 ? STR_BJ_WHY_99_VS_NINE
                              : STR_BJ_WHY_99_VS_HIGH);
    case 19:
        return plain(soft ? STR_BJ_WHY_SOFT_19 : STR_BJ_WHY_STAND_HIGH);
    case 20:
        return plain(soft ? STR_BJ_WHY_SOFT_20 : cS ? STR_BJ_WHY_TENS : STR_BJ_WHY_STAND_HIGH);
    case 21:
        return plain(STR_BJ_WHY_21);
    default:
        ZEL_FAIL("hand total without tutorial advice");
        return plain(0);
    }
}

// Message 0 stands for no reason and gives an empty text. A plain message is returned without
// going through snprintf, so a percent sign in it stays as written.
std::string FormatBlackjackReason(const BlackjackReason& reason) {
    if (reason.message == 0) return "";
    if (reason.value < 0) return GetString(reason.message);
    char text[1024];
    snprintf(text, sizeof text, GetString(reason.message), reason.value);
    return text;
}

// The reason is formatted first and enters the lesson as an ordinary string. The lesson message
// must take its values in exactly the order passed here: hardness, total, its word, up card, its
// word, action, reason.
BlackjackAdviceLesson MakeBlackjackAdviceLesson(int t, int u, bool soft, int action, bool cD, bool cS,
                                                bool cR) {
    BlackjackAdviceLesson lesson;
    int32_t name = 0;
    GetBlackjackAdviceName(action, soft, &name, &lesson.chart);
    const std::string reason = FormatBlackjackReason(GetBlackjackAdviceReason(t, u, soft, cD, cS, cR));
    if (lesson.chart) GetBlackjackChartCell(lesson.chart, t, u, &lesson.cellX, &lesson.cellY);
    char upCard[32];
    // The up card is passed as text so that an ace can be named in words where the others show
    // their number.
    if (u == 11)
        snprintf(upCard, sizeof upCard, "%s", GetString(STR_BJ_TUT_AN_ACE));
    else
        snprintf(upCard, sizeof upCard, "%d", u);
    char text[4096];
    snprintf(text, sizeof text, GetString(STR_BJ_TUT_ADVICE_LESSON),
             GetString(soft ? STR_BJ_TUT_SOFT : STR_BJ_TUT_HARD), t,
             GetString(GetBlackjackPlayerWord(t, soft)), upCard, GetString(GetBlackjackDealerWord(u)),
             GetString(name), reason.c_str());
    lesson.text = text;
    return lesson;
}

// The table is loaded first, then the advice record, step 1, receives the lesson for this count.
void SetBlackjackBettingTopics(TutorialDialog* tutorial, int trueCount) {
    if (!tutorial) return;
    tutorial->SetTopics(TOPICS, kBettingTopics, 0, false, kTopicsHeader);
    tutorial->SetStepText(1, GetString(kLessonTitle), MakeBlackjackCountLesson(trueCount).c_str());
}

// Totals and choices are read for the seat's current hand, so after a split this has to be called
// again for each hand. Step 0 receives the open actions, step 1 the advice.
void SetBlackjackPlayingTopics(TutorialDialog* tutorial, BlackjackState& state, BlackjackAI& ai, int seat) {
    if (!tutorial) return;
    tutorial->SetTopics(TOPICS, kPlayingTopics, 2, true, kTopicsHeader);
    const bool cD = state.CanDouble(seat), cS = state.CanSplit(seat), cR = state.CanSurrender(seat);
    tutorial->SetStepText(0, GetString(kActionsTitle), MakeBlackjackActionsLesson(cD, cS, cR).c_str());
    const int t = state.GetHandTotal(seat);
    // The hand is soft when an ace counts 11: ace and 6 have a hard total of 7 but play as 17.
    const bool soft = state.GetHardTotal(seat) != t;
    int u = state.GetCardValue(BJ_DEALER, 0, 1);
    // The state counts an ace as 1, while the words, reasons and chart columns expect 11.
    if (u == 1) u = 11;
    const BlackjackAdviceLesson lesson =
        MakeBlackjackAdviceLesson(t, u, soft, ai.GetAdvice(seat), cD, cS, cR);
    tutorial->SetStepText(1, GetString(kLessonTitle), lesson.text.c_str());
    // The offsets lead from the chart's first cell to the marker's place. Advice to hit a hard 16
    // against a 10 gives cell 112, 18 and so a marker at 151, 78.
    if (lesson.chart)
        tutorial->SetStepPictures(1, lesson.chart, BJ_PIC_CHART_MARKER, lesson.cellX + 39, lesson.cellY + 60);
}

// The display is asked to make room only on the panel's first show. Without a display, or when it
// answers false, the first start stands.
void StartBlackjackCoach(TutorialDialog* tutorial, const BlackjackDisplay* display, int seat) {
    if (!tutorial) return;
    tutorial->Start();
    // Start again where it went, so the topic's box follows the panel.
    if (tutorial->IsFirstShow() && display && display->KeepTutorialClear(tutorial, seat)) tutorial->Start();
}
