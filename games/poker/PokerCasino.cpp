/*
 * Gives the poker table its view of the casino in two ways: one keeps seats and settings in
 * memory, the other forwards each question to the casino players and the shell. Seat numbers pass
 * through At in the first and GetPlayer in the second, and both cope with a seat that isn't there.
 * In the forwarding version a missing player or shell yields a neutral answer, such as an empty
 * seat, no money or no character, and setters do nothing. The base class supplies the behaviour
 * for a seat without a plaque and for comments nobody can speak.
 */
#include "games/poker/PokerCasino.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "games/poker/PokerSettings.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/SpeechSituations.h"
#include "zellib/platform/Bytes.h"
#include "zellib/zelScript.h"

bool PokerCasino::GetPlaqueAnchor(int casinoPlayer, int32_t* x, int32_t* y) {
    (void)casinoPlayer;
    *x = *y = 0;
    return false;
}

void PokerCasino::ReactToSituation(const SituationRequest& request, zelScript* cue, int32_t cueTicks,
                                   bool flag) {
    (void)request, (void)flag;
    if (cue) cue->SetTicks(cueTicks);
}

PokerTableCasino::PokerTableCasino() {
    m_oNobody.kind = KIND_EMPTY;
}

PokerTableCasino::Seat& PokerTableCasino::At(int casinoPlayer) {
    if (casinoPlayer < 0 || casinoPlayer >= POKER_CASINO_PLAYERS) {
        // The spare seat is wiped on each bad number, so what was written through one such call is
        // never read back by the next. References from two bad numbers share this one seat, and
        // the second call clears the first.
        m_oNobody = Seat();
        return m_oNobody;
    }
    return m_aSeats[casinoPlayer];
}

void PokerTableCasino::SetCharacter(int casinoPlayer, int32_t character) {
    Seat& s = At(casinoPlayer);
    s.character = character;
    // Character -1 clears the character but leaves the kind alone; any other number turns the seat
    // into a computer player, seat 0 included.
    if (character != -1) s.kind = KIND_COMPUTER;
}

void PokerTableCasino::SetBankroll(int casinoPlayer, Money bankroll) {
    Seat& s = At(casinoPlayer);
    s.bankroll = bankroll;
    // Nothing is written to disk here; the counter stands in for profile saves. AddToBankroll does
    // not raise it.
    ++s.saves;
}

void PokerTableCasino::AddToBankroll(int casinoPlayer, Money amount) {
    Seat& s = At(casinoPlayer);
    s.bankroll = s.bankroll + amount;
}

void PokerTableCasino::WriteBankrollAndSave(int casinoPlayer, Money bankroll) {
    // Goes through SetBankroll, so it counts as one save.
    SetBankroll(casinoPlayer, bankroll);
}

void PokerTableCasino::RecordRoundDollars(int casinoPlayer, int32_t dollars) {
    Seat& s = At(casinoPlayer);
    // The round result is replaced while the table result adds up: rounds of 20 and then -5 leave
    // -5 for the round and 15 for the table.
    s.roundResult = dollars;
    s.tableResult += dollars;
}

bool PokerTableCasino::GetPlaqueAnchor(int casinoPlayer, int32_t* x, int32_t* y) {
    const Seat& s = At(casinoPlayer);
    *x = s.hasPlaque ? s.plaqueX : 0;
    *y = s.hasPlaque ? s.plaqueY : 0;
    return s.hasPlaque;
}

int PokerTableCasino::GetDelayValue(int kind) {
    return Shell::ScaleDelayValue(m_iDelay, kind);
}

void PokerTableCasino::GetTableLimits(int32_t* minimum, int32_t* maximum) {
    // Either pointer may be null when the caller wants just one limit.
    if (minimum) *minimum = m_lMinimum;
    if (maximum) *maximum = m_lMaximum;
}

