/*
 * Names the possible inspection outcomes, with fixed numbers behind them.
 */
#pragma once

enum class InspectionDecision : int { None = 0, LetIn = 1, TurnBack = 2, Arrest = 3 };
