/*
 * Runs the horse racing room by connecting the race state, the display around it and a script that
 * moves a race from start to results. The start goes through the host to the room script, whose
 * numbered states call the display and the room's sounds until the betting screen comes back. The
 * state reaches the screen, the player's money and the sounds through the host, which finds the
 * display by a file-wide pointer. The constructor clears those pointers, Init fills them in a
 * fixed order and the destructor takes them down again. The rest fits the room into the casino:
 * menus, the announcer setting, the stake lost by leaving and the saved statistics.
 */
#include "games/horses/HorseRacingRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "casino/OutOfMoneyDialog.h"
#include "data/DataIds.h"
#include "games/horses/HorseRacingDisplay.h"
#include "games/horses/HorseRacingSettings.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"
#include "zellib/zelTab.h"

#include <algorithm>

// Set by the constructor and Init and cleared by the destructor. The room owns the state and the
// display. Both are null between the constructor and Init, so users test them first.
HorseRacingRoom* g_poHorseRacingRoom = nullptr;
HorseRacingState* g_poHorseRacingState = nullptr;
HorseRacingDisplay* g_poHorseRacingDisplay = nullptr;

namespace {

// The File menu keeps no player change, pause or saved game.
constexpr int32_t kRemovedFileItems[4] = {CMD_CHANGE_PLAYER, CMD_PAUSE, CMD_SAVE, CMD_RESTORE};

// Wraps the seated player's own settings storage by pointer and size. Without a player the block
// is default-built.
HorseRacingSettings SeatBlock(CasinoPlayer* p) {
    return p ? HorseRacingSettings(p->GetGameSpecificSettings(ROOM_HORSE_RACING),
                                   size_t(p->GetGameSpecificSettingsSize(ROOM_HORSE_RACING)))
             : HorseRacingSettings();
}

CasinoPlayer* Me() {
    return ::GetPlayer(0);
}

constexpr int32_t kHelpGroupId = SETTINGS_FIRST_GAME_ID;
static_assert(HorseRacingRoom::kSettingsHelpText > kHelpGroupId);

// The announcer switch is read from the logged-in player, while results go to the block of the
// player in the seat.
HorseRacingSettings LoggedInBlock() {
    Player* me = g_poProductShell ? g_poProductShell->GetLoggedInPlayer() : nullptr;
    return me ? HorseRacingSettings(me->GetGameSpecificSettings(ROOM_HORSE_RACING),
                                    size_t(me->GetGameSpecificSettingsSize(ROOM_HORSE_RACING)))
              : HorseRacingSettings();
}

} // namespace

// ---------------------------------------------------------------- the room script

void HorseRacingRoomScript::ChangeState() {
    // Runs one script state. A race goes 2, then 3 once a tick, then 4 and 5; 6 returns to
    // betting. Without the room, display and state together nothing happens, not even a tick
    // change.
    HorseRacingRoom* room = g_poHorseRacingRoom;
    HorseRacingDisplay* display = g_poHorseRacingDisplay;
    HorseRacingState* state = g_poHorseRacingState;
    if (!room || !display || !state) return;
    switch (GetState()) {
    case 2:
        display->OnRaceStart();
        // Arms PlayRaceSounds for this race: the first step in state 3 finds phase 1.
        room->SetRacePhase(1);
        break;
    case 3:
        // The repeat is set before RaceStep, so a next state chosen during the step replaces it.
        // Set afterwards, it would overwrite that choice and the race would keep stepping.
        SetNextState(3);
        display->RaceStep();
        room->PlayRaceSounds();
        SetTicks(0);
        break;
    case 4:
        room->StopRaceSounds();
        // The next state is named before the branch, so both paths lead to the results. Without a
        // photo finish they follow at once. With one, the cleared ticks hold the script until
        // something such as CueRoomScript sets them to 0.
        SetNextState(5);
        if (state->photoFinish) {
            display->ShowPhotoFinish();
            ClearTicks();
        } else {
            SetTicks(0);
        }
        break;
    case 5:
        display->FinishRace();
        break;
    case 6:
        ClearTicks();
        // The reset comes first, so the betting screen is built from the cleared race and not the
        // finished one.
        state->ResetRace();
        display->ShowBettingScreen();
        break;
    default:
        ZEL_FAIL("a room script state of the race track other than 2 to 6");
        break;
    }
}

// ---------------------------------------------------------------- the host

std::string HorseRacingRoomHost::GetBetText(int horse) {
    // The state is built before the display, so calls arriving between the two must find an answer
    // here: empty text, an unchecked kind, or no action.
    return g_poHorseRacingDisplay ? g_poHorseRacingDisplay->GetBetText(horse) : std::string();
}

