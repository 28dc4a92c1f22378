// The race track played from the casino through the window's own input, as a
// new player does: in from the floor map and from the games menu, amounts
// typed into the boxes and kinds clicked, fifty races to their results with
// each one's winnings worked out from the posted odds and the finishing order,
// the photo finish waiting for its button, the money on disc and in the
// block, and out again. Run headless by ctest, and under Xvfb (two screens,
// with and without a window manager), where the betting screen, the race,
// the photo and the results are kept as screenshots.
#include "casino/CasinoNavigationRoom.h"
#include "casino/OutOfMoneyDialog.h"
#include "tests/games/horses/RaceSessionFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XvfbRun.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

struct Wager {
    int horse;
    const char* amount;
    int kind;
};

// A day's card of bets, one line a race: every kind, $2 to $1000, one to three horses.
const std::vector<std::vector<Wager>> kCard = {
    {{0, "10", HORSE_WIN}},
    {{4, "25", HORSE_SHOW}, {2, "7", HORSE_PLACE}},
    {{1, "2", HORSE_WIN}, {3, "40", HORSE_SHOW}, {0, "5", HORSE_PLACE}},
    {{2, "100", HORSE_PLACE}},
    {{3, "13", HORSE_WIN}, {4, "9", HORSE_WIN}},
};

// What the posted odds pay each bet, from its kind and the horse's place.
int64_t WonDollars(const HorseRacingState& s) {
    int64_t won = 0;
    for (const HorseEntry& e : s.horses)
        if (e.betType != HORSE_NO_BET && e.betAmount > 0 && e.finishPlace >= 0 && e.finishPlace <= e.betType)
            won += int64_t(e.betAmount) * e.odds[e.betType].num / e.odds[e.betType].den;
    return won;
}

class RaceSession : public racetest::RaceFixture {
protected:
    // One race: the card's line typed and clicked, started and run to the
    // results; the bankroll moves by what the odds pay less the stake.
    void Race(const std::vector<Wager>& line) {
        CasinoPlayer* me = GetPlayer(0);
        const int64_t before = me->GetBankroll().ToCents();
        int64_t staked = 0;
        for (const Wager& w : line) {
            Bet(w.horse, w.amount, w.kind);
            staked += std::stoi(w.amount);
        }
        ASSERT_TRUE(RaceToResults());
        const HorseRacingState& s = State();
        std::set<int> places;
        for (const HorseEntry& e : s.horses)
            places.insert(e.finishPlace);
        ASSERT_EQ(places, (std::set<int>{0, 1, 2, 3, 4}));
        const int64_t won = WonDollars(s);
        EXPECT_EQ(me->GetBankroll().ToCents(), before + (won - staked) * 100);
        EXPECT_EQ(Display().GetLastWinnings(), won);
        // The results list each horse on its place's row, with what its bet paid.
        for (int h = 0; h < RACE_HORSES; ++h) {
            const int32_t y = 304 + 17 * s.horses[h].finishPlace;
            EXPECT_EQ(Display().GetResultHorse(h)->GetY(), y);
            EXPECT_EQ(std::string(Display().GetResultPayoutText(h)->GetText()),
                      MoneyText(Money{s.GetHorseWinnings(h), 0}));
            EXPECT_EQ(std::string(Display().GetResultMarginText(h)->GetText()),
                      std::to_string(s.horses[h].margin));
        }
        // The winnings are paid once: the results standing a while change nothing.
        Pass(120);
        EXPECT_EQ(me->GetBankroll().ToCents(), before + (won - staked) * 100);
        m_iNet += won - staked;
    }
    int64_t m_iNet = 0;
};

