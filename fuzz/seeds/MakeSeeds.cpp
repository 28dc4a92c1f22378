// Writes the seed corpus of every fuzz target: small valid files made by the
// program's own writers (archive writer, ini writer, sprite builder) and cut
// from the built data set. Usage:
//   fuzz_make_seeds --out <folder> --data <data set> <target>...
// Each target gets <folder>/<target>/; a target without seeds here is named in
// a warning (it then starts from nothing).
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameMoneyBlock.h"
#include "casino/HallOfFame.h"
#include "casino/KenoHistory.h"
#include "games/baccarat/BaccaratSettings.h"
#include "games/blackjack/BlackjackSettings.h"
#include "games/craps/CrapsSettings.h"
#include "games/horses/HorseRacingSettings.h"
#include "games/poker/PokerSettings.h"
#include "games/poker/PokerTournRecords.h"
#include "games/roulette/RouletteSettings.h"
#include "games/tablepoker/TablePokerSettings.h"
#include "games/videoblackjack/VideoBlackjackRoomInterface.h"
#include "shell/FaceRecord.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MoviePlayer.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/RiffWave.h"
#include "zellib/platform/TEX.h"
#include "zellib/platform/VSound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

fs::path g_scratch;
fs::path g_data;

Bytes ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
Bytes FromText(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Pictures through the sprite builder.
struct Image {
    int w, h;
    Bytes px;
    Image(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * size_t(h_) * 4, 0) {}
    void Set(int x, int y, int r, int g, int b, int a) {
        uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
        p[0] = uint8_t(r), p[1] = uint8_t(g), p[2] = uint8_t(b), p[3] = uint8_t(a);
    }
};

Bytes Sprite(const std::vector<std::vector<Image>>& loops, int mode, bool trim) {
    TEX tex;
    for (size_t l = 0; l < loops.size(); ++l) {
        const auto& loop = loops[l];
        if (l > 0) tex.AddLoop(); // the builder starts with one
        for (Image im : loop)
            tex.AddImage(im.px.data(), im.w, im.h, mode, trim, true);
        tex.FinishLoop(mode);
    }
    return tex.Write();
}

std::vector<Bytes> Sprites() {
    std::vector<Bytes> out;
    Image dot(1, 1);
    dot.Set(0, 0, 200, 10, 10, 255);
    out.push_back(Sprite({{dot}}, 4, false));

    // Soft edges (alpha runs), a solid block and scattered literal pixels.
    Image chip(12, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            int edge = std::min(std::min(x, 11 - x), std::min(y, 8 - y));
            if (edge == 0)
                chip.Set(x, y, 30, 120, 30, 90);
            else if ((x + y) % 5 == 0)
                chip.Set(x, y, 250, 250, 250, 255);
            else
                chip.Set(x, y, 20, 90, 200, 255);
        }
    out.push_back(Sprite({{chip}}, 4, true));

    // Two loops of two cels each, many colours (median cut and dithering).
    Image a(16, 6), b(7, 11);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 16; ++x)
            a.Set(x, y, x * 16, y * 40, (x * y) & 0xFF, x == 3 ? 0 : 255);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 7; ++x)
            b.Set(x, y, 255 - y * 20, x * 30, 77, 255);
    out.push_back(Sprite({{a, b}, {b, a}}, 4, true));

    // The special blends keep runs of their own kind.
    for (int mode : {14, 16, 32, 64}) {
        Image glow(10, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 10; ++x)
                glow.Set(x, y, 60 + x * 10, 60, 200, x % 4 ? 255 : 0);
        out.push_back(Sprite({{glow}}, mode, false));
    }
    return out;
}

// Archives through the archive writer, with every kind of entry a reader meets.
Bytes Archive(const std::vector<std::tuple<uint32_t, int32_t, Bytes, std::string>>& items,
              std::vector<std::pair<uint32_t, int32_t>> deletions = {}) {
    fs::path p = g_scratch / "seed.prf";
    PRF prf;
    if (!prf.Create(p.c_str())) return {};
    for (const auto& [type, number, bytes, name] : items)
        prf.AddData(bytes.data(), uint32_t(bytes.size()), type, number, name.c_str());
    for (auto [type, number] : deletions)
        prf.DeleteResource(type, number);
    prf.Close();
    return ReadAll(p);
}

