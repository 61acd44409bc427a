#pragma once
#include "Documents/CountryData.h"
#include "Utility/ScriptableList.h"

class CountryDataList : public ScriptableList<CountryData> {};
