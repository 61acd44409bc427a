#pragma once
// SmugglersList: the wanted-smuggler definitions; ids must stay stable, posters refer to them.
#include "StandIns/StandInRecords.h"

class SmugglersList : public ScriptableList<SmugglerDefinition> {};
