#include "games/blackjack/BlackjackTutorial.h"

#include "casino/TutorialDialog.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackState.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"

#include <cstdio>

namespace {

constexpr int32_t kTopicsHeader = 3200021;
constexpr int32_t kActionsTitle = 500108;
constexpr int32_t kLessonTitle = 3201065;
constexpr int TOPICS = 11;

// Title, text and width of each topic; record 8 is empty.
const TutorialTopic kBettingTopics[TOPICS] = {
    {3200006, 3201180, 400, -1, 0, 0, 0, 0},
    {3200007, 3201181, 400, -1, 0, 0, 0, 0},
    {3200008, 3201182, 475, -1, 0, 0, 0, 0},
    {3200009, 3200011, 475, -1, 0, 0, 0, 0},
    {3200013, 3201183, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3201184, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopic kPlayingTopics[TOPICS] = {
    {3200005, 3201190, 400, -1, 0, 0, 0, 0},
    {3200007, 0, 400, -1, 0, 0, 0, 0},
    {3200008, 3201182, 475, -1, 0, 0, 0, 0},
    {3201191, 3201192, 475, -1, 0, 0, 0, 0},
    {3200013, 3201183, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3201184, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};

std::string Fill(int32_t format, const char* a, const char* b) {
    char text[2048];
    snprintf(text, sizeof text, GetString(format), a, b);
    return text;
}

} // namespace

BlackjackCountLessonParts GetBlackjackCountLessonParts(int c) {
    BlackjackCountLessonParts p{};
    if (c >= 5)
        p = {3201051, 3201057, 0};
    else if (c >= 2)
        p = {3201053, 3201058, 0};
    else if (c >= -1)
        p = {3201055, 3201056, 0};
    else if (c >= -4)
        p = {3201054, 3201060, 0};
    else
        p = {3201052, 3201059, 0};
    p.format = c >= 2 ? 3201062 : c >= -1 ? 3201064 : 3201063;
    return p;
}

std::string MakeBlackjackCountLesson(int c) {
    const BlackjackCountLessonParts p = GetBlackjackCountLessonParts(c);
    char middle[1024];
    snprintf(middle, sizeof middle, GetString(3201061), GetString(p.first), GetString(p.second), c);
    return Fill(p.format, GetString(3201050), middle);
}

std::string MakeBlackjackActionsLesson(bool canDouble, bool canSplit, bool canSurrender) {
    std::string text = GetString(3201066);
    text += GetString(3201067);
    text += GetString(3201068);
    if (canDouble) text += GetString(3201069);
    if (canSplit) text += GetString(3201070);
    if (canSurrender) text += GetString(3201071);
    return text;
}

int32_t GetBlackjackPlayerWord(int t, bool soft) {
    if (t >= 20 || t == 10 || t == 11) return 3201072;
    if (t > 17 || t == 8 || t == 9 || (soft && t >= 12 && t <= 19)) return 3201073;
    if (t == 17 || t == 12 || t == 7) return 3201074;
    if (t < 7) return 3201075;
    if (t >= 13 && t <= 16) return 3201076;
    ZEL_FAIL("hand total without a tutorial word");
    return 3201076;
}

int32_t GetBlackjackDealerWord(int u) {
    if (u >= 10) return 3201072;
    if (u >= 8) return 3201073;
    if (u == 7 || u == 2) return 3201074;
    if (u == 3 || u == 4) return 3201075;
    return 3201076;
}

void GetBlackjackAdviceName(int action, bool soft, int32_t* name, int32_t* chart) {
    int32_t n = 0, c = 0;
    switch (action) {
    case BJ_STAND:
        n = 3201003, c = soft ? 5045 : 5044;
        break;
    case BJ_HIT:
        n = 3201004, c = soft ? 5045 : 5044;
        break;
    case BJ_DOUBLE:
        n = 3201029, c = soft ? 5043 : 5048;
        break;
    case BJ_SPLIT:
        n = 3201006, c = 5046;
        break;
    case BJ_SURRENDER:
        n = 3201031, c = 5047;
        break;
    default:
        break;
    }
    if (name) *name = n;
    if (chart) *chart = c;
}

void GetBlackjackChartCell(int32_t chart, int t, int u, int32_t* x, int32_t* y) {
    int row = -1;
    switch (chart) {
    case 5043:
        row = t >= 19 ? 0 : t >= 17 ? 1 : t >= 15 ? 2 : t >= 13 ? 3 : -1;
        break;
    case 5044:
        row = t >= 17 ? 0 : t >= 13 ? 1 : t == 12 ? 2 : t >= 4 ? 3 : -1;
        break;
    case 5045:
        row = t == 18 ? 1 : t >= 12 ? 0 : -1;
        break;
    case 5046:
        row = t == 12 ? 0 : 11 - t / 2;
        break;
    case 5047:
        row = t >= 17 ? 0 : t == 16 ? 1 : t == 15 ? 2 : t == 14 ? 3 : -1;
        break;
    case 5048:
        row = t >= 8 && t <= 12 ? 12 - t : -1;
        break;
    default:
        break;
    }
    if (row < 0) {
        ZEL_FAIL("tutorial advice without a table row");
        row = 0;
    }
    if (x) *x = (u - 2) * 14;
    if (y) *y = row * 18;
}

BlackjackReason GetBlackjackAdviceReason(int t, int u, bool soft, bool cD, bool cS, bool cR) {
    const int32_t f = u + 10;
    auto plain = [](int32_t m) { return BlackjackReason{m, -1}; };
    auto fmt = [f](int32_t m) { return BlackjackReason{m, f}; };
    switch (t) {
    case 4:
        return plain(!cS ? 3201081 : u < 8 ? 3201094 : 3201095);
    case 5:
    case 7:
        return plain(3201081);
    case 6:
        return plain(!cS ? 3201081 : u < 8 ? 3201096 : 3201097);
    case 8:
        return plain(!cS ? 3201081 : u < 5 ? 3201098 : u < 7 ? 3201099 : 3201100);
    case 9:
        return plain(cD && u >= 3 && u <= 6 ? 3201101 : 3201081);
    case 10:
        if (cS) return plain(u < 10 ? 3201102 : 3201103);
        return plain(!cD ? 3201081 : u < 10 ? 3201104 : 3201105);
    case 11:
        return plain(!cD ? 3201081 : u < 11 ? 3201106 : 3201107);
    case 12:
        if (soft) return plain(3201108);
        if (cS) return u < 7 ? plain(3201109) : u < 11 ? fmt(3201110) : plain(3201111);
        return u < 4 ? plain(3201112) : u < 7 ? fmt(3201113) : u < 11 ? fmt(3201114) : plain(3201115);
    case 13:
        if (soft) return plain(cD && (u == 5 || u == 6) ? 3201116 : 3201081);
        return u < 4 ? fmt(3201117) : u < 7 ? fmt(3201118) : u < 11 ? fmt(3201089) : plain(3201090);
    case 14:
        if (soft) return plain(cD && (u == 5 || u == 6) ? 3201120 : 3201081);
        if (cS) return u < 8 ? plain(3201121) : u < 11 ? fmt(3201122) : plain(3201123);
        return u < 7 ? fmt(3201124) : u < 11 ? fmt(3201125) : plain(3201126);
    case 15:
        if (soft) return plain(u < 4 ? 3201081 : u < 7 ? (cD ? 3201127 : 3201081) : (cD ? 3201082 : 3201081));
        if (u < 7) return fmt(3201128);
        if (u == 10 && cR) return plain(3201129);
        return u < 11 ? fmt(3201130) : plain(3201131);
    case 16:
        if (soft) return plain(u < 4 ? 3201081 : u < 7 ? (cD ? 3201132 : 3201081) : (cD ? 3201082 : 3201081));
        if (cS) return plain(3201133);
        if (u < 7) return fmt(3201134);
        if (u >= 9 && cR) return plain(3201135);
        if (u < 10) return fmt(3201136);
        if (u == 10) return BlackjackReason{3201137, 20};
        return plain(3201138);
    case 17:
        if (soft) return plain(u == 2 ? 3201139 : u < 7 ? (cD ? 3201140 : 3201139) : 3201141);
        return plain(3201085);
    case 18:
        if (soft) {
            if (u == 2) return plain(3201142);
            if (u < 7) return plain(cD ? 3201143 : 3201144);
            if (u < 9) return fmt(cD ? 3201145 : 3201146);
            return u < 11 ? fmt(3201147) : plain(3201148);
        }
        if (!cS) return plain(3201085);
        return plain(u < 7 ? 3201149 : u == 7 ? 3201150 : u == 8 ? 3201151 : u == 9 ? 3201152 : 3201153);
    case 19:
        return plain(soft ? 3201154 : 3201085);
    case 20:
        return plain(soft ? 3201155 : cS ? 3201156 : 3201085);
    case 21:
        return plain(3201157);
    default:
        ZEL_FAIL("hand total without tutorial advice");
        return plain(0);
    }
}

std::string FormatBlackjackReason(const BlackjackReason& reason) {
    if (reason.message == 0) return "";
    if (reason.value < 0) return GetString(reason.message);
    char text[1024];
    snprintf(text, sizeof text, GetString(reason.message), reason.value);
    return text;
}

BlackjackAdviceLesson MakeBlackjackAdviceLesson(int t, int u, bool soft, int action, bool cD, bool cS,
                                                bool cR) {
    BlackjackAdviceLesson lesson;
    int32_t name = 0;
    GetBlackjackAdviceName(action, soft, &name, &lesson.chart);
    const std::string reason = FormatBlackjackReason(GetBlackjackAdviceReason(t, u, soft, cD, cS, cR));
    if (lesson.chart) GetBlackjackChartCell(lesson.chart, t, u, &lesson.cellX, &lesson.cellY);
    char upCard[32];
    if (u == 11)
        snprintf(upCard, sizeof upCard, "%s", GetString(3201077));
    else
        snprintf(upCard, sizeof upCard, "%d", u);
    char text[4096];
    snprintf(text, sizeof text, GetString(3201078), GetString(soft ? 3201079 : 3201080), t,
             GetString(GetBlackjackPlayerWord(t, soft)), upCard, GetString(GetBlackjackDealerWord(u)),
             GetString(name), reason.c_str());
    lesson.text = text;
    return lesson;
}

void SetBlackjackBettingTopics(TutorialDialog* tutorial, int trueCount) {
    if (!tutorial) return;
    tutorial->SetTopics(TOPICS, kBettingTopics, 0, false, kTopicsHeader);
    tutorial->SetStepText(1, GetString(kLessonTitle), MakeBlackjackCountLesson(trueCount).c_str());
}

void SetBlackjackPlayingTopics(TutorialDialog* tutorial, BlackjackState& state, BlackjackAI& ai, int seat) {
    if (!tutorial) return;
    tutorial->SetTopics(TOPICS, kPlayingTopics, 2, true, kTopicsHeader);
    const bool cD = state.CanDouble(seat), cS = state.CanSplit(seat), cR = state.CanSurrender(seat);
    tutorial->SetStepText(0, GetString(kActionsTitle), MakeBlackjackActionsLesson(cD, cS, cR).c_str());
    const int t = state.GetHandTotal(seat);
    const bool soft = state.GetHardTotal(seat) != t;
    int u = state.GetCardValue(BJ_DEALER, 0, 1);
    if (u == 1) u = 11;
    const BlackjackAdviceLesson lesson =
        MakeBlackjackAdviceLesson(t, u, soft, ai.GetAdvice(seat), cD, cS, cR);
    tutorial->SetStepText(1, GetString(kLessonTitle), lesson.text.c_str());
    if (lesson.chart)
        tutorial->SetStepPictures(1, lesson.chart, BJ_PIC_CHART_MARKER, lesson.cellX + 39, lesson.cellY + 60);
}
