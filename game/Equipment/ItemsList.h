#pragma once
#include "Equipment/ItemDefinition.h"
#include "Utility/ScriptableList.h"

class ItemsList : public ScriptableList<ItemDefinition> {};
