/*
 * Fills in a popup, starts its tween and destroys the popup's scene object when the tween
 * completes.
 */
#include "game/UI/Currency/CurrencyAnimation.h"

#include <cstdint>

#include "engine/Scene/World.h"

std::string CurrencyAnimation::FormatSigned(int value) {
    // The magnitude in 64 bits: negating the smallest int overflows.
    const int64_t wide = value;
    return (wide < 0 ? "-" : "+") + std::to_string(wide < 0 ? -wide : wide);
}

void CurrencyAnimation::Init(int value, CurrencyType currency) {
    // An image's position in the list is compared with the currency's value, so just the matching
    // icon stays active.
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->SetActive(static_cast<int>(i) == static_cast<int>(currency));
    if (text) {
        text->SetText(FormatSigned(value));
        text->color = value < 0 ? negativeColor : positiveColor;
    }
    sceneObject().SetActive(true);
    // Subscribed before Play, so that even a tween that completes at once is heard and the popup
    // is removed.
    tweenEnded = tween.OnComplete.Subscribe([this] { TweenEnd(); });
    tween.Play(*this);
}

void CurrencyAnimation::TweenEnd() { engine::World::Destroy(&sceneObject()); }
