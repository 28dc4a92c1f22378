/*
 * Builds the keno board and the hand with its tickets, and plays a draw on them. Between draws
 * UpdateClock asks KenoClock what changed and touches just those views. BeginDraw hands control to
 * KenoDrawing, whose states run on waits and animation cues and work directly on the animator's
 * props. The last state calls FinishDraw, which moves the casino to its next game before the clock
 * and the hand read the new counter. AbortDraw is the other way out and must undo what the states
 * left on show.
 */
#include "games/keno/KenoDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/KenoPayout.h"
#include "data/DataIds.h"
#include "games/keno/KenoParts.h"
#include "games/keno/KenoRoom.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelCycle.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kRunningCycleSpeed = 6;

// Returns the same pointer it was given, which is why callers may cast the result back to zelProp.
// The view starts hidden, so whoever wants it on the board must show it.
zelView* MakeView(zelPlane* plane, zelView* view, int32_t picture, int32_t x, int32_t y, int32_t priority) {
    if (plane) view->SetPlane(plane);
    view->InitView(picture, x, y, priority, -1);
    view->Hide();
    return view;
}

CasinoShell* Casino() {
    return GetCasinoShell();
}

int32_t GameTime() {
    return g_poShell ? g_poShell->GetGameTime() : 0;
}

// Number n's column, row within its block of 40, and block.
void GridPlace(int number, int* column, int* row, int* block) {
    const int i = number - 1;
    *block = i / 40;
    *row = (i % 40) / 10;
    *column = i % 10;
}

// A right-justified text ends its letters' advance at the box's edge, but an
// outlined letter is drawn wider than it advances: its outline would lie past
// the box and be cut off. The text moves left by the last letter's overhang.
void SetRightJustifiedText(zelText* text, const char* s) {
    text->SetText(s);
    const size_t n = strlen(s);
    // An empty string has no last letter to measure, so the offset is left alone.
    if (n == 0) return;
    const uint8_t last = uint8_t(s[n - 1]);
    int32_t cel = 0;
    Rect source;
    text->GetFont().GetGlyphSource(last, &cel, &source);
    // With an advance of 10 and a glyph 13 wide the text moves 3 to the left. The min with 0 keeps
    // a glyph narrower than its advance from pushing the text to the right.
    text->SetTextOffset(std::min(0, text->GetFont().GetAdvance(last) - source.Width()), 0);
}

} // namespace

// The lower block starts 88 below the upper one, more than its four rows of 19 take up. Number 57
// gets x = 308 + 126 = 434 and y = 389 + 19 = 408.
void GetKenoHandCrossPosition(int number, int32_t* x, int32_t* y) {
    int c = 0, r = 0, b = 0;
    GridPlace(number, &c, &r, &b);
    *x = 308 + 21 * c;
    *y = (b == 0 ? 301 : 389) + 19 * r;
}

// Uses the same grid as the cross but starts 2 further left and 4 lower, so 57 gets 432, 412. A
// change of the grid's spacing has to be made in both functions.
void GetKenoHandMarkPosition(int number, int32_t* x, int32_t* y) {
    int c = 0, r = 0, b = 0;
    GridPlace(number, &c, &r, &b);
    *x = 306 + 21 * c;
    *y = (b == 0 ? 305 : 393) + 19 * r;
}

// ---------------------------------------------------------------- the game number

KenoGameNumberDisplay::KenoGameNumberDisplay(zelPlane* plane) {
    const int32_t pictures[5] = {PIC_KENO_GAME_LABEL, PIC_KENO_DIGIT_THOUSANDS, PIC_KENO_DIGIT_HUNDREDS,
                                 PIC_KENO_DIGIT_TENS, PIC_KENO_DIGIT_UNITS};
    for (int i = 0; i < 5; ++i) {
        views[i] = MakeView(plane, new zelView, pictures[i], 0, 0, KENO_MACHINE_PRIORITY);
        // Cel 9 is the picture of 0, so the digits read 0000 until SetNumber is called.
        if (i > 0) views[i]->SetCel(9);
    }
}

KenoGameNumberDisplay::~KenoGameNumberDisplay() {
    for (zelView*& v : views)
        DeleteKenoPart(v);
}

