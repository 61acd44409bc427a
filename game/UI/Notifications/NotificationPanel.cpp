/*
 * Chains the open tween into the close tween, so one Show call runs a whole toast.
 */
#include "game/UI/Notifications/NotificationPanel.h"

#include "engine/Scene/SceneObject.h"

void NotificationPanel::Awake() {
    openDone = openTween.OnComplete.Subscribe([this] { closeTween.Play(*this); });
}

void NotificationPanel::Show(const std::string& message, bool useIcon) {
    if (engine::UI::Text* label = text.get()) label->SetText(message);
    // Set on each call, because the reused panel would otherwise keep the previous toast's icon
    // state.
    if (engine::UI::Image* icon = moneyIcon.get()) icon->sceneObject().SetActive(useIcon);
    openTween.Play(*this);
}

void NotificationPanel::Test() { Show("test", true); }
