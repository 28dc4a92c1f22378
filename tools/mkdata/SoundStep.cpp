// The data set's sounds: every effect of data/sound/effects.txt becomes a
// "CMP " (IMA ADPCM, 22,050 Hz 16-bit mono) or "WAV " (RIFF) resource and every
// song of data/sound/songs.txt a 16-bit stereo "WAV " with the canonical
// 44-byte header that streaming needs, staged for the main archive.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/SoundSynth.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/RiffWave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace mkdata {

namespace {

const char* const kArchive = mkdata::MAIN_ARCHIVE;

struct Job {
    std::string file; // data/sound/... and line, for messages
    int line = 0;
    int32_t number = 0;
    std::string kind;   // CMP, WAV8, WAV8S, WAV16, WAV16S, SONG
    std::string recipe; // for effects
    snd::Params params;
    std::string text; // the whole line, for the stamp
};

std::string OutputName(const Job& j) {
    return std::to_string(j.number) + (j.kind == "CMP" ? ".CMP" : ".WAV");
}

bool ReadJobs(const fs::path& path, bool songs, std::vector<Job>& jobs) {
    std::ifstream in(path);
    if (!in) {
        fprintf(stderr, "%s: cannot read\n", path.c_str());
        return false;
    }
    std::string line;
    int n = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        ++n;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::stringstream ss(line);
        std::vector<std::string> words;
        std::string w;
        while (ss >> w)
            words.push_back(w);
        if (words.empty()) continue;
        Job j;
        j.file = path.string();
        j.line = n;
        j.text = line;
        // A name is for the code (data/DataIds.h): it does not change the sound.
        for (auto it = words.begin(); it != words.end();)
            if (it->compare(0, 5, "name=") == 0) {
                size_t at = j.text.find(" " + *it);
                if (at != std::string::npos) j.text.erase(at, it->size() + 1);
                it = words.erase(it);
            } else {
                ++it;
            }
        char* end = nullptr;
        long number = strtol(words[0].c_str(), &end, 10);
        size_t first = songs ? 1 : 3;
        if (*end || number <= 0 || number > 0x7FFFFFFF || words.size() < first) {
            fprintf(stderr, "%s:%d: expected %s\n", path.c_str(), n,
                    songs ? "<number> key=value..."
                          : "<number> <CMP|WAV8|WAV8S|WAV16|WAV16S> <recipe> key=value...");
            ok = false;
            continue;
        }
        j.number = int32_t(number);
        j.kind = songs ? "SONG" : words[1];
        if (!songs) j.recipe = words[2];
        static const std::set<std::string> kinds = {"CMP", "WAV8", "WAV8S", "WAV16", "WAV16S", "SONG"};
        if (!kinds.count(j.kind)) {
            fprintf(stderr, "%s:%d: unknown kind \"%s\"\n", path.c_str(), n, j.kind.c_str());
            ok = false;
            continue;
        }
        for (size_t i = first; i < words.size(); ++i) {
            size_t eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                fprintf(stderr, "%s:%d: expected key=value, not \"%s\"\n", path.c_str(), n, words[i].c_str());
                ok = false;
                continue;
            }
            j.params.Set(words[i].substr(0, eq), words[i].substr(eq + 1));
        }
        for (auto& other : jobs)
            if (other.number == j.number) {
                fprintf(stderr, "%s:%d: %d is given twice\n", path.c_str(), n, j.number);
                ok = false;
            }
        jobs.push_back(j);
    }
    return ok;
}

int16_t To16(float v) {
    return int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}
uint8_t To8(float v) {
    return uint8_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f) + 128);
}

// The bytes of the resource, or empty with an error.
std::vector<uint8_t> Encode(const Job& j, const snd::Buffer& b) {
    size_t n = b.Size();
    bool stereo = j.kind == "WAV8S" || j.kind == "WAV16S" || j.kind == "SONG";
    bool eight = j.kind == "WAV8" || j.kind == "WAV8S";
    std::vector<int16_t> pcm16;
    std::vector<uint8_t> pcm8;
    for (size_t i = 0; i < n; ++i) {
        float l = b.left[i], r = b.right[i], m = 0.5f * (l + r);
        if (eight) {
            pcm8.push_back(To8(stereo ? l : m));
            if (stereo) pcm8.push_back(To8(r));
        } else {
            pcm16.push_back(To16(stereo ? l : m));
            if (stereo) pcm16.push_back(To16(r));
        }
    }
    if (j.kind == "CMP") return MakeCmpResource(pcm16.data(), pcm16.size());
    std::vector<uint8_t> bytes;
    if (eight) {
        bytes = pcm8;
    } else {
        bytes.resize(pcm16.size() * 2);
        for (size_t i = 0; i < pcm16.size(); ++i)
            StoreLE16(bytes.data() + 2 * i, uint16_t(pcm16[i]));
    }
    // Songs carry two bytes past the data: the stream leaves the resource's last two out.
    return RiffWave::Make(stereo ? 2 : 1, uint32_t(b.rate), eight ? 8 : 16, bytes.data(), bytes.size(),
                          j.kind == "SONG" ? 2 : 0);
}

