#pragma once
// CurrencyType: what a balance change is counted in; the value indexes a popup's icons.
enum class CurrencyType : int { Money = 0, Premium = 1, XP = 2 };
