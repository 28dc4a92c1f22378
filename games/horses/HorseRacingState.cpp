/*
 * Turns chance, the drawn odds and the player's bet boxes into a race and its payouts. ResetRace
 * draws the odds, OnButton takes the bets through PlaceBets, GetStepTicks paces the horses step by
 * step, and CreditWinnings pays what PlaceBets fixed at the start. They share the horses array,
 * while canLeave and winningsPaid tell whether betting is open and whether the money has gone out.
 * Finishing places must be filled in before winnings are credited, since a horse without one pays
 * nothing.
 */
#include "games/horses/HorseRacingState.h"

#include "data/DataIds.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Win odds for the five draws, as base plus 0 to spread minus 1: 3, then 3-6, 4-8, 7-11 and 7-19.
// Each row goes to a random horse, so the favourite's number changes from race to race.
constexpr int32_t kOddsBase[RACE_HORSES] = {3, 3, 4, 7, 7};
constexpr int32_t kOddsSpread[RACE_HORSES] = {1, 4, 5, 5, 13};
// Keeps one payout within int32_t. Five of them together can still exceed it, so CreditWinnings
// sums in 64 bits and clamps.
constexpr int32_t kPayoutLimit = 1000000000;

bool ValidHorse(int h) {
    return h >= 0 && h < RACE_HORSES;
}

// A bet box's whole dollars: a number, or 0 for an empty or unreadable text.
int32_t ParseAmount(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    // Reading stops at the first character that is no digit, so "12abc" counts as 12, while a
    // negative amount counts as 0.
    const long long v = strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || v <= 0) return 0;
    return int32_t(std::min<long long>(v, INT32_MAX));
}

} // namespace

void HorseRacingState::ShowOutOfMoneyWhenBroke() {
    if (m_poHost && m_poHost->GetBankrollDollars() < 2) m_poHost->ShowOutOfMoneyDialog();
}

void HorseRacingState::ResetRace() {
    neckAndNeckCalled = 0;
    surgeCalled = 0;
    // Cleared before GenerateOdds, which takes a zero win number as not yet drawn; with the old
    // odds still in place its search for a free horse would never end.
    for (HorseEntry& h : horses)
        h = HorseEntry{};
    GenerateOdds();
    canLeave = 1;
    winningsPaid = 0;
    ShowOutOfMoneyWhenBroke();
}

void HorseRacingState::GenerateOdds() {
    for (int i = 0; i < RACE_HORSES; ++i) {
        int h = 0;
        do
            h = RandomNumber(RACE_HORSES);
        while (horses[h].odds[0].num != 0);
        HorseOdds* o = horses[h].odds;
        const int32_t w = kOddsBase[i] + RandomNumber(kOddsSpread[i]);
        o[0] = {w, 1};
        o[1] = o[2] = {0, 1};
        if (w == 3) {
            o[1].num = 2;
        } else if (w <= 5) {
            o[1].num = 2 + RandomNumber(2);
            o[2].num = 2 + RandomNumber(2);
            if (o[2].num == 3) o[2].den = 2;
        } else {
            // Longer odds allow a bigger cut from win to place: win 7 gives place 3 to 5, win 19
            // gives 10 to 17. Where place stays above 2, show lands between 2 and place minus 1.
            const int32_t drop = w <= 10 ? 3 : w <= 14 ? 5 : 8;
            const int32_t showDrop = w <= 10 ? 3 : w <= 14 ? 4 : 5;
            o[1].num = w - 2 - RandomNumber(drop);
            if (o[1].num != 2) {
                const int32_t show = RandomNumber(o[1].num);
                o[2].num = std::max(2, show - RandomNumber(showDrop));
            }
        }
        if (o[1].num == 2) o[2] = {3, 2};
        // A horse paying more to win should not pay less to place (or to show)
        // than a shorter-priced one: mend the draw against every horse drawn so far.
        for (int k = 0; k < RACE_HORSES; ++k) {
            if (k == h || horses[k].odds[0].num == 0) continue;
            HorseOdds* q = horses[k].odds;
            for (int m = 0; m < 2; ++m) {
                if (!(o[m].num > q[m].num && o[m].den == 1 && q[m].den == 1)) continue;
                const bool plain = o[m + 1].den == 1 && q[m + 1].den == 1;
                // A new horse at 8 to win and 3 to place, against one at 7 and 5, swaps the place
                // odds to 5 and 3. An equal pair above 2 lowers the other horse's number instead,
                // by 1 from 3 and by 0 to 2 from more, so it stays at 2 or higher. Odds of 3/2 are
                // skipped, as numerators compare only over the same denominator.
                if (plain && o[m + 1].num < q[m + 1].num) {
                    std::swap(o[m + 1].num, q[m + 1].num);
                } else if (plain && o[m + 1].num == q[m + 1].num && q[m + 1].num > 2) {
                    q[m + 1].num -= q[m + 1].num == 3 ? 1 : RandomNumber(3);
                }
            }
        }
    }
    for (HorseEntry& e : horses)
        for (HorseOdds& o : e.odds)
            if (o.num == o.den && o.num != 1) o = {1, 1};
}

