// What a seat says: each poker event names a speech situation and how much the
// comment matters; the shell lets the seat's character speak it (or not) and
// cues the waiting script when it is over.
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerPlayer.h"
#include "shell/ShellUtilities.h"
#include "shell/SpeechSituations.h"
#include "zellib/zelScript.h"

namespace {

// Comment levels: 1 plain, 2 more likely, 3 whenever there is a line, 4 less
// likely, 5 the rarest.
constexpr int16_t kPlain = 1, kLikely = 2, kAlways = 3, kUnlikely = 4, kRarest = 5;

} // namespace

// Every spoken line below ends here, through Comment and, for the paired events, SayEither before
// it. The seat adds its own casino character to the request, and the cue travels along with it, so
// a script waiting on the cue depends on the casino's side to go on. Events without a situation
// bypass this method and release their cue through CueAtOnce.
void PokerPlayer::ReactToSituation(int32_t situation, int32_t alternativeSituation, double alternativeChance,
                                   double importance, zelScript* cue, int32_t cueTicks) {
    // Field by field, in the record's order.
    const SituationRequest request{nCasinoPlayer, situation, alternativeSituation, alternativeChance,
                                   importance};
    Casino()->ReactToSituation(request, cue, cueTicks, true);
}

// Turns a comment level into the importance handed to the casino. The level numbers are not in
// order of weight: from weakest to strongest they run 5, 4, 1, 2, 3, so levels must not be
// compared with each other or counted up to make a remark more likely.
double PokerPlayer::GetCommentImportance(int16_t level) {
    // Each case must agree with the named levels at the top, since the numbers are repeated here
    // by hand.
    switch (level) {
    case 2:
        return 0.75;
    case 3:
        return 1.0;
    case 4:
        return 0.25;
    case 5:
        return 0.125;
    // Level 1 has no case of its own and lands here, and so does any number not listed, such as 0
    // or 6, which then counts as a plain comment.
    default:
        return 0.5;
    }
}

// The usual way to a request with a single situation. The same situation can weigh differently by
// event: SayCall and SayStudCall both name the call, but the first passes on 0.125 and the second
// 0.75.
void PokerPlayer::Comment(zelScript* cue, int32_t situation, int16_t level) {
    // The -1 and the chance of 0.0 leave the request without an alternative, and the 0 adds no
    // ticks to the cue.
    ReactToSituation(situation, -1, 0.0, GetCommentImportance(level), cue, 0);
}

// Chooses between two situations with even odds before any request is made, so the casino hears of
// only one of them. The request's own alternative and its chance stay unused, and both situations
// carry the same level.
void PokerPlayer::SayEither(zelScript* cue, int32_t situation, int32_t alternative, int16_t level) {
    // A draw of 1 takes the alternative and a draw of 0 the first situation. For
    // SaySituation1183Or1004, 0 gives the small-pot line and 1 the general winning line.
    Comment(cue, RandomNumber(2) == 1 ? alternative : situation, level);
}

// For events that stay silent. No request goes out that could carry the cue, so its ticks are set
// to zero here; without this, a script held by that cue would get no signal from the event.
void PokerPlayer::CueAtOnce(zelScript* cue) {
    // A caller with nothing waiting may pass null, and the call then does nothing.
    if (cue) cue->SetTicks(0);
}

// One event each: its situation (or a pair drawn between) and level, or no request at all.
#define POKER_SAY(name, situation, level)                                                                    \
    void PokerPlayer::name(zelScript* cue) {                                                                 \
        Comment(cue, situation, level);                                                                      \
    }
// Each use defines one member of PokerPlayer, so its name has to be declared in the class with a
// zelScript* parameter. Keep // comments out of the body: the backslashes join the lines before
// comments are removed, and the rest of the macro would be lost.
#define POKER_SAY_EITHER(name, situation, alternative, level)                                                \
    void PokerPlayer::name(zelScript* cue) {                                                                 \
        SayEither(cue, situation, alternative, level);                                                       \
    }
