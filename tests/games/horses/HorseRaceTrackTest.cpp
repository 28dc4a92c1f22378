// The race's running: sections, the finishing order and margins, the photo
// finish, the standings, a surge and the stepping of the horses' cyclers,
// headless and through a room's main loop as the race screen runs it.
#include "games/horses/HorseRaceRunner.h"

#include "shell/ShellUtilities.h"
#include "tests/engine/EngineTestSupport.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Calls : HorseRacingHost {
    int surges = 0, surgeHorse = -1;
    std::string GetBetText(int) override { return {}; }
    void SetBetText(int, const std::string&) override {}
    bool IsBetKindChecked(int, int) override { return false; }
    int32_t GetBankrollDollars() override { return 0; }
    void PayPlayer(const Money&) override {}
    void SpeakSurge(int horse) override { ++surges, surgeHorse = horse; }
};

struct HorseRaceTrackTest : ::testing::Test {
    Random random{5};
    ScopedRandomSource source{&random};
    HorseRaceRunner runner;
    HorseRacingState& state = runner.State();
    HorseRaceTrack& track = runner.Track();

    void SetUp() override {
        runner.NewRace();
        track.SetUpRace();
    }
    // Every horse at a distance, shown at the cel the current section gives it.
    void Place(std::initializer_list<int32_t> distances) {
        int h = 0;
        const int start = track.GetRaceSection() == 1 ? 45 : track.GetRaceSection() == 2 ? 105 : 0;
        for (int32_t d : distances) {
            state.horses[h].distance = d;
            track.GetHorse(h++)->SetCel(d - start);
        }
    }
    void ToSection(int section) {
        while (track.GetRaceSection() < section)
            track.NextSection();
    }
};

} // namespace

TEST_F(HorseRaceTrackTest, EveryRaceStartsAtCelZeroWithCycleSpeedFour) {
    runner.RunRace();
    runner.NewRace();
    track.SetUpRace();
    for (int h = 0; h < RACE_HORSES; ++h) {
        EXPECT_EQ(track.GetHorseCel(h), 0);
        EXPECT_EQ(track.GetHorseCycleSpeed(h), 4);
        EXPECT_EQ(track.GetHorse(h)->GetLastCel(), 80);
        EXPECT_EQ(track.GetHorse(h)->GetCycle(), nullptr); // the first tick gives the cyclers
    }
    EXPECT_EQ(track.GetRaceSection(), 0);
    runner.Tick();
    for (int h = 0; h < RACE_HORSES; ++h)
        EXPECT_NE(track.GetHorse(h)->GetCycle(), nullptr);
    // A new cycler's first step comes one cycle speed after it was made.
    for (int t = 1; t < 4; ++t) {
        runner.Tick();
        EXPECT_EQ(track.GetHorseCel(0), 0) << t;
    }
    runner.Tick();
    for (int h = 0; h < RACE_HORSES; ++h) {
        EXPECT_EQ(track.GetHorseCel(h), 1);
        EXPECT_EQ(state.horses[h].distance, 1); // in the start section the cel is the distance
    }
}

TEST_F(HorseRaceTrackTest, SectionsBeginAtTheLeadersEnd) {
    Place({79, 40, 43, 60, 44});
    track.GetHorse(0)->SetCel(80); // the leader arrives at the end of its picture
    track.RaceStep();
    ASSERT_EQ(track.GetRaceSection(), 1);
    EXPECT_EQ(track.GetHorseCel(0), 34);
    EXPECT_EQ(track.GetHorseCel(1), 0); // 36 or more behind: clamped to cel 0
    EXPECT_EQ(track.GetHorseCel(3), 15);
    EXPECT_EQ(track.GetHorse(0)->GetLastCel(), 75);
    for (int h = 0; h < RACE_HORSES; ++h)
        EXPECT_NE(track.GetHorse(h)->GetCycle(), nullptr);
    Place({119, 110, 100, 90, 118});
    track.GetHorse(2)->SetCel(75);
    track.RaceStep();
    ASSERT_EQ(track.GetRaceSection(), 2);
    EXPECT_EQ(track.GetHorseCel(0), 14);
    EXPECT_EQ(track.GetHorseCel(3), 0);
    EXPECT_EQ(track.GetHorse(2)->GetLastCel(), 45);
}