void KenoGameNumberDisplay::Show() {
    for (zelView* v : views)
        v->Show();
}

void KenoGameNumberDisplay::Hide() {
    for (zelView* v : views)
        v->Hide();
}

// The label can answer for all five views because Show and Hide switch them together.
bool KenoGameNumberDisplay::IsShown() const {
    return views[0]->IsShown();
}

// View 0 is the label, so digit i goes to view i + 1. The number 207 gives the cels 9, 1, 9, 6.
void KenoGameNumberDisplay::SetNumber(int32_t number) {
    int32_t cels[4];
    GetKenoGameNumberCels(number, cels);
    for (int i = 0; i < 4; ++i)
        views[i + 1]->SetCel(cels[i]);
}

// ---------------------------------------------------------------- the draw

KenoDrawing::KenoDrawing(KenoAnimator* animator) : zelScript(nullptr), animator(animator) {
    m_pClient = animator;
    SetTicks(0);
}

// Each ball goes through LAMP, RELEASE, LIGHT, BALL and NEXT. It costs three pauses of 45 ticks,
// 135 in all, besides its two animations. Twenty balls make 2700 ticks, and with the 90 before
// CLOSE and the 150 before FINISH the draw waits 2940 ticks plus the animations.
void KenoDrawing::ChangeState() {
    KenoAnimator* a = animator;
    CasinoShell* shell = Casino();
    switch (GetState()) {
    case KENO_DRAW_START:
        // The script object is used again for later draws, so the count has to be reset here.
        ballCount = 0;
        a->StopClock();
        a->runningProp->Show();
        a->lampView->Show();
        a->releaseProp->Hide();
        a->lampView->SetView(PIC_KENO_LAMP_OFF);
        a->ballProp->SetView(PIC_KENO_BALL_RUNS);
        a->ballProp->Hide();
        // Half-transparent for the length of the draw; FinishDraw and AbortDraw both put it back
        // to 255.
        a->SetTicketModeAlpha(128);
        Wait(KENO_DRAW_LAMP, KENO_DRAW_PAUSE);
        break;
    case KENO_DRAW_LAMP:
        a->lampView->SetView(PIC_KENO_LAMP_ON);
        Wait(KENO_DRAW_RELEASE, KENO_DRAW_PAUSE);
        break;
    case KENO_DRAW_RELEASE:
        a->releaseProp->Show();
        // The next state is set before the cycle is attached, since the end of the animation cues
        // this script and moves it on to that state.
        SetNextState(KENO_DRAW_LIGHT);
        a->releaseProp->SetCycle(new zelCycleForwardToEnd(this));
        break;
    case KENO_DRAW_LIGHT: {
        // The count goes up here, so in this state and in BALL it is 1 for the first ball and the
        // arrays are read at ballCount - 1.
        ++ballCount;
        a->releaseProp->SetCycle(nullptr);
        a->releaseProp->SetCel(0);
        a->releaseProp->Hide();
        a->lampView->SetView(PIC_KENO_LAMP_OFF);
        // The numbers were drawn by the casino before the show began.
        const uint8_t* draw = shell ? shell->GetKenoHistory().Draw(shell->GetKenoGameCounter()) : nullptr;
        // n is 0 when there is no casino or no draw to read, and the board then lights nothing.
        const int n = draw && ballCount <= KENO_DRAWN_COUNT ? draw[ballCount - 1] : 0;
        // Each lit view can show any number, because the cel selects it: number 1 is cel 0, number
        // 80 is cel 79. The range test keeps the cel within the picture.
        if (zelView* lit = a->GetLitNumber(ballCount - 1); lit && n >= 1 && n <= KENO_NUMBER_COUNT) {
            lit->SetCel(n - 1);
            lit->Show();
        }
        a->ShowDrawnNumber(n);
        Wait(KENO_DRAW_BALL, KENO_DRAW_PAUSE);
        break;
    }
    case KENO_DRAW_BALL:
        // Every ball has its own run picture, numbered in sequence: the first uses
        // PIC_KENO_BALL_RUNS itself, the twentieth that plus 19. The ids must stay consecutive.
        a->ballProp->SetView(PIC_KENO_BALL_RUNS + ballCount - 1);
        a->ballProp->SetCel(0);
        a->ballProp->Show();
        SetNextState(KENO_DRAW_NEXT);
        a->ballProp->SetCycle(new zelCycleForwardToEnd(this));
        break;
    case KENO_DRAW_NEXT:
        a->ballProp->SetCycle(nullptr);
        // ballCount is the number of balls already run, so the twentieth leaves the loop for CLOSE
        // and the nineteenth still returns to LAMP.
        if (ballCount >= KENO_DRAWN_COUNT)
            Wait(KENO_DRAW_CLOSE, KENO_DRAW_LAST_PAUSE);
        else
            Wait(KENO_DRAW_LAMP, KENO_DRAW_PAUSE);
        break;
    case KENO_DRAW_CLOSE:
        a->ballProp->SetView(PIC_KENO_BALLS_OUT);
        a->ballProp->SetCel(0);
        SetNextState(KENO_DRAW_REST);
        a->ballProp->SetCycle(new zelCycleForwardToEnd(this));
        break;
    case KENO_DRAW_REST:
        a->ballProp->SetCycle(nullptr);
        a->ballProp->SetView(PIC_KENO_BALL_RUNS);
        a->ballProp->SetCel(0);
        a->ballProp->Hide();
        a->lampView->Hide();
        a->runningProp->Hide();
        if (g_poKenoRoom) g_poKenoRoom->StopDrawSound();
        Wait(KENO_DRAW_FINISH, KENO_DRAW_REST_TICKS);
        break;
    case KENO_DRAW_FINISH:
        // No further state is set: the script stays attached and idle until BeginDraw sends it
        // back to START.
        a->FinishDraw();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the hand's arrows

void KenoTicketHandScrollButton::OnClick() {
    zelButton::OnClick();
    switch (GetId()) {
    case KENO_HAND_PREVIOUS_PLAYER:
        hand->PreviousPlayer();
        break;
    case KENO_HAND_NEXT_PLAYER:
        hand->NextPlayer();
        break;
    case KENO_HAND_PREVIOUS_TICKET:
        hand->PreviousTicket();
        break;
    case KENO_HAND_NEXT_TICKET:
        hand->NextTicket();
        break;
    default:
        break;
    }
    // Any step can reach or leave an end of the players or tickets, so all four arrows are decided
    // again after each click. The page methods do not do this themselves.
    hand->UpdateButtons();
}

void KenoTicketHandScrollButton::EnableAndShow() {
    Enable();
    Show();
}

void KenoTicketHandScrollButton::DisableAndHide() {
    Disable();
    Hide();
}

// ---------------------------------------------------------------- the hand

KenoTicketHand::KenoTicketHand(zelPlane* plane) {
    // Comes first because the hand picture below depends on the first player the model finds.
    Collect();
    if (plane) SetPlane(plane);
    const KenoTicketHandModel::Player* first = model.GetPlayer(0);
    InitView(first && first->altHand ? PIC_KENO_HAND_ALT : PIC_KENO_HAND, 0, 0, KENO_HAND_PRIORITY, -1);
    Show();
    const int32_t p = KENO_HAND_PARTS_PRIORITY;
    nameText =
        MakeKenoText(plane, "", FONT_OUTLINED_LABEL, 82, 20, 345, 260, p, JUSTIFY_CENTER | JUSTIFY_MIDDLE);
    nameText->Show();
    gamesRangeText =
        MakeKenoText(plane, "", FONT_SERIF_LABEL, 130, 25, 374, 378, p, JUSTIFY_LEFT | JUSTIFY_TOP);
    gamesRangeText->Show();
    spotsText =
        MakeKenoText(plane, "", FONT_OUTLINED_LABEL, 30, 26, 314, 266, p, JUSTIFY_CENTER | JUSTIFY_MIDDLE);
    // Wide enough, about the same centre, for the outline of 100 games.
    gameCountText =
        MakeKenoText(plane, "", FONT_OUTLINED_LABEL, 40, 26, 356, 284, p, JUSTIFY_CENTER | JUSTIFY_MIDDLE);
    // Right-justified: the ticket prints their labels at the left of the boxes.
    // They end short of the paper's edge, so the outline of a total of four
    // digits is neither cut off nor pressed against the edge.
    constexpr int32_t amountX = KENO_HAND_AMOUNT_RIGHT - KENO_HAND_AMOUNT_WIDTH;
    // The box runs from 432 to 532, which leaves 10 to the paper's edge at 542.
    priceText = MakeKenoText(plane, "", FONT_OUTLINED_LABEL, KENO_HAND_AMOUNT_WIDTH, 26, amountX, 260, p,
                             JUSTIFY_RIGHT | JUSTIFY_MIDDLE);
    totalText = MakeKenoText(plane, "", FONT_OUTLINED_LABEL, KENO_HAND_AMOUNT_WIDTH, 26, amountX, 284, p,
                             JUSTIFY_RIGHT | JUSTIFY_MIDDLE);
    const struct {
        int32_t picture, x, y;
    } kButtons[4] = {{PIC_KENO_ARROW_UP, 418, 257},
                     {PIC_KENO_ARROW_DOWN, 418, 275},
                     {PIC_KENO_ARROW_LEFT, 285, 241},
                     {PIC_KENO_ARROW_RIGHT, 527, 241}};
    // The id selects both the row of kButtons and the slot in buttons, so the ids must stay 0 to 3
    // and agree with the order of the table.
    auto makeButton = [&](int id) {
        auto* b = new KenoTicketHandScrollButton(this);
        if (plane) b->SetPlane(plane);
        b->InitView(kButtons[id].picture, kButtons[id].x, kButtons[id].y, p, id);
        b->DisableAndHide();
        buttons[id] = b;
    };
    makeButton(KENO_HAND_PREVIOUS_PLAYER);
    makeButton(KENO_HAND_NEXT_PLAYER);
    specialView = MakeView(plane, new zelView, PIC_KENO_SPECIAL_STAMP, 0, 0, p);
    modeView = MakeView(plane, new zelView, PIC_KENO_HAND_AREAS, KENO_MODE_VIEW_X, KENO_MODE_VIEW_Y, p);
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
        int32_t x = 0, y = 0;
        GetKenoHandCrossPosition(n, &x, &y);
        pickMarks[n - 1] = MakeView(plane, new zelView, PIC_KENO_HAND_CROSSES, x, y, p);
        // Each cross is a cel of its own, so the cel and the position must both come from the same
        // n.
        pickMarks[n - 1]->SetCel(n - 1);
    }
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
        int32_t x = 0, y = 0;
        GetKenoHandMarkPosition(n, &x, &y);
        // Over the inked cell of a picked number: a hit shows its blot.
        drawnViews[n - 1] = MakeView(plane, new zelView, PIC_KENO_DRAWN_MARK, x, y, p + 1);
    }
    makeButton(KENO_HAND_PREVIOUS_TICKET);
    makeButton(KENO_HAND_NEXT_TICKET);
    if (model.GetPlayerCount() == 0) {
        // Nobody holds a ticket for this game: the players are asked to buy one.
        Hide();
        if (g_poKenoRoom) g_poKenoRoom->ShowKenoTicketDialog();
        return;
    }
    ShowHandOf(model.GetPlayer(0));
    UpdateButtons();
    ShowTicket();
}

