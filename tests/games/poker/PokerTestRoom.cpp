#include "tests/games/poker/PokerTestRoom.h"

namespace pokertest {

// Casino seat c sits at the table's seat 5 (the human), 0, 1, 2, 3, 4, 6, 7.
const int32_t kPokerSeatX[8] = {321, 14, 218, 530, 530, 530, 14, 14};
const int32_t kPokerSeatY[8] = {310, 30, 30, 30, 170, 310, 310, 170};

PokerTestRoom::~PokerTestRoom() {
    // The table goes before its pictures and boxes, and both before the room.
    delete m_poGame;
    m_poGame = nullptr;
}

void PokerTestRoom::Init() {
    CasinoRoom::Init();
    m_poGame = new PokerGame(&m_oCasino, this);
    m_poGame->OpenTable();
    CreatePlayerDialogs();
}

int32_t PokerTestRoom::GetSeatX(int seat) {
    return seat >= 0 && seat < 8 ? kPokerSeatX[seat] : 0;
}

int32_t PokerTestRoom::GetSeatY(int seat) {
    return seat >= 0 && seat < 8 ? kPokerSeatY[seat] : 0;
}

void PokerTestRoom::SetMenuItem(int32_t command, bool enable, int32_t textMessage) {
    menu.push_back({command, enable, textMessage});
}

bool PokerTestRoom::StartDealScript(int32_t gameType) {
    dealScripts.push_back(gameType);
    return startDealScript ? startDealScript(gameType) : false;
}

const char* const* PokerTestGame::GetFolders() const {
    static const char* const kFolders[] = {"poker.prf", ""};
    return kFolders;
}

} // namespace pokertest
