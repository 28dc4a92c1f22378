/*
 * Plays one hand of poker as two timed state machines: the deal script seats the players,
 * shuffles, opens the pot, takes stud antes and deals card by card, and the play script then runs
 * the betting rounds, the showdown, the payment and the closing words. A state does one short step
 * and names its successor through Wait or SetNextState, so control passes through state numbers
 * and not through nested calls. Both scripts work on the global pokerGame, its pot and the hand's
 * shared variables. The pot's answer to a chip action, kept in nNextPlayer, decides whether
 * another player acts or the round ends. Games differ through m_oFamily and the family's own
 * states, which are tried before the shared ones.
 */
#include "games/poker/PokerPlayScript.h"

#include "data/DataIds.h"
#include "games/poker/Deck.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerDrawScript.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHoldScript.h"
#include "games/poker/PokerHoldemAI.h"
#include "games/poker/PokerStudScript.h"
#include "shell/ShellUtilities.h"

namespace {

// The states of the showdown block, from its first state.
constexpr int32_t kShow = 1, kAward = 2, kUncontested = 3, kEnd = 4, kWinner = 5, kPause = 6, kStep = 7,
                  kLast = 9;

// Action balloon codes.
constexpr int32_t kBalloonBet = 1, kBalloonRaise = 2, kBalloonCall = 3, kBalloonFold = 4, kBalloonCheck = 5,
                  kBalloonForcedBet = 6, kBalloonForcedRaise = 7, kBalloonAllIn = 9, kBalloonThinking = 99;

// The words' codes every family shares.
constexpr int32_t kForcedBetWords = 0, kFoldWords = 1, kCheckWords = 2, kCallWords = 3, kBetWords = 4;

// Dereferences the global without a test, so a caller must already know that a game exists; both
// ChangeState methods leave at once when there is none.
PokerGame& Game() {
    return *pokerGame;
}

// Gives null when there is no game, and callers also treat a null player as an ordinary case, so
// the result needs a test before use.
PokerPlayer* PlayerAt(int seat) {
    return pokerGame ? pokerGame->GetPlayer(seat) : nullptr;
}

// The pot numbers just the players dealt in, the table numbers its seats. With seats 0, 2 and 5
// playing, SetUp hands out pot indexes 0, 1 and 2, so pot index 1 is seat 2. Mixing the two
// numbers would pay or prompt the wrong player.
int SeatOf(int potIndex) {
    return Game().GetPlayerWithPotIndex(potIndex);
}

// The cast yields null when the client is something other than a script, or is null itself.
zelScript* CallerOf(zelScript* script) {
    return dynamic_cast<zelScript*>(script->GetClient());
}

// The script's caller is cued and deletes the script; nothing of it may be
// touched afterwards.
void EndScript(zelScript* script) {
    zelScript* caller = CallerOf(script);
    // Without a calling script nobody is cued, and the script stays as it is.
    if (!caller) return;
    caller->SetTicks(0);
    caller->SetScript(nullptr);
}

// Moves on at least one seat before testing, so the present player is reached again only after a
// full circle. Folded and all-in players count as playing here. The bound of n steps ends the walk
// even when nobody plays.
void AdvanceToPlayingSeat() {
    PokerGame& g = Game();
    const int n = g.GetNumberOfPlayersAtTable();
    for (int step = 0; step < n; ++step) {
        g.AdvanceCurrentPlayer();
        PokerPlayer* p = PlayerAt(g.GetCurrentPlayer());
        if (p && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING) return;
    }
}

} // namespace

// ---- valuations ------------------------------------------------------------------

PokerHandValue& EvaluateHigh(const PokerHand& hand, PokerHandValue& value) {
    // The valuation comes back both in value and as the returned reference, which lets
    // ValuePokerShowdownHand fill its high and low in one statement. Omaha passes the same seven
    // flags to its two-card evaluation, so a change here has to be matched there.
    return hand.Evaluate(value, true, true, true, true, false, false, false);
}

// The low of draw games; Omaha's low half repeats these flags in its own call.
PokerHandValue& EvaluateAceLow(const PokerHand& hand, PokerHandValue& value) {
    return hand.Evaluate(value, false, false, true, false, false, false, false);
}

// Differs from EvaluateAceLow in the second flag alone. High-low stud uses this version, so the
// two are not interchangeable.
PokerHandValue& EvaluateStudLow(const PokerHand& hand, PokerHandValue& value) {
    return hand.Evaluate(value, false, true, true, false, false, false, false);
}

// Works out both valuations in local values and copies them out at the end, so either result
// pointer may be null. Games without a separate low get the same value in both. holeHigh and
// holeLow are written in Omaha alone, and holeLow just when the pot is split high-low; otherwise
// they keep what the caller put there.
void ValuePokerShowdownHand(PokerGame& g, PokerPlayer* player, PokerHandValue* high, PokerHandValue* low,
                            PokerHand* holeHigh, PokerHand* holeLow) {
    PokerHand own = player->GetPokerHand();
    const PokerHand widow = g.GetWidow() ? g.GetWidow()->GetPokerHand() : PokerHand();
    PokerHandValue h, l;
    switch (g.GetGameNumber()) {
    case PokerGame::DRAW_5_CARD:
        // Draw has one valuation per game: any type other than HIGH is valued ace-low, and both
        // results receive it.
        if (g.GetHighlowType() == PokerGame::HIGH)
            l = EvaluateHigh(own, h);
        else
            h = EvaluateAceLow(own, l);
        break;
    case PokerGame::HOLDEM:
        // Hold'em may use any mix of hole and board cards, so the widow is simply added to the
        // hand. Omaha below must use exactly two hole cards and therefore keeps hand and widow
        // apart.
        own += widow;
        l = EvaluateHigh(own, h);
        break;
    case PokerGame::OMAHA: {
        own.EvaluateBestTwoCards(h, widow, true, true, true, true, false, false, false);
        if (holeHigh) own.GetBestTwoCards(*holeHigh, widow, true, true, true, true, false, false, false);
        if (g.GetHighlowType() == PokerGame::HIGHLOW) {
            own.EvaluateBestTwoCards(l, widow, false, false, true, false, false, false, false);
            if (holeLow) own.GetBestTwoCards(*holeLow, widow, false, false, true, false, false, false, false);
        } else {
            // Played high, both results carry the high value, so a caller that reads the low still
            // finds a filled one.
            l = h;
        }
        break;
    }
    default:
        EvaluateHigh(own, h);
        if (g.GetHighlowType() == PokerGame::HIGHLOW)
            EvaluateStudLow(own, l);
        else
            l = h;
        break;
    }
    if (high) *high = h;
    if (low) *low = l;
}

// ---- what the simulator's hand loop shares --------------------------------------

void MovePokerDealerButton(PokerGame& g) {
    // Two positions are brought into line: the stored dealer seat is moved to the next playing
    // seat, then the game's dealer is stepped until it matches. A stored seat of -1 means none has
    // been set yet; the first dealer serves as the starting point and the button still moves on
    // from there.
    const int n = g.GetNumberOfPlayersAtTable();
    int32_t seat = g.GetDealerSeat();
    if (seat == -1) seat = g.GetFirstDealer();
    for (int step = 0; step < n; ++step) {
        // Wraps by hand: at a table of 8, seat 7 is followed by seat 0. If nobody plays, n steps
        // bring the seat back to where it began.
        seat = seat + 1 > n - 1 ? 0 : seat + 1;
        PokerPlayer* p = g.GetPlayer(seat);
        if (p && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING) break;
    }
    g.SetDealerSeat(seat);
    for (int step = 0; step < n && g.GetDealer() != seat; ++step)
        g.AdvanceDealer();
}

// Takes players out of the hand until at most seven remain; seven cards for eight players would
// need 56 from a 52-card pack. It lowers the caller's count and returns how many were sent out.
// Pot indexes are not touched, so SetUp has to number the remaining seats again afterwards.
int SendOutPokerStudSeats(PokerGame& g, int32_t* pnPlayersDealt) {
    const int n = g.GetNumberOfPlayersAtTable();
    int sent = 0;
    while (*pnPlayersDealt >= 8) {
        // To the right of the dealer: a computer first, any playing seat if none.
        int out = -1, nearest = -1;
        // k runs up to n, so the dealer's own seat is the last one looked at.
        for (int k = 1; k <= n && out < 0; ++k) {
            // The remainder of a negative number is not positive in C++, hence the second
            // addition. With dealer 0, k 1 and 8 seats, -1 % 8 is -1, and adding 8 gives seat 7.
            const int seat = ((g.GetDealer() - k) % n + n) % n;
            PokerPlayer* p = g.GetPlayer(seat);
            if (!p || p->GetPlayerStatus() == PokerPlayer::NOTPLAYING) continue;
            // Remembers the first playing seat of the walk, the one that has to go when only
            // humans are found.
            if (nearest < 0) nearest = seat;
            if (p->GetPlayerKind() != kPokerHuman) out = seat;
        }
        if (out < 0) out = nearest;
        // If no seat plays although the count says eight or more, the count could never fall;
        // leaving here prevents an endless loop.
        if (out < 0) break;
        g.GetPlayer(out)->SetPlayerStatus(PokerPlayer::NOTPLAYING);
        --*pnPlayersDealt;
        ++sent;
    }
    return sent;
}

