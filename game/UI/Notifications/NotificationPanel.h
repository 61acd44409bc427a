#pragma once
// NotificationPanel: the toast itself. Show sets the text and the money icon and plays the open
// tween; when it ends the close tween plays. Both run with the panel as host, so the panel
// stays active for the life of the scene and only moves in and out of view.
#include <string>

#include "game/Tween/SimpleTween2.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class NotificationPanel : public engine::Component {
public:
    engine::Ref<engine::UI::Text> text;
    engine::Ref<engine::UI::Image> moneyIcon;
    engine::Ref<engine::UI::CanvasGroup> canvasGroup;  // the tweens fade it through their own definitions
    SimpleTween2 openTween;   // brings the panel in
    SimpleTween2 closeTween;  // its delay is how long the text stays readable

    void Show(const std::string& message, bool useIcon);
    void Test();  // development entry: "test" with the icon

protected:
    void Awake() override;

private:
    engine::Subscription openDone;
};