// The ADPCM decoder starts from silence with its smallest step, so a loop that
// starts loud would click each time round. A loop has no true start: it is
// turned to begin at its quietest moment.
void StartLoopQuietly(snd::Buffer& b) {
    const size_t n = b.Size(), window = 32;
    auto energy = [&](size_t at) {
        double e = 0;
        for (size_t k = 0; k < window; ++k) {
            size_t i = (at + n - window / 2 + k) % n; // both sides of the cut
            e += double(b.left[i]) * b.left[i] + double(b.right[i]) * b.right[i];
        }
        return e;
    };
    if (n < window * 4 || energy(0) < window * 2 * 0.03 * 0.03) return;
    size_t best = 0;
    double bestEnergy = energy(0);
    for (size_t at = 0; at < n; at += 4) {
        double e = energy(at);
        if (e < bestEnergy) best = at, bestEnergy = e;
    }
    std::rotate(b.left.begin(), b.left.begin() + long(best), b.left.end());
    std::rotate(b.right.begin(), b.right.begin() + long(best), b.right.end());
}

bool Build(const Job& j, std::vector<uint8_t>& out, std::string& error) {
    snd::Buffer b;
    snd::Params p = j.params;
    if (j.kind == "CMP" || j.kind == "SONG") p.Set("rate", "22050");
    if (j.kind == "SONG") {
        if (!snd::MakeSong(p, b, error)) return false;
    } else if (!snd::MakeEffect(j.recipe, p, b, error)) {
        return false;
    }
    if (b.loop && j.kind == "CMP") StartLoopQuietly(b);
    int rate = b.rate;
    if (rate != 11025 && rate != 22050 && rate != 44100) {
        error = "rate " + std::to_string(rate) + " is not 11025, 22050 or 44100";
        return false;
    }
    out = Encode(j, b);
    return !out.empty();
}

bool Run(const Context& ctx) {
    fs::path dir = ctx.source / "sound";
    std::vector<Job> jobs;
    bool ok = ReadJobs(dir / "effects.txt", false, jobs);
    ok = ReadJobs(dir / "songs.txt", true, jobs) && ok;
    if (!ok) return false;

    fs::path staging = ctx.Staging(kArchive);
    std::error_code ec;
    fs::create_directories(staging, ec);
    // The synthesis code is part of every sound's source.
    fs::path tools = ctx.source.parent_path() / "tools" / "mkdata";
    std::vector<fs::path> code = {tools / "SoundStep.cpp",
                                  tools / "SoundSynth.cpp",
                                  tools / "SoundEffects.cpp",
                                  tools / "SoundMusic.cpp",
                                  ctx.source.parent_path() / "zellib/platform/ImaAdpcm.cpp",
                                  ctx.source.parent_path() / "zellib/platform/RiffWave.cpp"};

    std::vector<size_t> todo;
    std::vector<Stamp> stamps;
    stamps.reserve(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        stamps.emplace_back(ctx, "sound/" + std::to_string(jobs[i].number));
        stamps.back().AddText(jobs[i].kind + " " + jobs[i].text);
        for (auto& c : code)
            stamps.back().AddFile(c);
        if (!stamps.back().UpToDate() || !fs::exists(staging / OutputName(jobs[i]))) todo.push_back(i);
    }

    // Each share writes its sounds and their stamps.
    auto buildShare = [&](size_t first, size_t step) {
        bool good = true;
        for (size_t k = first; k < todo.size(); k += step) {
            const Job& j = jobs[todo[k]];
            std::vector<uint8_t> bytes;
            std::string error;
            if (Build(j, bytes, error) &&
                WriteFileAtomic(staging / OutputName(j), bytes.data(), bytes.size())) {
                stamps[todo[k]].Commit();
                if (ctx.verbose) printf("mkdata: sound %d (%zu bytes)\n", j.number, bytes.size());
            } else {
                fprintf(stderr, "%s:%d: sound %d: %s\n", j.file.c_str(), j.line, j.number,
                        error.empty() ? "cannot write" : error.c_str());
                good = false;
            }
        }
        return good;
    };
    if (!ShareOutInProcesses(todo.size(), 6, buildShare)) return false;

    // Sounds no longer listed leave the archive.
    std::set<std::string> now;
    for (auto& j : jobs)
        now.insert(OutputName(j));
    return RemoveUnlisted(ctx, "sound-files", staging, now);
}

Registrar registrar("sound", 40, &Run);

} // namespace

} // namespace mkdata
