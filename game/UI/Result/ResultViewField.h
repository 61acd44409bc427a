#pragma once
// ResultViewField: one row of the result screen: the checklist label, the player's mark, the
// row's money and its background. Filled by InspectionResultView; no behaviour of its own.
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class ResultViewField : public engine::Component {
public:
    engine::Ref<engine::UI::Text> label;
    engine::Ref<engine::UI::Image> checkImage;
    engine::Ref<engine::UI::Text> award;
    engine::Ref<engine::UI::Image> background;
};
