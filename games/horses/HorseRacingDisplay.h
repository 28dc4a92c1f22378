// The race track's screens in the room's main plane: the betting screen (the
// odds board, a bet box and three bet-kind buttons per horse, the totals, the
// start and clear buttons), the race over three stretches of track with the
// standings board and the photo finish, and the results with the first three's
// banners, the margins and what each bet paid. The horses' running is the
// race track's (HorseRaceTrack); this draws around it.
#pragma once
#include "games/horses/HorseRaceTrack.h"
#include "games/horses/HorseRacingState.h"
#include "zellib/zelEditBox.h"

#include <cstdint>

class zelButton;
class zelProp;
class zelText;
class zelView;
class HorseAnnouncer;
class HorseAnnouncerHost;

// Ids of the screens' controls.
enum : int32_t {
    RACE_BUTTON_START = 0,
    RACE_BUTTON_CLEAR = 1,
    RACE_BUTTON_PHOTO = 2,
    RACE_BUTTON_LEAVE = 3,
    RACE_BUTTON_AGAIN = 4,
    RACE_FIRST_KIND_BUTTON = 5, // 5 + 3 x horse + kind, in group horse
    RACE_FIRST_BET_BOX = 20,    // 20 + horse
};

// A horse's bet box: whole dollars up to 1000, Tab and Shift+Tab between the
// rows, and only the focused box shows its caret and takes keys.
class HorseRacingBetEditBox : public zelEditBox {
public:
    HorseRacingBetEditBox();
    bool WantsEvent(zelEvent* event) override;
    // The whole box takes the click, its top strip and border as well.
    bool OnMe(zelEvent* event) override;
    void OnMouseDown(zelEvent* event) override;
    void OnKeyDown(zelEvent* event) override;
    bool AcceptsKey(zelEvent* event) override;
    bool HasKeyFocus() const override;
};

class HorseRacingDisplay : public HorseRaceListener {
public:
    HorseRacingDisplay(HorseRacingState* state, HorseAnnouncerHost* announcerHost);
    ~HorseRacingDisplay() override;
    HorseRacingDisplay(const HorseRacingDisplay&) = delete;
    HorseRacingDisplay& operator=(const HorseRacingDisplay&) = delete;

    // The window's title, the announcer and the betting screen.
    void Init();

    // ---- the betting screen
    void ShowBettingScreen();
    void CreateBettingControls();
    void DeleteBettingControls();
    void ShowOddsBoard();
    void RefreshHorseBet(int horse);
    void RefreshAllHorseBets();
    void RefreshPayoutTotal();
    void RefreshBetTotal();
    void RefreshBetTypeWarning();
    void ClearBetTexts();
    // The horse's bet box, kind button and tag.
    HorseRacingBetEditBox* GetBetBox(int horse) const;
    std::string GetBetText(int horse) const;
    void SetBetText(int horse, const std::string& text);
    bool IsBetKindChecked(int horse, int kind) const;
    void ClearBetKinds(int horse);
    void MarkHorseBet(int horse);

    // ---- the race and the results
    void CreateRaceViews();
    // Room script state 2: the race screen, and the start.
    void OnRaceStart();
    void SetUpRace();
    // Room script state 3, once a tick.
    void RaceStep();
    void ShowPhotoFinish();
    // Room script state 5: the results; the script then waits for a button.
    void FinishRace();
    void ShowResults();
    void HideRace();
    void HideResults();

    // HorseRaceListener
    void OnSectionChanged(int section) override;
    void OnStandings(const int order[RACE_HORSES], HorseRaceCall call) override;
    void OnAllHome() override;

    HorseRaceTrack& Track() { return m_oTrack; }
    HorseAnnouncer* GetAnnouncer() const { return m_poAnnouncer; }
    int GetSection() const { return m_oTrack.GetRaceSection(); }
    zelView* GetStandingTag(int horse) const;
    zelView* GetBetToken(int horse) const;
    zelText* GetOddsText(int horse, int kind) const;
    zelText* GetBetOddsText(int horse) const;
    zelText* GetBetPayoutText(int horse) const;
    zelText* GetTotalBetText() const { return m_poTotalBetText; }
    zelText* GetTotalPayoutText() const { return m_poTotalPayoutText; }
    zelProp* GetBetTypeWarning() const { return m_poBetTypeWarning; }
    zelView* GetPlaceBanner(int k) const { return k >= 0 && k < 3 ? m_apPlaceBanners[k] : nullptr; }
    zelView* GetResultHorse(int horse) const;
    zelText* GetResultMarginText(int horse) const;
    zelText* GetResultPayoutText(int horse) const;
    // What the results credited, once per race.
    int32_t GetLastWinnings() const { return m_iLastWinnings; }

private:
    HorseRacingState* m_poState;
    HorseRaceTrack m_oTrack;
    HorseAnnouncerHost* m_poAnnouncerHost;
    HorseAnnouncer* m_poAnnouncer = nullptr;
    zelView* m_apBetTokens[RACE_HORSES] = {};
    zelText* m_apOddsTexts[RACE_HORSES * 3] = {};
    zelText* m_apBetOddsTexts[RACE_HORSES] = {};
    zelText* m_apBetPayoutTexts[RACE_HORSES] = {};
    zelText* m_poTotalBetText = nullptr;
    zelText* m_poTotalPayoutText = nullptr;
    zelProp* m_poBetTypeWarning = nullptr;
    zelProp* m_poBettingAnimation = nullptr;
    zelView* m_poTrackOverlay = nullptr;
    zelView* m_poRaceBackdrop = nullptr;
    zelView* m_apStandingTags[RACE_HORSES] = {};
    zelView* m_apResultHorses[RACE_HORSES] = {};
    zelText* m_apResultMarginTexts[RACE_HORSES] = {};
    zelText* m_apResultPayoutTexts[RACE_HORSES] = {};
    zelView* m_apPlaceBanners[3] = {};
    zelProp* m_poWinnersCircle = nullptr;
    zelView* m_apResultDecorations[2] = {};
    int32_t m_iLastWinnings = 0;
};
