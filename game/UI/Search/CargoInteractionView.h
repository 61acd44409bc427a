#pragma once
// CargoInteractionView: the small popup that shows how far the cargo heap has been swept.
// The heap fills progressSlider, the first image of the view.
#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"

class CargoInteractionView : public BaseView {
public:
    engine::Ref<engine::UI::Image> progressSlider;  // fill = heap progress
};
