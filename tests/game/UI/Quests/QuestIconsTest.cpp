// One icon per meaning: every icon name the shipped quests use draws its own picture, so two
// kinds of quest never look alike on the board.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/GameState/GameAssets.h"
#include "game/Quests/QuestsList.h"
#include "game/UI/Quests/QuestIcons.h"
#include "engine/Resources/Resources.h"
#include "game/UI/Hud/HudFixture.h"

namespace {

class QuestIconsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        LoadGameContent(CHECKPOINT_SOURCE_DIR "/content");
    }
};

TEST_F(QuestIconsTest, EveryIconNameOfTheShippedQuestsDrawsItsOwnPicture) {
    auto quests = engine::Resources::Load<QuestsList>("QuestsList");
    ASSERT_TRUE(quests);
    std::map<std::string, std::string> firstQuest;  // icon name -> a quest using it
    for (int i = 0; i < quests->Count(); ++i)
        if (auto quest = (*quests)[i]) firstQuest.emplace(quest->icon, quest->name);
    ASSERT_GE(firstQuest.size(), 10u);
    std::map<std::vector<uint8_t>, std::string> pictures;
    for (const auto& [icon, quest] : firstQuest) {
        auto sprite = QuestIcons::Get(icon);
        ASSERT_TRUE(sprite && sprite->texture) << icon;
        const auto [found, added] = pictures.emplace(sprite->texture->Pixels(), icon);
        EXPECT_TRUE(added) << icon << " (" << quest << ") looks like " << found->second;
    }
}

}  // namespace