void HorseRacingState::ResetRaceProgress() {
    lastPlace = -1;
    photoFinish = 0;
    std::fill(std::begin(photoDistances), std::end(photoDistances), -1);
    if (RandomNumber(10) == 0) horses[RandomNumber(RACE_HORSES)].surges = 1;
}

int32_t HorseRacingState::GetDistanceBehindLeader(int h) const {
    if (!ValidHorse(h)) return 0;
    int32_t lead = 0;
    for (const HorseEntry& e : horses)
        lead = std::max(lead, e.distance);
    return lead - horses[h].distance;
}

// Fewer ticks mean a faster horse. The step is counted before the gap is measured, so a horse that
// draws level already counts as leading. The win odds are the usual width of the random delay,
// which makes a long shot's pace more erratic.
int32_t HorseRacingState::GetStepTicks(int h) {
    if (!ZEL_ASSERT(ValidHorse(h))) return 12;
    HorseEntry& e = horses[h];
    const int section = Section();
    ++e.distance;
    e.stepRange = e.odds[0].num;
    const int32_t behind = GetDistanceBehindLeader(h);
    if (section == 2 && behind == 0) e.stepRange = RandomNumber(5);
    if ((section == 1 || section == 2) && behind >= 6) e.stepRange = RandomNumber(5);
    int32_t delay = 0;
    if (section == 1 || section == 2) {
        if (e.burstSteps != 0) {
            // A burst or a surge runs at the pace the horse already has.
            --e.burstSteps;
            delay = m_poView ? m_poView->GetHorseCycleSpeed(h) : 4;
        } else if (section == 1) {
            // The flag stays set, so throughout the middle section a spent burst is followed by
            // another at 4 ticks. surgeCalled limits the announcer's call to one a race.
            if (e.surges) {
                if (!surgeCalled) {
                    surgeCalled = 1;
                    if (m_poHost) {
                        m_poHost->StopSpeaking();
                        m_poHost->SpeakSurge(h);
                    }
                }
                e.burstSteps = 20;
                delay = 4;
            } else if (RandomNumber(2) != 0 && behind != 0) {
                delay = 9 + RandomNumber(3);
                e.burstSteps = 10 + RandomNumber(5);
            } else {
                if (behind == 0 && RandomNumber(2) != 0) e.stepRange = 6 + RandomNumber(10);
                // Odds of 3 give 11 to 13 ticks; odds of 19 give 11 to 29 before the limit at the
                // end.
                delay = 11 + RandomNumber(e.stepRange);
            }
        } else if (RandomNumber(2) != 0 && behind >= 6) {
            delay = 9 + RandomNumber(3);
            e.burstSteps = 5 + RandomNumber(5);
        } else {
            delay = 9 + RandomNumber(e.stepRange);
        }
    } else {
        bool early = true;
        for (int i = 0; i < RACE_HORSES && m_poView; ++i)
            early = early && m_poView->GetHorseCel(i) < 35;
        delay = 12 + RandomNumber(early ? 5 : e.stepRange);
    }
    // Not a clamp: a draw above 20 becomes 10 to 15 ticks, so a very slow step turns into a fairly
    // quick one.
    if (delay > 20) delay = 10 + RandomNumber(6);
    return delay;
}

int32_t HorseRacingState::GetBetAmount(int h) {
    return ValidHorse(h) && m_poHost ? ParseAmount(m_poHost->GetBetText(h)) : 0;
}

// Summed in 64 bits, since a single box can already count as INT32_MAX.
int64_t HorseRacingState::GetTotalBet() {
    int64_t total = 0;
    for (int h = 0; h < RACE_HORSES; ++h)
        total += GetBetAmount(h);
    return total;
}

void HorseRacingState::SetBetType(int h, int32_t kind) {
    if (!ValidHorse(h)) return;
    horses[h].betType = kind;
    if (m_poHost) m_poHost->RefreshHorseBet(h);
}

int32_t HorseRacingState::GetBetOddsNum(int h) const {
    if (!ValidHorse(h) || horses[h].betType < HORSE_WIN || horses[h].betType > HORSE_SHOW) return 0;
    return horses[h].odds[horses[h].betType].num;
}

int32_t HorseRacingState::GetBetOddsDen(int h) const {
    if (!ValidHorse(h) || horses[h].betType < HORSE_WIN || horses[h].betType > HORSE_SHOW) return 1;
    return horses[h].odds[horses[h].betType].den;
}

