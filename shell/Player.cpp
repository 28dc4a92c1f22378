#include "shell/Player.h"

#include "shell/Character.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/StartupValues.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

bool g_bDeferProfileWrites = false;

// The players whose profile waits for the end of the frame; each leaves the
// list when it is written or deleted.
std::vector<Player*>& DeferredProfiles() {
    static std::vector<Player*> players;
    return players;
}

int NumberOfGames() {
    Shell* shell = TheShell();
    if (!shell) return 0;
    int n = shell->GetNumberOfGames();
    return n < 0 ? 0 : n > MAX_POSSIBLE_GAMES ? MAX_POSSIBLE_GAMES : n;
}

int GameBlockSize(int game) {
    Shell* shell = TheShell();
    int n = shell ? shell->GetSizeOfGameSpecificSettings(game) : 0;
    return n < 0 ? 0 : n;
}

// Whether the shell can tell that game's block size now.
bool KnowsGameBlock(int game) {
    Shell* shell = TheShell();
    return shell && shell->KnowsGameBlockSize(game);
}

int ProductBlockSize() {
    Shell* shell = TheShell();
    int n = shell ? shell->GetSizeOfProductSpecificSettings() : 0;
    return n < 0 ? 0 : n;
}

int RoomOrCurrent(int room) {
    if (room != -1) return room;
    Shell* shell = TheShell();
    return shell ? shell->GetCurrentRoomNum() : -1;
}

// A profile read from its bytes: what the file holds, and how far it is sound.
class ProfileReader {
public:
    explicit ProfileReader(std::vector<uint8_t> bytes)
        : m_aBytes(std::move(bytes)), m_oReader(m_aBytes.data(), m_aBytes.size()) {}

    bool Damaged() const { return m_bDamaged; }
    void MarkDamaged() { m_bDamaged = true; }
    bool AtEnd() const { return m_oReader.Remaining() == 0; }