// Takes no situation and no level. To give a silent event such as SayBet a voice, change its line
// to POKER_SAY or POKER_SAY_EITHER; its callers stay as they are, because all three macros produce
// the same signature. The request then carries the cue, and CueAtOnce is no longer called for that
// event.
#define POKER_CUE_ONLY(name)                                                                                 \
    void PokerPlayer::name(zelScript* cue) {                                                                 \
        CueAtOnce(cue);                                                                                      \
    }

// ---- betting and drawing

POKER_SAY(SayFold, SITUATION_POKER_I_FOLD, kUnlikely)
POKER_SAY(SayFoldLastRound, SITUATION_POKER_I_FOLD, kPlain)
POKER_SAY(SayFoldBigPot, SITUATION_POKER_I_FOLD_LARGE_POT, kLikely)
POKER_SAY(SayCheck, SITUATION_POKER_I_CHECK, kUnlikely)
POKER_SAY(SayCall, SITUATION_POKER_I_CALL, kRarest)
POKER_SAY(SayCallEarly, SITUATION_POKER_I_CALL_TO_SEE_FLOP, kLikely)
POKER_SAY(SayCallMidRound, SITUATION_POKER_I_CALL_TO_SEE_ANOTHER_CARD, kLikely)
POKER_SAY(SayCallLastRound, SITUATION_POKER_I_CALL_FINAL_ROUND, kLikely)
POKER_SAY(SayStudCall, SITUATION_POKER_I_CALL, kLikely)
POKER_CUE_ONLY(SayBet)
POKER_CUE_ONLY(SayBetLastRound)
POKER_SAY(SayRaise, SITUATION_POKER_I_RAISE, kLikely)
POKER_SAY(SayRaiseLastRound, SITUATION_POKER_I_RAISE, kLikely)
POKER_SAY(SaySituation1205, SITUATION_POKER_I_RAISE_GOOD_HAND_SHOWING, kLikely)
POKER_SAY(SaySituation1206, SITUATION_POKER_I_RAISE_POOR_HAND_SHOWING, kLikely)
POKER_SAY(SaySituation1196, SITUATION_POKER_I_RAISE_WITH_GOOD_LOW_SHOW, kLikely)
POKER_SAY(SayAllIn, SITUATION_POKER_I_BET_IT_ALL, kLikely)
POKER_SAY(SaySituation1193, SITUATION_POKER_I_TAKE_ONE, kLikely)
POKER_SAY(SaySituation1191, SITUATION_POKER_I_STAND_PAT, kLikely)
POKER_CUE_ONLY(SayNothingDraw1)
POKER_SAY(SaySituation1194, SITUATION_POKER_YOU_TAKE_ONE, kLikely)
POKER_SAY(SaySituation1192, SITUATION_POKER_YOU_STAND_PAT, kLikely)
POKER_CUE_ONLY(SayNothingDraw2)
POKER_SAY(SaySituation1203, SITUATION_POKER_MY_SHOWN_CARDS_IMPROVE, kLikely)
POKER_SAY(SaySituation1204, SITUATION_POKER_YOUR_SHOWN_CARDS_IMPROVE, kLikely)

// ---- the end of a hand

POKER_SAY_EITHER(SaySituation1181Or1004, SITUATION_POKER_I_WIN_HAND, SITUATION_GENERIC_I_WIN, kLikely)
POKER_SAY_EITHER(SaySituation1181Or1004Again, SITUATION_POKER_I_WIN_HAND, SITUATION_GENERIC_I_WIN, kLikely)
POKER_SAY_EITHER(SaySituation1182Or1004, SITUATION_POKER_I_WIN_HAND_WITHOUT_SHOWDOWN, SITUATION_GENERIC_I_WIN,
                 kLikely)
