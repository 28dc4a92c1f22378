/*
 * Shows the shoe's counters and one page of hands, reading everything from g_poBaccaratState.
 * Build creates the controls once, and Fill then rewrites the same controls for whichever page is
 * wanted. Scrolling comes in through ScoreCardScroller::SetFirstItem, which finds the dialog
 * through the room and calls Fill. Fill does not move the scroll bar, so code that changes the
 * page by itself must set both, as Build does.
 */
#include "games/baccarat/BaccaratScorecard.h"

#include "data/DataIds.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratState.h"
#include "shell/MessageTable.h"
#include "zellib/zelButton.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <algorithm>
#include <cstdio>

namespace {

// Row r sits at 60 + 18 * r, so the nineteen rows run from 60 down to 384.
constexpr int32_t kRowTop = 60;
constexpr int32_t kRowStep = 18;
// The last hand a shoe can hold is the 99th.
constexpr int32_t kLastHand = 99;

// A control that is not there is passed over. Sixteen characters hold the longest 32-bit number,
// eleven with its sign, and the closing zero.
void SetNumber(zelText* text, int32_t value, int32_t font) {
    if (!text) return;
    char s[16];
    snprintf(s, sizeof s, "%d", value);
    text->SetFont(font);
    text->SetText(s);
}

} // namespace

// The base class takes the new position first. With no room or no open score card, only the bar
// moves.
void ScoreCardScroller::SetFirstItem(int32_t first) {
    KenoScrollBox::SetFirstItem(first);
    if (g_poBaccaratRoom)
        if (BaccaratScorecardDialog* dialog = g_poBaccaratRoom->GetScoreCardDialog()) dialog->Fill(first);
}

BaccaratScorecardDialog::BaccaratScorecardDialog() : zelDialogBox(true, nullptr) {}

// The dialog owns its scroller. It is deleted here, while the base dialog that serves as its plane
// still exists.
BaccaratScorecardDialog::~BaccaratScorecardDialog() {
    delete pScroller;
    pScroller = nullptr;
}

int32_t BaccaratScorecardDialog::GetPageStart(const BaccaratState& state) {
    // The index is the next free slot, so the latest hand is one before it, and an empty card
    // stays at 0. With 19 hands n is 18 and the page starts at 0; with 20 hands n is 19 and it
    // starts at 19, the twentieth hand.
    const int32_t n = std::max(0, state.lScoreCardIndex - 1);
    return n / BAC_SCORE_ROWS * BAC_SCORE_ROWS;
}

