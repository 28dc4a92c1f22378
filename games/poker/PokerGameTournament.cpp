// A poker tournament at the table: three rounds at seven seats against six
// opponents drawn from a pool of 31 as if met at other tables, the hands
// counted, who goes on, the standings, the ways it ends, the prize and the
// opponents' remarks. Everything here works on the table's casino; what only
// a room can do (boxes, questions, leaving for the lobby) goes through the
// room's hooks, so the simulator plays whole tournaments with the same code.
#include "data/DataIds.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerTournRecords.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Debug.h"
#include "zellib/zelScript.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The human and six opponents. It sizes the seat arrays, and the loops over them run to seven
// whatever number the table reports.
constexpr int kTournamentSeats = 7;
// Pool ids below this are characters and ids from here up are generic opponents, so a scan in id
// order meets the characters first. The tie rule in ChooseRoundOpponents rests on that.
constexpr int kCharacterOpponents = POKERTOURN_FIRST_GENERIC_OPPONENT;
// The tournament menu's forfeit item, which reads "Leave" once the player is out.
constexpr int32_t kForfeitCommand = 3205020;

// The reference banks (per mille of the entry fee) of rounds 2 and 3, by tournament.
constexpr int32_t kReferenceBanks[POKERTOURN_NUM_TOURNAMENTS][2][6] = {
    {{1090, 1097, 1200, 1323, 1448, 1511}, {1755, 2028, 2265, 2438, 3583, 4990}},
    {{979, 1006, 1224, 1230, 1397, 1828}, {1611, 1966, 2410, 2562, 4376, 4630}},
    {{952, 1007, 1020, 1111, 1229, 1240}, {1531, 1888, 2512, 2704, 4164, 4600}},
    {{1034, 1058, 1098, 1175, 1190, 1595}, {1722, 2291, 2405, 2499, 2534, 2851}},
    {{952, 1007, 1020, 1111, 1229, 1240}, {2912, 2561, 2415, 1901, 1913, 4000}},
    {{1018, 1077, 1105, 1124, 1142, 1224}, {1580, 1724, 1758, 2275, 2676, 2932}},
    {{1017, 1245, 1330, 1368, 1380, 1455}, {2240, 2404, 3620, 3638, 3850, 3994}},
    {{1197, 1254, 1286, 1289, 1468, 2108}, {1933, 2229, 2274, 2572, 4669, 5157}},
};

// The upper half of the standard normal quantiles for 0.50 .. 0.95; the
// lower half are their negatives.
constexpr double kNormalUpper[46] = {
    0.0,   0.025,  0.05,  0.075, 0.1005, 0.125, 0.151,  0.176,  0.2017, 0.227,  0.253,  0.279,
    0.305, 0.3315, 0.358, 0.385, 0.4121, 0.44,  0.4672, 0.4955, 0.524,  0.5532, 0.5827, 0.6125,
    0.643, 0.674,  0.706, 0.738, 0.772,  0.806, 0.8413, 0.8772, 0.915,  0.954,  0.994,  1.036,
    1.08,  1.126,  1.175, 1.226, 1.281,  1.34,  1.405,  1.475,  1.555,  1.645};

// The strategies of the eight slots of rounds 2 and 3.
constexpr int32_t kSlotStrategies[8] = {1, 2, 4, 5, 6, 7, 9, 10};

bool IsCharacterId(int id) {
    return id >= 0 && id < kCharacterOpponents;
}

// Code that waits on a script must have it cued on each path where nothing else takes it over, so
// the early returns below come through here. A null script is accepted.
void Cue(zelScript* script) {
    if (script) script->SetTicks(0);
}

} // namespace

// ---- rounds and opponents ------------------------------------------------------

int32_t PokerGame::GetEntryFee() const {
    // The tier is asserted but the lookup runs regardless, so m_iTier has to be set before
    // anything asks for the fee.
    POKER_ASSERT(m_iTier >= 0 && m_iTier <= 4, "(0<=x) && (x<=4)");
    return GetTournamentEntryFee(m_iTier);
}

// Moves the entry fee into play and resets the round state. With a bankroll of 5000 dollars and a
// fee of 1000, 4000 dollars and the cents are set aside and exactly 1000 is left as chips.
void PokerGame::StartNewTournament() {
    // Tournament and tier come first: GetEntryFee reads the tier, and SetTournamentActive below
    // saves the tier under this tournament.
    m_iTournament = m_poCasino->GetChosenTournament();
    m_iTier = m_poCasino->GetChosenTier();
    const int cp = GetHumanCasinoSeat();
    const int32_t fee = GetEntryFee();
    const Money bankroll = m_poCasino->GetBankroll(cp);
    // The rest of the bankroll, cents and all, waits outside the chips. It is
    // set aside before the bankroll changes, so each profile written holds both.
    m_poCasino->SetSetAside(cp, Money{bankroll.dollars - fee, bankroll.cents}, true);
    m_poCasino->SetBankroll(cp, Money{fee, 0});
    SetForfeited(false);
    // This has to precede AdvanceTournamentRound(1), because HumanQualifiesForRound refuses every
    // round while the casino's playing flag is off.
    SetTournamentActive(true);
    m_bPlayedCounted = false;
    m_bEndPending = false;
    currentRound = 1;
    m_iHandsPlayed = 0;
    // Hand numbers within a round start at 1. The entered flags must be cleared, or
    // AdvanceTournamentRound would return at once without seating anyone.
    for (int i = 0; i < POKERTOURN_NUM_ROUNDS; ++i) {
        m_aiHandInRound[i] = 1;
        m_aiRoundEntered[i] = 0;
    }
    for (int32_t& s : m_aiStandings)
        s = -1;
    // -1 means no elimination hand is known yet; HumanWasEliminated fills it once and then leaves
    // it.
    m_iEliminationHand = -1;
    lastMin = 0;
    AdvanceTournamentRound(1);
}

