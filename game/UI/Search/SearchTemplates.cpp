#include "game/UI/Search/SearchTemplates.h"

#include "game/Audio/SFXLibrary.h"
#include "game/Contraband/ContrabandIndicator.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/UI/Controls/LayoutOverlap.h"
#include "game/UI/Search/CargoInteractionView.h"
#include "game/UI/Search/VehicleStashButton.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

const Color ButtonBlue = Palette::Button;
const Color LightOn = Palette::Gold;
const Color MarkerRed{0.86f, 0.24f, 0.12f, 0.95f};

// A labelled switch of the top bar; every change of its state is a press of the mode button.
engine::UI::Toggle& ModeToggle(const UiBuilder& bar, const std::string& name, const std::string& key, float x,
                               std::function<void()> pressed) {
    UiBuilder toggle = bar.Child(name);
    toggle.At({0.5f, 0.5f}, {x, 0}, {260, 90}).Image(SpriteFactory::RoundedRect(48, 48, 12), ButtonBlue).Sliced();
    UiBuilder on = toggle.Child("On");
    on.Stretch(6, 6, 6, 6).Image(SpriteFactory::RoundedRect(48, 48, 10), LightOn, false).Sliced();
    ScreenStyle::Label(toggle, "Label", key, 34).Get<engine::UI::Text>().color = Color::White();
    toggle.Toggle(false, [pressed = std::move(pressed)](bool) { pressed(); });
    TutorialButton::Mark(toggle.object());
    auto& component = toggle.Get<engine::UI::Toggle>();
    component.graphic = &on.Get<engine::UI::Image>();
    return component;
}

// A torch drawn from shapes: the body, its head and the beam it throws to the right.
void TorchIcon(const UiBuilder& parent, Color color) {
    UiBuilder icon = parent.Child("Icon");
    icon.Stretch(30, 30, 30, 30);
    icon.Child("Body").At({0, 0.5f}, {0, 0}, {40, 22}).Image(SpriteFactory::RoundedRect(16, 16, 4), color, false).Sliced();
    icon.Child("Head").At({0, 0.5f}, {40, 0}, {12, 38}).Image(SpriteFactory::Solid(), color, false);
    UiBuilder beam = icon.Child("Beam");
    beam.At({1, 0.5f}, {-19, 0}, {38, 60}).Pivot({0.5f, 0.5f}).Image(SpriteFactory::Triangle(64), color, false);
    beam.rect().SetLocalEulerAngles({0, 0, 180});  // widening away from the head
}

// The round flashlight switch at the bottom right of both tabs, above the decide button: it
// lights up while the light is on.
engine::UI::Toggle& FlashlightToggle(const UiBuilder& tab, std::function<void()> pressed) {
    UiBuilder toggle = tab.Child("FlashlightToggle");
    toggle.At({1, 0}, {-20, 150}, {150, 150}).Image(SpriteFactory::Circle(128), ButtonBlue);
    UiBuilder on = toggle.Child("On");
    on.Stretch(10, 10, 10, 10).Image(SpriteFactory::Circle(96), LightOn, false);
    TorchIcon(toggle, Color::White());
    toggle.Toggle(false, [pressed = std::move(pressed)](bool) { pressed(); });
    TutorialButton::Mark(toggle.object());
    auto& component = toggle.Get<engine::UI::Toggle>();
    component.graphic = &on.Get<engine::UI::Image>();
    return component;
}

engine::UI::Button& ArrowButton(const UiBuilder& tab, const std::string& name, float anchorX, float x, float angle,
                                std::function<void()> clicked) {
    UiBuilder button = tab.Child(name);
    button.At({anchorX, 0.5f}, {x, 0}, {120, 120}).Image(SpriteFactory::Circle(128), ButtonBlue).Button(std::move(clicked));
    UiBuilder arrow = button.Child("Arrow");
    arrow.Stretch(30, 30, 30, 30).Image(SpriteFactory::Triangle(64), Color::White(), false);
    arrow.rect().SetLocalEulerAngles({0, 0, angle});
    TutorialButton::Mark(button.object());
    return button.Get<engine::UI::Button>();
}

}  // namespace

