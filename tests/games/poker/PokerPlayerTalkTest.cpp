// What a seat says: each event's situation, importance and the draw between a
// pair of situations, as the shell is asked; the events without a situation
// only cue the waiting script.
#include "games/poker/PokerPlayer.h"

#include "tests/games/poker/PokerPlayerTestUtil.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

using Say = void (PokerPlayer::*)(zelScript*);

// One expected request: the event to call, the situation it asks for, the other one of a pair if
// it has one, and the importance.
struct SayCase {
    const char* name;
    // A pointer to a member function, which lets one loop run every event on the same seat.
    Say say;
    int32_t situation;
    int32_t alternative; // drawn with R(2) == 1; -1 none
    double importance;
};

// Levels: 1 = 0.5, 2 = 0.75, 3 = 1.0, 4 = 0.25, 5 = 0.125.
#define SAY(f, s, a, i)                                                                                      \
    SayCase {                                                                                                \
#f, &PokerPlayer::f, s, a, i                                                                         \
    }
// The macro makes the name and the pointer from the same word, so a failure message can't name the
// wrong event. The importances are exact binary fractions, which is why they can be compared with
// plain equality.
const SayCase kSays[] = {
    SAY(SayFold, 1173, -1, 0.25),
    SAY(SayFoldLastRound, 1173, -1, 0.5),
    SAY(SayFoldBigPot, 1174, -1, 0.75),
    SAY(SayCheck, 1175, -1, 0.25),
    SAY(SayCall, 1178, -1, 0.125),
    SAY(SayCallEarly, 1208, -1, 0.75),
    SAY(SayCallMidRound, 1207, -1, 0.75),
    SAY(SayCallLastRound, 1179, -1, 0.75),
    SAY(SayStudCall, 1178, -1, 0.75),
    SAY(SayRaise, 1176, -1, 0.75),
    SAY(SayRaiseLastRound, 1176, -1, 0.75),
    SAY(SaySituation1205, 1205, -1, 0.75),
    SAY(SaySituation1206, 1206, -1, 0.75),
    SAY(SaySituation1196, 1196, -1, 0.75),
    SAY(SayAllIn, 1180, -1, 0.75),
    SAY(SaySituation1193, 1193, -1, 0.75),
    SAY(SaySituation1191, 1191, -1, 0.75),
    SAY(SaySituation1194, 1194, -1, 0.75),
    SAY(SaySituation1192, 1192, -1, 0.75),
    SAY(SaySituation1203, 1203, -1, 0.75),
    SAY(SaySituation1204, 1204, -1, 0.75),
    SAY(SaySituation1181Or1004, 1181, 1004, 0.75),
    SAY(SaySituation1181Or1004Again, 1181, 1004, 0.75),
    SAY(SaySituation1182Or1004, 1182, 1004, 0.75),
    SAY(SaySituation1183Or1004, 1183, 1004, 0.75),
    SAY(SaySituation1184Or1004, 1184, 1004, 0.75),
    SAY(SaySituation1189, 1189, -1, 0.75),
    SAY(SaySituation1195, 1195, -1, 0.75),
    SAY(SaySituation1201, 1201, -1, 0.75),
    SAY(SaySituation1185Or1005, 1185, 1005, 0.75),
    SAY(SaySituation1185Or1005Again, 1185, 1005, 0.75),
    SAY(SaySituation1186Or1005, 1186, 1005, 0.75),
    SAY(SaySituation1187Or1005, 1187, 1005, 0.75),
    SAY(SaySituation1188Or1007, 1188, 1007, 0.75),
    SAY(SaySituation1202, 1202, -1, 0.75),
    SAY(SaySituation1260Or1010, 1260, 1010, 0.75),
    SAY(SaySituation1190Or1002, 1190, 1002, 0.75),
    SAY(SaySituation1002Or1010, 1002, 1010, 0.75),
    SAY(SaySituation1017, 1017, -1, 0.75),
    SAY(SaySituation1021, 1021, -1, 1.0),
    SAY(SaySituation1006, 1006, -1, 1.0),
    SAY(SaySituation1022, 1022, -1, 1.0),
    SAY(SaySituation1003, 1003, -1, 1.0),
    SAY(SaySituation1212, 1212, -1, 0.75),
    SAY(SaySituation1214, 1214, -1, 0.75),
    SAY(SaySituation1213, 1213, -1, 0.75),
    SAY(SaySituation1215, 1215, -1, 0.75),
    SAY(SaySituation1223, 1223, -1, 0.75),
    SAY(SaySituation1224, 1224, -1, 0.75),
};
#undef SAY

// These events must never reach the shell, even those with a situation number in their name.
const Say kCueOnly[] = {
    &PokerPlayer::SayBet,          &PokerPlayer::SayBetLastRound, &PokerPlayer::SayNothingDraw1,
    &PokerPlayer::SayNothingDraw2, &PokerPlayer::SaySituation51,  &PokerPlayer::SaySituation52,
    &PokerPlayer::SaySituation53,  &PokerPlayer::SaySituation54,  &PokerPlayer::SaySituation55,
    &PokerPlayer::SaySituation56,  &PokerPlayer::SaySituation57,  &PokerPlayer::SaySituation58,
    &PokerPlayer::SaySituation59};

} // namespace

