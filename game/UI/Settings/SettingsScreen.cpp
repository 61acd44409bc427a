#include "game/UI/Settings/SettingsScreen.h"

#include "game/UI/Settings/SettingsView.h"
#include "game/Audio/SFXLibrary.h"
#include "game/Audio/ToggleSound.h"
#include "game/UI/LocalizedTMP.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "engine/Platform/Application.h"
#include "engine/UI/Button.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

using engine::Color;
using engine::SceneObject;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

// A switch row: a box with a check mark on the left, its label on the right.
engine::UI::Toggle& SwitchRow(const UiBuilder& panel, const std::string& name, const std::string& labelKey, float y,
                              std::function<void(bool)> changed) {
    UiBuilder row = panel.Child(name);
    row.At({0.5f, 0.5f}, {0, y}, {520, 90});
    UiBuilder box = row.Child("Box");
    box.At({0, 0.5f}, {45, 0}, {90, 90}).Image(SpriteFactory::RoundedRect(32, 32, 8), Color::White()).Sliced();
    UiBuilder check = box.Child("Check");
    check.Stretch(12, 12, 12, 12).Image(SpriteFactory::CheckMark(64), Palette::Good, false);
    box.Toggle(true, std::move(changed));
    auto& toggle = box.Get<engine::UI::Toggle>();
    toggle.graphic = &check.Get<engine::UI::Image>();
    box.Add<ToggleSound>().sfx = SFXLibrary::Shared();
    UiBuilder label = row.Child("Label");
    label.Stretch(150, 0, 0, 0);
    label.Text(labelKey, 44, engine::TextAnchor::MiddleLeft).Add<LocalizedTMP>();
    box.object().SetName(name);  // the clickable part carries the row's name, for scripts
    row.object().SetName(name + "Row");
    return toggle;
}

}  // namespace

engine::Template SettingsScreenTemplate() {
    return engine::Template("SettingsView", [](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = ScreenStyle::ViewCanvas("SettingsView", 10, parent);
        auto& view = canvas.Add<SettingsView>();
        view.viewName = "Settings";
        view.privacyLink = SettingsView::LoadPrivacyLink(engine::Application::contentPath() + "/services.json");
        UiBuilder panel = ScreenStyle::Popup(canvas, {760, 760});
        UiBuilder title = panel.Child("Title");
        title.At({0.5f, 1}, {0, -40}, {700, 90}).Text("settings_title", 60).Add<LocalizedTMP>();

        view.musicToggle = &SwitchRow(panel, "MusicToggle", "settings_music", 170, BindToggle(view, &SettingsView::MusicChanged));
        view.soundsToggle =
            &SwitchRow(panel, "SoundsToggle", "settings_sounds", 60, BindToggle(view, &SettingsView::SoundsChanged));
        ScreenStyle::Button(panel, "LeaderboardButton", "settings_leaderboard", {0.5f, 0.5f}, {0, -70}, {520, 96},
                            Bind(view, &SettingsView::OpenRanking));
        ScreenStyle::Button(panel, "PrivacyButton", "settings_privacy", {0.5f, 0.5f}, {0, -185}, {520, 96},
                            Bind(view, &SettingsView::OpenPrivacy));
        ScreenStyle::Button(panel, "SettingsCloseButton", "settings_close", {0.5f, 0}, {0, 40}, {320, 90},
                            Bind(view, &SettingsView::CloseView, false));
        return canvas.object();
    });
}