KenoTicketHand::~KenoTicketHand() {
    for (KenoTicketHandScrollButton*& b : buttons)
        DeleteKenoPart(b);
    for (zelText** t : {&nameText, &gamesRangeText, &spotsText, &gameCountText, &priceText, &totalText})
        DeleteKenoPart(*t);
    DeleteKenoPart(specialView);
    DeleteKenoPart(modeView);
    for (zelView*& v : pickMarks)
        DeleteKenoPart(v);
    for (zelView*& v : drawnViews)
        DeleteKenoPart(v);
}

void KenoTicketHand::HandleEvent(zelEvent*) {}

// Gathers the human seats and hands them to the model together with the current game counter, by
// which it chooses the tickets valid for this game. Must be called again whenever the counter or
// the tickets change.
void KenoTicketHand::Collect() {
    CasinoShell* shell = Casino();
    std::vector<KenoHandSeat> seats;
    if (!shell) {
        model.Collect(seats, 0);
        return;
    }
    const int count = shell->GetMaxPlayersOverAllGames();
    // Sized once for all seats before the loop, because the seats keep pointers into it until the
    // model has read them; growing it on the way would leave those pointers dangling. With 100
    // tickets a player, seat 3 starts at record 300.
    m_aTickets.assign(size_t(count) * KENO_TICKETS_PER_PLAYER, KenoTicketRecord{});
    int taken = 0;
    for (int seat = 0; seat < count; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (!p || !p->IsHuman()) continue;
        KenoHandSeat s;
        s.human = true;
        s.altHand = p->UseAltHandPicture();
        s.name = p->GetName();
        DebugPrintf("Gender:%d \n", s.altHand ? 1 : 0);
        // Only the first four humans with a name are looked at; the others' tickets are not read.
        if (!s.name.empty() && taken < KENO_HAND_PLAYERS) {
            KenoTicketRecord* row = &m_aTickets[size_t(seat) * KENO_TICKETS_PER_PLAYER];
            // The seat gets its tickets only if the copy succeeds. It still counts towards the
            // four, and it is still added to the list.
            if (shell->CopyKenoTickets(p->GetName(), row, -1)) s.tickets = row;
            ++taken;
        }
        seats.push_back(s);
    }
    model.Collect(seats, shell->GetKenoGameCounter());
    for (int i = 0; i < model.GetPlayerCount(); ++i)
        DebugPrintf("Player %d has %d valid tickets for this game.\n", i,
                    int(model.GetPlayer(i)->valid.size()));
}