// Derives the round from the total of counted hands. Totals 1 to 13 raise the round 1 number from
// 1 to 14, total 14 opens round 2 at hand 1, and total 42 opens round 3 at hand 1. Round 1 thus
// spans 14 hands and round 2 spans 28.
void PokerGame::CountTournamentHand() {
    ++m_iHandsPlayed;
    if (m_iHandsPlayed == 14) {
        currentRound = 2;
        m_aiHandInRound[1] = 1;
    } else if (m_iHandsPlayed == 42) {
        currentRound = 3;
        m_aiHandInRound[2] = 1;
    } else if (currentRound >= 1 && currentRound <= 3) {
        ++m_aiHandInRound[currentRound - 1];
    }
    // Broke players are placed only from the second hand number of round 3 on, so the change to
    // round 3 itself places nobody. Two who go broke on the same hand are placed in seat order,
    // the lower seat getting the worse place.
    if (currentRound == 3 && m_aiHandInRound[2] >= 2)
        for (int seat = 0; seat < GetNumberOfPlayersAtTable(); ++seat)
            if (PokerPlayer* p = GetPlayer(seat); p && p->GetBank() < 1) AddToStandings(seat);
}

// Moves to the next round when one is over. If the human does not qualify, AdvanceTournamentRound
// has already switched off the playing flag, which makes HumanWasEliminated true, as
// EndAfterElimination asserts. The script is cued on either outcome.
void PokerGame::CheckTournamentRoundEnd(zelScript* script) {
    ClearShowdownMarkerFlags();
    if (IsRoundOver()) m_bRoundEndPending = true;
    if (m_bRoundEndPending && !AdvanceTournamentRound(GetNextRound())) {
        m_bEndPending = true;
        EndAfterElimination();
    }
    m_bRoundEndPending = false;
    Cue(script);
}

// Round 2 takes the best three and round 3 the best two, counted by how many seats are strictly
// richer, so a tie favours the human. With 1500 against 3000, 2000 and another 1500, two are
// richer: enough for round 2, not for round 3.
bool PokerGame::HumanQualifiesForRound(int32_t round) {
    const int cp = GetHumanCasinoSeat();
    if (!m_poCasino->IsPokerTournamentPlaying() || m_poCasino->GetBankroll(cp).dollars < 1) return false;
    if (round == 1) return true;
    const int32_t richer = CountRicherSeats(GetHumanSeat());
    return round == 2 ? richer <= 2 : richer <= 1;
}

// Compares whole dollars of the casino bankrolls and ignores cents. An empty seat asked about
// gives 0, the same answer as the richest seat.
int32_t PokerGame::CountRicherSeats(int seat) {
    PokerPlayer* self = GetPlayer(seat);
    if (!self) return 0;
    const int32_t own = m_poCasino->GetBankroll(self->GetCasinoPlayer()).dollars;
    int32_t n = 0;
    for (int s = 0; s < GetNumberOfPlayersAtTable(); ++s) {
        PokerPlayer* p = GetPlayer(s);
        if (s != seat && p && m_poCasino->GetBankroll(p->GetCasinoPlayer()).dollars > own) ++n;
    }
    return n;
}

// Fills the array with the seats 0 to 6, largest bank first. A seat without a player counts as a
// bank of 0. The array must hold seven entries.
void PokerGame::SortBanksDescending(int seats[kTournamentSeats]) {
    for (int i = 0; i < kTournamentSeats; ++i)
        seats[i] = i;
    auto bank = [this](int seat) {
        PokerPlayer* p = GetPlayer(seat);
        return p ? p->GetBank() : 0;
    };
    // An exchange sort that swaps only a strictly smaller bank: equal banks keep seat order.
    for (int i = 0; i < kTournamentSeats - 1; ++i)
        for (int j = i + 1; j < kTournamentSeats; ++j)
            if (bank(seats[i]) < bank(seats[j])) std::swap(seats[i], seats[j]);
}

