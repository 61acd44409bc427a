#pragma once
// The result screen and its checklist row.
#include <memory>

#include "game/Utility/Save/InspectionResult.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"

engine::Template ResultViewFieldTemplate();       // one row: label, mark, money, background
engine::Template InspectionResultViewTemplate();  // the screen after a decision
// Fills a fresh copy of the result screen from the decided record (InspectionMainView::initResultView).
void InitResultView(engine::SceneObject& view, const std::shared_ptr<InspectionResult>& result);
