/*
 * Holds the tutorial contents of the casino games as constant data, with no functions. Each topic
 * array is followed by a TutorialTopicTable that points to it and adds the tag, the hint button
 * flag, the header message and the row count. A game hands a table to TutorialDialog::SetTopics();
 * texts set during play live in the dialog's own Step entries, so these constants never change.
 * Steps are addressed by position, which makes row order part of the contract: the advice row is
 * at index 1 in every array, the step Start() opens on. Where a game has two tables, their first
 * rows differ.
 */
#include "casino/TutorialTopics.h"

#include "data/DataIds.h"

// Fields: title, text, width, height (-1 fitted), then no pictures.
const TutorialTopic kBlackjackTutorial1Topics[] = {
    {STR_TUTORIAL_BETTING, STR_BJ_TUT_BETTING, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_BJ_TUT_COUNT_TOPIC, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, STR_BJ_TUT_OBJECT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CHIPS, STR_TUTORIAL_CHIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CARDS, STR_BJ_TUT_CARDS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_BJ_TUT_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
// The count is written by hand and must match the array, because the pointer carries no length: a
// larger number lets a reader run past the end, a smaller one drops the last rows. Here 8 topics +
// 1 empty row + coaching + hint = 11, which puts coaching at index 9 and hint at index 10. The
// hint row stays in the array although the button flag is false, so coaching is still the row
// before the last.
const TutorialTopicTable kBlackjackTutorial1 = {0, false, STR_TUTORIAL_HEADER, kBlackjackTutorial1Topics, 11};

// The advice row has a title but text 0, so there is no message to fall back on until
// SetStepText() gives step 1 its own text. The dealer topic takes index 3, where the first
// blackjack table has chips, so the rows from cards down keep the same step numbers in both
// tables.
const TutorialTopic kBlackjackTutorial2Topics[] = {
    {STR_TUTORIAL_PLAYING, STR_BJ_TUT_HAND, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, 0, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, STR_BJ_TUT_OBJECT, 475, -1, 0, 0, 0, 0},
    {STR_BJ_TUT_DEALER_TITLE, STR_BJ_TUT_DEALER, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CARDS, STR_BJ_TUT_CARDS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_BJ_TUT_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
// The tag is 2 here, while the second tables of the other games use 1. Code that compares
// GetKind() for blackjack must test for 0 and 2, not 0 and 1.
const TutorialTopicTable kBlackjackTutorial2 = {2, true, STR_TUTORIAL_HEADER, kBlackjackTutorial2Topics, 11};

// The empty row comes last, not before the coaching row as in the longer tables. It fills the hint
// topic's place, so coaching stays the row before the last: 7 rows, coaching at index 5. Removing
// it would make coaching the last row, which is the hint button's position.
const TutorialTopic kVideoPokerTutorial1Topics[] = {
    {STR_TUTORIAL_BETTING, STR_VP_TUTORIAL_BET, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_VP_TUTORIAL_BET_ADVICE, 400, -1, 0, 0, 0, 0},
    {STR_VP_TUTORIAL_BUTTONS, STR_VP_TUTORIAL_BUTTONS_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_VP_TUTORIAL_PAYOUTS_BET, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_VP_TUTORIAL_TIPS_BET, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
};
// False goes with the empty last row: this table offers neither a hint button nor a hint topic.
const TutorialTopicTable kVideoPokerTutorial1 = {0, false, STR_TUTORIAL_HEADER, kVideoPokerTutorial1Topics,
                                                 7};

// Rows 0 to 5 have the same titles and positions as in the betting table, except that row 0 is
// titled for playing. Payouts and tips use separate messages here, so a wording change in one
// table does not reach the other.
const TutorialTopic kVideoPokerTutorial2Topics[] = {
    {STR_TUTORIAL_PLAYING, STR_VP_TUTORIAL_HAND, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_VP_TUTORIAL_HAND_ADVICE, 400, -1, 0, 0, 0, 0},
    {STR_VP_TUTORIAL_BUTTONS, STR_VP_TUTORIAL_BUTTONS_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_VP_TUTORIAL_PAYOUTS_HOLD, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_VP_TUTORIAL_TIPS_HOLD, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
// Tags repeat from game to game: 1 also marks the second Caribbean Stud table, for example. A tag
// tells apart the tables of one game, not the games themselves.
const TutorialTopicTable kVideoPokerTutorial2 = {1, true, STR_TUTORIAL_HEADER, kVideoPokerTutorial2Topics, 7};

// A short list of five topics, with no empty rows and no coaching or hint rows.
const TutorialTopic kSlotsTutorialTopics[] = {
    {STR_TUTORIAL_BETTING, STR_SLOT_TUTORIAL_BET, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_SLOT_TUTORIAL_ADVICE, 400, -1, 0, 0, 0, 0},
    {STR_SLOT_TUTORIAL_CONTROLS_TITLE, STR_SLOT_TUTORIAL_CONTROLS, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_SLOT_TUTORIAL_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_SLOT_TUTORIAL_TIPS, 475, -1, 0, 0, 0, 0},
};
// This game has a single table, so its tag stays 0 whatever the state of play.
const TutorialTopicTable kSlotsTutorial = {0, false, STR_TUTORIAL_HEADER, kSlotsTutorialTopics, 5};

// Chips and limits have roulette's own messages, while tips uses the shared one. Editing
// STR_TUTORIAL_TIPS_TEXT therefore changes this game together with the others that list it.
const TutorialTopic kRouletteTutorialTopics[] = {
    {STR_TUTORIAL_BETTING, STR_ROULETTE_TUTORIAL_BET, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_ROULETTE_TUTORIAL_ADVICE, 400, -1, 0, 0, 0, 0},
    {STR_ROULETTE_TUTORIAL_LAYOUT, STR_ROULETTE_TUTORIAL_LAYOUT_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CHIPS, STR_ROULETTE_TUTORIAL_CHIPS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_ROULETTE_TUTORIAL_LIMITS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_ROULETTE_TUTORIAL_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kRouletteTutorial = {0, false, STR_TUTORIAL_HEADER, kRouletteTutorialTopics, 7};

// The plain numbers in the text column are message ids, used in the same way as the named
// constants. The object, payouts and tips messages, 3213018 to 3213020, appear in the second table
// too, so a change to one of them shows in both.
const TutorialTopic kCaribbeanStudTutorial1Topics[] = {
    {STR_TUTORIAL_BETTING, 3213016, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, 3213017, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, 3213018, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CHIPS, STR_TUTORIAL_CHIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, 3213019, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, 3213020, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
// 7 topics + 2 empty rows + coaching + hint = 11. The padding keeps coaching and hint at indices 9
// and 10, as in the other 11-row tables; a new topic should replace an empty row rather than
// lengthen the list.
const TutorialTopicTable kCaribbeanStudTutorial1 = {0, false, STR_TUTORIAL_HEADER,
                                                    kCaribbeanStudTutorial1Topics, 11};

// Without the chips topic the later rows move up by one: limits is step 4 in the first table and
// step 3 here, payouts 5 and 4. A third empty row makes up for it, so coaching and hint do not
// move. Step numbers for those middle rows must be chosen by the table in use.
const TutorialTopic kCaribbeanStudTutorial2Topics[] = {
    {STR_TUTORIAL_PLAYING, 3213022, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, 3213023, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, 3213018, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, 3213019, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, 3213020, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
// Tag and button flag both differ from the first table, but they are separate fields; the poker
// and craps tables pair tag 0 with a visible button.
const TutorialTopicTable kCaribbeanStudTutorial2 = {1, true, STR_TUTORIAL_HEADER,
                                                    kCaribbeanStudTutorial2Topics, 11};

// Initialisers are matched to the fields of TutorialTopic by position, and all eight fields are
// int32_t. Swapping two values in a row, or reordering the struct, still compiles and would show a
// wrong message or size.
const TutorialTopic kThreeCardPokerTutorial1Topics[] = {
    {STR_TUTORIAL_BETTING, STR_TCP_TUTORIAL_BET, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_TCP_TUTORIAL_BET_ADVICE, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, STR_TCP_TUTORIAL_OBJECT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CHIPS, STR_TUTORIAL_CHIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_TCP_TUTORIAL_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TCP_TUTORIAL_TIPS, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
// Seven topics and two empty rows come before the coaching row at index 9.
const TutorialTopicTable kThreeCardPokerTutorial1 = {0, false, STR_TUTORIAL_HEADER,
                                                     kThreeCardPokerTutorial1Topics, 11};

// The object row keeps its title and index 2 but has a different message from the first table.
// Payouts and tips share theirs, though they sit one step earlier here because chips is absent.
const TutorialTopic kThreeCardPokerTutorial2Topics[] = {
    {STR_TUTORIAL_PLAYING, STR_TCP_TUTORIAL_HAND, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_TCP_TUTORIAL_DECIDE, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, STR_TCP_TUTORIAL_TO_WIN, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_TCP_TUTORIAL_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TCP_TUTORIAL_TIPS, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kThreeCardPokerTutorial2 = {1, true, STR_TUTORIAL_HEADER,
                                                     kThreeCardPokerTutorial2Topics, 11};

// Height -1 has the box fitted to its content, so a longer translation or a text set during play
// needs no change here; only the width, 400 or 475, is fixed.
const TutorialTopic kLetItRideTutorial1Topics[] = {
    {STR_TUTORIAL_BETTING, STR_LIR_TUTORIAL_BET, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_LIR_TUTORIAL_BET_ADVICE, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, STR_LIR_TUTORIAL_OBJECT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CHIPS, STR_TUTORIAL_CHIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_LIR_TUTORIAL_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_LIR_TUTORIAL_TIPS, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
// The table stores a pointer to the array, not a copy. Both have static storage, so the pointer
// stays valid for the whole run.
const TutorialTopicTable kLetItRideTutorial1 = {0, false, STR_TUTORIAL_HEADER, kLetItRideTutorial1Topics, 11};

// Object, payouts and tips reuse the messages of the first table; the playing and advice rows have
// their own.
const TutorialTopic kLetItRideTutorial2Topics[] = {
    {STR_TUTORIAL_PLAYING, STR_LIR_TUTORIAL_HAND, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_LIR_TUTORIAL_DECIDE, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, STR_LIR_TUTORIAL_OBJECT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_LIR_TUTORIAL_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_LIR_TUTORIAL_TIPS, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kLetItRideTutorial2 = {1, true, STR_TUTORIAL_HEADER, kLetItRideTutorial2Topics, 11};

// Title 3204261 and text 3204262 belong to one topic, at index 4 here and index 3 in the second
// table. With 8 topics there is room for only one empty row before coaching.
const TutorialTopic kPaiGowTutorial1Topics[] = {
    {STR_TUTORIAL_BETTING, STR_TUTORIAL_PAI_GOW_BET, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, 3204259, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, 3204260, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CHIPS, STR_TUTORIAL_CHIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {3204261, 3204262, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, 3204263, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kPaiGowTutorial1 = {0, false, STR_TUTORIAL_HEADER, kPaiGowTutorial1Topics, 11};

// Dropping chips leaves 7 topics, so two empty rows are needed to reach coaching at index 9.
const TutorialTopic kPaiGowTutorial2Topics[] = {
    {STR_TUTORIAL_PLAYING, 3204264, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, 3204265, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_OBJECT, 3204260, 475, -1, 0, 0, 0, 0},
    {3204261, 3204262, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, 3204263, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kPaiGowTutorial2 = {1, true, STR_TUTORIAL_HEADER, kPaiGowTutorial2Topics, 11};

// The hands row has width 0 and height 0, not the -1 that asks for a fitted height, so code that
// sizes the box must not assume -1 in every row. The advice message is also used in the second
// table, but at width 475 here and 400 there, so its fitted height can differ.
const TutorialTopic kPokerTutorial1Topics[] = {
    {STR_TUTORIAL_BETTING, STR_POKER_TOPIC_BET_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_POKER_TOPIC_ADVICE_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_POKER_TOPIC_POT, STR_POKER_TOPIC_POT_TEXT, 200, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_POKER_TOPIC_WIN_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HANDS, STR_TUTORIAL_HANDS_TEXT, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
// Unlike the first tables of the other two-table games, this one has the hint button, so the flag
// cannot be worked out from tag 0.
const TutorialTopicTable kPokerTutorial1 = {0, true, STR_TUTORIAL_HEADER, kPokerTutorial1Topics, 11};

// Topics keep the same positions as in the first poker table, so a step number from 1 up means the
// same subject in both. The pot row has a message of its own for this stage.
const TutorialTopic kPokerTutorial2Topics[] = {
    {STR_POKER_TOPIC_DRAW, STR_POKER_TOPIC_DRAW_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_POKER_TOPIC_ADVICE_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_POKER_TOPIC_POT, STR_POKER_TOPIC_DRAW_POT_TEXT, 200, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_POKER_TOPIC_WIN_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HANDS, STR_TUTORIAL_HANDS_TEXT, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kPokerTutorial2 = {1, true, STR_TUTORIAL_HEADER, kPokerTutorial2Topics, 11};

// Betting and advice start from the same message, at widths 400 and 475. Each step keeps its own
// text, so SetStepText() on one leaves the other unchanged. Nine topics fill the list, so there is
// no empty row: 9 + coaching + hint = 11, and one more topic would push coaching past index 9.
const TutorialTopic kCrapsTutorialTopics[] = {
    {STR_TUTORIAL_BETTING, STR_TUTORIAL_WATCH_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_TUTORIAL_WATCH_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CHIPS, STR_TUTORIAL_CHIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_CRAPS_TUTORIAL_COME_OUT, STR_CRAPS_TUTORIAL_COME_OUT_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_CRAPS_TUTORIAL_POINT, STR_CRAPS_TUTORIAL_POINT_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_CRAPS_TUTORIAL_THROW, STR_CRAPS_TUTORIAL_THROW_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_CRAPS_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_CRAPS_TUTORIAL_PAYOUTS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kCrapsTutorial = {0, true, STR_TUTORIAL_HEADER, kCrapsTutorialTopics, 11};

// Titles and widths match the other slots table, and only the messages differ. Their ids are not
// consecutive, going from 3212003 to 3212005, so a text cannot be computed from the row index.
const TutorialTopic kThemedSlotsTutorialTopics[] = {
    {STR_TUTORIAL_BETTING, 3212002, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, 3212003, 400, -1, 0, 0, 0, 0},
    {STR_SLOT_TUTORIAL_CONTROLS_TITLE, 3212005, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, 3212006, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, 3212007, 475, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kThemedSlotsTutorial = {0, false, STR_TUTORIAL_HEADER, kThemedSlotsTutorialTopics,
                                                 5};

// Chips and limits take the messages shared with other table games, while tips has its own, so
// edits to the shared tips message do not reach baccarat.
const TutorialTopic kBaccaratTutorialTopics[] = {
    {STR_TUTORIAL_BETTING, STR_BAC_TUTORIAL_BETTING, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_BAC_TUTORIAL_ADVICE, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_CHIPS, STR_TUTORIAL_CHIPS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_BAC_TUTORIAL_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_BAC_TUTORIAL_TIPS, 475, -1, 0, 0, 0, 0},
};
// Adding a topic means raising this 6 as well, or the new last row is never part of the table.
const TutorialTopicTable kBaccaratTutorial = {0, false, STR_TUTORIAL_HEADER, kBaccaratTutorialTopics, 6};

// The advice box is 430 wide, between the 400 and 475 of the other rows. As its height is fitted,
// changing the width also changes where lines wrap and how tall the box gets.
const TutorialTopic kVideoBlackjackTutorialTopics[] = {
    {STR_TUTORIAL_BETTING, STR_VB_TUTORIAL_BETTING, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_ADVICE, STR_VB_TUTORIAL_ADVICE, 430, -1, 0, 0, 0, 0},
    {STR_VB_TUTORIAL_INSURANCE_TITLE, STR_VB_TUTORIAL_INSURANCE, 400, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_PAYOUTS, STR_VB_TUTORIAL_PAYOUTS, 475, -1, 0, 0, 0, 0},
    {STR_TUTORIAL_TIPS, STR_VB_TUTORIAL_TIPS, 475, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kVideoBlackjackTutorial = {0, false, STR_TUTORIAL_HEADER,
                                                    kVideoBlackjackTutorialTopics, 5};