// No bet is recorded and no money taken until the checks have passed, so a refusal leaves the bets
// open for correction.
bool HorseRacingState::PlaceBets() {
    if (!m_poHost) return false;
    // Tidy the boxes: no $0 bets, and $2 is the smallest.
    for (int h = 0; h < RACE_HORSES; ++h) {
        const std::string text = m_poHost->GetBetText(h);
        if (text.empty()) continue;
        const int32_t v = ParseAmount(text);
        if (v == 0) m_poHost->SetBetText(h, "");
        if (v == 1) m_poHost->SetBetText(h, "2");
    }
    m_poHost->RefreshBets();
    const int64_t total = GetTotalBet();
    if (total == 0) {
        m_poHost->ShowMessage(STR_RACE_NO_BET, STR_RACE_NO_BET_CAPTION);
        return false;
    }
    // Also keeps the total within int32_t for the charge at the end.
    if (total > m_poHost->GetBankrollDollars()) {
        m_poHost->ShowMessage(STR_NOT_ENOUGH_MONEY, STR_NOT_ENOUGH_MONEY_CAPTION);
        return false;
    }
    for (int h = 0; h < RACE_HORSES; ++h)
        if (GetBetAmount(h) > 0 && horses[h].betType == HORSE_NO_BET) {
            m_poHost->ShowMessage(STR_RACE_NO_KIND, STR_RACE_NO_KIND_CAPTION);
            return false;
        }
    for (int h = 0; h < RACE_HORSES; ++h) {
        const int32_t amount = GetBetAmount(h);
        if (amount == 0) continue;
        horses[h].betAmount = amount;
        m_poHost->MarkHorseBet(h);
        // Multiplied in 64 bits before dividing: $5 at 3/2 gives 15 / 2 = 7, the half dollar
        // dropped. This is the whole return; the stake is not added to it.
        const int64_t pay = int64_t(amount) * GetBetOddsNum(h) / std::max(1, GetBetOddsDen(h));
        horses[h].payout = int32_t(std::min<int64_t>(pay, kPayoutLimit));
    }
    m_poHost->PayPlayer(Money{-int32_t(total), 0});
    return true;
}

void HorseRacingState::ClearBets() {
    for (int h = 0; h < RACE_HORSES; ++h) {
        // Without a bet kind GetHorseWinnings answers 0, so an old payout left in the entry does
        // no harm.
        SetBetType(h, HORSE_NO_BET);
        horses[h].betAmount = 0;
        if (m_poHost) m_poHost->ClearBetKinds(h);
    }
    if (!m_poHost) return;
    for (int h = 0; h < RACE_HORSES; ++h)
        m_poHost->SetBetText(h, "");
    m_poHost->RefreshBets();
}

int32_t HorseRacingState::GetHorseWinnings(int h) const {
    if (!ValidHorse(h)) return 0;
    const HorseEntry& e = horses[h];
    // Places count from 0 like the bet kinds, so second place (1) pays bets on place (1) and show
    // (2) but not on win (0).
    if (e.betType == HORSE_NO_BET || e.finishPlace < 0 || e.finishPlace > e.betType) return 0;
    return e.payout;
}

bool HorseRacingState::IsRaceDecided() const {
    return std::all_of(std::begin(horses), std::end(horses),
                       [](const HorseEntry& e) { return e.finishPlace >= 0; });
}

int32_t HorseRacingState::CreditWinnings() {
    int64_t sum = 0;
    for (int h = 0; h < RACE_HORSES; ++h)
        sum += GetHorseWinnings(h);
    const int32_t won = int32_t(std::min<int64_t>(sum, INT32_MAX));
    // A second call answers the same sum without paying again.
    if (!winningsPaid && m_poHost) m_poHost->PayPlayer(Money{won, 0});
    winningsPaid = 1;
    canLeave = 1;
    return won;
}

void HorseRacingState::OnButton(int32_t id) {
    if (!m_poHost) return;
    // The betting screen stays up a moment after the start: its buttons count
    // no more, or a second click would take the stake again, clear the placed
    // bets or change their kind.
    const bool betting = id == 0 || id == 1 || (id >= 5 && id <= 19);
    if (betting && !canLeave) return;
    switch (id) {
    case 0:
        if (PlaceBets()) {
            // Shuts the betting buttons above until CreditWinnings or ResetRace sets it again.
            canLeave = 0;
            m_poHost->StartRace();
        } else {
            ShowOutOfMoneyWhenBroke();
        }
        return;
    case 1:
        ClearBets();
        return;
    case 2:
        m_poHost->CueRoomScript();
        return;
    case 3:
        m_poHost->LeaveRoom();
        return;
    case 4:
        m_poHost->CueRoomScript();
        m_poHost->StopSpeaking();
        return;
    default:
        break;
    }
    if (id < 5 || id > 19) return;
    // Three buttons a horse from 5 on: id 12 gives 7 / 3 = horse 2 and 7 % 3 = 1, place.
    const int h = (id - 5) / 3, kind = (id - 5) % 3;
    if (!m_poHost->IsBetKindChecked(h, kind) || horses[h].betType == kind) return;
    if (m_poHost->GetBetText(h) == "1") {
        m_poHost->SetBetText(h, "2");
        m_poHost->RefreshBets();
    }
    SetBetType(h, kind);
    m_poHost->RefreshBetTypeWarning();
}
