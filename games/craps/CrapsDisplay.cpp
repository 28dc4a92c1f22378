/*
 * Builds the craps scene in Init and then moves its pieces as the round asks. Seats, stacks, puck
 * and close-up are drawn from the CrapsState, which stays the source of the bets. Calls that take
 * time fetch the room's script, set its next state to 1 and either hand it to an animation as the
 * caller to cue or set its ticks to 0 so that the round goes on at once. Chip journeys start
 * together in MoveStack, and AreChipsMoving tells the round when they have landed, which it must
 * know before it changes the bets behind them.
 */
#include "games/craps/CrapsDisplay.h"

#include "casino/CasinoNetPlaque.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/craps/CrapsDice.h"
#include "games/craps/CrapsLayout.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsState.h"
#include "games/craps/CrapsStickMan.h"
#include "shell/Character.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Plaque.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelActor.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMotion.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

#include <cctype>
#include <cstdlib>

namespace {

// The new view is owned by whoever stores it, here the display, whose destructor deletes it. The
// plane is set before InitView and is left out when there is no main plane.
template <class T> T* Make(int32_t picture, int32_t x, int32_t y, int32_t priority) {
    T* v = new T;
    if (zelPlane* main = MainPlane()) v->SetPlane(main);
    v->InitView(picture, x, y, priority, -1);
    return v;
}

// Without a product shell the answer is no, so chips jump and the stickman does not sweep.
bool Animated() {
    return g_poProductShell && g_poProductShell->IsAnimationOn();
}

bool NoDisc() {
    return g_poApplication && g_poApplication->m_bNoDisc;
}

zelView* NetPlaqueOf(CasinoPlayer* p) {
    return p ? dynamic_cast<zelView*>(p->GetNetPlaque()) : nullptr;
}

// These are cels of the puck's picture: 1 shows the off side, 0 the on side.
constexpr int32_t kPuckOff = 1, kPuckOn = 0;

} // namespace

// ---------------------------------------------------------------- a seat

void CrapsPlayerDisplay::SetSeat(int s) {
    // The number is kept even when it is out of range; Refresh tests it again before using it.
    seat = s;
    if (s < 0 || s > 3 || !g_poProductShell) return;
    if (Character* c = g_poProductShell->GetSeatCharacter(s)) {
        c->SetPriority(100);
        c->SetPosition(kCrapsSeatX[s], kCrapsSeatY[s]);
    }
}

void CrapsPlayerDisplay::Refresh() {
    if (seat < 0 || seat > 3 || !g_poProductShell) return;
    if (Character* c = g_poProductShell->GetSeatCharacter(seat)) c->UpdatePictures(false, 0);
    if (CasinoShell* casino = GetCasinoShell()) casino->ShowSeatBankroll(seat);
}

// ---------------------------------------------------------------- the felt

namespace {

// Another plane (a box, a menu) lies over the point of the plane.
bool IsCoveredAt(zelPlane* plane, int32_t x, int32_t y) {
    // The point is turned from plane to window coordinates before the search: x = 10 on a plane at
    // 40 is looked up at 50. Without a shell or plane nothing counts as covered.
    return g_poShell && plane &&
           g_poShell->FindPlaneAt(x + plane->GetX(), y + plane->GetY(), plane->GetWindow()) != plane;
}

} // namespace

void CrapsTable::OnMouseMove(zelEvent* event) {
    CrapsDisplay* display = g_poCrapsDisplay;
    CrapsState* state = g_poCrapsState;
    if (!display || !state || !event) return;
    if (event->m_pPlane == GetPlane() && IsCoveredAt(GetPlane(), event->m_iX, event->m_iY)) {
        display->HideAllHoverTags();
        return;
    }
    // The lay types and the buy types each run six in a row from their first value, and the first
    // spot of a type stands for its box.
    for (int first : {int(CRAPS_LAY), int(CRAPS_BUY)})
        for (int type = first; type < first + 6; ++type) {
            CrapsBetArea* area = display->GetArea(GetCrapsFirstSpotOfType(type));
            if (!area) continue;
            if (area->OnMe(event)) {
                area->ShowHoverTag();
                return;
            }
            area->HideHoverTag();
        }
}