// Ini text through the ini writer.
std::string Ini(const std::vector<std::tuple<std::string, std::string, std::string>>& keys,
                const std::string& start = "") {
    fs::path p = g_scratch / "seed.ini";
    {
        std::ofstream f(p, std::ios::binary);
        f << start;
    }
    for (const auto& [section, key, value] : keys) {
        IniFile ini(p.c_str(), section.c_str());
        ini.WriteString(key.c_str(), value.c_str());
    }
    Bytes b = ReadAll(p);
    return std::string(b.begin(), b.end());
}

std::vector<Bytes> IniSeeds() {
    return {
        FromText(Ini({{"Settings", "Sound", "1"}, {"Settings", "Gamma", "3"}, {"Player", "Name", "Ann"}})),
        FromText(Ini({{"Settings", "Room", "120"}, {"Settings", "Room", "121"}, {"Other", "Key", "a value"}},
                     "; the player's settings\r\n[Settings]\r\nFullScreen=0\r\n\r\n")),
        FromText(Ini({{"Clothing", "CLOTHING1", "2800"},
                      {"Clothing", "CLOTHING2", "1-5"},
                      {"Hair", "Count", "4"},
                      {"Hair", "Quoted", "\"two words\""}})),
    };
}

std::vector<Bytes> SoundSeeds();

std::vector<Bytes> ArchiveSeeds() {
    std::vector<Bytes> sprites = Sprites();
    Bytes ini = IniSeeds()[2];
    return {
        Archive({}),
        Archive({{kResTEX, 1, sprites[0], "dot.tex"}, {kResINI, 2, ini, "parts.ini"}}),
        Archive({{kResWAV, 7, FromText("RIFF"), "a"},
                 {kResTEX, 3, sprites[1], ""},
                 {kResTEX, -4, sprites[4], "blend"},
                 {kResPAL, 9, Bytes(768, 7), "palette"}},
                {{kResWAV, 7}}),
        Archive({{kResWAV, 10, SoundSeeds()[0], "beep"},
                 {kResCMP, 11, SoundSeeds()[5], "chip"},
                 {kResWAV, 11, SoundSeeds()[2], "chip"},
                 {kResWAV, 12, SoundSeeds()[3], "song"}}),
    };
}

std::vector<Bytes> MessageSeeds() {
    std::vector<Bytes> out;
    Bytes all = ReadAll(g_data / "strings.txt");
    // The built table, and its first lines alone, as mkdata writes them.
    if (!all.empty() && all.size() <= 16384) out.push_back(all);
    std::string text(all.begin(), all.end());
    size_t cut = 0;
    for (int lines = 0; lines < 8 && cut != std::string::npos; ++lines)
        cut = text.find('\n', cut + 1);
    if (cut != std::string::npos) out.push_back(FromText(text.substr(0, cut + 1)));
    out.push_back(FromText("; codes\r\nSTR_A\t10\tWelcome to %P, %p!|Playing %g.%k%r\r\n"
                           "STR_B\t11\tYou won %d dollars of %s (%5.2f%%).\r\nSTR_C\t-3\t~\r\n"));
    return out;
}

// The smallest resources of a type in the built data set's archives.
std::vector<Bytes> FromDataSet(uint32_t type, size_t count, uint32_t maxSize) {
    std::vector<std::pair<uint32_t, Bytes>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(g_data, ec)) {
        if (entry.path().extension() != ".prf") continue;
        PRF prf;
        if (!prf.Open(entry.path().c_str(), "rb")) continue;
        for (int i = 0; i < prf.GetCount(); ++i) {
            const PrfEntry e = prf.GetEntry(i);
            if (e.m_uType != type || e.m_uSize > maxSize) continue;
            uint8_t* bytes = nullptr;
            uint32_t size = 0;
            if (!prf.ReadResource(e.m_uType, e.m_iNumber, &bytes, &size)) continue;
            found.push_back({size, Bytes(bytes, bytes + size)});
            delete[] bytes;
        }
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Bytes> out;
    for (size_t i = 0; i < found.size() && out.size() < count; i += 1 + found.size() / (count * 2 + 1))
        out.push_back(found[i].second);
    return out;
}

std::vector<int16_t> Tone(size_t n) {
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; ++i)
        s[i] = int16_t(int((i * 2654435761u) >> 16) % 20000 - 10000 + int(i % 100) * 40);
    return s;
}

// "CMP ": 32 bytes of header holding the decoded size at 8, then the ADPCM codes.
Bytes Compressed(size_t samples) {
    std::vector<int16_t> pcm = Tone(samples);
    return MakeCmpResource(pcm.data(), pcm.size());
}

