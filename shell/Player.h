// What sits in one seat: nobody, a computer character or a human with a stock
// portrait or a face-maker face. A human's record (settings, the product's
// block and one block per game) is kept in a profile file "user%d.log" in the
// user folder.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>
#include <vector>

class Character;
class zelPlane;

enum : int32_t {
    KIND_EMPTY = 0,
    KIND_COMPUTER = 1,
    KIND_HUMAN_PORTRAIT = 2,
    KIND_HUMAN_FACE = 3,
};

// The settings saved at the head of a profile, 864 bytes on disc.
struct GameSettings {
    int32_t iKind = 0;
    char szName[16] = {};
    char szFaceFile[28] = {};
    int32_t iPortrait = 0;
    uint8_t ucAnimations = 0;
    uint8_t ucSoundEffects = 0;
    uint8_t ucSpeech = 0;
    uint8_t ucSpeed = 0; // 0 to 10; the environment dialog stores 10 minus its slider
    double dGamma = 0;
    int8_t cTalkLevel = 0;                // 0 to 10
    uint8_t aucPlayerCount[256] = {};     // by game number
    uint8_t aucCharacterOption[256] = {}; // by place in the shell's character list
    uint8_t ucMusic = 0;
    int32_t iMusicTrack = 0;
    uint8_t aucGameOption[256] = {}; // by game (room) number
    int32_t iCardBack = 0;
    int32_t iCardDeck = 0;
    int32_t iBackground = 0; // -1: a random background at every table
    int32_t iReserved = 0;

    static constexpr int SIZE = 864;
    // The part that SetDefaultSettings clears; the last 8 bytes carry nothing.
    static constexpr int USED_SIZE = 856;

    void Write(uint8_t (&out)[SIZE]) const;
    // Ends both names with a zero byte whatever the bytes held.
    void Read(const uint8_t (&in)[SIZE]);
};

class Player : public zelObject {
public:
    Player();
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The product resets its own block here.
    virtual void ResetProductSettings() {}
    // The product's block as the profile file gets it (a copy of the block in
    // memory); a product may put in the file what must survive a crash.
    virtual void AdjustProductBlockForFile(std::vector<uint8_t>& block) const { (void)block; }

    void FreeGameData();
    void InitSeat(int seat, int kind);
    void SetDefaultSettings();
    void ResetGameData(int game);
    void ApplyGameDefaults(int room = -1);

    GameSettings* GetGameSettings() { return &m_oSettings; }
    const GameSettings* GetGameSettings() const { return &m_oSettings; }
    // That game's block, or null when it has none; -1 is the current room.
    uint8_t* GetGameSpecificSettings(int room = -1);
    int GetGameSpecificSettingsSize(int room = -1);
    uint8_t* GetProductSettings() { return m_aProductBlock.empty() ? nullptr : m_aProductBlock.data(); }
    int GetProductSettingsSize() const { return int(m_aProductBlock.size()); }

    void SetGameOptionByte(int character, uint8_t value);
    uint8_t GetGameOptionByte(int character);

    void SetCharacter(int character);
    void CreateCharacter(int character, zelPlane* plane, bool flag);
    void DeleteCharacter();
    bool IsTalkingAI() const;
    Character* GetCharacterObject() const { return m_poCharacter; }

    void CopyFrom(Player& other);
    // The whole record of another player, its blocks copied; each keeps its
    // own character and pictures.
    virtual void CopyRecordFrom(const Player& other);

    // The file is a plain name in the user folder ("user3.log").
    bool LoadProfile(const char* file);
    // What the last LoadProfile had to start from the defaults because the
    // file broke off or held nonsense there; 0 for a sound file.
    enum : unsigned { PROFILE_RESET_SETTINGS = 1, PROFILE_RESET_PRODUCT = 2, PROFILE_RESET_GAMES = 4 };
    bool WasProfileDamaged() const { return m_bProfileDamaged; }
    unsigned GetProfileResets() const { return m_uProfileResets; }
    // Writes the profile now and waits for the disc; false when it failed.
    bool SaveProfile();
    // The errno of the last SaveProfile that failed to write; 0 after one that wrote.
    int GetLastSaveError() const { return m_iLastSaveError; }
    // While the shell's frames run (SetProfileWritesDeferred), the profile is
    // written once at the end of the frame, or sooner at a room change or a
    // modal dialog, and the disc is not waited for; else at once.
    bool SaveProfileSoon();
    // Hands the profile's bytes to the writer thread without waiting.
    bool QueueProfileWrite();
    bool IsProfileWriteDeferred() const { return m_bProfileWriteDeferred; }
    static void SetProfileWritesDeferred(bool on);
    static bool AreProfileWritesDeferred();
    // Queues every deferred profile write.
    static void WriteDeferredProfiles();
    // The profile file is about to be deleted: its deferred and queued writes go.
    static void DropProfileWrites(const char* file);
    // The bytes SaveProfile writes.
    std::vector<uint8_t> BuildProfileBytes() const;

    int GetSeat() const { return m_iSeat; }
    void SetSeat(int seat) { m_iSeat = seat; }
    int GetCharacterNumber() const { return m_iCharacter; }
    // A stock portrait a computer seat shows instead of its figure; -1 for none.
    int32_t GetPortraitNumber() const { return m_iPortraitNumber; }
    void SetPortraitNumber(int32_t portrait) { m_iPortraitNumber = portrait; }
    const char* GetProfileFile() const { return m_szProfileFile; }
    // Cut to 15 characters; null or empty leaves the player without a profile.
    void SetProfileFile(const char* file);
    int GetKind() const { return m_oSettings.iKind; }
    void SetKind(int kind) { m_oSettings.iKind = kind; }
    bool IsEmpty() const { return m_oSettings.iKind == KIND_EMPTY; }
    bool IsHuman() const {
        return m_oSettings.iKind == KIND_HUMAN_PORTRAIT || m_oSettings.iKind == KIND_HUMAN_FACE;
    }
    bool IsComputer() const { return m_oSettings.iKind == KIND_COMPUTER; }
    const char* GetName() const { return m_oSettings.szName; }
    void SetName(const char* name);
    bool HasGameBlocks() const { return m_bHasGameBlocks; }

protected:
    // A product whose players must work without a shell (simulators, rule
    // tests) sizes its own block.
    void SetProductBlockSize(int size) { m_aProductBlock.assign(size < 0 ? 0u : unsigned(size), 0); }

private:
    void AllocateGameBlocks();
    // A kept block whose game is now there: the game's if it has its size,
    // else the game's defaults, as a profile read now would give.
    void CheckKeptBlock(int game);

    int32_t m_iSeat = -1;
    int32_t m_iCharacter = -1;
    int32_t m_iPortraitNumber = -1;
    char m_szProfileFile[16] = {};
    Character* m_poCharacter = nullptr;
    GameSettings m_oSettings;

    std::vector<uint8_t> m_aProductBlock;
    std::vector<std::vector<uint8_t>> m_aGameBlocks;
    // By game: the block is as the profile held it, read while the shell could
    // not tell that game's size (or beyond its games). It is written back
    // unchanged, and checked once the game is there.
    std::vector<bool> m_aKeptBlocks;
    bool m_bHasGameBlocks = false;
    bool m_bProfileDamaged = false;
    unsigned m_uProfileResets = 0;
    bool m_bProfileWriteDeferred = false;
    int m_iLastSaveError = 0;

    void ForgetDeferredWrite();
    // Queues the deferred writes of file (every player with that profile) and
    // waits for the disc, so that what is read is what was last played.
    static void FinishProfileWrites(const char* file);
};
