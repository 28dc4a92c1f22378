// The simulator's common frame: every game registers one subcommand that
// parses its options, plays rounds through the game's real rule classes (or
// enumerates them exactly) and hands back one line of money per kind of bet.
// The frame parses the common options, runs rounds on every core in fixed seed
// streams (so one seed gives one result on any machine), reports progress and
// prints the table.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class Random;

namespace sim {

using Int128 = __int128;

// A wrong command line: the frame prints the message and the game's usage and exits 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The money of one kind of bet, in cents. A simulated line adds one round (or
// decision) at a time and keeps the moments for the standard error of the
// return; an exact line is given its sums.
class BetStats {
public:
    void Add(int64_t wagered, int64_t returned);
    void Merge(const BetStats& other);
    // Exact lines: weighted totals (a count of equally likely cases, or weights).
    void SetExact(Int128 rounds, Int128 wagered, Int128 returned);
    // An exact return that is not a ratio of the sums shown (rare: a closed form).
    void SetExactReturn(long double value) { m_bHasReturn = true, m_dReturn = value; }

    Int128 Rounds() const { return m_iRounds; }
    Int128 Wagered() const { return m_iWagered; }
    Int128 Returned() const { return m_iReturned; }
    bool IsExact() const { return m_bExact; }
    // returned / wagered, 0 when nothing was wagered.
    long double Return() const;
    // 0 for an exact line.
    long double StdErr() const;

private:
    Int128 m_iRounds = 0, m_iWagered = 0, m_iReturned = 0;
    long double m_dWW = 0, m_dRR = 0, m_dWR = 0;
    bool m_bExact = false, m_bHasReturn = false;
    long double m_dReturn = 0;
};

// The lines of a run in the order they were first named.
class Results {
public:
    BetStats& operator[](const std::string& bet);
    void Merge(const Results& other);
    // Further columns after stderr (the same count on every line, named by the game).
    void SetExtra(const std::string& bet, std::vector<std::string> values);

    struct Line {
        std::string bet;
        BetStats stats;
        std::vector<std::string> extra;
    };
    const std::vector<Line>& Lines() const { return m_aLines; }
    const Line* Find(const std::string& bet) const;

private:
    std::vector<Line> m_aLines;
};

// The options after the game's name. Each Take... removes what it reads;
// Finish refuses whatever is left.
class Args {
public:
    explicit Args(std::vector<std::string> args) : m_aArgs(std::move(args)) {}
    bool Flag(const std::string& name);
    bool Has(const std::string& name) const;
    int64_t Int(const std::string& name, int64_t fallback, int64_t lo, int64_t hi);
    double Double(const std::string& name, double fallback, double lo, double hi);
    std::string String(const std::string& name, const std::string& fallback);
    // One of the choices; a value outside them is a usage error.
    std::string Choice(const std::string& name, const std::vector<std::string>& choices,
                       const std::string& fallback);
    // Whole dollars and cents ("60", "10.50") to cents.
    int64_t Cents(const std::string& name, int64_t fallback, int64_t lo, int64_t hi);
    void Finish() const;

private:
    bool Take(const std::string& name, std::string* value);
    std::vector<std::string> m_aArgs;
};

// What every game gets: the common options and its own.
struct Context {
    std::string game;
    int64_t rounds = 0;       // --rounds, or the game's default
    bool roundsGiven = false; // --rounds was on the command line
    uint32_t seed = 1;        // --seed
    bool exact = false;       // --exact
    Args args{{}};
    int threads = 1; // workers for RunRounds
};

// One worker's share of a run: its own generator (installed as the thread's
// random source while the body runs), its rounds and its results.
// Aligned to a cache line so that workers counting in neighbouring streams do
// not share one.
class alignas(64) Stream {
public:
    int index = 0;
    uint32_t seed = 0;
    int64_t rounds = 0;
    Random* random = nullptr;
    Results results;
    // Counts rounds for the progress line; call once a round or in batches.
    // The shared total is touched once per batch: one atomic add a round
    // keeps every worker's core waiting on the same cache line.
    void Done(int64_t n = 1) {
        m_iPending += n;
        if (m_iPending >= kProgressBatch) Flush();
    }
    void Flush() {
        if (m_iPending == 0) return;
        m_poCounter->fetch_add(m_iPending, std::memory_order_relaxed);
        m_iPending = 0;
    }

private:
    static constexpr int64_t kProgressBatch = 4096;
    friend Results RunRounds(const Context&, const std::function<void(Stream&)>&, int64_t);
    std::atomic<int64_t>* m_poCounter = nullptr;
    int64_t m_iPending = 0;
};

// Plays ctx.rounds rounds in a fixed number of seed streams over ctx.threads
// workers and merges the streams' results in stream order. The body plays
// stream.rounds rounds. `streams` is fixed by the game (not by the machine) so
// that a seed always gives the same result.
Results RunRounds(const Context& ctx, const std::function<void(Stream&)>& body, int64_t streams = 64);

// Work of known size that is not rounds (an exact enumeration split into
// parts): runs body(part) for parts 0..count-1 on every core, progress shown.
void RunParts(const Context& ctx, int64_t count, const std::function<void(int64_t part)>& body,
              const char* unit = "parts");

// The seed of stream i of a run with seed s: spread by a 64-bit mix.
uint32_t StreamSeed(uint32_t seed, int64_t stream);

// A game's subcommand. `run` fills results (or throws UsageError) and answers
// the exit status (0, or 1 when the game found something wrong).
struct Game {
    const char* name;
    const char* summary;
    const char* usage; // the game's own options, one per line
    std::function<int(Context&, Results&)> run;
    int64_t defaultRounds = 1000000;
    bool hasExact = false;
    // Further column names after stderr, if the game has any.
    std::vector<std::string> extraColumns;
};

// Registers a subcommand from a static object in the tool's own sources.
struct Registrar {
    explicit Registrar(Game game);
};
const std::vector<Game>& Games();

// The table as the tool prints it.
std::string FormatResults(const Results& results, const std::vector<std::string>& extraColumns = {});
std::string Int128ToString(Int128 v);

// Runs the tool (for main and for tests): answers the exit status, writes the
// table to out and progress and messages to err.
int Main(const std::vector<std::string>& argv, std::string* out, std::string* err);

} // namespace sim
