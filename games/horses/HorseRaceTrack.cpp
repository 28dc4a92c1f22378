/*
 * Moves five horses through three track sections and decides the order in which they finish.
 * RaceStep looks at the cels the horses reached on earlier ticks, changes section when the first
 * horse comes to the end of its picture, and hands out places at the finish cel. The cyclers do
 * the moving: each asks the model how long the next step lasts. The model's distance and the
 * prop's cel are kept apart and matched again at each change of section. SetUpRace must come
 * before the first RaceStep, and ShowPhotoFinish uses the distances frozen at the winner's
 * crossing.
 */
#include "games/horses/HorseRaceTrack.h"

#include "shell/ShellUtilities.h"

#include <algorithm>
#include <functional>

void HorseRaceProp::Init() {
    zelProp::Init();
    if (m_iSectionLastCel > 0) m_iLastCel = m_iSectionLastCel;
}

// The last cel is written after SetView, so the section's count stands whatever the picture holds.
// With 46 cels the last is 45, and a horse still at cel 80 is pulled back to it.
void HorseRaceProp::SetSection(int32_t picture, int32_t cels) {
    SetView(picture);
    m_iSectionLastCel = std::max(cels - 1, 0);
    m_iLastCel = m_iSectionLastCel;
    if (m_iCel > m_iLastCel) SetCel(m_iLastCel);
}

void CycleHorse::Doit() {
    if (!m_bActive || !m_pClient) return;
    const int32_t next = NextCel();
    // The same cel again means the step's time is not up yet, so the model must not be asked for
    // another step.
    if (next == m_pClient->GetCel()) return;
    if (next == m_iEndCel) {
        m_pClient->SetCel(next);
        CycleDone(); // deletes this cycler
        return;
    }
    // Asked while the horse still shows the cel it is leaving. The prop's id serves as the horse's
    // index in the model.
    if (m_poState) m_pClient->SetCycleSpeed(m_poState->GetStepTicks(m_pClient->GetId()));
    m_pClient->SetCel(next);
}

HorseRaceTrack::HorseRaceTrack(HorseRacingState* state, HorseRaceListener* listener)
    : m_poState(state), m_poListener(listener) {
    if (m_poState) m_poState->SetRaceView(this);
}

// The model's pointer to this view is cleared here, so the state must outlive the track.
HorseRaceTrack::~HorseRaceTrack() {
    if (m_poState) m_poState->SetRaceView(nullptr);
    for (HorseRaceProp*& horse : m_apHorses) {
        delete horse;
        horse = nullptr;
    }
}

void HorseRaceTrack::CreateRaceViews(zelPlane* plane) {
    // A plane updates the prop that joined last first: made from horse 4 down,
    // the horses step in index order on screen as they do headless.
    for (int i = RACE_HORSES - 1; i >= 0; --i) {
        if (!m_apHorses[i]) {
            m_apHorses[i] = new HorseRaceProp;
            if (plane) m_apHorses[i]->SetPlane(plane);
            m_apHorses[i]->SetSection(kRaceHorsePictures[i][0], kRaceSectionCels[0]);
            // The id must equal the index, because CycleHorse passes it to the model to pick the
            // horse.
            m_apHorses[i]->Setup(0, 0, 10 - i, i);
        }
        m_apHorses[i]->Hide();
        m_apHorses[i]->SetPriority(10 - i);
        m_apHorses[i]->SetCel(0);
    }
}

HorseRaceProp* HorseRaceTrack::GetHorse(int h) const {
    return h >= 0 && h < RACE_HORSES ? m_apHorses[h] : nullptr;
}

int32_t HorseRaceTrack::GetHorseCel(int h) const {
    const HorseRaceProp* horse = GetHorse(h);
    return horse ? horse->GetCel() : 0;
}

int32_t HorseRaceTrack::GetHorseCycleSpeed(int h) const {
    const HorseRaceProp* horse = GetHorse(h);
    return horse ? horse->GetCycleSpeed() : RACE_START_CYCLE_SPEED;
}

void HorseRaceTrack::SetHorseView(int h, int section) {
    if (HorseRaceProp* horse = GetHorse(h))
        horse->SetSection(kRaceHorsePictures[h][section], kRaceSectionCels[section]);
}

