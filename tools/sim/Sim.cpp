/*
 * Runs casino games for many rounds and prints what their bets returned. Games register
 * themselves; Main finds the one named, takes the common options and leaves the others in the
 * Context for the game's own run function. A game can use RunRounds to spread its rounds over
 * streams, each with its own seed, random source and Results, which are merged in stream order
 * once the workers have ended. FormatResults then turns the merged sums into a tab-separated
 * table. Wrong options travel as UsageError up to Main, which answers with status 2.
 */
#include "tools/sim/Sim.h"

#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace sim {

// ---- money of one bet kind

void BetStats::Add(int64_t wagered, int64_t returned) {
    m_iRounds += 1;
    m_iWagered += wagered;
    m_iReturned += returned;
    // The products are formed in long double, since the square of a large wager could overflow 64
    // bits.
    long double w = wagered, r = returned;
    m_dWW += w * w;
    m_dRR += r * r;
    m_dWR += w * r;
}

// Adds the other's sums, which gives the same statistics as if its rounds had been added here,
// apart from rounding. One exact part makes the whole exact, and a return set in `o` replaces the
// one held here.
void BetStats::Merge(const BetStats& o) {
    m_iRounds += o.m_iRounds;
    m_iWagered += o.m_iWagered;
    m_iReturned += o.m_iReturned;
    m_dWW += o.m_dWW;
    m_dRR += o.m_dRR;
    m_dWR += o.m_dWR;
    m_bExact = m_bExact || o.m_bExact;
    if (o.m_bHasReturn) m_bHasReturn = true, m_dReturn = o.m_dReturn;
}

// Replaces the counts and money sums but leaves the sums of squares alone; StdErr does not read
// them once m_bExact is set.
void BetStats::SetExact(Int128 rounds, Int128 wagered, Int128 returned) {
    m_iRounds = rounds;
    m_iWagered = wagered;
    m_iReturned = returned;
    m_bExact = true;
}

long double BetStats::Return() const {
    // A return that was set directly goes before the quotient of the sums.
    if (m_bHasReturn) return m_dReturn;
    if (m_iWagered == 0) return 0;
    // Exact sums can pass 2^64: divide in long double from the 128-bit values.
    return (long double)m_iReturned / (long double)m_iWagered;
}

long double BetStats::StdErr() const {
    // Exact results have no sampling error, and the n - 1 below needs at least two rounds.
    if (m_bExact || m_iRounds < 2 || m_iWagered == 0) return 0;
    // The ratio estimator's error: the spread of r - R w around zero.
    long double n = (long double)m_iRounds;
    long double R = Return();
    // The sum of (r - R w)^2, multiplied out so that the three running sums suffice. Two rounds of
    // wager 1 returning 0 and 2 give R = 1 and ss = 4 - 4 + 2 = 2, so the error is sqrt(2 / 1 / 2)
    // / 1 = 1.
    long double ss = m_dRR - 2 * R * m_dWR + R * R * m_dWW;
    // Rounding can leave a tiny negative value when the true spread is zero, and sqrt would make
    // it NaN.
    if (ss < 0) ss = 0;
    long double meanW = (long double)m_iWagered / n;
    return std::sqrt(ss / (n - 1) / n) / meanW;
}

// ---- lines

BetStats& Results::operator[](const std::string& bet) {
    for (Line& l : m_aLines)
        if (l.bet == bet) return l.stats;
    // A bet not seen before gets its line at the end, so the table shows the bets in the order
    // they were first named.
    m_aLines.push_back(Line{bet, BetStats{}, {}});
    return m_aLines.back().stats;
}

void Results::Merge(const Results& other) {
    for (const Line& l : other.m_aLines) {
        (*this)[l.bet].Merge(l.stats);
        // Empty extras are passed over, so that a part without them does not wipe those already
        // set.
        if (!l.extra.empty()) SetExtra(l.bet, l.extra);
    }
}

// Indexing first makes sure the line exists. Bets are unique among the lines, so `values` is moved
// from only once.
void Results::SetExtra(const std::string& bet, std::vector<std::string> values) {
    (*this)[bet];
    for (Line& l : m_aLines)
        if (l.bet == bet) l.extra = std::move(values);
}