// Hands back casino player numbers, not table seats, with -1 for a missing player. Since two go on
// to round 3, the third result is then -1. A null pointer skips that result.
void PokerGame::GetChipLeaders(int32_t nextRound, int* a, int* b, int* c) {
    int seats[kTournamentSeats];
    SortBanksDescending(seats);
    auto casinoPlayer = [this](int seat) {
        PokerPlayer* p = GetPlayer(seat);
        return p ? int(p->GetCasinoPlayer()) : -1;
    };
    if (a) *a = casinoPlayer(seats[0]);
    if (b) *b = casinoPlayer(seats[1]);
    if (c) *c = nextRound == 3 ? -1 : casinoPlayer(seats[2]);
}

// Runs after a hand whether or not the round is over: the menu item is refreshed first, and only a
// finished round opens the dialog. The dialog is then given the script, so it is not cued here.
void PokerGame::ShowEndOfRound(zelScript* script) {
    // The call also notes the elimination hand when the human is first found broke, so it must
    // come before m_iEliminationHand is read below.
    const bool out = HumanWasEliminated();
    m_poHooks->SetMenuItem(kForfeitCommand, true, out ? STR_POKER_LEAVE : STR_POKER_FORFEIT_ITEM);
    if (!IsRoundOver()) {
        Cue(script);
        return;
    }
    const int32_t next = GetNextRound();
    // A human who still has money but ranks too low is out with the hand left at -1, which tells
    // the dialog the two cases apart.
    int32_t eliminationHand = -1;
    bool humanOut = false;
    if (out) {
        humanOut = true;
        eliminationHand = m_iEliminationHand;
    } else if (!HumanQualifiesForRound(next)) {
        humanOut = true;
    }
    int a = -1, b = -1, c = -1;
    GetChipLeaders(next, &a, &b, &c);
    PokerPlayer* human = GetHumanPlayer();
    m_poHooks->OpenEndOfRoundDialog(next - 1, humanOut, eliminationHand, human ? human->GetName() : "", a, b,
                                    c, script);
}

// Seats the opponents of a round, once. A repeated call for an entered round returns true and
// changes nothing; false means the human does not qualify and the playing flag is now off.
bool PokerGame::AdvanceTournamentRound(int32_t round) {
    if (IsRoundEntered(round)) return true;
    if (!HumanQualifiesForRound(round)) {
        m_poCasino->SetPokerTournamentPlaying(false);
        return false;
    }
    SetRoundEntered(round, true);
    const int32_t fee = GetEntryFee();
    const int32_t humanBank = m_poCasino->GetBankroll(GetHumanCasinoSeat()).dollars;
    // Must run before the choice: it copies the banks of the old seats into the pool, where
    // ChooseRoundOpponents ranks them, and then empties the seat list that is refilled below.
    UpdateOpponentPool(round);
    DebugPrintf("Advancing players to round %d\n", int(round));
    ChooseRoundOpponents(round, humanBank, fee, m_iTournament, -1);
    int ids[6];
    // Ids are gathered in ascending order, characters ahead of generic ones, which is why the
    // seats are shuffled afterwards.
    int found = 0;
    for (int id = 0; id < POKERTOURN_NUM_OPPONENTS; ++id)
        if (m_aPool[id].round == round && found < 6) ids[found++] = id;
    POKER_ASSERT(found == 6, "j==6");
    // The chosen six take the seats in an order of chance.
    int order[6];
    // Builds a random permutation of 0 to 5 by drawing again whenever a number has come up before.
    bool drawn[6] = {};
    for (int i = 0; i < 6; ++i) {
        int x;
        do
            x = RandomNumber(6);
        while (drawn[x]);
        POKER_ASSERT(x >= 0, "x>=0");
        POKER_ASSERT(x <= 5, "x<=5");
        drawn[x] = true;
        order[i] = x;
    }
    const int n = GetNumberOfPlayersAtTable();
    // next walks the shuffled opponents, while k numbers the computer seats from 1 and picks the
    // PlayerStrategy entry in the settings file when the debug mode is on.
    int next = 0, k = 0;
    for (int seat = 0; seat < n; ++seat) {
        PokerPlayer* p = GetPlayer(seat);
        if (!p || p->IsHumanSeat()) continue;
        ++k;
        if (next >= 6 || order[next] >= found) continue;
        const int id = ids[order[next++]];
        const PoolRecord& r = m_aPool[id];
        const PokerTournOpponent& o = GetTournamentOpponent(id);
        const int cp = p->GetCasinoPlayer();
        POKER_ASSERT(!p->IsHumanSeat(), "!casinoPlayer->IsHuman()");
        p->SetTournamentOpponent(id);
        SetSeatOpponent(seat, id);
        // The record's id is a character number or a portrait number depending on the group. The
        // other one is set to -1 so that nothing stays from the opponent who sat here in the last
        // round.
        if (IsCharacterId(id)) {
            m_poCasino->SetCharacter(cp, o.id);
            m_poCasino->SetPortrait(cp, -1);
        } else {
            m_poCasino->SetCharacter(cp, -1);
            m_poCasino->SetPortrait(cp, o.id);
        }
        // In round 1 the slot is drawn too, but the seat's strategy is left as it is. From round 2
        // on the slot is an index into kSlotStrategies: slot 3 gives strategy 5.
        m_poCasino->SetPlayerName(cp, GetTournamentOpponentName(id));
        if (round >= 2 && r.strategySlot >= 0 && r.strategySlot < 8)
            p->SetStrategy(kSlotStrategies[r.strategySlot]);
        p->SetTournamentSkill(GetSeatedSkill(round, k, r.skill));
        // The bank is kept both in the player and in the casino, and both are read:
        // SortBanksDescending uses the player's, CountRicherSeats the casino's. They have to be
        // set together.
        p->SetBank(r.bank);
        m_poCasino->SetBankroll(cp, Money{r.bank, 0});
    }
    ClearTable(true);
    UpdateSeatPictures();
    for (int seat = 0; seat < n; ++seat)
        DumpPlayer(seat);
    // This tournament changes its game by round. Round 1 switches only if another game is
    // selected; later rounds apply the game in any case.
    if (m_iTournament == POKERTOURN_TRIPLE_CROWN) {
        const int game = GetTournamentGame(m_iTournament, round);
        if (round != 1 || m_poCasino->GetSelectedGame() != game) {
            m_poCasino->SetSelectedGame(game);
            ApplySelectedVariant(game);
        }
    }
    return true;
}

