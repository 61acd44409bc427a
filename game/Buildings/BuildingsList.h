#pragma once
#include "Buildings/BuildingDefinition.h"
#include "Utility/ScriptableList.h"

class BuildingsList : public ScriptableList<BuildingDefinition> {};