// Calls the base class's Show, which puts up the hand alone; the texts and marks are left to
// ShowTicket. Without a player the standard hand is used.
void KenoTicketHand::ShowHandOf(const KenoTicketHandModel::Player* player) {
    SetView(player && player->altHand ? PIC_KENO_HAND_ALT : PIC_KENO_HAND);
    zelView::Show();
}

// Unlike the constructor, this does not open the ticket window when nobody holds a ticket; the
// hand simply hides.
void KenoTicketHand::Refresh() {
    Collect();
    if (model.GetPlayerCount() == 0) {
        Hide();
        return;
    }
    ShowHandOf(model.GetPlayer(0));
    ShowTicket();
    UpdateButtons();
}

// The model moves one player at a time, so going from 0 to 2 takes two steps. An index without a
// player is refused first, as the loop could otherwise wait for a position the model never
// reaches. The ticket itself is not redrawn; callers follow with ShowTicket.
void KenoTicketHand::SelectPlayer(int i) {
    const KenoTicketHandModel::Player* p = model.GetPlayer(i);
    if (!p) return;
    while (model.GetCurrentPlayer() < i)
        model.NextPlayer();
    while (model.GetCurrentPlayer() > i)
        model.PreviousPlayer();
    ShowHandOf(p);
}

// Leaves the name and the drawn marks alone, so paging to another ticket during a draw keeps the
// numbers drawn so far.
void KenoTicketHand::ClearTicket() {
    for (zelFeature* f : {static_cast<zelFeature*>(gamesRangeText), static_cast<zelFeature*>(specialView),
                          static_cast<zelFeature*>(spotsText), static_cast<zelFeature*>(gameCountText),
                          static_cast<zelFeature*>(priceText), static_cast<zelFeature*>(totalText),
                          static_cast<zelFeature*>(modeView)})
        f->Hide();
    for (zelView* v : pickMarks)
        v->Hide();
}