std::vector<Bytes> SoundSeeds() {
    std::vector<Bytes> out;
    std::vector<int16_t> pcm = Tone(300);
    Bytes eight(200);
    for (size_t i = 0; i < eight.size(); ++i)
        eight[i] = uint8_t(128 + (int(i % 50) - 25));
    out.push_back(RiffWave::Make(1, 22050, 8, eight.data(), eight.size()));
    out.push_back(RiffWave::Make(2, 22050, 8, eight.data(), eight.size()));
    out.push_back(RiffWave::Make(1, 22050, 16, pcm.data(), pcm.size() * 2));
    out.push_back(RiffWave::Make(2, 44100, 16, pcm.data(), pcm.size() * 2, 2));
    out.push_back(Compressed(301));
    out.push_back(Compressed(64));
    return out;
}

std::vector<Bytes> SpriteSeeds() {
    std::vector<Bytes> out = Sprites();
    for (Bytes& b : FromDataSet(kResTEX, 4, 16384))
        out.push_back(std::move(b));
    return out;
}

// Profiles as the player's record writes them, for a shell of two games with
// blocks of 8 and 12 bytes and a product block of 16 (as the fuzz target has).
class ProfileShell : public Shell {
public:
    int GetNumberOfGames() const override { return 2; }
    int GetSizeOfProductSpecificSettings() const override { return 16; }
    int GetSizeOfGameSpecificSettings(int game) const override { return game == 0 ? 8 : game == 1 ? 12 : 0; }
    bool KnowsGameBlockSize(int game) const override { return game == 0 || game == 1; }
};

std::vector<Bytes> ProfileSeeds() {
    ProfileShell shell;
    std::vector<Bytes> out;
    Player a;
    a.SetDefaultSettings();
    a.SetKind(KIND_HUMAN_PORTRAIT);
    a.SetName("Ann");
    a.ResetGameData(0);
    a.ResetGameData(1);
    out.push_back(a.BuildProfileBytes());
    Player b;
    b.SetDefaultSettings();
    b.SetKind(KIND_HUMAN_FACE);
    b.SetName("Fifteen letters");
    strcpy(b.GetGameSettings()->szFaceFile, "a-long-face-file-name.fac");
    b.GetGameSettings()->dGamma = 1.5;
    b.ResetGameData(0);
    b.ResetGameData(1);
    for (int i = 0; i < 8; ++i)
        b.GetGameSpecificSettings(0)[i] = uint8_t(i * 17);
    out.push_back(b.BuildProfileBytes());
    // Read back, they carry the product's block too.
    SetUserFolder(g_scratch);
    for (Bytes& bytes : out) {
        std::ofstream(g_scratch / "user1.log", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        Player p;
        if (p.LoadProfile("user1.log")) bytes = p.BuildProfileBytes();
    }
    // An older profile: the second game's block is missing.
    Bytes older = out[0];
    older.resize(older.size() - 16);
    out.push_back(older);
    return out;
}

// A save without its thumbnail, as the fuzz target takes it (it puts the thumbnail back).
Bytes WithoutThumbnail(Bytes b) {
    const long at = 1 + long(SAVE_NAME_SIZE);
    if (b.size() >= size_t(at) + SAVE_THUMBNAIL_BYTES)
        b.erase(b.begin() + at, b.begin() + at + long(SAVE_THUMBNAIL_BYTES));
    return b;
}

// Saved games as the saver writes them: a table of four seats with a block of
// eight bytes, and one of eight seats with a bigger block and a room state.
std::vector<Bytes> SaveGameSeeds() {
    std::vector<Bytes> out;
    SaveGameFile f;
    f.oHeader.cWhichGame = 0;
    strcpy(f.oHeader.szName, "Lucky Streak");
    for (size_t i = 0; i < f.oHeader.aThumbnail.size(); ++i)
        f.oHeader.aThumbnail[i] = uint8_t(i % 251);
    f.aSeats.resize(4);
    f.aSeats[0].cKind = KIND_HUMAN_PORTRAIT;
    f.aSeats[0].cCharacter = -1;
    strcpy(f.aSeats[0].szName, "Ann");
    strcpy(f.aSeats[0].szProfileFile, "user3.log");
    f.aSeats[1].cKind = KIND_COMPUTER;
    f.aSeats[1].cCharacter = 14;
    strcpy(f.aSeats[1].szName, "Derek");
    f.aSeats[3].cKind = KIND_HUMAN_FACE;
    strcpy(f.aSeats[3].szName, "fifteen letters");
    strcpy(f.aSeats[3].szProfileFile, "user99.log");
    f.aPlayerBlock = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7};
    f.aRoomState = {0};
    out.push_back(WithoutThumbnail(f.Write()));
    f.oHeader.cWhichGame = 7;
    strcpy(f.oHeader.szName, "twenty characters!!!");
    f.aSeats.resize(8);
    f.aSeats[6].cKind = KIND_COMPUTER;
    f.aSeats[6].cCharacter = 20;
    f.aPlayerBlock.assign(300, 0x5A);
    f.aRoomState.assign(40, 0x11);
    out.push_back(WithoutThumbnail(f.Write()));
    return out;
}

