// What the roulette table shows: the 161 invisible spots that take the
// clicks, one chip of the seat's colour per seat and spot with money on it,
// the seats' colour badges, the croupier's wave and rake, the markers on the
// winning spots, the lost chips sliding to the croupier and the won ones to
// their owners, the result plaques and the repeat-bets menu item; and the
// spin: the close-up of the wheel with the ball running round it, the board
// of the last 26 numbers and the ball spiralling onto the number's spot.
#pragma once
#include "casino/BetAreaDisplay.h"
#include "casino/CasinoDealer.h"
#include "games/roulette/RouletteState.h"
#include "zellib/zelObject.h"
#include "zellib/zelScript.h"
#include "zellib/zelView.h"

#include <cstdint>

class zelActor;
class zelProp;

struct RoulettePoint {
    int32_t x, y;
};
// Where each spot's chips sit and the ball lands, in screen pixels.
extern const RoulettePoint kRouletteSpotPositions[ROULETTE_SPOTS];
// The chips' and badges' colour of each seat: cels 3 x colour to 3 x colour + 2.
extern const int32_t kRouletteSeatColours[ROULETTE_SEATS];
// Each seat's chip lies this far from the spot's point (before the chip's own -10, -10).
extern const RoulettePoint kRouletteSeatOffsets[ROULETTE_SEATS];

// The close-up: a frame every 4 ticks, the ball's sound from frame 45.
constexpr int32_t ROULETTE_SPIN_SOUND_STEP = 45;
constexpr int32_t ROULETTE_SPIN_TICKS = 2;
// The history board: 13 tiles a row, 25 apart; rows 17 apart.
constexpr int32_t ROULETTE_HISTORY_ROW = 13;

class RouletteBetArea : public BetAreaDisplay {
public:
    explicit RouletteBetArea(int spot) : m_iSpot(spot) {}
    ~RouletteBetArea() override;

    // One chip per seat: the seat's colour, never a stack; none for cents alone.
    void ShowStack(int seat, int part) override;
    int32_t GetChipView() override;
    int32_t GetChipX(int seat, int part) override;
    int32_t GetChipY(int seat, int part) override;
    int32_t GetChipStepX(int seat, int part) override;
    int32_t GetChipStepY(int seat, int part) override;
    int32_t GetTagX(int seat, int part) override { return GetChipX(seat, part) + 10; }
    int32_t GetTagY(int seat, int part) override { return GetChipY(seat, part) - 25; }
    void ShowWinIndicator(int seat);
    void RemoveWinIndicator();
    zelView* GetWinIndicator() const { return m_poWinIndicator; }
    int GetSpot() const { return m_iSpot; }

private:
    int m_iSpot;
    zelView* m_poWinIndicator = nullptr;
};

// The croupier: his voice, the wave that closes the betting and the rake that
// takes the lost chips, which vanish under it at cel 11.
class RouletteDealer : public CasinoDealer {
public:
    void Init() override;
    void OnCelChanged() override;
    void SetAnimationViews(int32_t sweep, int32_t gesture);
    // Both cue the room script at their end (at once without animations).
    void WaveNoMoreBets();
    void SweepLosingBets();
    int32_t GetSweepPicture() const { return m_iSweepPicture; }
    int32_t GetGesturePicture() const { return m_iGesturePicture; }

private:
    void Play(int32_t picture);
    int32_t m_iSweepPicture = 0;
    int32_t m_iGesturePicture = 0;
};

// The close-up's backdrop: a click or a key on it ends the spin at once (the
// number is fixed already; the player only skips the animation).
class RouletteWheelBackground : public zelView {
public:
    void HandleEvent(zelEvent* event) override;
};

// The spin: the wheel turns a frame and the ball runs a cel every 4 ticks,
// 113 frames from the drawn start frame, then the display stops it.
class SpinRouletteWheelScript : public zelScript {
public:
    void ChangeState() override;
};

class RouletteDisplay : public zelObject {
public:
    explicit RouletteDisplay(RouletteState* state);
    ~RouletteDisplay() override;
    RouletteDisplay(const RouletteDisplay&) = delete;
    RouletteDisplay& operator=(const RouletteDisplay&) = delete;

    void SetUpTable();
    void RefreshForStep();
    void RefreshSeats();
    void RedrawAllChips();
    void ShowStack(int spot, int seat, int part);
    void HideStack(int spot, int seat);
    void HideSeatChips(int seat);
    void HideAllChips();
    void UpdateRepeatBetsItem();
    void SweepLostChip(int seat, int spot);
    void FlagWinningSpot(int seat, int spot);
    void ClearTable();
    void ShowSeatResult(int seat);
    bool AreChipsMoving() const;
    // Money of the seat on a spot whose chip is not drawn (hidden while the seats bet).
    bool HasUndrawnChips(int seat) const;

    // ---- the spin
    void StartSpin();
    void StopSpin();
    void LayOutHistory();
    void DropBall();
    // The spin script's steps (states 0, 1 and 2).
    void BeginSpin(zelScript* script);
    void ShowSpinFrame(zelScript* script);
    void NextSpinFrame(zelScript* script);
    // The close-up and the croupier's animations play.
    static bool AnimationsPlay();

    RouletteBetArea* GetBetArea(int spot) const {
        return spot >= 0 && spot < ROULETTE_SPOTS ? m_apBetAreas[spot] : nullptr;
    }
    RouletteDealer* GetDealer() const { return m_poDealer; }
    zelActor* GetBall() const { return m_poBall; }
    zelProp* GetWheel() const { return m_poWheel; }
    zelProp* GetRunningBall() const { return m_poRunningBall; }
    RouletteWheelBackground* GetWheelBackground() const { return m_poWheelBackground; }
    zelView* GetHistoryTile(int i) const { return i >= 0 && i < ROULETTE_HISTORY ? m_apHistory[i] : nullptr; }
    zelView* GetSeatBadge(int seat) const {
        return seat >= 0 && seat < ROULETTE_SEATS ? m_apBadges[seat] : nullptr;
    }
    zelView* GetLayout() const { return m_poLayout; }
    int32_t GetStartFrame() const { return m_iStartFrame; }
    void SetStartFrame(int32_t frame) { m_iStartFrame = frame; }
    int32_t GetWheelFrame() const { return m_iWheelFrame; }
    int32_t GetSpinStep() const { return m_iSpinStep; }

private:
    void PlaceSeatBadge(int seat);
    void SlideChip(zelActor* chip, int32_t x, int32_t y);

    RouletteState* m_poState;
    RouletteWheelBackground* m_poWheelBackground = nullptr;
    RouletteDealer* m_poDealer = nullptr;
    zelActor* m_poBall = nullptr;
    zelProp* m_poWheel = nullptr;
    zelProp* m_poRunningBall = nullptr;
    zelView* m_apHistory[ROULETTE_HISTORY] = {};
    RouletteBetArea* m_apBetAreas[ROULETTE_SPOTS] = {};
    zelView* m_apBadges[ROULETTE_SEATS] = {};
    zelView* m_poLayout = nullptr;
    int32_t m_iStartFrame = 2;
    int32_t m_iWheelFrame = 0;
    int32_t m_iSpinStep = 0;
};
