#include "game/UI/Icons/GameIcons.h"
#include "game/UI/Notifications/NotificationsTemplate.h"

#include "game/UI/Palette.h"
#include "game/UI/Notifications/InGameNotifications.h"
#include "game/UI/Notifications/NotificationPanel.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/UiBuilder.h"

using engine::Color;
using engine::SceneObject;
using engine::UI::UiBuilder;

namespace {

// The panel slides between two anchored positions and fades with its canvas group.
AnimationDef Slide(NotificationPanel& panel, float fromY, float toY) {
    AnimationDef def;
    def.animationFlags = AnimationTarget::AnchoredMove;
    def.targetObject = &panel.sceneObject();
    def.moveType = MoveType::To;
    def.moveFrom = {0.0f, fromY, 0.0f};
    def.moveTo = {0.0f, toY, 0.0f};
    def.Setup();
    return def;
}

AnimationDef Fade(NotificationPanel& panel, float from, float to) {
    AnimationDef def;
    def.animationFlags = AnimationTarget::CanvasGroupAlpha;
    def.targetObject = &panel.sceneObject();
    def.moveType = MoveType::To;
    def.alphaFrom = from;
    def.alphaTo = to;
    def.Setup();
    return def;
}

void SetUpTweens(NotificationPanel& panel) {
    constexpr float hidden = NotificationsTemplate::HiddenY;
    constexpr float shown = NotificationsTemplate::ShownY;

    SimpleTween2& open = panel.openTween;
    open.duration = 0.35f;
    open.easeFunction = Easings::Functions::QuadraticEaseOut;
    open.animations.push_back(Slide(panel, hidden, shown));
    open.animations.push_back(Fade(panel, 0.0f, 1.0f));

    SimpleTween2& close = panel.closeTween;
    close.delay = 2.5f;  // how long the text stays readable
    close.duration = 0.3f;
    close.easeFunction = Easings::Functions::QuadraticEaseIn;
    close.animations.push_back(Slide(panel, shown, hidden));
    close.animations.push_back(Fade(panel, 1.0f, 0.0f));
}

SceneObject& Build(SceneObject* parent) {
    using engine::UI::SpriteFactory;

    UiBuilder canvas = UiBuilder::Canvas(NotificationsTemplate::Name, NotificationsTemplate::SortingOrder, parent);
    canvas.ScaleWithScreen({1920, 1080}, 0.5f);

    // A toast never takes a tap meant for the screen under it.
    UiBuilder toast = canvas.Child("NotificationPanel");
    toast.Anchors({0.5f, 1.0f}, {0.5f, 1.0f})
        .Pivot({0.5f, 1.0f})
        .Pos(0.0f, NotificationsTemplate::HiddenY)
        .Size(900.0f, 100.0f)
        .Image(SpriteFactory::RoundedRect(64, 64, 20.0f), Palette::Backing, false)
        .Sliced()
        .Group(0.0f, false, false);
    UiBuilder icon = toast.Child("MoneyIcon");
    icon.At({0.0f, 0.5f}, {32.0f, 0.0f}, {64.0f, 64.0f}).Image(GameIcons::Get("currency_money"), Color::White(), false);
    UiBuilder label = toast.Child("Text");
    label.Stretch(120.0f, 8.0f, 32.0f, 8.0f).Text("", 38, engine::TextAnchor::MiddleLeft, Color::White());

    auto& panel = toast.Add<NotificationPanel>();
    panel.text = &label.Get<engine::UI::Text>();
    panel.moneyIcon = &icon.Get<engine::UI::Image>();
    panel.canvasGroup = &toast.Get<engine::UI::CanvasGroup>();
    SetUpTweens(panel);

    canvas.Add<InGameNotifications>().panel = &panel;
    return canvas.object();
}

}  // namespace

engine::Template NotificationsTemplate::Make() { return engine::Template(Name, Build); }