// Tournament files as the records write them: empty, one tournament in
// progress beside the statistics of others, and a short file of three records.
std::vector<Bytes> PokerTournamentSeeds() {
    std::vector<Bytes> out;
    std::vector<PokerTournRecord> records(POKERTOURN_NUM_TOURNAMENTS);
    auto file = [&](size_t bytes) {
        Bytes b(POKERTOURN_FILE_SIZE);
        for (size_t t = 0; t < records.size(); ++t)
            records[t].Write(b.data() + t * POKERTOURN_RECORD_SIZE);
        b.resize(bytes);
        return b;
    };
    out.push_back(file(POKERTOURN_FILE_SIZE));
    PokerTournRecord& r = records[2];
    r.savedTier = r.tier = 1;
    r.variant = 2;
    r.tierWon[0] = 1;
    r.lastMinimum = 50;
    r.humanBankroll = 7400;
    r.round = 2;
    r.roundStarted[0] = r.roundStarted[1] = 1;
    r.handsInRound[0] = 14;
    r.handsInRound[1] = 8;
    r.handsInRound[2] = 1;
    r.totalHands = 21;
    r.dealer = 4;
    r.stakesMultiplier = 1;
    for (int s = 0; s < 7; ++s) {
        r.seatOpponent[s] = s == 5 ? -1 : 8 + 3 * s;
        r.standings[s] = -1;
        PokerTournPlayerEntry& p = r.players[s];
        p.name = s == 5 ? "Ann" : "Opponent";
        p.kind = s == 5 ? 2 : 1;
        p.casinoSeat = s == 5 ? 0 : s < 5 ? s + 1 : s;
        p.bank = 3000 + 250 * s;
        p.opponent = s == 5 ? 0 : 8 + 3 * s;
        p.strategy = s == 5 ? 0 : 4;
        p.skill = s == 5 ? 0 : 2;
    }
    r.humanOutHand = -1;
    for (int i = 0; i < POKERTOURN_NUM_OPPONENTS; ++i)
        r.pool[i] = {i % 3 ? -1 : 5000, i % 3, 0, i % 3 ? -1 : i % 8, 1 + i % 3};
    records[6].played = 12;
    records[6].won = 3;
    records[6].prizeMoney = 60000;
    out.push_back(file(POKERTOURN_FILE_SIZE));
    out.push_back(file(3 * POKERTOURN_RECORD_SIZE + 200));
    return out;
}

// A "FONT" record and its glyph sheet as the fuzz target takes them: the
// record's length in two bytes, the record, the sheet.
Bytes FontInput(const Bytes& record, const Bytes& sheet) {
    Bytes out{uint8_t(record.size()), uint8_t(record.size() >> 8)};
    out.insert(out.end(), record.begin(), record.end());
    out.insert(out.end(), sheet.begin(), sheet.end());
    return out;
}

std::vector<Bytes> FontSeeds() {
    std::vector<Bytes> out;
    // A small one: sheet 7 (a 12 x 9 picture), 1 pixel of extra width, three glyphs.
    Bytes record = {7, 0, 1, 0, 0, 0, 1, 0, 10, 0, 3, 0};
    for (int g = 0; g < 3; ++g)
        for (int v : {0, g * 4, 8, g * 4 + 3})
            record.insert(record.end(), {uint8_t(v), 0});
    out.push_back(FontInput(record, Sprites()[1]));
    // Records of the data set with their sheets.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(g_data, ec)) {
        if (entry.path().extension() != ".prf") continue;
        PRF prf;
        if (!prf.Open(entry.path().c_str(), "rb")) continue;
        std::set<int32_t> sheets;
        for (int i = 0; i < prf.GetCount() && out.size() < 4; ++i) {
            const PrfEntry e = prf.GetEntry(i);
            uint8_t *fontBytes = nullptr, *sheetBytes = nullptr;
            uint32_t fontSize = 0, sheetSize = 0;
            if (e.m_uType != kResFONT || !prf.ReadResource(e.m_uType, e.m_iNumber, &fontBytes, &fontSize))
                continue;
            int32_t sheet = fontSize >= 2 ? fontBytes[0] | fontBytes[1] << 8 : 0;
            if (sheets.insert(sheet).second && prf.ReadResource(kResTEX, sheet, &sheetBytes, &sheetSize) &&
                sheetSize <= 20000)
                out.push_back(FontInput(Bytes(fontBytes, fontBytes + fontSize),
                                        Bytes(sheetBytes, sheetBytes + sheetSize)));
            delete[] fontBytes;
            delete[] sheetBytes;
        }
    }
    return out;
}