// Looks for the lowest or highest showing stud hand among the active seats; folded and all-in
// players are passed over. Returns the seat, or -1 if none beat the starting value, in which case
// pBest receives that starting value.
int FindPokerStudBettor(PokerGame& g, bool bLowest, PokerHandValue* pBest) {
    const int n = g.GetNumberOfPlayersAtTable();
    PokerHandValue best = bLowest ? WorstValue : LowestHighValue;
    int found = -1;
    for (int k = 1; k <= n; ++k) {
        // Starts left of the dealer and ends with the dealer. Because the comparison below is
        // strict, equal hands leave the earlier seat in place: if seats 3 and 5 tie with dealer 2,
        // seat 3 is found.
        const int seat = (g.GetDealer() + k) % n;
        PokerPlayer* p = g.GetPlayer(seat);
        if (!p || p->GetPlayerStatus() != PokerPlayer::ACTIVE) continue;
        PokerHandValue showing;
        EvaluateHigh(p->GetLogicalStudHandShowing(), showing);
        if (bLowest ? showing < best : showing > best) best = showing, found = seat;
    }
    if (pBest) *pBest = best;
    return found;
}

// ---- chip actions ----------------------------------------------------------------

int32_t PokerPlayScript::BetUnit() const {
    // Never below 1, since BankUnits divides by this value.
    const int32_t unit = Game().GetBetUnit();
    return unit > 0 ? unit : 1;
}

// Whole units by integer division: a bank of 57 with a unit of 5 gives 11, and the remaining 2
// cannot be bet. The result is also left in the hand's lBankUnits, so a call changes shared state.
int32_t PokerPlayScript::BankUnits() {
    PokerPlayer* p = Current();
    return Hand().lBankUnits = p ? p->GetBank() / BetUnit() : 0;
}

PokerPlayer* PokerPlayScript::Current() const {
    return PlayerAt(Game().GetCurrentPlayer());
}

// The normal branch shows its balloon with the amount; the all-in branch
// (balloon 9) also makes the player all-in before the pot hears of it.
void PokerPlayScript::MoveChips(int32_t nUnits, int32_t balloon, int32_t balloonUnits) {
    // Handles the player's side alone; the caller must still tell the pot and add the chips to it.
    // The units moved and the units shown can differ: calling 2 and raising 4 moves 6 but shows 4.
    // Both are turned into money here.
    PokerPlayer* p = Current();
    if (!p) return;
    p->RemoveChips(nUnits * BetUnit());
    p->RefreshChipsDisplay();
    p->SetActionText(balloon, balloonUnits * BetUnit());
    if (balloon == kBalloonAllIn) p->SetPlayerStatus(PokerPlayer::ALLIN);
}

// With bOnlyCompute set nothing moves; just the comment code is chosen, which lets Words speak
// before CarryOut pays. Otherwise the pot's answer is returned: a pot index of zero or more for
// the next player, or a negative code that NextTurn interprets.
int32_t PokerPlayScript::MakeCall(bool bOnlyCompute) {
    PokerPot& pot = Game().thePot;
    const int32_t n = pot.GetCallChips();
    PokerHandVariables& v = Hand();
    const int32_t units = BankUnits();
    // Stays -99 when the pot was not asked, so a result of a compute-only call must not be stored
    // as the next player.
    int32_t r = -99;
    // Strictly more is needed. A player with 10 units facing a call of 10 puts in his last chips
    // and is therefore all-in, not a plain caller.
    if (units > n) {
        if (!bOnlyCompute) {
            MoveChips(n, kBalloonCall, 0);
            r = pot.Call();
            Game().AddPotChips(n * BetUnit());
        }
        v.nCommentCode = kCallWords;
    } else {
        if (!bOnlyCompute) {
            MoveChips(units, kBalloonAllIn, 0);
            r = pot.CallAllIn(units);
            Game().AddPotChips(units * BetUnit());
        }
        v.nCommentCode = m_oFamily.allInCode;
    }
    return r;
}

// Same pattern as MakeCall, with the amount taken from the family's limit. A bank that just equals
// the bet goes all-in with everything it has.
int32_t PokerPlayScript::MakeBet(bool bOnlyCompute) {
    PokerPot& pot = Game().thePot;
    // The second argument is true only when chips really move, so the family can tell a rehearsal
    // for the words from the action itself.
    const int32_t n = GetLimitAmount(false, !bOnlyCompute);
    PokerHandVariables& v = Hand();
    const int32_t units = BankUnits();
    int32_t r = -99;
    if (units > n) {
        if (!bOnlyCompute) {
            // In the first betting round the balloon says raise, although the pot is told of a
            // bet.
            MoveChips(n, IsFirstBettingRound() ? kBalloonRaise : kBalloonBet, n);
            r = pot.Bet(n);
            Game().AddPotChips(n * BetUnit());
        }
        v.nCommentCode = kBetWords;
    } else {
        if (!bOnlyCompute) {
            MoveChips(units, kBalloonAllIn, 0);
            r = pot.BetAllIn(units);
            Game().AddPotChips(units * BetUnit());
        }
        v.nCommentCode = m_oFamily.allInCode;
    }
    return r;
}

// The most the human may raise, in money and not in units, for the dialog. It is the smaller of
// the limit and what is left after calling. With a limit of 10, a bank of 14 units, 8 to call and
// a unit of 5, that is 6 units or 30. A bank that cannot cover the call gives 0.
int32_t PokerPlayScript::GetLargestRaise() {
    const int32_t r = GetLimitAmount(true, false);
    PokerHandVariables& v = Hand();
    BankUnits();
    // lBankUnits now holds the bank less the call, so it is no longer the plain bank until
    // BankUnits runs again.
    v.lBankUnits -= Game().thePot.GetCallChips();
    const int32_t dollars = (r < v.lBankUnits ? r : v.lBankUnits) * BetUnit();
    return dollars > 0 ? dollars : 0;
}

// Separates the part that calls (c) from the part that raises (r): the player and the pot's chips
// get the sum, while pot.Raise gets r alone. With c 4 and r 6, a bank of 15 pays 10; a bank of 8
// goes all-in and raises by 4.
int32_t PokerPlayScript::MakeRaise(bool bOnlyCompute) {
    PokerPot& pot = Game().thePot;
    const int32_t r = GetLimitAmount(true, !bOnlyCompute);
    const int32_t c = pot.GetCallChips();
    PokerHandVariables& v = Hand();
    const int32_t units = BankUnits();
    // Nothing would be left to raise with, so the action becomes a call. Since the bank does not
    // exceed the call, MakeCall then takes its all-in branch.
    if (units <= c) return MakeCall(bOnlyCompute);
    int32_t result = -99;
    if (units > c + r) {
        if (!bOnlyCompute) {
            MoveChips(c + r, kBalloonRaise, r);
            result = pot.Raise(r);
            Game().AddPotChips((c + r) * BetUnit());
        }
        v.nCommentCode = m_oFamily.raiseCode;
    } else {
        if (!bOnlyCompute) {
            MoveChips(units, kBalloonAllIn, 0);
            result = pot.RaiseAllIn(units - c);
            Game().AddPotChips(units * BetUnit());
        }
        v.nCommentCode = m_oFamily.allInCode;
    }
    return result;
}

// Posts a blind for the current player. There is no compute-only form: chips move at once. A
// player whose bank does not exceed the blind goes all-in, and the pot hears of an all-in bet, not
// of a blind.
int32_t PokerPlayScript::PostForcedBet(int32_t nUnits) {
    PokerPot& pot = Game().thePot;
    PokerHandVariables& v = Hand();
    const int32_t units = BankUnits();
    int32_t r;
    if (units > nUnits) {
        MoveChips(nUnits, kBalloonForcedBet, nUnits);
        r = pot.PostBlind(nUnits, true);
        Game().AddPotChips(nUnits * BetUnit());
        v.nCommentCode = kForcedBetWords;
    } else {
        MoveChips(units, kBalloonAllIn, 0);
        r = pot.BetAllIn(units);
        Game().AddPotChips(units * BetUnit());
        v.nCommentCode = m_oFamily.allInCode;
    }
    return r;
}

