/*
 * Keeps the logged-in player's tournament records as packed bytes inside the profile's settings
 * block and mirrors them in a separate file. Most changes decode one record, alter it and encode
 * it back into the block, and the file is then written from the whole block. PokerGame copies its
 * running state into a record and rebuilds the table from one, after the record has passed its
 * range checks. Loading a file repairs the block where needed and remembers a damaged path, so
 * that the next save can set that file aside first. The notice flags hold what the player has yet
 * to be told.
 */
#include "games/poker/PokerTournRecords.h"

#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "shell/Player.h"
#include "shell/PlayerProfiles.h"
#include "shell/Shell.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"

#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool InRange(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

bool ValidTournament(int tournament) {
    return tournament >= 0 && tournament < POKERTOURN_NUM_TOURNAMENTS;
}

// Points into the player's own block, so writing through it changes the profile in memory. Null
// means that there is no usable block or no such tournament, and the accessors below turn that
// into their defaults.
uint8_t* RecordBytes(int tournament) {
    uint8_t* records = GetTournamentRecords();
    if (!records || !ValidTournament(tournament)) return nullptr;
    return records + size_t(tournament) * POKERTOURN_RECORD_SIZE;
}

// Changes one record of the block and, when asked, saves the records.
template <class F> void ChangeRecord(int tournament, bool bSave, F change) {
    // Needed because GetTournamentRecord answers with a default record when there are no bytes,
    // and the change would then be made to a record that is stored nowhere.
    if (!RecordBytes(tournament)) return;
    PokerTournRecord r = GetTournamentRecord(tournament);
    change(r);
    PutTournamentRecord(tournament, r);
    if (bSave) SaveTournamentRecords();
}

} // namespace

// ---- one record ---------------------------------------------------------------

void PokerTournRecord::Read(const uint8_t* data) {
    // The order of these reads is the stored layout and must match Write field for field. Two
    // places also reach into the bytes directly: savedTier at offset 0 and the tier flags at
    // offset 12.
    ByteReader in(data, POKERTOURN_RECORD_SIZE);
    savedTier = in.I32();
    tier = in.I32();
    variant = in.I32();
    in.Bytes(tierWon, sizeof tierWon);
    // Padding after the tier flags: 12 bytes of integers, 5 flags and these 3 bytes put
    // lastMinimum at offset 20.
    in.Skip(3);
    lastMinimum = in.I32();
    reserved = in.I32();
    humanBankroll = in.I32();
    round = in.I32();
    roundEndPending = in.U8();
    in.Bytes(roundStarted, sizeof roundStarted);
    for (int32_t& h : handsInRound)
        h = in.I32();
    totalHands = in.I32();
    dealer = in.I16();
    stakesMultiplier = in.I16();
    for (int32_t& s : seatOpponent)
        s = in.I32();
    for (int32_t& s : standings)
        s = in.I32();
    humanOutHand = in.I32();
    for (PokerTournPlayerEntry& p : players) {
        p.name = in.Text(POKERTOURN_NAME_SIZE);
        p.bank = in.I32();
        p.kind = in.I32();
        p.casinoSeat = in.I32();
        p.opponent = in.I32();
        p.strategy = in.I32();
        p.skill = in.I32();
    }
    played = in.I32();
    won = in.I32();
    handsWon = in.I32();
    handsPlayed = in.I32();
    prizeMoney = in.I32();
    for (PokerTournPoolEntry& e : pool) {
        e.bank = in.I32();
        e.round = in.I32();
        e.promoted = in.U8();
        in.Skip(3);
        e.strategyCode = in.I32();
        e.skill = in.I32();
    }
    // One record must be used up exactly; bytes left over or missing mean that the reads and the
    // record size no longer agree.
    ZEL_ASSERT(in.Ok() && in.Remaining() == 0);
}

