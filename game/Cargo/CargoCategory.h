#pragma once

/* Explicit values keep the numbers independent of the declaration order. */
enum class CargoCategory : int { None = 0, Food = 1, Other = 9999 };
