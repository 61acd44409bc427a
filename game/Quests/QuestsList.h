#pragma once
#include "Quests/Quest.h"
#include "Utility/ScriptableList.h"

class QuestsList : public ScriptableList<Quest> {};