void KenoTicketHand::ShowTicket() {
    const KenoTicketHandModel::Player* player = model.GetPlayer(model.GetCurrentPlayer());
    nameText->SetText(player ? player->name.c_str() : "");
    nameText->Show();
    ClearTicket();
    const KenoTicketRecord* t = model.GetShownTicket();
    // A player without a ticket to show keeps the name on the hand, with everything else blank.
    if (!t) return;
    gamesRangeText->SetText(FormatKenoGameRange(*t).c_str());
    gamesRangeText->Show();
    if (t->ucSpecialBet) specialView->Show();
    char text[32];
    // Only modes below EDGE have a count of spots; the part bets leave that box empty.
    if (t->cPickMode < KENO_MODE_EDGE) {
        snprintf(text, sizeof text, "%d", CountKenoSpots(*t));
        spotsText->SetText(text);
        spotsText->Show();
    }
    snprintf(text, sizeof text, "%d", int(t->cGames));
    gameCountText->SetText(text);
    SetRightJustifiedText(priceText, KenoDollars(t->cDollarsPerGame).c_str());
    // The total covers all games of the ticket: 5 dollars a game for 20 games is 100.
    SetRightJustifiedText(totalText, KenoDollars(int64_t(t->cDollarsPerGame) * t->cGames).c_str());
    gameCountText->Show();
    priceText->Show();
    totalText->Show();
    switch (t->GetModeByte()) {
    case KENO_MODE_OWN_PICK:
    case KENO_MODE_QUICK_5:
    case KENO_MODE_QUICK_10:
    case KENO_MODE_QUICK_20:
        for (uint8_t n : t->aucNumbers) {
            // 0 marks an unused slot in the list of picks.
            if (n == 0) continue;
            // A damaged record keeps its other picks; this one has no place on the grid.
            if (n > KENO_NUMBER_COUNT) {
                DebugPrintf("Keno: a ticket of %s holds the pick %d, which is not on the board\n",
                            player ? player->name.c_str() : "", int(n));
                continue;
            }
            pickMarks[n - 1]->Show();
        }
        break;
    // An edge bet shows its area picture and also crosses its numbers; the two half bets show the
    // area alone.
    case KENO_MODE_EDGE:
        modeView->SetCel(2);
        modeView->Show();
        for (int n = 1; n <= KENO_NUMBER_COUNT; ++n)
            if (IsKenoEdgeNumber(n)) pickMarks[n - 1]->Show();
        break;
    case KENO_MODE_TOP_HALF:
        modeView->SetCel(0);
        modeView->Show();
        break;
    case KENO_MODE_LEFT_HALF:
        modeView->SetCel(1);
        modeView->Show();
        break;
    default:
        break;
    }
}

