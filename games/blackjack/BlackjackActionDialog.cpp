/*
 * Turns a button, a key or a mouse drag into one of the five actions and passes it to the round.
 * The three ways end alike: read the current seat, close the dialog through the display, then call
 * DoPlayerAction. Closing disposes of the dialog and deletes the flick pad, so neither may touch
 * its own members afterwards. The buttons are enabled or disabled once, in Build, so a dialog
 * serves a single decision and the next one needs a new dialog.
 */
#include "games/blackjack/BlackjackActionDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/TutorialDialog.h"
#include "data/DataIds.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackRoom.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cctype>
#include <cstdlib>

namespace {

// Without a room no command counts as enabled, so the letter keys do nothing.
bool IsCommandEnabled(int32_t command) {
    return g_poBlackjackRoom && g_poBlackjackRoom->IsMenuItemEnabled(command);
}

} // namespace

BlackjackActionDialog::BlackjackActionDialog() : zelDialogBox(false, nullptr) {}

void BlackjackActionDialog::Build() {
    static const int32_t kLabels[5] = {STR_BLACKJACK_STAND, STR_BLACKJACK_HIT, STR_BLACKJACK_DOUBLE,
                                       STR_BLACKJACK_SPLIT, STR_BLACKJACK_SURRENDER};
    static const int32_t kX[5] = {32, 32, 32, 32, 5};
    static const int32_t kY[5] = {34, 64, 94, 124, 154};
    SetPicture(BJ_PIC_ACTION_DIALOG, 0);
    SetDragHeight(20);
    SetTitle(GetString(STR_BLACKJACK_ACTION_TITLE), FONT_DIALOG_TITLE, 0, 3);
    // The loop index becomes the button's id, and OnButton passes that id on as the action, so the
    // labels must stay in the order of the action values.
    for (int i = 0; i < 5; ++i)
        if (zelButton* b = AddButton(nullptr, i, i == 4 ? PIC_BUTTON_WIDE : PIC_BUTTON, kX[i], kY[i], 2,
                                     GetString(kLabels[i]), FONT_BUTTON, FONT_BUTTON_PRESSED,
                                     FONT_BUTTON_DISABLED, -1, 0))
            b->SetPixelHitTest(true);
    BlackjackState* state = g_poBlackjackState;
    if (!state) return;
    const int seat = state->GetCurrentSeat();
    // Only ever turns a button off; one that is allowed keeps the state it was made with.
    auto disable = [this](int id, bool off) {
        if (zelButton* b = FindButton(id); b && off) b->Disable();
    };
    disable(BJ_HIT, state->HasSplitAces(seat));
    disable(BJ_DOUBLE, !state->CanDouble(seat));
    disable(BJ_SPLIT, !state->CanSplit(seat));
    disable(BJ_SURRENDER, !state->CanSurrender(seat));
}

void BlackjackActionDialog::HandleEvent(zelEvent* event) {
    if (event && !event->m_bClaimed && IsOpen() && event->m_iType == EVENT_KEY) {
        struct Key {
            char letter;
            int32_t command;
            int action;
        };
        static const Key kKeys[] = {{'d', BJ_CMD_DOUBLE, BJ_DOUBLE},
                                    {'h', BJ_CMD_HIT, BJ_HIT},
                                    {'p', BJ_CMD_SPLIT, BJ_SPLIT},
                                    {'r', BJ_CMD_SURRENDER, BJ_SURRENDER},
                                    {'s', BJ_CMD_STAND, BJ_STAND}};
        const char letter = char(tolower(event->m_ucKey));
        // The keys follow the menu commands, which the display enables and limits for the current
        // hand, so a refused double is refused here too. Such a letter stays unclaimed and goes on
        // to the base class.
        for (const Key& k : kKeys)
            if (letter == k.letter && IsCommandEnabled(k.command)) {
                event->m_bClaimed = true;
                OnButton(k.action);
                // The dialog is gone: the event goes no further here.
                return;
            }
        if (letter == 't' && IsCommandEnabled(CMD_CASINO_TUTORIAL) && g_poBlackjackAI && g_poBlackjackState) {
            event->m_bClaimed = true;
            ShowAdvice(g_poBlackjackAI->GetAdvice(g_poBlackjackState->GetCurrentSeat()));
        }
    }
    zelDialogBox::HandleEvent(event);
}

