/*
 * Shows the roulette table: bet spots, chips, croupier, wheel close-up, ball and history board.
 * Bets, lost spots and the winning number live in RouletteState; the display reads them and hands
 * back the outcome of a spin. SetUpTable must run before the table is used, since it creates
 * nearly all the views. A spin starts with a script set on the room's script, goes through
 * BeginSpin, then alternates ShowSpinFrame and NextSpinFrame until StopSpin fixes the number, lays
 * out the history and drops the ball. Steps with nothing to animate set the room script's ticks to
 * 0 in place of starting an animation.
 */
#include "games/roulette/RouletteDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/roulette/RouletteRoom.h"
#include "shell/Character.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Plaque.h"
#include "shell/Room.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/zelActor.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMotion.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"

#include <cstdlib>

// Indexed by spot, in the same numbering as RouletteAI::GetBetClass. Chips, win markers and the
// falling ball all take their place from here, so moving an entry moves all three.
const RoulettePoint kRouletteSpotPositions[ROULETTE_SPOTS] = {
    {54, 179},  {91, 191},  {92, 143},  {90, 94},   {125, 190}, {125, 142}, {125, 94},  {158, 190},
    {158, 142}, {157, 94},  {192, 191}, {191, 144}, {192, 95},  {225, 191}, {225, 143}, {225, 94},
    {258, 192}, {258, 143}, {258, 95},  {292, 192}, {291, 145}, {293, 94},  {326, 191}, {325, 142},
    {325, 95},  {359, 191}, {359, 143}, {358, 96},  {391, 191}, {392, 145}, {391, 95},  {424, 191},
    {425, 143}, {424, 95},  {458, 191}, {459, 143}, {459, 94},  {54, 109},  {74, 191},  {75, 155},
    {92, 168},  {109, 190}, {109, 144}, {126, 168}, {143, 190}, {142, 142}, {159, 167}, {175, 191},
    {175, 143}, {193, 167}, {211, 191}, {210, 143}, {226, 165}, {243, 191}, {242, 143}, {259, 166},
    {275, 190}, {275, 142}, {292, 167}, {309, 191}, {309, 144}, {325, 167}, {342, 192}, {341, 144},
    {359, 168}, {375, 191}, {375, 143}, {392, 167}, {408, 191}, {410, 143}, {426, 167}, {444, 191},
    {441, 144}, {459, 168}, {75, 132},  {75, 94},   {92, 118},  {108, 94},  {127, 120}, {144, 95},
    {159, 119}, {174, 95},  {193, 119}, {209, 96},  {224, 119}, {242, 96},  {258, 119}, {275, 96},
    {293, 118}, {309, 96},  {325, 118}, {343, 97},  {358, 118}, {376, 97},  {392, 119}, {409, 97},
    {425, 120}, {444, 97},  {460, 119}, {92, 71},   {126, 70},  {159, 71},  {192, 71},  {225, 71},
    {258, 71},  {292, 71},  {325, 71},  {360, 71},  {392, 71},  {425, 70},  {459, 71},  {108, 167},
    {109, 119}, {142, 168}, {142, 119}, {175, 168}, {175, 119}, {209, 167}, {209, 119}, {242, 167},
    {242, 119}, {276, 167}, {275, 119}, {309, 167}, {309, 119}, {342, 167}, {342, 119}, {375, 167},
    {375, 119}, {409, 167}, {409, 119}, {442, 167}, {442, 119}, {75, 71},   {109, 71},  {142, 71},
    {175, 71},  {209, 71},  {242, 71},  {275, 71},  {309, 71},  {342, 71},  {375, 71},  {409, 71},
    {442, 71},  {492, 192}, {492, 144}, {491, 97},  {140, 240}, {274, 240}, {408, 240}, {108, 289},
    {174, 289}, {240, 287}, {308, 287}, {376, 287}, {442, 288}, {55, 143},  {74, 168},  {74, 143},
    {74, 119},
};