void KenoTicketHand::UpdateButtons() {
    for (int id = 0; id < 4; ++id) {
        if (model.IsButtonShown(id))
            buttons[id]->EnableAndShow();
        else
            buttons[id]->DisableAndHide();
    }
}

void KenoTicketHand::PreviousPlayer() {
    if (model.GetCurrentPlayer() <= 0) return;
    SelectPlayer(model.GetCurrentPlayer() - 1);
    ShowTicket();
}

void KenoTicketHand::NextPlayer() {
    if (model.GetCurrentPlayer() + 1 >= model.GetPlayerCount()) return;
    SelectPlayer(model.GetCurrentPlayer() + 1);
    ShowTicket();
}

void KenoTicketHand::PreviousTicket() {
    const KenoTicketRecord* before = model.GetShownTicket();
    model.PreviousTicket();
    // If the model stayed on the same ticket, as it may at the end of the list, the pointer is
    // unchanged and nothing is redrawn.
    if (model.GetShownTicket() != before) ShowTicket();
}

void KenoTicketHand::NextTicket() {
    const KenoTicketRecord* before = model.GetShownTicket();
    model.NextTicket();
    if (model.GetShownTicket() != before) ShowTicket();
}

// Marks add up over the draw until HideDrawnNumbers removes them. The range test protects the
// array, whose index is number - 1.
void KenoTicketHand::ShowDrawnNumber(int number) {
    if (number < 1 || number > KENO_NUMBER_COUNT) {
        ZEL_ASSERT_EXPR("0");
        return;
    }
    drawnViews[number - 1]->Show();
}

void KenoTicketHand::HideDrawnNumbers() {
    for (zelView* v : drawnViews)
        v->Hide();
}

void KenoTicketHand::SetModeAlpha(int32_t alpha) {
    modeView->SetAlpha(alpha);
}

