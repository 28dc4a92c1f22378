// dovra-sim blackjack: one to four computer seats play rounds through the
// table's own state, bets, advice and round order, under the rules written
// into the simulated player's blackjack block. The seats bet the minimum or
// by the count, insure never, always or as a character does, and play the
// advice; the bankroll is restored every round.
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackHost.h"
#include "games/blackjack/BlackjackRound.h"
#include "games/blackjack/BlackjackState.h"
#include "tools/sim/Sim.h"

#include <string>

namespace {

// Plays whole blackjack rounds with computer seats and splits the money into hands and insurance.
// The command line becomes a settings block and a few choices; the table serves these to the
// state, and the round class overrides only how a seat bets and answers the insurance offer. Each
// stream restores the bankrolls, starts a round, steps it to its end, then works out the results
// from the bankroll change and the insurance amounts kept with each seat's hands. The bankrolls
// must be restored before the round starts, since the difference is taken against that fixed
// amount.
enum class Insurance { Never, Always, Character };

struct Options {
    uint8_t block[BLACKJACK_SETTINGS_SIZE] = {};
    int tournamentDecks = 0; // 1 or 2: the tournament's fixed rules
    int seats = 1;
    int32_t minimum = 5, maximum = 1000;
    bool countBets = false;
    Insurance insurance = Insurance::Never;
    int character = 13;
    int32_t bankroll = 1000000;
};

// Refers to the options without copying them, so they must live as long as the table.
class SimTable : public BlackjackTableHost {
public:
    explicit SimTable(const Options& o) : m_oOptions(o) {
        for (int seat = 0; seat < BJ_SEATS; ++seat) {
            CasinoPlayer& p = players[seat];
            p.InitSeat(seat, seat < o.seats ? KIND_COMPUTER : KIND_EMPTY);
            if (seat < o.seats) p.SetCharacter(o.character);
        }
        // The block is copied because GetGameBlock hands out a writable pointer while the options
        // are const and shared by all the streams. Every seat gets this same block.
        for (int i = 0; i < BLACKJACK_SETTINGS_SIZE; ++i)
            m_aBlock[i] = o.block[i];
    }
    CasinoPlayer* GetSeatPlayer(int seat) override {
        return seat >= 0 && seat < BJ_SEATS ? &players[seat] : nullptr;
    }
    int32_t GetMinimumBet() override { return m_oOptions.minimum; }
    int32_t GetMaximumBet() override { return m_oOptions.maximum; }
    uint8_t* GetGameBlock(int) override { return m_aBlock; }
    // The tournament's rules without its race: set up, not yet under way.
    bool IsAnyTournamentMode() override { return m_oOptions.tournamentDecks != 0; }
    int GetTournamentDeckCount() override { return m_oOptions.tournamentDecks; }