// Each colour has three cels in the chip picture, so seat 2 with colour 5 uses cels 15 to 17.
const int32_t kRouletteSeatColours[ROULETTE_SEATS] = {0, 1, 5, 4};
// Pushes each seat's chip 3 pixels in its own direction, so bets of several seats on one spot do
// not lie exactly on each other. Seat 0 on spot 1 draws at 91 - 3 - 10 = 78, 191 - 10 = 181.
const RoulettePoint kRouletteSeatOffsets[ROULETTE_SEATS] = {{-3, 0}, {0, -3}, {3, 0}, {0, 3}};

namespace {

// Each chip's own offset from its seat's point.
constexpr int32_t kChipOffset = -10;
// The lost chips gather by the croupier, at the table's left edge.
constexpr int32_t kSweptX = 20, kSweptY = 140;
// A won chip comes to rest on its owner's name plaque.
constexpr int32_t kPlaqueChipX = 56, kPlaqueChipY = 16;
// The ball lands on the number's point from here.
constexpr int32_t kBallX = 31, kBallY = 35;
constexpr int32_t kBallRadius = 200, kBallSteps = 20;
constexpr float kBallTurns = 1.5f;
// The history board.
constexpr int32_t kHistoryX = 88, kHistoryY = -352, kHistoryStepX = 25, kHistoryStepY = 17;
constexpr int32_t kSpinLoops = 3;

zelPlane* MainPlane() {
    return g_poShell ? g_poShell->GetMainPlane() : nullptr;
}

// Puts a new feature on the main plane, if there is one, and returns it with its own type.
// Ownership stays with the caller; the display's destructor deletes what it keeps.
template <class T> T* Make(T* feature) {
    if (zelPlane* main = MainPlane()) feature->SetPlane(main);
    return feature;
}

zelScript* RoomScript() {
    return g_poRouletteRoom ? g_poRouletteRoom->GetScript() : nullptr;
}

// Null for an empty seat as well as for a missing shell, so callers need just one test to skip the
// seat.
Character* SeatCharacter(int seat) {
    Shell* shell = g_poProductShell;
    Player* p = shell ? shell->GetSeatPlayer(seat) : nullptr;
    return p && !p->IsEmpty() ? shell->GetSeatCharacter(seat) : nullptr;
}

bool IsSeat(int seat) {
    return seat >= 0 && seat < ROULETTE_SEATS;
}

} // namespace

// ---------------------------------------------------------------- a spot

RouletteBetArea::~RouletteBetArea() {
    // The marker belongs to the area and goes with it.
    RemoveWinIndicator();
}

int32_t RouletteBetArea::GetChipView() {
    return PIC_ROULETTE_CHIPS;
}

// The seat and part are ignored: everyone's chips start from the spot's one point, and
// GetChipStepX and GetChipStepY add the seat's shift.
int32_t RouletteBetArea::GetChipX(int, int) {
    return kRouletteSpotPositions[m_iSpot].x;
}

int32_t RouletteBetArea::GetChipY(int, int) {
    return kRouletteSpotPositions[m_iSpot].y;
}

int32_t RouletteBetArea::GetChipStepX(int seat, int) {
    return (IsSeat(seat) ? kRouletteSeatOffsets[seat].x : 0) + kChipOffset;
}

int32_t RouletteBetArea::GetChipStepY(int seat, int) {
    return (IsSeat(seat) ? kRouletteSeatOffsets[seat].y : 0) + kChipOffset;
}

// Draws one chip for a bet of any size. The old chip is removed first, so calling this again after
// a change never leaves two.
void RouletteBetArea::ShowStack(int seat, int part) {
    if (!CasinoBet::IsSeat(seat) || !CasinoBet::IsPart(part)) return;
    const Money amount = GetAmount(seat, part);
    RemoveChips(seat, part);
    CasinoRoom* room = GetCasinoRoom();
    // Bets under a whole dollar show no chip. While a seat's money is hidden its chip and tag both
    // stay away, so the table does not give the bet away.
    if (!IsSeat(seat) || amount.dollars <= 0 || (room && room->IsSeatMoneyHidden(seat))) {
        HideTag();
        return;
    }
    zelActor* chip = new zelActor;
    chips[seat][part][0] = chip;
    chip->SetPlane(GetPlane());
    chip->InitView(PIC_ROULETTE_CHIPS, GetChipX(seat, part) + GetChipStepX(seat, part),
                   GetChipY(seat, part) + GetChipStepY(seat, part), 5 - seat, -1);
    // Picks one of the seat colour's three looks at random, so a redraw can change a chip's look
    // but not its colour.
    chip->SetCel(kRouletteSeatColours[seat] * 3 + RandomNumber(3));
    chip->SetPixelHitTest(true);
    chip->Show();
}