void KenoTicketHand::Hide() {
    zelView::Hide();
    if (!nameText) return; // still being built
    nameText->Hide();
    ClearTicket();
    HideDrawnNumbers();
    // The null test covers a call made while the constructor has built the name but not yet all
    // the arrows.
    for (KenoTicketHandScrollButton* b : buttons)
        if (b) b->DisableAndHide();
}

zelView* KenoTicketHand::GetPickMark(int number) const {
    return number >= 1 && number <= KENO_NUMBER_COUNT ? pickMarks[number - 1] : nullptr;
}

zelView* KenoTicketHand::GetDrawnView(int number) const {
    return number >= 1 && number <= KENO_NUMBER_COUNT ? drawnViews[number - 1] : nullptr;
}

// ---------------------------------------------------------------- the board

KenoAnimator::KenoAnimator(zelPlane* plane) {
    if (plane) SetPlane(plane);
    clockText = MakeKenoText(plane, "", FONT_READOUT, KENO_CLOCK_WIDTH, KENO_CLOCK_HEIGHT, KENO_CLOCK_X,
                             KENO_CLOCK_Y, KENO_CLOCK_PRIORITY, JUSTIFY_CENTER | JUSTIFY_MIDDLE);
    clockLabel = MakeView(plane, new zelView, PIC_KENO_CLOCK_LABEL, 0, 0, KENO_CLOCK_PRIORITY);
    clockLabel->Show();
    signA = MakeView(plane, new zelView, PIC_KENO_SIGN_A, 0, 0, KENO_MACHINE_PRIORITY);
    signB = MakeView(plane, new zelView, PIC_KENO_SIGN_B, 0, 0, KENO_MACHINE_PRIORITY);
    gameNumber = new KenoGameNumberDisplay(plane);
    for (zelView*& lit : litNumbers)
        lit = MakeView(plane, new zelView, PIC_KENO_LIT_NUMBERS, 0, 0, KENO_LIT_PRIORITY);
    runningProp =
        static_cast<zelProp*>(MakeView(plane, new zelProp, PIC_KENO_BLOWER, 0, 0, KENO_MACHINE_PRIORITY));
    runningProp->SetCycleSpeed(kRunningCycleSpeed);
    // The cycle is attached once and kept; the draw only shows and hides this prop.
    runningProp->SetCycle(new zelCycleForward);
    releaseProp =
        static_cast<zelProp*>(MakeView(plane, new zelProp, PIC_KENO_RELEASE, 0, 0, KENO_MACHINE_PRIORITY));
    lampView = MakeView(plane, new zelView, PIC_KENO_LAMP_OFF, 0, 0, KENO_MACHINE_PRIORITY);
    // The pictures the draw changes to, in memory before it starts.
    if (ResourceManager* resources = g_poApplication ? g_poApplication->m_poResourceManager : nullptr) {
        resources->Preload(kResTEX, PIC_KENO_LAMP_ON);
        for (int n = 0; n < KENO_DRAWN_COUNT; ++n)
            resources->Preload(kResTEX, PIC_KENO_BALL_RUNS + n);
    }
    ballProp =
        static_cast<zelProp*>(MakeView(plane, new zelProp, PIC_KENO_BALL_RUNS, 0, 0, KENO_MACHINE_PRIORITY));
    boardView = MakeView(plane, new zelView, PIC_KENO_BOARD, 0, 0, KENO_BOARD_PRIORITY);
    boardView->Show();
    ticketHand = new KenoTicketHand(plane);
    zelProp::Init();
}

KenoAnimator::~KenoAnimator() {
    // The script first: no state may run into a board that is going.
    SetScript(nullptr);
    // This is a second pointer to the script just taken off, so it is cleared with it and not
    // deleted.
    drawing = nullptr;
    delete gameNumber;
    gameNumber = nullptr;
    for (zelView*& v : litNumbers)
        DeleteKenoPart(v);
    for (zelView** v : {&signA, &signB, &lampView, &boardView, &clockLabel})
        DeleteKenoPart(*v);
    for (zelProp** p : {&runningProp, &releaseProp, &ballProp})
        DeleteKenoPart(*p);
    DeleteKenoPart(clockText);
    DeleteKenoPart(ticketHand);
}

