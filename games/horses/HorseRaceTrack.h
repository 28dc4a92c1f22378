// The race's running: the five race horses, each a prop stepping through its
// picture of the current section of the track with a CycleHorse, the change
// of section, the finishing order and margins, the photo-finish test, the
// standings and the race calls they give. The race screen draws around it and
// runs RaceStep from its room script once a tick; headless runs call RunTick.
#pragma once
#include "data/DataIds.h"
#include "games/horses/HorseRacingState.h"
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"

#include <cstdint>

class zelPlane;

constexpr int RACE_SECTIONS = 4; // start, middle, home stretch, photo finish
// Cels of each section's pictures: the race logic depends on them, so a horse
// steps through these whatever picture it shows.
constexpr int32_t kRaceSectionCels[RACE_SECTIONS] = {81, 76, 46, 11};
constexpr int32_t kRaceHorsePictures[RACE_HORSES][RACE_SECTIONS] = {
    {PIC_RACE_HORSE_0_START, PIC_RACE_HORSE_0_MIDDLE, PIC_RACE_HORSE_0_HOME, PIC_RACE_HORSE_0_PHOTO},
    {PIC_RACE_HORSE_1_START, PIC_RACE_HORSE_1_MIDDLE, PIC_RACE_HORSE_1_HOME, PIC_RACE_HORSE_1_PHOTO},
    {PIC_RACE_HORSE_2_START, PIC_RACE_HORSE_2_MIDDLE, PIC_RACE_HORSE_2_HOME, PIC_RACE_HORSE_2_PHOTO},
    {PIC_RACE_HORSE_3_START, PIC_RACE_HORSE_3_MIDDLE, PIC_RACE_HORSE_3_HOME, PIC_RACE_HORSE_3_PHOTO},
    {PIC_RACE_HORSE_4_START, PIC_RACE_HORSE_4_MIDDLE, PIC_RACE_HORSE_4_HOME, PIC_RACE_HORSE_4_PHOTO}};
constexpr int32_t RACE_FINISH_CEL = 39; // of section 2: distance 144
constexpr int32_t RACE_HOME_CEL = 45;   // the end of the track
constexpr int32_t RACE_START_CYCLE_SPEED = 4;

// A race horse: a prop whose last cel is its section's, with its picture or without.
class HorseRaceProp : public zelProp {
public:
    void Init() override;
    void SetSection(int32_t picture, int32_t cels);

private:
    int32_t m_iSectionLastCel = 0;
};

// Runs a horse's cels forward to the end of its picture; every advance but
// the last counts a step, whose length the model decides.
class CycleHorse : public zelCycleForwardToEnd {
public:
    explicit CycleHorse(HorseRacingState* state) : m_poState(state) {}
    void Doit() override;

private:
    HorseRacingState* m_poState;
};

// What the announcer is asked at a standings update.
enum HorseRaceCall : int {
    RACE_CALL_NONE = 0,
    RACE_CALL_PHRASE,       // the leader at 23: first three
    RACE_CALL_FIVE_PART,    // 48-52, half of the time: the whole field
    RACE_CALL_MID_RACE,     // 48-52, the other half: first three
    RACE_CALL_STRETCH,      // 108-115: first three
    RACE_CALL_NECK_AND_NECK // 135-142 with the second level
};

// The race screen's side: it draws the sections, the standings tags and the
// calls. Defaults do nothing, as a headless race needs.
class HorseRaceListener {
public:
    virtual ~HorseRaceListener() = default;
    virtual void OnSectionChanged(int section) { (void)section; }
    // Every tenth step: the horses by place (order[0] leads) and the call for it.
    virtual void OnStandings(const int order[RACE_HORSES], HorseRaceCall call) { (void)order, (void)call; }
    // All five are home: the room script goes on to the photo or the results.
    virtual void OnAllHome() {}
};

class HorseRaceTrack : public HorseRaceView {
public:
    explicit HorseRaceTrack(HorseRacingState* state, HorseRaceListener* listener = nullptr);
    ~HorseRaceTrack() override;
    HorseRaceTrack(const HorseRaceTrack&) = delete;
    HorseRaceTrack& operator=(const HorseRaceTrack&) = delete;

    void SetListener(HorseRaceListener* listener) { m_poListener = listener; }
    // The race horses, made once (hidden, priority 10 - i, id i) on the plane or the shell's.
    void CreateRaceViews(zelPlane* plane = nullptr);
    // A new race: the model's progress reset, every horse at cel 0 with a
    // cycle speed of 4, section 0 without cyclers yet.
    void SetUpRace();
    // The next section's pictures, each horse at its distance less the
    // section's start; with cyclers while the race runs.
    void NextSection();
    // Once a tick while the race runs.
    void RaceStep();
    // Headless: RaceStep, then each horse's update in index order.
    void RunTick();
    bool IsAllHome() const { return m_bAllHome; }
    // Every horse's cycler off; section 3 with each horse at its distance at the
    // winner's crossing less 134 (hidden when below 0), tied noses side by side.
    void ShowPhotoFinish();
    // Horses by place as the board lists them (finished ones by their place).
    void GetStandings(int order[RACE_HORSES]) const;

    int GetRaceSection() const override { return m_iSection; }
    int32_t GetHorseCel(int horse) const override;
    int32_t GetHorseCycleSpeed(int horse) const override;
    HorseRaceProp* GetHorse(int horse) const;
    // Ticks since the standings were last updated; it runs on across races.
    int32_t GetStandingsTicks() const { return m_iStandingsTicks; }

private:
    void SetHorseView(int horse, int section);
    void SetHorseCel(int horse, int section);
    void UpdateStandings();

    HorseRacingState* m_poState;
    HorseRaceListener* m_poListener;
    HorseRaceProp* m_apHorses[RACE_HORSES] = {};
    int m_iSection = -1;
    int32_t m_iStandingsTicks = 0;
    bool m_bRunning = false;
    bool m_bAllHome = false;
};