// Created once and shared: when several seats win on a spot, later calls only show it again. Its
// existence is also what ClearTable uses to recognise a winning spot.
void RouletteBetArea::ShowWinIndicator(int seat) {
    if (!m_poWinIndicator) {
        m_poWinIndicator = new zelView;
        m_poWinIndicator->SetPlane(GetPlane());
        m_poWinIndicator->InitView(PIC_ROULETTE_WIN_MARKER, GetChipX(seat, 0), GetChipY(seat, 0), 10, -1);
    }
    m_poWinIndicator->Show();
}

void RouletteBetArea::RemoveWinIndicator() {
    if (!m_poWinIndicator) return;
    m_poWinIndicator->Hide();
    delete m_poWinIndicator;
    // Must be nulled, as GetWinIndicator is tested to tell whether the spot won.
    m_poWinIndicator = nullptr;
}

// ---------------------------------------------------------------- the croupier

void RouletteDealer::Init() {
    CasinoDealer::Init();
    // Set after the base Init so that this priority is the one that stands.
    SetPriority(25);
}

void RouletteDealer::SetAnimationViews(int32_t sweep, int32_t gesture) {
    m_iSweepPicture = sweep;
    m_iGesturePicture = gesture;
}

// Waits for cel 11 of the sweep picture and ignores the wave. A replacement sweep that never
// reaches cel 11 would leave the lost chips on the table.
void RouletteDealer::OnCelChanged() {
    // The lost chips vanish under the rake.
    if (GetView() != m_iSweepPicture || GetCel() != 11 || !g_poRouletteState || !g_poRouletteDisplay) return;
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        if (g_poRouletteState->IsLostSpot(spot))
            if (RouletteBetArea* area = g_poRouletteDisplay->GetBetArea(spot)) {
                area->RemoveAllChips();
                // The tag told of chips that are gone.
                area->HideTag();
            }
}

// The picture and its first cel are set before the cycle, so the animation starts from cel 0
// whatever the croupier showed last. The cycle is given the room's script, whose next state the
// callers have already set.
void RouletteDealer::Play(int32_t picture) {
    zelScript* script = RoomScript();
    SetCycleSpeed(5);
    SetView(picture);
    SetCel(0);
    SetCycle(new zelCycleForwardToEnd(script));
    Show();
}

void RouletteDealer::WaveNoMoreBets() {
    // The next state is set before the choice below, so both paths lead the room's script to state
    // 1. Without an animation there is no cycle to wait for, and the ticks go to 0 instead.
    zelScript* script = RoomScript();
    if (script) script->SetNextState(1);
    if (!RouletteDisplay::AnimationsPlay()) {
        if (script) script->SetTicks(0);
        return;
    }
    Play(m_iGesturePicture);
}

void RouletteDealer::SweepLosingBets() {
    zelScript* script = RoomScript();
    if (script) script->SetNextState(1);
    // The sweep plays only if some spot lost; a round without losing spots goes straight on.
    if (g_poRouletteState && g_poRouletteState->AnySpotLost() && RouletteDisplay::AnimationsPlay()) {
        Play(m_iSweepPicture);
        return;
    }
    if (script) script->SetTicks(0);
}

// ---------------------------------------------------------------- the close-up

