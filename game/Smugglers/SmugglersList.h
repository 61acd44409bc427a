/*
 * Holds the wanted-poster definitions as a list of scriptable objects.
 */
#pragma once
#include "game/Smugglers/SmugglerDefinition.h"
#include "game/Utility/ScriptableList.h"

class SmugglersList : public ScriptableList<SmugglerDefinition> {};
