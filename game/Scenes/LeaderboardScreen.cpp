#include "Scenes/LeaderboardScreen.h"

#include "UI/LocalizedTMP.h"
#include "Scenes/ScreenStyle.h"
#include "Social/LeaderboardView.h"
#include "engine/UI/Button.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::SceneObject;
using engine::UI::UiBuilder;

engine::Template LeaderboardScreenTemplate() {
    return engine::Template("LeaderboardView", [](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = ScreenStyle::ViewCanvas("LeaderboardView", 20, parent);
        auto& view = canvas.Add<LeaderboardView>();
        engine::Ref<LeaderboardView> self = &view;
        canvas.Child("Dim").Stretch().Image(engine::UI::SpriteFactory::Solid(), engine::Color{0, 0, 0, 0.55f});
        UiBuilder panel = ScreenStyle::Panel(canvas, "Panel", {760, 760});
        panel.Child("Title").At({0.5f, 1}, {0, -40}, {700, 90}).Text("leaderboard_title", 60).Add<LocalizedTMP>();
        UiBuilder list = panel.Child("List");
        list.Stretch(60, 170, 60, 150).Text("", 40, engine::TextAnchor::UpperLeft);
        view.list = &list.Get<engine::UI::Text>();
        ScreenStyle::Button(panel, "LeaderboardCloseButton", "settings_close", {0.5f, 0}, {0, 40}, {320, 90})
            .Get<engine::UI::Button>()
            .AddListener([self] {
                if (self) self->CloseView(false);
            });
        return canvas.object();
    });
}
