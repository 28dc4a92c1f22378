#include "casino/TutorialTopics.h"

#include "data/DataIds.h"

// Fields: title, text, width, height (-1 fitted), then no pictures.
const TutorialTopic kBlackjackTutorial1Topics[] = {
    {3200006, 3201180, 400, -1, 0, 0, 0, 0},
    {3200007, 3201181, 400, -1, 0, 0, 0, 0},
    {3200008, 3201182, 475, -1, 0, 0, 0, 0},
    {3200009, 3200011, 475, -1, 0, 0, 0, 0},
    {3200013, 3201183, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3201184, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kBlackjackTutorial1 = {0, false, STR_TUTORIAL_HEADER, kBlackjackTutorial1Topics, 11};

const TutorialTopic kBlackjackTutorial2Topics[] = {
    {3200005, 3201190, 400, -1, 0, 0, 0, 0},
    {3200007, 0, 400, -1, 0, 0, 0, 0},
    {3200008, 3201182, 475, -1, 0, 0, 0, 0},
    {3201191, 3201192, 475, -1, 0, 0, 0, 0},
    {3200013, 3201183, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3201184, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kBlackjackTutorial2 = {2, true, STR_TUTORIAL_HEADER, kBlackjackTutorial2Topics, 11};

const TutorialTopic kVideoPokerTutorial1Topics[] = {
    {3200006, 3208088, 400, -1, 0, 0, 0, 0},
    {3200007, 3208089, 400, -1, 0, 0, 0, 0},
    {3208090, 3208091, 400, -1, 0, 0, 0, 0},
    {3200017, 3208092, 475, -1, 0, 0, 0, 0},
    {3200018, 3208094, 475, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kVideoPokerTutorial1 = {0, false, STR_TUTORIAL_HEADER, kVideoPokerTutorial1Topics,
                                                 7};

const TutorialTopic kVideoPokerTutorial2Topics[] = {
    {3200005, 3208096, 400, -1, 0, 0, 0, 0}, {3200007, 3208097, 400, -1, 0, 0, 0, 0},
    {3208090, 3208091, 400, -1, 0, 0, 0, 0}, {3200017, 3208093, 475, -1, 0, 0, 0, 0},
    {3200018, 3208095, 475, -1, 0, 0, 0, 0}, {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kVideoPokerTutorial2 = {1, true, STR_TUTORIAL_HEADER, kVideoPokerTutorial2Topics, 7};

const TutorialTopic kSlotsTutorialTopics[] = {
    {3200006, 3207108, 400, -1, 0, 0, 0, 0}, {3200007, 3207109, 400, -1, 0, 0, 0, 0},
    {3207110, 3207111, 400, -1, 0, 0, 0, 0}, {3200017, 3207112, 475, -1, 0, 0, 0, 0},
    {3200018, 3207113, 475, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kSlotsTutorial = {0, false, STR_TUTORIAL_HEADER, kSlotsTutorialTopics, 5};

const TutorialTopic kRouletteTutorialTopics[] = {
    {3200006, 3206011, 400, -1, 0, 0, 0, 0}, {3200007, 3206012, 400, -1, 0, 0, 0, 0},
    {3206013, 3206014, 475, -1, 0, 0, 0, 0}, {3200009, 3206015, 475, -1, 0, 0, 0, 0},
    {3200014, 3206017, 475, -1, 0, 0, 0, 0}, {3200017, 3206019, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kRouletteTutorial = {0, false, STR_TUTORIAL_HEADER, kRouletteTutorialTopics, 7};

const TutorialTopic kCaribbeanStudTutorial1Topics[] = {
    {3200006, 3213016, 400, -1, 0, 0, 0, 0},
    {3200007, 3213017, 400, -1, 0, 0, 0, 0},
    {3200008, 3213018, 475, -1, 0, 0, 0, 0},
    {3200009, 3200011, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3213019, 475, -1, 0, 0, 0, 0},
    {3200018, 3213020, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kCaribbeanStudTutorial1 = {0, false, STR_TUTORIAL_HEADER,
                                                    kCaribbeanStudTutorial1Topics, 11};

const TutorialTopic kCaribbeanStudTutorial2Topics[] = {
    {3200005, 3213022, 400, -1, 0, 0, 0, 0},
    {3200007, 3213023, 400, -1, 0, 0, 0, 0},
    {3200008, 3213018, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3213019, 475, -1, 0, 0, 0, 0},
    {3200018, 3213020, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kCaribbeanStudTutorial2 = {1, true, STR_TUTORIAL_HEADER,
                                                    kCaribbeanStudTutorial2Topics, 11};

const TutorialTopic kThreeCardPokerTutorial1Topics[] = {
    {3200006, 3215012, 400, -1, 0, 0, 0, 0},
    {3200007, 3215013, 400, -1, 0, 0, 0, 0},
    {3200008, 3215014, 475, -1, 0, 0, 0, 0},
    {3200009, 3200011, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3215015, 475, -1, 0, 0, 0, 0},
    {3200018, 3215016, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kThreeCardPokerTutorial1 = {0, false, STR_TUTORIAL_HEADER,
                                                     kThreeCardPokerTutorial1Topics, 11};

const TutorialTopic kThreeCardPokerTutorial2Topics[] = {
    {3200005, 3215018, 400, -1, 0, 0, 0, 0},
    {3200007, 3215019, 400, -1, 0, 0, 0, 0},
    {3200008, 3215020, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3215015, 475, -1, 0, 0, 0, 0},
    {3200018, 3215016, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kThreeCardPokerTutorial2 = {1, true, STR_TUTORIAL_HEADER,
                                                     kThreeCardPokerTutorial2Topics, 11};

const TutorialTopic kLetItRideTutorial1Topics[] = {
    {3200006, 3214010, 400, -1, 0, 0, 0, 0},
    {3200007, 3214011, 400, -1, 0, 0, 0, 0},
    {3200008, 3214012, 475, -1, 0, 0, 0, 0},
    {3200009, 3200011, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3214013, 475, -1, 0, 0, 0, 0},
    {3200018, 3214014, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kLetItRideTutorial1 = {0, false, STR_TUTORIAL_HEADER, kLetItRideTutorial1Topics, 11};

const TutorialTopic kLetItRideTutorial2Topics[] = {
    {3200005, 3214016, 400, -1, 0, 0, 0, 0},
    {3200007, 3214017, 400, -1, 0, 0, 0, 0},
    {3200008, 3214012, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3214013, 475, -1, 0, 0, 0, 0},
    {3200018, 3214014, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kLetItRideTutorial2 = {1, true, STR_TUTORIAL_HEADER, kLetItRideTutorial2Topics, 11};

const TutorialTopic kPaiGowTutorial1Topics[] = {
    {3200006, 3200024, 400, -1, 0, 0, 0, 0},
    {3200007, 3204259, 400, -1, 0, 0, 0, 0},
    {3200008, 3204260, 475, -1, 0, 0, 0, 0},
    {3200009, 3200011, 475, -1, 0, 0, 0, 0},
    {3204261, 3204262, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3204263, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kPaiGowTutorial1 = {0, false, STR_TUTORIAL_HEADER, kPaiGowTutorial1Topics, 11};

const TutorialTopic kPaiGowTutorial2Topics[] = {
    {3200005, 3204264, 400, -1, 0, 0, 0, 0},
    {3200007, 3204265, 400, -1, 0, 0, 0, 0},
    {3200008, 3204260, 475, -1, 0, 0, 0, 0},
    {3204261, 3204262, 475, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3204263, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kPaiGowTutorial2 = {1, true, STR_TUTORIAL_HEADER, kPaiGowTutorial2Topics, 11};

const TutorialTopic kPokerTutorial1Topics[] = {
    {3200006, 3205293, 400, -1, 0, 0, 0, 0},
    {3200007, 3205294, 475, -1, 0, 0, 0, 0},
    {3205295, 3205296, 200, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3205297, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0},
    {3200022, 3200023, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kPokerTutorial1 = {0, true, STR_TUTORIAL_HEADER, kPokerTutorial1Topics, 11};

const TutorialTopic kPokerTutorial2Topics[] = {
    {3205298, 3205299, 400, -1, 0, 0, 0, 0},
    {3200007, 3205294, 400, -1, 0, 0, 0, 0},
    {3205295, 3205300, 200, -1, 0, 0, 0, 0},
    {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3205297, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0},
    {3200022, 3200023, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {0, 0, 0, -1, 0, 0, 0, 0},
    {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kPokerTutorial2 = {1, true, STR_TUTORIAL_HEADER, kPokerTutorial2Topics, 11};

const TutorialTopic kCrapsTutorialTopics[] = {
    {3200006, 3200010, 400, -1, 0, 0, 0, 0}, {3200007, 3200010, 475, -1, 0, 0, 0, 0},
    {3200009, 3200011, 475, -1, 0, 0, 0, 0}, {3202037, 3202038, 475, -1, 0, 0, 0, 0},
    {3202039, 3202040, 475, -1, 0, 0, 0, 0}, {3202041, 3202042, 400, -1, 0, 0, 0, 0},
    {3200014, 3202043, 475, -1, 0, 0, 0, 0}, {3200017, 3202045, 475, -1, 0, 0, 0, 0},
    {3200018, 3200019, 475, -1, 0, 0, 0, 0}, {3200028, 3200029, 400, -1, 0, 0, 0, 0},
    {3200026, 3200027, 400, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kCrapsTutorial = {0, true, STR_TUTORIAL_HEADER, kCrapsTutorialTopics, 11};

const TutorialTopic kThemedSlotsTutorialTopics[] = {
    {3200006, 3212002, 400, -1, 0, 0, 0, 0}, {3200007, 3212003, 400, -1, 0, 0, 0, 0},
    {3207110, 3212005, 400, -1, 0, 0, 0, 0}, {3200017, 3212006, 475, -1, 0, 0, 0, 0},
    {3200018, 3212007, 475, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kThemedSlotsTutorial = {0, false, STR_TUTORIAL_HEADER, kThemedSlotsTutorialTopics,
                                                 5};

const TutorialTopic kBaccaratTutorialTopics[] = {
    {3200006, 3216004, 400, -1, 0, 0, 0, 0}, {3200007, 3216005, 400, -1, 0, 0, 0, 0},
    {3200009, 3200011, 475, -1, 0, 0, 0, 0}, {3200014, 3200015, 475, -1, 0, 0, 0, 0},
    {3200017, 3216006, 475, -1, 0, 0, 0, 0}, {3200018, 3216007, 475, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kBaccaratTutorial = {0, false, STR_TUTORIAL_HEADER, kBaccaratTutorialTopics, 6};

const TutorialTopic kVideoBlackjackTutorialTopics[] = {
    {3200006, 3217014, 400, -1, 0, 0, 0, 0}, {3200007, 3217015, 430, -1, 0, 0, 0, 0},
    {3217016, 3217017, 400, -1, 0, 0, 0, 0}, {3200017, 3217018, 475, -1, 0, 0, 0, 0},
    {3200018, 3217019, 475, -1, 0, 0, 0, 0},
};
const TutorialTopicTable kVideoBlackjackTutorial = {0, false, STR_TUTORIAL_HEADER,
                                                    kVideoBlackjackTutorialTopics, 5};
