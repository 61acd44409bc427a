/*
 * Hooks ShowView to the click of the button on the same object, so each click instantiates the
 * view template again; a missing button or template only logs a warning.
 */
#include "game/UI/ButtonShowView.h"

#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"

void ButtonShowView::Awake() {
    if (auto* button = GetComponent<engine::UI::Button>()) {
        button->AddListener([this] { ShowView(); });
    } else {
        engine::Log::Warning("ButtonShowView on " + name() + " has no button beside it");
    }
}

void ButtonShowView::ShowView() {
    if (!view.IsValid()) {
        engine::Log::Warning("ButtonShowView on " + name() + " has no view to open");
        return;
    }
    engine::Instantiate(view);
}
