#pragma once
// CargoInteractionView: the small popup that shows how far the cargo heap has been swept.
// The heap fills progressSlider, the first image of the view.
#include "game/Cargo/ICargoProgress.h"
#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"

class CargoInteractionView : public BaseView, public ICargoProgress {
public:
    engine::Ref<engine::UI::Image> progressSlider;  // fill = heap progress

    void ShowProgress(float fill) override {
        if (auto* image = GetComponentInChildren<engine::UI::Image>()) image->fillAmount = fill;
    }
    void CloseProgress() override { CloseView(false); }
};
