/*
 * Holds the catalogue of speech situations and expands it into one row per block of recorded lines
 * that a character can say. The first call to GetSituationInstances builds the rows by crossing
 * the eight speakers with the catalogue; most situations give a speaker one row, the
 * character-to-character ones a row for each addressee. A row's first line number is put together
 * from the speaker's prefix and the situation id. Both tables are handed out as writable pointers,
 * so a change made through one is seen by later callers.
 */
#include "shell/SpeechSituations.h"

#include "zellib/platform/Assert.h"

namespace {

// Ids rise but are not dense: the four CTC_ situations stand 32 apart, which leaves free ids for
// the addressee offsets added to them. The order here is also the order of the rows within each
// speaker's block. An ordinary record dropped without lowering NUM_SPEECH_SITUATIONS leaves a
// zeroed one at the end, which still gets its row per speaker, so the count check in InstanceTable
// would not notice.
SituationRecord g_aSituations[NUM_SPEECH_SITUATIONS] = {
    {1000, "GENERIC_POSITIVE_HAPPY", 20, 0, 0},
    {1001, "GENERIC_POSITIVE_ELATION", 5, 0, 0},
    {1002, "GENERIC_NEGATIVE_SAD", 20, 0, 0},
    {1003, "GENERIC_NEGATIVE_DESPAIR", 5, 0, 0},
    {1004, "GENERIC_I_WIN", 5, 0, 0},
    {1005, "GENERIC_GOOD_FOR_YOU", 20, 0, 0},
    {1006, "GENERIC_BAD_FOR_YOU", 20, 0, 0},
    {1007, "GENERIC_VERY_GOOD_FOR_YOU", 5, 0, 0},
    {1008, "GENERIC_VERY_BAD_FOR_YOU", 5, 0, 0},
    {1009, "GENERIC_I_AM_LUCKY", 5, 0, 0},
    {1010, "GENERIC_I_AM_UNLUCKY", 5, 0, 0},
    {1011, "GENERIC_YOU_ARE_LUCKY", 5, 0, 0},
    {1012, "GENERIC_YOU_ARE_UNLUCKY", 5, 0, 0},
    {1013, "GENERIC_I_HAVE_LOW_BANKROLL", 3, 0, 0},
    {1014, "GENERIC_YOU_HAVE_LOW_BANKROLL", 5, 0, 0},
    {1015, "GENERIC_I_AM_OUT_OF_MONEY", 5, 0, 0},
    {1016, "GENERIC_YOU_ARE_OUT_OF_MONEY", 5, 0, 0},
    {1017, "GENERIC_I_AM_AHEAD_IN_TOURNAMENT", 3, 0, 0},
    {1018, "GENERIC_YOU_ARE_AHEAD_IN_TOURNAMENT", 5, 0, 0},
    {1019, "GENERIC_I_AM_BEHIND_IN_TOURNAMENT", 3, 0, 0},
    {1020, "GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT", 5, 0, 0},
    {1021, "GENERIC_I_WON_TOURNAMENT", 5, 0, 0},
    {1022, "GENERIC_YOU_WON_TOURNAMENT", 5, 0, 0},
    {1023, "GENERIC_YOUR_WINNING_STREAK", 5, 0, 0},
    {1024, "GENERIC_MY_WINNING_STREAK", 3, 0, 0},
    {1025, "GENERIC_MY_LOSING_STREAK", 3, 0, 0},
    {1026, "GENERIC_HOUSE_WINNING_STREAK", 3, 0, 0},
    {1027, "GENERIC_YOU_MADE_A_STRANGE_PLAY", 5, 0, 0},
    {1028, "GENERIC_MY_FINALLY", 3, 0, 0},
    {1029, "GENERIC_YOUR_FINALLY", 3, 0, 0},
    {1030, "GENERIC_I_SIT_AT_TABLE", 10, 0, 0},
    {1031, "GENERIC_I_LEAVE_TABLE", 4, 0, 0},
    {1032, "GENERIC_I_LEAVE_TABLE_WINNER", 4, 0, 0},
    {1033, "GENERIC_I_LEAVE_TABLE_LOSER", 4, 0, 0},
    {1034, "GENERIC_TIME_MORNING", 2, 0, 0},
    {1035, "GENERIC_TIME_LUNCH", 2, 0, 0},
    {1036, "GENERIC_TIME_LATE", 2, 0, 0},
    {1037, "GENERIC_TIME_FRIDAY_NIGHT", 2, 0, 0},
    {1038, "GENERIC_DAY_MONDAY", 1, 0, 0},
    {1039, "GENERIC_DAY_TUESDAY", 1, 0, 0},
    {1040, "GENERIC_DAY_WEDNESDAY", 1, 0, 0},
    {1041, "GENERIC_DAY_THURSDAY", 1, 0, 0},
    {1042, "GENERIC_DAY_FRIDAY", 1, 0, 0},
    {1043, "GENERIC_DAY_SATURDAY", 1, 0, 0},
    {1044, "GENERIC_DAY_SUNDAY", 1, 0, 0},
    {1045, "CTC_GOOD_FOR_CHARACTER", 2, 0, 0},
    {1077, "CTC_BAD_FOR_CHARACTER", 2, 0, 0},
    {1109, "CTC_LUCKY_FOR_CHARACTER", 2, 0, 0},
    {1141, "CTC_UNLUCKY_FOR_CHARACTER", 2, 0, 0},
    {1173, "POKER_I_FOLD", 5, 0, 0},
    {1174, "POKER_I_FOLD_LARGE_POT", 5, 0, 0},
    {1175, "POKER_I_CHECK", 5, 0, 0},
    {1176, "POKER_I_RAISE", 10, 0, 0},
    {1177, "POKER_I_OPEN", 5, 0, 0},
    {1178, "POKER_I_CALL", 10, 0, 0},
    {1179, "POKER_I_CALL_FINAL_ROUND", 5, 0, 0},
    {1180, "POKER_I_BET_IT_ALL", 5, 0, 0},
    {1181, "POKER_I_WIN_HAND", 10, 0, 0},
    {1182, "POKER_I_WIN_HAND_WITHOUT_SHOWDOWN", 5, 0, 0},
    {1183, "POKER_I_WIN_SMALL_POT", 5, 0, 0},
    {1184, "POKER_I_WIN_LARGE_POT", 5, 0, 0},
    {1185, "POKER_YOU_WIN_HAND", 5, 0, 0},
    {1186, "POKER_YOU_WIN_HAND_WITHOUT_SHOWDOWN", 5, 0, 0},
    {1187, "POKER_YOU_WIN_SMALL_POT", 5, 0, 0},
    {1188, "POKER_YOU_WIN_LARGE_POT", 5, 0, 0},
    {1189, "POKER_WE_TIED", 3, 0, 0},
    {1190, "POKER_I_LOST_WITH_BAD_HAND", 5, 0, 0},
    {1191, "POKER_I_STAND_PAT", 5, 0, 0},
    {1192, "POKER_YOU_STAND_PAT", 5, 0, 0},
    {1193, "POKER_I_TAKE_ONE", 5, 0, 0},
    {1194, "POKER_YOU_TAKE_ONE", 5, 0, 0},
    {1195, "POKER_WE_SPLIT_POT", 3, 0, 0},
    {1196, "POKER_I_RAISE_WITH_GOOD_LOW_SHOW", 5, 0, 0},
    {1197, "POKER_I_WIN_HIGH_HAND", 5, 0, 0},
    {1198, "POKER_YOU_WIN_HIGH_HAND", 5, 0, 0},
    {1199, "POKER_I_WIN_LOW_HAND", 5, 0, 0},
    {1200, "POKER_YOU_WIN_LOW_HAND", 5, 0, 0},
    {1201, "POKER_I_WIN_HIGH_AND_LOW", 3, 0, 0},
    {1202, "POKER_YOU_WIN_HIGH_AND_LOW", 3, 0, 0},
    {1203, "POKER_MY_SHOWN_CARDS_IMPROVE", 5, 0, 0},
    {1204, "POKER_YOUR_SHOWN_CARDS_IMPROVE", 5, 0, 0},
    {1205, "POKER_I_RAISE_GOOD_HAND_SHOWING", 5, 0, 0},
    {1206, "POKER_I_RAISE_POOR_HAND_SHOWING", 5, 0, 0},
    {1207, "POKER_I_CALL_TO_SEE_ANOTHER_CARD", 5, 0, 0},
    {1208, "POKER_I_CALL_TO_SEE_FLOP", 3, 0, 0},
    {1209, "POKER_T_STAKES_GOING_UP", 6, 0, 0},
    {1210, "POKER_T_I_AM_BANKRUPT", 3, 0, 0},
    {1211, "POKER_T_YOU_ARE_BANKRUPT", 3, 0, 0},
    {1212, "POKER_T_I_ADVANCE", 3, 0, 0},
    {1213, "POKER_T_YOU_ADVANCE", 3, 0, 0},
    {1214, "POKER_T_I_DO_NOT_ADVANCE", 3, 0, 0},
    {1215, "POKER_T_YOU_DO_NOT_ADVANCE", 3, 0, 0},
    {1216, "POKER_T_I_AM_AHEAD", 2, 0, 0},
    {1217, "POKER_T_YOU_ARE_AHEAD", 2, 0, 0},
    {1218, "POKER_T_I_AM_BEHIND", 2, 0, 0},
    {1219, "POKER_T_YOU_ARE_BEHIND", 2, 0, 0},
    {1220, "POKER_T_WE_ARE_CLOSE", 2, 0, 0},
    {1221, "POKER_T_I_WILL_ADVANCE", 2, 0, 0},
    {1222, "POKER_T_YOU_WILL_ADVANCE", 2, 0, 0},
    {1223, "POKER_T_I_WIN_TOURNAMENT", 2, 0, 0},
    {1224, "POKER_T_YOU_WIN_TOURNAMENT", 2, 0, 0},
    {1225, "POKER_T_YOU_ARE_WATCHING", 2, 0, 0},
    {1226, "BLACKJACK_HIT_ME", 15, 0, 0},
    {1227, "BLACKJACK_I_STAND", 5, 0, 0},
    {1228, "BLACKJACK_I_STAND_SEVENTEEN_TO_NINETEEN", 5, 0, 0},
    {1229, "BLACKJACK_I_STAND_TWENTY_TO_TWENTYONE", 5, 0, 0},
    {1230, "BLACKJACK_I_DOUBLE_DOWN", 10, 0, 0},
    {1231, "BLACKJACK_I_SPLIT", 5, 0, 0},
    {1232, "BLACKJACK_I_TAKE_INSURANCE", 5, 0, 0},
    {1233, "BLACKJACK_I_BUST", 5, 0, 0},
    {1234, "BLACKJACK_I_GET_BLACKJACK", 5, 0, 0},
    {1235, "BLACKJACK_YOU_MAKE_GOOD_HIT", 10, 0, 0},
    {1236, "BLACKJACK_YOU_HIT_TWELVE_TO_SIXTEEN", 10, 0, 0},
    {1237, "BLACKJACK_YOU_DOUBLE_DOWN_TO_TWENTYONE", 5, 0, 0},
    {1238, "BLACKJACK_YOU_HIT_THREE_PLUS_TIMES", 5, 0, 0},
    {1239, "PAI_GOW_POKER_I_HAVE_TWO_STRONG_HANDS", 5, 0, 0},
    {1240, "PAI_GOW_POKER_I_HAVE_TWO_WEAK_HANDS", 5, 0, 0},
    {1241, "PAI_GOW_POKER_I_WON_WITH_TWO_WEAK_HANDS", 5, 0, 0},
    {1242, "PAI_GOW_POKER_YOU_WON_WITH_TWO_WEAK_HANDS", 5, 0, 0},
    {1243, "PAI_GOW_POKER_I_LOST_WITH_TWO_GOOD_HANDS", 5, 0, 0},
    {1244, "PAI_GOW_POKER_YOU_LOST_WITH_TWO_GOOD_HANDS", 5, 0, 0},
    {1245, "CRAPS_I_AM_GOING_TO_ROLL", 5, 0, 0},
    {1246, "CRAPS_YOU_ARE_GOING_TO_ROLL", 5, 0, 0},
    {1247, "CRAPS_MY_MANY_ROLLS_WITHOUT_CRAPS", 5, 0, 0},
    {1248, "CRAPS_YOUR_MANY_ROLLS_WITHOUT_CRAPS", 5, 0, 0},
    {1249, "ROULETTE_I_BET_SOME_NUMBERS", 3, 0, 0},
    {1250, "ROULETTE_I_BET_EVEN", 3, 0, 0},
    {1251, "ROULETTE_I_BET_ODD", 3, 0, 0},
    {1252, "ROULETTE_I_BET_RED", 3, 0, 0},
    {1253, "ROULETTE_I_BET_BLACK", 3, 0, 0},
    {1254, "SHARED_POKER_I_FOLD", 10, 0, 0},
    {1255, "SHARED_POKER_I_BEAT_THE_DEALER", 5, 0, 0},
    {1256, "SHARED_POKER_MY_GOOD_HAND_DEALER_DID_NOT_QUALIFY", 5, 0, 0},
    {1257, "SHARED_POKER_MY_BAD_HAND_DEALER_DID_NOT_QUALIFY", 5, 0, 0},
    {1258, "SHARED_POKER_YOU_WIN_WITH_GREAT_HAND", 10, 0, 0},
    {1259, "SHARED_POKER_I_WIN_WITH_GREAT_HAND", 10, 0, 0},
    {1260, "SHARED_POKER_I_LOST_WITH_GOOD_HAND", 10, 0, 0},
    {1261, "LET_IT_RIDE_LET_IT_RIDE", 10, 0, 0},
    {1262, "LET_IT_RIDE_TAKE_BACK_BET", 10, 0, 0},
    {1263, "LET_IT_RIDE_MY_HAND_IMPROVES", 5, 0, 0},
    {1264, "LET_IT_RIDE_MY_HAND_DOES_NOT_IMPROVE", 5, 0, 0},
    {1265, "LET_IT_RIDE_I_SHOULD_HAVE_KEPT_BET", 5, 0, 0},
    {1266, "LET_IT_RIDE_I_SHOULD_NOT_HAVE_KEPT_BET", 5, 0, 0},
    {1267, "LET_IT_RIDE_I_SHOULD_HAVE_BET_THE_BONUS", 5, 0, 0},
    {1268, "CARRIBEAN_STUD_I_CALL", 10, 0, 0},
    {1269, "CARRIBEAN_STUD_I_SHOULD_HAVE_MADE_JACKPOT_WAGER", 5, 0, 0},
    {1270, "CARRIBEAN_STUD_I_GOT_HUGE_JACKPOT", 1, 0, 0},
    {1271, "CARRIBEAN_STUD_I_WOULD_HAVE_GOT_HUGE_JACKPOT", 1, 0, 0},
    {1272, "THREE_CARD_POKER_I_WILL_PLAY", 10, 0, 0},
    {1273, "THREE_CARD_POKER_I_SHOULD_HAVE_MADE_PAIR_PLUS_WAGER", 5, 0, 0},
    {1274, "MINI_BACCARAT_I_BET_BANKER", 10, 0, 0},
    {1275, "MINI_BACCARAT_I_BET_PLAYER", 10, 0, 0},
    {1276, "MINI_BACCARAT_I_BET_TIE", 5, 0, 0},
    {1277, "MINI_BACCARAT_I_WIN_NATURAL_EIGHT_OR_NINE", 3, 0, 0},
    {1278, "MINI_BACCARAT_YOU_WIN_NATURAL_EIGHT_OR_NINE", 3, 0, 0},
    {1279, "MINI_BACCARAT_SHOE_IS_STREAKY", 3, 0, 0},
    {1280, "MINI_BACCARAT_SHOE_IS_CHOPPY", 3, 0, 0},
};

// The casino characters in the order of their blocks, with their line prefixes.
constexpr int kSpeakers[8] = {17, 13, 19, 14, 15, 20, 16, 18};
// Pairs with kSpeakers by index, so both must keep the same order: index 2 gives character 19 the
// prefix 12.
constexpr int kPrefixes[8] = {10, 11, 12, 13, 14, 15, 16, 17};
// Block offset of a line said to another character, by speaker 13..20 and addressee 13..20.
constexpr int kTargetOffset[8][8] = {
    {-1, 4, 5, 2, 0, 1, 6, 3}, {4, -1, 5, 2, 0, 1, 6, 3}, {4, 5, -1, 2, 0, 1, 6, 3},
    {4, 3, 5, -1, 0, 1, 6, 2}, {0, 4, 5, 2, -1, 1, 6, 3}, {4, 3, 5, 2, 0, -1, 6, 1},
    {0, 4, 5, 2, 6, 1, -1, 3}, {4, 3, 5, 2, 0, 1, 6, -1},
};

// These ids get a row per addressee instead of one row for anybody. An id added here needs the six
// ids after it unused in the catalogue, because offsets of 0 to 6 are added to it before the line
// number is formed; 1045 thus covers 1045 to 1051.
bool IsCharacterToCharacter(int situation) {
    return situation == 1045 || situation == 1077 || situation == 1109 || situation == 1141;
}

// Fills the rows once, in the order speaker, situation, addressee. The total is 8 speakers times
// 153 ordinary situations, 1224, plus 8 times 7 addressees times 4 situations, 224, less the 2
// rows skipped for character 19, which makes 1446. A change to the catalogue, the speakers or the
// skipped pairs can mean a new NUM_SITUATION_INSTANCES.
struct InstanceTable {
    SituationInstance rows[NUM_SITUATION_INSTANCES] = {};
    InstanceTable() {
        int n = 0;
        for (int s = 0; s < 8; ++s) {
            const int speaker = kSpeakers[s];
            // Leaves six digits below the prefix for id times 100. Character 17 has prefix 10, so
            // its situation 1000 starts at 10000000 + 100000 = 10100000.
            const int32_t base = kPrefixes[s] * 1000000;
            for (const SituationRecord& situation : g_aSituations) {
                const int id = situation.iId;
                if (!IsCharacterToCharacter(id)) {
                    // The empty braces clear the used marks. A block is 100 numbers wide, more
                    // than the MAX_SITUATION_LINES of 30, so neighbouring situations do not
                    // overlap.
                    if (n < NUM_SITUATION_INSTANCES) rows[n] = {speaker, -1, id, base + id * 100, {}};
                    // Counts even where no row was written, so n ends as the true total and an
                    // overrun reaches the assertion instead of memory past the array.
                    ++n;
                    continue;
                }
                for (int target = 13; target <= 20; ++target) {
                    // Both indexes subtract 13, so every entry of kSpeakers has to lie in 13 to
                    // 20. Character 13 speaking to 14 finds 4: situation 1045 then starts at
                    // 11000000 + 1049 * 100 = 11104900.
                    const int k = kTargetOffset[speaker - 13][target - 13];
                    if (k < 0) continue;
                    // Character 19 recorded nothing good or bad to say to character 15.
                    if (speaker == 19 && target == 15 && (id == 1045 || id == 1077)) continue;
                    if (n < NUM_SITUATION_INSTANCES)
                        rows[n] = {speaker, target, id, base + (id + k) * 100, {}};
                    ++n;
                }
            }
        }
        // Too few rows would leave zeroed ones at the end, and too many would have been dropped.
        ZEL_ASSERT(n == NUM_SITUATION_INSTANCES);
    }
};

// Built on the first call, and only once even if threads race for it, since it is a function-local
// static. The rows stay at one address, so pointers into them can be kept while the program runs.
// Building reads only the ids, so later changes to a record's counts need no rebuild.
InstanceTable& Instances() {
    static InstanceTable table;
    return table;
}

} // namespace

// No length comes with the pointer: callers must stop at NUM_SPEECH_SITUATIONS.
SituationRecord* GetSpeechSituations() {
    return g_aSituations;
}

// Later calls answer the same rows with the used marks as they stand; nothing here clears them
// again.
SituationInstance* GetSituationInstances() {
    return Instances().rows;
}

// Searches by value because kSpeakers is not sorted: 13 is found at index 1 and gives 11, while 12
// is not found and gives -1.
int GetSpeechLinePrefix(int character) {
    for (int i = 0; i < 8; ++i)
        if (kSpeakers[i] == character) return kPrefixes[i];
    return -1;
}