void HorseRacingRoomHost::SetBetText(int horse, const std::string& text) {
    if (g_poHorseRacingDisplay) g_poHorseRacingDisplay->SetBetText(horse, text);
}

bool HorseRacingRoomHost::IsBetKindChecked(int horse, int kind) {
    return g_poHorseRacingDisplay && g_poHorseRacingDisplay->IsBetKindChecked(horse, kind);
}

void HorseRacingRoomHost::ClearBetKinds(int horse) {
    if (g_poHorseRacingDisplay) g_poHorseRacingDisplay->ClearBetKinds(horse);
}

void HorseRacingRoomHost::RefreshBets() {
    if (!g_poHorseRacingDisplay) return;
    g_poHorseRacingDisplay->RefreshBetTotal();
    g_poHorseRacingDisplay->RefreshBetTypeWarning();
    g_poHorseRacingDisplay->RefreshAllHorseBets();
}

void HorseRacingRoomHost::RefreshBetTypeWarning() {
    if (g_poHorseRacingDisplay) g_poHorseRacingDisplay->RefreshBetTypeWarning();
}

void HorseRacingRoomHost::RefreshHorseBet(int horse) {
    if (g_poHorseRacingDisplay) g_poHorseRacingDisplay->RefreshHorseBet(horse);
}

void HorseRacingRoomHost::MarkHorseBet(int horse) {
    if (g_poHorseRacingDisplay) g_poHorseRacingDisplay->MarkHorseBet(horse);
}

int32_t HorseRacingRoomHost::GetBankrollDollars() {
    CasinoPlayer* p = Me();
    return p ? p->GetBankrollDollars() : 0;
}

void HorseRacingRoomHost::PayPlayer(const Money& amount) {
    CasinoPlayer* p = Me();
    if (!p) return;
    // The round result and the bankroll move by the same amount; changing one alone would make
    // them disagree.
    p->AddRoundResult(amount);
    p->AddToBankroll(amount);
}

bool HorseRacingRoomHost::IsAnnouncerOn() {
    // Read afresh on each call, so a changed setting counts from the next question. With nobody
    // logged in the announcer is off.
    const HorseRacingSettings block = LoggedInBlock();
    return block.IsValid() && block.AnnouncerOn();
}

void HorseRacingRoomHost::ShowMessage(int32_t text, int32_t caption) {
    ::ShowMessage(GetString(text), GetString(caption), ZMB_OK);
}

void HorseRacingRoomHost::ShowOutOfMoneyDialog() {
    m_poRoom->ShowOutOfMoneyDialog(0);
}

void HorseRacingRoomHost::StartRace() {
    // Sends the script to state 2, which puts up the race screen.
    if (zelScript* script = m_poRoom->GetRoomScript()) script->Wait(2, 20);
}

void HorseRacingRoomHost::CueRoomScript() {
    // Only the wait ends; the next state stays as set. During a photo finish that is 5, the
    // results.
    if (zelScript* script = m_poRoom->GetRoomScript()) script->SetTicks(0);
}

void HorseRacingRoomHost::LeaveRoom() {
    if (CasinoShell* shell = GetCasinoShell()) shell->SetNewRoom(shell->GetFirstRoom());
}

void HorseRacingRoomHost::StopSpeaking() {
    if (HorseAnnouncer* a = g_poHorseRacingDisplay ? g_poHorseRacingDisplay->GetAnnouncer() : nullptr)
        a->StopSpeaking();
}

void HorseRacingRoomHost::SpeakSurge(int horse) {
    if (HorseAnnouncer* a = g_poHorseRacingDisplay ? g_poHorseRacingDisplay->GetAnnouncer() : nullptr)
        a->SpeakSurge(horse);
}

zelSound* HorseRacingRoomHost::GetChannel(int channel) {
    return m_poRoom->GetAnnouncerChannel(channel);
}

zelSound* HorseRacingRoomHost::GetStartingSoundChannel() {
    // PlayRaceSounds plays the gate on this same channel.
    return m_poRoom->GetRoomSound2();
}

void HorseRacingRoomHost::PlayThroughShell(int32_t clip, zelScript* cue) {
    Shell* shell = TheShell();
    // A result of 0 or less counts as a clip that did not start. The cue script is then released
    // at once, since no end of sound would wake it. A missing shell is handled the same way.
    if ((!shell || shell->PlaySound(clip, cue, nullptr, 0, -1) <= 0) && cue) cue->SetTicks(0);
}