void PokerTournRecord::Write(uint8_t* out) const {
    ByteWriter w;
    w.I32(savedTier);
    w.I32(tier);
    w.I32(variant);
    w.Bytes(tierWon, sizeof tierWon);
    // Padding is written as zeros, so equal records give equal bytes.
    w.Zeros(3);
    w.I32(lastMinimum);
    w.I32(reserved);
    w.I32(humanBankroll);
    w.I32(round);
    w.U8(roundEndPending);
    w.Bytes(roundStarted, sizeof roundStarted);
    for (int32_t h : handsInRound)
        w.I32(h);
    w.I32(totalHands);
    w.I16(dealer);
    w.I16(stakesMultiplier);
    for (int32_t s : seatOpponent)
        w.I32(s);
    for (int32_t s : standings)
        w.I32(s);
    w.I32(humanOutHand);
    for (const PokerTournPlayerEntry& p : players) {
        w.Text(p.name, POKERTOURN_NAME_SIZE);
        w.I32(p.bank);
        w.I32(p.kind);
        w.I32(p.casinoSeat);
        w.I32(p.opponent);
        w.I32(p.strategy);
        w.I32(p.skill);
    }
    w.I32(played);
    w.I32(won);
    w.I32(handsWon);
    w.I32(handsPlayed);
    w.I32(prizeMoney);
    for (const PokerTournPoolEntry& e : pool) {
        w.I32(e.bank);
        w.I32(e.round);
        w.U8(e.promoted);
        w.Zeros(3);
        w.I32(e.strategyCode);
        w.I32(e.skill);
    }
    // The copy below has a fixed length, so the writer must hold exactly one record. A new field
    // needs a change here, in Read and in the record size together.
    ZEL_ASSERT(w.Size() == POKERTOURN_RECORD_SIZE);
    memcpy(out, w.Data(), POKERTOURN_RECORD_SIZE);
}

bool PokerTournRecord::IsRestorable() const {
    // Restoring uses several of these values as indexes, such as the round and the opponent rows,
    // so they are checked before the table is touched. savedTier is not part of the test;
    // IsTournamentInProgress and CheckTournamentRecords examine it themselves. Once ok is false,
    // the loops below end.
    bool ok = InRange(round, 1, 3) && InRange(tier, 0, 4) &&
              InRange(variant, 0, PokerGame::NUM_VARIANTS - 1) && InRange(dealer, 0, 6) &&
              InRange(stakesMultiplier, 1, 4);
    for (int s = 0; ok && s < 7; ++s)
        ok = InRange(seatOpponent[s], -1, POKERTOURN_NUM_OPPONENTS - 1) && InRange(standings[s], -1, 6);
    for (int s = 0; ok && s < 7; ++s) {
        const PokerTournPlayerEntry& p = players[s];
        // The player sits where the table seats them, and nobody else is a player.
        ok = InRange(p.kind, 0, 2) && InRange(p.casinoSeat, 0, 7) &&
             (p.kind == 2) == (s == PokerGame::HUMAN_SEAT);
        // Only a computer seat carries an opponent, a strategy and a skill.
        if (ok && p.kind == 1)
            ok = InRange(p.opponent, -1, POKERTOURN_NUM_OPPONENTS - 1) && InRange(p.strategy, 1, 10) &&
                 InRange(p.skill, 0, 3);
    }
    // A pool entry needs a skill of 1-3, while a computer seat above may also carry 0.
    for (int i = 0; ok && i < POKERTOURN_NUM_OPPONENTS; ++i)
        ok = InRange(pool[i].round, 0, 3) && InRange(pool[i].strategyCode, -1, 7) &&
             InRange(pool[i].skill, 1, 3);
    return ok;
}

// ---- the logged-in player's records -----------------------------------------

