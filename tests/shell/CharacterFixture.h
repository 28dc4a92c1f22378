// The shell in a room of four seats with the built characters, a sound
// manager on a device of no sound card and the test's clock, loose line
// files of the tests' own, and the plaques' clock in the test's hand.
#pragma once
#include "RoomFixture.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "tests/platform/SoundTestFiles.h"
#include "zellib/platform/AudioDevice.h"
#include "zellib/platform/sdl/SoundManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

constexpr int32_t BARB = 13;
constexpr int32_t BARB_BASE = 2201400;

// A line number of the tests' own, in no archive.
constexpr int32_t TEST_LINE = 99000000;

inline std::vector<unsigned char> Track(std::initializer_list<std::pair<int, int>> pairs) {
    std::vector<unsigned char> bytes;
    for (auto [cel, ticks] : pairs) {
        bytes.push_back((unsigned char)cel);
        bytes.push_back((unsigned char)ticks);
    }
    return bytes;
}

// A room whose seats are where the test says and which can light one plaque.
class CharacterRoom : public HookRoom {
public:
    int32_t GetSeatX(int seat) override { return seat < int(m_aX.size()) ? m_aX[size_t(seat)] : 0; }
    int32_t GetSeatY(int) override { return 200; }
    int32_t GetPlaquePicture(bool highlight) override { return highlight ? m_iHighlight : m_iPlaque; }
    Character* GetHighlightedCharacter() override { return m_poHighlighted; }
    int32_t GetPlaqueBadge(int room, int seat, int32_t* cel, int32_t* dy, int32_t* dxRight,
                           int32_t* dxLeft) override {
        (void)room, (void)seat;
        *cel = 0, *dy = 5, *dxRight = 3, *dxLeft = 4;
        return m_iBadge;
    }
    void OnSeatClicked(zelEvent* event, Player* player) override {
        (void)event;
        m_aSeatClicks.push_back(player);
    }
    void OnCharacterMouseDown(zelEvent* event, Character* character) override {
        (void)event;
        m_aPressed.push_back(character);
    }

    std::vector<int32_t> m_aX = {100, 200, 300, 400};
    int32_t m_iPlaque = PIC_PLAQUE;
    int32_t m_iHighlight = PIC_BUTTON;
    int32_t m_iBadge = 0;
    Character* m_poHighlighted = nullptr;
    std::vector<Player*> m_aSeatClicks;
    std::vector<Character*> m_aPressed;
};

class CharacterFixture : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        zeltest::AddCharacterArchives();
        AddResourceFolder(m_oFiles.Path().c_str());
        // Sounds play on the test's clock, on a device of no sound card.
        SetSoundClock([this] { return int32_t(m_oTimer.GetTicks()); });
        m_poSounds = new SoundManager(std::make_unique<VirtualAudioDevice>(44100));
        m_oApp.m_poSoundManager = m_poSounds;
        delete m_oApp.m_poResourceManager;
        m_oApp.m_poResourceManager = new ResourceManager(nullptr);
        m_fnConfigure = [](HookRoom*) {};
        SetPlaqueClock([this] { return m_uMilliseconds; });
    }
    void TearDown() override {
        delete m_poShell;
        m_poShell = nullptr;
        m_oApp.m_poSoundManager = nullptr;
        delete m_poSounds;
        SetSoundClock(nullptr);
        SetPlaqueClock(nullptr);
        RoomFixture::TearDown();
        ClearResourceFolders();
    }
    // The shell in a room of four seats, Ada at seat 0 (speech on, talk level 10).
    CharacterRoom* MakeTable() {
        CharacterRoom* room = nullptr;
        MakeRoomShell(0);
        m_poRoomShell->m_fnRooms = [&room](int number) -> Room* {
            if (number != 1) return nullptr;
            room = new CharacterRoom;
            return room;
        };
        GoTo(1);
        GameSettings* s = m_poShell->GetLoggedInPlayer()->GetGameSettings();
        s->ucSpeech = 1;
        s->cTalkLevel = 10;
        m_poRoom2 = room;
        return room;
    }
    // The lip-sync viewer, speech on.
    void OpenViewer() {
        MakeRoomShell(0);
        m_poShell->GetLoggedInPlayer()->GetGameSettings()->ucSpeech = 1;
        GoTo(ROOM_SYNC_VIEWER);
    }
    // That computer character at that seat, shown.
    Character* Seat(int seat, int32_t id) {
        Player* p = m_poShell->GetSeatPlayer(seat);
        p->InitSeat(seat, KIND_EMPTY);
        p->CreateCharacter(id, nullptr, true);
        return p->GetCharacterObject();
    }
    void MakeLine(int32_t line, std::vector<unsigned char> track, uint32_t frames) {
        if (!track.empty()) zeltest::WriteFileBytes(m_oFiles / (std::to_string(line) + ".CDS"), track);
        if (frames)
            zeltest::WriteFileBytes(m_oFiles / (std::to_string(line) + ".WAV"), soundtest::MonoWave(frames));
        m_oApp.m_poResourceManager->Purge(0);
    }
    // Runs one update step at a time until the condition holds; false after limit steps.
    bool StepUntil(const std::function<bool()>& condition, int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Pass(1);
        }
        return condition();
    }
    CountingScript* Waiter() {
        CountingScript* w = new CountingScript;
        CurrentRoom()->SetScript(w);
        Pass(1);
        w->m_iStates = 0;
        return w;
    }

    zeltest::TempDir m_oFiles;
    SoundManager* m_poSounds = nullptr;
    CharacterRoom* m_poRoom2 = nullptr;
    uint32_t m_uMilliseconds = 0;
};

} // namespace shelltest
