#pragma once
// What the automation `dump` command writes: {"views": [bottom first], "top": name or null,
// "save": the save record}.
#include "engine/Json/Json.h"

engine::Json GameDump();