void RouletteWheelBackground::HandleEvent(zelEvent* event) {
    if (!event || IsHidden() || event->m_bClaimed) return;
    if (event->m_iType != EVENT_BUTTON_DOWN && event->m_iType != EVENT_KEY) return;
    event->m_bClaimed = true;
    if (g_poRouletteDisplay) g_poRouletteDisplay->StopSpin();
}

// State 0 begins the spin and shows the first frame itself, then waits for state 2. From there
// state 2 advances and state 1 shows, in turn, until NextSpinFrame reaches the last step.
void SpinRouletteWheelScript::ChangeState() {
    RouletteDisplay* display = g_poRouletteDisplay;
    if (!display) return;
    switch (GetState()) {
    case 0:
        display->BeginSpin(this);
        break;
    case 1:
        display->ShowSpinFrame(this);
        break;
    case 2:
        display->NextSpinFrame(this);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the display

RouletteDisplay::RouletteDisplay(RouletteState* state) : m_poState(state) {
    // Only the ball is made here; it gets its picture in SetUpTable.
    m_poBall = Make(new zelActor);
}

// The display owns the views it made. Deleting an area takes its win marker along through the
// area's own destructor.
RouletteDisplay::~RouletteDisplay() {
    delete m_poDealer;
    delete m_poBall;
    delete m_poWheelBackground;
    delete m_poWheel;
    delete m_poRunningBall;
    for (zelView*& badge : m_apBadges) {
        delete badge;
        badge = nullptr;
    }
    for (zelView*& tile : m_apHistory) {
        delete tile;
        tile = nullptr;
    }
    for (RouletteBetArea*& area : m_apBetAreas) {
        delete area;
        area = nullptr;
    }
    delete m_poLayout;
}

// Asked afresh at each use, so a changed setting counts from the next step on. Without a shell
// nothing is animated, while a missing application object does not stop animations.
bool RouletteDisplay::AnimationsPlay() {
    return g_poProductShell && g_poProductShell->IsAnimationOn() &&
           !(g_poApplication && g_poApplication->m_bNoDisc);
}

// Creates the views with priorities that set their layering: layout 1, spots 2, history 3,
// croupier 25, characters 100, badges 200, ball 1001, and the wheel close-up from 5000 to 5002. A
// new view has to fit into this order. Call it once, as each call makes new objects.
void RouletteDisplay::SetUpTable() {
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_TITLE_ROULETTE));
    // The layout's printing, the croupier at rest and the history board, over the player's felt.
    m_poLayout = Make(new zelView);
    m_poLayout->InitView(PIC_ROULETTE_LAYOUT, 0, 0, 1, -1);
    m_poLayout->Show();

    m_poDealer = Make(new RouletteDealer);
    m_poDealer->SetAnimationViews(PIC_ROULETTE_SWEEP, PIC_ROULETTE_WAVE);
    m_poDealer->InitView(0, 0, 0, 25, -1);
    m_poDealer->Hide();

    m_poBall->InitView(PIC_ROULETTE_BALL, 0, 0, 1001, -1);
    m_poBall->Hide();

    // With animations off the close-up gets picture 0. BeginSpin sets the real pictures again, so
    // animations turned on later still have them.
    const bool play = AnimationsPlay();
    m_poWheelBackground = Make(new RouletteWheelBackground);
    m_poWheelBackground->InitView(play ? PIC_ROULETTE_WHEEL_BACKDROP : 0, 0, 0, 5000, -1);
    m_poWheelBackground->Hide();
    m_poWheel = Make(new zelProp);
    m_poWheel->InitView(play ? PIC_ROULETTE_WHEEL : 0, 0, 0, 5001, -1);
    m_poWheel->Hide();
    m_poRunningBall = Make(new zelProp);
    m_poRunningBall->InitView(play ? PIC_ROULETTE_RUNNING_BALL : 0, 0, 0, 5002, -1);
    m_poRunningBall->Hide();

    // The tiles wait hidden at a provisional place until LayOutHistory moves them.
    for (zelView*& tile : m_apHistory) {
        tile = Make(new zelView);
        tile->InitView(PIC_ROULETTE_HISTORY, -3, -30, 3, -1);
        tile->Hide();
    }

    for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
        if (Character* c = SeatCharacter(seat)) {
            c->SetPriority(100);
            c->UpdatePictures(false, 0);
        }
        if (CasinoShell* shell = GetCasinoShell()) shell->ShowSeatBankroll(seat);
        if (CasinoPlayer* p = m_poState->GetSeatPlayer(seat)) p->ShowNetPlaque();
        m_apBadges[seat] = Make(new zelView);
        m_apBadges[seat]->InitView(PIC_ROULETTE_CHIPS, 0, 0, 200, -1);
        // The first of the three chip looks in the seat's colour, so the badge on a plaque tells
        // whose chips are whose.
        m_apBadges[seat]->SetCel(kRouletteSeatColours[seat] * 3);
        PlaceSeatBadge(seat);
    }

    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        RouletteBetArea* area = Make(new RouletteBetArea(spot));
        m_apBetAreas[spot] = area;
        area->InitView(PIC_ROULETTE_SPOTS, 0, 0, 2, spot);
        // The cel gives the spot its clickable shape, so the cels must follow the same numbering
        // as kRouletteSpotPositions.
        area->SetCel(spot);
        // Never drawn: the spot only takes the clicks on its own shape.
        area->SetAlpha(0);
        area->SetPixelHitTest(true);
        area->SetBet(m_poState->GetBet(spot));
        area->Show();
    }
}