// The second blind is entered as a call plus a raise that together make the small bet, whatever
// the first blind managed to pay. With 5 to call and a small bet of 10, a bank of 20 pays 5 and 5,
// a bank of 7 is all-in with a raise of 2, and a bank of 4 is an all-in call.
int32_t PokerPlayScript::PostForcedRaise() {
    PokerPot& pot = Game().thePot;
    PokerHandVariables& v = Hand();
    const int32_t c = pot.GetCallChips();
    const int32_t r = Game().GetSmallBet() - c;
    const int32_t units = BankUnits();
    int32_t result;
    if (units <= c) {
        MoveChips(units, kBalloonAllIn, 0);
        result = pot.CallAllIn(units);
        Game().AddPotChips(units * BetUnit());
        v.nCommentCode = m_oFamily.allInCode;
    } else if (units > c + r) {
        MoveChips(c + r, kBalloonForcedRaise, r);
        result = pot.PostBlindRaise(r, true);
        Game().AddPotChips((c + r) * BetUnit());
        v.nCommentCode = kForcedBetWords;
    } else {
        MoveChips(units, kBalloonAllIn, 0);
        result = pot.RaiseAllIn(units - c);
        Game().AddPotChips(units * BetUnit());
        v.nCommentCode = m_oFamily.allInCode;
    }
    return result;
}

// ---- helpers of the families -----------------------------------------------------

bool PokerPlayScript::IsBigPot() {
    // Big is judged against a limit that varies from call to call, so asking twice about one pot
    // may give two answers. With 4 players dealt, each draw is 0 to 7 and the limit lies between 5
    // and 19 times the late spread maximum. The product is formed in 64 bits to keep large stakes
    // from overflowing.
    PokerGame& g = Game();
    const int32_t n = 2 * Hand().nPlayersDealt;
    const int32_t r1 = RandomNumber(n);
    const int32_t r2 = RandomNumber(n);
    return int64_t(g.thePot.GetTotalPot()) > int64_t(r1 + r2 + 5) * g.GetSpreadMaximumLate();
}

// Picks one active computer with equal chances, or -1 if there is none. The first pass counts
// them, the second walks to the one drawn; both must apply the same test, or the walk would miss
// its target.
int PokerPlayScript::DrawActiveComputer() {
    const int n = Game().GetNumberOfPlayersAtTable();
    int16_t count = 0;
    for (int seat = 0; seat < n; ++seat) {
        PokerPlayer* p = PlayerAt(seat);
        if (p && p->GetPlayerKind() == kPokerComputer && p->GetPlayerStatus() == PokerPlayer::ACTIVE) ++count;
    }
    if (count == 0) return -1;
    const int16_t shTheWhiner = int16_t(RandomNumber(count));
    int16_t shWhineIndex = 0;
    int16_t shTempIndex = 0;
    for (; shTempIndex < n; ++shTempIndex) {
        PokerPlayer* p = PlayerAt(shTempIndex);
        if (!p || p->GetPlayerKind() != kPokerComputer || p->GetPlayerStatus() != PokerPlayer::ACTIVE)
            continue;
        // The test comes before the increment, so the loop stops on the chosen seat itself. With
        // active computers at 1, 4 and 6 and a draw of 1, seat 1 lifts the index to 1 and seat 4
        // matches.
        if (shWhineIndex == shTheWhiner) break;
        ++shWhineIndex;
    }
    POKER_ASSERT(shWhineIndex == shTheWhiner, "shWhineIndex == shTheWhiner");
    if (!POKER_ASSERT(shTempIndex < n, "shTempIndex<pokerGame->GetNumberOfPlayersAtTable()")) return -1;
    return shTempIndex;
}

// The loop counter is the hand's shared nIndex, which is left at the number of seats; a caller
// cannot keep a value of its own in it.
void PokerPlayScript::HideAllActionTexts() {
    const int n = Game().GetNumberOfPlayersAtTable();
    PokerHandVariables& v = Hand();
    for (v.nIndex = 0; v.nIndex < n; ++v.nIndex)
        if (PokerPlayer* p = PlayerAt(v.nIndex)) p->HideActionText();
}

// Steps at least once and at most once round the table. fn is also given null for a seat without a
// player, so it has to test its argument. If no seat fits, the walk ends without any sign to the
// caller.
void PokerPlayScript::AdvanceUntil(bool (*fn)(PokerPlayer*)) {
    PokerGame& g = Game();
    const int n = g.GetNumberOfPlayersAtTable();
    for (int step = 0; step < n; ++step) {
        g.AdvanceCurrentPlayer();
        if (fn(PlayerAt(g.GetCurrentPlayer()))) return;
    }
}

// Hands this script to the player's words so that they can cue it. The next state must be set
// before the call, and player must not be null.
void PokerPlayScript::Say(PokerPlayer* player, void (PokerPlayer::*wrapper)(zelScript*)) {
    (player->*wrapper)(this);
}

// ---- the state machine -----------------------------------------------------------

void PokerPlayScript::ChangeState() {
    if (!pokerGame) return;
    const int32_t state = GetState();
    // The observer hears of the state before it runs, so the seat it gets is the current player as
    // the previous state left him.
    if (PokerScriptObserver* o = Game().GetScriptObserver())
        o->OnState(false, state, Game().GetCurrentPlayer());
    // The family goes first and may replace any shared state by returning true. State 14, to which
    // HumanCards and EndOfRound lead, has no case among the shared numbers 0 to 13 and is left to
    // the family.
    if (PlayFamilyState(state)) return;
    switch (state) {
    case 0:
        return StartOfHand();
    case 1:
        return HumanCards();
    case 2:
        return Blinds();
    case 3:
        return LaterRoundOpens();
    case 4:
        return TurnPrompt();
    case 5:
        return Choose();
    case 6:
        return ReadDialog();
    case 8:
        // Shows the human his hand's texts while the dialog is open, then goes on to state 6,
        // which polls for the answer.
        if (PokerPlayer* p = Current()) ShowHandTexts(p);
        return Wait(6, 0);
    case 9:
        return Words();
    case 10:
        return CarryOut();
    case 11:
        return NextTurn();
    case 12:
        return Refund();
    case 13:
        return EndOfRound();
    default:
        break;
    }
    // The showdown block is numbered from the family's own first state, so families can have
    // different numbers of states before it. If showdownState were 20, state 21 would show a hand
    // and 24 would end the hand.
    switch (state - m_oFamily.showdownState) {
    case 0:
        return ShowdownStep();
    case kShow:
        return ShowAHand();
    case kAward:
        return Award();
    case kUncontested:
        return UncontestedWin();
    case kEnd:
        return EndOfHand();
    case kWinner:
        return WinnersComment();
    case kPause: {
        // Delay settings 0, 1 and 2 pause for 1, 2 and 3 seconds; any other value pauses for 3.
        const int d = Game().GetCasino()->GetDelayValue(4);
        SetNextState(m_oFamily.showdownState + kStep);
        return SetSeconds(d >= 0 && d <= 2 ? d + 1 : 3);
    }
    case kStep:
        return Wait(LastState(), 0);
    case kLast:
        return Last();
    default:
        break; // a state without a body does nothing
    }
}

// Opens the hand's bookkeeping: with fewer than two players dealt in it skips to the end,
// otherwise it updates the opponent counters before any betting and draws the never-fold flags.
void PokerPlayScript::StartOfHand() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    if (v.nPlayersDealt < 2) return Wait(LastState(), 0);
    ResetRoundCounter();
    const int n = g.GetNumberOfPlayersAtTable();
    const PokerFamily family = g.GetGameFamily();
    const bool bStud = m_oFamily.gameType == PokerGame::STUDPOKER;
    for (v.shCountingPlayer = 0; v.shCountingPlayer < n; ++v.shCountingPlayer) {
        PokerPlayer* counting = PlayerAt(v.shCountingPlayer);
        for (v.shCountedOpponent = 0; v.shCountedOpponent < n; ++v.shCountedOpponent) {
            PokerPlayer* counted = PlayerAt(v.shCountedOpponent);
            // An occupied seat counts even when it sits this hand out, and it counts its own seat
            // along with the others.
            if (!counting || counting->GetPlayerKind() == kPokerEmptySeat || !counted) continue;
            const int32_t status = counted->GetPlayerStatus();
            // Stud has taken its antes by now, and a short ante makes a player all-in; he was
            // still dealt a hand, so stud excludes only those not playing. The other games need
            // the status ACTIVE.
            if (bStud ? status == PokerPlayer::NOTPLAYING : status != PokerPlayer::ACTIVE) continue;
            counting->CountOpponentHandDealt(family, v.shCountedOpponent, int16_t(v.nPlayersDealt));
            // The flag is cleared before each draw, so the one from an earlier hand does not
            // linger, and the last draw of the loop stands. A chance of 30 succeeds for draws 0 to
            // 29.
            counting->SetNeverFoldThisHand(false);
            if (RandomNumber(100) < counting->GetTournamentNeverFoldChance())
                counting->SetNeverFoldThisHand(true);
        }
    }
    Wait(1, bStud ? 0 : 4);
}