    // The next block's size field; false at the end or when the file breaks off.
    bool ReadSize(uint32_t* size) {
        if (m_bDamaged || AtEnd()) return false;
        *size = m_oReader.U32();
        if (!m_oReader.Ok() || !m_oReader.Has(*size)) {
            m_bDamaged = true;
            return false;
        }
        return true;
    }
    // A block whose size ReadSize has checked.
    const uint8_t* Take(uint32_t size) { return m_oReader.Span(size); }
    // Whatever is left, for a block the file breaks off in.
    const uint8_t* Rest(size_t* size) {
        *size = m_oReader.Remaining();
        return m_oReader.Span(*size);
    }
    // The blocks after the last game the shell has (a later program's games),
    // when what is left is whole blocks and no more than `most` of them; else
    // none, and what is left is not read.
    std::vector<std::vector<uint8_t>> TrailingBlocks(size_t most) {
        std::vector<std::vector<uint8_t>> blocks;
        if (m_bDamaged) return blocks;
        ByteReader r = m_oReader;
        while (r.Remaining() > 0) {
            const uint32_t size = r.U32();
            if (!r.Ok() || !r.Has(size) || blocks.size() >= most) return {};
            const uint8_t* p = r.Span(size);
            blocks.emplace_back(p, p + size);
        }
        m_oReader = r;
        return blocks;
    }

private:
    std::vector<uint8_t> m_aBytes;
    ByteReader m_oReader;
    bool m_bDamaged = false;
};

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>* bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes->clear();
    // Far more than any profile holds: what lies beyond is not read.
    constexpr size_t kMaxProfileBytes = 16u << 20;
    uint8_t buf[4096];
    size_t n;
    while (bytes->size() < kMaxProfileBytes && (n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes->insert(bytes->end(), buf, buf + n);
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

} // namespace

void GameSettings::Write(uint8_t (&out)[SIZE]) const {
    ByteWriter w;
    w.I32(iKind);
    w.Bytes(szName, 16);
    w.Bytes(szFaceFile, 28);
    w.I32(iPortrait);
    w.U8(ucAnimations);
    w.U8(ucSoundEffects);
    w.U8(ucSpeech);
    w.U8(ucSpeed);
    w.F64(dGamma);
    w.I8(cTalkLevel);
    w.Bytes(aucPlayerCount, 256);
    w.Bytes(aucCharacterOption, 256);
    w.U8(ucMusic);
    w.Zeros(2);
    w.I32(iMusicTrack);
    w.Bytes(aucGameOption, 256);
    w.I32(iCardBack);
    w.I32(iCardDeck);
    w.I32(iBackground);
    w.I32(iReserved);
    ZEL_ASSERT(w.Size() == USED_SIZE);
    // The rest of the record is kept free and written as zeros.
    memset(out, 0, SIZE);
    memcpy(out, w.Data(), w.Size() < size_t(SIZE) ? w.Size() : size_t(SIZE));
}

void GameSettings::Read(const uint8_t (&in)[SIZE]) {
    ByteReader r(in, SIZE);
    iKind = r.I32();
    r.Bytes(szName, 16);
    szName[15] = 0;
    r.Bytes(szFaceFile, 28);
    szFaceFile[27] = 0;
    iPortrait = r.I32();
    ucAnimations = r.U8();
    ucSoundEffects = r.U8();
    ucSpeech = r.U8();
    ucSpeed = r.U8();
    dGamma = r.F64();
    cTalkLevel = r.I8();
    r.Bytes(aucPlayerCount, 256);
    r.Bytes(aucCharacterOption, 256);
    ucMusic = r.U8();
    r.Skip(2);
    iMusicTrack = r.I32();
    r.Bytes(aucGameOption, 256);
    iCardBack = r.I32();
    iCardDeck = r.I32();
    iBackground = r.I32();
    iReserved = r.I32();
}

Player::Player() = default;

Player::~Player() {
    delete m_poCharacter;
    m_poCharacter = nullptr;
    FreeGameData();
}

void Player::FreeGameData() {
    // Blocks about to go are written first.
    if (m_bProfileWriteDeferred) QueueProfileWrite();
    m_aProductBlock.clear();
    m_aProductBlock.shrink_to_fit();
    m_aGameBlocks.clear();
    m_aGameBlocks.shrink_to_fit();
    m_aKeptBlocks.clear();
    m_bHasGameBlocks = false;
    m_oSettings = GameSettings();
}

void Player::SetProfileFile(const char* file) {
    // The name may be this player's own field.
    char copy[sizeof m_szProfileFile] = {};
    if (file) memcpy(copy, file, strnlen(file, sizeof copy - 1));
    // What waits to be written belongs to the old file.
    if (m_bProfileWriteDeferred && strcmp(copy, m_szProfileFile) != 0) QueueProfileWrite();
    memcpy(m_szProfileFile, copy, sizeof copy);
}

void Player::SetName(const char* name) {
    char copy[sizeof m_oSettings.szName] = {};
    if (name) memcpy(copy, name, strnlen(name, sizeof copy - 1));
    memcpy(m_oSettings.szName, copy, sizeof copy);
}

void Player::InitSeat(int seat, int kind) {
    m_iSeat = seat;
    m_iCharacter = -1;
    m_iPortraitNumber = -1;
    SetProfileFile(nullptr);
    SetDefaultSettings();
    m_oSettings.iKind = kind;
    int games = NumberOfGames();
    for (int g = 0; g < games; ++g)
        ResetGameData(g);
    // Blocks an earlier profile held beyond this shell's games are not this record's.
    if (m_aGameBlocks.size() > size_t(games)) {
        m_aGameBlocks.resize(size_t(games));
        m_aKeptBlocks.resize(size_t(games));
    }
    m_aProductBlock.assign(size_t(ProductBlockSize()), 0);
    ResetProductSettings();
}

void Player::SetDefaultSettings() {
    GameSettings& s = m_oSettings;
    s = GameSettings();
    Shell* shell = TheShell();
    s.ucAnimations = 1;
    s.ucSoundEffects = 1;
    s.ucSpeech = 1;
    s.ucSpeed = 3;
    s.dGamma = GetEngineGamma();
    s.cTalkLevel = 5;
    int games = NumberOfGames();
    for (int g = 0; g < games; ++g)
        s.aucPlayerCount[g] = uint8_t(shell->GetDefaultPlayerCount(g));
    s.ucMusic = 1;
    s.iMusicTrack = shell && shell->GetNumMusicTracks() > 0 ? shell->GetMusicTrack(0) : 0;
    memset(s.aucGameOption, 1, sizeof s.aucGameOption);
    s.iCardBack = shell ? shell->GetDefaultCardBack() : 0;
    s.iCardDeck = shell ? shell->GetDefaultCardDeck() : 0;
    s.iBackground = -1;
}

void Player::AllocateGameBlocks() {
    if (m_bHasGameBlocks) return;
    m_aGameBlocks.assign(size_t(NumberOfGames()), {});
    m_aKeptBlocks.assign(m_aGameBlocks.size(), false);
    m_bHasGameBlocks = true;
}

void Player::ResetGameData(int game) {
    AllocateGameBlocks();
    if (!ZEL_ASSERT(game >= 0 && game < int(m_aGameBlocks.size()))) return;
    std::vector<uint8_t>& block = m_aGameBlocks[size_t(game)];
    m_aKeptBlocks[size_t(game)] = false;
    block.assign(size_t(GameBlockSize(game)), 0);
    // A game that keeps no block (not built yet) has nothing to reset.
    if (block.empty()) return;
    if (Shell* shell = TheShell()) shell->ResetGameBlock(game, block.data());
}

void Player::ApplyGameDefaults(int room) {
    room = RoomOrCurrent(room);
    uint8_t* block = GetGameSpecificSettings(room);
    if (Shell* shell = TheShell()) shell->SetDefaultGameSettings(room, block);
}

void Player::CheckKeptBlock(int game) {
    if (game < 0 || size_t(game) >= m_aKeptBlocks.size() || !m_aKeptBlocks[size_t(game)]) return;
    if (game >= NumberOfGames() || !KnowsGameBlock(game)) return;
    m_aKeptBlocks[size_t(game)] = false;
    if (m_aGameBlocks[size_t(game)].size() != size_t(GameBlockSize(game))) ResetGameData(game);
}

uint8_t* Player::GetGameSpecificSettings(int room) {
    room = RoomOrCurrent(room);
    CheckKeptBlock(room);
    if (room < 0 || room >= int(m_aGameBlocks.size()) || m_aGameBlocks[size_t(room)].empty()) return nullptr;
    return m_aGameBlocks[size_t(room)].data();
}

int Player::GetGameSpecificSettingsSize(int room) {
    room = RoomOrCurrent(room);
    CheckKeptBlock(room);
    if (room < 0 || room >= int(m_aGameBlocks.size())) return 0;
    return int(m_aGameBlocks[size_t(room)].size());
}

void Player::SetGameOptionByte(int character, uint8_t value) {
    Shell* shell = TheShell();
    int slot = shell ? shell->FindCharacterSlot(character) : 0;
    if (slot < 0 || slot >= 256) return;
    m_oSettings.aucCharacterOption[slot] = value;
}

uint8_t Player::GetGameOptionByte(int character) {
    if (IsEmpty()) AssertFailed("!IsEmpty()", __FILE__, __LINE__);
    Shell* shell = TheShell();
    int slot = shell ? shell->FindCharacterSlot(character) : 0;
    if (slot < 0 || slot >= 256) return 0;
    return m_oSettings.aucCharacterOption[slot];
}

void Player::SetCharacter(int character) {
    if (m_poCharacter && m_poCharacter->IsTalking()) m_poCharacter->StopTalking(true);
    m_iCharacter = character;
    if (character != -1) {
        char name[sizeof m_oSettings.szName] = {};
        if (Shell* shell = TheShell()) shell->CopyCharacterName(character, name, int(sizeof name));
        SetName(name);
    }
}

void Player::CreateCharacter(int character, zelPlane* plane, bool flag) {
    if (character != -1) {
        m_oSettings.iKind = KIND_COMPUTER;
        SetCharacter(character);
    }
    DeleteCharacter();
    Shell* shell = TheShell();
    if (!plane && shell) plane = shell->GetMainPlane();
    m_poCharacter = new Character();
    m_poCharacter->Setup(this, plane, flag);
    Room* room = shell ? shell->GetCurrentRoom() : nullptr;
    int x = 0, y = 0;
    if (room && shell->IsGameRoom(-1)) {
        int32_t limits[NUM_PLAYER_LIMITS] = {};
        shell->GetPlayerCountLimits(shell->GetCurrentRoomNum(), limits, -1);
        if (m_iSeat >= 0 && m_iSeat < limits[LIMIT_SEATS_TO_FILL]) {
            x = room->GetSeatX(m_iSeat);
            y = room->GetSeatY(m_iSeat);
        }
    }
    m_poCharacter->SetPosition(x, y);
    if (room && room->ShowsCharacters()) m_poCharacter->UpdatePictures(false, 0);
}

void Player::DeleteCharacter() {
    if (!m_poCharacter) return;
    m_poCharacter->Hide(true);
    delete m_poCharacter;
    m_poCharacter = nullptr;
}

bool Player::IsTalkingAI() const {
    return m_poCharacter && m_oSettings.iKind == KIND_COMPUTER && m_poCharacter->IsTalking();
}

void Player::CopyFrom(Player& other) {
    if (&other == this) return;
    m_iSeat = other.m_iSeat;
    m_iCharacter = other.m_iCharacter;
    m_iPortraitNumber = other.m_iPortraitNumber;
    SetProfileFile(other.m_szProfileFile);
    delete m_poCharacter;
    m_poCharacter = nullptr;
    if (!m_szProfileFile[0] || !LoadProfile(m_szProfileFile)) {
        // Without a readable profile only the settings travel; the blocks stay empty.
        FreeGameData();
        m_oSettings = other.m_oSettings;
    }
}

void Player::CopyRecordFrom(const Player& other) {
    if (&other == this) return;
    m_iSeat = other.m_iSeat;
    m_iCharacter = other.m_iCharacter;
    m_iPortraitNumber = other.m_iPortraitNumber;
    SetProfileFile(other.m_szProfileFile);
    m_oSettings = other.m_oSettings;
    m_aProductBlock = other.m_aProductBlock;
    m_aGameBlocks = other.m_aGameBlocks;
    m_aKeptBlocks = other.m_aKeptBlocks;
    m_bHasGameBlocks = other.m_bHasGameBlocks;
}

std::vector<uint8_t> Player::BuildProfileBytes() const {
    ByteWriter out;
    uint8_t settings[GameSettings::SIZE];
    m_oSettings.Write(settings);
    out.U32(GameSettings::SIZE);
    out.Bytes(settings, GameSettings::SIZE);
    std::vector<uint8_t> product = m_aProductBlock;
    AdjustProductBlockForFile(product);
    out.U32(uint32_t(product.size()));
    out.Bytes(product.data(), product.size());
    // Kept blocks of games the shell does not have go back as they came.
    const int games = std::max(NumberOfGames(), int(m_aGameBlocks.size()));
    for (int g = 0; g < games; ++g) {
        static const std::vector<uint8_t> kNone;
        const std::vector<uint8_t>& block = g < int(m_aGameBlocks.size()) ? m_aGameBlocks[size_t(g)] : kNone;
        out.U32(uint32_t(block.size()));
        out.Bytes(block.data(), block.size());
    }
    return out.Take();
}

bool Player::SaveProfile() {
    if (!m_szProfileFile[0]) {
        ZEL_FAIL("the player has no profile file name");
        return false;
    }
    std::filesystem::path path = GetUserFilePath(m_szProfileFile);
    if (path.empty()) {
        DebugPrintf("Refusing to write the profile \"%s\"\r\n", m_szProfileFile);
        return false;
    }
    ForgetDeferredWrite();
    std::vector<uint8_t> bytes = BuildProfileBytes();
    // An older write still queued is dropped, one under way ends first.
    CancelFileWrites(path);
    errno = 0;
    const bool written = WriteFileReplacing(path, bytes.data(), bytes.size());
    m_iLastSaveError = written ? 0 : errno;
    return written;
}

bool Player::SaveProfileSoon() {
    if (!g_bDeferProfileWrites || !m_szProfileFile[0]) return SaveProfile();
    if (!m_bProfileWriteDeferred) {
        m_bProfileWriteDeferred = true;
        DeferredProfiles().push_back(this);
    }
    return true;
}

bool Player::QueueProfileWrite() {
    ForgetDeferredWrite();
    std::filesystem::path path = GetUserFilePath(m_szProfileFile);
    if (path.empty()) {
        DebugPrintf("Refusing to write the profile \"%s\"\r\n", m_szProfileFile);
        return false;
    }
    QueueFileReplacing(std::move(path), BuildProfileBytes());
    return true;
}

void Player::ForgetDeferredWrite() {
    if (!m_bProfileWriteDeferred) return;
    m_bProfileWriteDeferred = false;
    std::vector<Player*>& list = DeferredProfiles();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Player::SetProfileWritesDeferred(bool on) {
    if (!on) WriteDeferredProfiles();
    g_bDeferProfileWrites = on;
}

bool Player::AreProfileWritesDeferred() {
    return g_bDeferProfileWrites;
}

void Player::WriteDeferredProfiles() {
    // Each write takes its player off the list.
    while (!DeferredProfiles().empty())
        DeferredProfiles().front()->QueueProfileWrite();
}

void Player::FinishProfileWrites(const char* file) {
    std::vector<Player*> list = DeferredProfiles();
    for (Player* p : list)
        if (strcmp(p->m_szProfileFile, file) == 0) p->QueueProfileWrite();
    std::filesystem::path path = GetUserFilePath(file);
    if (!path.empty()) WaitForFileWrites(path);
}

void Player::DropProfileWrites(const char* file) {
    if (!file) return;
    std::vector<Player*> list = DeferredProfiles();
    for (Player* p : list)
        if (strcmp(p->m_szProfileFile, file) == 0) p->ForgetDeferredWrite();
    std::filesystem::path path = GetUserFilePath(file);
    if (!path.empty()) CancelFileWrites(path);
}

bool Player::LoadProfile(const char* file) {
    std::filesystem::path path = GetUserFilePath(file);
    std::vector<uint8_t> bytes;
    if (!path.empty()) FinishProfileWrites(file);
    if (path.empty() || strlen(file) >= sizeof m_szProfileFile || !ReadWholeFile(path, &bytes)) return false;

    SetProfileFile(file);
    FreeGameData();
    ProfileReader in(std::move(bytes));

    // The settings and the product's block: a file that breaks off before
    // either is damaged.
    m_bProfileDamaged = false;
    m_uProfileResets = 0;
    uint32_t size = 0;
    bool have = in.ReadSize(&size);
    if (!have) in.MarkDamaged();
    if (!have && size == GameSettings::SIZE) {
        // Cut off inside the settings: the player's kind, name, face and
        // portrait still tell who this is when they are there whole.
        SetDefaultSettings();
        size_t got = 0;
        const uint8_t* part = in.Rest(&got);
        size_t keep = got >= 52 ? 52 : got >= 48 ? 48 : got >= 20 ? 20 : 0;
        if (keep) {
            uint8_t raw[GameSettings::SIZE];
            m_oSettings.Write(raw);
            memcpy(raw, part, keep);
            m_oSettings.Read(raw);
            if (m_oSettings.iKind < KIND_EMPTY || m_oSettings.iKind > KIND_HUMAN_FACE)
                m_oSettings.iKind = KIND_HUMAN_PORTRAIT;
        }
        m_uProfileResets |= PROFILE_RESET_SETTINGS;
    } else if (have && size == GameSettings::SIZE) {
        uint8_t raw[GameSettings::SIZE];
        memcpy(raw, in.Take(size), size);
        m_oSettings.Read(raw);
        if (m_oSettings.iKind < KIND_EMPTY || m_oSettings.iKind > KIND_HUMAN_FACE) {
            DebugPrintf("Profile %s: unknown player kind %d\r\n", file, int(m_oSettings.iKind));
            m_oSettings.iKind = KIND_EMPTY;
        }
    } else {
        SetDefaultSettings();
        if (have) in.Take(size);
        m_uProfileResets |= PROFILE_RESET_SETTINGS;
        AssertFailed("i == sizeof(GameSettings)", __FILE__, __LINE__);
    }

    int productSize = ProductBlockSize();
    m_aProductBlock.assign(size_t(productSize), 0);
    have = in.ReadSize(&size);
    if (!have) in.MarkDamaged();
    if (have && !TheShell()) {
        // Without a shell nobody can tell the block's size: it stays as it is.
        const uint8_t* block = in.Take(size);
        m_aProductBlock.assign(block, block + size);
    } else if (have && size == uint32_t(productSize)) {
        if (size) memcpy(m_aProductBlock.data(), in.Take(size), size);
    } else {
        ResetProductSettings();
        if (have) in.Take(size);
        m_uProfileResets |= PROFILE_RESET_PRODUCT;
        AssertFailed("i == shell->GetSizeOfProductSpecificSettings()", __FILE__, __LINE__);
    }

    // One block per game. A block of another size (a game changed) or missing
    // at a clean end of the file (a game added) starts from the game's
    // defaults and the file is brought up to date; a damaged file is left
    // alone until the player's data is saved again.
    bool rewrite = false;
    int games = NumberOfGames();
    AllocateGameBlocks();
    for (int g = 0; g < games; ++g) {
        have = in.ReadSize(&size);
        if (!KnowsGameBlock(g)) {
            // The game is not there to say its size (not registered yet, or
            // gone at shutdown): its block is kept for it, whatever it holds.
            m_aKeptBlocks[size_t(g)] = true;
            if (have) {
                const uint8_t* block = in.Take(size);
                m_aGameBlocks[size_t(g)].assign(block, block + size);
            } else if (in.Damaged()) {
                m_uProfileResets |= PROFILE_RESET_GAMES;
            }
            continue;
        }
        int blockSize = GameBlockSize(g);
        if (have && size == uint32_t(blockSize)) {
            m_aGameBlocks[size_t(g)].assign(size_t(blockSize), 0);
            if (size) memcpy(m_aGameBlocks[size_t(g)].data(), in.Take(size), size);
            continue;
        }
        ResetGameData(g);
        if (have) in.Take(size);
        if (!in.Damaged()) rewrite = true;
        if (in.Damaged()) m_uProfileResets |= PROFILE_RESET_GAMES;
    }
    for (std::vector<uint8_t>& block : in.TrailingBlocks(size_t(MAX_POSSIBLE_GAMES - games))) {
        m_aGameBlocks.push_back(std::move(block));
        m_aKeptBlocks.push_back(true);
    }
    // Settings of another size are no earlier layout (it never changed): the file is damaged.
    if (in.Damaged() || (m_uProfileResets & PROFILE_RESET_SETTINGS)) {
        m_bProfileDamaged = true;
        DebugPrintf("Profile %s is damaged; the rest of it starts from the defaults\r\n", file);
        return true;
    }
    // A sound file whose blocks changed size was brought up to date, not damaged.
    m_uProfileResets = 0;
    if (rewrite) SaveProfile();
    return true;
}