// Hangs the badge at the corner of the character's plaque and above it in priority. An empty seat
// has no plaque, so its badge is hidden; run this again when seats change.
void RouletteDisplay::PlaceSeatBadge(int seat) {
    zelView* badge = GetSeatBadge(seat);
    if (!badge) return;
    Character* c = SeatCharacter(seat);
    Plaque* plaque = c ? c->GetPlaque() : nullptr;
    if (!plaque) {
        badge->Hide();
        return;
    }
    badge->MoveTo(plaque->GetViewX() + 10, plaque->GetViewY() - 7);
    badge->SetPriority(plaque->GetPriority() + 100);
    badge->Show();
}

void RouletteDisplay::RefreshSeats() {
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
        if (Character* c = SeatCharacter(seat)) c->UpdatePictures(false, 0);
        if (CasinoShell* shell = GetCasinoShell()) shell->ShowSeatBankroll(seat);
        PlaceSeatBadge(seat);
    }
}

// Outside a tournament only the seats are refreshed. In one, chips are redrawn when the croupier
// is at rest, a seat with bets is no longer hidden but lacks chips, and some seat is still to be
// settled; the last test keeps chips from returning after the round is paid.
void RouletteDisplay::RefreshForStep() {
    RefreshSeats();
    CasinoRoom* room = GetCasinoRoom();
    if (!room || !room->InATournament()) return;
    // Money hidden while the seats bet appears once betting has closed.
    if (!m_poDealer || m_poDealer->IsHidden())
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
            if (m_poState->HasBetsOnTable(seat) && !room->IsSeatMoneyHidden(seat) && HasUndrawnChips(seat) &&
                m_poState->GetNextSeatToSettle() != -1) {
                RedrawAllChips();
                // One redraw covers all the seats, so the first match is enough.
                break;
            }
    // The status dialog stays away while the settings dialog is open.
    if (!g_poSettingsDialog) roomseams::ShowTournamentStatusDialog();
}

// Compares the money in the state with the chips on screen: a bet of 5 dollars whose area has a
// top chip index below 0 is known to the game but not yet drawn.
bool RouletteDisplay::HasUndrawnChips(int seat) const {
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        const RouletteBet* bet = m_poState->GetBet(spot);
        const RouletteBetArea* area = m_apBetAreas[spot];
        if (bet && area && bet->GetAmount(seat, 0).dollars != 0 && area->GetTopChipIndex(seat, 0) < 0)
            return true;
    }
    return false;
}

// Clears first and then asks each spot for each seat; ShowStack draws nothing where there is no
// bet or the money is hidden, so this can be called at any stage of a round.
void RouletteDisplay::RedrawAllChips() {
    HideAllChips();
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
            ShowStack(spot, seat, 0);
}

