/*
 * Redraws the level display from levelData at the start and on each experience event. The event's
 * own numbers are ignored, so Refresh gives the same result whoever calls it.
 */
#include "game/UI/Level/LevelPanel.h"

#include <algorithm>
#include <string>

#include "game/GameState/Events.h"
#include "game/UI/Quests/QuestIcons.h"

void LevelPanel::Awake() {
    expChanged = Events::ExpChanged.Subscribe([this](int, int) { Refresh(); });
}

void LevelPanel::Refresh() {
    if (!levelData) return;
    if (level) level->SetText(std::to_string(levelData->GetPlayerLevel()));
    // Both values count within the current level: 30 of 120 reads "30/120" and fills the bar to
    // 0.25. The clamp keeps the bar full when current exceeds needed.
    const auto [current, needed] = levelData->GetExpProgressForCurrentLevel();
    if (expText) expText->SetText(std::to_string(current) + "/" + std::to_string(needed));
    // An empty table has no threshold: an empty bar rather than a division by zero.
    if (levelSlider)
        levelSlider->fillAmount = needed > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(needed), 0.0f, 1.0f) : 0.0f;
    if (levelImage) levelImage->sprite = QuestIcons::Get(levelData->GetLevelData().levelImage);
}