uint8_t* GetTournamentRecords() {
    Player* player = g_poProductShell ? g_poProductShell->GetLoggedInPlayer() : nullptr;
    if (!player) return nullptr;
    // The size must match exactly, since the records are found by fixed offsets. A block of any
    // other size is treated as if there were none.
    if (player->GetGameSpecificSettingsSize(POKERTOURN_BLOCK_ROOM) != int(POKERTOURN_BLOCK_SIZE))
        return nullptr;
    uint8_t* block = player->GetGameSpecificSettings(POKERTOURN_BLOCK_ROOM);
    // The eight records begin after the block's first four bytes; the file holds the records
    // without those bytes.
    return block ? block + 4 : nullptr;
}

PokerTournRecord GetTournamentRecord(int tournament) {
    PokerTournRecord r;
    // Without a stored record the caller gets a default-constructed one and no sign of failure, so
    // code that must know tests GetTournamentRecords first.
    if (const uint8_t* p = RecordBytes(tournament)) r.Read(p);
    return r;
}

void PutTournamentRecord(int tournament, const PokerTournRecord& record) {
    if (uint8_t* p = RecordBytes(tournament)) record.Write(p);
}

int32_t GetSavedTier(int tournament) {
    const uint8_t* p = RecordBytes(tournament);
    // savedTier is the record's first field, so it can be read without decoding the rest. -1
    // stands for no tournament in progress.
    return p ? LoadLE32s(p) : -1;
}

void SetSavedTier(int tournament, int32_t tier) {
    // Changes the block in memory only; writing the file is left to the caller.
    if (uint8_t* p = RecordBytes(tournament)) StoreLE32(p, uint32_t(tier));
}

bool IsTournamentInProgress(int tournament) {
    int32_t tier = GetSavedTier(tournament);
    // A saved tier alone is not enough: the record must also pass the checks that
    // RestoreTournamentState makes, or a tournament would be offered that cannot be resumed.
    return InRange(tier, 0, 4) && GetTournamentRecord(tournament).IsRestorable();
}

bool IsTierWon(int tournament, int tier) {
    const uint8_t* p = RecordBytes(tournament);
    // The flags follow three 4-byte integers, hence offset 12. The tier is checked first because
    // it becomes part of the byte offset.
    return p && InRange(tier, 0, 4) && p[12 + tier] != 0;
}

void SetTierWon(int tournament, int tier) {
    // ChangeRecord checks the tournament but not the tier, which indexes the flag array.
    if (!InRange(tier, 0, 4)) return;
    ChangeRecord(tournament, true, [&](PokerTournRecord& r) { r.tierWon[tier] = 1; });
}

int CountTiersWon(int tournament) {
    int n = 0;
    for (int tier = 0; tier < POKERTOURN_NUM_TIERS; ++tier)
        n += IsTierWon(tournament, tier);
    return n;
}

bool HasWonLowerTier(int tournament) {
    // The highest tier, 4, is left out: a player who has won only that one gets false.
    for (int tier = 0; tier < 4; ++tier)
        if (IsTierWon(tournament, tier)) return true;
    return false;
}

int32_t GetSavedRound(int tournament) {
    return GetTournamentRecord(tournament).round;
}

int32_t GetSavedHand(int tournament) {
    PokerTournRecord r = GetTournamentRecord(tournament);
    // Rounds count from 1 and the array from 0. The range test also covers a record whose round
    // was never set.
    return InRange(r.round, 1, 3) ? r.handsInRound[r.round - 1] : 0;
}

int32_t GetSavedBankroll(int tournament) {
    return GetTournamentRecord(tournament).humanBankroll;
}

void RecordTournamentPlayed(int tournament, bool bWon) {
    // Both counts change inside one ChangeRecord call, so the file is written once and never holds
    // the win without the game.
    ChangeRecord(tournament, true, [&](PokerTournRecord& r) {
        ++r.played;
        if (bWon) ++r.won;
    });
}

void RecordTournamentHand(int tournament, bool bWon) {
    ChangeRecord(tournament, true, [&](PokerTournRecord& r) {
        ++r.handsPlayed;
        if (bWon) ++r.handsWon;
    });
}

