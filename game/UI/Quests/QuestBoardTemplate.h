#pragma once
// QuestBoardTemplate: the layout of the quest board (wanted posters, career and daily quests,
// the all-dailies reward and the countdown) and of its two pooled parts, the quest row and the
// wanted poster.
#include "engine/Scene/Template.h"

class QuestBoardTemplate {
public:
    static constexpr const char* Name = "DailysView";
    static constexpr const char* ButtonName = "QuestBoardButton";  // the HUD's button that opens it

    static engine::Template Board();
    static engine::Template QuestRow();
    static engine::Template Poster();
};