void HorseRaceTrack::SetHorseCel(int h, int section) {
    HorseRaceProp* horse = GetHorse(h);
    if (!horse || !m_poState) return;
    // Section 1 begins at distance 45 and section 2 at 105: a horse at distance 80 enters section
    // 1 at cel 35, and one at 120 enters section 2 at cel 15.
    const int32_t d = m_poState->horses[h].distance;
    // A horse far behind starts the section at cel 0 and runs ahead of its distance from then on.
    horse->SetCel(section == 0 ? 0 : section == 1 ? d - 45 : d - 105);
}

void HorseRaceTrack::SetUpRace() {
    // Makes whichever horses are missing, which is why the loop below needs no null test.
    CreateRaceViews();
    m_bRunning = false;
    m_bAllHome = false;
    // NextSection counts up first, so -1 leads to section 0. As m_bRunning is already false, the
    // horses get no cyclers until the first RaceStep.
    m_iSection = -1;
    if (m_poState) m_poState->ResetRaceProgress();
    for (HorseRaceProp* horse : m_apHorses) {
        horse->SetCycle(nullptr);
        horse->SetCel(0);
        horse->SetCycleSpeed(RACE_START_CYCLE_SPEED);
    }
    NextSection();
}

// Takes every cycler off before a picture changes, then gives each horse its view, its cel and,
// last, a new cycler that starts from both. The listener hears of the section once all horses
// stand in it.
void HorseRaceTrack::NextSection() {
    ++m_iSection;
    const int section = std::clamp(m_iSection, 0, 2);
    for (int h = 0; h < RACE_HORSES; ++h)
        if (m_apHorses[h]) m_apHorses[h]->SetCycle(nullptr);
    for (int h = 0; h < RACE_HORSES; ++h) {
        HorseRaceProp* horse = m_apHorses[h];
        if (!horse) continue;
        SetHorseView(h, section);
        SetHorseCel(h, section);
        horse->Show();
        if (m_bRunning) horse->SetCycle(new CycleHorse(m_poState));
    }
    if (m_poListener) m_poListener->OnSectionChanged(m_iSection);
}

void HorseRaceTrack::RaceStep() {
    if (!m_poState || m_bAllHome) return;
    m_bRunning = true;
    for (HorseRaceProp* horse : m_apHorses)
        if (horse && !horse->GetCycle()) horse->SetCycle(new CycleHorse(m_poState));
    if (++m_iStandingsTicks >= 10) {
        UpdateStandings();
        m_iStandingsTicks = 0;
    }
    // The first horse at the last cel, 80 in section 0 or 75 in section 1, takes the whole field
    // along. The return matters, since the cels have just been changed.
    if (m_iSection == 0 || m_iSection == 1) {
        const int32_t end = kRaceSectionCels[m_iSection] - 1;
        for (int h = 0; h < RACE_HORSES; ++h)
            if (GetHorseCel(h) == end) {
                NextSection();
                return;
            }
        return;
    }
    if (m_iSection != 2) return;
    HorseRacingState& s = *m_poState;
    int home = 0;
    for (int h = 0; h < RACE_HORSES; ++h) {
        HorseEntry& e = s.horses[h];
        const int32_t cel = GetHorseCel(h);
        // The crossing is tested by equality, so a RaceStep must fall while the horse shows cel
        // 39. The finishPlace test keeps a horse that stays there for several ticks from being
        // placed twice.
        if (cel == RACE_FINISH_CEL && e.finishPlace == -1) {
            // A photo needs a second horse on the finish cel in the same tick as the winner. The
            // distances are copied now because the horses run on to cel 45.
            if (s.photoFinish == 0 && s.lastPlace == -1) {
                for (int k = 0; k < RACE_HORSES; ++k)
                    if (k != h && GetHorseCel(k) == RACE_FINISH_CEL) s.photoFinish = 1;
                if (s.photoFinish)
                    for (int k = 0; k < RACE_HORSES; ++k)
                        s.photoDistances[k] = s.horses[k].distance;
            }
            if (s.lastPlace == -1) {
                // The margins stand as the winner crosses the line.
                for (int k = 0; k < RACE_HORSES; ++k)
                    s.horses[k].margin = k == h ? 0 : std::max(0, e.distance - s.horses[k].distance);
            }
            // lastPlace starts at -1, so the winner gets 0. Horses crossing in the same tick are
            // placed in index order.
            e.finishPlace = ++s.lastPlace;
        }
        if (cel == RACE_HOME_CEL) ++home;
    }
    if (home == RACE_HORSES) {
        m_bAllHome = true;
        m_bRunning = false;
        if (m_poListener) m_poListener->OnAllHome();
    }
}

void HorseRaceTrack::RunTick() {
    RaceStep();
    for (HorseRaceProp* horse : m_apHorses)
        if (horse) horse->Doit();
}

