// The texts of a wanted poster and the clue it gives away.
#include <gtest/gtest.h>

#include <memory>

#include "game/Localization/LanguageController.h"
#include "game/Smugglers/SmugglerClue.h"
#include "game/Smugglers/SmugglerPanelText.h"
#include "engine/Core/Random.h"

namespace {

// Checks the words on a wanted poster and the clue about its traveller. SetUp loads the English
// texts, gives one traveller known values and puts a single definition with id 2 into the list.
// The tests either ask SmugglerClue for a value directly or let SmugglerPanelText join the list
// and a SmugglerData into a whole poster. The language tables are static state, so they are loaded
// before a test and shut down after it.
class SmugglerPanelTextTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
        npc->name = "Ivo Kral";
        npc->birthDate = Date(1951, 4, 2);
        // Two spaces on purpose: a split at the first one leaves the second at the head of the
        // latter half.
        npc->vehicleRegistrationNumber = "ABC  1234XY";
        npc->passportNumber = "ABCD-EFGH";
        auto definition = std::make_shared<SmugglerDefinition>();
        definition->id = 2;
        definition->type = SmugglerType::Name;
        definition->desciption = "smuggler_name_desc";
        definition->hint = "smuggler_name_hint";
        // Held here so that the definition lives as long as the test, whatever kind of reference
        // the list element keeps.
        owned = definition;
        list.elements.emplace_back(definition);
    }
    void TearDown() override { LanguageController::Shutdown(); }

    std::shared_ptr<NPCData> npc = std::make_shared<NPCData>();
    std::shared_ptr<SmugglerDefinition> owned;
    SmugglersList list;
};

}  // namespace

TEST_F(SmugglerPanelTextTest, ClueValues) {
    struct Case {
        SmugglerType type;
        float half;  // the float that picks a half
        const char* expected;
    };
    const Case cases[] = {
        {SmugglerType::Age, 0, "1951"},
        {SmugglerType::Name, 0, "Ivo"},
        {SmugglerType::Surname, 0, "Kral"},
        {SmugglerType::PartialRegistrationNumber, 0.5f, "ABC"},
        {SmugglerType::PartialRegistrationNumber, 0.51f, " 1234XY"},  // begins with the second space
        {SmugglerType::PartialPassportNumber, 0.5f, "ABCD"},
        {SmugglerType::PartialPassportNumber, 1.0f, "EFGH"},
        {SmugglerType::None, 0, ""},
        {SmugglerType::Count, 0, ""},
    };
    for (const Case& c : cases) {
        // The script holds the single float that picks the half. 0.5 still gives the first part
        // and 0.51 the second, so the boundary belongs to the first.
        engine::Random::UseScripted().Floats({c.half});
        EXPECT_EQ(SmugglerClue::Value(c.type, *npc), c.expected) << static_cast<int>(c.type);
    }
}

TEST_F(SmugglerPanelTextTest, PosterTexts) {
    SmugglerData data;
    data.type = SmugglerType::Name;
    data.definitionId = 2;
    data.number = 7;
    data.npcData = npc;
    const SmugglerPanelText text = SmugglerPanelText::Build(list, data);
    EXPECT_EQ(text.label, "Wanted smuggler #7");
    EXPECT_EQ(text.descriptionText, "Wanted for smuggling tobacco.");
    EXPECT_EQ(text.hintText, "First name: Ivo");
}

TEST_F(SmugglerPanelTextTest, APosterWithoutItsDefinitionShowsPlaceholders) {
    SmugglerData data;
    data.type = SmugglerType::Surname;
    // No element has this id. The label needs just the number and still appears, while both
    // looked-up texts fall back to the placeholder.
    data.definitionId = 99;
    data.number = 1;
    data.npcData = npc;
    const SmugglerPanelText text = SmugglerPanelText::Build(list, data);
    EXPECT_EQ(text.label, "Wanted smuggler #1");
    EXPECT_EQ(text.descriptionText, "{ID_EMPTY}");
    EXPECT_EQ(text.hintText, "{ID_EMPTY}");
}