void PokerTableCasino::SeatEveryone(Money bankroll) {
    static const char* const kNames[POKER_CASINO_PLAYERS] = {"Human", "Barb",   "Derek", "Eddie",
                                                             "Kelly", "Marcus", "Nigel", "Veronica"};
    for (int i = 0; i < POKER_CASINO_PLAYERS; ++i) {
        Seat& s = m_aSeats[i];
        // Starting from a fresh seat drops old results, plaque, set-aside money and the save
        // count. The bankroll is then assigned directly, so seating someone counts no save.
        s = Seat();
        s.kind = i == 0 ? KIND_HUMAN_PORTRAIT : KIND_COMPUTER;
        s.name = kNames[i];
        // Seats 1 to 7 get characters 13 to 19; the human has none.
        s.character = i == 0 ? -1 : 12 + i;
        s.bankroll = bankroll;
    }
}

// ---- the casino itself ----------------------------------------------------------

namespace {

// The poker block of a profile: players at the table, then the act-like character.
constexpr int kPokerRoom = 9;
// Answered when there is no shell or nobody is logged in, the same number an unusable block gives.
constexpr int32_t kDefaultActLike = 14;

} // namespace

int32_t ShellPokerCasino::GetPlayerKind(int casinoPlayer) {
    CasinoPlayer* p = GetPlayer(casinoPlayer);
    return p ? p->GetKind() : KIND_EMPTY;
}

const char* ShellPokerCasino::GetPlayerName(int casinoPlayer) {
    CasinoPlayer* p = GetPlayer(casinoPlayer);
    return p ? p->GetName() : "";
}

void ShellPokerCasino::SetPlayerName(int casinoPlayer, const char* name) {
    if (CasinoPlayer* p = GetPlayer(casinoPlayer)) p->SetName(name);
}

void ShellPokerCasino::SetCharacter(int casinoPlayer, int32_t character) {
    if (CasinoPlayer* p = GetPlayer(casinoPlayer)) p->SetCharacter(character);
}

void ShellPokerCasino::SetPortrait(int casinoPlayer, int32_t portrait) {
    CasinoPlayer* p = GetPlayer(casinoPlayer);
    if (!p) return;
    // The number goes to two places, the player's game settings and the player itself; a change to
    // one has to be made to the other.
    p->GetGameSettings()->iPortrait = portrait;
    // A computer player shows the portrait its character draws from.
    p->SetPortraitNumber(portrait);
}

int32_t ShellPokerCasino::GetCharacter(int casinoPlayer) {
    CasinoPlayer* p = GetPlayer(casinoPlayer);
    return p ? p->GetCharacterNumber() : -1;
}

Money ShellPokerCasino::GetBankroll(int casinoPlayer) {
    CasinoPlayer* p = GetPlayer(casinoPlayer);
    return p ? p->GetBankroll() : Money();
}

void ShellPokerCasino::SetBankroll(int casinoPlayer, Money bankroll) {
    if (CasinoPlayer* p = GetPlayer(casinoPlayer)) p->SetBankroll(bankroll);
}

void ShellPokerCasino::AddToBankroll(int casinoPlayer, Money amount) {
    if (CasinoPlayer* p = GetPlayer(casinoPlayer)) p->AddToBankroll(amount);
}

void ShellPokerCasino::WriteBankrollAndSave(int casinoPlayer, Money bankroll) {
    CasinoPlayer* p = GetPlayer(casinoPlayer);
    if (!p) return;
    // The settings must change before the save, or the profile would be stored with the old
    // amount.
    p->GetCasinoSettings().SetBankroll(bankroll);
    p->SaveProfile();
}

void ShellPokerCasino::RecordRoundDollars(int casinoPlayer, int32_t dollars) {
    CasinoPlayer* p = GetPlayer(casinoPlayer);
    if (!p) return;
    // The dollars of the round and table results; their cents stay.
    Money round = p->GetRoundResult();
    // round and table are local copies, so each has to be handed back through its setter to take
    // effect. A table result of 100 dollars and a round of -25 gives 75.
    round.dollars = dollars;
    p->SetRoundResult(round);
    Money table = p->GetRoomResult();
    table.dollars += dollars;
    p->SetRoomResult(table);
}

void ShellPokerCasino::ShowSeatBankroll(int casinoPlayer) {
    if (CasinoShell* shell = GetCasinoShell()) shell->ShowSeatBankroll(casinoPlayer);
}