void AddTournamentPrizeMoney(int tournament, int32_t lDollars) {
    ChangeRecord(tournament, true, [&](PokerTournRecord& r) { r.prizeMoney += lDollars; });
}

void AddTournamentPlayed(int tournament) {
    // Unlike RecordTournamentPlayed this does not write the file; the new count stays in the block
    // until a later save.
    ChangeRecord(tournament, false, [&](PokerTournRecord& r) { ++r.played; });
}

void ClearTournamentStatistics() {
    if (!GetTournamentRecords()) return;
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
        PokerTournRecord r = GetTournamentRecord(t);
        r.played = r.won = r.handsWon = r.handsPlayed = r.prizeMoney = 0;
        // Clearing the statistics also drops a tournament in progress. The other saved fields keep
        // their values, but with -1 here they no longer count as a running tournament.
        r.savedTier = -1;
        for (uint8_t& w : r.tierWon)
            w = 0;
        PutTournamentRecord(t, r);
    }
    // Saved once after the loop rather than once for each tournament.
    SaveTournamentRecords();
}

// ---- the file ------------------------------------------------------------------

std::string GetTournamentFileName() {
    Player* player = g_poProductShell ? g_poProductShell->GetLoggedInPlayer() : nullptr;
    if (!player || player->IsEmpty()) {
        // An empty player is reported but still goes on to the profile name below; only a missing
        // player ends here.
        AssertFailed("!IsEmpty()", __FILE__, __LINE__);
        if (!player) return {};
    }
    // No profile, no file of its own (and never a bare ".pok").
    std::string base = ProfileFolderName(player->GetProfileFile());
    return base.empty() ? std::string() : base + ".pok";
}

bool CheckTournamentRecords(uint8_t* records) {
    if (!records) return false;
    bool damaged = false;
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
        uint8_t* p = records + size_t(t) * POKERTOURN_RECORD_SIZE;
        int32_t tier = LoadLE32s(p);
        // A record without a tournament in progress is not examined further, since its other state
        // will not be restored.
        if (tier == -1) continue;
        PokerTournRecord r;
        r.Read(p);
        if (InRange(tier, 0, 4) && r.IsRestorable()) continue;
        DebugPrintf("Poker tournament record %d is damaged: no tournament in progress\r\n", t);
        // Only the tier is reset, so the statistics and the tiers won survive in a damaged record.
        // The change is made in the caller's bytes.
        StoreLE32(p, uint32_t(-1));
        damaged = true;
    }
    return damaged;
}

bool ReadTournamentFileBytes(const uint8_t* data, size_t size, uint8_t* records) {
    if (!records) return false;
    // Counts complete records only. A file of two and a half records replaces records 0 and 1, and
    // the other six keep what the block already held.
    size_t whole = (size < POKERTOURN_FILE_SIZE ? size : POKERTOURN_FILE_SIZE) / POKERTOURN_RECORD_SIZE;
    if (data && whole) memcpy(records, data, whole * POKERTOURN_RECORD_SIZE);
    // Kept apart from the size test below so that the repair also runs when the size is wrong. A
    // wrong size counts as damage even if each copied record passes.
    const bool damaged = CheckTournamentRecords(records);
    return damaged || size != POKERTOURN_FILE_SIZE;
}

namespace {

// The file last read as damaged (kept aside before it is written again), and what is still to be told.
fs::path g_oDamagedFile;
bool g_bDamagedUntold = false;
bool g_bWriteFailureUntold = false;
bool g_bWriteFailureTold = false;

} // namespace

bool TakeTournamentFileDamaged() {
    const bool untold = g_bDamagedUntold;
    // The notice is handed out once: asking again gives false until another damaged file is found.
    g_bDamagedUntold = false;
    return untold;
}

