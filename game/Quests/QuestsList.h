/*
 * Gives the list of Quest assets its own type.
 */
#pragma once
#include "game/Quests/Quest.h"
#include "game/Utility/ScriptableList.h"

class QuestsList : public ScriptableList<Quest> {};
