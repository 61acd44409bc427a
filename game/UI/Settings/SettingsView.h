#pragma once
// SettingsView: the settings screen: the music and sounds switches, the leaderboard button and
// the privacy statement link.
#include <string>

#include "game/Social/GamesService.h"
#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Toggle.h"

class SettingsView : public BaseView {
public:
    engine::Ref<engine::UI::Toggle> musicToggle;
    engine::Ref<engine::UI::Toggle> soundsToggle;
    std::string privacyLink;  // from content/services.json ("privacy")

    void MusicChanged(bool active);
    void SoundsChanged(bool active);
    void OpenRanking();
    void LeaderboardCallback(UIStatus status);
    void OpenPrivacy();

    // The "privacy" section's link; empty (with a warning) when the file or key is missing.
    static std::string LoadPrivacyLink(const std::string& servicesPath);

protected:
    void Start() override;
};