void CrapsTable::OnKeyDown(zelEvent* event) {
    if (!event || event->m_iType != EVENT_KEY) return;
    // Folding the case makes T and R work like t and r.
    const int key = std::tolower(event->m_ucKey);
    CasinoRoom* room = GetCasinoRoom();
    if (!room) return;
    if (key == 't') {
        room->StartTutorial();
    } else if (key == 'r' && room->FindMenuItem(CMD_CRAPS_ROLL) && room->IsMenuItemEnabled(CMD_CRAPS_ROLL)) {
        // The hand switches the roll command on when shown and off when hidden, so testing the
        // menu item keeps the key and the command in step. A second throw is refused by the hand
        // itself.
        if (CrapsHand* hand = g_poCrapsDisplay ? g_poCrapsDisplay->GetHand() : nullptr) hand->Throw();
    }
}

// ---------------------------------------------------------------- the scene

CrapsDisplay::~CrapsDisplay() {
    // The display owns everything it made in Init. Members that were never filled are null, and
    // deleting null does nothing, so a display whose Init did not run can be destroyed too.
    for (CrapsPlayerDisplay*& d : seatDisplays) {
        delete d;
        d = nullptr;
    }
    for (CrapsBetArea*& a : betAreas) {
        delete a;
        a = nullptr;
    }
    delete table;
    for (zelProp*& d : dice) {
        delete d;
        d = nullptr;
    }
    for (zelView*& d : closeUpDice) {
        delete d;
        d = nullptr;
    }
    delete closeUpBack;
    delete puck;
    delete shooterBadge;
    delete hand;
    delete stickman;
    table = nullptr, closeUpBack = nullptr, puck = nullptr, shooterBadge = nullptr;
    hand = nullptr, stickman = nullptr;
}

// An area outside the table gets cel 0 instead of a read past the end of kCrapsAreaPlaces.
int32_t CrapsDisplay::GetAreaCel(int area) {
    return area >= 0 && area < CRAPS_SPOTS ? kCrapsAreaPlaces[area].cel : 0;
}

// The script is looked up on each call, not kept, because the room may be running another one by
// then. Null when there is no room.
zelScript* CrapsDisplay::RoomScript() const {
    CasinoRoom* room = GetCasinoRoom();
    return room ? room->GetScript() : nullptr;
}

void CrapsDisplay::Init() {
    zelPlane* main = MainPlane();
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_TITLE_CRAPS));
    if (CasinoRoom* room = GetCasinoRoom()) room->SetCursor(PIC_CRAPS_CURSOR);
    for (int s = 0; s < 4; ++s) {
        seatDisplays[s] = new CrapsPlayerDisplay;
        seatDisplays[s]->SetSeat(s);
        if (CasinoPlayer* p = m_poState ? m_poState->GetSeatPlayer(s) : nullptr) p->ShowNetPlaque();
    }
    // The spots must be built in rising order, as each one may take its light from the spot before
    // it.
    for (int i = 0; i < CRAPS_SPOTS; ++i) {
        CrapsBetArea* area = new CrapsBetArea(i);
        betAreas[i] = area;
        if (main) area->SetPlane(main);
        area->InitView(PIC_CRAPS_AREAS, CRAPS_FELT_X, CRAPS_FELT_Y, 1, -1);
        area->SetCel(GetAreaCel(i));
        // A shape that takes clicks on its own pixels and is never drawn.
        area->SetPixelHitTest(true);
        area->SetAlpha(0);
        area->SetBet(m_poState ? m_poState->GetBet(i) : nullptr);
        area->CreateParts(main);
        // Neighbouring spots with the same cel have the same shape on the felt. The second gives
        // up its own light and uses the first one's, so that the shape is lit by one view.
        if (i > 0 && GetAreaCel(i) == GetAreaCel(i - 1)) {
            area->DropOwnHighlight();
            area->SetPairHighlight(betAreas[i - 1]->GetHighlight());
        }
        area->Show();
    }
    table = Make<CrapsTable>(PIC_CRAPS_LAYOUT, CRAPS_FELT_X, CRAPS_FELT_Y, 1);
    table->Show();
    for (int d = 0; d < 2; ++d) {
        // The dice, close-up, badge and hand are made here without a Show call; each appears when
        // its own step of the round calls for it.
        dice[d] = Make<zelProp>(d == 0 ? PIC_CRAPS_DIE0_ROLLING : PIC_CRAPS_DIE1_ROLLING, 0, 0, 50);
        dice[d]->SetCycleSpeed(3);
        closeUpDice[d] = Make<zelView>(d == 0 ? PIC_CRAPS_CLOSE_UP_DIE0 : PIC_CRAPS_CLOSE_UP_DIE1,
                                       CRAPS_CLOSE_UP_X, CRAPS_CLOSE_UP_Y, 11);
    }
    closeUpBack = Make<zelView>(PIC_CRAPS_CLOSE_UP, CRAPS_CLOSE_UP_X, CRAPS_CLOSE_UP_Y, 10);
    puck = Make<zelView>(PIC_CRAPS_PUCK, CRAPS_PUCK_OFF_X, CRAPS_PUCK_Y, 10);
    puck->SetCel(kPuckOff);
    puck->Show();
    shooterBadge = Make<zelView>(PIC_CRAPS_SHOOTER_BADGE, 0, 0, 3);
    hand = Make<CrapsHand>(PIC_CRAPS_HAND_ALT, 0, 0, 101);
    // Make needs a default constructor, and the stickman takes the state in his, so he is set up
    // by hand.
    stickman = new CrapsStickMan(m_poState);
    if (main) stickman->SetPlane(main);
    stickman->InitView(0, 0, 0, 100, -1);
    // The command stays off until a hand is shown, since there is nothing to throw before that.
    if (CasinoRoom* room = GetCasinoRoom()) room->DisableMenuItem(CMD_CRAPS_ROLL);
}