void HorseRacingRoomHost::PreloadClip(int32_t clip) {
    if (g_poApplication && g_poApplication->m_poResourceManager)
        g_poApplication->m_poResourceManager->Preload(kResWAV, clip);
}

void HorseRacingRoomHost::StartRunning() {
    if (zelScript* script = m_poRoom->GetRoomScript()) {
        // ChangeState names no successor for state 2, so this call is what takes the script into
        // the running.
        script->SetNextState(3);
        script->SetTicks(0);
    }
}

void HorseRacingRoomHost::SetPhotoButtonEnabled(bool enabled) {
    zelPlane* main = MainPlane();
    if (zelButton* b = main ? main->FindButton(RACE_BUTTON_PHOTO) : nullptr) b->SetEnabled(enabled);
}

void HorseRacingRoomHost::OnNeckAndNeckCalled() {
    if (g_poHorseRacingState) g_poHorseRacingState->neckAndNeckCalled = 1;
}

// ---------------------------------------------------------------- the room

HorseRacingRoom::HorseRacingRoom() {
    g_poHorseRacingRoom = this;
    g_poHorseRacingState = nullptr;
    g_poHorseRacingDisplay = nullptr;
    ResourceManager* resources = g_poApplication ? g_poApplication->m_poResourceManager : nullptr;
    if (resources)
        for (const auto& horse : kRaceHorsePictures)
            for (int section = 0; section < 3; ++section)
                resources->Preload(kResTEX, horse[section]);
    m_poRaceSound = new zelSound(resources);
    m_poAnnouncerA = new zelSound(resources);
    m_poAnnouncerB = new zelSound(resources);
    m_poAnnouncerA->SetAlwaysPlay(true);
    m_poAnnouncerB->SetAlwaysPlay(true);
}

HorseRacingRoom::~HorseRacingRoom() {
    // The script goes first: none may step into a race that is gone.
    SetScript(nullptr);
    m_poRoomScript = nullptr;
    // The display goes before the state because it holds a pointer to it.
    delete g_poHorseRacingDisplay;
    g_poHorseRacingDisplay = nullptr;
    delete g_poHorseRacingState;
    g_poHorseRacingState = nullptr;
    for (zelSound** sound : {&m_poRaceSound, &m_poAnnouncerA, &m_poAnnouncerB}) {
        delete *sound;
        *sound = nullptr;
    }
    g_poHorseRacingRoom = nullptr;
}

void HorseRacingRoom::Init() {
    CasinoRoom::Init();
    // The order matters: the display takes the state, which must already be reset, and the script
    // comes last because its states need both.
    g_poHorseRacingState = new HorseRacingState(&m_oHost);
    g_poHorseRacingState->ResetRace();
    g_poHorseRacingDisplay = new HorseRacingDisplay(g_poHorseRacingState, &m_oHost);
    g_poHorseRacingDisplay->Init();
    m_poRoomScript = new HorseRacingRoomScript;
    SetScript(m_poRoomScript);
    // Nothing runs until the start button.
    m_poRoomScript->ClearTicks();
}

void HorseRacingRoom::OnButton(int32_t id) {
    if (g_poHorseRacingState) g_poHorseRacingState->OnButton(id);
}

bool HorseRacingRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    if (menu && menuId == MENU_TABLE_FILE) {
        // The items are trimmed before the base class fills the menu. The search for the loan item
        // keeps a repeated fill from adding it twice.
        for (int32_t id : kRemovedFileItems)
            menu->DeleteItem(id, 0);
        // The loan office first: the menu would otherwise open on a separator.
        if (!menu->FindItem(CMD_LOAN)) menu->AddItemById(CMD_LOAN, -1, -1, false);
    } else if (menu && menuId == MENU_TABLE_HELP) {
        menu->DeleteItem(MENU_SEPARATOR, 0);
        menu->DeleteItem(CMD_GETTING_STARTED, 0);
    }
    return CasinoRoom::FillMenu(menu, menuId);
}

void HorseRacingSettingsHelpText::HandleEvent(zelEvent* event) {
    if (!event || !g_poSettingsDialog) return;
    // The help shows while the event falls on the check box. A mouse move elsewhere clears it, and
    // other events leave the text as it is.
    zelCheckBox* announcer = g_poSettingsDialog->FindCheckBox(SETTINGS_HOOK_VALUE);
    if (announcer && announcer->OnMe(event))
        SetText(GetString(STR_RACE_ANNOUNCER_HELP));
    else if (event->m_iType == EVENT_MOUSE_MOVE)
        SetText("");
}