TEST_F(RaceSession, FiftyRacesFromTheFloorAndTheGamesMenu) {
    auto* floor = dynamic_cast<CasinoNavigationRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(floor, nullptr);
    int area = 0, index = -1;
    for (int a = 1; a <= FLOOR_AREAS && index < 0; ++a)
        for (int i = 0; const FloorAction* action = GetFloorAction(a, i); ++i)
            if (action->eKind == FloorAction::COMMAND && action->iCommand == STR_TITLE_HORSE_RACING) {
                area = a;
                index = i;
                break;
            }
    ASSERT_GE(index, 0);
    floor->SetArea(area);
    floor->OnHotspot(FLOOR_FIRST_HOTSPOT + index);
    ASSERT_TRUE(PassUntil([this] { return Track() != nullptr && g_poHorseRacingDisplay != nullptr; }));
    EXPECT_TRUE(m_aBoxes.empty());
    const int64_t start = GetPlayer(0)->GetBankroll().ToCents();
    int photos = 0;
    for (int race = 0; race < 25; ++race) {
        Race(kCard[race % kCard.size()]);
        if (HasFatalFailure()) return;
        photos += State().photoFinish;
        RaceAgain();
    }
    // Out through the leave button, in again from the games menu.
    Click(Button(RACE_BUTTON_CLEAR));
    Bet(0, "2", HORSE_SHOW);
    ASSERT_TRUE(RaceToResults());
    m_iNet += WonDollars(State()) - 2;
    Click(Button(RACE_BUTTON_LEAVE));
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    Enter();
    for (int race = 0; race < 24; ++race) {
        Race(kCard[(race + 2) % kCard.size()]);
        if (HasFatalFailure()) return;
        photos += State().photoFinish;
        RaceAgain();
    }
    const int64_t end = GetPlayer(0)->GetBankroll().ToCents();
    EXPECT_EQ(end - start, m_iNet * 100);
    m_oEvents.Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    // The disc holds the bankroll and the block the track's net result.
    EXPECT_EQ(CentsOnDisc(), end);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_HORSE_RACING), 12);
    EXPECT_EQ(HorseRacingSettings(probe.GetGameSpecificSettings(ROOM_HORSE_RACING)).GetResult().ToCents(),
              m_iNet * 100);
    (void)photos;
}

class RaceScreens : public RaceSession {
protected:
    // Where a horse's nose stands in the photo: the right end of its ink.
    static int32_t PhotoNoseX(int horse, HorseRaceProp* prop) {
        const auto picture = zeltest::LoadBuiltPicture("race.prf", kRaceHorsePictures[horse][3]);
        if (!picture) return -1;
        const int cel = prop->GetCel();
        int32_t nose = -1;
        for (int y = 0; y < picture->GetHeight(0, cel); ++y)
            for (int x = 0; x < picture->GetWidth(0, cel); ++x) {
                uint32_t colour = 0;
                int kind = 0;
                picture->GetPixel(0, cel, x, y, &colour, &kind);
                if (colour >> 24 >= 128) nose = std::max(nose, x);
            }
        return prop->GetRect().left + nose;
    }
};

TEST_F(RaceScreens, ThePhotoFinishWaitsForItsButton) {
    Enter();
    // Two horses put on the line in one tick of the home stretch.
    Bet(1, "20", HORSE_WIN);
    Click(Button(RACE_BUTTON_START));
    ASSERT_TRUE(PassUntil([this] { return Display().GetSection() == 2; }));
    for (int h = 0; h < RACE_HORSES; ++h)
        HoldShortOfTheLine(h, h < 2 ? 0 : 3 + h);
    ASSERT_TRUE(PassUntil([this] { return State().lastPlace >= 1; }));
    EXPECT_EQ(State().photoFinish, 1);
    EXPECT_EQ(State().horses[0].finishPlace, 0);
    EXPECT_EQ(State().horses[1].finishPlace, 1);
    ASSERT_TRUE(PhotoUp());
    EXPECT_EQ(Display().GetSection(), 3);
    // Both on the line show cel 10, the winner ahead by 2 to 4 pixels, twice.
    HorseRaceTrack& track = Display().Track();
    HorseRaceProp *winner = track.GetHorse(0), *second = track.GetHorse(1);
    EXPECT_EQ(winner->GetCel(), 10);
    EXPECT_EQ(second->GetCel(), 10);
    const int32_t ahead = winner->GetViewX() - second->GetViewX();
    EXPECT_GE(ahead, 4);
    EXPECT_LE(ahead, 8);
    // The winner's nose touches the photo's finishing line (x 430).
    EXPECT_NEAR(PhotoNoseX(0, winner), 430, 1);
    Pass(300);
    EXPECT_EQ(Button(RACE_BUTTON_AGAIN), nullptr);
    Click(Button(RACE_BUTTON_PHOTO));
    ASSERT_TRUE(PassUntil([] {
        zelButton* again = Plane()->FindButton(RACE_BUTTON_AGAIN);
        return again && again->IsVisible();
    }));
    // Horse 1 was second: a win bet on it pays nothing.
    EXPECT_STREQ(Display().GetResultPayoutText(1)->GetText(), "$0.00");
    EXPECT_EQ(Display().GetLastWinnings(), 0);
}

