/*
 * Gives the country records a list type of their own; all behaviour comes from ScriptableList.
 */
#pragma once
#include "game/Documents/CountryData.h"
#include "game/Utility/ScriptableList.h"

class CountryDataList : public ScriptableList<CountryData> {};
