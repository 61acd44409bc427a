#include "game/UI/Advert/AdvertView.h"

#include <cmath>

#include "game/Localization/LanguageController.h"
#include "game/Utility/TimeUtility.h"
#include "engine/Core/Time.h"

void AdvertView::Start() {
    remaining = advertSeconds;
    ShowRemaining();
}

void AdvertView::Update() {
    if (remaining <= 0.0f) return;
    remaining -= engine::Time::unscaledDeltaTime();
    ShowRemaining();
}

void AdvertView::ShowRemaining() {
    const bool done = remaining <= 0.0f;
    if (countdownText) {
        const int seconds = static_cast<int>(std::ceil(std::max(0.0f, remaining)));
        // Every countdown of the game in one form ("05s").
        countdownText->SetText(LanguageController::GetStringFormat(
            "ads_countdown", TimeUtility::FormatTimeWithLetters(static_cast<float>(seconds))));
        countdownText->sceneObject().SetActive(!done);
    }
    if (closeButton && closeButton->activeSelf() != done) closeButton->SetActive(done);
}

void AdvertView::Close() {
    if (remaining > 0.0f) return;
    Report(true);
    CloseView(false);
}

void AdvertView::OnDestroy() { Report(false); }

void AdvertView::Report(bool watched) {
    auto callback = std::move(onClosed);
    onClosed = nullptr;
    if (callback) callback(watched);
}