POKER_SAY_EITHER(SaySituation1183Or1004, SITUATION_POKER_I_WIN_SMALL_POT, SITUATION_GENERIC_I_WIN, kLikely)
POKER_SAY_EITHER(SaySituation1184Or1004, SITUATION_POKER_I_WIN_LARGE_POT, SITUATION_GENERIC_I_WIN, kLikely)
POKER_SAY(SaySituation1189, SITUATION_POKER_WE_TIED, kLikely)
POKER_SAY(SaySituation1195, SITUATION_POKER_WE_SPLIT_POT, kLikely)
POKER_SAY(SaySituation1201, SITUATION_POKER_I_WIN_HIGH_AND_LOW, kLikely)
POKER_SAY_EITHER(SaySituation1185Or1005, SITUATION_POKER_YOU_WIN_HAND, SITUATION_GENERIC_GOOD_FOR_YOU,
                 kLikely)
POKER_SAY_EITHER(SaySituation1185Or1005Again, SITUATION_POKER_YOU_WIN_HAND, SITUATION_GENERIC_GOOD_FOR_YOU,
                 kLikely)
POKER_SAY_EITHER(SaySituation1186Or1005, SITUATION_POKER_YOU_WIN_HAND_WITHOUT_SHOWDOWN,
                 SITUATION_GENERIC_GOOD_FOR_YOU, kLikely)
POKER_SAY_EITHER(SaySituation1187Or1005, SITUATION_POKER_YOU_WIN_SMALL_POT, SITUATION_GENERIC_GOOD_FOR_YOU,
                 kLikely)
POKER_SAY_EITHER(SaySituation1188Or1007, SITUATION_POKER_YOU_WIN_LARGE_POT,
                 SITUATION_GENERIC_VERY_GOOD_FOR_YOU, kLikely)
POKER_SAY(SaySituation1202, SITUATION_POKER_YOU_WIN_HIGH_AND_LOW, kLikely)
POKER_SAY_EITHER(SaySituation1260Or1010, SITUATION_SHARED_POKER_I_LOST_WITH_GOOD_HAND,
                 SITUATION_GENERIC_I_AM_UNLUCKY, kLikely)
POKER_SAY_EITHER(SaySituation1190Or1002, SITUATION_POKER_I_LOST_WITH_BAD_HAND, SITUATION_GENERIC_NEGATIVE_SAD,
                 kLikely)
POKER_SAY_EITHER(SaySituation1002Or1010, SITUATION_GENERIC_NEGATIVE_SAD, SITUATION_GENERIC_I_AM_UNLUCKY,
                 kLikely)
POKER_SAY(SaySituation1017, SITUATION_GENERIC_I_AM_AHEAD_IN_TOURNAMENT, kLikely)

// ---- tournaments

POKER_SAY(SaySituation1021, SITUATION_GENERIC_I_WON_TOURNAMENT, kAlways)
POKER_SAY(SaySituation1006, SITUATION_GENERIC_BAD_FOR_YOU, kAlways)
POKER_SAY(SaySituation1022, SITUATION_GENERIC_YOU_WON_TOURNAMENT, kAlways)
POKER_SAY(SaySituation1003, SITUATION_GENERIC_NEGATIVE_DESPAIR, kAlways)
POKER_SAY(SaySituation1212, SITUATION_POKER_T_I_ADVANCE, kLikely)
POKER_SAY(SaySituation1214, SITUATION_POKER_T_I_DO_NOT_ADVANCE, kLikely)
POKER_SAY(SaySituation1213, SITUATION_POKER_T_YOU_ADVANCE, kLikely)
POKER_SAY(SaySituation1215, SITUATION_POKER_T_YOU_DO_NOT_ADVANCE, kLikely)
POKER_SAY(SaySituation1223, SITUATION_POKER_T_I_WIN_TOURNAMENT, kLikely)
POKER_SAY(SaySituation1224, SITUATION_POKER_T_YOU_WIN_TOURNAMENT, kLikely)

// ---- events the shell's table has no situation for: no request, only the cue

POKER_CUE_ONLY(SaySituation51)
POKER_CUE_ONLY(SaySituation52)
POKER_CUE_ONLY(SaySituation53)
POKER_CUE_ONLY(SaySituation54)
POKER_CUE_ONLY(SaySituation55)
POKER_CUE_ONLY(SaySituation56)
POKER_CUE_ONLY(SaySituation57)
POKER_CUE_ONLY(SaySituation58)
POKER_CUE_ONLY(SaySituation59)
