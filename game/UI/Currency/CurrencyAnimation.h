#pragma once
// CurrencyAnimation: one floating popup of a balance change: the signed amount beside the icon of
// its currency. It plays its tween on itself and removes itself when the tween ends.
#include <string>
#include <vector>

#include "game/UI/Currency/CurrencyType.h"
#include "game/Tween/SimpleTween2.h"
#include "engine/Core/Signal.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Text.h"

class CurrencyAnimation : public engine::Component {
public:
    engine::Ref<engine::UI::Text> text;
    std::vector<engine::Ref<engine::SceneObject>> images;  // one per CurrencyType, by its value
    SimpleTween2 tween;
    engine::Color positiveColor = engine::Color::Green();
    engine::Color negativeColor = engine::Color::Red();

    void Init(int value, CurrencyType currency);
    void TweenEnd();

    // "+#;-#;+0": "+" or "-" and the digits of the magnitude, "+0" for zero; the smallest int too.
    static std::string FormatSigned(int value);

private:
    engine::Subscription tweenEnded;
};
