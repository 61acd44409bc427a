#include "game/Scenes/BootScene.h"

#include "game/LoadingController.h"
#include "game/UI/LocalizedTMP.h"
#include "game/Scenes/GameWideContent.h"
#include "game/UI/ScreenStyle.h"
#include "game/Social/GamesServicePump.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiBuilder.h"

using engine::Color;
using engine::UI::FillMethod;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

void BuildBootScene(const std::string& mainSceneName) {
    EnsureGameWideContent();

    // The games service lives across scene loads, so its answers reach the main scene too.
    auto& service = engine::SceneObject::Create("GamesService");
    service.AddComponent<GamesServicePump>();
    engine::World::DontDestroyOnLoad(service);

    UiBuilder canvas = ScreenStyle::ViewCanvas("BootCanvas", 0, nullptr);
    canvas.Child("Background").Stretch().Image(SpriteFactory::Solid(), Color{0.16f, 0.2f, 0.26f, 1});
    // Labels typed with their text key; LocalizedTMP puts the language's text in.
    canvas.Child("Title")
        .At({0.5f, 0.6f}, {0, 0}, {1200, 160})
        .Text("loading_title", 120, engine::TextAnchor::MiddleCenter, Color::White())
        .Add<LocalizedTMP>();
    canvas.Child("Hint")
        .At({0.5f, 0.4f}, {0, 0}, {1200, 60})
        .Text("loading_hint", 40, engine::TextAnchor::MiddleCenter, Color{0.8f, 0.85f, 0.9f, 1})
        .Add<LocalizedTMP>();
    UiBuilder frame = canvas.Child("LoadingFrame");
    frame.At({0.5f, 0.3f}, {0, 0}, {1000, 48}).Image(SpriteFactory::Solid(), Color{0.08f, 0.1f, 0.13f, 1});
    UiBuilder bar = frame.Child("LoadingBar");
    // Inset by 6 on each side, the bar is 988 x 36 in its 1000 x 48 frame, which shows as a
    // border. The fill starts at 0, matching the "0%" text.
    bar.Stretch(6, 6, 6, 6).Image(SpriteFactory::Solid(), Color{0.95f, 0.75f, 0.2f, 1}).Filled(FillMethod::Horizontal, 0);
    UiBuilder percent = canvas.Child("LoadingText");
    // No LocalizedTMP here, since this is literal text and not a text key.
    percent.At({0.5f, 0.22f}, {0, 0}, {400, 60}).Text("0%", 44, engine::TextAnchor::MiddleCenter, Color::White());

    auto& loader = engine::SceneObject::Create("LoadingController").AddComponent<LoadingController>();
    // Set after AddComponent returns, so the controller's constructor can't use these fields.
    loader.mainSceneName = mainSceneName;
    loader.loadingBar = &bar.Get<engine::UI::Image>();
    loader.loadingText = &percent.Get<engine::UI::Text>();
}