    CasinoPlayer players[BJ_SEATS];

private:
    const Options& m_oOptions;
    uint8_t m_aBlock[BLACKJACK_SETTINGS_SIZE];
};

class SimRound : public BlackjackRound {
public:
    SimRound(BlackjackState* state, BlackjackAI* ai, const Options& o)
        : BlackjackRound(state, ai), m_oOptions(o) {}
    int32_t GetBet(int seat) override {
        // Flat betting never asks the AI, so every seat stakes the table minimum whatever its
        // character.
        return m_oOptions.countBets ? AI()->ChooseBet(seat) : State()->GetHost()->GetMinimumBet();
    }
    bool GetInsuranceAnswer(int seat) override {
        switch (m_oOptions.insurance) {
        case Insurance::Always:
            return true;
        case Insurance::Character:
            return AI()->WantsInsurance(seat);
        default:
            return false;
        }
    }

private:
    const Options& m_oOptions;
};

Options ReadOptions(sim::Args& args) {
    Options o;
    // Writes straight into o.block. The order matters: defaults first, then the preset, then the
    // single options, so that each later step overrides the earlier ones.
    BlackjackSettings block(o.block);
    block.WriteDefaults();
    block.ApplyRulePreset(int(args.Int("--preset", 0, 0, BLACKJACK_RULE_PRESETS - 1)));
    // Has is asked first so that a preset's own value stands when the option is absent; the
    // fallback passed to Choice then plays no part.
    if (args.Has("--decks")) {
        const std::string decks = args.Choice("--decks", {"1", "2", "4", "6"}, "4");
        for (int i = 0; i < 4; ++i)
            if (std::to_string(kBlackjackDeckCounts[i]) == decks)
                block.SetByte(BJ_DECK_COUNT_INDEX, uint8_t(i));
    }
    if (args.Has("--penetration"))
        block.SetByte(BJ_PENETRATION, uint8_t(args.Int("--penetration", 80, 10, 80)));
    // The flags work in one direction only: giving one sets its rule, leaving it out keeps what
    // the preset chose.
    if (args.Flag("--h17")) block.SetByte(BJ_DEALER_HITS_SOFT_17, 1);
    if (args.Flag("--no-surrender")) block.SetByte(BJ_NO_SURRENDER, 1);
    if (args.Has("--split-mode")) block.SetByte(BJ_SPLIT_MODE, uint8_t(args.Int("--split-mode", 1, 0, 2)));
    if (args.Flag("--no-das")) block.SetByte(BJ_DOUBLE_AFTER_SPLIT, 0);
    if (args.Flag("--rsa")) block.SetByte(BJ_RESPLIT_ACES, 1);
    if (args.Has("--double-rule"))
        block.SetByte(BJ_DOUBLE_DOWN_RULE, uint8_t(args.Int("--double-rule", 4, 0, 4)));
    if (args.Flag("--no-insurance-offer")) block.SetByte(BJ_INSURANCE, 0);
    // Left at 0, the table reports no tournament and the block's rules are used.
    if (args.Has("--tournament-rules"))
        o.tournamentDecks = std::stoi(args.Choice("--tournament-rules", {"1", "2"}, "2"));
    o.seats = int(args.Int("--seats", 1, 1, BJ_SEATS));
    o.minimum = std::stoi(args.Choice("--minimum", {"5", "10", "25", "100"}, "5"));
    GetTableStakes(o.minimum, &o.minimum, &o.maximum);
    o.countBets = args.Choice("--bet", {"flat", "count"}, "flat") == "count";
    const std::string insurance = args.Choice("--insurance", {"never", "always", "character"}, "never");
    o.insurance = insurance == "always"      ? Insurance::Always
                  : insurance == "character" ? Insurance::Character
                                             : Insurance::Never;
    o.character = int(args.Int("--character", 13, 13, 20));
    // The upper limit of 1,000,000,000 dollars fits in 32 bits, so the cast loses nothing; in
    // cents it would not fit, and the sums below use 64 bits.
    o.bankroll = int32_t(args.Int("--bankroll", 1000000, 1, 1000000000));
    args.Finish();
    return o;
}

int RunBlackjack(sim::Context& ctx, sim::Results& results) {
    const Options o = ReadOptions(ctx.args);
    for (const char* line : {"hand", "insurance", "total"})
        results[line];
    results.Merge(sim::RunRounds(ctx, [&](sim::Stream& s) {
        SimTable table(o);
        BlackjackState state(&table);
        BlackjackAI ai(&state);
        SimRound round(&state, &ai, o);
        // Done once a stream and not once a round, so whatever the state keeps from one round to
        // the next carries over, as at a real table.
        state.InitTable();
        for (const char* line : {"hand", "insurance", "total"})
            s.results[line]; // every line first: references into the table stay valid
        sim::BetStats& hand = s.results["hand"];
        sim::BetStats& insurance = s.results["insurance"];
        sim::BetStats& total = s.results["total"];
        const Money bankroll{o.bankroll, 0};
        for (int64_t r = 0; r < s.rounds; ++r) {
            for (int seat = 0; seat < o.seats; ++seat)
                table.players[seat].SetBankroll(bankroll);
            // The bets as they stand when the deal begins.
            int64_t bets = -1;
            round.StartRound();
            // NoBets ends the loop as well as RoundOver, since a round in which nobody stakes
            // anything has no further steps to play.
            for (BlackjackStep step = round.Step();
                 step != BlackjackStep::RoundOver && step != BlackjackStep::NoBets; step = round.Step())
                if (bets < 0 && (step == BlackjackStep::Shuffle || step == BlackjackStep::Deal)) {
                    // Taken once, at the first shuffle or deal step; the value -1 marks that it
                    // has not happened yet. Reading the base bets this early leaves later doubles
                    // and splits out of the wager, so the return is measured per opening bet.
                    bets = 0;
                    for (int seat = 0; seat < o.seats; ++seat)
                        bets += state.GetBaseBet(seat).ToCents();
                }
            if (bets < 0) bets = 0;
            // The rest of the round's money, seat by seat: the insurance's own
            // stake and return, and what the bankroll shows.
            int64_t net = 0, insured = 0, insuranceBack = 0;
            for (int seat = 0; seat < o.seats; ++seat) {
                const BlackjackSeatHands& h = state.GetSeatHands(seat);
                // The change in bankroll covers everything the seat did in the round, insurance
                // included.
                net += table.players[seat].GetBankroll().ToCents() - bankroll.ToCents();
                insured += h.insuranceStake.ToCents();
                insuranceBack += h.insuranceReturned.ToCents();
            }
            // Takes the insurance result out of the net. Say a 1,000 cent bet loses to a dealer
            // blackjack while 500 of insurance brings back 1,500: net is 0, the insurance gained
            // 1,000, and the hands therefore made -1,000.
            const int64_t handNet = net - (insuranceBack - insured);
            // The return can exceed twice the bet or fall below zero: a 500 cent bet doubled and
            // lost has a net of -1,000 and is entered as 500 wagered, -500 returned.
            hand.Add(bets, bets + handNet);
            // Entered every round, with zeros when nobody insured, so this line counts the same
            // rounds as the others. All seats go into one entry because they play against the same
            // dealer hand and their results are not independent.
            insurance.Add(insured, insuranceBack);
            total.Add(bets + insured, bets + insured + net);
            s.Done();
        }
    }));
    return 0;
}

// The fields are positional: after the function come the default number of rounds and false for
// hasExact, as this game has no enumeration to offer.
sim::Registrar g_oBlackjack{
    sim::Game{"blackjack",
              "computer seats at the blackjack table playing the advice under a player's rules",
              "--preset 0-3            rule preset (default 0), then any of:\n"
              "--decks 1|2|4|6  --penetration 10-80  --h17  --no-surrender  --split-mode 0-2\n"
              "--no-das  --rsa  --double-rule 0-4  --no-insurance-offer  --tournament-rules 1|2\n"
              "--seats 1-4             seats playing (default 1)\n"
              "--minimum 5|10|25|100   table stakes (default 5)\n"
              "--bet flat|count        the minimum, or the characters' count bet (default flat)\n"
              "--insurance never|always|character   (default never; character: as --character 13-20 does)\n"
              "--bankroll D            each seat's bankroll, restored every round (default 1,000,000)",
              RunBlackjack,
              1000000,
              false,
              {}}};

} // namespace