bool ShellPokerCasino::InATournament() {
    CasinoShell* shell = GetCasinoShell();
    // The order of the tests matters: the shell must exist before it is asked anything, and the
    // tournament is looked at only in a game room.
    return shell && shell->IsGameRoom() && shell->IsTournamentInProgress();
}

bool ShellPokerCasino::IsSevenSeatTable() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsSevenSeatPokerTable();
}

int ShellPokerCasino::GetChosenTournament() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetPokerTournament() : 0;
}

int ShellPokerCasino::GetChosenTier() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetPokerTier() : 0;
}

void ShellPokerCasino::SetPokerTournamentPlaying(bool playing) {
    if (CasinoShell* shell = GetCasinoShell()) shell->SetPokerTournamentPlaying(playing);
}

bool ShellPokerCasino::IsPokerTournamentPlaying() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsPokerTournamentPlaying();
}

Money ShellPokerCasino::GetSetAside(int casinoPlayer) {
    CasinoPlayer* p = GetPlayer(casinoPlayer);
    return p ? p->GetSetAsideBankroll() : Money();
}

void ShellPokerCasino::SetSetAside(int casinoPlayer, Money money, bool taken) {
    if (CasinoPlayer* p = GetPlayer(casinoPlayer)) p->SetSetAsideBankroll(money, taken);
}

int ShellPokerCasino::GetSelectedGame() {
    CasinoShell* shell = GetCasinoShell();
    // Without a shell the answer is -1, no game chosen, because 0 is already a real game.
    return shell ? shell->GetPokerVariant() : -1;
}

void ShellPokerCasino::SetSelectedGame(int game) {
    if (CasinoShell* shell = GetCasinoShell()) shell->SetPokerVariant(game);
}

// The leading :: reaches the global function of the same name; without it the method would call
// itself without end.
void ShellPokerCasino::GetTableLimits(int32_t* minimum, int32_t* maximum) {
    ::GetTableLimits(minimum, maximum);
}

int32_t ShellPokerCasino::GetActLikeCharacter() {
    Shell* shell = g_poProductShell;
    // There may be no shell, or a shell with nobody logged in; both end in the default below.
    Player* p = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (!p) return kDefaultActLike;
    // Anything outside the characters 13-20 (or a block of another size) is 14.
    const PokerSettings block(p->GetGameSpecificSettings(kPokerRoom),
                              size_t(p->GetGameSpecificSettingsSize(kPokerRoom)));
    return block.GetActLikeCharacter();
}

int ShellPokerCasino::GetDelayValue(int kind) {
    return g_poProductShell ? g_poProductShell->GetDelayValue(kind) : 0;
}

Character* ShellPokerCasino::GetCharacterObject(int casinoPlayer) {
    CasinoPlayer* p = GetPlayer(casinoPlayer);
    return p ? p->GetCharacterObject() : nullptr;
}

bool ShellPokerCasino::GetPlaqueAnchor(int casinoPlayer, int32_t* x, int32_t* y) {
    // The plaque hangs off the player's character, so a seat without a player, a character or a
    // plaque all give false. Both coordinates are written in every case, and the pointers must not
    // be null.
    Character* c = GetCharacterObject(casinoPlayer);
    Plaque* plaque = c ? c->GetPlaque() : nullptr;
    *x = plaque ? plaque->GetViewX() : 0;
    *y = plaque ? plaque->GetViewY() : 0;
    return plaque != nullptr;
}

void ShellPokerCasino::ReactToSituation(const SituationRequest& request, zelScript* cue, int32_t cueTicks,
                                        bool flag) {
    // The fallback names the base class outright; a plain call would come back to this override.
    // It sets the cue's ticks at once, since no shell is there to do it later.
    if (CasinoShell* shell = GetCasinoShell())
        shell->ReactToSituation(&request, cue, cueTicks, flag);
    else
        PokerCasino::ReactToSituation(request, cue, cueTicks, flag);
}

int32_t ShellPokerCasino::GetTournamentRounds() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetTournamentRounds() : 0;
}