// Lays out the humans' cards. Stud cards are not sorted, and the hidden ones are tagged instead.
// Stud then goes to its family's state 14, since its antes stand in for the blinds that state 2
// posts for the other games.
void PokerPlayScript::HumanCards() {
    const int n = Game().GetNumberOfPlayersAtTable();
    PokerHandVariables& v = Hand();
    const bool bStud = m_oFamily.gameType == PokerGame::STUDPOKER;
    for (v.nLayoutIndex = 0; v.nLayoutIndex < n; ++v.nLayoutIndex) {
        PokerPlayer* p = PlayerAt(v.nLayoutIndex);
        if (!p || p->GetPlayerKind() != kPokerHuman) continue;
        if (bStud) {
            p->LayOutCards();
            p->TagCards(p->GetLogicalStudHandHidden(), 3);
        } else {
            p->SortCards();
            p->LayOutCards();
        }
    }
    if (bStud)
        Wait(14, 30);
    else
        Wait(2, 4);
}

// Posts the forced bets and opens the first round. Three or more players post a small blind and
// then a raise to the small bet; two players post a single small bet, paid by the one after the
// dealer. Current() is used without a test, which relies on StartOfHand having turned away hands
// with fewer than two players.
void PokerPlayScript::Blinds() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    g.SetCurrentPlayer(g.GetDealer());
    AdvanceUntil([](PokerPlayer* p) { return p && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING; });
    const bool bTwoBlinds = v.nPlayersDealt > 2;
    // The raise limit is one higher with two blinds, because the second blind itself goes into the
    // pot as a raise.
    g.thePot.StartBettingRound(int16_t(Current()->GetPotIndex()),
                               int16_t(bTwoBlinds ? MAX_RAISES_PER_ROUND + 1 : MAX_RAISES_PER_ROUND));
    if (bTwoBlinds) {
        v.nNextPlayer = PostForcedBet(g.GetSmallBlind());
        g.PlayChipsSound();
        if (POKER_ASSERT(v.nNextPlayer >= 0, "nNextPlayer >= 0")) {
            // The pot's answer names who posts second. He must be made current before
            // PostForcedRaise, which takes the chips from the current player.
            g.SetCurrentPlayer(SeatOf(v.nNextPlayer));
            v.nNextPlayer = PostForcedRaise();
            g.PlayChipsSound();
        }
    } else {
        v.nNextPlayer = PostForcedBet(g.GetSmallBet());
        g.PlayChipsSound();
    }
    // The pot names who acts next; an answer that ends the betting goes where state 11 sends it.
    if (v.nNextPlayer < 0) return Wait(11, 0);
    g.SetCurrentPlayer(SeatOf(v.nNextPlayer));
    Wait(4, 0);
}

void PokerPlayScript::LaterRoundOpens() {
    PokerGame& g = Game();
    // Once betting is closed the round is passed straight to its end, so the remaining cards are
    // dealt out with no one asked.
    if (Hand().bNoMoreBetting) return Wait(13, 30);
    g.SetCurrentPlayer(g.GetDealer());
    // Later rounds begin with the first ACTIVE seat after the dealer: unlike in Blinds, all-in
    // players are in the hand but have no decision left.
    AdvanceUntil([](PokerPlayer* p) { return p && p->GetPlayerStatus() == PokerPlayer::ACTIVE; });
    g.thePot.StartBettingRound(int16_t(Current()->GetPotIndex()), MAX_RAISES_PER_ROUND);
    Wait(4, 0);
}

// The human is asked at once; a computer shows its thinking balloon for five ticks per step of the
// delay setting, so a setting of 2 gives 10. The waiting flag set here stays on until NextTurn
// clears it.
void PokerPlayScript::TurnPrompt() {
    PokerGame& g = Game();
    PokerPlayer* p = Current();
    const bool bHuman = p && p->GetPlayerKind() == kPokerHuman;
    if (p && !bHuman) p->SetActionText(kBalloonThinking, 0);
    g.SetWaitingForPlayer(true);
    Wait(5, bHuman ? 0 : g.GetCasino()->GetDelayValue(2) * 5);
}

void PokerPlayScript::Choose() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    PokerPlayer* p = Current();
    PokerScriptObserver* o = g.GetScriptObserver();
    int32_t action = 0;
    // The observer may answer in the player's place; the family's own decision is asked only when
    // there is no observer or it declines.
    if (!o || !o->ChooseAction(g.GetCurrentPlayer(), &action)) action = ChooseAction();
    v.nAction = action;
    if (v.nAction != POKER_ACTION_WAIT_FOR_HUMAN) {
        // The observer gets the address of the stored action, so what it leaves there is what
        // Words and CarryOut use.
        if (o) o->OnAction(g.GetCurrentPlayer(), &v.nAction);
        if (p) p->HideActionText();
        return Wait(9, 0);
    }
    v.nSuggestedAction = g.aiState.suggestion.nAction;
    int16_t button = 0;
    // Turns the suggested action into the dialog's preset button. Two pairs of actions share a
    // button: 1 and 3 give button 1, and 2 and 4 give button 2. An unknown suggestion trips the
    // assertion and leaves button 0.
    switch (v.nSuggestedAction) {
    case 5:
        button = 0;
        break;
    case 0:
        button = 3;
        break;
    case 1:
    case 3:
        button = 1;
        break;
    case 2:
    case 4:
        button = 2;
        break;
    default:
        POKER_ASSERT(false, "0");
        break;
    }
    g.GetHooks()->RunMakePlayDialog(GetLargestRaise(), IsFirstBettingRound(), false, button);
    if (p) p->HideActionText();
    Wait(8, 0);
}

// Polls the dialog: with no answer yet it names itself as the next state and looks again. A
// human's action goes straight to state 10, past the spoken words of state 9.
void PokerPlayScript::ReadDialog() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    // The dialog has one answer for check and call and one for bet and raise; whether there is
    // anything to call decides which is meant.
    const bool bNothingToCall = g.thePot.IsCheckOrBetPossible();
    switch (g.GetHooks()->GetMakePlayResult()) {
    case 1:
        v.nAction = bNothingToCall ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
        break;
    case 2:
        v.nAction = bNothingToCall ? POKER_ACTION_BET : POKER_ACTION_RAISE;
        break;
    case 3:
        v.nAction = POKER_ACTION_FOLD;
        break;
    default:
        return Wait(6, 0); // not answered yet
    }
    if (PokerScriptObserver* o = g.GetScriptObserver()) o->OnAction(g.GetCurrentPlayer(), &v.nAction);
    Wait(10, 0);
}

// Chooses the words before any chips move. The compute-only calls run the same bank tests as the
// real action, so a call that will take the last chips is already announced as all-in.
void PokerPlayScript::Words() {
    PokerHandVariables& v = Hand();
    switch (v.nAction) {
    case POKER_ACTION_FOLD:
        v.nCommentCode = kFoldWords;
        break;
    case POKER_ACTION_CHECK:
        v.nCommentCode = kCheckWords;
        break;
    case POKER_ACTION_BET:
        MakeBet(true);
        break;
    case POKER_ACTION_CALL:
        MakeCall(true);
        break;
    case POKER_ACTION_RAISE:
        MakeRaise(true);
        break;
    default:
        POKER_ASSERT(false, "0");
        break;
    }
    // Set before the words start, because the words cue the script when they are done and it must
    // then find state 10.
    SetNextState(10);
    PokerPlayer* p = Current();
    if (p && p->GetPlayerKind() == kPokerComputer && SayWords(p)) return; // the words cue the script
    SetTicks(0);
}

// Carries out the chosen action and stores the pot's answer for NextTurn. The texts and tags shown
// for the decision are taken away first.
void PokerPlayScript::CarryOut() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    PokerPlayer* p = Current();
    if (!p) return Wait(11, 20);
    const bool bDraw = m_oFamily.gameType == PokerGame::DRAWPOKER;
    const bool bBeforeDraw = bDraw && !g.drawHand.bAfterDraw;
    // Cleared on each action before the draw and set again by a bet, call or raise, so it tells of
    // the player's latest action: a check followed by a call leaves it true.
    if (bBeforeDraw) p->bBetBeforeDraw = false;
    p->HideHandText();
    p->HideLowHandText();
    if (m_oFamily.gameType == PokerGame::WIDOWPOKER) p->HideCardTags();
    g.HideBoardTexts();
    switch (v.nAction) {
    case POKER_ACTION_CHECK:
        if (m_oFamily.gameType == PokerGame::STUDPOKER) {
            p->SetActionText(kBalloonCheck, 0);
            v.nNextPlayer = g.thePot.Check();
        } else {
            v.nNextPlayer = g.thePot.Check();
            p->SetActionText(kBalloonCheck, 0);
        }
        break;
    case POKER_ACTION_BET:
        if (bBeforeDraw) p->bBetBeforeDraw = true;
        v.nNextPlayer = MakeBet(false);
        g.PlayChipsSound();
        break;
    case POKER_ACTION_CALL:
        if (bBeforeDraw) p->bBetBeforeDraw = true;
        v.nNextPlayer = MakeCall(false);
        g.PlayChipsSound();
        break;
    case POKER_ACTION_RAISE:
        if (bBeforeDraw) p->bBetBeforeDraw = true;
        v.nNextPlayer = MakeRaise(false);
        g.PlayChipsSound();
        break;
    case POKER_ACTION_FOLD:
        p->SetPlayerStatus(PokerPlayer::FOLDED);
        p->HideCards();
        p->SetActionText(kBalloonFold, 0);
        // A folded draw hand goes to the discard pile from position 4 down to 0, so that taking
        // out a card cannot shift one still to be moved. Empty positions are skipped.
        if (bDraw && p->GetHand())
            for (int pos = 4; pos >= 0; --pos)
                if (Card* c = static_cast<Card*>(p->GetHand()->At(pos))) g.AddToDiscardPile(c);
        v.nNextPlayer = g.thePot.Fold();
        --v.nPlayersLeft;
        break;
    default:
        POKER_ASSERT(false, "0");
        break;
    }
    Wait(11, 20);
}

