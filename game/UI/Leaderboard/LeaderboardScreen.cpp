#include "game/UI/Leaderboard/LeaderboardScreen.h"

#include "game/UI/LocalizedTMP.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/Leaderboard/LeaderboardView.h"
#include "engine/UI/Button.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::SceneObject;
using engine::UI::UiBuilder;

engine::Template LeaderboardScreenTemplate() {
    return engine::Template("LeaderboardView", [](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = ScreenStyle::ViewCanvas("LeaderboardView", 20, parent);
        auto& view = canvas.Add<LeaderboardView>();
        UiBuilder panel = ScreenStyle::Popup(canvas, {760, 760});
        panel.Child("Title").At({0.5f, 1}, {0, -40}, {700, 90}).Text("leaderboard_title", 60).Add<LocalizedTMP>();
        UiBuilder list = panel.Child("List");
        list.Stretch(50, 150, 50, 140).Text("", 34, engine::TextAnchor::UpperLeft);  // ten entries
        view.list = &list.Get<engine::UI::Text>();
        ScreenStyle::Button(panel, "LeaderboardCloseButton", "settings_close", {0.5f, 0}, {0, 40}, {320, 90},
                            Bind(view, &LeaderboardView::CloseView, false));
        return canvas.object();
    });
}
