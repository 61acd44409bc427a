#pragma once
#include "Smugglers/SmugglerDefinition.h"
#include "Utility/ScriptableList.h"

class SmugglersList : public ScriptableList<SmugglerDefinition> {};