void RouletteDisplay::ShowStack(int spot, int seat, int part) {
    if (RouletteBetArea* area = GetBetArea(spot)) area->ShowStack(seat, part);
}

void RouletteDisplay::HideStack(int spot, int seat) {
    if (RouletteBetArea* area = GetBetArea(spot)) area->HideStack(seat, 0);
}

void RouletteDisplay::HideSeatChips(int seat) {
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        HideStack(spot, seat);
}

void RouletteDisplay::HideAllChips() {
    for (RouletteBetArea* area : m_apBetAreas)
        if (area) {
            area->HideAllStacks();
            area->HideTag();
        }
}

void RouletteDisplay::UpdateRepeatBetsItem() {
    if (!g_poRouletteRoom) return;
    // The item is disabled first and enabled again only for a human whose last bets can be
    // repeated, so no earlier state lingers when the turn passes on.
    g_poRouletteRoom->DisableMenuItem(CMD_ROULETTE_REPEAT_BETS);
    CasinoPlayer* p = m_poState ? m_poState->GetCurrentPlayer() : nullptr;
    if (p && p->IsHuman() && m_poState->CanRepeatLastBets(-1))
        g_poRouletteRoom->EnableMenuItem(CMD_ROULETTE_REPEAT_BETS, true);
}

// Accepts a null chip, so callers can pass an empty stack. With a delay of 0 or animations off the
// chip jumps to its place at once.
void RouletteDisplay::SlideChip(zelActor* chip, int32_t x, int32_t y) {
    if (!chip) return;
    const int32_t interval = g_poProductShell ? g_poProductShell->GetDelayValue(4) : 0;
    chip->SetMoveSpeed(interval);
    // The motion gets no script to report to; AreChipsMoving is how to learn that the chips have
    // arrived.
    if (interval != 0 && g_poProductShell && g_poProductShell->IsAnimationOn())
        chip->SetMotion(new zelMotionTo(nullptr, x, y));
    else
        chip->MoveTo(x, y);
}

void RouletteDisplay::SweepLostChip(int seat, int spot) {
    RouletteBetArea* area = GetBetArea(spot);
    if (!area) return;
    // The seat's shift is kept at the gathering point too: seat 0 ends at 20 - 13 = 7, 140 - 10 =
    // 130, and seat 1 at 10, 127.
    SlideChip(area->GetChip(seat, 0, 0), area->GetChipStepX(seat, 0) + kSweptX,
              area->GetChipStepY(seat, 0) + kSweptY);
}

void RouletteDisplay::FlagWinningSpot(int seat, int spot) {
    if (RouletteBetArea* area = GetBetArea(spot)) area->ShowWinIndicator(seat);
}

// Sends the chips of each marked spot to their owners' plaques. The marker goes as soon as it has
// been read, so a second call finds no winning spot and moves nothing. Chips on unmarked spots are
// left alone.
void RouletteDisplay::ClearTable() {
    if (m_poBall) m_poBall->Hide();
    for (RouletteBetArea* area : m_apBetAreas) {
        if (!area || !area->GetWinIndicator()) continue;
        area->RemoveWinIndicator();
        area->HideTag();
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
            zelActor* chip = area->GetChip(seat, 0, 0);
            Character* c = SeatCharacter(seat);
            Plaque* plaque = c ? c->GetPlaque() : nullptr;
            // Seats without a visible chip here, or without a plaque to send it to, are passed
            // over.
            if (!chip || chip->IsHidden() || !plaque) continue;
            SlideChip(chip, plaque->GetViewX() + kPlaqueChipX + area->GetChipStepX(seat, 0),
                      plaque->GetViewY() + kPlaqueChipY + area->GetChipStepY(seat, 0));
        }
    }
}

