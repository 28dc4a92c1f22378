// Video blackjack played headless by a fixed strategy, a round at a time:
// the simulator and the tests play through this. The money of a round is
// counted as the machine moves it: the bet, doubles, splits and the insurance
// cost wagered; the payout, half credits and insurance refunds returned.
#pragma once
#include "games/videoblackjack/VideoBlackjackState.h"

#include <cstdint>

class CasinoPlayer;

enum VideoBlackjackStrategy {
    // Hits below 17 while the hand holds fewer than six cards; never doubles or splits.
    VBP_MIMIC,
    // Basic strategy for one deck, the dealer standing on soft 17, doubling on any
    // two cards, one split, split aces one card each.
    VBP_BASIC,
};

// The action basic strategy takes for the current hand.
enum VideoBlackjackAction { VBA_HIT, VBA_STAND, VBA_DOUBLE, VBA_SPLIT };
VideoBlackjackAction BasicStrategyAction(VideoBlackjackState& state);

class VideoBlackjackPlay : public VideoBlackjackDisplayBase {
public:
    VideoBlackjackPlay(int variant, VideoBlackjackStrategy strategy, bool insurance);
    ~VideoBlackjackPlay() override;

    struct Round {
        int64_t wageredCents = 0;
        int64_t returnedCents = 0;
    };
    // Bets the credits (bought from the bankroll), plays the round to its end
    // and cashes the credits out.
    Round PlayRound(int32_t bet);
    VideoBlackjackState& Machine() { return m_oState; }

    void ShowInsuranceOffer() override { m_bInsuranceAsked = true; }

private:
    CasinoPlayer* m_poPlayer;
    VideoBlackjackState m_oState;
    VideoBlackjackStrategy m_eStrategy;
    bool m_bInsurance;
    bool m_bInsuranceAsked = false;
};