void BlackjackActionDialog::OnButton(int32_t id) {
    BlackjackState* state = g_poBlackjackState;
    // Read before the dialog closes; from then on only locals and globals are used, since this
    // object has been disposed of.
    const int seat = state ? state->GetCurrentSeat() : -1;
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->CloseActionDialog();
    if (g_poBlackjackGame && seat >= 0) g_poBlackjackGame->DoPlayerAction(seat, id, true);
}

void BlackjackActionDialog::ShowAdvice(int action) {
    // The highlight has view id 0, so finding that view means the advice is already on show.
    if (FindView(0) || action < BJ_STAND || action > BJ_SURRENDER) return;
    zelButton* b = FindButton(action);
    if (!b) return;
    // The button's place is already the dialog's own.
    AddView(nullptr, 0, action == BJ_SURRENDER ? BJ_PIC_ADVICE_WIDE : BJ_PIC_ADVICE, b->GetX(), b->GetY(), 3,
            0, 100, false);
}

FlickPad::FlickPad() {
    // Covers the whole screen, so a drag may start anywhere on the table.
    SetSize(640, 480);
}

int FlickPad::ChooseAction(int32_t dx, int32_t dy, bool rightButton, bool canSplit, bool canDouble,
                           bool splitAces) {
    // Only the sideways distance loses its sign. An upward drag has a negative dy, which the next
    // test sets to 0, so it never hits or doubles.
    dx = std::abs(dx);
    if (dx < BJ_FLICK_DISTANCE) dx = 0;
    if (dy < BJ_FLICK_DISTANCE) dy = 0;
    if (!rightButton) {
        // The longer direction wins: a drag of -80, 30 becomes 80, 0 and stands. Equal distances,
        // such as 60, 60 or a drag too short both ways, choose nothing.
        if (dy < dx) return BJ_STAND;
        if (dx < dy && !splitAces) return BJ_HIT;
        return -1;
    }
    if (dy < dx && canSplit) return BJ_SPLIT;
    if (dx < dy && canDouble) return BJ_DOUBLE;
    return -1;
}

void FlickPad::HandleEvent(zelEvent* event) {
    BlackjackState* s = g_poBlackjackState;
    if (!event || event->m_bClaimed || !s || !g_poBlackjackDisplay ||
        !g_poBlackjackDisplay->GetActionDialog())
        return;
    const int seat = s->GetCurrentSeat();
    CasinoPlayer* p = seat >= 0 && seat < BJ_SEATS ? s->GetSeatPlayer(seat) : nullptr;
    // Drags count only while a human seat is to act.
    if (!p || !p->IsHuman()) return;
    const uint32_t buttons = event->m_uModifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON);
    if (event->m_iType == EVENT_BUTTON_DOWN && buttons && !m_bPressed) {
        m_iStartX = event->m_iX;
        m_iStartY = event->m_iY;
        m_bPressed = true;
        // Remembers which button began the drag, the left one if both are down; only the release
        // of that button ends it.
        m_uButton = (event->m_uModifiers & MOD_LEFT_BUTTON) ? MOD_LEFT_BUTTON : MOD_RIGHT_BUTTON;
    } else if (event->m_iType == EVENT_BUTTON_UP && (event->m_uModifiers & m_uButton) && m_bPressed) {
        m_iEndX = event->m_iX;
        m_iEndY = event->m_iY;
        // Cleared before Evaluate, because the pad may be gone when that returns.
        m_bPressed = false;
        Evaluate(); // may delete this pad
    }
}

void FlickPad::Evaluate() {
    BlackjackState* s = g_poBlackjackState;
    if (!s || !g_poBlackjackGame) return;
    const int seat = s->GetCurrentSeat();
    // The action is worked out from the members now, while the pad still exists. A result of -1
    // leaves the dialog open for another try.
    const int action = ChooseAction(m_iEndX - m_iStartX, m_iEndY - m_iStartY, m_uButton == MOD_RIGHT_BUTTON,
                                    s->CanSplit(seat), s->CanDouble(seat), s->HasSplitAces(seat));
    if (action < 0) return;
    // The action dialog (and this pad with it) goes first, then the round moves on.
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->CloseActionDialog();
    g_poBlackjackGame->DoPlayerAction(seat, action, true);
}