// Finished horses take their places first; the others are matched to the distances sorted
// downwards, and on a tie the lower index leads. Unfinished distances 50, 52, 50, 47, 49 give the
// order 1, 0, 2, 4, 3.
void HorseRaceTrack::GetStandings(int order[RACE_HORSES]) const {
    std::fill(order, order + RACE_HORSES, -1);
    if (!m_poState) return;
    const HorseEntry* e = m_poState->horses;
    for (int h = 0; h < RACE_HORSES; ++h)
        if (e[h].finishPlace >= 0 && e[h].finishPlace < RACE_HORSES) order[e[h].finishPlace] = h;
    int32_t sorted[RACE_HORSES];
    for (int h = 0; h < RACE_HORSES; ++h)
        sorted[h] = e[h].distance;
    std::sort(sorted, sorted + RACE_HORSES, std::greater<int32_t>());
    for (int h = 0; h < RACE_HORSES; ++h) {
        if (e[h].finishPlace >= 0) continue;
        int slot = -1;
        for (int p = 0; p < RACE_HORSES && slot < 0; ++p)
            if (order[p] == -1 && sorted[p] == e[h].distance) slot = p;
        // A finisher whose cel ran ahead of its distance can hold the slot of
        // this distance: the first free slot then, so every horse is listed.
        for (int p = 0; p < RACE_HORSES && slot < 0; ++p)
            if (order[p] == -1) slot = p;
        if (slot >= 0) order[slot] = h;
    }
}

// Picks a call from the leader's distance. It runs every tenth step, so a leader who passes 23
// between two updates gets no opening call, while the wider ranges can ask for a call more than
// once.
void HorseRaceTrack::UpdateStandings() {
    int order[RACE_HORSES];
    GetStandings(order);
    HorseRaceCall call = RACE_CALL_NONE;
    if (order[0] < 0 || order[1] < 0) return;
    const int32_t d = m_poState->horses[order[0]].distance;
    if (d == 23) {
        call = RACE_CALL_PHRASE;
    } else if (d >= 48 && d <= 52) {
        call = RandomNumber(2) == 0 ? RACE_CALL_FIVE_PART : RACE_CALL_MID_RACE;
    } else if (d >= 108 && d <= 115) {
        call = RACE_CALL_STRETCH;
    } else if (d >= 135 && d <= 142 && m_poState->horses[order[1]].distance == d &&
               !m_poState->neckAndNeckCalled) {
        call = RACE_CALL_NECK_AND_NECK;
    }
    if (m_poListener) m_poListener->OnStandings(order, call);
}

void HorseRaceTrack::ShowPhotoFinish() {
    for (HorseRaceProp* horse : m_apHorses)
        if (horse) horse->SetCycle(nullptr);
    m_iSection = 3;
    if (m_poListener) m_poListener->OnSectionChanged(m_iSection);
    if (!m_poState) return;
    const HorseRacingState& s = *m_poState;
    for (int h = 0; h < RACE_HORSES; ++h) {
        HorseRaceProp* horse = m_apHorses[h];
        if (!horse) continue;
        SetHorseView(h, 3);
        // Distance 144 gives cel 10, the last of the photo's eleven; 138 gives cel 4, and 130
        // gives -4, which hides the horse.
        const int32_t cel = s.photoDistances[h] - 134;
        if (cel < 0) {
            horse->Hide();
        } else {
            horse->SetCel(cel);
            horse->Show();
        }
    }
    // Noses side by side: each tied pair on the line moves left, the later
    // finisher a little further; every pair is taken once in each order.
    for (int i = 0; i < RACE_HORSES; ++i)
        for (int j = 0; j < RACE_HORSES; ++j) {
            HorseRaceProp *a = m_apHorses[i], *b = m_apHorses[j];
            if (i == j || !a || !b || s.photoDistances[i] != s.photoDistances[j] || a->GetCel() != 10 ||
                b->GetCel() != 10 || a->IsHidden() || b->IsHidden())
                continue;
            // Two tied horses meet twice in these loops, so each moves 10 to the left besides the
            // later one's extra; with three tied, each moves 20.
            a->MoveTo(a->GetViewX() - 5, 0);
            b->MoveTo(b->GetViewX() - 5, 0);
            HorseRaceProp* later = s.horses[i].finishPlace > s.horses[j].finishPlace ? a : b;
            later->MoveTo(later->GetViewX() - (2 + RandomNumber(3)), 0);
        }
}