bool TakeTournamentFileWriteFailure() {
    const bool untold = g_bWriteFailureUntold;
    // Set only when a failure is really handed over. From then on further write failures raise no
    // notice until ResetTournamentFileNotices.
    if (untold) g_bWriteFailureTold = true;
    g_bWriteFailureUntold = false;
    return untold;
}

void ResetTournamentFileNotices() {
    // Forgetting the path also means that the next save will not set that file aside, unless it is
    // loaded and found damaged again.
    g_oDamagedFile.clear();
    g_bDamagedUntold = g_bWriteFailureUntold = g_bWriteFailureTold = false;
}

void LoadTournamentRecords(const fs::path& path, uint8_t* records) {
    if (!records || path.empty()) return;
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) {
        // With no file yet, the profile's records become its first contents. They are checked
        // beforehand so that a damaged tournament in the profile is not copied into the new file.
        CheckTournamentRecords(records);
        SaveTournamentRecords(path, records);
        return;
    }
    std::ifstream in;
    // Anything else under this name, such as a folder, is not opened and ends in the unreadable
    // case below. So does a failed status call, because its type is not regular.
    if (st.type() == fs::file_type::regular) in.open(path, std::ios::binary);
    std::vector<uint8_t> bytes(POKERTOURN_FILE_SIZE);
    if (in.is_open()) in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // A file that is too short sets both the fail and the end-of-file state. It is let through
    // here, and the byte count then marks it as damaged; other read errors stop.
    if (!in.is_open() || (!in && !in.eof())) {
        // There but unreadable: the profile's records stay as they are.
        DebugPrintf("Could not read the tournament file %s\r\n", path.c_str());
        return;
    }
    // gcount is the number of bytes really read. For an empty file it is 0, so nothing is copied
    // and the file counts as damaged.
    if (ReadTournamentFileBytes(bytes.data(), size_t(in.gcount()), records)) {
        DebugPrintf("The tournament file %s is damaged; it is kept as .bad when next written\r\n",
                    path.c_str());
        // Read again before it is written anew, the same file is not told twice.
        if (g_oDamagedFile != path) g_bDamagedUntold = true;
        g_oDamagedFile = path;
    }
}

bool SaveTournamentRecords(const fs::path& path, const uint8_t* records) {
    if (!records || path.empty()) return false;
    // The rename must come before the write, which would otherwise replace the damaged file. Only
    // the path that was last read as damaged is set aside.
    if (!g_oDamagedFile.empty() && g_oDamagedFile == path) {
        // The damaged file stays beside the new one for whoever wants to look at it.
        std::error_code ec;
        fs::path bad = path;
        bad += ".bad";
        // An older .bad file makes way, so just the latest damaged one is kept. The error tested
        // below is that of the rename, which sets ec anew.
        fs::remove(bad, ec);
        fs::rename(path, bad, ec);
        if (ec) DebugPrintf("Could not keep the damaged tournament file as %s\r\n", bad.c_str());
        // Cleared even when the rename failed: that is only logged, and the save goes on.
        g_oDamagedFile.clear();
    }
    if (WriteFileReplacing(path, records, POKERTOURN_FILE_SIZE)) return true;
    DebugPrintf("Could not write the tournament file %s\r\n", path.c_str());
    if (!g_bWriteFailureTold) g_bWriteFailureUntold = true;
    return false;
}

namespace {

fs::path TournamentFilePath() {
    std::string name = GetTournamentFileName();
    // An empty path makes both the load and the save return at once, so a player without a profile
    // file gets no tournament file.
    return name.empty() ? fs::path() : GetUserFilePath(name.c_str());
}

} // namespace

void LoadTournamentRecords(uint8_t* records) {
    LoadTournamentRecords(TournamentFilePath(), records);
}

bool SaveTournamentRecords(const uint8_t* records) {
    return SaveTournamentRecords(TournamentFilePath(), records);
}