InspectionSearchView& SearchTemplates::SearchTab(const UiBuilder& tab) {
    auto& view = tab.Add<InspectionSearchView>();
    auto call = [&view](void (InspectionSearchView::*action)()) { return Bind(view, action); };

    UiBuilder holder = tab.Child("StashButtonsHolder");
    holder.Stretch();
    holder.Add<LayoutOverlap>();  // each button follows its stash in the world
    view.stashButtonsHolder = &holder.object();
    view.stashButton = StashButton();

    UiBuilder bar = tab.Child("CameraModes");
    bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 120);
    view.topToggles = {
        &ModeToggle(bar, "OutsideToggle", "search_outside", -420, call(&InspectionSearchView::SwitchToOutsideCamera)),
        &ModeToggle(bar, "InsideToggle", "search_inside", -140, call(&InspectionSearchView::SwitchToInsideCamera)),
        &ModeToggle(bar, "EngineToggle", "search_engine", 140, call(&InspectionSearchView::SwitchToEngineCamera)),
        &ModeToggle(bar, "OtherToggle", "search_other", 420, call(&InspectionSearchView::SwitchToOtherCamera)),
    };
    view.directionButtons = {
        &ArrowButton(tab, "PreviousCameraButton", 0, 110, 180, call(&InspectionSearchView::PreviousCamera)),
        &ArrowButton(tab, "NextCameraButton", 1, -110, 0, call(&InspectionSearchView::NextCamera)),
    };
    view.flashlightButton = &FlashlightToggle(tab, call(&InspectionSearchView::ToggleFlashlight));
    view.cameraBeams = CameraBeams();
    return view;
}

InspectionCargoView& SearchTemplates::CargoTab(const UiBuilder& tab) {
    auto& view = tab.Add<InspectionCargoView>();
    view.sfx = SFXLibrary::Shared();
    UiBuilder hint = tab.Child("Hint");
    hint.At({0.5f, 1}, {0, -60}, {1000, 80}).Text(LanguageController::GetString("search_cargoHint"), 36,
                                                 TextAnchor::MiddleCenter, Color::White());
    view.hint = &hint.Get<engine::UI::Text>();
    // On a dark plate, since it stands over the bare floor of the unloading area.
    UiBuilder kept = tab.Child("OnVehicleHint");
    kept.At({0.5f, 0.5f}, {0, 0}, {1040, 180}).Image(SpriteFactory::RoundedRect(48, 48, 14), Palette::Bar).Sliced();
    UiBuilder keptText = kept.Child("Text");
    keptText.Stretch(24, 24, 12, 12).Text("", 40, TextAnchor::MiddleCenter, Color::White());
    view.onVehicleText = &keptText.Get<engine::UI::Text>();
    view.onVehiclePlate = &kept.object();
    kept.object().SetActive(false);
    view.flashlightButton = &FlashlightToggle(tab, Bind(view, &InspectionCargoView::ToggleFlashlight));
    view.beam = CargoBeam();
    return view;
}

// The renderer's bright core is the inner 80 % of the cone: an 18 degree spot has a core of about
// 7 degrees around its axis, 0.13 m at a metre. Each probe is that core at its mode's distance.
constexpr float SpotAngle = 18.0f;

std::vector<CameraBeam> SearchTemplates::CameraBeams() {
    return {
        {CameraMode::Outside, SpotAngle, 0.5f},  // the cameras around the vehicle, about 4 m away
        {CameraMode::Inside, SpotAngle, 0.2f},   // the cabin's door and seats, 1.5 m away
        {CameraMode::Engine, SpotAngle, 0.26f},  // down into the bay, 2 m
        {CameraMode::Other, SpotAngle, 0.5f},    // the boot or the cargo bed, 2 to 5 m
    };
}

CameraBeam SearchTemplates::CargoBeam() { return {CameraMode::None, SpotAngle, 0.4f}; }

InspectionTabBuilders SearchTemplates::Tabs() {
    InspectionTabBuilders tabs;
    tabs.searchTab = [](const UiBuilder& tab) -> SubView& { return SearchTab(tab); };
    tabs.cargoTab = [](const UiBuilder& tab) -> SubView& { return CargoTab(tab); };
    return tabs;
}