// Round 1 resets the whole pool: round 0 marks an opponent not yet drawn, and -1 marks a bank or
// slot not yet given. Later rounds store what each seated opponent now holds.
void PokerGame::UpdateOpponentPool(int32_t round) {
    if (round == 1) {
        for (int id = 0; id < POKERTOURN_NUM_OPPONENTS; ++id)
            m_aPool[id] = PoolRecord{-1, 0, false, -1, GetTournamentOpponent(id).skill};
    } else {
        for (int seat = 0; seat < kTournamentSeats; ++seat) {
            // The human's seat has no opponent id and stays at -1, so the range check passes over
            // it.
            const int32_t id = m_aiSeatOpponent[seat];
            PokerPlayer* p = GetPlayer(seat);
            if (id >= 0 && id < POKERTOURN_NUM_OPPONENTS && p) m_aPool[id].bank = p->GetBank();
        }
    }
    for (int32_t& id : m_aiSeatOpponent)
        id = -1;
}

double PokerGame::DrawNormalDeviate() {
    const int i = RandomNumber(91);
    return i >= 45 ? kNormalUpper[i - 45] : -kNormalUpper[45 - i];
}

// Marks one pool record as playing in the round. Group 0 draws among the characters, any other
// group among the generic opponents. The bank is not touched here; a record still at -1 gets one
// later in ChooseRoundOpponents.
void PokerGame::DrawOpponent(int32_t skill, int group, int32_t round, int32_t excluded) {
    const int first = group == 0 ? 0 : kCharacterOpponents;
    const int last = group == 0 ? kCharacterOpponents : POKERTOURN_NUM_OPPONENTS;
    // A round-1 leader who sat out round 2 may come back in round 3; once
    // drawn it is no longer waiting.
    auto free = [&](int id, bool anyGroup) {
        // Round 0 means never drawn. In round 3 a waiting leader can be drawn as well, but only
        // from the generic group or by the fallback; waiting characters have their own draw in
        // ChooseRoundOpponents.
        const PoolRecord& r = m_aPool[id];
        if (r.round == 0) return true;
        return round == 3 && r.carriedOver && r.round != round && (anyGroup || group == 1);
    };
    int candidates[POKERTOURN_NUM_OPPONENTS];
    int count = 0;
    for (int id = first; id < last; ++id)
        if (id != excluded && m_aPool[id].skill == skill && free(id, false)) candidates[count++] = id;
    int chosen = -1;
    if (count > 0) {
        chosen = candidates[RandomNumber(count)];
    } else {
        // With no match the demands are loosened in steps: first any free opponent of whatever
        // skill or group, then anyone not already in this round, even the excluded one.
        POKER_ASSERT(false, "false");
        for (int id = 0; id < POKERTOURN_NUM_OPPONENTS && chosen < 0; ++id)
            if (id != excluded && free(id, true)) chosen = id;
        for (int id = 0; id < POKERTOURN_NUM_OPPONENTS && chosen < 0; ++id)
            if (m_aPool[id].round != round) chosen = id;
    }
    if (chosen >= 0) {
        m_aPool[chosen].round = round;
        m_aPool[chosen].carriedOver = false;
    }
}