// Sorts the pot's answer: zero or more is the pot index of the next player, who must be turned
// into a seat, while the negative codes end the round, the hand or the betting. An unexpected
// negative trips the assertion and ends the round, so it is not used as an index.
void PokerPlayScript::NextTurn() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    g.SetWaitingForPlayer(false);
    switch (v.nNextPlayer) {
    case PokerPot::ENDOFROUND:
        return Wait(13, 0);
    case PokerPot::ONEPLAYERLEFT:
        return Wait(UncontestedState(), 0);
    case PokerPot::NOMOREBETTING:
        return Wait(12, 0);
    default:
        if (!POKER_ASSERT(v.nNextPlayer >= 0, "nNextPlayer >= 0")) return Wait(13, 0);
        g.SetCurrentPlayer(SeatOf(v.nNextPlayer));
        return Wait(4, 0);
    }
}

// Gives back chips the pot reports as refundable, then closes betting for the hand. The flag is
// set even when nothing is refunded, and it makes LaterRoundOpens skip the later rounds.
void PokerPlayScript::Refund() {
    PokerGame& g = Game();
    PokerPot& pot = g.thePot;
    const int32_t refund = pot.GetRefundChips();
    if (refund > 0) {
        if (PokerPlayer* p = PlayerAt(SeatOf(pot.GetRefundPlayer()))) {
            p->AddChips(refund * BetUnit());
            p->RefreshChipsDisplay();
        }
        g.AddPotChips(0);
    }
    Hand().bNoMoreBetting = true;
    Wait(13, 4);
}

// After the last round the showdown begins with its first-pot flag raised, which ChoosePotSizeCode
// needs; otherwise the family's state 14 prepares the next round.
void PokerPlayScript::EndOfRound() {
    if (IsLastBettingRound()) {
        Hand().bFirstShowdownPot = true;
        SetNextState(ShowdownState());
    } else {
        SetNextState(14);
    }
    SetSeconds(1);
}

// ---- showdown ------------------------------------------------------------------

void PokerPlayScript::ShowdownStep() {
    // Entered once per pot: Award leads back here, and StartShowdown says whether there is another
    // pot to settle. When there is none, the hand ends.
    HideAllActionTexts();
    if (Game().thePot.StartShowdown())
        Wait(ShowdownState() + kShow, 0);
    else
        Wait(EndOfHandState(), 0);
}

// Shows one hand per visit and returns to itself after 30 ticks, until the pot answers with a
// negative index; then the pot is awarded.
void PokerPlayScript::ShowAHand() {
    PokerGame& g = Game();
    const int16_t potIndex = g.thePot.GetShowdownPlayer();
    if (potIndex < 0) return Wait(ShowdownState() + kAward, 10);
    const int seat = SeatOf(potIndex);
    PokerPlayer* p = PlayerAt(seat);
    if (!p) return Wait(ShowdownState() + kShow, 30);
    POKER_ASSERT(
        p->GetPlayerStatus() != PokerPlayer::FOLDED,
        "((PokerPlayer*)(pokerGame->playerList->At(pokerGame->GetPlayerWithPotIndex(pokerGame->thePot."
        "GetShowdownPlayer()))))->GetPlayerStatus() != FOLDED");
    POKER_ASSERT(
        p->GetPlayerStatus() != PokerPlayer::NOTPLAYING,
        "((PokerPlayer*)(pokerGame->playerList->At(pokerGame->GetPlayerWithPotIndex(pokerGame->thePot."
        "GetShowdownPlayer()))))->GetPlayerStatus() != NOTPLAYING");
    ShowDownHand(potIndex, seat, p);
    Wait(ShowdownState() + kShow, 30);
}

// ---- pot award -------------------------------------------------------------------

void PokerPlayScript::PayWinner(int16_t potIndex, int32_t chips) {
    // Takes units and pays money. The pot's own account is not changed here.
    PokerPlayer* p = PlayerAt(SeatOf(potIndex));
    if (!p) return;
    p->AddChips(chips * BetUnit());
    p->RefreshChipsDisplay();
}

// Leaves the comment code and the speaking seat for EndOfHand. A later pot overwrites them, so the
// words concern the pot settled last.
void PokerPlayScript::ChoosePotSizeCode(int16_t potIndex, int32_t chips, int32_t plainCode) {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    const int32_t n = v.nPlayersDealt;
    int32_t code = plainCode;
    // The size is judged for the first showdown pot and for an uncontested win; further side pots
    // keep their plain code.
    if (v.bFirstShowdownPot || plainCode == m_oFamily.uncontestedCode) {
        const int32_t a = RandomNumber(2 * n);
        const int32_t b = RandomNumber(2 * n);
        // With 8 players dealt, a and b are 0 to 15, so large means more than 5 to 35 times the
        // late spread maximum. For small, c and d are 0 or 1, giving a bound of 3 to 5 small bets.
        // A pot equal to a bound is neither.
        const int64_t large = int64_t(a + 5 + b) * g.GetSpreadMaximumLate();
        if (chips > large) {
            code = m_oFamily.largePotCode;
        } else {
            const int32_t c = RandomNumber(n / 4);
            const int32_t d = RandomNumber(n / 4);
            const int64_t small = int64_t(c + 3 + d) * g.GetSmallBet();
            if (chips < small) code = m_oFamily.smallPotCode;
        }
    }
    v.nCommentCode = code;
    v.nCommentPlayer = SeatOf(potIndex);
}

// Called once per tied winner to choose who speaks. The first computer takes the comment, and each
// later one replaces it half the time, so of three the chances are a quarter, a quarter and a
// half. If only humans tie, the code stays 0 and nobody speaks.
void PokerPlayScript::FirstComputerRule(int16_t potIndex, bool* pbNoComputerYet) {
    PokerHandVariables& v = Hand();
    const int seat = SeatOf(potIndex);
    PokerPlayer* p = PlayerAt(seat);
    const bool bComputer = p && p->GetPlayerKind() == kPokerComputer;
    if (*pbNoComputerYet) {
        if (bComputer) {
            v.nCommentCode = m_oFamily.tieCode;
            v.nCommentPlayer = seat;
            *pbNoComputerYet = false;
        } else {
            v.nCommentCode = 0;
        }
    } else if (bComputer && RandomNumber(2) == 0) {
        v.nCommentPlayer = seat;
    }
}

void PokerPlayScript::Award() {
    PokerGame& g = Game();
    PokerPot& pot = g.thePot;
    PokerHandVariables& v = Hand();
    // Draw is kept out of the split award whatever its high-low type says, since its hands carry a
    // single valuation.
    if (m_oFamily.gameType != PokerGame::DRAWPOKER && g.GetHighlowType() == PokerGame::HIGHLOW) {
        AwardHighLow();
    } else {
        const bool bHigh =
            !(m_oFamily.gameType == PokerGame::DRAWPOKER && g.GetHighlowType() == PokerGame::LOW);
        v.shWinner = pot.ResolveShowdown(bHigh);
        if (v.shWinner == PokerPot::SEVERALWINNERS) {
            bool bNoComputerYet = true;
            // The pot hands out the tied players one at a time and ends with -1; each is paid the
            // share the pot states for him.
            for (int16_t w = pot.GetNextTieNotification(); w != -1; w = pot.GetNextTieNotification()) {
                PayWinner(w, pot.GetShowdownChips(w));
                if (PokerPlayer* p = PlayerAt(SeatOf(w))) p->ShowUncontestedWinMarker();
                FirstComputerRule(w, &bNoComputerYet);
            }
            v.shWinner = -1;
        } else if (POKER_ASSERT(v.shWinner >= 0, "shWinner >= 0")) {
            const int32_t chips = pot.GetShowdownChips(v.shWinner);
            PayWinner(v.shWinner, chips);
            if (PokerPlayer* p = PlayerAt(SeatOf(v.shWinner))) p->ShowUncontestedWinMarker();
            ChoosePotSizeCode(v.shWinner, chips, m_oFamily.winCode);
        }
    }
    // Cleared after the comment is chosen, because ChoosePotSizeCode still reads it. The next pass
    // through ShowdownState looks for a further pot.
    v.bFirstShowdownPot = false;
    Wait(ShowdownState(), 30);
}

