/*
 * Ties the slot machine to the casino: it builds the machine and its screen, sequences play with a
 * script and moves money between the machine and seat 0. Betting commands and keys end in a press
 * of the matching screen button, whose action may ask for the next state through SetRoomState. The
 * script's ChangeState then runs the spin, the evaluation or a multiplier step. RefreshSeat
 * settles and returns what is on the machine, so it has to run while the machine still exists.
 */
#include "games/slots/SultanSlotRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "data/DataIds.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SultanLayout.h"
#include "games/slots/SultanSlotScreen.h"
#include "games/slots/ThemedMachineMenus.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelSound.h"

SultanSlotRoom* g_poSultanSlotRoom = nullptr;
SultanSlot* g_poSultanSlot = nullptr;

void SultanSlotRoomScript::ChangeState() {
    SultanSlot* slot = g_poSultanSlot;
    SultanSlotScreen* screen = g_poSultanSlotScreen;
    if (!slot || !screen) return;
    switch (GetState()) {
    case SRS_INIT:
        slot->Init();
        break;
    case SRS_IDLE:
        slot->UpdateButtons();
        screen->HideCoinDrop();
        // UpdateButtons has just turned Cash Out on, so without credits it has to be switched off
        // after that call.
        if (slot->credits == 0) screen->EnableButton(SB_CASH_OUT, false);
        slot->CheckOutOfMoney();
        break;
    case SRS_ATTRACT:
        screen->ShowAttractLights();
        Wait(SRS_IDLE, 0);
        break;
    case SRS_SPIN:
        // The spin runs as a child script while this one stays in SRS_SPIN, and RefreshSeat finds
        // it there through GetScript.
        SetScript(new SultanSpinScript);
        break;
    case SRS_EVALUATE:
        screen->ShowIdle();
        slot->EvaluateSpin();
        break;
    case SRS_MULTIPLIER_START:
        screen->StepMultiplierStart();
        break;
    case SRS_MULTIPLIER_CHANGE:
        screen->StepMultiplierChange();
        break;
    case SRS_MULTIPLIER_END:
        screen->StepMultiplierEnd();
        break;
    default:
        ZEL_ASSERT_EXPR("false");
    }
}

SultanSlotRoom::SultanSlotRoom() {
    g_poSultanSlotRoom = this;
    g_poSultanSlot = nullptr;
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_THEMED_TITLE));
    m_poButtonSound = new zelSound;
    if (ResourceManager* resources = g_poApplication ? g_poApplication->m_poResourceManager : nullptr)
        for (int32_t picture :
             {PIC_SULTAN_SPINNING, PIC_SULTAN_SPIN_START, PIC_SULTAN_SPIN_STOP, PIC_SULTAN_IDLE_LOOP})
            resources->Preload(kResTEX, picture);
}

SultanSlotRoom::~SultanSlotRoom() {
    // Whatever the machine still holds goes back before it goes.
    if (CasinoShell* shell = GetCasinoShell()) shell->RefreshAllSeats();
    // The script goes first, as its states work on the screen and the machine through the globals.
    // The screen goes next because it points to the machine.
    SetScript(nullptr);
    m_poScript = nullptr;
    delete m_poScreen;
    m_poScreen = nullptr;
    delete g_poSultanSlot;
    g_poSultanSlot = nullptr;
    g_poSultanSlotRoom = nullptr;
    if (m_poButtonSound) m_poButtonSound->Stop(false);
    delete m_poButtonSound;
    m_poButtonSound = nullptr;
}

void SultanSlotRoom::Init() {
    CasinoRoom::Init();
    // One player: the machine's money is booked as it moves.
    if (CasinoPlayer* me = GetPlayer(0)) me->settled = 1;
    m_iSongTime = g_poShell ? g_poShell->GetGameTime() : 0;
    if (!g_poSultanSlot) {
        m_poScreen = new SultanSlotScreen(this);
        g_poSultanSlot = new SultanSlot(this, m_poScreen);
        // Build takes the coin plate's cel from the denomination, so it is read here already; the
        // machine's own Init runs later, from the script's first state.
        g_poSultanSlot->ReadDenomination();
        m_poScreen->Build(g_poSultanSlot);
    }
    // The script comes last, because its ChangeState does nothing without a machine and a screen.
    m_poScript = new SultanSlotRoomScript;
    SetScript(m_poScript);
}

