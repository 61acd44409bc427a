#pragma once
// LeaderboardView: the local games service's leaderboard screen, a list of the stored scores.
#include <string>

#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"

class LeaderboardView : public BaseView {
public:
    std::string leaderboardId;
    engine::Ref<engine::UI::Text> list;  // one line per entry

    static std::string ListText(const std::string& leaderboardId);  // "1. You 120" lines, or the empty text

protected:
    void Start() override;
};
