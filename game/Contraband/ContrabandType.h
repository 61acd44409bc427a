#pragma once
// The kinds of contraband; Count is the number of real kinds.
#include <string>

enum class ContrabandType : int { None = 0, Cash = 1, Alcohol = 2, Tobacco = 3, Drugs = 4, Count = 5 };

std::string TypeName(ContrabandType type);  // "Cash", "Drugs" ...; the number when out of range