void SultanSlotRoom::HandleEvent(zelEvent* event) {
    if (event && !event->m_bClaimed && event->m_iType == EVENT_KEY && g_poSultanSlot) {
        const int32_t command = ThemedMachineKeyCommand(event->m_ucKey);
        // A key whose item the machine menu lacks, or whose item is off, does nothing.
        if (command >= 0 && FindMenuItem(command) && IsMenuItemEnabled(command)) {
            event->m_bClaimed = true;
            HandleCommand(command, -1);
        }
    }
    CasinoRoom::HandleEvent(event);
}

void SultanSlotRoom::Doit() {
    // The song is started in idle with no child script running, so it does not begin in the middle
    // of a spin.
    if (m_poScript && m_poScript->GetState() == SRS_IDLE && !m_poScript->GetScript()) UpdateMusic();
    CasinoRoom::Doit();
}

void SultanSlotRoom::UpdateMusic() {
    Shell* shell = g_poProductShell;
    if (!shell || !shell->IsBackgroundMusicOn()) return;
    const int32_t now = shell->GetGameTime();
    if (now <= m_iSongTime) return;
    // After a start at time 1000 the next one waits until the clock passes 4600. With music off
    // the method returns earlier and leaves the deadline alone, so a deadline already passed lets
    // the song start soon after music is switched on.
    m_iSongTime = now + 3600;
    shell->PlaySong(SONG_SULTAN);
}

bool SultanSlotRoom::AdjustMenus() {
    CasinoShell* shell = GetCasinoShell();
    InsertMenuButton(THEMED_MENU_ACTIONS, shell ? shell->GetCasinoMenuNumber() : 56, MENU_TABLE_OPTIONS);
    return CasinoRoom::AdjustMenus();
}

bool SultanSlotRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    FillThemedMachineMenu(menu, menuId);
    return CasinoRoom::FillMenu(menu, menuId);
}

// Translates a betting command into a button id and presses that button, so menu items and keys do
// just what the button does. Other commands go to the base room.
void SultanSlotRoom::HandleCommand(int32_t command, int32_t menuId) {
    int button = -1;
    switch (command) {
    case SLOT_CMD_BET_ONE:
        button = SB_BET_ONE;
        break;
    case SLOT_CMD_MAX_BET:
        button = SB_BET_MAX;
        break;
    case SLOT_CMD_PLAY_MAX:
        button = SB_PLAY_MAX;
        break;
    case SLOT_CMD_SPIN:
        button = SB_SPIN;
        break;
    case SLOT_CMD_CASH_OUT:
        button = SB_CASH_OUT;
        break;
    default:
        CasinoRoom::HandleCommand(command, menuId);
        return;
    }
    // A command of a button that is off (the reels turning) does nothing.
    zelButton* b = m_poScreen ? m_poScreen->Button(button) : nullptr;
    if (b && b->IsEnabled()) b->OnClick();
}

void SultanSlotRoom::GetTutorialDialogPosition(int32_t* x, int32_t* y) {
    if (x) *x = sultanlayout::kTutorialX;
    if (y) *y = sultanlayout::kTutorialY;
}

CasinoPlayer* SultanSlotRoom::GetCurrentPlayer() {
    return GetPlayer(0);
}

void SultanSlotRoom::RefreshBankrollDisplay() {
    // While the reels turn every button stays off.
    if (g_poSultanSlot && m_poScript && m_poScript->GetState() == SRS_IDLE) g_poSultanSlot->UpdateButtons();
}

void SultanSlotRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    SultanSlot* s = g_poSultanSlot;
    if (seat == 0 && money && s)
        *money = *money + s->CreditsToMoney(s->credits) + s->CreditsToMoney(s->curBet);
}

void SultanSlotRoom::RefreshSeat(int seat) {
    SultanSlot* s = g_poSultanSlot;
    CasinoPlayer* p = GetPlayer(seat);
    if (seat != 0 || !s || !p) return;
    if (m_poScript && m_poScript->GetState() == SRS_SPIN) {
        // A spin under way keeps its outcome: drawn if it was not yet, then paid.
        auto* spin = dynamic_cast<SultanSpinScript*>(m_poScript->GetScript());
        // A draw already made is kept, so settling early does not change the result. Without a
        // draw, reelSymbols would still hold the symbols of the spin before.
        if (!spin || !spin->IsDrawn()) s->ChooseOutcome();
        // The spin script is dropped before the evaluation so that it cannot go on and ask for a
        // second one.
        m_poScript->SetScript(nullptr);
        s->EvaluateSpin();
        // EvaluateSpin has asked for a state of its own, perhaps a multiplier animation; this
        // later call puts idle in its place.
        m_poScript->SetNextState(SRS_IDLE);
    }
    // The credits and a bet not yet spun go back.
    Money back = s->CreditsToMoney(s->credits) + s->CreditsToMoney(s->curBet);
    // The meters are cleared before the payment, so a later call finds nothing to return and the
    // money is paid once. They are set directly, which leaves the counters and the room's state
    // alone.
    s->credits = 0;
    s->curBet = 0;
    if (back.IsZero()) return;
    p->AddRoundResult(back);
    p->AddToBankroll(back);
}