// Flips the seat's plaque to its result for the round. The room script's next state is set first,
// since an empty seat returns early with the ticks at 0 and no plaque to flip.
void RouletteDisplay::ShowSeatResult(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    zelScript* script = RoomScript();
    if (script) script->SetNextState(1);
    if (!p) {
        if (script) script->SetTicks(0);
        return;
    }
    const Money r = p->GetRoundResult();
    char first[256], second[64];
    if (r.dollars == 0)
        CopyTextBounded(first, sizeof first, GetString(STR_ROULETTE_RESULT_EVEN));
    else
        FormatMessageText(first, GetString(STR_ROULETTE_RESULT_LINE),
                          {GetString(r.dollars > 0 ? STR_ROULETTE_RESULT_WON : STR_ROULETTE_RESULT_LOST)});
    // The sign is carried by the words, so the amount is shown without it: -25 dollars becomes the
    // lost text with 25. A result of 0 still gets its amount line.
    FormatDollars(std::abs(r.dollars), second);
    p->FlipPlaqueIn(script, first, second);
}

// A chip counts as moving while it has a motion. The loops go over each stack the area can hold,
// though ShowStack fills just the first place of a stack.
bool RouletteDisplay::AreChipsMoving() const {
    for (RouletteBetArea* area : m_apBetAreas) {
        if (!area) continue;
        for (int seat = 0; seat < BET_SEATS; ++seat)
            for (int part = 0; part < BET_PARTS; ++part)
                for (int i = 0; i < CHIPS_PER_STACK; ++i)
                    if (zelActor* chip = area->GetChip(seat, part, i); chip && chip->GetMotion()) return true;
    }
    return false;
}

// ---------------------------------------------------------------- the spin

void RouletteDisplay::StartSpin() {
    // The draw comes from the running generator: reseeding here would repeat
    // the number of every spin started in the same second.
    if (zelScript* script = RoomScript()) script->SetScript(new SpinRouletteWheelScript);
}

// The result is settled here by the drawn start frame; all that follows only shows it.
void RouletteDisplay::BeginSpin(zelScript* script) {
    m_iSpinStep = 0;
    m_iStartFrame = DrawRouletteStartFrame();
    m_iWheelFrame = m_iStartFrame;
    if (!AnimationsPlay()) {
        // Runs the counters to the same end as a full animated spin: the step count at
        // ROULETTE_SPIN_STEPS and the wheel that many frames past its start.
        for (int i = 0; i < ROULETTE_SPIN_STEPS; ++i) {
            ++m_iSpinStep;
            m_iWheelFrame = (m_iWheelFrame + 1) % ROULETTE_WHEEL_FRAMES;
        }
        StopSpin();
        return;
    }
    // The chips and characters are cleared for the close-up; StopSpin brings both back, so a spin
    // must end through it.
    HideAllChips();
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
        if (Character* c = SeatCharacter(seat)) c->Hide(true);
    m_poWheelBackground->SetView(PIC_ROULETTE_WHEEL_BACKDROP);
    m_poWheelBackground->Show();
    m_poWheel->SetView(PIC_ROULETTE_WHEEL);
    m_poRunningBall->SetView(PIC_ROULETTE_RUNNING_BALL);
    if (Room* room = g_poRouletteRoom) {
        if (zelSound* sound = room->GetRoomSound()) {
            sound->SetLoops(kSpinLoops);
            sound->Play(SND_ROULETTE_SPIN);
        }
    }
    ShowSpinFrame(script);
}

// The step number picks the ball's cel and the wheel frame picks the wheel's. The wheel wraps
// round its frames while the ball runs once through the steps, so the ball picture needs a cel for
// each step.
void RouletteDisplay::ShowSpinFrame(zelScript* script) {
    m_poRunningBall->SetCel(m_iSpinStep);
    m_poRunningBall->Show();
    m_poWheel->SetCel(m_iWheelFrame);
    m_poWheel->Show();
    if (script) script->Wait(2, ROULETTE_SPIN_TICKS);
}