// Movies as mkdata makes them: a header, the frames as one picture's cels, a soundtrack.
std::vector<Bytes> MovieSeeds() {
    std::vector<Bytes> out;
    const uint32_t kMOVI = MakeResType("MOVI");
    for (int variant = 0; variant < 3; ++variant) {
        MovieHeader h;
        h.uVersion = MOVIE_VERSION;
        h.uFramesPerSecond = variant == 2 ? 60 : 10;
        h.uWidth = 4;
        h.uHeight = 3;
        h.uFrameCount = variant == 1 ? 1 : 2;
        h.uFlags = variant == 0 ? MOVIE_FLAG_SOUNDTRACK : 0;
        uint8_t header[MOVIE_HEADER_SIZE];
        WriteMovieHeader(h, header);
        std::vector<Image> frames;
        for (int f = 0; f < 2; ++f) {
            Image im(4, 3);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x)
                    im.Set(x, y, 40 * x, 60 * y + f * 50, 90, 255);
            frames.push_back(im);
        }
        std::vector<std::tuple<uint32_t, int32_t, Bytes, std::string>> items = {
            {kMOVI, 1, Bytes(header, header + sizeof header), ""},
            {kResTEX, 1, Sprite({frames}, 4, false), ""},
        };
        if (variant == 0) {
            const int16_t pcm[8] = {0, 1000, -1000, 2000, -2000, 0, 500, -500};
            items.push_back({kResWAV, 1, RiffWave::Make(2, 22050, 16, pcm, sizeof pcm), ""});
        }
        out.push_back(Archive(items));
    }
    return out;
}

using Maker = std::function<std::vector<Bytes>()>;

// Faces through the face record's writer: a plain one, one with every kind,
// shifts at both ends and reserved bytes set, and one of absent pieces.
// The keno history as the casino writes it: fresh, part way through the
// thousand games with real draws, just before the wrap; and one cut short.
std::vector<Bytes> KenoHistorySeeds() {
    std::vector<Bytes> out;
    KenoHistory fresh;
    fresh.Reset();
    out.push_back(fresh.Write());
    KenoHistory played;
    played.Reset();
    for (int32_t game = 1; game <= 40; ++game)
        for (int i = 0; i < KENO_DRAWN_COUNT; ++i)
            played.aDraws[game][i] = uint8_t((game * 7 + i * 4) % 80 + 1);
    played.iNextGame = 41;
    out.push_back(played.Write());
    played.iNextGame = KENO_GAME_COUNT;
    out.push_back(played.Write());
    Bytes cut = played.Write();
    cut.resize(cut.size() / 2);
    out.push_back(cut);
    return out;
}

// The hall of fame as names are added to it: two names, then full (every
// later name on the fifteenth plate), and a file cut short.
std::vector<Bytes> HallOfFameSeeds() {
    std::vector<Bytes> out;
    Bytes two(HALL_OF_FAME_SIZE, 0);
    EncodeHallOfFameName("Tess", two.data());
    EncodeHallOfFameName("Maximilian Ross", two.data() + HALL_OF_FAME_NAME);
    out.push_back(two);
    Bytes full = two;
    for (int s = 2; s < HALL_OF_FAME_SLOTS; ++s)
        EncodeHallOfFameName(("Player " + std::to_string(s)).c_str(),
                             full.data() + size_t(s) * HALL_OF_FAME_NAME);
    for (size_t i = size_t(HALL_OF_FAME_SLOTS) * HALL_OF_FAME_NAME; i < HALL_OF_FAME_SIZE; ++i)
        full[i] = uint8_t(i * 13);
    out.push_back(full);
    out.push_back(Bytes(two.begin(), two.begin() + 20));
    return out;
}