void HorseRacingRoom::BuildGameSettingsPage(zelTab* gameTab, zelTab*, SettingsDialog* dialog, int32_t value) {
    if (!dialog) return;
    zelCheckBox* announcer =
        dialog->AddCheckBox(nullptr, value, PIC_CHECK_BOX, 20, 85, 2, GetString(STR_RACE_ANNOUNCER),
                            FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    if (gameTab && announcer) gameTab->AddPage(announcer);
    dialog->AddGamePageHelp(gameTab, 262, kHelpGroupId, new HorseRacingSettingsHelpText, kSettingsHelpText);
    if (announcer && m_oHost.IsAnnouncerOn()) announcer->Check();
}

void HorseRacingRoom::ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) {
    zelCheckBox* announcer = dialog ? dialog->FindCheckBox(value) : nullptr;
    HorseRacingSettings block = LoggedInBlock();
    if (!announcer || !block.IsValid()) return;
    const bool on = announcer->IsChecked();
    // An unchanged switch returns here, so the profile is saved only for a real change.
    if (on == block.AnnouncerOn()) return;
    // A call under way ends as it began; the next one follows the switch.
    block.SetAnnouncerOn(on);
    if (Player* me = g_poProductShell->GetLoggedInPlayer()) me->SaveProfile();
}

bool HorseRacingRoom::CanLeaveWithoutAsking() {
    // Without a state there is no race to lose, so leaving needs no question.
    return !g_poHorseRacingState || g_poHorseRacingState->canLeave != 0;
}

Money HorseRacingRoom::GetMoneyLostByLeaving() {
    const HorseRacingState* s = g_poHorseRacingState;
    // A finished race is paid on the way out, and its losing bets are lost anyway.
    if (!s || CanLeaveWithoutAsking() || s->IsRaceDecided()) return {};
    // Summed in 64 bits and capped at INT32_MAX before narrowing, so the total cannot wrap. Bets
    // of 200 and 50 with the rest at 0 give 250 whole dollars.
    int64_t staked = 0;
    for (const HorseEntry& h : s->horses)
        staked += h.betAmount;
    return Money{int32_t(std::min<int64_t>(staked, INT32_MAX)), 0};
}

void HorseRacingRoom::UpdateStatisticsB(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    if (!p || p->IsEmpty()) return;
    // Leaving after the finish, before the results came up (the photo, the
    // last horses pulling up), still collects what the race won.
    if (seat == 0 && g_poHorseRacingState && g_poHorseRacingState->IsRaceDecided())
        g_poHorseRacingState->CreditWinnings();
    // The winnings are credited above before the room result is read and the profile saved; a
    // later credit would miss this save.
    HorseRacingSettings block = SeatBlock(p);
    block.AddResult(p->GetRoomResult());
    p->SaveProfile();
}

void HorseRacingRoom::RefreshBankrollDisplay() {
    // The track knows no sitting out: the box sets the flag only for the
    // choice to leave, and the box opens only while no race is under way.
    CasinoPlayer* who = g_poOutOfMoneyDialog ? g_poOutOfMoneyDialog->GetPlayer() : nullptr;
    if (!who || !who->sitsOut || InATournament()) return;
    // The flag is cleared before leaving, so another refresh does not ask to leave again.
    who->sitsOut = 0;
    m_oHost.LeaveRoom();
}

void HorseRacingRoom::PlayRaceSounds() {
    // Phase 2 is tested before phase 1 so that one call does one stage. Phase 1 starts the crowd
    // and becomes 2, the next call starts the hooves and sets 0, and later calls do nothing. With
    // the tests swapped, both stages would fall in the first tick.
    if (m_iRacePhase == 2) {
        // The second tick: the hooves.
        if (m_poRaceSound) {
            m_poRaceSound->SetLoops(-1);
            m_poRaceSound->Play(SND_RACE_HOOVES);
        }
        m_iRacePhase = 0;
    }
    if (m_iRacePhase == 1) {
        // The first tick: the crowd, and the gate unless the caller sounded it.
        m_iRacePhase = 2;
        if (!m_oHost.IsAnnouncerOn())
            if (zelSound* gate = GetRoomSound2()) gate->Play(SND_RACE_GATE);
        if (zelSound* crowd = GetRoomSound()) {
            crowd->SetLoops(-1);
            crowd->Play(SND_RACE_CROWD);
        }
    }
}

void HorseRacingRoom::StopRaceSounds() {
    // Hooves and crowd were started looping, so they are stopped here rather than left to run out.
    // The phase is not touched; state 2 sets it again for the next race.
    if (m_poRaceSound) m_poRaceSound->Stop(true);
    if (zelSound* crowd = GetRoomSound()) crowd->Stop(true);
}