// Works in a fixed order: last round's leaders are dealt with, the remaining places drawn, banks
// given and strategy slots assigned. Each step picks its records by the round mark the earlier
// ones set. The excluded id may be -1 for none or a generic opponent, never a character.
void PokerGame::ChooseRoundOpponents(int32_t round, int32_t lHumanBank, int32_t lEntryFee, int32_t tournament,
                                     int32_t excluded) {
    const bool okExcluded =
        excluded == -1 || (excluded >= kCharacterOpponents && excluded < POKERTOURN_NUM_OPPONENTS);
    if (!POKER_ASSERT(okExcluded && round >= 1 && round <= 3, "false")) return;
    if (tournament < 0 || tournament >= POKERTOURN_NUM_TOURNAMENTS) tournament = 0;
    PoolRecord* pool = m_aPool;
    // The banks of the last round's players, largest first.
    int32_t L[POKERTOURN_NUM_OPPONENTS];
    // Opponents who did not play the last round get -1 and sort to the end, so L[0] and L[1] are
    // the two best banks among those who did.
    for (int id = 0; id < POKERTOURN_NUM_OPPONENTS; ++id)
        L[id] = round >= 2 && pool[id].round == round - 1 ? pool[id].bank : -1;
    std::sort(L, L + POKERTOURN_NUM_OPPONENTS, [](int32_t x, int32_t y) { return x > y; });
    // Before round 2 a leader is only marked as waiting: its round stays 1, so it is not seated,
    // and its bank is dropped to be drawn anew if it returns. Before round 3 the leader moves
    // straight on and keeps its bank.
    auto carryOver = [&](int id) {
        if (round == 2) {
            pool[id].carriedOver = true;
            pool[id].bank = -1;
        } else {
            pool[id].round = 3;
        }
    };
    if (round >= 2) {
        int k = 0;
        // Two leaders are set aside before round 2, so the richest is taken here and k moves to
        // the second bank. Before round 3 only the single best goes on and k stays 0.
        if (round == 2) {
            for (int id = 0; id < POKERTOURN_NUM_OPPONENTS; ++id)
                if (pool[id].bank == L[0] && pool[id].round == 1) {
                    // Its bank becomes -1 here, so when the two best banks are equal the same
                    // record cannot be found again in the search for the second.
                    carryOver(id);
                    break;
                }
            k = 1;
        }
        int tied[POKERTOURN_NUM_OPPONENTS];
        // c counts the tied records and cc the characters among them. A character is preferred:
        // ids 4, 9 and a generic one give cc = 2, and the draw is between the first two.
        int c = 0, cc = 0;
        for (int id = 0; id < POKERTOURN_NUM_OPPONENTS; ++id)
            if (pool[id].bank == L[k] && pool[id].round == round - 1) {
                tied[c++] = id;
                if (IsCharacterId(id)) ++cc;
            }
        if (c > 0) {
            // The characters come first in pool order, so the i-th of the tied
            // records is the i-th character when several tie.
            const int i = cc == 1 || c == 1 ? 0 : RandomNumber(cc > 1 ? cc : c);
            carryOver(tied[i]);
        }
    }
    if (round == 1) {
        // Four characters and two generic opponents, six in all.
        DrawOpponent(1, 0, round, excluded);
        for (int i = 0; i < 3; ++i)
            DrawOpponent(2, 0, round, excluded);
        DrawOpponent(2, 1, round, excluded);
        DrawOpponent(3, 1, round, excluded);
    } else if (round == 2) {
        // Two characters and four generic opponents; both round 1 leaders sit this round out.
        DrawOpponent(1, 0, round, excluded);
        DrawOpponent(2, 0, round, excluded);
        DrawOpponent(1, 1, round, excluded);
        DrawOpponent(2, 1, round, excluded);
        DrawOpponent(2, 1, round, excluded);
        DrawOpponent(3, 1, round, excluded);
    } else {
        // a and b count the opponents of skill 1 and 2 drawn for round 3, apart from the leader
        // already moved on. Each waiting character comes back on an even chance.
        int a = 0, b = 0;
        for (int id = 0; id < kCharacterOpponents; ++id)
            if (pool[id].carriedOver && RandomNumber(2) != 0) {
                pool[id].round = 3;
                pool[id].carriedOver = false;
                a += pool[id].skill == 1;
                b += pool[id].skill == 2;
            }
        DrawOpponent(1, 0, round, excluded);
        ++a;
        DrawOpponent(2, 0, round, excluded);
        ++b;
        // Generic opponents fill up to two of skill 1 and three of skill 2. If one waiting
        // character of skill 1 came back, a is already 2 and b is 1, so two of skill 2 are drawn,
        // and with the leader that makes 1 + 2 + 3 = 6.
        for (; a < 2; ++a)
            DrawOpponent(1, 1, round, excluded);
        for (; b < 3; ++b)
            DrawOpponent(2, 1, round, excluded);
    }
    // Banks.
    if (round == 1) {
        for (int id = 0; id < POKERTOURN_NUM_OPPONENTS; ++id)
            if (pool[id].round == 1) pool[id].bank = lEntryFee;
    } else {
        // Nine is the exact need of round 2: the human's bank, two leaders and six reference
        // banks. Round 3 uses eight.
        double values[9];
        int count = 0;
        values[count++] = lHumanBank;
        values[count++] = L[0];
        if (round == 2) values[count++] = L[1];
        // The row holds rounds 2 and 3, hence round - 2. With a fee of 5000, a reference of 1090
        // stands for 5450.
        for (int j = 0; j < 6; ++j)
            values[count++] = double(kReferenceBanks[tournament][round - 2][j]) * lEntryFee / 1000;
        double sum = 0;
        for (int i = 0; i < count; ++i)
            sum += values[i];
        // Mean and standard deviation of the real and reference banks together, so opponents are
        // about as rich as the field the human could have met. A rich human raises both.
        const double m = sum / count;
        double squares = 0;
        for (int i = 0; i < count; ++i)
            squares += (values[i] - m) * (values[i] - m);
        const double s = std::sqrt(squares / count);
        for (int id = 0; id < POKERTOURN_NUM_OPPONENTS; ++id) {
            PoolRecord& r = pool[id];
            if (r.round != round) continue;
            // Only records without a bank draw one; the leader going on to round 3 keeps what it
            // won. With a mean of 6000 and a deviation of 1000, draws fall between 4355 and 7645.
            if (r.bank == -1) r.bank = int32_t(DrawNormalDeviate() * s + m);
            // A floor a little above the fee in round 2, further above it in round 3.
            const double floor = round == 2 ? 0.9 : 1.2;
            // Applies to a kept bank too. With a fee of 5000 in round 2, anything under 4500 is
            // replaced by about 4500 to 4595; the small random part keeps several raised banks
            // from all being equal.
            if (r.bank < floor * lEntryFee) r.bank = int32_t((RandomNumber(20) / 1000.0 + floor) * lEntryFee);
        }
    }
    // Strategy slots, distinct within the round: the first record holding a
    // slot keeps it, a second holding the same one draws anew.
    bool taken[8] = {};
    for (int id = 0; id < POKERTOURN_NUM_OPPONENTS; ++id) {
        PoolRecord& r = pool[id];
        if (r.round != round) continue;
        if (r.strategySlot >= 0 && r.strategySlot < 8 && !taken[r.strategySlot])
            taken[r.strategySlot] = true;
        else
            r.strategySlot = -1;
    }
    // A second pass, so that slots already held are claimed before any is drawn; otherwise a low
    // id could draw the slot a later record holds. Six opponents and eight slots always leave a
    // choice.
    for (int id = 0; id < POKERTOURN_NUM_OPPONENTS; ++id) {
        PoolRecord& r = pool[id];
        if (r.round != round || r.strategySlot != -1) continue;
        int freeSlots[8], nFree = 0;
        for (int slot = 0; slot < 8; ++slot)
            if (!taken[slot]) freeSlots[nFree++] = slot;
        if (nFree == 0) break;
        r.strategySlot = freeSlots[RandomNumber(nFree)];
        taken[r.strategySlot] = true;
    }
}