// A human at seat 0 with a portrait, as the casino seats a new player.
void SeatNewHuman(CasinoPlayer* p, const char* name) {
    p->InitSeat(0, KIND_HUMAN_PORTRAIT);
    p->SetName(name);
}

// The player's profile as the casino writes it, added to the seeds (none when
// the write fails).
void AddSavedProfile(CasinoPlayer* p, std::vector<Bytes>* out) {
    p->SetProfileFile("user1.log");
    if (!p->SaveProfile()) return;
    std::ifstream in(GetUserFilePath("user1.log"), std::ios::binary);
    out->push_back(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// Casino profiles as the casino writes them: a new player, and one holding
// keno tickets of every kind that play the history's last game (a ticket
// ending there, one running on, one already paid and one left from before),
// with pending winnings near the cap.
std::vector<Bytes> CasinoProfileSeeds() {
    std::vector<Bytes> out;
    SetUserFolder(g_scratch);
    CasinoShell casino(MakeCasinoGame);
    CasinoPlayer fresh;
    SeatNewHuman(&fresh, "Tess");
    AddSavedProfile(&fresh, &out);
    CasinoPlayer keen;
    SeatNewHuman(&keen, "Keno Kate");
    cSettings block = keen.GetCasinoSettings();
    const int8_t modes[4] = {0, 4, 1, 6};
    const int32_t firsts[4] = {7, 5, 3, 990};
    for (int t = 0; t < 4; ++t) {
        KenoTicketRecord r;
        r.cPickMode = modes[t];
        r.cDollarsPerGame = int8_t(1 + t * 4);
        r.cGames = int8_t(t == 3 ? 20 : 1 + t * 2);
        for (int i = 0; i < 8 + t * 3 && i < KENO_MAX_PICKS; ++i)
            r.aucNumbers[i] = uint8_t(i * 5 + 1 + t);
        r.iFirstGame = firsts[t];
        r.iWinnings = t * 40;
        block.SetKenoTicket(t, r);
    }
    block.SetKenoWinnings(999999000);
    AddSavedProfile(&keen, &out);
    return out;
}

// Profiles with every game of the program registered: a new player's, and one
// whose tables' blocks hold what rounds there wrote (options changed, results
// and the count totals), through the games' own block handles.
std::vector<Bytes> GameBlockSeeds() {
    std::vector<Bytes> out;
    SetUserFolder(g_scratch);
    CasinoShell casino(MakeCasinoGame);
    CasinoPlayer fresh;
    SeatNewHuman(&fresh, "Tess");
    AddSavedProfile(&fresh, &out);
    CasinoPlayer played;
    SeatNewHuman(&played, "Rounds Ray");
    BlackjackSettings blackjack(played.GetGameSpecificSettings(ROOM_BLACKJACK),
                                size_t(played.GetGameSpecificSettingsSize(ROOM_BLACKJACK)));
    blackjack.ApplyRulePreset(2);
    blackjack.SetByte(BJ_PENETRATION, 60);
    blackjack.AddMoney(BJ_MONEY_RESULT, Money{-125, -50});
    blackjack.AddMoney(BJ_MONEY_TOURNAMENT_RESULT, Money{40, 0});
    blackjack.AddBankrollChangeAtCount(3, Money{75, 25});
    blackjack.AddBankrollChangeAtCount(-2, Money{-10, 0});
    BaccaratSettings baccarat(played.GetGameSpecificSettings(ROOM_BACCARAT),
                              size_t(played.GetGameSpecificSettingsSize(ROOM_BACCARAT)));
    baccarat.SetDealerTalks(false);
    baccarat.AddMoney(BAC_MONEY_RESULT, Money{310, 0});
    baccarat.AddMoney(BAC_MONEY_TOURNAMENT_RESULT, Money{-55, -75});
    uint8_t* crapsBlock = played.GetGameSpecificSettings(ROOM_CRAPS);
    CrapsSettings craps(crapsBlock, size_t(played.GetGameSpecificSettingsSize(ROOM_CRAPS)));
    if (craps.IsValid()) {
        // As the table's settings page leaves it: 10x odds, no close-up, bets working on the come-out.
        crapsBlock[CRAPS_OPTION_ODDS_INDEX] = 4;
        crapsBlock[CRAPS_OPTION_DICE_PANEL] = 0;
        crapsBlock[CRAPS_OPTION_BETS_WORKING] = 1;
    }
    craps.AddMoney(CRAPS_MONEY_RESULT, Money{-212, -50});
    craps.AddMoney(CRAPS_MONEY_TOURNAMENT_RESULT, Money{95, 25});
    // A table not registered yet has no block: its handle writes nothing.
    for (int room : {ROOM_CARIBBEAN_STUD, ROOM_LET_IT_RIDE, ROOM_PAI_GOW, ROOM_THREE_CARD_POKER}) {
        TablePokerSettings table(*FindTablePokerBlockLayout(room), played.GetGameSpecificSettings(room),
                                 size_t(played.GetGameSpecificSettingsSize(room)));
        table.SetByte(room == ROOM_LET_IT_RIDE ? TP_DEALER_TALKS : TP_SHOW_RESULTS, 0);
        table.AddRegular(Money{-35, 0});
        table.AddRegular(Money{180, 0});
        table.AddTournament(Money{-940, -50});
    }
    RouletteSettings roulette(played.GetGameSpecificSettings(ROOM_ROULETTE),
                              size_t(played.GetGameSpecificSettingsSize(ROOM_ROULETTE)));
    roulette.SetPauseForResults(false);
    roulette.AddMoney(ROULETTE_MONEY_RESULT, Money{-62, -50});
    roulette.AddMoney(ROULETTE_MONEY_TOURNAMENT_RESULT, Money{175, 0});
    HorseRacingSettings race(played.GetGameSpecificSettings(ROOM_HORSE_RACING),
                             size_t(played.GetGameSpecificSettingsSize(ROOM_HORSE_RACING)));
    race.SetAnnouncerOn(false);
    race.AddResult(Money{-14, 0});
    race.AddResult(Money{105, 0});
    AddVideoBlackjackResult(&played, Money{-37, -50});
    // The machines' winnings, as a visit at each leaves them.
    AddGameMoney(&played, ROOM_VIDEO_POKER, Money{-12, -75});
    AddGameMoney(&played, ROOM_SLOT_MACHINES, Money{148, 50});
    PokerSettings poker(played.GetGameSpecificSettings(ROOM_POKER),
                        size_t(played.GetGameSpecificSettingsSize(ROOM_POKER)));
    poker.SetActLikeCharacter(18);
    poker.SetTableResult(Money{-40, -25});
    poker.SetTournamentResult(Money{9000, 0});
    // The tournament block: one tournament in progress beside another's statistics.
    if (played.GetGameSpecificSettingsSize(ROOM_POKER_TOURNAMENT) == int(POKERTOURN_BLOCK_SIZE)) {
        const Bytes file = PokerTournamentSeeds()[1];
        memcpy(played.GetGameSpecificSettings(ROOM_POKER_TOURNAMENT) + 4, file.data(), POKERTOURN_FILE_SIZE);
    }
    AddSavedProfile(&played, &out);
    return out;
}

std::vector<Bytes> FaceSeeds() {
    std::vector<Bytes> out;
    auto add = [&](const FaceRecord& r) {
        Bytes b(FACE_RECORD_SIZE);
        r.Write(b.data());
        out.push_back(b);
    };
    FaceRecord plain;
    plain.pieces[TORSO] = 1001000;
    plain.pieces[CLOTHING] = 1001100;
    plain.pieces[HEAD] = 1001200;
    plain.skinTone = 1;
    add(plain);
    FaceRecord full = plain;
    for (int kind = LEYE; kind < NUM_FACE_PARTS; ++kind) {
        full.pieces[kind] = 1001300 + 100 * kind;
        full.xOffsets[kind] = int8_t(kind % 2 ? 127 : -128);
        full.yOffsets[kind] = int8_t(kind - 6);
    }
    full.skinTone = 3;
    full.reserved[0] = 0xa1, full.reserved[2] = 0xc3;
    add(full);
    FaceRecord odd;
    odd.pieces[HEAD] = -1;
    odd.pieces[NOSE] = 0x7fffffff;
    odd.skinTone = -5;
    add(odd);
    return out;
}

// The catalogue the data set carries (the face archive's "INI " 1000009) and
// a small one of keys and ranges.
std::vector<Bytes> FaceCatalogueSeeds() {
    std::vector<Bytes> out;
    PRF prf;
    uint8_t* data = nullptr;
    uint32_t size = 0;
    if (prf.Open((g_data / "1000000.prf").c_str(), "rb") &&
        prf.ReadResource(kResINI, 1000009, &data, &size)) {
        out.emplace_back(data, data + size);
        delete[] data;
    }
    out.push_back(
        FromText("[TORSO]\n1=700 1 3-5\n2=701 2 4\n3=702\n[CLOTHING]\n1=800\n2=801\n3=802\n4=803\n"
                 "5=804\n[HEAD]\n1=10\n2=20\n4=40\n[nose]\n1 = 30\n; a comment\n[GLASSES]\n1=90\n"));
    return out;
}

// Built tracks of one character: a blink, a habit, a gesture and a spoken
// line; and a track of 1025 bytes.
std::vector<Bytes> TrackSeeds() {
    std::vector<Bytes> out;
    PRF prf;
    if (prf.Open((g_data / "Barb.prf").c_str(), "rb")) {
        for (int32_t number : {2201400, 2201403, 2201410, 2201480, 11100000, 11100400}) {
            uint8_t* data = nullptr;
            uint32_t size = 0;
            if (prf.ReadResource(kResCDS, number, &data, &size)) {
                out.emplace_back(data, data + size);
                delete[] data;
            }
        }
    }
    out.push_back(Bytes(1025, 3));
    return out;
}

const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> makers = {
        {"prf", ArchiveSeeds},
        {"resource_manager", ArchiveSeeds},
        {"prf_edit",
         [] {
             // A script of four edits in front of each archive.
             const Bytes scripts[] = {
                 {1, 0, 2, 5, 3, 1, 0, 0}, {2, 9, 2, 200, 1, 1, 3, 0}, {3, 2, 1, 3, 2, 44, 1, 0}};
             std::vector<Bytes> out;
             int i = 0;
             for (const Bytes& a : ArchiveSeeds()) {
                 Bytes b = scripts[i++ % 3];
                 b.insert(b.end(), a.begin(), a.end());
                 out.push_back(b);
             }
             return out;
         }},
        {"ini_file", IniSeeds},
        {"resource_ini_file", IniSeeds},
        {"tex_sprite", SpriteSeeds},
        {"sound_resources", SoundSeeds},
        {"message_table", MessageSeeds},
        {"player_profile", ProfileSeeds},
        {"face_file", FaceSeeds},
        {"keno_history", KenoHistorySeeds},
        {"hall_of_fame", HallOfFameSeeds},
        {"casino_profile", CasinoProfileSeeds},
        {"game_blocks", GameBlockSeeds},
        {"face_catalogue", FaceCatalogueSeeds},
        {"lip_sync_track", TrackSeeds},
        {"save_game", SaveGameSeeds},
        {"poker_tournament_file", PokerTournamentSeeds},
        {"font_records", FontSeeds},
        {"movie_file", MovieSeeds},
        {"ambrel_inf",
         [] {
             return std::vector<Bytes>{
                 FromText(Ini({{"Ident", "ProductID", "2000"}, {"Ident", "SubProductID", "dc6-web"}})),
                 FromText(Ini({{"Ident", "ProductID", "2000"},
                               {"Settings", "PlayURL", "http://play.example.org/a?b=c"}})),
             };
         }},
    };
    return makers;
}

} // namespace