void CrapsDisplay::RefreshSeats() {
    for (CrapsPlayerDisplay* d : seatDisplays)
        if (d) d->Refresh();
    if (!m_poState) return;
    const int shooter = m_poState->shooter;
    // While the dice look for a shooter, or the house throws them, the badge names nobody.
    if (shooter < 0 || !m_poState->shooterChosen || m_poState->GetNoShooter()) {
        if (shooterBadge) shooterBadge->Hide();
    } else if (CasinoPlayer* p = m_poState->GetSeatPlayer(shooter); p && shooterBadge) {
        zelView* net = NetPlaqueOf(p);
        Character* c = g_poProductShell ? g_poProductShell->GetSeatCharacter(shooter) : nullptr;
        Plaque* name = c ? c->GetPlaque() : nullptr;
        // The badge lies on the name plaque, one priority above it: a plaque at 20 puts the badge
        // at 21. While the net plaque is up, or a name plaque is lacking, the badge is left as it
        // was.
        if (net && net->IsHidden() && name) {
            shooterBadge->SetPriority(name->GetPriority() + 1);
            shooterBadge->MoveTo(name->GetViewX(), name->GetViewY());
            shooterBadge->Show();
        }
    } else if (shooterBadge) {
        shooterBadge->Hide();
    }
    CasinoRoom* room = GetCasinoRoom();
    if (!room || !room->InATournament()) return;
    // A seat that still has hidden bets although its money may now be seen calls for a redraw. One
    // redraw covers all four seats, so the loop stops at the first such seat.
    for (int s = 0; s < 4; ++s)
        if (m_poState->HasAnyBet(s) && !room->IsSeatMoneyHidden(s) && m_poState->HasHiddenBet(s)) {
            RefreshAllStacks();
            break;
        }
    // The status dialog is held back while the settings dialog is open.
    if (!g_poSettingsDialog) roomseams::ShowTournamentStatusDialog();
}

// Everything is hidden first, so stacks of seats that are no longer to be shown disappear as well.
void CrapsDisplay::RefreshAllStacks() {
    HideAllStacks();
    // A statsSeat of -1 shows all seats; any other value limits the felt to that seat's chips.
    const int only = m_poState ? m_poState->statsSeat : -1;
    for (CrapsBetArea* area : betAreas)
        if (area)
            for (int s = 0; s < 4; ++s)
                if (only == -1 || only == s) area->ShowStack(s, 0);
}

void CrapsDisplay::HideAllStacks() {
    for (CrapsBetArea* area : betAreas)
        if (area) area->HideAllStacks();
}

void CrapsDisplay::RefreshAreaStack(int index, int seat) {
    if (CrapsBetArea* area = GetArea(index)) area->ShowStack(seat, 0);
}

void CrapsDisplay::ShowResultBadge(int index, int seat, int outcome) {
    if (CrapsBetArea* area = GetArea(index)) area->ShowResultBadge(seat, outcome);
}

// Gets the hand ready for a new throw. Show comes last because it resets the countdown and the
// thrown flag and opens the roll command, by which time picture and cel must be right.
void CrapsDisplay::ShowHandForShooter() {
    for (zelProp* d : dice)
        if (d) d->Hide();
    if (!hand || !m_poState) return;
    CasinoPlayer* p = m_poState->GetSeatPlayer(m_poState->shooter);
    hand->SetView(p && p->UseAltHandPicture() ? PIC_CRAPS_HAND_ALT : PIC_CRAPS_HAND);
    // A swing left over from the last throw is dropped before the cel is set, or it could move the
    // hand off its rest cel.
    hand->SetCycle(nullptr);
    hand->SetCel(CRAPS_HAND_REST_CEL);
    hand->Show();
}