// ---- standings, end and prize -------------------------------------------------

bool PokerGame::IsInStandings(int seat) const {
    for (int32_t s : m_aiStandings)
        if (s == seat) return true;
    return false;
}

// A full list also gives 0, which is a valid slot, so the caller has to check for a free one
// first, as AddToStandings does.
int PokerGame::GetFirstFreeStanding() const {
    for (int slot = 0; slot < kTournamentSeats; ++slot)
        if (m_aiStandings[slot] == -1) return slot;
    return 0;
}

// Slots fill from the first one out at 0 up to the winner at 6. A seat already placed is ignored,
// so repeated calls do no harm. Placing the sixth seat also puts the one left over into slot 6.
void PokerGame::AddToStandings(int seat) {
    if (IsInStandings(seat)) return;
    bool anyFree = false;
    for (int32_t s : m_aiStandings)
        anyFree |= s == -1;
    if (!anyFree) return;
    m_aiStandings[GetFirstFreeStanding()] = seat;
    const int winner = GetLastUnplacedSeat();
    if (winner >= 0) m_aiStandings[6] = winner;
}

// Gives a seat only while exactly six are placed. With fewer, or once the seventh is entered, the
// answer is -1.
int PokerGame::GetLastUnplacedSeat() const {
    int placed = 0;
    for (int32_t s : m_aiStandings)
        placed += s != -1;
    if (placed != 6) return -1;
    for (int seat = 0; seat < kTournamentSeats; ++seat)
        if (!IsInStandings(seat)) return seat;
    return -1;
}

// Seats that went broke earlier keep their worse places, since AddToStandings skips them. The rest
// follow by bank, and the last one falls into slot 6 by itself.
void PokerGame::RecordFinalStandings() {
    int seats[kTournamentSeats];
    SortBanksDescending(seats);
    // From the smallest bank up; of equal banks the later seat goes out first.
    for (int i = kTournamentSeats - 1; i >= 0; --i)
        AddToStandings(seats[i]);
}

PokerPlayer* PokerGame::GetPokerTournamentWinner() {
    const int seat = GetLastUnplacedSeat();
    return seat >= 0 ? GetPlayer(seat) : nullptr;
}

// True also when no tournament is playing or no human sits at the table. It is not a pure
// question: the first time the human is found with 0 dollars it stores the current hand, and later
// calls keep that number.
bool PokerGame::HumanWasEliminated() {
    if (!m_poCasino->IsPokerTournamentPlaying()) return true;
    bool anyHuman = false;
    for (int seat = 0; seat < GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = GetPlayer(seat);
        if (!p || !p->IsHumanSeat()) continue;
        anyHuman = true;
        if (m_poCasino->GetBankroll(p->GetCasinoPlayer()).dollars == 0) {
            if (m_iEliminationHand == -1) m_iEliminationHand = GetHandsInCurrentRound();
            return true;
        }
    }
    return !anyHuman;
}