const Results::Line* Results::Find(const std::string& bet) const {
    for (const Line& l : m_aLines)
        if (l.bet == bet) return &l;
    return nullptr;
}

// ---- options

bool Args::Take(const std::string& name, std::string* value) {
    // Accepts "--seed 5" and "--seed=5" and removes what it took, so that in the end only unknown
    // options remain. The first match is taken; a second one stays in the list.
    for (size_t i = 0; i < m_aArgs.size(); ++i) {
        const std::string& a = m_aArgs[i];
        if (a == name) {
            if (!value) {
                m_aArgs.erase(m_aArgs.begin() + long(i));
                return true;
            }
            if (i + 1 >= m_aArgs.size()) throw UsageError(name + " needs a value");
            *value = m_aArgs[i + 1];
            m_aArgs.erase(m_aArgs.begin() + long(i), m_aArgs.begin() + long(i) + 2);
            return true;
        }
        // The '=' must follow the name directly, so "--rounds-x=3" is not taken for --rounds.
        // "--seed=" with nothing after it does not match and stays in the list, as does a flag
        // given a value, such as "--exact=1".
        if (value && a.size() > name.size() + 1 && a.compare(0, name.size(), name) == 0 &&
            a[name.size()] == '=') {
            *value = a.substr(name.size() + 1);
            m_aArgs.erase(m_aArgs.begin() + long(i));
            return true;
        }
    }
    return false;
}

bool Args::Flag(const std::string& name) {
    return Take(name, nullptr);
}

// Looks without removing anything, so it must be asked before the option is taken.
bool Args::Has(const std::string& name) const {
    for (const std::string& a : m_aArgs)
        if (a == name || a.rfind(name + "=", 0) == 0) return true;
    return false;
}