void CrapsDisplay::ShowDiceCloseUp() {
    if (!m_poState) return;
    if (closeUpBack) closeUpBack->Show();
    // Both faces come from the state, so the dice must have been drawn. A roll of 3 and 5 shows
    // cels 2 and 4.
    const int faces[2] = {m_poState->die1, m_poState->die2};
    for (int d = 0; d < 2; ++d)
        if (closeUpDice[d]) {
            closeUpDice[d]->SetCel(faces[d] - 1);
            closeUpDice[d]->Show();
        }
}

void CrapsDisplay::HideDiceCloseUp() {
    if (closeUpBack) closeUpBack->Hide();
    for (zelView* d : closeUpDice)
        if (d) d->Hide();
}

void CrapsDisplay::StopHighlights() {
    for (CrapsBetArea* area : betAreas)
        if (area) area->StopHighlight();
}

// A type may cover several spots, so the search goes on after the first match.
void CrapsDisplay::FlashBetType(int type) {
    for (CrapsBetArea* area : betAreas)
        if (area && area->GetType() == type) area->FlashHighlight();
}

void CrapsDisplay::FlashOddsBadge(int type) {
    for (CrapsBetArea* area : betAreas)
        if (area && area->GetType() == type) area->FlashOddsBadge();
}

bool CrapsDisplay::IsLineHighlightShown(int index) const {
    if (index < 0 || index > 3) return false;
    // Spots 0 and 1 form one pair and 2 and 3 the other. Asking about either spot of a pair checks
    // both, so index 3 looks at spots 2 and 3 and answers the same as index 2.
    const int first = index < 2 ? 0 : 2;
    for (int i = first; i < first + 2; ++i) {
        const zelProp* light = betAreas[i] ? betAreas[i]->GetHighlight() : nullptr;
        if (light && light->IsVisible()) return true;
    }
    return false;
}

// Must run while the state still holds the point from before the roll. With no point, a 6 puts the
// puck on at the 6; with the point at 6, an 8 leaves it there, and a 6 or a 7 sends it back to the
// off place.
void CrapsDisplay::MovePuck(int sum) {
    if (!puck || !m_poState) return;
    // The old cel is read before anything changes, so the flip sounds only when the puck really
    // turns over. A second come-out roll without a point leaves it off in silence.
    const int32_t before = puck->GetCel();
    bool flip = false;
    if (m_poState->point == 0) {
        const int i = CrapsNumberIndex(sum);
        if (i >= 0) {
            puck->SetCel(kPuckOn);
            puck->MoveTo(kCrapsPuckX[i], CRAPS_PUCK_Y);
            flip = before == kPuckOff;
        } else {
            puck->SetCel(kPuckOff);
            puck->MoveTo(CRAPS_PUCK_OFF_X, CRAPS_PUCK_Y);
            flip = before != kPuckOff;
        }
    } else if (sum == 7 || sum == m_poState->point) {
        flip = before == kPuckOn;
        puck->SetCel(kPuckOff);
        puck->MoveTo(CRAPS_PUCK_OFF_X, CRAPS_PUCK_Y);
    }
    if (flip)
        if (CasinoShell* shell = GetCasinoShell()) shell->PlaySound(SND_PUCK_FLIP, nullptr, nullptr, -1, -1);
}

void CrapsDisplay::ShowSeatResult(int seat) {
    CasinoPlayer* p = m_poState ? m_poState->GetSeatPlayer(seat) : nullptr;
    zelScript* script = RoomScript();
    if (!p) {
        // With nobody in the seat no plaque will flip and cue the script, so it is sent on here.
        if (script) script->SetTicks(0);
        return;
    }
    // The sign picks the word and the amount is shown without it: -25 gives the lost word and 25.
    // An even result has a text of its own with no word to fill in.
    const int32_t dollars = p->GetRoundResult().dollars;
    char amount[64];
    FormatDollars(std::abs(dollars), amount, sizeof amount);
    char first[256];
    if (dollars == 0)
        CopyTextBounded(first, sizeof first, GetString(STR_CRAPS_PLAQUE_EVEN));
    else
        FormatMessageText(first, GetString(STR_CRAPS_PLAQUE_FORMAT),
                          {GetString(dollars > 0 ? STR_CRAPS_WON_WORD : STR_CRAPS_LOST_WORD)});
    // The badge lies on the shooter's name plaque and would cover the result.
    if (seat == m_poState->shooter && shooterBadge) shooterBadge->Hide();
    p->FlipPlaqueIn(script, first, amount);
}