engine::Template SearchTemplates::StashButton() {
    return engine::Template("VehicleStashButton", [](SceneObject* parent) -> SceneObject& {
        UiBuilder button(SceneObject::Create<engine::UI::RectTransform>("VehicleStashButton", parent));
        button.Size(110, 110).Image(SpriteFactory::Ring(128, 14), LightOn).Button();
        // An arrow up in a ring: this opens something.
        UiBuilder open = button.Child("Hand");
        open.Stretch(32, 32, 32, 32).Image(SpriteFactory::Triangle(64), LightOn, false);
        open.rect().SetLocalEulerAngles({0, 0, 90});
        // Named, so it is not taken for a marker of the vehicle or of the road.
        UiBuilder label = button.Child("Label");
        label.At({0.5f, 0}, {0, -44}, {150, 44}).Image(SpriteFactory::RoundedRect(32, 32, 10), Palette::Bar).Sliced();
        label.Child("Text").Stretch().Text(LanguageController::GetString("search_openStash"), 28, TextAnchor::MiddleCenter,
                                           Color::White());
        button.Add<VehicleStashButton>();
        return button.object();
    });
}

engine::Template SearchTemplates::CargoInteractionPopup() {
    return engine::Template("CargoInteractionView", [](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = ScreenStyle::ViewCanvas("CargoInteractionView", 15, parent);
        auto& view = canvas.Add<CargoInteractionView>();
        view.viewName = "CargoInteraction";
        view.keepPreviousView = true;  // a popup over the vehicle tab, which stays in use
        // The fill is the view's first image: the heap fills whatever image comes first.
        UiBuilder fill = canvas.Child("Progress");
        fill.At({0.5f, 1}, {0, -240}, {160, 160})
            .Image(SpriteFactory::Circle(128), LightOn, false)
            .Filled(engine::UI::FillMethod::Radial360, 0.0f, 2);
        view.progressSlider = &fill.Get<engine::UI::Image>();
        fill.Child("Frame").Stretch(-5, -5, -5, -5).Image(SpriteFactory::Ring(128, 8), Color::White(), false);
        UiBuilder label = canvas.Child("Label");
        label.At({0.5f, 1}, {0, -420}, {1000, 70}).Text(LanguageController::GetString("search_sweepHint"), 36,
                                                         TextAnchor::MiddleCenter, Color::White());
        return canvas.object();
    });
}

engine::Template SearchTemplates::Indicator() {
    return engine::Template("ContrabandIndicator", [](SceneObject* parent) -> SceneObject& {
        UiBuilder marker(SceneObject::Create<engine::UI::RectTransform>("ContrabandIndicator", parent));
        // A warning-red rounded square with a white dot: unlike the round blue camera arrows.
        marker.Size(120, 120).Group(0.0f).Image(SpriteFactory::RoundedRect(64, 64, 18), MarkerRed).Sliced().Button();
        TutorialButton::Mark(marker.object());
        UiBuilder health = marker.Child("Health");
        health.Stretch().Image(SpriteFactory::Ring(128, 12), Color{0.3f, 0.85f, 0.4f, 1}, false)
            .Filled(engine::UI::FillMethod::Radial360, 1.0f, 2);
        UiBuilder icon = marker.Child("Icon");
        icon.Stretch(36, 36, 36, 36).Image(SpriteFactory::Circle(64), Color::White(), false);
        auto& indicator = marker.Add<ContrabandIndicator>();
        indicator.canvasGroup = &marker.Get<engine::UI::CanvasGroup>();
        indicator.damageImages = {&health.Get<engine::UI::Image>()};
        indicator.iconImage = &icon.Get<engine::UI::Image>();
        indicator.normalIcon = SpriteFactory::Circle(64);    // something is hidden here
        indicator.damagedIcon = SpriteFactory::Cross(64);    // the surface is broken
        indicator.takenOutIcon = SpriteFactory::CheckMark(64);
        return marker.object();
    });
}