int64_t Args::Int(const std::string& name, int64_t fallback, int64_t lo, int64_t hi) {
    std::string v;
    if (!Take(name, &v)) return fallback;
    char* end = nullptr;
    // Overflow shows only in errno, which strtoll does not reset. The fallback returned above is
    // not checked against the range.
    errno = 0;
    long long n = strtoll(v.c_str(), &end, 10);
    if (v.empty() || *end || errno) throw UsageError(name + " takes a whole number, not \"" + v + "\"");
    if (n < lo || n > hi)
        throw UsageError(name + " must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return n;
}

double Args::Double(const std::string& name, double fallback, double lo, double hi) {
    std::string v;
    if (!Take(name, &v)) return fallback;
    char* end = nullptr;
    double d = strtod(v.c_str(), &end);
    // strtod also reads "inf" and "nan" and turns 1e999 into infinity; isfinite refuses them all.
    if (v.empty() || *end || !std::isfinite(d)) throw UsageError(name + " takes a number, not \"" + v + "\"");
    if (d < lo || d > hi) {
        char buf[128];
        snprintf(buf, sizeof buf, "%s must be from %g to %g", name.c_str(), lo, hi);
        throw UsageError(buf);
    }
    return d;
}

std::string Args::String(const std::string& name, const std::string& fallback) {
    std::string v;
    return Take(name, &v) ? v : fallback;
}

std::string Args::Choice(const std::string& name, const std::vector<std::string>& choices,
                         const std::string& fallback) {
    std::string v;
    if (!Take(name, &v)) return fallback;
    if (std::find(choices.begin(), choices.end(), v) != choices.end()) return v;
    std::string all;
    for (const std::string& c : choices)
        all += (all.empty() ? "" : ", ") + c;
    throw UsageError(name + " is one of " + all + ", not \"" + v + "\"");
}

// Reads the amount digit by digit, without floating point, so that no cent is lost to rounding.
int64_t Args::Cents(const std::string& name, int64_t fallback, int64_t lo, int64_t hi) {
    std::string v;
    if (!Take(name, &v)) return fallback;
    int64_t dollars = 0, cents = 0;
    size_t i = 0;
    bool digits = false;
    for (; i < v.size() && isdigit((unsigned char)v[i]); ++i, digits = true) {
        dollars = dollars * 10 + (v[i] - '0');
        // Tested at each digit, so neither the next multiplication by ten nor the later one by 100
        // can overflow.
        if (dollars > 1000000000000LL) throw UsageError(name + " is too large");
    }
    if (i < v.size() && v[i] == '.') {
        ++i;
        int places = 0;
        for (; i < v.size() && isdigit((unsigned char)v[i]) && places < 2; ++i, ++places, digits = true)
            cents = cents * 10 + (v[i] - '0');
        // One decimal place means tens of cents: "10.5" gives 10 dollars and 5, then 50, hence
        // 1050.
        if (places == 1) cents *= 10;
    }
    // A sign, a third decimal place or any other character stops the scan early, so "10.505" is
    // refused. ".5" and "10." pass, since each has a digit.
    if (!digits || i != v.size())
        throw UsageError(name + " takes dollars such as 60 or 10.50, not \"" + v + "\"");
    int64_t c = dollars * 100 + cents;
    if (c < lo || c > hi) {
        char buf[160];
        snprintf(buf, sizeof buf, "%s must be from $%lld.%02lld to $%lld.%02lld", name.c_str(),
                 (long long)(lo / 100), (long long)(lo % 100), (long long)(hi / 100), (long long)(hi % 100));
        throw UsageError(buf);
    }
    return c;
}

// Belongs after the last option has been taken, because whatever is still in the list is reported
// as unknown.
void Args::Finish() const {
    if (m_aArgs.empty()) return;
    std::string all;
    for (const std::string& a : m_aArgs)
        all += (all.empty() ? "" : " ") + a;
    throw UsageError("unknown option: " + all);
}

// ---- running

uint32_t StreamSeed(uint32_t seed, int64_t stream) {
    // Seed and stream fill separate halves of the word. The steps after this mix them, so that
    // neighbouring streams do not start from similar seeds.
    uint64_t z = (uint64_t(seed) << 32) ^ uint64_t(stream) ^ 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    uint32_t s = uint32_t(z ^ (z >> 32));
    // A result of 0 is replaced, so no stream is handed the seed 0.
    return s ? s : 1;
}

namespace {

// Prints a progress line at most once a second while work runs.
class Progress {
public:
    Progress(int64_t total, const char* unit) : m_iTotal(total), m_pUnit(unit) {
        m_oStart = std::chrono::steady_clock::now();
        m_oThread = std::thread([this] { Loop(); });
    }
    ~Progress() {
        {
            // The flag is set under the lock; otherwise Loop could test it, miss the notification
            // and sleep out its second.
            std::lock_guard<std::mutex> lock(m_oMutex);
            m_bStop = true;
        }
        m_oCv.notify_all();
        // The thread uses the members of this object, so it has to end before they are destroyed.
        m_oThread.join();
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_oStart).count();
        long long n = (long long)counter.load();
        fprintf(stderr, "%lld %s in %.2f s (%.0f %s/s)\n", n, m_pUnit, s, s > 0 ? double(n) / s : 0.0,
                m_pUnit);
    }
    std::atomic<int64_t> counter{0};

private:
    void Loop() {
        std::unique_lock<std::mutex> lock(m_oMutex);
        // wait_for answers false when a second passed without a stop, and then a line is printed.
        // Work shorter than that shows only the destructor's summary.
        while (!m_oCv.wait_for(lock, std::chrono::seconds(1), [this] { return m_bStop; })) {
            long long n = (long long)counter.load();
            fprintf(stderr, "%lld / %lld %s (%.0f%%)\n", n, (long long)m_iTotal, m_pUnit,
                    m_iTotal > 0 ? 100.0 * double(n) / double(m_iTotal) : 0.0);
        }
    }
    int64_t m_iTotal;
    const char* m_pUnit;
    std::chrono::steady_clock::time_point m_oStart;
    std::mutex m_oMutex;
    std::condition_variable m_oCv;
    bool m_bStop = false;
    std::thread m_oThread;
};

// Runs work(i) for i in 0..count-1 on `threads` workers, each i once.
void ForEach(int threads, int64_t count, const std::function<void(int64_t)>& work) {
    std::atomic<int64_t> next{0};
    auto worker = [&] {
        // fetch_add hands out each index once. At the end each worker draws one number past the
        // range and stops.
        for (int64_t i; (i = next.fetch_add(1)) < count;)
            work(i);
    };
    // At least one worker and no more than there are items. The calling thread is one of them: 8
    // threads for 3 items start only two more.
    int n = int(std::max<int64_t>(1, std::min<int64_t>(threads, count)));
    std::vector<std::thread> pool;
    for (int t = 1; t < n; ++t)
        pool.emplace_back(worker);
    // An exception that leaves `work` on a pool thread ends the program, so options should be read
    // and checked before the work is handed over.
    worker();
    for (std::thread& t : pool)
        t.join();
}

} // namespace

