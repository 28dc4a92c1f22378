/*
 * Gathers the advancing players and lays out the box that closes a round. The owner constructs it,
 * adds the players and only then calls Build, which writes lines just for the players added so
 * far. OK hands the closing to the poker room when that room holds the box.
 */
#include "games/poker/PokerTournamentEndRoundDialog.h"

#include "casino/Money.h"
#include "data/DataIds.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerRoom.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/zelText.h"

// A null name becomes an empty one, and a long name is cut to 99 characters, as the advancing
// names are.
PokerTournamentEndRoundDialog::PokerTournamentEndRoundDialog(int32_t roundIn, bool humanOutIn,
                                                             int32_t eliminationHandIn, const char* name)
    : zelDialogBox(true, nullptr), round(roundIn), humanOut(humanOutIn), eliminationHand(eliminationHandIn),
      humanName(name ? name : "") {
    if (humanName.size() > 99) humanName.resize(99);
}

void PokerTournamentEndRoundDialog::AddAdvancingPlayer(const char* name, int32_t bank) {
    POKER_ASSERT(advancingCount < 3, "nPlayersToAdvance < 4");
    // The arrays hold three entries, so this test keeps a fourth from being written past their end
    // even if the assertion lets execution go on.
    if (advancingCount >= 3) return;
    advancingNames[advancingCount] = name ? name : "";
    if (advancingNames[advancingCount].size() > 99) advancingNames[advancingCount].resize(99);
    advancingBanks[advancingCount++] = bank;
}

void PokerTournamentEndRoundDialog::Build() {
    SetPicture(PIC_DIALOG_BIOGRAPHY, 0);
    SetTitle(FormatMessageString(GetString(STR_POKER_END_OF_ROUND_TITLE), {round}).c_str(), FONT_DIALOG_TITLE,
             0, 0);
    AddButton(nullptr, BUTTON_OK, PIC_BUTTON_OK, 128, 220, 5, GetString(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    // Round 1 sends three players on; any other round uses the heading for two.
    const int32_t heading = round == 1 ? STR_POKER_THREE_ADVANCE : STR_POKER_TWO_ADVANCE;
    AddText(nullptr, 1, GetString(heading), FONT_SMALL_BOLD, 300, 18, 20, 50, 5, JUSTIFY_LEFT | JUSTIFY_TOP,
            -1);
    // Lines stand 25 apart, at 80, 105 and 130, with text ids 2 to 4. That leaves ids 5 and 6 and
    // the space from 165 down for the player's own lines.
    for (int k = 0; k < advancingCount; ++k) {
        char money[MONEY_BUFFER_SIZE] = {};
        FormatMoney(advancingBanks[k], 0, money, sizeof money, true, true, true);
        const std::string line =
            FormatMessageString(GetString(STR_POKER_ADVANCING_LINE), {advancingNames[k], money});
        AddText(nullptr, 2 + k, line.c_str(), FONT_BODY, 290, 18, 33, 80 + 25 * k, 5,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    }
    if (!humanOut) return;
    std::string why;
    // An elimination hand of -1 means the player still had a seat but was not among the leaders,
    // so the text names the number advancing. A value of 12 gives the text with hand 12 instead.
    if (eliminationHand == -1)
        why = FormatMessageString(GetString(STR_POKER_NOT_IN_TOP),
                                  {humanName, GetString(round == 1 ? STR_POKER_THREE : STR_POKER_TWO)});
    else
        why = FormatMessageString(GetString(STR_POKER_ELIMINATED_AT_HAND), {humanName, eliminationHand});
    AddText(nullptr, 5, why.c_str(), FONT_BODY, 300, 18, 20, 165, 5, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, 6, GetString(STR_POKER_DOES_NOT_ADVANCE), FONT_BODY, 300, 18, 20, 185, 5,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
}

void PokerTournamentEndRoundDialog::OnButton(int32_t id) {
    if (id != BUTTON_OK) return;
    // The room closes a box it holds, so that it is not left pointing at a disposed one. A box the
    // room does not hold disposes of itself.
    if (roomPoker && roomPoker->GetEndOfRoundDialog() == this)
        roomPoker->CloseEndOfRoundDialog();
    else
        Dispose();
}