TEST_F(RaceScreens, TheTrackInPictures) {
    Enter();
    Bet(0, "10", HORSE_WIN);
    Bet(3, "25", HORSE_SHOW);
    TypeBet(2, "5");
    Screenshot("race-betting");
    Click(Kind(2, HORSE_PLACE));
    Click(Button(RACE_BUTTON_START));
    ASSERT_TRUE(PassUntil([this] { return Display().GetSection() == 1; }));
    Pass(60);
    Screenshot("race-running");
    ASSERT_TRUE(PassUntil([this] { return Display().GetSection() == 2; }));
    for (int h = 0; h < RACE_HORSES; ++h)
        HoldShortOfTheLine(h, h % 3 == 0 ? 0 : h);
    ASSERT_TRUE(PhotoUp());
    Screenshot("race-photo");
    Click(Button(RACE_BUTTON_PHOTO));
    ASSERT_TRUE(PassUntil([] {
        zelButton* again = Plane()->FindButton(RACE_BUTTON_AGAIN);
        return again && again->IsVisible();
    }));
    Pass(30);
    Screenshot("race-results");
}

// Short of the $2 bet: the out-of-money box comes as the track opens and
// after a race that took the last dollar; a loan puts a bet down, leaving
// goes back to the floor.
class RaceBroke : public racetest::RaceFixture {
protected:
    void PrepareProfile(CasinoPlayer* p) override { p->SetBankroll(Money{1, 50}); }
};

TEST_F(RaceBroke, TheTrackOffersALoanAndAfterTheLastDollarIsLostTheWayOut) {
    Enter();
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_NO_FATAL_FAILURE(AnswerOutOfMoneyBox(CHOICE_TAKE_LOAN));
    EXPECT_EQ(me->GetBankroll(), (Money{2501, 50}));
    ASSERT_NE(Button(RACE_BUTTON_START), nullptr);
    // Up to $1000 on the long shot to win, race after race, until it loses the last dollar.
    for (int race = 0; race < 40 && me->GetBankrollDollars() >= 2; ++race) {
        if (race > 0) RaceAgain();
        const int64_t before = me->GetBankroll().ToCents();
        const int32_t stake = std::min(me->GetBankrollDollars(), 1000);
        int longShot = 0;
        for (int h = 1; h < RACE_HORSES; ++h)
            if (State().horses[h].odds[HORSE_WIN].num > State().horses[longShot].odds[HORSE_WIN].num)
                longShot = h;
        Bet(longShot, std::to_string(stake), HORSE_WIN);
        ASSERT_TRUE(RaceToResults());
        EXPECT_EQ(me->GetBankroll().ToCents(), before + (WonDollars(State()) - stake) * 100);
    }
    ASSERT_LT(me->GetBankrollDollars(), 2);
    EXPECT_EQ(me->GetBankroll().cents, 50);
    Click(Button(RACE_BUTTON_AGAIN));
    ASSERT_NO_FATAL_FAILURE(AnswerOutOfMoneyBox(CHOICE_LEAVE));
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    // Back in, still broke: leaving at once, the cents as they were.
    const Money left = me->GetBankroll();
    Enter();
    ASSERT_NO_FATAL_FAILURE(AnswerOutOfMoneyBox(CHOICE_LEAVE));
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    EXPECT_EQ(me->GetBankroll(), left);
}

TEST(RouletteRaceScreens, ScreenshotsOfTheRaceTrack) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "RaceScreens.TheTrackInPictures", "race",
        {"race-betting.png", "race-running.png", "race-photo.png", "race-results.png"});
}

} // namespace