Results RunRounds(const Context& ctx, const std::function<void(Stream&)>& body, int64_t streams) {
    int64_t total = std::max<int64_t>(0, ctx.rounds);
    // No more streams than rounds, but at least one, so the body runs once even when there are no
    // rounds.
    streams = std::max<int64_t>(1, std::min(streams, std::max<int64_t>(1, total)));
    std::vector<Stream> parts{size_t(streams)};
    Progress progress(total, "rounds");
    for (int64_t i = 0; i < streams; ++i) {
        Stream& s = parts[size_t(i)];
        s.index = int(i);
        s.seed = StreamSeed(ctx.seed, i);
        // The first streams take the remainder: 10 rounds over 4 streams give 3, 3, 2 and 2.
        s.rounds = total / streams + (i < total % streams ? 1 : 0);
        s.m_poCounter = &progress.counter;
    }
    ForEach(ctx.threads, streams, [&](int64_t i) {
        Stream& s = parts[size_t(i)];
        Random random(s.seed);
        ScopedRandomSource source(&random);
        s.random = &random;
        body(s);
        s.Flush();
        // `random` lives only in this call, so the pointer must not stay behind in the stream.
        s.random = nullptr;
    });
    // Merged by stream index after all workers have ended. The order in which threads finish
    // therefore does not change the rounding of the sums.
    Results all;
    for (const Stream& s : parts)
        all.Merge(s.results);
    return all;
}

void RunParts(const Context& ctx, int64_t count, const std::function<void(int64_t)>& body, const char* unit) {
    Progress progress(count, unit);
    ForEach(ctx.threads, count, [&](int64_t i) {
        body(i);
        progress.counter.fetch_add(1);
    });
}

// ---- the table

std::string Int128ToString(Int128 v) {
    // The digit loop below would leave zero as an empty string.
    if (v == 0) return "0";
    bool negative = v < 0;
    // The smallest value has no positive counterpart, so one is added before negating and again
    // afterwards in unsigned: -5 gives 4, then 5.
    unsigned __int128 u = negative ? (unsigned __int128)(-(v + 1)) + 1 : (unsigned __int128)v;
    std::string s;
    while (u) {
        s.insert(s.begin(), char('0' + int(u % 10)));
        u /= 10;
    }
    return negative ? "-" + s : s;
}

std::string FormatResults(const Results& results, const std::vector<std::string>& extraColumns) {
    std::string out = "bet\trounds\twagered\treturned\treturn\tstderr";
    for (const std::string& c : extraColumns)
        out += "\t" + c;
    out += "\n";
    for (const Results::Line& l : results.Lines()) {
        char num[64];
        out += l.bet + "\t" + Int128ToString(l.stats.Rounds()) + "\t" + Int128ToString(l.stats.Wagered()) +
               "\t" + Int128ToString(l.stats.Returned());
        snprintf(num, sizeof num, "\t%.12Lf\t%.12Lf", l.stats.Return(), l.stats.StdErr());
        out += num;
        // The extras follow in their stored order, which has to match extraColumns; nothing here
        // pairs a value with its heading.
        for (const std::string& e : l.extra)
            out += "\t" + e;
        out += "\n";
    }
    return out;
}