void CrapsDisplay::FlipResultPlaquesOut() {
    zelScript* script = RoomScript();
    if (script) script->SetNextState(1);
    // Only the first plaque that flips gets the script as its caller, so the step is cued once
    // however many plaques are up.
    bool first = true;
    for (int s = 0; s < 4; ++s) {
        CasinoPlayer* p = m_poState ? m_poState->GetSeatPlayer(s) : nullptr;
        zelView* net = NetPlaqueOf(p);
        if (!net || !net->IsVisible()) continue;
        p->FlipPlaqueOut(first ? script : nullptr);
        first = false;
    }
    // No plaque was visible, so no flip will cue the script.
    if (first && script) script->SetTicks(0);
}

void CrapsDisplay::PauseAfterResults() {
    CasinoRoom* room = GetCasinoRoom();
    // With results on show the dialog takes the place of the timed pause, and no wait is set here.
    if (m_poState && m_poState->GetShowResults() && room) {
        room->ShowFinishedViewingResultsDialog(-180, 170);
        return;
    }
    if (zelScript* script = RoomScript()) script->Wait(1, 20);
}

void CrapsDisplay::HideAllHoverTags() {
    for (CrapsBetArea* area : betAreas)
        if (area) area->HideHoverTag();
}

void CrapsDisplay::HideHoverTagsUnderABox() {
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (main && IsCoveredAt(main, main->GetMouseX(), main->GetMouseY())) HideAllHoverTags();
}

// ---------------------------------------------------------------- the chips after the settlement

void CrapsDisplay::MoveStack(CrapsBetArea* area, int seat, int32_t x, int32_t y) {
    // A delay of 0 or animation turned off puts the chips at their goal at once, with no motion.
    // Otherwise each chip gets a motion of its own with the room script as caller, so each landing
    // cues the round again.
    const int32_t speed = g_poProductShell ? g_poProductShell->GetDelayValue(4) : 0;
    const bool jump = speed == 0 || !Animated();
    const int top = area->GetTopChipIndex(seat, 0);
    for (int i = 0; i <= top; ++i) {
        zelActor* chip = area->GetChip(seat, 0, i);
        if (!chip) break;
        chip->SetMoveSpeed(speed);
        if (jump)
            chip->MoveTo(x, y);
        else
            chip->SetMotion(new zelMotionTo(RoomScript(), x, y, false));
    }
}

void CrapsDisplay::CollectLosingChips() {
    zelScript* script = RoomScript();
    // State 1 is the round's step. It is set before any chip starts, so that a landing finds the
    // script pointing there.
    if (script) script->SetNextState(1);
    for (int i = 0; i < CRAPS_SPOTS && m_poState; ++i) {
        CrapsBetArea* area = betAreas[i];
        if (!area || !m_poState->IsSpotLost(i)) continue;
        for (int s = 0; s < 4; ++s) {
            // Each seat's own stack offset is added to the house point, so stacks from different
            // seats do not all land on the same pixel.
            const int32_t x = CRAPS_HOUSE_X + area->GetChipStepX(s, 0);
            const int32_t y = CRAPS_HOUSE_Y + area->GetChipStepY(s, 0);
            area->RemoveResultBadge(s, 0);
            area->RemoveBuyLayBadge(s);
            MoveStack(area, s, x, y);
        }
    }
    // The step is cued even while chips are in flight, and also when no spot lost. The round tests
    // AreChipsMoving itself and returns until they have landed.
    if (script) script->SetTicks(0);
}

bool CrapsDisplay::RemoveLosingBets() {
    zelScript* script = RoomScript();
    if (script) script->SetNextState(1);
    // On this path nothing cues the script; the caller has to clear the spots and go on by itself.
    if (!Animated() || NoDisc() || !stickman) return false;
    stickman->Sweep(script);
    return true;
}