// Settles both halves of the pot, high first. A player who wins both is paid twice, once for each
// half. The comment depends on who won each half, so both winners are fetched before anything is
// paid.
void PokerPlayScript::AwardHighLow() {
    PokerGame& g = Game();
    PokerPot& pot = g.thePot;
    PokerHandVariables& v = Hand();
    // Under the eight-or-better rule a low must meet that bound, and there may be no low winner;
    // otherwise the bound is the worst value.
    const PokerHandValue qualifier =
        g.GetHighlowRules() == PokerGame::NODECLARE_EIGHTSORBETTER ? kEightOrBetterBound : WorstValue;
    pot.ResolveHighLowShowdown(qualifier);
    int16_t shHighWinner = pot.GetHighLowWinner(true);
    const int16_t shLowWinner = pot.GetHighLowWinner(false);
    POKER_ASSERT(shHighWinner != PokerPot::NOWINNER || shLowWinner != PokerPot::NOWINNER,
                 "(shHighWinner!=PokerPot::NOWINNER) || (shLowWinner!=PokerPot::NOWINNER)");
    if (shHighWinner == PokerPot::SEVERALWINNERS) {
        bool bNoComputerYet = true;
        for (int16_t w = pot.GetNextHighLowWinner(true); w != -1; w = pot.GetNextHighLowWinner(true)) {
            PayWinner(w, pot.GetHighLowShowdownChips(w, true));
            if (PokerPlayer* p = PlayerAt(SeatOf(w))) p->ShowShowdownWinMarker();
            // Tied high hands are commented on like a plain tie only when there is no low winner;
            // with a low winner as well, nobody speaks.
            if (shLowWinner == PokerPot::NOWINNER)
                FirstComputerRule(w, &bNoComputerYet);
            else
                v.nCommentCode = 0;
        }
        shHighWinner = -1;
    } else if (POKER_ASSERT(shHighWinner >= 0, "shHighWinner >= 0")) {
        const int32_t chips = pot.GetHighLowShowdownChips(shHighWinner, true);
        PayWinner(shHighWinner, chips);
        PokerPlayer* high = PlayerAt(SeatOf(shHighWinner));
        if (high) high->ShowShowdownWinMarker();
        // Without a low winner this is an ordinary win and is judged by size. One player taking
        // both halves has a code of his own.
        if (shLowWinner == PokerPot::NOWINNER) {
            ChoosePotSizeCode(shHighWinner, chips, m_oFamily.winCode);
        } else if (shLowWinner == PokerPot::SEVERALWINNERS) {
            v.nCommentCode = 0;
        } else if (shLowWinner == shHighWinner) {
            v.nCommentCode = m_oFamily.bothHalvesCode;
            v.nCommentPlayer = SeatOf(shHighWinner);
        } else {
            PokerPlayer* low = PlayerAt(SeatOf(shLowWinner));
            const bool bHighComputer = high && high->GetPlayerKind() == kPokerComputer;
            const bool bLowComputer = low && low->GetPlayerKind() == kPokerComputer;
            // The speaker must be a computer: of two, either with equal chance; of one computer
            // and one human, the computer; for two humans the code is 0.
            if (bHighComputer && bLowComputer) {
                v.nCommentCode = m_oFamily.splitHalvesCode;
                v.nCommentPlayer = RandomNumber(2) == 0 ? SeatOf(shHighWinner) : SeatOf(shLowWinner);
            } else if (bHighComputer || bLowComputer) {
                v.nCommentCode = m_oFamily.splitHalvesCode;
                v.nCommentPlayer = SeatOf(bHighComputer ? shHighWinner : shLowWinner);
            } else {
                v.nCommentCode = 0;
            }
        }
    }
    if (shLowWinner == PokerPot::SEVERALWINNERS) {
        for (int16_t w = pot.GetNextHighLowWinner(false); w != -1; w = pot.GetNextHighLowWinner(false)) {
            PayWinner(w, pot.GetHighLowShowdownChips(w, false));
            if (PokerPlayer* p = PlayerAt(SeatOf(w))) p->ShowShowdownMarker(0);
        }
    } else if (shLowWinner != PokerPot::NOWINNER && POKER_ASSERT(shLowWinner >= 0, "shLowWinner >= 0")) {
        PayWinner(shLowWinner, pot.GetHighLowShowdownChips(shLowWinner, false));
        if (PokerPlayer* p = PlayerAt(SeatOf(shLowWinner))) p->ShowShowdownMarker(0);
    }
}

// Every occupied seat, the shown player's own included, notes the showdown. The number of players
// dealt goes along because the counters are kept separately for each table size.
void PokerPlayScript::CountShowdownAtEverySeat(int seat, int16_t strength) {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    const int n = g.GetNumberOfPlayersAtTable();
    for (v.shPlayerIndex = 0; v.shPlayerIndex < n; ++v.shPlayerIndex) {
        PokerPlayer* o = PlayerAt(v.shPlayerIndex);
        if (o && o->GetPlayerKind() != kPokerEmptySeat)
            o->CountOpponentShowdown(g.GetGameFamily(), int16_t(seat), strength, int16_t(v.nPlayersDealt));
    }
}

// Ends a hand in which all others folded: no cards are compared, and the last player takes the
// whole pot. Every occupied seat counts the win against that seat for its later estimates.
void PokerPlayScript::UncontestedWin() {
    PokerGame& g = Game();
    PokerPot& pot = g.thePot;
    PokerHandVariables& v = Hand();
    v.shWinner = pot.GetLastPlayerLeft();
    const int seat = SeatOf(v.shWinner);
    if (PokerPlayer* p = PlayerAt(seat)) p->ShowUncontestedWinMarker();
    const int n = g.GetNumberOfPlayersAtTable();
    for (v.shPlayerIndex = 0; v.shPlayerIndex < n; ++v.shPlayerIndex) {
        PokerPlayer* o = PlayerAt(v.shPlayerIndex);
        if (o && o->GetPlayerKind() != kPokerEmptySeat)
            o->CountOpponentUncontestedWin(g.GetGameFamily(), int16_t(seat), int16_t(v.nPlayersDealt));
    }
    // Read once, so that the payment and the size comment rest on the same amount, and before the
    // pot is marked as paid.
    const int32_t total = pot.GetTotalPot();
    PayWinner(v.shWinner, total);
    ChoosePotSizeCode(v.shWinner, total, m_oFamily.uncontestedCode);
    // Paid: leaving in the pause that follows gives no pot again.
    pot.MarkPaid();
    Wait(EndOfHandState(), 45);
}

// ---- end of hand -----------------------------------------------------------------

bool PokerPlayScript::IsGreatHand(PokerPlayer* player, bool bHuman) {
    // Judges the player's own cards, without the widow. A human hand at the family's limit counts
    // every time. For a computer a draw also has to succeed, and it is made only when the category
    // is high enough, so two calls for the same hand can differ.
    PokerHandValue value;
    EvaluateHigh(player->GetPokerHand(), value);
    if (bHuman) return value.GetCategory() >= m_oFamily.humanGreat;
    return value.GetCategory() >= m_oFamily.computerGreat && RandomNumber(2) == 0;
}

// Picks a computer's reply to a human win. The tests run in order: a great hand of its own, no
// pair (half the time), one chance in three for a general remark, then the last resort. lastResort
// is an index from 0 to 2 into the table below.
void PokerPlayScript::AnswerHumanWin(int opponent, int bystander, int32_t lastResort) {
    PokerPlayer* o = PlayerAt(opponent);
    PokerPlayer* b = PlayerAt(bystander);
    using W = void (PokerPlayer::*)(zelScript*);
    const W resorts[] = {&PokerPlayer::SaySituation1185Or1005, &PokerPlayer::SaySituation1187Or1005,
                         &PokerPlayer::SaySituation1188Or1007};
    const W resort = resorts[lastResort];
    // With no active opponent the bystander speaks, using the last resort at once; his cards are
    // not looked at. With nobody at all the script simply goes on.
    if (!o) return b ? Say(b, resort) : SetTicks(1);
    if (IsGreatHand(o, false)) return Say(o, &PokerPlayer::SaySituation1260Or1010);
    PokerHandValue value;
    EvaluateHigh(o->GetPokerHand(), value);
    if (value.GetCategory() == NoPair && RandomNumber(2) == 0)
        return Say(o, &PokerPlayer::SaySituation1190Or1002);
    if (RandomNumber(3) == 0) return Say(o, &PokerPlayer::SaySituation1002Or1010);
    Say(o, resort);
}