// ---- registry and main

namespace {
std::vector<Game>& Registry() {
    // A local static, ready at the first call even when a game's Registrar is constructed before
    // this file's globals.
    static std::vector<Game> games;
    return games;
}

std::string ListText() {
    std::vector<const Game*> sorted;
    for (const Game& g : Registry())
        sorted.push_back(&g);
    // Sorted by name, because the order of registration depends on how the source files' static
    // objects are initialised.
    std::sort(sorted.begin(), sorted.end(),
              [](const Game* a, const Game* b) { return std::string(a->name) < b->name; });
    std::string out;
    for (const Game* g : sorted) {
        out += std::string(g->name) + "\t" + g->summary + "\n";
        if (g->usage && *g->usage) {
            std::string u = g->usage;
            size_t start = 0;
            // Indents the usage text line by line. A newline at its very end adds no empty line,
            // since `start` then equals the size.
            while (start < u.size()) {
                size_t end = u.find('\n', start);
                if (end == std::string::npos) end = u.size();
                out += "    " + u.substr(start, end - start) + "\n";
                start = end + 1;
            }
        }
    }
    return out;
}

const char* kUsage = "usage: dovra-sim GAME [--rounds N] [--seed S] [--exact] [game options...]\n"
                     "       dovra-sim --list      the games and their options\n";
} // namespace

Registrar::Registrar(Game game) {
    Registry().push_back(std::move(game));
}

const std::vector<Game>& Games() {
    return Registry();
}

// Appends its text to `out` and `err` and returns the exit status: 2 for wrong usage, otherwise 0
// for help and the list, or what the game returned. Progress lines go straight to stderr and not
// through `err`.
int Main(const std::vector<std::string>& argv, std::string* out, std::string* err) {
    // Leaves out the program's name; an empty argv is allowed and leads to the usage text.
    std::vector<std::string> args(argv.begin() + (argv.empty() ? 0 : 1), argv.end());
    if (args.empty()) {
        *err += kUsage;
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        *out += kUsage;
        *out += "\n" + ListText();
        return 0;
    }
    if (args[0] == "--list") {
        *out += ListText();
        return 0;
    }
    const Game* game = nullptr;
    for (const Game& g : Registry())
        if (args[0] == g.name) game = &g;
    if (!game) {
        *err += "dovra-sim: unknown game \"" + args[0] + "\" (dovra-sim --list names them)\n";
        return 2;
    }
    Context ctx;
    ctx.game = game->name;
    ctx.threads = int(std::max(1u, std::thread::hardware_concurrency()));
    try {
        Args a(std::vector<std::string>(args.begin() + 1, args.end()));
        if (a.Flag("--help")) {
            *out += std::string("dovra-sim ") + game->name + ": " + game->summary + "\n" + game->usage + "\n";
            return 0;
        }
        // Asked before Int takes the option away, since afterwards a given value could not be told
        // from the default.
        ctx.roundsGiven = a.Has("--rounds");
        ctx.rounds = a.Int("--rounds", game->defaultRounds, 1, INT64_MAX / 4);
        ctx.seed = uint32_t(a.Int("--seed", 1, 0, UINT32_MAX));
        ctx.exact = a.Flag("--exact");
        if (ctx.exact && !game->hasExact) throw UsageError(std::string(game->name) + " has no --exact");
        if (ctx.exact && ctx.roundsGiven) throw UsageError("--exact and --rounds exclude each other");
        ctx.threads = int(a.Int("--threads", ctx.threads, 1, 1024));
        // What is left in the list are the game's own options, for its run function to take.
        ctx.args = std::move(a);
        Results results;
        int status = game->run(ctx, results);
        *out += FormatResults(results, game->extraColumns);
        return status;
    } catch (const UsageError& e) {
        *err += std::string("dovra-sim ") + game->name + ": " + e.what() + "\n";
        *err += std::string("options of ") + game->name + ":\n" + game->usage + "\n";
        return 2;
    }
}

} // namespace sim
