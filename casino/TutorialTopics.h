// The games' tutorial topic tables. Each game hands its tables to the
// tutorial dialog (TutorialDialog::SetTopics); the texts of the titles
// 3200005-3200029 are the casino's, the rest each game's own. A second table
// is the one with the hint button, for the moment the game can advise on.
#pragma once
#include "casino/TutorialDialog.h"

extern const TutorialTopicTable kBlackjackTutorial1;
extern const TutorialTopicTable kBlackjackTutorial2;
extern const TutorialTopicTable kVideoPokerTutorial1;
extern const TutorialTopicTable kVideoPokerTutorial2;
extern const TutorialTopicTable kSlotsTutorial;
extern const TutorialTopicTable kRouletteTutorial;
extern const TutorialTopicTable kCaribbeanStudTutorial1;
extern const TutorialTopicTable kCaribbeanStudTutorial2;
extern const TutorialTopicTable kThreeCardPokerTutorial1;
extern const TutorialTopicTable kThreeCardPokerTutorial2;
extern const TutorialTopicTable kLetItRideTutorial1;
extern const TutorialTopicTable kLetItRideTutorial2;
extern const TutorialTopicTable kPaiGowTutorial1;
extern const TutorialTopicTable kPaiGowTutorial2;
extern const TutorialTopicTable kPokerTutorial1;
extern const TutorialTopicTable kPokerTutorial2;
extern const TutorialTopicTable kCrapsTutorial;
extern const TutorialTopicTable kThemedSlotsTutorial;
extern const TutorialTopicTable kBaccaratTutorial;
extern const TutorialTopicTable kVideoBlackjackTutorial;