// Decides who says what about the finished hand. A computer winner speaks for itself, a human
// winner is answered by a computer, and a tournament win or lead takes precedence over both. Each
// path must either start words or set ticks, or the script would stand still.
void PokerPlayScript::EndOfHand() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    const int32_t code = v.nCommentCode;
    const bool bWinCode =
        code != 0 && code != m_oFamily.leadCode &&
        (code == m_oFamily.winCode || code == m_oFamily.smallPotCode || code == m_oFamily.largePotCode ||
         code == m_oFamily.uncontestedCode || code == m_oFamily.tieCode || code == m_oFamily.bothHalvesCode ||
         code == m_oFamily.splitHalvesCode);
    if (g.IsCasinoTournamentInProgress()) {
        g.GetHooks()->EndTournamentRound();
        // A poker tournament ends through the room's rounds, never here.
        v.nTournamentWinner = -1;
        if (!g.IsPokerTournament()) {
            int16_t place = 0;
            int32_t bank = 0;
            v.nTournamentWinner = g.GetTournamentWinner(&place, &bank);
            if (v.nTournamentWinner >= 0) {
                // A tournament winner replaces the comment on the hand: control goes to
                // WinnersComment, and nothing below runs.
                g.EndHandHook();
                return Wait(ShowdownState() + kWinner, 0);
            }
        }
        PokerPlayer* commenting = PlayerAt(v.nCommentPlayer);
        if (bWinCode && commenting && commenting->GetPlayerKind() == kPokerComputer) {
            int16_t position = 0;
            int32_t behind = 0;
            g.GetTournamentPosition(v.nCommentPlayer, &position, &behind);
            // Only a computer that is first and ahead of the rest may speak of its lead, and then
            // half the time, so the ordinary winning words are still heard.
            if (position == 1 && behind < 0 && RandomNumber(2) == 0) v.nCommentCode = m_oFamily.leadCode;
        }
    }
    // Set before any words begin, since they cue the script into this state.
    SetNextState(ShowdownState() + kPause);
    const PokerScriptFamily& f = m_oFamily;
    PokerPlayer* p = PlayerAt(v.nCommentPlayer);
    if (v.nCommentCode == 0 || !p) return SetTicks(1);
    if (v.nCommentCode == f.leadCode) return Say(p, &PokerPlayer::SaySituation1017);
    const int32_t c = v.nCommentCode;
    if (p->GetPlayerKind() == kPokerComputer) {
        if (c == f.winCode) return Say(p, &PokerPlayer::SaySituation1181Or1004);
        if (c == f.largePotCode)
            return Say(p, IsGreatHand(p, false) ? &PokerPlayer::SaySituation1181Or1004
                                                : &PokerPlayer::SaySituation1184Or1004);
        if (c == f.smallPotCode)
            return Say(p, IsGreatHand(p, false) ? &PokerPlayer::SaySituation1181Or1004
                                                : &PokerPlayer::SaySituation1183Or1004);
        if (c == f.uncontestedCode) return Say(p, &PokerPlayer::SaySituation1182Or1004);
        if (c == f.tieCode) return Say(p, &PokerPlayer::SaySituation1189);
        if (c == f.bothHalvesCode) return Say(p, &PokerPlayer::SaySituation1201);
        if (c == f.splitHalvesCode) return Say(p, &PokerPlayer::SaySituation1195);
        return SetTicks(1);
    }
    if (p->GetPlayerKind() != kPokerHuman) return SetTicks(1);
    // A computer answers the human's win: an opponent still in, else anybody.
    const int n = g.GetNumberOfPlayersAtTable();
    int16_t computers = 0, active = 0;
    for (v.shPlayerIndex = 0; v.shPlayerIndex < n; ++v.shPlayerIndex) {
        PokerPlayer* q = PlayerAt(v.shPlayerIndex);
        if (!q || q->GetPlayerKind() != kPokerComputer) continue;
        ++computers;
        active += q->GetPlayerStatus() == PokerPlayer::ACTIVE;
    }
    // Gives the seat of the k-th computer, counting from 1, or -1 if there are fewer. With
    // computers at 2, 5 and 6, k 2 gives seat 5. That is why 1 is added to the random draws.
    auto nth = [&](int k, bool bActive) {
        for (int seat = 0; seat < n; ++seat) {
            PokerPlayer* q = PlayerAt(seat);
            if (!q || q->GetPlayerKind() != kPokerComputer) continue;
            if (bActive && q->GetPlayerStatus() != PokerPlayer::ACTIVE) continue;
            if (--k == 0) return seat;
        }
        return -1;
    };
    const int opponent = active > 0 ? nth(RandomNumber(active) + 1, true) : -1;
    // Drawn from all the computers, folded ones included, so it may be the same seat as the
    // opponent.
    const int bystander = computers > 0 ? nth(RandomNumber(computers) + 1, false) : -1;
    if (computers == 0) {
        v.nCommentCode = 0;
        return SetTicks(1);
    }
    if (c == f.winCode) return AnswerHumanWin(opponent, bystander, 0);
    // A great human hand is answered like an ordinary win (0) and not as a large pot (2).
    if (c == f.largePotCode) return AnswerHumanWin(opponent, bystander, IsGreatHand(p, true) ? 0 : 2);
    if (c == f.smallPotCode) return AnswerHumanWin(opponent, bystander, 1);
    if (c == f.uncontestedCode) return Say(PlayerAt(bystander), &PokerPlayer::SaySituation1186Or1005);
    // A family whose code for both halves is negative gets no reply here. The codes left over, a
    // tie or split halves, fall through in silence.
    if (c == f.bothHalvesCode && f.bothHalvesCode >= 0)
        return Say(PlayerAt(opponent >= 0 ? opponent : bystander), &PokerPlayer::SaySituation1202);
    SetTicks(1);
}

// Speaks for the tournament winner: a computer talks itself, a human is congratulated. When nobody
// can speak, the ticks are set by hand so that the pause still follows.
void PokerPlayScript::WinnersComment() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    SetNextState(ShowdownState() + kPause);
    PokerPlayer* winner = PlayerAt(v.nTournamentWinner);
    if (!winner) return SetTicks(0);
    if (winner->GetPlayerKind() != kPokerHuman) return Say(winner, &PokerPlayer::SaySituation1021);
    // The human won: one of the seated computers, evenly, congratulates.
    const int n = g.GetNumberOfPlayersAtTable();
    int computers = 0;
    for (int seat = 0; seat < n; ++seat)
        if (PokerPlayer* q = PlayerAt(seat); q && q->GetPlayerKind() == kPokerComputer) ++computers;
    if (computers == 0) return SetTicks(0);
    int k = RandomNumber(computers);
    for (int seat = 0; seat < n; ++seat) {
        PokerPlayer* q = PlayerAt(seat);
        // Because of the short circuit, k goes down only at computer seats: with k 1, the first
        // computer is passed over and the second speaks.
        if (!q || q->GetPlayerKind() != kPokerComputer || k-- > 0) continue;
        return Say(q, &PokerPlayer::SaySituation1022);
    }
    SetTicks(0);
}

void PokerPlayScript::Last() {
    PokerGame& g = Game();
    g.EndHandHook();
    g.RecordAllNetChips();
    // EndScript leads to this script's deletion, so it has to be the last thing done. With a
    // tournament winner the caller is not cued.
    if (!g.IsCasinoTournamentInProgress() || Hand().nTournamentWinner < 0) return EndScript(this);
    // The tournament has its winner: the table deals no further hand.
    g.GetHooks()->OnTournamentWinner();
}

// ---- deal scripts ----------------------------------------------------------------

namespace {

// The stud ante of the current player; short, all-in for what he has.
int32_t CollectAnte(PokerHandVariables& v) {
    // Returns the pot's answer as the play script's chip actions do. A bank that just equals the
    // ante is taken whole and makes the player all-in, and the pot is told of a partial ante.
    PokerGame& g = Game();
    PokerPlayer* p = PlayerAt(g.GetCurrentPlayer());
    // Without a player the ante round is reported as over, and AfterAnte goes on to the cards.
    if (!p) return PokerPot::ENDOFROUND;
    const int32_t unit = g.GetBetUnit() > 0 ? g.GetBetUnit() : 1;
    const int32_t n = g.GetAnte();
    v.lBankUnits = p->GetBank() / unit;
    int32_t r;
    if (v.lBankUnits > n) {
        p->RemoveChips(n * unit);
        p->RefreshChipsDisplay();
        r = g.thePot.PayAnte();
        g.AddPotChips(n * unit);
    } else {
        p->RemoveChips(v.lBankUnits * unit);
        p->RefreshChipsDisplay();
        p->SetActionText(kBalloonAllIn, 0);
        p->SetPlayerStatus(PokerPlayer::ALLIN);
        r = g.thePot.PayPartialAnte(v.lBankUnits);
        g.AddPotChips(v.lBankUnits * unit);
    }
    return r;
}

} // namespace

