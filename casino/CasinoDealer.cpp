#include "casino/CasinoDealer.h"

#include "casino/CasinoRoom.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelEvent.h"
#include "zellib/zelScript.h"
#include "zellib/zelSound.h"

namespace {

// The rows of each block, in table order. A game that records its phrases
// adds their rows to its block.
const DealerPhrase kPhrases[] = {
    // 52000-52325: the blackjack table's totals, one line each, and its groups
    {52000, 1},
    {52001, 1},
    {52002, 1},
    {52003, 1},
    {52004, 1},
    {52005, 1},
    {52006, 1},
    {52007, 1},
    {52008, 1},
    {52009, 1},
    {52010, 1},
    {52011, 1},
    {52012, 1},
    {52013, 1},
    {52014, 1},
    {52015, 1},
    {52016, 1},
    {52017, 1},
    {52018, 1},
    {52019, 1},
    {52020, 1},
    {52021, 1},
    {52022, 1},
    {52023, 1},
    {52024, 1},
    {52025, 1},
    {52026, 1},
    {52050, 5},
    {52075, 5},
    {52101, 4},
    {52125, 4},
    {52150, 4},
    {52175, 4},
    {52200, 4},
    {52225, 5},
    {52250, 4},
    // pai gow: the dealer's strong and weak split
    {52275, 3},
    {52300, 3},
    {52325, 4},
    // 50000-50125: the roulette croupier's numbers 1-36 (two calls each), 0, 00,
    // the call for bets and betting closed
    {50000, 2},
    {50002, 2},
    {50004, 2},
    {50006, 2},
    {50008, 2},
    {50010, 2},
    {50012, 2},
    {50014, 2},
    {50016, 2},
    {50018, 2},
    {50020, 2},
    {50022, 2},
    {50024, 2},
    {50026, 2},
    {50028, 2},
    {50030, 2},
    {50032, 2},
    {50034, 2},
    {50036, 2},
    {50038, 2},
    {50040, 2},
    {50042, 2},
    {50044, 2},
    {50046, 2},
    {50048, 2},
    {50050, 2},
    {50052, 2},
    {50054, 2},
    {50056, 2},
    {50058, 2},
    {50060, 2},
    {50062, 2},
    {50064, 2},
    {50066, 2},
    {50068, 2},
    {50070, 2},
    {50072, 1},
    {50073, 1},
    {50100, 5},
    {50125, 5},
    // 53000-53975: the craps table's stickman
    {53000, 25}, // RegularBanter
    {53025, 4},  // ComeBetWinner
    {53050, 4},  // FieldBetWinner
    {53075, 3},  // BigSixWinner
    {53100, 3},  // BigEightWinner
    {53125, 4},  // HardWayWinner
    {53150, 4},  // PlaceBetWinner
    {53175, 6},  // NaturalSeven
    {53200, 4},  // NaturalEleven
    {53225, 10}, // HotRollBanter
    {53250, 5},  // PassLineWinner
    {53275, 10}, // NewShooterBanter
    {53300, 15}, // SevenOut
    {53325, 10}, // DiceOut
    {53350, 4},  // RollTwo
    {53375, 4},  // TwoLoser
    {53400, 4},  // RollThree
    {53425, 4},  // ThreeLoser
    {53450, 4},  // RollTwelve
    {53475, 4},  // TwelveLoser
    {53500, 4},  // ComeBoxLoser
    {53525, 4},  // RollFour
    {53550, 4},  // PointIsFour
    {53575, 4},  // WantFour
    {53600, 4},  // HardFour
    {53625, 4},  // RollFive
    {53650, 4},  // PointIsFive
    {53675, 4},  // WantFive
    {53700, 4},  // RollSix
    {53725, 4},  // PointIsSix
    {53750, 4},  // WantSix
    {53775, 4},  // HardSix
    {53800, 4},  // RollEight
    {53825, 4},  // PointIsEight
    {53850, 4},  // WantEight
    {53875, 4},  // HardEight
    {53900, 4},  // RollNine
    {53925, 4},  // PointIsNine
    {53950, 4},  // WantNine
    {53975, 4},  // RollTen
    // 54000-54550: the craps table's stickman
    {54000, 4},  // PointIsTen
    {54025, 4},  // WantTen
    {54050, 4},  // HardTen
    {54075, 4},  // RollEleven
    {54100, 3},  // AnyCrapsWinner
    {54125, 3},  // ElevenWinner
    {54150, 3},  // CrapsTwoWinner
    {54175, 3},  // CrapsTwelveWinner
    {54200, 3},  // CrapsThreeWinner
    {54225, 3},  // BigRedWinner
    {54250, 4},  // WrongSevenWinner
    {54300, 3},  // BuyBetWinner
    {54325, 3},  // LayBetWinner
    {54350, 4},  // DontPassWinner
    {54375, 4},  // DontComeWinner
    {54400, 3},  // WrongTwoWinner
    {54425, 3},  // WrongThreeWinner
    {54450, 3},  // PayWinner
    {54475, 3},  // PayWinners
    {54500, 3},  // OddsReturned
    {54525, 3},  // HornBetWinner
    {54550, 10}, // SameShooterBanter
    // 150000-150099
    {150000, 3},
    // 160000-160099
    // 170000-170035: the card tables
    {170000, 6},
    {170006, 3},
    // Caribbean stud: a second greeting, the dealer does not qualify, a royal for the jackpot
    {170015, 3},
    {170018, 3},
    {170021, 3},
    // three card poker: the dealer does not qualify, qualifies, pair plus wins
    {170024, 3},
    {170027, 3},
    {170030, 3},
    {170035, 3},
};

} // namespace

const DealerPhrase* GetDealerPhraseTable(int* rows) {
    if (rows) *rows = int(sizeof kPhrases / sizeof kPhrases[0]);
    return kPhrases;
}

CasinoDealer::CasinoDealer() {
    voice = new zelSound(nullptr);
    voice->SetAlwaysPlay(true);
}

CasinoDealer::~CasinoDealer() {
    if (voice) voice->Stop(false);
    delete voice;
}

int32_t CasinoDealer::LineCount(int32_t phrase) {
    int rows = 0;
    const DealerPhrase* table = GetDealerPhraseTable(&rows);
    for (int i = 0; i < rows; ++i)
        if (table[i].first == phrase) return table[i].count;
    return 0;
}

bool CasinoDealer::MaySpeak() {
    CasinoRoom* room = GetCasinoRoom();
    if (!room || !room->DealerMayTalk()) return false;
    if (mustSpeak) {
        mustSpeak = 0;
        return true;
    }
    const int level = g_poProductShell ? g_poProductShell->GetTalkLevel() : 0;
    if (level <= 0) return false;
    if (level >= 10) return true;
    return RandomNumber(10) < level;
}

void CasinoDealer::Say(int32_t phrase, int32_t variant, zelScript* caller, int32_t silentTicks) {
    if (MaySpeak() && HasLines(phrase)) {
        voice->Play(phrase + variant, -1, caller, -1);
        return;
    }
    if (caller) caller->SetTicks(silentTicks);
}

void CasinoDealer::SayRandom(int32_t phrase, zelScript* caller, int32_t silentTicks) {
    Say(phrase, RandomNumber(LineCount(phrase)), caller, silentTicks);
}

void CasinoDealer::HandleEvent(zelEvent* event) {
    // Not claimed: the click still does what it does elsewhere.
    if (event && event->m_iType == EVENT_BUTTON_DOWN && voice) voice->Stop(true);
    zelActor::HandleEvent(event);
}
