#include "game/UI/Settings/SettingsView.h"

#include <fstream>

#include "game/Audio/AudioSystem.h"
#include "game/GameState/GameConfig.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Platform/Application.h"

void SettingsView::Start() {
    // The stored switches only show here; they must not be written back as if the player clicked.
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(AudioSystem::MusicActive());
    if (soundsToggle) soundsToggle->SetIsOnWithoutNotify(AudioSystem::SounsdActive());
}

void SettingsView::MusicChanged(bool active) { AudioSystem::SetMusicState(active); }
void SettingsView::SoundsChanged(bool active) { AudioSystem::SetSoundsState(active); }

void SettingsView::OpenRanking() {
    if (!GamesService::IsSignedIn()) {
        engine::Log::Info("SOCIAL: the games service is not signed in; no leaderboard");
        return;
    }
    engine::Ref<SettingsView> self = this;
    GamesService::ShowLeaderboardUI(GameConfig::Instance().leaderboardID, [self](UIStatus status) {
        if (self) self->LeaderboardCallback(status);
    });
}

void SettingsView::LeaderboardCallback(UIStatus status) {
    engine::Log::Info(std::string("Show Leaderbord status: ") + ToString(status));
}

void SettingsView::OpenPrivacy() {
    if (privacyLink.empty()) {
        engine::Log::Warning("SETTINGS: no privacy link is configured");
        return;
    }
    engine::Application::OpenURL(privacyLink);  // refuses anything but web and store links
}

std::string SettingsView::LoadPrivacyLink(const std::string& servicesPath) {
    std::ifstream file(servicesPath);
    engine::Json json = file ? engine::TryParseJson(file) : engine::Json();
    if (json.is_object()) {
        auto privacy = json.find("privacy");
        if (privacy != json.end() && privacy->is_object()) {
            auto link = privacy->find("privacyLink");
            if (link != privacy->end() && link->is_string()) return link->get<std::string>();
        }
    }
    engine::Log::Warning("SETTINGS: " + servicesPath + " has no privacy.privacyLink");
    return {};
}
