// A casino profile ("user%d.log") read as the program reads it, with every game
// the program registers (app/CasinoGames.cpp): whatever the file holds, each
// game's block has that game's size (its defaults where the file's block had
// another), each game reads its block without leaving it or raising an
// assertion and answers its settings within their ranges, a game rewriting its
// own block leaves every other block as it was, and the profile written and
// read again gives the same bytes.
//
// A game whose room reads more of its block than the entry's statistics adds
// its checks to kBlockReaders below.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "casino/GameMoneyBlock.h"
#include "casino/GameRegistration.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/PokerTournamentRestore.h"
#include "games/baccarat/BaccaratSettings.h"
#include "games/blackjack/BlackjackSettings.h"
#include "games/craps/CrapsSettings.h"
#include "games/horses/HorseRacingSettings.h"
#include "games/poker/PokerSettings.h"
#include "games/poker/PokerTournRecords.h"
#include "games/roulette/RouletteSettings.h"
#include "games/tablepoker/TablePokerSettings.h"
#include "shell/RoomInterface.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"

#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

CasinoShell* g_poCasino = nullptr;
bool g_bWatching = false;
const char* g_pAssertion = nullptr;

// An amount a reader hands on: cents within a dollar, one sign.
bool IsWholeMoney(const Money& m) {
    return m.cents > -100 && m.cents < 100 && !(m.dollars > 0 && m.cents < 0) &&
           !(m.dollars < 0 && m.cents > 0);
}

// A poker table's block as its room reads it: the settings bytes (any value:
// nonzero is on) and the two amounts.
void ReadTablePokerBlock(int room, uint8_t* block, int size) {
    const TablePokerBlockLayout* layout = FindTablePokerBlockLayout(room);
    ZEL_FUZZ_CHECK(layout != nullptr && layout->size == size);
    const TablePokerSettings s(*layout, block, size_t(size));
    ZEL_FUZZ_CHECK(s.IsValid());
    for (int i = 0; i < layout->settingsBytes; ++i)
        (void)s.GetByte(i);
    (void)s.GetRegular();
    (void)s.GetTournament();
}

// The settings a room reads from its block, each within its range.
const std::map<int, std::function<void(uint8_t* block, int size)>> kBlockReaders = {
    {ROOM_BLACKJACK,
     [](uint8_t* block, int size) {
         const BlackjackSettings s(block, size_t(size));
         ZEL_FUZZ_CHECK(s.IsValid());
         ZEL_FUZZ_CHECK(s.GetRulePreset() >= 0 && s.GetRulePreset() <= BLACKJACK_PRESET_CUSTOM);
         const int decks = s.GetDeckCount();
         ZEL_FUZZ_CHECK(decks == 1 || decks == 2 || decks == 4 || decks == 6);
         ZEL_FUZZ_CHECK(s.GetPenetration() >= 10 && s.GetPenetration() <= 80);
         ZEL_FUZZ_CHECK(s.GetMaxSplits() >= 0 && s.GetMaxSplits() <= 3);
         for (int offset : {BJ_MONEY_RESULT, BJ_MONEY_TOURNAMENT_RESULT, BJ_MONEY_COUNT_NEGATIVE,
                            BJ_MONEY_COUNT_ZERO, BJ_MONEY_COUNT_POSITIVE})
             (void)s.GetMoney(offset);
     }},
    {ROOM_BACCARAT,
     [](uint8_t* block, int size) {
         const BaccaratSettings s(block, size_t(size));
         ZEL_FUZZ_CHECK(s.IsValid());
         (void)s.DealerTalks();
         (void)s.ShowResultsDialog();
         (void)s.GetMoney(BAC_MONEY_RESULT);
         (void)s.GetMoney(BAC_MONEY_TOURNAMENT_RESULT);
     }},
    {ROOM_CARIBBEAN_STUD,
     [](uint8_t* block, int size) { ReadTablePokerBlock(ROOM_CARIBBEAN_STUD, block, size); }},
    {ROOM_LET_IT_RIDE, [](uint8_t* block, int size) { ReadTablePokerBlock(ROOM_LET_IT_RIDE, block, size); }},
    {ROOM_PAI_GOW, [](uint8_t* block, int size) { ReadTablePokerBlock(ROOM_PAI_GOW, block, size); }},
    {ROOM_CRAPS,
     [](uint8_t* block, int size) {
         const CrapsSettings s(block, size_t(size));
         ZEL_FUZZ_CHECK(s.IsValid());
         ZEL_FUZZ_CHECK(s.GetOption(CRAPS_OPTION_ODDS_INDEX) <= 4);
         for (int option = CRAPS_OPTION_FULL_ODDS; option < CRAPS_OPTION_BYTES; ++option)
             ZEL_FUZZ_CHECK(s.GetOption(option) <= 1);
         (void)s.GetMoney(CRAPS_MONEY_RESULT);
         (void)s.GetMoney(CRAPS_MONEY_TOURNAMENT_RESULT);
     }},
    {ROOM_THREE_CARD_POKER,
     [](uint8_t* block, int size) { ReadTablePokerBlock(ROOM_THREE_CARD_POKER, block, size); }},
    {ROOM_ROULETTE,
     [](uint8_t* block, int size) {
         const RouletteSettings s(block, size_t(size));
         ZEL_FUZZ_CHECK(s.IsValid());
         (void)s.DealerTalks();
         (void)s.PauseForResults();
         (void)s.GetMoney(ROULETTE_MONEY_RESULT);
         (void)s.GetMoney(ROULETTE_MONEY_TOURNAMENT_RESULT);
     }},
    {ROOM_HORSE_RACING,
     [](uint8_t* block, int size) {
         const HorseRacingSettings s(block, size_t(size));
         ZEL_FUZZ_CHECK(s.IsValid());
         (void)s.AnnouncerOn();
         (void)s.GetResult();
     }},
    {ROOM_VIDEO_BLACKJACK,
     [](uint8_t* block, int size) { ZEL_FUZZ_CHECK(IsWholeMoney(ReadGameMoneyBlock(block, size))); }},
    // The machines' blocks: one amount, damaged ones read as nothing.
    {ROOM_VIDEO_POKER,
     [](uint8_t* block, int size) { ZEL_FUZZ_CHECK(IsWholeMoney(ReadGameMoneyBlock(block, size))); }},
    {ROOM_SLOT_MACHINES,
     [](uint8_t* block, int size) { ZEL_FUZZ_CHECK(IsWholeMoney(ReadGameMoneyBlock(block, size))); }},
    {ROOM_POKER,
     [](uint8_t* block, int size) {
         const PokerSettings s(block, size_t(size));
         ZEL_FUZZ_CHECK(s.IsValid());
         const int16_t actLike = s.GetActLikeCharacter();
         ZEL_FUZZ_CHECK(actLike >= 13 && actLike <= 20);
         (void)s.GetPlayersAtTable(8);
         ZEL_FUZZ_CHECK(IsWholeMoney(s.GetTableResult()) && IsWholeMoney(s.GetTournamentResult()));
     }},
    // The tournament records after the leading word, as the lobby and the
    // table take them when no tournament file is there: the records checked,
    // then each one still in progress resumed.
    {ROOM_POKER_TOURNAMENT,
     [](uint8_t* block, int size) {
         ZEL_FUZZ_CHECK(size_t(size) == POKERTOURN_BLOCK_SIZE);
         std::vector<uint8_t> records(block + 4, block + POKERTOURN_BLOCK_SIZE);
         CheckTournamentRecords(records.data());
         for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
             PokerTournRecord r;
             r.Read(records.data() + size_t(t) * POKERTOURN_RECORD_SIZE);
             zelfuzz::CheckTournamentRecordRestores(t, r);
         }
     }},
};

