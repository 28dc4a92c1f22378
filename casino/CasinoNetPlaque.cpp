/*
 * Builds a seat's result plaque and runs its two turns for CasinoPlayer. ShowNetPlaque prepares a
 * hidden plaque at the name plaque, FlipPlaqueIn fills in the lines and starts the showing cycle,
 * and FlipPlaqueOut starts the hiding one. The two lines are separate text objects that the plaque
 * owns, so they have to be moved, raised and hidden along with it. They stay hidden while the
 * plaque turns and appear only when the showing cycle is done. Whether the plaque is hidden is the
 * state that decides if a flip may start.
 */
#include "casino/CasinoNetPlaque.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "zellib/platform/Debug.h"
#include "zellib/zelScript.h"
#include "zellib/zelText.h"

namespace {

// Above the seat's name plaque.
int32_t NamePlaquePriority(CasinoPlayer* player) {
    // Without a character or a name plaque the base is 300, so the result plaque, 100 higher,
    // lands at 400.
    Character* c = player ? player->GetCharacterObject() : nullptr;
    Plaque* plaque = c ? c->GetPlaque() : nullptr;
    return plaque ? plaque->GetPriority() : 300;
}

// The flips call this when there is nothing to turn, so a script waiting for the end of the turn
// still goes on.
void Cue(zelScript* script) {
    if (script) script->SetTicks(0);
}

} // namespace

CasinoNetPlaque::~CasinoNetPlaque() {
    delete firstLine;
    delete secondLine;
}

void CasinoNetPlaque::Init() {
    zelProp::Init();
    const int32_t width = GetWidth() - 6;
    for (zelText** line : {&firstLine, &secondLine}) {
        // A line made by an earlier call is kept, so repeating the set-up neither leaks nor
        // duplicates it.
        if (*line) continue;
        *line = new zelText;
        (*line)->SetPlane(GetPlane());
        const bool first = line == &firstLine;
        (*line)->Setup("", first ? FONT_BODY : FONT_SMALL_BOLD, width, 20, GetViewX() + 6,
                       GetViewY() + (first ? 17 : 34), GetPriority() + 1, JUSTIFY_CENTER | JUSTIFY_MIDDLE,
                       -1);
        (*line)->Hide();
    }
}

// The lines are views of their own and would stay on screen if only the plaque were hidden.
void CasinoNetPlaque::Hide() {
    if (firstLine) firstLine->Hide();
    if (secondLine) secondLine->Hide();
    zelView::Hide();
}

void CasinoNetPlaque::PlaceLines() {
    // The plaque's size is known once it stands somewhere, after its set-up.
    const int32_t width = GetWidth() - 6;
    // Either line is still null until Init has run. One priority step above the plaque keeps the
    // text in front of its picture.
    if (firstLine) {
        firstLine->SetWidth(width);
        firstLine->MoveTo(GetViewX() + 6, GetViewY() + 17);
        firstLine->SetPriority(GetPriority() + 1);
    }
    if (secondLine) {
        secondLine->SetWidth(width);
        secondLine->MoveTo(GetViewX() + 6, GetViewY() + 34);
        secondLine->SetPriority(GetPriority() + 1);
    }
}

void CasinoNetPlaque::SetLines(const char* first, const char* second) {
    // Placing comes before the text, because the text is fitted to the width set there. A null
    // text empties its line.
    PlaceLines();
    if (firstLine) firstLine->SetTextFitting(first ? first : "");
    if (secondLine) secondLine->SetTextFitting(second ? second : "");
    // FlipPlaqueIn calls this with the plaque hidden, so the lines wait for
    // CasinoShowNetPlaqueCycle::CycleDone.
    if (!IsHidden()) {
        if (firstLine) firstLine->Show();
        if (secondLine) secondLine->Show();
    }
}

void CasinoShowNetPlaqueCycle::Init(zelProp* client, bool hideWhenDone) {
    if (client) {
        client->Show();
        client->SetCel(0);
    }
    zelCycleForwardToEnd::Init(client, hideWhenDone);
}

void CasinoShowNetPlaqueCycle::CycleDone() {
    // The text appears on the finished plaque first; the base call then ends the cycle, so the
    // script goes on with the result already readable.
    if (CasinoNetPlaque* plaque = dynamic_cast<CasinoNetPlaque*>(GetClient())) {
        if (plaque->GetFirstLine()) plaque->GetFirstLine()->Show();
        if (plaque->GetSecondLine()) plaque->GetSecondLine()->Show();
        plaque->SetCel(0);
    }
    zelCycle::CycleDone();
}

void CasinoHideNetPlaqueCycle::Init(zelProp* client, bool hideWhenDone) {
    // The lines go before the first cel of the turn, or they would float over a turning plaque.
    if (CasinoNetPlaque* plaque = dynamic_cast<CasinoNetPlaque*>(client)) {
        plaque->SetCel(0);
        if (plaque->GetFirstLine()) plaque->GetFirstLine()->Hide();
        if (plaque->GetSecondLine()) plaque->GetSecondLine()->Hide();
    }
    zelCycleForwardToEnd::Init(client, hideWhenDone);
}

void CasinoHideNetPlaqueCycle::CycleDone() {
    // This reaches CasinoNetPlaque::Hide and leaves the plaque hidden, which FlipPlaqueIn requires
    // for the next round.
    if (zelProp* client = GetClient()) client->Hide();
    zelCycle::CycleDone();
}

// ---------------------------------------------------------------- the player's operations

void CasinoPlayer::ShowNetPlaque() {
    // An existing plaque is used again; a new one passes to the player, who deletes it. Either way
    // it is only set up and positioned here, and ends hidden until FlipPlaqueIn.
    CasinoNetPlaque* plaque = dynamic_cast<CasinoNetPlaque*>(GetNetPlaque());
    if (!plaque) {
        plaque = new CasinoNetPlaque;
        if (Shell* shell = g_poProductShell) plaque->SetPlane(shell->GetMainPlane());
        SetNetPlaque(plaque);
    }
    plaque->InitView(PIC_NET_PLAQUE, 0, 0, NamePlaquePriority(this) + 100, -1);
    Character* c = GetCharacterObject();
    if (Plaque* name = c ? c->GetPlaque() : nullptr) plaque->MoveTo(name->GetViewX(), name->GetViewY());
    plaque->Hide();
}

void CasinoPlayer::FlipPlaqueIn(zelScript* cue, const char* first, const char* second) {
    CasinoNetPlaque* plaque = dynamic_cast<CasinoNetPlaque*>(GetNetPlaque());
    if (!plaque || !plaque->IsHidden()) {
        DebugPrintf("Not flipping plaque for player: %s [%d]\n", GetName(), GetSeat());
        Cue(cue);
        return;
    }
    DebugPrintf("Flipping plaque for player: %s [%d]\n", GetName(), GetSeat());
    // The priority is set before the lines, since PlaceLines derives theirs from it.
    plaque->SetPriority(NamePlaquePriority(this) + 100);
    plaque->SetLines(first, second);
    plaque->SetCycle(new CasinoShowNetPlaqueCycle(cue));
    plaque->Show();
}

void CasinoPlayer::FlipPlaqueOut(zelScript* cue) {
    CasinoNetPlaque* plaque = dynamic_cast<CasinoNetPlaque*>(GetNetPlaque());
    if (!plaque || plaque->IsHidden()) {
        Cue(cue);
        return;
    }
    plaque->SetCycle(new CasinoHideNetPlaqueCycle(cue));
}