TEST(PokerPlayerTalkTest, EachEventAsksForItsSituationAndImportance) {
    SeatTable t;
    // Seat and casino player numbers are not the same thing: seat 0 is player 1 and seat 5 is
    // player 0. The request has to carry the player.
    PokerPlayer* p = t.Seat(6); // casino player 6
    for (const SayCase& c : kSays) {
        // Both sides of a pair show over a few calls.
        for (int i = 0; i < (c.alternative == -1 ? 1 : 8); ++i) {
            // Emptied on each pass, so that the size check proves one request per call and index 0
            // is the request just made.
            t.casino.requests.clear();
            // Brings the twin generator level with the game's, so that a draw from the twin
            // foretells the game's next one. It has to come before the event, which may move the
            // game's generator on.
            t.draws.Sync();
            // The twin is drawn from only for a pair. For 1184 or 1004, a draw of 1 expects 1004
            // and a draw of 0 expects 1184.
            const int32_t want = c.alternative != -1 && t.draws.Next(2) == 1 ? c.alternative : c.situation;
            RecordingScript cue;
            (p->*c.say)(&cue);
            ASSERT_EQ(t.casino.requests.size(), 1u) << c.name;
            const SituationRequest& r = t.casino.requests[0];
            EXPECT_EQ(r.iSeat, 6) << c.name;
            EXPECT_EQ(r.iSituation, want) << c.name;
            // The seat has already settled which of the pair to use, so the shell gets one
            // situation, no alternative and a zero chance.
            EXPECT_EQ(r.iAlternative, -1) << c.name;
            EXPECT_EQ(r.dAlternativeChance, 0.0) << c.name;
            EXPECT_EQ(r.dImportance, c.importance) << c.name;
            EXPECT_TRUE(t.casino.flags.back());
            // Nothing is said at a table without a shell: the cue comes at once.
            EXPECT_EQ(cue.cues, std::vector<int32_t>{0}) << c.name;
        }
    }
    // A pair draws R(2) once; the others draw nothing.
    t.draws.Sync();
    // One pair event and one plain event run against a single R(2) on the twin. The next words
    // agree only if the two calls together used exactly that one draw. A null cue is accepted
    // here.
    p->SaySituation1184Or1004(nullptr);
    p->SayRaise(nullptr);
    t.draws.Next(2);
    EXPECT_EQ(t.draws.random.NextWord(), t.draws.twin.NextWord());
}

TEST(PokerPlayerTalkTest, LevelsGiveTheImportance) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    const struct {
        // Levels outside 1 to 5 fall back to 0.5, the importance of level 1; 0, 6 and -1 stand for
        // both ends.
        int16_t level;
        double importance;
    } levels[] = {{1, 0.5}, {2, 0.75}, {3, 1.0}, {4, 0.25}, {5, 0.125}, {0, 0.5}, {6, 0.5}, {-1, 0.5}};
    for (const auto& l : levels) {
        RecordingScript cue;
        p->Comment(&cue, 1181, l.level);
        // Requests pile up over this test, so the newest one is at the back.
        EXPECT_EQ(t.casino.requests.back().dImportance, l.importance) << l.level;
        EXPECT_EQ(t.casino.requests.back().iSituation, 1181);
    }
    // A request carries the seat's casino player, whatever the situation, and its cue ticks.
    RecordingScript cue;
    // Unlike the paired events, this call hands the alternative and its chance on to the shell
    // undecided. The 30 ticks come back in the cue, where the events above gave 0.
    t.Seat(5)->ReactToSituation(1205, 1004, 0.5, 0.9, &cue, 30);
    const SituationRequest& r = t.casino.requests.back();
    EXPECT_EQ(r.iSeat, 0);
    EXPECT_EQ(r.iAlternative, 1004);
    EXPECT_EQ(r.dAlternativeChance, 0.5);
    EXPECT_EQ(r.dImportance, 0.9);
    EXPECT_EQ(cue.cues, std::vector<int32_t>{30});
}

TEST(PokerPlayerTalkTest, EventsWithoutASituationOnlyCue) {
    SeatTable t;
    PokerPlayer* p = t.Seat(2);
    for (Say say : kCueOnly) {
        // A new recorder for each event, so the expected list of a single 0 also rules out a
        // second cue.
        RecordingScript cue;
        (p->*say)(&cue);
        EXPECT_EQ(cue.cues, std::vector<int32_t>{0});
        // A null cue: nothing at all.
        (p->*say)(nullptr);
    }
    // Checked once at the end, this covers every event both with a cue and with a null one.
    EXPECT_TRUE(t.casino.requests.empty());
}