// Each game's block, as the file would hold it.
std::vector<std::vector<uint8_t>> Blocks(CasinoPlayer& p) {
    std::vector<std::vector<uint8_t>> blocks;
    for (int room = 0; room < NUM_CASINO_ROOMS; ++room) {
        const uint8_t* b = p.GetGameSpecificSettings(room);
        const int n = p.GetGameSpecificSettingsSize(room);
        blocks.emplace_back(b, b + (b ? n : 0));
    }
    return blocks;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    SetUserFolder(zelfuzz::ScratchDir());
    AddDebugListener([](const char* text) {
        if (g_bWatching && !g_pAssertion && strncmp(text, "Assert:", 7) == 0) g_pAssertion = "an assertion";
    });
    g_poCasino = new CasinoShell(MakeCasinoGame);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = zelfuzz::ScratchPath("user1.log");
    static const std::string again = zelfuzz::ScratchPath("user2.log");
    zelfuzz::WriteFile(path, data, size);
    CasinoPlayer player;
    if (!player.LoadProfile("user1.log")) return 0;

    g_bWatching = true;
    g_pAssertion = nullptr;
    for (int room = 0; room < NUM_CASINO_ROOMS; ++room) {
        RoomInterface* game = g_poCasino->FindGame(room);
        if (!game) continue;
        const int expected = game->GetSizeOfGameSpecificSettings();
        ZEL_FUZZ_CHECK(player.GetGameSpecificSettingsSize(room) == expected);
        uint8_t* block = player.GetGameSpecificSettings(room);
        if (auto* adder = dynamic_cast<CasinoStatisticsAdder*>(game)) {
            Money total, tables, tournaments;
            adder->AddStatistics(&player, &total, &tables, &tournaments);
            ZEL_FUZZ_CHECK(IsWholeMoney(total) && IsWholeMoney(tables) && IsWholeMoney(tournaments));
        }
        if (block) {
            std::vector<uint8_t> copy(block, block + expected);
            game->CopySettingsToPlayer(copy.data());
        }
        if (auto reader = kBlockReaders.find(room); reader != kBlockReaders.end() && block)
            reader->second(block, expected);
    }
    g_bWatching = false;
    ZEL_FUZZ_CHECK(g_pAssertion == nullptr);

    // A game clearing its statistics touches its own block only.
    const std::vector<std::vector<uint8_t>> before = Blocks(player);
    for (int room = 0; room < NUM_CASINO_ROOMS; ++room) {
        RoomInterface* game = g_poCasino->FindGame(room);
        uint8_t* block = player.GetGameSpecificSettings(room);
        if (!game || !block) continue;
        game->ClearStatistics(block);
        const std::vector<std::vector<uint8_t>> now = Blocks(player);
        for (int other = 0; other < NUM_CASINO_ROOMS; ++other)
            if (other != room) ZEL_FUZZ_CHECK(now[size_t(other)] == before[size_t(other)]);
        memcpy(block, before[size_t(room)].data(), before[size_t(room)].size());
    }

    const std::vector<uint8_t> bytes = player.BuildProfileBytes();
    zelfuzz::WriteFile(again, bytes.data(), bytes.size());
    CasinoPlayer back;
    ZEL_FUZZ_CHECK(back.LoadProfile("user2.log"));
    ZEL_FUZZ_CHECK(back.BuildProfileBytes() == bytes);
    return 0;
}
