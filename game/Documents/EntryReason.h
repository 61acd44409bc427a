/*
 * Numbers the reasons for entry explicitly, so reordering the enumerators changes no value.
 */
#pragma once

enum class EntryReason : int { Work = 0, Tourism = 1, Visit = 2, Trade = 3, Transit = 4, Refuge = 5 };