// After each call the wheel stands at (start frame + step) % ROULETTE_WHEEL_FRAMES. The last step
// is not drawn: reaching ROULETTE_SPIN_STEPS stops the spin, so the frames shown are steps 0 to
// ROULETTE_SPIN_STEPS - 1.
void RouletteDisplay::NextSpinFrame(zelScript* script) {
    ++m_iSpinStep;
    if (m_iSpinStep == ROULETTE_SPIN_SOUND_STEP && g_poRouletteRoom)
        if (zelSound* sound = g_poRouletteRoom->GetRoomSound()) sound->Play(SND_ROULETTE_BALL);
    m_iWheelFrame = (m_iWheelFrame + 1) % ROULETTE_WHEEL_FRAMES;
    if (m_iSpinStep >= ROULETTE_SPIN_STEPS) {
        StopSpin();
        return;
    }
    if (script) script->Wait(1, ROULETTE_SPIN_TICKS);
}

// The one end of a spin, reached from the last step, from a press that skips it, or directly from
// BeginSpin without animation. The number depends only on the start frame, so all three give the
// same result.
void RouletteDisplay::StopSpin() {
    const int number = GetRoulettePocket(m_iStartFrame);
    if (g_poRouletteRoom)
        if (zelSound* sound = g_poRouletteRoom->GetRoomSound()) sound->Stop(true);
    // Must come before DropBall, which reads the winning number back from the state.
    m_poState->SetWinningNumber(number);
    // The visible close-up is tested as well as the setting, so that animations turned off in the
    // middle of a spin still leave the table restored.
    if (m_poWheelBackground->IsVisible() || AnimationsPlay()) {
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
            if (Character* c = SeatCharacter(seat)) c->UpdatePictures(true, 0);
        m_poWheelBackground->Hide();
        m_poWheel->Hide();
        m_poRunningBall->Hide();
        RedrawAllChips();
    }
    m_poWheel->SetCycle(nullptr);
    // The spin script may be the caller: nothing of it is used after this.
    if (zelScript* script = RoomScript()) {
        script->SetScript(nullptr);
        script->SetNextState(1);
    }
    // Recorded before the board is laid out, so that LayOutHistory works from the updated history.
    m_poState->RecordWinningNumber(true);
    LayOutHistory();
    DropBall();
}

// Entries of -1 are empty and get no tile. The first tile of a row moves y down by 17 before it is
// placed, so the top row lies at -352 + 17 = -335, and the third tile in it at x 88 + 2 * 25 =
// 138.
void RouletteDisplay::LayOutHistory() {
    int32_t y = kHistoryY;
    for (int i = 0; i < ROULETTE_HISTORY; ++i) {
        const int32_t number = m_poState->history[i];
        if (number == -1) continue;
        m_apHistory[i]->SetCel(number);
        if (i % ROULETTE_HISTORY_ROW == 0) y += kHistoryStepY;
        m_apHistory[i]->MoveTo((i % ROULETTE_HISTORY_ROW) * kHistoryStepX + kHistoryX, y);
    }
    // Shown in a second pass, once the tiles are in place, so none appears at its old position.
    for (int i = 0; i < ROULETTE_HISTORY; ++i)
        if (m_poState->history[i] != -1) m_apHistory[i]->Show();
}

void RouletteDisplay::DropBall() {
    const int number = m_poState->winningNumber;
    // Without a valid number there is no point to land on, and the ball stays as it is.
    if (number < 0 || number >= ROULETTE_NUMBERS) return;
    // The offsets turn the number's point into the ball picture's corner: for 0 that is 54 - 31 =
    // 23, 179 - 35 = 144.
    const int32_t x = kRouletteSpotPositions[number].x - kBallX,
                  y = kRouletteSpotPositions[number].y - kBallY;
    // Each drop starts from a random x between 0 and 599 at y 450.
    m_poBall->MoveTo(RandomNumber(600), 450);
    m_poBall->Show();
    // Given the room's script, whose next state StopSpin has already set to 1; that order matters
    // to whoever changes either method.
    auto* spiral = new zelMotionOrbital(RoomScript(), x, y, kBallRadius);
    spiral->SetSteps(kBallSteps);
    spiral->SetTurns(kBallTurns);
    m_poBall->SetMotion(spiral);
}