bool PokerGame::IsHumanStillInTournament() {
    return m_poCasino->IsPokerTournamentPlaying() && !HumanWasEliminated() && !m_bForfeited;
}

// Setting the flag also ends the tournament; clearing it does not start one again.
void PokerGame::SetForfeited(bool b) {
    m_bForfeited = b;
    if (b) SetTournamentActive(false);
}

// Saves the running tier under the tournament, or -1 when it ends, so m_iTournament must already
// be right.
void PokerGame::SetTournamentActive(bool b) {
    SetSavedTier(m_iTournament, b ? m_iTier : -1);
    m_poCasino->SetPokerTournamentPlaying(b);
}

// Counts a tournament once, however many endings pass through here. AwardTournamentPrize sets the
// same flag because it makes its own record.
void PokerGame::CountTournamentPlayed() {
    if (m_bPlayedCounted) return;
    m_bPlayedCounted = true;
    AddTournamentPlayed(m_iTournament);
}

const char* PokerGame::GetTournamentTitle() const {
    if (m_iTournament == POKERTOURN_TRIPLE_CROWN) return GetString(STR_TOURN_STATS_4);
    const int game = GetSelectedVariant();
    return GetString(STR_POKER_TITLE_HOLDEM + (game >= 0 && game < NUM_CASINO_GAMES ? game : 0));
}

void PokerGame::SaveTournament(bool bAnnounce) {
    SaveTournamentState();
    if (!bAnnounce) return;
    const std::string text =
        FormatMessageString(GetString(STR_POKER_TOURNAMENT_SAVED), {GetTournamentTitle()});
    m_poHooks->Tell(text.c_str(), GetString(STR_POKER_TOURNAMENT_SAVED_CAPTION));
}

// In each ending the state is changed before it is saved, and saved before the hook leaves the
// room. Reasons 3, 4 and 5 count the tournament as played; 6, 9 and 10 save it while leaving it
// active.
void PokerGame::EndPokerTournament(int32_t reason) {
    switch (reason) {
    case 2:
        SetTournamentActive(false);
        SaveTournament(false);
        m_poHooks->EnterTournamentLobby();
        break;
    case 3:
        CountTournamentPlayed();
        SetTournamentActive(false);
        SetForfeited(true);
        SaveTournament(false);
        m_poHooks->EnterTournamentLobby();
        break;
    case 4:
        // Checked before SetTournamentActive(false), after which HumanWasEliminated would be true
        // whatever the banks are.
        POKER_ASSERT(HumanWasEliminated(), "HumanWasEliminated()");
        CountTournamentPlayed();
        SetTournamentActive(false);
        m_bForfeited = false;
        SaveTournament(false);
        m_poHooks->EnterTournamentLobby();
        break;
    case 5:
        CountTournamentPlayed();
        SetTournamentActive(false);
        SaveTournament(false);
        m_poHooks->EnterExitScreen();
        break;
    case 6:
        SaveTournament(true);
        m_poHooks->EnterExitScreen();
        break;
    case 7:
        SetTournamentActive(false);
        SaveTournament(false);
        m_poHooks->EnterExitScreen();
        break;
    case 8:
        SetTournamentActive(false);
        SaveTournament(false);
        m_poHooks->EnterPendingRoom();
        break;
    case 9:
        SaveTournament(false);
        break;
    case 10:
        SaveTournament(true);
        break;
    default:
        POKER_ASSERT(false, "false");
        break;
    }
}

void PokerGame::EndAfterElimination() {
    POKER_ASSERT(HumanWasEliminated(), "HumanWasEliminated()");
    EndPokerTournament(4);
}

// A human already out is not asked, having nothing left to give up. In round 3 a place is at
// stake, so the question names it and the end goes through the room's closing display instead of
// straight to the lobby.
void PokerGame::ConfirmForfeit() {
    if (!HumanWasEliminated()) {
        std::string question;
        if (currentRound == 3)
            question =
                FormatMessageString(GetString(STR_POKER_FORFEIT_PLACE), {GetPlaceName(GetCurrentPlace())});
        else
            question = GetString(STR_POKER_FORFEIT_FEE);
        if (!m_poHooks->Ask(question.c_str(), GetString(STR_POKER_FORFEIT_CAPTION), false)) return;
    }
    if (currentRound == 3)
        m_poHooks->ShowEndOfTournament(3);
    else
        EndPokerTournament(3);
}

