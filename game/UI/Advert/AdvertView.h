#pragma once
// AdvertView: the local mediation stand-in's full-screen advert: a picture and a countdown, after
// which the close button shows. Closing after the countdown counts as watched; the view going
// away any other way (a scene change) counts as closed without reward.
#include <functional>
#include <utility>

#include "game/ADS/IAdvertScreen.h"
#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

class AdvertView : public BaseView, public IAdvertScreen {
public:
    engine::Ref<engine::UI::Text> countdownText;
    engine::Ref<engine::SceneObject> closeButton;
    float advertSeconds = 5.0f;                // real seconds, so a paused game still plays it
    std::function<void(bool watched)> onClosed;  // once

    void Play(float seconds, std::function<void(bool watched)> closed) override {
        advertSeconds = seconds;
        onClosed = std::move(closed);
    }
    void Close();  // the close button
    float Remaining() const { return remaining; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowRemaining();
    void Report(bool watched);

    float remaining = 0.0f;
};