// Runs set-up, shuffle and pot as states 0 to 2. Stud then alternates between 4 and 5 until the
// antes are in, and state 6 repeats once per card. The last state is tested before the switch
// because its number depends on the game.
void PokerDealScript::ChangeState() {
    if (!pokerGame) return;
    const int32_t state = GetState();
    if (PokerScriptObserver* o = Game().GetScriptObserver())
        o->OnState(true, state, Game().GetCurrentPlayer());
    if (state == LastState()) return EndScript(this);
    switch (state) {
    case 0:
        return SetUp();
    case 1:
        return Shuffle();
    case 2:
        return Pot();
    case 4:
        return Ante();
    case 5:
        return AfterAnte();
    case 6:
        return OneCard();
    default:
        break;
    }
}

// Antes and cards both start here. It depends on the dealer and the seats' statuses being final.
void PokerDealScript::FirstPlayingSeatAfterDealer() {
    Game().SetCurrentPlayer(Game().GetDealer());
    AdvanceToPlayingSeat();
}

// Decides who plays and gives each a pot index in seat order. For stud this first numbering is
// provisional, because seats may still be sent out, so play mode and hand count wait for the
// second pass; otherwise a player sent out would be counted as dealt in.
void PokerDealScript::SetUp() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    const bool bStud = m_iGameType == PokerGame::STUDPOKER;
    g.ClearTable(true);
    v.bNoMoreBetting = false;
    v.nPlayersDealt = 0;
    v.nPlayersLeft = 0;
    if (m_iGameType == PokerGame::DRAWPOKER) g.aiState.DealDrawHand();
    const int n = g.GetNumberOfPlayersAtTable();
    for (v.nDealIndex = 0; v.nDealIndex < n; ++v.nDealIndex) {
        PokerPlayer* p = PlayerAt(v.nDealIndex);
        if (!p) continue;
        // A bank below one unit cannot make even the smallest bet, so the seat sits out with pot
        // index -1.
        if (p->GetPlayerKind() == kPokerEmptySeat || p->GetBank() < g.GetBetUnit()) {
            p->SetPlayerStatus(PokerPlayer::NOTPLAYING);
            p->SetPotIndex(-1);
            continue;
        }
        if (m_iGameType == PokerGame::WIDOWPOKER) g.aiState.DealWidowSeat(v.nDealIndex);
        if (bStud) g.aiState.DealStudSeat(v.nDealIndex);
        p->SetPlayerStatus(PokerPlayer::ACTIVE);
        // The running count is the index: with seats 0, 3 and 4 playing, they become 0, 1 and 2.
        p->SetPotIndex(v.nPlayersDealt);
        if (!bStud) {
            p->ChoosePlayMode();
            p->CountHandDealt();
            ++v.nPlayersLeft;
        }
        ++v.nPlayersDealt;
    }
    // No hand is possible: the button stays where it is, and the observer gets -1 in place of a
    // dealer.
    if (v.nPlayersDealt < 2) {
        if (PokerScriptObserver* o = g.GetScriptObserver()) o->OnDealt(v.nPlayersDealt, -1);
        return Wait(LastState(), 0);
    }
    g.ShowGameName();
    // Moved before the stud seats are sent out, because that search starts from the dealer.
    MovePokerDealerButton(g);
    if (bStud) g.ShowDealerButton();
    v.nDealRound = 0;
    if (bStud) {
        SendOutPokerStudSeats(g, &v.nPlayersDealt);
        // The count is rebuilt from the seats still active, so that pot indexes have no gaps after
        // someone was sent out.
        v.nPlayersDealt = v.nPlayersLeft = 0;
        for (int seat = 0; seat < n; ++seat) {
            PokerPlayer* p = PlayerAt(seat);
            if (!p) continue;
            if (p->GetPlayerStatus() != PokerPlayer::ACTIVE) {
                p->SetPotIndex(-1);
                continue;
            }
            p->SetPotIndex(v.nPlayersDealt);
            p->ChoosePlayMode();
            p->CountHandDealt();
            ++v.nPlayersDealt;
            ++v.nPlayersLeft;
        }
    }
    FirstPlayingSeatAfterDealer();
    m_nDealtThisRound = 0;
    if (PokerScriptObserver* o = g.GetScriptObserver()) o->OnDealt(v.nPlayersDealt, g.GetDealer());
    Wait(1, 0);
}

void PokerDealScript::Shuffle() {
    PokerGame& g = Game();
    if (m_iGameType != PokerGame::STUDPOKER) g.ShowDealerButton();
    g.ShuffleDeck();
    if (m_iGameType != PokerGame::WIDOWPOKER) return Wait(2, 0);
    // Widow games wait for the shuffle sound, which cues the script; the next state is therefore
    // set before the sound starts.
    SetNextState(2);
    g.GetHooks()->PlaySoundThenCue(SND_DECK_SHUFFLED, this);
}

// Needs the final number of players, hence its place after SetUp. Stud opens an ante round with
// the current player; the other games go straight to dealing and post their blinds later.
void PokerDealScript::Pot() {
    PokerGame& g = Game();
    g.thePot.Initialize(int16_t(Hand().nPlayersDealt));
    g.AddPotChips(0);
    if (m_iGameType != PokerGame::STUDPOKER) return Wait(6, 0);
    PokerPlayer* p = PlayerAt(g.GetCurrentPlayer());
    g.thePot.StartAnteRound(g.GetAnte(), int16_t(p ? p->GetPotIndex() : 0));
    Wait(4, 0);
}

// Takes one ante per visit; the pot's answer is kept in nNextPlayer for AfterAnte.
void PokerDealScript::Ante() {
    Hand().nNextPlayer = CollectAnte(Hand());
    Game().PlayChipsSound();
    Wait(5, 15);
}

// Zero or more means another player still owes his ante. Any negative answer ends the antes and
// starts the cards.
void PokerDealScript::AfterAnte() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    if (v.nNextPlayer >= 0) {
        g.SetCurrentPlayer(SeatOf(v.nNextPlayer));
        return Wait(4, 0);
    }
    // The antes have moved the current player round the table, so dealing must be set back to the
    // first seat after the dealer.
    FirstPlayingSeatAfterDealer();
    // The antes alone can end the betting. As in the play script's Refund, refundable chips go
    // back and the flag lets the cards be dealt without betting rounds.
    if (v.nNextPlayer == PokerPot::NOMOREBETTING) {
        const int32_t refund = g.thePot.GetRefundChips();
        if (refund > 0) {
            if (PokerPlayer* p = PlayerAt(SeatOf(g.thePot.GetRefundPlayer()))) {
                p->AddChips(refund * (g.GetBetUnit() > 0 ? g.GetBetUnit() : 1));
                p->RefreshChipsDisplay();
            }
            g.AddPotChips(0);
        }
        v.bNoMoreBetting = true;
    }
    Wait(6, 0);
}

// Deals one card per visit. The receiver is fetched before the turn moves on, and both the turn
// and the next state must be settled before DealCard, which may cue the script at once.
void PokerDealScript::OneCard() {
    PokerGame& g = Game();
    PokerHandVariables& v = Hand();
    PokerPlayer* p = PlayerAt(g.GetCurrentPlayer());
    if (m_iGameType != PokerGame::DRAWPOKER)
        POKER_ASSERT(p && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING,
                     "((PokerPlayer*)(pokerGame->playerList->At(pokerGame->GetCurrentPlayer())))->"
                     "GetPlayerStatus() != NOTPLAYING");
    AdvanceToPlayingSeat();
    // A round is complete when as many cards were dealt as there are players. With 3 players and 5
    // cards to deal, the fifteenth card brings nDealRound to 5 and the script to its last state.
    if (++m_nDealtThisRound == v.nPlayersDealt) {
        m_nDealtThisRound = 0;
        ++v.nDealRound;
    }
    SetNextState(v.nDealRound < CardsToDeal() ? 6 : LastState());
    // The card cues the script when it lands (at once without a flight).
    g.DealCard(p, 1, false, this, false, 0, false);
}

// ---- the room's makers -------------------------------------------------------------

zelScript* MakePokerDealScript(int32_t gameType) {
    // Returns a new script that the caller takes over, or null after the assertion for an unknown
    // type.
    switch (gameType) {
    case PokerGame::DRAWPOKER:
        return new DealDrawScript;
    case PokerGame::STUDPOKER:
        return new DealStudScript;
    case PokerGame::WIDOWPOKER:
        return new DealHoldemScript;
    default:
        POKER_ASSERT(false, "0");
        return nullptr;
    }
}

// Must know the same three types as MakePokerDealScript, or a game could be dealt and then have no
// script to play it.
zelScript* MakePokerPlayScript(int32_t gameType) {
    switch (gameType) {
    case PokerGame::DRAWPOKER:
        return new PokerDrawPlayScript;
    case PokerGame::STUDPOKER:
        return new PokerStudPlayScript;
    case PokerGame::WIDOWPOKER:
        return new PokerHoldemPlayScript;
    default:
        POKER_ASSERT(false, "0");
        return nullptr;
    }
}