void LoadTournamentRecords() {
    LoadTournamentRecords(GetTournamentRecords());
}

bool SaveTournamentRecords() {
    // A null block is passed on as it is; the overload that takes the path refuses it and returns
    // false.
    return SaveTournamentRecords(GetTournamentRecords());
}

// ---- the running tournament into its record and back ----------------------------

void PokerGame::SaveTournamentState(PokerTournRecord& r) {
    // Fills only the fields that describe the running table. savedTier, the tiers won and the
    // statistics keep what the caller put in r, so r must start as the stored record.
    r.tier = m_iTier;
    r.variant = GetVariant();
    r.lastMinimum = lastMin;
    r.humanBankroll = GetHumanBankrollDollars();
    r.round = currentRound;
    r.roundEndPending = m_bRoundEndPending;
    for (int i = 0; i < POKERTOURN_NUM_ROUNDS; ++i) {
        r.roundStarted[i] = m_aiRoundEntered[i] != 0;
        r.handsInRound[i] = m_aiHandInRound[i];
    }
    r.totalHands = m_iHandsPlayed;
    r.dealer = int16_t(m_iDealer);
    r.stakesMultiplier = int16_t(m_iStakesMultiplier);
    const int human = GetHumanSeat();
    for (int s = 0; s < 7; ++s) {
        r.seatOpponent[s] = m_aiSeatOpponent[s];
        PokerTournPlayerEntry& e = r.players[s];
        PokerPlayer* p = GetPlayer(s);
        e.casinoSeat = p ? p->GetCasinoPlayer() : GetCasinoPlayerOfSeat(s);
        e.kind = p ? p->GetPlayerKind() : 0;
        // -1 marks a seat without a bank, and the restore leaves such a seat's bank alone.
        e.bank = e.kind == 0 || !p ? -1 : p->GetBank();
        e.name = p ? p->GetName() : "";
        // Cuts a long name to one byte less than its fixed field.
        if (e.name.size() >= POKERTOURN_NAME_SIZE) e.name.resize(POKERTOURN_NAME_SIZE - 1);
        // The human and empty seats keep the opponent, strategy and skill already in r;
        // IsRestorable checks those three for computer seats only.
        if (s == human || !p) continue;
        e.opponent = p->GetTournamentOpponent();
        e.strategy = p->GetStrategy();
        e.skill = p->GetTournamentSkill();
    }
    for (int i = 0; i < POKERTOURN_NUM_OPPONENTS; ++i) {
        const PoolRecord& from = m_aPool[i];
        r.pool[i] = {from.bank, from.round, uint8_t(from.carriedOver), from.strategySlot, from.skill};
    }
    for (int s = 0; s < 7; ++s)
        r.standings[s] = m_aiStandings[s];
    r.humanOutHand = m_iEliminationHand;
}