void SultanSlotRoom::UpdateStatisticsB(int seat) {
    // The money left on the machine is booked first, so that the room result read below can take
    // it in.
    RefreshSeat(seat);
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    AddSlotMachineWinnings(p, p->GetRoomResult());
    p->SaveProfile();
}

int32_t SultanSlotRoom::CreditsBuyable(int32_t count) {
    SultanSlot* s = g_poSultanSlot;
    CasinoPlayer* p = GetPlayer(0);
    if (!s || !p || count < 0) return 0;
    return ThemedMachineMoney::CreditsBuyable(s->denomination, p->GetBankroll(), s->credits,
                                              MAX_SULTAN_CREDITS, count);
}

int32_t SultanSlotRoom::GetCreditsForSale() {
    // The meter's whole capacity is asked for, so the bankroll and the free room on the meter set
    // the answer. A result of -1 means there is no machine, not that nothing can be bought.
    return g_poSultanSlot ? CreditsBuyable(MAX_SULTAN_CREDITS) : -1;
}

void SultanSlotRoom::OnCreditsBought(int32_t count) {
    SultanSlot* s = g_poSultanSlot;
    CasinoPlayer* p = GetPlayer(0);
    if (!s || !p || count < 0) return;
    const int32_t n = CreditsBuyable(count);
    const Money price = s->CreditsToMoney(n);
    if (!price.IsZero()) {
        p->AddRoundResult(Money{} - price);
        p->AddToBankroll(Money{} - price);
    }
    if (n == 0) return;
    if (s->credits == 0 && s->curBet == 0) m_poScreen->HideLights();
    s->AddCredits(n);
    // Idle is set as the next state before the coin drop starts, since the end of that animation
    // cues the script, and idle then hides the drop. Credits without a price skip the animation.
    m_poScript->SetNextState(SRS_IDLE);
    if (price.IsZero()) {
        m_poScript->SetTicks(0);
        return;
    }
    m_poScreen->ShowCoinDrop(m_poScript);
    m_poScreen->PlayOnSecondChannel(SND_BILL_IN);
}

// ---------------------------------------------------------------- the machine's host

int SultanSlotRoom::GetDenomination() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetMachineDenomination() : 3;
}

Money SultanSlotRoom::GetBankroll() {
    CasinoPlayer* p = GetPlayer(0);
    return p ? p->GetBankroll() : Money{};
}

void SultanSlotRoom::PayToPlayer(const Money& amount) {
    CasinoPlayer* p = GetPlayer(0);
    // The amount may be negative, as it is when a bet is bought; the round result and the bankroll
    // are changed together.
    if (!p || amount.IsZero()) return;
    p->AddRoundResult(amount);
    p->AddToBankroll(amount);
}

void SultanSlotRoom::SetRoomState(int state, int ticks) {
    if (m_poScript) m_poScript->Wait(state, ticks);
}

int SultanSlotRoom::GetRoomState() {
    // Without a script the answer is -1, which IsRoundUnderWay takes as no round.
    return m_poScript ? m_poScript->GetState() : -1;
}

void SultanSlotRoom::ShowOutOfMoneyDialog() {
    CasinoRoom::ShowOutOfMoneyDialog(0);
}

void SultanSlotRoom::ShowMessageBox(int text, int caption) {
    ShowMessage(GetString(text), GetString(caption), ZMB_OK);
}

void SultanSlotRoom::PlayShellSound(int sound) {
    if (Shell* shell = g_poProductShell) shell->PlaySound(sound, nullptr, nullptr, -1, -1);
}

bool SultanSlotRoom::AreSoundEffectsOn() {
    return g_poShell && g_poShell->AreSoundEffectsOn();
}

bool SultanSlotRoom::IsAnimationOn() {
    Shell* shell = g_poProductShell;
    return shell && shell->IsAnimationOn();
}

void SultanSlotRoom::SetTutorialTopics(const int32_t (*)[3], int) {
    // The machine's five topics are the themed machines' table.
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->SetTopics(kThemedSlotsTutorial);
}