void BaccaratScorecardDialog::Build() {
    SetPicture(PIC_BAC_SCORE_DIALOG, 0);
    SetDragHeight(20);
    // Escape closes it too, as it closes the other dialogs.
    if (zelButton* close =
            AddButton(nullptr, SCORE_ID_CLOSE, PIC_BUTTON_OK, 20, 379, 2, GetString(STR_BAC_CLOSE),
                      FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13))
        close->SetHotkey2(27);
    AddView(nullptr, SCORE_ID_HEADER, PIC_BAC_SCORE_HEADER, 117, 34, 1, 0, 255, false);
    // The labels stand in the same order as the counters in Fill. Label i has id 2 + 2 * i and its
    // value 3 + 2 * i, so the last pair is 10 and 11; a change of order must be made in both
    // places.
    static const int32_t kLabels[5] = {STR_BAC_SHOE, STR_BAC_HANDS, STR_BAC_PLAYED, STR_BAC_WON,
                                       STR_BAC_LOST};
    for (int i = 0; i < 5; ++i) {
        const int32_t y = 35 + 25 * i;
        AddText(nullptr, 2 + 2 * i, GetString(kLabels[i]), FONT_BODY, 50, 21, 10, y, 10, JUSTIFY_LEFT, -1);
        AddText(nullptr, 3 + 2 * i, "0", FONT_BODY, 20, 21, 65, y, 10, JUSTIFY_RIGHT, -1);
    }
    // A row's text and its no-bet sign share one id in each column; FindText and FindView tell
    // them apart. The signs start hidden and are shown by Fill.
    for (int r = 0; r < BAC_SCORE_ROWS; ++r) {
        const int32_t y = kRowTop + kRowStep * r;
        char number[8];
        snprintf(number, sizeof number, "%d", r + 1);
        AddText(nullptr, SCORE_ID_NUMBER + r, number, FONT_BODY, 19, 17, 124, y, 5,
                JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        AddText(nullptr, SCORE_ID_BANKER + r, "", FONT_BODY, 25, 17, 144, y, 10,
                JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        AddView(nullptr, SCORE_ID_BANKER + r, PIC_BAC_NO_BET, 146, y, 5, 0, 255, false)->Hide();
        AddText(nullptr, SCORE_ID_PLAYER + r, "", FONT_BODY, 25, 17, 170, y, 10,
                JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        AddView(nullptr, SCORE_ID_PLAYER + r, PIC_BAC_NO_BET, 172, y, 5, 0, 255, false)->Hide();
    }
    // A second call of Build keeps the scroller it already has and only sets its position again
    // below.
    if (!pScroller) {
        pScroller = new ScoreCardScroller;
        pScroller->SetPlane(this);
        pScroller->SetViews(PIC_SCROLL_UP, PIC_SCROLL_DOWN, PIC_SCROLL_THUMB_VERTICAL);
        pScroller->Init();
        pScroller->MoveTo(201, 58);
        pScroller->SetSize(15, 345);
        pScroller->SetPriority(5);
        pScroller->Activate();
        pScroller->SetAlpha(0);
        pScroller->Show();
    }
    const int32_t start = g_poBaccaratState ? GetPageStart(*g_poBaccaratState) : 0;
    // The base version is called by name to pass by the override, which would look for this dialog
    // through the room. The page is filled directly instead.
    pScroller->KenoScrollBox::SetFirstItem(start);
    Fill(start);
}

void BaccaratScorecardDialog::Fill(int32_t first) {
    const BaccaratState* s = g_poBaccaratState;
    if (!s) return;
    m_iFirst = first;
    const int32_t counters[5] = {s->lShoeNumber, s->lHandsThisShoe, s->lHandsPlayed, s->lHandsWon,
                                 s->lHandsLost};
    for (int i = 0; i < 5; ++i)
        SetNumber(FindText(3 + 2 * i), counters[i], FONT_BODY);
    // The whole page is wiped first, because the loop below skips rows past the last hand and
    // writes no column for a blank code. Without this, text and signs of the previous page would
    // stay there.
    for (int r = 0; r < BAC_SCORE_ROWS; ++r) {
        for (int32_t id : {SCORE_ID_NUMBER + r, SCORE_ID_BANKER + r, SCORE_ID_PLAYER + r})
            if (zelText* t = FindText(id)) {
                t->SetFont(FONT_BODY);
                t->SetText("");
            }
        for (int32_t id : {SCORE_ID_BANKER + r, SCORE_ID_PLAYER + r})
            if (zelView* v = FindView(id)) v->Hide();
    }
    // The last page starts at 95, so its first four rows show hands 96 to 99 and the other fifteen
    // stay empty.
    for (int r = 0; r < BAC_SCORE_ROWS && first + r < kLastHand; ++r) {
        const int32_t h = first + r;
        // A negative start must not reach the score arrays.
        if (h < 0) continue;
        SetNumber(FindText(SCORE_ID_NUMBER + r), h + 1, FONT_BODY);
        const int32_t code = s->alScoreCode[h], count = s->alScoreCount[h];
        // A tie is dealt with first, since its stored count is -1 and not a number to show. The
        // no-bet sign is left out for ties as well.
        if (code & SCORE_TIE) {
            if (zelText* t = FindText(SCORE_ID_BANKER + r)) t->SetText("--");
            if (zelText* t = FindText(SCORE_ID_PLAYER + r)) t->SetText("--");
            continue;
        }
        // The column is held as the base id of its controls, so column + r finds both the text and
        // the sign. Zero means a blank code, and that row keeps just its number.
        const int32_t column = code & SCORE_BANKER   ? SCORE_ID_BANKER
                               : code & SCORE_PLAYER ? SCORE_ID_PLAYER
                                                     : 0;
        if (!column) continue;
        // Code 17 is a banker win that seat 0 had bet on, so the count is highlighted; code 9 is a
        // banker win without a bet, so the count is plain and the sign appears.
        SetNumber(FindText(column + r), count, code & SCORE_WON ? FONT_BODY_HILITE : FONT_BODY);
        if (code & SCORE_NO_BET)
            if (zelView* v = FindView(column + r)) v->Show();
    }
}

void BaccaratScorecardDialog::OnButton(int32_t) {
    if (g_poBaccaratRoom) g_poBaccaratRoom->CloseScoreCard();
}
