// Where the casino's shell and players reach parts of the casino that are
// built later: the money dialogs, the tournament entry, the keno clock and
// history, the seats' plaques and the settings dialog's seats. Each function
// here is the one place its caller goes through; until its part exists it
// only records the request (and logs it), so the part that lands replaces the
// body of its function and nothing else.
#pragma once
#include <string>
#include <vector>

class CasinoPlayer;
class CasinoShell;
class Character;

// The repaid-loan dialog for the named player.
void OpenRepayLoanDialog(const char* name);
// The new-card dialog for a player whose card was upgraded.
void OpenCreditCardDialog(CasinoPlayer* player);
// The loan office (menu command 5021 and the L key).
void OpenLoanDialog();
// A table game's tournament entry (menu command 5012); variant -1 for any.
void OpenTournamentDialog(int room, int variant);
// Run every frame while a room exists: draws keno games by the player's clock.
void RunKenoDrawTimer();
// The text under the name on a seated character's plaque.
void SetPlaqueMoneyText(Character* character, const char* text);
// The poker room's own question before leaving during a tournament.
bool ConfirmLeavePokerTable();
// Whether the open settings dialog already puts a player of this name in a seat.
bool IsNameSeatedInSettingsDialog(const char* name);

// What the seams were asked while their parts are not there yet; kept only
// while recording is on (tests), so a long run does not collect them.
struct SeamRequest {
    std::string sWhat;
    std::string sDetail;
};
const std::vector<SeamRequest>& GetSeamRequests();
void ClearSeamRequests();
void SetSeamRecording(bool on);
