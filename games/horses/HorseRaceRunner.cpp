/*
 * Drives a race without a screen by ticking the model and the track in a plain loop until the
 * horses are home. When no shell runs, a small stub shell supplies the game clock, and each tick
 * advances it before the track moves the horses. A photo finish is laid out after the loop has
 * ended.
 */
#include "games/horses/HorseRaceRunner.h"

#include "zellib/zelShell.h"

namespace {

// The game clock of a run without a program around it.
class RaceClockShell : public zelShell {
public:
    RaceClockShell() : zelShell(640, 480) {}
    void Advance() { ++m_iGameTime; }
    const char* GetString(int32_t) override { return ""; }
    const char* GetKeyName(int32_t) override { return ""; }
    const char* GetTitle() override { return "%s"; }
    const char* GetQuitText() override { return ""; }
    const char* GetQuitCaption() override { return ""; }
    bool AreSoundEffectsOn() override { return false; }
    int32_t GetMenuItemPicture(int32_t) override { return 0; }
    int32_t GetDropListItemPicture(int32_t) override { return 0; }
    int32_t GetMenuTextFont() override { return 0; }
    int32_t GetMenuHiliteFont() override { return 0; }
    int32_t GetMenuDisabledFont() override { return 0; }
    int32_t GetSubMenuArrowPicture() override { return 0; }
    int32_t GetCheckMarkPicture() override { return 0; }
    uint32_t GetEtchDarkColor() override { return 0; }
    uint32_t GetEtchLightColor() override { return 0; }
};

// A race ends well within this; a longer one means the horses stopped moving.
constexpr int32_t kMaxRaceTicks = 200000;

} // namespace

HorseRaceRunner::HorseRaceRunner() : m_oState(&m_oHost), m_oTrack(&m_oState) {
    if (!g_poShell) m_poOwnShell = std::make_unique<RaceClockShell>();
    m_oTrack.CreateRaceViews();
}

// Defined here, where zelShell is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
HorseRaceRunner::~HorseRaceRunner() = default;

void HorseRaceRunner::NewRace() {
    m_oState.ResetRace();
    for (int h = 0; h < RACE_HORSES; ++h) {
        m_oHost.betTexts[h].clear();
        m_oHost.checkedKind[h] = -1;
    }
}

void HorseRaceRunner::Tick() {
    // With an outside shell this pointer is null and the clock is left to that shell. The own
    // clock moves first, so this tick's cyclers see the new time.
    if (auto* own = static_cast<RaceClockShell*>(m_poOwnShell.get())) own->Advance();
    m_oTrack.RunTick();
}

int32_t HorseRaceRunner::RunRace() {
    m_oState.surgeCalled = 0;
    m_oTrack.SetUpRace();
    int32_t ticks = 0;
    // The cap ends a race whose horses stopped; the answer is then kMaxRaceTicks and IsAllHome
    // stays false.
    while (!m_oTrack.IsAllHome() && ticks < kMaxRaceTicks) {
        Tick();
        ++ticks;
    }
    if (m_oState.photoFinish) m_oTrack.ShowPhotoFinish();
    return ticks;
}