int main(int argc, char** argv) {
    SetDebugEcho(false);
    fs::path out;
    std::vector<std::string> targets;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!strcmp(argv[i], "--data") && i + 1 < argc)
            g_data = argv[++i];
        else
            targets.push_back(argv[i]);
    }
    if (out.empty()) {
        fprintf(stderr, "usage: fuzz_make_seeds --out <folder> --data <data set> <target>...\n");
        return 2;
    }
    g_scratch = out / ".scratch";
    fs::create_directories(g_scratch);
    int errors = 0;
    for (const std::string& t : targets) {
        fs::path dir = out / t;
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto it = Makers().find(t);
        if (it == Makers().end()) {
            fprintf(stderr,
                    "fuzz_make_seeds: warning: no seeds for fuzz target %s (add them in "
                    "fuzz/seeds/MakeSeeds.cpp)\n",
                    t.c_str());
            continue;
        }
        int n = 0;
        for (const Bytes& b : it->second()) {
            if (b.empty()) continue;
            char name[32];
            snprintf(name, sizeof name, "seed-%02d", n++);
            std::ofstream f(dir / name, std::ios::binary);
            f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        }
        if (n == 0) {
            fprintf(stderr, "fuzz_make_seeds: the seeds of %s came out empty\n", t.c_str());
            ++errors;
        }
    }
    fs::remove_all(g_scratch);
    return errors ? 1 : 0;
}