bool PokerGame::RestoreTournamentState(const PokerTournRecord& r) {
    // Tested before anything is changed, so a refused record leaves the table as it was and the
    // hooks hear nothing.
    if (!r.IsRestorable()) {
        DebugPrintf("The saved poker tournament %d does not fit the table: not restored\r\n", m_iTournament);
        return false;
    }
    // EndRestore is the counterpart at the end. There is no return between the two, and one added
    // there would leave the hooks in the middle of a restore.
    m_poHooks->BeginRestore();
    ClearAllCards();
    lastMin = r.lastMinimum;
    SetDealer(r.dealer);
    for (int s = 0; playerList && s < playerList->Size(); ++s)
        GetPlayer(s)->SetDealer(s == m_iDealer);
    // The button goes on from the saved dealer, not from a fresh table's drawn
    // seat: leaving and coming back neither skips nor repeats anyone's blinds.
    SetDealerSeat(m_iDealer);
    SetStakesMultiplier(r.stakesMultiplier);
    SetVariant(r.variant);
    m_iHandsPlayed = r.totalHands;
    m_bRoundEndPending = r.roundEndPending != 0;
    m_iTier = r.tier;
    currentRound = r.round;
    for (int i = 0; i < POKERTOURN_NUM_ROUNDS; ++i)
        m_aiRoundEntered[i] = r.roundStarted[i] != 0;
    SetHumanBankrolls(r.humanBankroll);
    for (int i = 0; i < POKERTOURN_NUM_ROUNDS; ++i)
        m_aiHandInRound[i] = r.handsInRound[i];
    for (int s = 0; s < 7; ++s)
        m_aiSeatOpponent[s] = r.seatOpponent[s];
    const int human = GetHumanSeat();
    for (int s = 0; s < 7; ++s) {
        PokerPlayer* p = GetPlayer(s);
        if (!p) continue;
        const PokerTournPlayerEntry& e = r.players[s];
        const int cp = p->GetCasinoPlayer();
        p->SetPlayerKind(e.kind);
        // The dollars go both to the seat's player and to the casino's bankroll for the same
        // person, so that the two agree.
        if (e.bank != -1) {
            p->SetBank(e.bank);
            m_poCasino->SetBankroll(cp, MakeMoney(e.bank, 0));
        }
        if (s == human || e.kind == 0) continue;
        p->SetTournamentOpponent(e.opponent);
        // With opponent -1 the casino's character, portrait and name are left alone, but the
        // strategy and skill below are still restored.
        if (e.opponent >= 0) {
            const PokerTournOpponent& o = GetTournamentOpponent(e.opponent);
            // Row 3 is a casino character and sets character 16 with portrait -1; row 12 is a
            // generic opponent and sets portrait 6 without touching the character.
            if (e.opponent < POKERTOURN_FIRST_GENERIC_OPPONENT) {
                m_poCasino->SetCharacter(cp, o.id);
                m_poCasino->SetPortrait(cp, -1);
            } else {
                m_poCasino->SetPortrait(cp, o.id);
            }
            // The name comes from the opponent table again, not from the name saved in the record.
            m_poCasino->SetPlayerName(cp, GetTournamentOpponentName(e.opponent));
        }
        p->SetStrategy(e.strategy);
        p->SetTournamentSkill(e.skill);
    }
    for (int i = 0; i < POKERTOURN_NUM_OPPONENTS; ++i) {
        const PokerTournPoolEntry& e = r.pool[i];
        m_aPool[i] = {e.bank, e.round, e.promoted != 0, e.strategyCode, e.skill};
    }
    for (int s = 0; s < 7; ++s)
        m_aiStandings[s] = r.standings[s];
    m_iEliminationHand = r.humanOutHand;
    // The bets are not stored but worked out again, after the tier, round and hand counts are
    // back. A minimum of 25 gives an ante and small blind of 12, as the division drops the half, a
    // small bet of 25 and a big bet of 50.
    const int32_t m = GetCurrentMinimumBet();
    m_lAnte = m / 2;
    m_lSmallBlind = m / 2;
    m_lSmallBet = m;
    m_lBigBet = 2 * m;
    m_poHooks->EndRestore();
    return true;
}

bool PokerGame::SaveTournamentState() {
    if (!GetTournamentRecords()) return false;
    // Starts from the stored record so that the fields SaveTournamentState does not fill survive
    // the write.
    PokerTournRecord r = GetTournamentRecord(m_iTournament);
    SaveTournamentState(r);
    PutTournamentRecord(m_iTournament, r);
    // True only when the profile was saved too; on false the record in memory has already changed.
    return g_poProductShell && g_poProductShell->SaveCurrentPlayer();
}

bool PokerGame::RestoreTournamentState() {
    // The number is tested here because an invalid one would read as a default record instead of
    // failing.
    if (!GetTournamentRecords() || !ValidTournament(m_iTournament)) return false;
    return RestoreTournamentState(GetTournamentRecord(m_iTournament));
}
