#pragma once
// The result screen and its checklist row.
#include "engine/Scene/Template.h"

engine::Template ResultViewFieldTemplate();       // one row: label, mark, money, background
engine::Template InspectionResultViewTemplate();  // the screen after a decision