TEST_F(HorseRaceTrackTest, TheSameTickFinishIsAPhoto) {
    ToSection(2);
    track.RaceStep();
    Place({144, 140, 144, 130, 141});
    track.RaceStep();
    EXPECT_EQ(state.horses[0].finishPlace, 0); // the lower index first
    EXPECT_EQ(state.horses[2].finishPlace, 1);
    EXPECT_EQ(state.photoFinish, 1);
    EXPECT_EQ(state.photoDistances[4], 141);
    const int32_t margins[RACE_HORSES] = {0, 4, 0, 14, 3};
    for (int h = 0; h < RACE_HORSES; ++h)
        EXPECT_EQ(state.horses[h].margin, margins[h]) << h;
    // The photo: both on the line at cel 10, the winner ahead by 2 to 4
    // pixels twice; the horses further back at their cels, or not shown.
    const int32_t x0 = track.GetHorse(0)->GetViewX();
    track.ShowPhotoFinish();
    EXPECT_EQ(track.GetRaceSection(), 3);
    EXPECT_EQ(track.GetHorseCel(0), 10);
    EXPECT_EQ(track.GetHorseCel(2), 10);
    EXPECT_EQ(track.GetHorseCel(1), 6);
    EXPECT_TRUE(track.GetHorse(3)->IsHidden()); // 130 - 134 < 0
    const int32_t ahead = track.GetHorse(0)->GetViewX() - track.GetHorse(2)->GetViewX();
    EXPECT_GE(ahead, 4);
    EXPECT_LE(ahead, 8);
    EXPECT_EQ(track.GetHorse(0)->GetViewX(), x0 - 10); // 5 pixels, once in each order
    for (int h = 0; h < RACE_HORSES; ++h)
        EXPECT_EQ(track.GetHorse(h)->GetCycle(), nullptr);
}

TEST_F(HorseRaceTrackTest, OneTickLaterIsNoPhoto) {
    ToSection(2);
    Place({144, 143, 120, 130, 100});
    track.RaceStep();
    Place({145, 144, 121, 131, 101});
    track.RaceStep();
    EXPECT_EQ(state.photoFinish, 0);
    EXPECT_EQ(state.horses[1].finishPlace, 1);
    EXPECT_EQ(state.horses[1].margin, 1);
    // Margins stand as the winner crossed: the later third can show less than the second.
    Place({150, 150, 143, 144, 102});
    track.RaceStep();
    EXPECT_EQ(state.horses[3].finishPlace, 2);
    EXPECT_EQ(state.horses[3].margin, 14);
    EXPECT_EQ(state.horses[2].margin, 24);
    EXPECT_EQ(state.photoDistances[0], -1);
}

TEST_F(HorseRaceTrackTest, TheRaceEndsWhenTheSlowestIsHome) {
    ToSection(2);
    track.RaceStep();
    Place({144, 144, 144, 144, 130});
    track.RaceStep();
    Place({150, 150, 150, 150, 140});
    for (int h = 0; h < 4; ++h)
        track.GetHorse(h)->SetCel(45);
    track.RaceStep();
    EXPECT_FALSE(track.IsAllHome());
    // A horse home keeps stepping: a fresh cycler each time, the cel stays 45.
    const int32_t before = state.horses[0].distance;
    for (int t = 0; t < 400 && !track.IsAllHome(); ++t)
        runner.Tick();
    EXPECT_TRUE(track.IsAllHome());
    EXPECT_GT(state.horses[0].distance, before + 5);
    EXPECT_EQ(track.GetHorseCel(0), 45);
    EXPECT_EQ(state.horses[4].finishPlace, 4);
    std::set<int32_t> places;
    for (const HorseEntry& e : state.horses)
        places.insert(e.finishPlace);
    EXPECT_EQ(places, (std::set<int32_t>{0, 1, 2, 3, 4}));
}

