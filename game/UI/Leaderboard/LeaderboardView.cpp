#include "game/UI/Leaderboard/LeaderboardView.h"

#include "game/Localization/LanguageController.h"
#include "game/Social/GamesService.h"

std::string LeaderboardView::ListText(const std::string& leaderboardId) {
    auto entries = GamesService::ReadLeaderboard(leaderboardId);
    if (entries.empty()) return LanguageController::GetString("leaderboard_empty");
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) text += '\n';
        text += std::to_string(i + 1) + ". " + entries[i].player + "  " + std::to_string(entries[i].score);
    }
    return text;
}

void LeaderboardView::Start() {
    if (list) list->SetText(ListText(leaderboardId));
}