// True means the leaving has been carried out. False means the human stays, or that the closing
// display has taken over.
bool PokerGame::ConfirmLeaveTable() {
    if (!IsHumanStillInTournament()) {
        if (currentRound == 3 && !m_bEndPending) {
            m_poHooks->ShowEndOfTournament(7);
            return false;
        }
        EndPokerTournament(5);
        return true;
    }
    const bool inHand = IsHandInProgress();
    if (!inHand || HasHumanFolded()) {
        const char* title = g_poProductShell ? g_poProductShell->GetProductTitle() : nullptr;
        const std::string question = FormatMessageString(GetString(STR_QUIT_QUESTION), {title ? title : ""});
        if (!m_poHooks->Ask(question.c_str(), GetString(STR_QUIT_CAPTION), true)) return false;
        // The open pot is settled before EndPokerTournament(6) saves the state.
        if (inHand) ForfeitPotToComputer();
        EndPokerTournament(6);
        // Only the casino's flag is cleared, after the save. SetTournamentActive(false) would also
        // overwrite the saved tier with -1.
        m_poCasino->SetPokerTournamentPlaying(false);
        return true;
    }
    if (!m_poHooks->Ask(GetString(STR_POKER_HAND_IN_PROGRESS), GetString(STR_POKER_HAND_IN_PROGRESS_CAPTION),
                        false))
        return false;
    ForfeitPotToComputer();
    EndPokerTournament(6);
    return true;
}

// Needs the standings filled in. A human not found there is recorded as having played without a
// win and gets no prize.
void PokerGame::AwardTournamentPrize() {
    int32_t prizes[POKERTOURN_NUM_PLACES];
    GetTournamentPrizes(m_iTournament, m_iTier, prizes);
    const int human = GetHumanSeat();
    int place = -1;
    // Places run opposite to slots: slot 6 is place 0, the winner, and slot 4 is place 2, the
    // third prize.
    for (int slot = kTournamentSeats - 1; slot >= 0; --slot)
        if (m_aiStandings[slot] == human) place = 6 - slot;
    m_bPlayedCounted = true;
    RecordTournamentPlayed(m_iTournament, place == 0);
    if (place == -1) return;
    if (place == 0) SetTierWon(m_iTournament, m_iTier);
    const int32_t prize = prizes[place];
    POKER_ASSERT(prize >= 1000, "prizeAmount>=1000");
    // The prize joins the money set aside; its cents stay.
    const int cp = GetHumanCasinoSeat();
    const Money aside = m_poCasino->GetSetAside(cp);
    m_poCasino->SetSetAside(cp, Money{aside.dollars + prize, aside.cents}, true);
    AddTournamentPrizeMoney(m_iTournament, prize);
}

// ---- remarks ------------------------------------------------------------------------

int32_t PokerGame::GetEndOfHandCommentKind() {
    if (IsRoundOver()) return 1;
    return m_poHooks->IsTournamentOver() ? 4 : 3;
}

bool PokerGame::IsChipLeader(int casinoPlayer) {
    int a = -1, b = -1, c = -1;
    GetChipLeaders(GetNextRound(), &a, &b, &c);
    // The test for 0 or more matters because an unused leader is -1, which a missing casino player
    // would otherwise match.
    return casinoPlayer >= 0 && (casinoPlayer == a || casinoPlayer == b || casinoPlayer == c);
}

// Returns how many seats were written; the array needs room for seven. Generic opponents fall out
// by the range test, as their character is -1.
int PokerGame::GetCharacterSeats(int seats[kTournamentSeats]) {
    int n = 0;
    for (int seat = 0; seat < kTournamentSeats; ++seat) {
        PokerPlayer* p = GetPlayer(seat);
        if (!p || !p->IsSeatTaken() || p->IsHumanSeat()) continue;
        const int32_t character = m_poCasino->GetCharacter(p->GetCasinoPlayer());
        if (character >= PokerPlayer::FIRST_POKER_CHARACTER && character <= PokerPlayer::LAST_POKER_CHARACTER)
            seats[n++] = seat;
    }
    return n;
}

PokerPlayer* PokerGame::PickRandomCharacterPlayer() {
    int seats[kTournamentSeats];
    const int n = GetCharacterSeats(seats);
    return n > 0 ? GetPlayer(seats[RandomRange(0, n - 1)]) : nullptr;
}

// A computer player speaks for itself, with one remark for a leader and another for the rest. For
// the human a random character speaks instead. With nobody to speak the script is cued.
void PokerGame::SayRoundEndComment(zelScript* script, int seat) {
    PokerPlayer* p = GetPlayer(seat);
    if (!p || !p->IsSeatTaken()) {
        Cue(script);
        return;
    }
    const bool leader = IsChipLeader(p->GetCasinoPlayer());
    if (!p->IsHumanSeat()) {
        if (leader)
            p->SaySituation1212(script);
        else
            p->SaySituation1214(script);
        return;
    }
    PokerPlayer* speaker = PickRandomCharacterPlayer();
    if (!speaker)
        Cue(script);
    else if (leader)
        speaker->SaySituation1213(script);
    else
        speaker->SaySituation1215(script);
}

// A computer winner speaks for itself, and a random character comments on a human winner. Without
// a winner or a speaker the script is cued at once.
void PokerGame::SayTournamentEndComment(zelScript* script) {
    PokerPlayer* winner = GetPokerTournamentWinner();
    if (!winner) {
        Cue(script);
        return;
    }
    if (!winner->IsHumanSeat()) {
        winner->SaySituation1223(script);
        return;
    }
    if (PokerPlayer* speaker = PickRandomCharacterPlayer())
        speaker->SaySituation1224(script);
    else
        Cue(script);
}