TEST_F(HorseRaceTrackTest, TheStandingsListEveryHorseOnce) {
    int order[RACE_HORSES];
    Place({30, 50, 40, 50, 10});
    track.GetStandings(order);
    EXPECT_EQ(std::vector<int>(order, order + 5), (std::vector<int>{1, 3, 2, 0, 4}));
    // A finisher and a runner at one distance, and a finisher whose cel ran ahead
    // of its distance behind a runner still short of the line.
    state.horses[0].finishPlace = 0;
    state.horses[0].distance = 140;
    state.horses[1].distance = 143;
    state.horses[2].distance = 140;
    track.GetStandings(order);
    EXPECT_EQ(std::set<int>(order, order + 5), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(order[0], 0);
}

TEST_F(HorseRaceTrackTest, ASurgeRunsTheMiddleAtFourTicks) {
    Calls calls;
    state.SetHost(&calls);
    for (HorseEntry& e : state.horses)
        e.surges = 0;
    state.horses[3].surges = 1;
    int steps = 0;
    int32_t lastDistance = -1;
    while (!track.IsAllHome()) {
        runner.Tick();
        if (track.GetRaceSection() == 1 && state.horses[3].distance != lastDistance) {
            if (lastDistance >= 0) {
                EXPECT_EQ(track.GetHorseCycleSpeed(3), 4) << "at " << state.horses[3].distance;
            }
            lastDistance = state.horses[3].distance;
            ++steps;
        }
    }
    EXPECT_GT(steps, 30);
    EXPECT_EQ(calls.surges, 1);
    EXPECT_EQ(calls.surgeHorse, 3);
}

namespace {

// The race screen's way: the room script runs RaceStep, then the plane runs the horses.
class RaceRoom : public zelRoom {
public:
    RaceRoom() : track(&state) {}
    void Init() override {
        zelRoom::Init();
        state.ResetRace();
        track.SetUpRace();
    }
    void Doit() override {
        track.RaceStep();
        zelRoom::Doit();
    }
    HorseRacingState state;
    HorseRaceTrack track;
};

class StillRoom : public zelRoom {
public:
    void Doit() override {}
};

class HorseRaceScreenTest : public zeltest::EngineTest {};

} // namespace

TEST_F(HorseRaceScreenTest, TheScreensLoopRunsTheSameRaceAsAHeadlessRun) {
    struct Result {
        int32_t place[RACE_HORSES], margin[RACE_HORSES], distance[RACE_HORSES];
        uint8_t photo;
    };
    auto result = [](const HorseRacingState& s) {
        Result r{};
        for (int h = 0; h < RACE_HORSES; ++h) {
            r.place[h] = s.horses[h].finishPlace;
            r.margin[h] = s.horses[h].margin;
            r.distance[h] = s.horses[h].distance;
        }
        r.photo = s.photoFinish;
        return r;
    };
    for (uint32_t seed : {11u, 12u, 13u}) {
        Result screen{}, headless{};
        {
            Random r(seed);
            ScopedRandomSource source(&r);
            RaceRoom* room = nullptr;
            shell->roomFactory = [&](int32_t) { return room = new RaceRoom; };
            StartRoom(1);
            ASSERT_NE(room, nullptr);
            for (int t = 0; t < 20000 && !room->track.IsAllHome(); ++t)
                Pass(1);
            ASSERT_TRUE(room->track.IsAllHome());
            screen = result(room->state);
            // A room that runs no plane: the loop only keeps the clock.
            shell->roomFactory = [](int32_t) { return new StillRoom; };
            shell->SetNewRoom(2);
            Pass(1);
        }
        {
            // The same seed without a screen; the shell's clock is passed by hand.
            Random r(seed);
            ScopedRandomSource source(&r);
            HorseRacingState state;
            HorseRaceTrack track(&state);
            state.ResetRace();
            track.SetUpRace();
            for (int t = 0; t < 20000 && !track.IsAllHome(); ++t) {
                timer->Advance(1);
                shell->Doit();
                track.RunTick();
            }
            headless = result(state);
        }
        EXPECT_EQ(0, memcmp(&screen, &headless, sizeof screen)) << seed;
    }
}