void KenoAnimator::StartClock() {
    CasinoShell* shell = Casino();
    // The clock must start before its text and game number are read below. Without a casino the
    // game shown is 1.
    clock.Start(shell ? shell->GetKenoGameCounter() : 1);
    clockText->SetText(clock.GetText().c_str());
    clockText->Show();
    clockLabel->SetCel(0);
    signA->Hide();
    signB->Hide();
    gameNumber->SetNumber(clock.GetShownGame());
    gameNumber->Show();
}

// Stopping sets the phase back to the game number, which therefore replaces whichever sign was up.
// The digits are not changed and go on showing the game being drawn. A second call, as at START,
// changes nothing more.
void KenoAnimator::StopClock() {
    clockText->Hide();
    clockLabel->SetCel(1);
    clock.Stop();
    signA->Hide();
    signB->Hide();
    gameNumber->Show();
}

// All three are hidden first, so exactly one is on show whichever phase came before.
void KenoAnimator::ShowSignPhase() {
    gameNumber->Hide();
    signA->Hide();
    signB->Hide();
    switch (clock.GetSignPhase()) {
    case KENO_SIGN_A:
        signA->Show();
        break;
    case KENO_SIGN_B:
        signB->Show();
        break;
    default:
        gameNumber->Show();
        break;
    }
}

void KenoAnimator::UpdateClock() {
    CasinoShell* shell = Casino();
    if (!shell) return;
    const int32_t remaining =
        KenoClock::TicksToShow(GetNextKenoDrawTime(), GameTime(), shell->GetKenoOption());
    // Update reports each change in its flags, so a frame in which nothing changed touches no
    // view.
    const KenoClock::Change change = clock.Update(remaining, shell->GetKenoGameCounter());
    if (change.gameChanged) {
        gameNumber->SetNumber(clock.GetShownGame());
        // A sign on show keeps its turn; the number shows when its turn comes.
        if (clock.GetSignPhase() == KENO_SIGN_GAME_NUMBER) gameNumber->Show();
    }
    if (change.textChanged) clockText->SetText(clock.GetText().c_str());
    if (change.phaseChanged) ShowSignPhase();
}

void KenoAnimator::BeginDraw() {
    StopClock();
    // After a finished draw the script is still there and is used again; after AbortDraw it is
    // gone and a new one is made.
    if (!drawing) {
        drawing = new KenoDrawing(this);
        // The board's own script, kept as it is: it starts when told, not when set.
        m_pScript = drawing;
    }
    drawing->Wait(KENO_DRAW_START, 0);
}

void KenoAnimator::FinishDraw() {
    for (zelView* lit : litNumbers)
        lit->Hide();
    // The casino must move on first: StartClock and the hand's Refresh both read the game counter
    // and would otherwise show the game just drawn.
    if (CasinoShell* shell = Casino()) shell->NextKenoGame();
    if (g_poKenoRoom) g_poKenoRoom->EndDraw();
    StartClock();
    ticketHand->Refresh();
    // Refresh hides the marks only when it hides the whole hand, so they are removed here for
    // players who still hold a ticket.
    ticketHand->HideDrawnNumbers();
    ticketHand->SetModeAlpha(255);
}

// Puts the pictures back as they stand between draws, but neither moves the casino to the next
// game nor starts the clock.
void KenoAnimator::AbortDraw() {
    // Both cycles were made to cue the script, so they are taken off before the script is.
    releaseProp->SetCycle(nullptr);
    ballProp->SetCycle(nullptr);
    for (zelView* lit : litNumbers)
        lit->Hide();
    for (zelView* v : {static_cast<zelView*>(runningProp), static_cast<zelView*>(releaseProp), lampView,
                       static_cast<zelView*>(ballProp)})
        v->Hide();
    SetScript(nullptr);
    drawing = nullptr;
    ticketHand->HideDrawnNumbers();
    ticketHand->SetModeAlpha(255);
}

void KenoAnimator::RefreshTickets() {
    ticketHand->Refresh();
}

void KenoAnimator::ShowDrawnNumber(int number) {
    ticketHand->ShowDrawnNumber(number);
}

void KenoAnimator::SetTicketModeAlpha(int32_t alpha) {
    ticketHand->SetModeAlpha(alpha);
}
