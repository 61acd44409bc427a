/*
 * Names the kinds of tool, with their integer values fixed.
 */
#pragma once

enum class ItemType : int { Knife = 0, Axe = 1, Blunt = 2 };
