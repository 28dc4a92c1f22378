/*
 * Chooses what is said after a settlement or a tournament round and has it spoken. The choosing
 * functions return a TableComment, the first matching case winning, and SpeakComment passes it to
 * the host as a dealer's phrase or a character's reaction. When nobody is to speak it cues the
 * next game step itself, so the round doesn't stall.
 */
#include "games/tablepoker/TablePokerTalk.h"

#include "shell/ShellUtilities.h"
#include "shell/SpeechSituations.h"

namespace {

bool IsHuman(TablePokerHost* host, int seat) {
    // The range test keeps the speaker values -1 and 4 from being looked up as seats; both count
    // as not human.
    CasinoPlayer* p = seat >= 0 && seat < 4 ? host->GetPlayer(seat) : nullptr;
    return p && p->IsHuman();
}

} // namespace

TableComment DealerComment(int32_t phrase) {
    TableComment c;
    c.speaker = DEALER_SEAT;
    c.phrase = phrase;
    return c;
}

TableComment SeatComment(int speaker, int32_t situation, double importance) {
    TableComment c;
    c.speaker = speaker;
    c.situation = situation;
    c.importance = importance;
    return c;
}

TableComment SettledComment(TablePokerHost* host, int seat, bool comeback, bool missedPairPlus) {
    CasinoPlayer* p = host->GetPlayer(seat);
    if (!p) return {};
    const bool human = p->IsHuman();
    // The human never speaks: -1 lets a computer character say the "your" line about the human's
    // result, while a computer seat speaks its own "my" line.
    const int speaker = human ? -1 : seat;
    const Money result = p->GetRoundResult();
    // The coin is tossed only when the streak part holds.
    if (p->streak > 3 && RandomNumber(2) == 0)
        return SeatComment(
            speaker, human ? SITUATION_GENERIC_YOUR_WINNING_STREAK : SITUATION_GENERIC_MY_WINNING_STREAK,
            0.75);
    if (p->streak < -3 && RandomNumber(2) == 0)
        return SeatComment(
            speaker, human ? SITUATION_GENERIC_VERY_BAD_FOR_YOU : SITUATION_GENERIC_MY_LOSING_STREAK, 0.75);
    // A streak whose coin toss failed still falls through to here, so a seat on a streak of 5 can
    // get a comeback or result comment instead.
    if (comeback)
        return SeatComment(speaker, human ? SITUATION_GENERIC_YOUR_FINALLY : SITUATION_GENERIC_MY_FINALLY,
                           1.0);
    if (missedPairPlus && !human && result.dollars < 0)
        return SeatComment(speaker, SITUATION_THREE_CARD_POKER_I_SHOULD_HAVE_MADE_PAIR_PLUS_WAGER, 1.0);
    if (result.dollars < 0)
        return SeatComment(speaker, human ? SITUATION_GENERIC_BAD_FOR_YOU : SITUATION_GENERIC_NEGATIVE_SAD,
                           0.5);
    if (result.dollars > 0)
        return SeatComment(speaker, human ? SITUATION_GENERIC_GOOD_FOR_YOU : SITUATION_GENERIC_POSITIVE_HAPPY,
                           0.5);
    return {};
}

TableComment TournamentComment(TablePokerHost* host) {
    const int leader = host->GetTournamentLeaderSeat();
    const int allCanBet = host->GetTournamentLeaderSeatIfAllCanBet();
    auto said = [&](int seat, int32_t human, int32_t computer, double importance) {
        const bool h = IsHuman(host, seat);
        return SeatComment(h ? -1 : seat, h ? human : computer, importance);
    };
    if (host->IsLastTournamentRound() && leader != -1)
        return said(leader, SITUATION_GENERIC_YOU_WON_TOURNAMENT, SITUATION_GENERIC_I_WON_TOURNAMENT, 1.0);
    CasinoPlayer* lead = leader != -1 ? host->GetPlayer(leader) : nullptr;
    // A leader who didn't win this round, or whose toss fails, leaves the turn to the seat that is
    // behind.
    if (lead && lead->GetRoundResult() > Money{} && RandomNumber(2) == 0)
        return said(leader, SITUATION_GENERIC_YOU_ARE_AHEAD_IN_TOURNAMENT,
                    SITUATION_GENERIC_I_AM_AHEAD_IN_TOURNAMENT, 0.5);
    if (allCanBet != -1)
        return said(allCanBet, SITUATION_GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT,
                    SITUATION_GENERIC_I_AM_BEHIND_IN_TOURNAMENT, 0.5);
    return {};
}

void SpeakComment(TablePokerHost* host, const TableComment& c) {
    if (c.speaker == DEALER_SEAT) {
        if (c.phrase)
            host->SayDealerPhrase(c.phrase);
        else
            host->CueGameStep();
        return;
    }
    // With no computer player there is nobody for PickRandomAISeat to choose, so this test has to
    // come before the request is built.
    if (c.situation == -1 || host->CountAIPlayers() == 0 || IsHuman(host, c.speaker)) {
        host->CueGameStep();
        return;
    }
    SituationRequest request;
    request.iSeat = c.speaker == -1 ? host->PickRandomAISeat() : c.speaker;
    request.iSituation = c.situation;
    request.iAlternative = c.alternative;
    request.dAlternativeChance = c.alternativeChance;
    request.dImportance = c.importance;
    if (c.gesture)
        host->ReactToSituation(request);
    else
        host->ReactWithoutGesture(request);
}