void CrapsDisplay::ReturnWinningChips() {
    if (stickman) stickman->Hide();
    zelScript* script = RoomScript();
    if (script) script->SetNextState(1);
    CasinoRoom* room = GetCasinoRoom();
    for (int s = 0; s < 4 && m_poState; ++s)
        for (int i = 0; i < CRAPS_SPOTS; ++i) {
            CrapsBetArea* area = betAreas[i];
            const CrapsBet* bet = m_poState->GetBet(i);
            // Only bets won or returned go back to the seats; lost ones were collected before, and
            // undecided ones stay on the felt.
            if (!area || !bet || (bet->lastOutcome != CRAPS_WIN && bet->lastOutcome != CRAPS_RETURNED))
                continue;
            area->RemoveResultBadge(s, 0);
            // A winning place bet stays up: its badge goes, but its chips do not travel.
            if (IsCrapsPlace(bet->GetType())) continue;
            // The room's seat position is preferred and the fixed table stands in without a room.
            // The goal lies 100 pixels below it, so a seat at y = 300 draws its chips to 400.
            const int32_t x = room ? room->GetSeatX(s) : kCrapsSeatX[s];
            const int32_t y = (room ? room->GetSeatY(s) : kCrapsSeatY[s]) + 100;
            MoveStack(area, s, x, y);
        }
    if (script) script->SetTicks(0);
}

// Shows the come and don't come chips travelling to the number just rolled. Only the drawing moves
// here; the bets follow later, in the state's TransferComeBets.
void CrapsDisplay::MoveComeChips() {
    zelScript* script = RoomScript();
    if (script) script->SetNextState(1);
    const int sum = m_poState ? m_poState->die1 + m_poState->die2 : 0;
    for (int type : {int(CRAPS_COME), int(CRAPS_DONT_COME)}) {
        // A 12 decides nothing for the don't come and is not a number to travel to, so those chips
        // stay.
        if (!m_poState || (type == CRAPS_DONT_COME && sum == 12)) continue;
        const int index = GetCrapsFirstSpotOfType(type);
        const CrapsBet* bet = m_poState->GetBet(index);
        // An outcome of -1 means the roll left the bet undecided. Decided bets have no journey to
        // a number.
        if (!bet || bet->lastOutcome != -1) continue;
        for (int s = 0; s < 4; ++s) {
            if (!m_poState->HasBetOfType(s, type)) continue;
            int32_t x = 0, y = 0;
            const bool found = type == CRAPS_COME ? GetComeNumberChipPos(sum, s, &x, &y)
                                                  : GetDontComeNumberChipPos(sum, s, &x, &y);
            // A sum without a number box has no goal, and the chips stay where they are.
            if (found) MoveStack(betAreas[index], s, x, y);
        }
    }
    if (script) script->SetTicks(0);
}

// A chip counts as moving while it has a motion. Chips that jumped in MoveStack were given none,
// so with animation off the round does not have to wait for them.
bool CrapsDisplay::AreChipsMoving() const {
    for (const CrapsBetArea* area : betAreas)
        if (area)
            for (int s = 0; s < 4; ++s)
                for (int i = 0; i < CHIPS_PER_STACK; ++i)
                    if (zelActor* chip = area->GetChip(s, 0, i); chip && chip->GetMotion()) return true;
    return false;
}

// Gives -1 for a sum without a number box, such as 7. GetArea turns that into null, and the
// position lookups then answer false.
int CrapsDisplay::GetComeNumberBet(int sum) {
    const int i = CrapsNumberIndex(sum);
    return i < 0 ? -1 : GetCrapsFirstSpotOfType(CRAPS_COME_NUMBER + i);
}

int CrapsDisplay::GetDontComeNumberBet(int sum) {
    const int i = CrapsNumberIndex(sum);
    return i < 0 ? -1 : GetCrapsFirstSpotOfType(CRAPS_DONT_COME_NUMBER + i);
}

// Either pointer may be null when only one coordinate is wanted. On false both are left untouched,
// so callers must test the result first.
bool CrapsDisplay::GetComeNumberChipPos(int sum, int seat, int32_t* x, int32_t* y) const {
    CrapsBetArea* area = GetArea(GetComeNumberBet(sum));
    if (!area) return false;
    if (x) *x = area->GetChipX(seat, 0);
    if (y) *y = area->GetChipY(seat, 0);
    return true;
}

bool CrapsDisplay::GetDontComeNumberChipPos(int sum, int seat, int32_t* x, int32_t* y) const {
    CrapsBetArea* area = GetArea(GetDontComeNumberBet(sum));
    if (!area) return false;
    if (x) *x = area->GetChipX(seat, 0);
    if (y) *y = area->GetChipY(seat, 0);
    return true;
}
