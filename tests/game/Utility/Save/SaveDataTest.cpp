#include "game/Utility/Save/SaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json/Json.h"

namespace {

using engine::Json;

// Returns what a reader gets from the written text. A failure here uses EXPECT because ASSERT
// needs a function that returns void; the parser's message is added to the output.
SaveData RoundTrip(const SaveData& data) {
    SaveData back;
    std::string error;
    EXPECT_TRUE(engine::Deserialize(engine::Serialize(data), back, &error)) << error;
    return back;
}

// Lists the keys in iteration order, so a comparison with an expected list checks order as well as
// presence.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(SaveDataJson, AFreshRecordWritesEveryFieldInDeclarationOrder) {
    // The spellings are part of the format, including indeces and GPDRAccepted. A renamed key
    // would make the value in an existing save unknown: it would be ignored on reading and the
    // field would keep its fresh value.
    const std::vector<std::string> expected = {
        "VERSION", "daysPlayed", "lastPlayedDate", "nextVehicleTimestamp", "npcQueue", "inspectedNpc",
        "inspectionResult", "dailySpawnedCount", "dailyCheckedCount", "money", "premiumMoney",
        "nextLevelRewardIndex", "experience", "prevEnergyTickTime", "energy", "finishedInspectionsCount",
        "tutorialSequenceIndex", "showedTutorialViews", "storageInTransport", "transportStartTimestamp",
        "transportEndTimestamp", "contrabandStorage", "prisonStorage", "transportStorage", "buildings",
        "equipment", "allSmugglersCount", "smugglers", "currentRegulationId", "lastRegulationChange",
        "currentCareerIndex", "questData", "dailyRewardCollected", "nextCurrencyAdTimestamp",
        "queueUpgradeBoughtCount", "inHouseAdsIndeces", "rankingScore", "GPDRAccepted"};
    Json json = engine::ToJson(SaveData{});
    EXPECT_EQ(Keys(json), expected);
    // The fresh index is -1, not 0, so a save without a chosen career differs from one at the
    // first index.
    EXPECT_EQ(json["currentCareerIndex"], -1);
    EXPECT_EQ(json["showedTutorialViews"], Json::array());
    EXPECT_EQ(json["buildings"], Json::array());
}

// Both pointers are null in a fresh record, yet the keys hold complete objects and not null. The
// isInit flag is what tells an absent record from a real one.
TEST(SaveDataJson, AbsentInspectionIsWrittenAsFreshRecordsWithIsInitFalse) {
    Json json = engine::ToJson(SaveData{});
    ASSERT_TRUE(json["inspectedNpc"].is_object());
    ASSERT_TRUE(json["inspectionResult"].is_object());
    EXPECT_EQ(json["inspectedNpc"]["isInit"], false);
    EXPECT_EQ(json["inspectionResult"]["isInit"], false);
    EXPECT_EQ(json["inspectionResult"]["rewardData"]["resultTextColor"],
              Json::parse(R"({"r":0.0,"g":0.0,"b":0.0,"a":0.0})"));
}

TEST(SaveDataJson, TickValuesSurviveToTheLastDigit) {
    SaveData data;
    // These values lie far beyond 2^53, where a double can no longer hold each integer: near
    // 6.39e17 neighbouring doubles are 128 apart. Passing through a double anywhere would lose the
    // final 7. The third value is the largest a signed 64-bit integer can hold.
    data.nextVehicleTimestamp = 639'000'000'000'000'007;
    data.lastRegulationChange = 638'999'999'999'999'999;
    data.transportEndTimestamp = 9'223'372'036'854'775'807;
    std::string text = engine::Serialize(data);
    // Looking at the text checks the writer alone, so an error there cannot be hidden by a
    // matching one in the reader.
    EXPECT_NE(text.find("639000000000000007"), std::string::npos);
    SaveData back = RoundTrip(data);
    EXPECT_EQ(back.nextVehicleTimestamp, data.nextVehicleTimestamp);
    EXPECT_EQ(back.lastRegulationChange, data.lastRegulationChange);
    EXPECT_EQ(back.transportEndTimestamp, data.transportEndTimestamp);
}

TEST(SaveDataJson, MissingKeysKeepFreshValuesAndUnknownKeysAreIgnored) {
    SaveData back;
    // The text holds one known value, one key the record does not have, and leaves out nearly
    // everything else. Reading succeeds, and fields that are not named keep what the constructor
    // gave them.
    ASSERT_TRUE(engine::Deserialize(R"({"money": 12, "oldField": [1, 2], "VERSION": 0})", back));
    EXPECT_EQ(back.money, 12);
    EXPECT_EQ(back.currentCareerIndex, -1);
    EXPECT_TRUE(back.showedTutorialViews.empty());
}

TEST(SaveDataJson, EmptyListsReadBackEmpty) {
    SaveData back = RoundTrip(SaveData{});
    EXPECT_TRUE(back.showedTutorialViews.empty());
    EXPECT_TRUE(back.npcQueue.empty());
    // The load step turns these back into none by their isInit.
    ASSERT_TRUE(back.inspectedNpc);
    EXPECT_FALSE(back.inspectedNpc->isInit);
    ASSERT_TRUE(back.inspectionResult);
    EXPECT_FALSE(back.inspectionResult->isInit);
}

TEST(SaveDataJson, ARegulationRowReadsBackOnlyWhenOneWasStored) {
    SaveData data;
    data.inspectionResult = std::make_shared<InspectionResult>();
    data.inspectionResult->isInit = true;
    // Unlike the inspection record itself, a missing regulation row comes back as null, so here
    // the pointer alone tells whether one was stored.
    EXPECT_EQ(RoundTrip(data).inspectionResult->regulationComparison, nullptr);

    data.inspectionResult->regulationComparison = std::make_shared<FieldComparison>(FieldComparison{"Ins_Regulation", true, false});
    auto back = RoundTrip(data).inspectionResult->regulationComparison;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fieldName, "Ins_Regulation");
    EXPECT_TRUE(back->isCorrect);
    EXPECT_FALSE(back->playerCheck);
}

// The load reads the file leniently, walking its text: a record comes back as the strict read
// of the whole document gives it, mended rows included.
TEST(SaveDataJson, TheLenientLoadReadsWhatTheStrictReadReads) {
    SaveData data;
    data.inspectionResult = std::make_shared<InspectionResult>();
    data.inspectionResult->isInit = true;
    data.inspectionResult->documentComparison = {std::make_shared<FieldComparison>(FieldComparison{"Ins_Name", true, true})};
    auto npc = std::make_shared<NPCData>();
    npc->name = "Ivo \"Marek\"";
    npc->documents = {std::make_shared<DocumentData>(), nullptr};
    npc->cargoData.push_back(CargoData{2, 2, ContrabandType::Drugs, {true, false}, {std::make_shared<ContrabandData>()}});
    data.npcQueue.push_back(std::make_shared<QueueEntry>(QueueEntry{true, npc}));
    data.inspectedNpc = data.npcQueue.front();
    data.smugglers.push_back(SmugglerData{SmugglerType::Surname, 1, 3, 9, npc});
    data.energy = 0.1f;

    const std::string text = engine::Serialize(data);
    SaveData lenient;
    engine::JsonProblems problems;
    ASSERT_TRUE(engine::DeserializeLenient(text, lenient, problems, nullptr, true));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(lenient.inspectionResult->regulationComparison, nullptr);  // the absent row stays absent
    EXPECT_EQ(engine::Serialize(lenient), engine::Serialize(RoundTrip(data)));
    EXPECT_EQ(engine::Serialize(lenient), text);
}

TEST(SaveDataJson, NestedRecordsRoundTrip) {
    SaveData data;
    auto npc = std::make_shared<NPCData>();
    npc->name = "Ivo Marek";
    npc->birthDate = Date(1950, 3, 4);
    // The second slot is left null on purpose, to show below what an empty slot turns into.
    npc->documents = {std::make_shared<DocumentData>(), nullptr};
    npc->documents[0]->definitionId = 7;
    DocumentField field;
    field.type = DocumentFieldType::CargoList;
    field.cargoQuantities = {3, 4};
    npc->documents[0]->fields.push_back(field);
    CargoData line;
    line.typeId = 2;
    line.count = 2;
    // The placements and the data records are parallel lists with one entry per cargo item, so
    // both have the length of the count, 2.
    line.contrabandPlacement = {true, false};
    line.contrabandData = {std::make_shared<ContrabandData>(), std::make_shared<ContrabandData>()};
    line.contrabandData[0]->foundPercent = 0.25f;
    npc->cargoData.push_back(line);
    data.npcQueue.push_back(std::make_shared<QueueEntry>(QueueEntry{true, npc}));
    data.prisonStorage.push_back(StorageSlot{SlotOccupation::Inmate, ContrabandType::None});
    data.smugglers.push_back(SmugglerData{SmugglerType::Surname, 1, 3, 9, npc});
    data.questData.push_back(std::make_shared<QuestData>(QuestData{4, 2, false, false, true}));
    data.energy = 0.1f;

    Json json = engine::ToJson(data);
    // The enum is written as its number, so reordering its values would change the meaning of
    // existing saves.
    EXPECT_EQ(json["prisonStorage"][0]["occupation"], 2);
    SaveData back = RoundTrip(data);
    ASSERT_EQ(back.npcQueue.size(), 1u);
    // This reference points into the record that was read back, which has to stay alive while the
    // checks below use it.
    const NPCData& readNpc = *back.npcQueue[0]->npcData;
    EXPECT_EQ(readNpc.name, "Ivo Marek");
    EXPECT_EQ(readNpc.birthDate.years, 1950);
    ASSERT_EQ(readNpc.documents.size(), 2u);
    EXPECT_EQ(readNpc.documents[0]->fields[0].cargoQuantities, (std::vector<int>{3, 4}));
    // An empty slot comes back as a document with id 0 and no fields.
    EXPECT_EQ(readNpc.documents[1]->definitionId, 0);
    EXPECT_TRUE(readNpc.documents[1]->fields.empty());
    EXPECT_EQ(readNpc.cargoData[0].contrabandPlacement, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(readNpc.cargoData[0].contrabandData[0]->foundPercent, 0.25f);
    EXPECT_EQ(back.smugglers[0].number, 9);
    EXPECT_EQ(back.questData[0]->isCareerQuest, true);
    // Exact equality is meant: 0.1f must survive the text without any loss of precision.
    EXPECT_EQ(back.energy, 0.1f);
    EXPECT_EQ(readNpc.FindField(DocumentFieldType::CargoList).cargoQuantities, (std::vector<int>{3, 4}));
    // A field type the person does not have gives a field of type None, so callers test the type
    // and need no null check.
    EXPECT_EQ(readNpc.FindField(DocumentFieldType::Photo).type, DocumentFieldType::None);
    // There are two data records but one true placement, and the count follows the placements.
    EXPECT_EQ(readNpc.ContrabandCount(), 1);
}

TEST(SaveDataJson, RunTimeLinksOfBuildingsAndToolsAreNotRead) {
    auto definition = std::make_shared<ItemDefinition>();
    definition->name = "Knife";
    SaveData data;
    auto item = std::make_shared<Item>();
    item->definitionId = 3;
    // The definition is a link to shared data. The item's own state carries just the id needed to
    // find it again.
    item->definition = definition;
    data.equipment.push_back(item);
    auto building = std::make_shared<Building>();
    building->definitionId = 5;
    data.buildings.push_back(building);

    Json json = engine::ToJson(data);
    // For a building the link is left out of the text altogether, while a tool writes its
    // definition's name, which the reader then skips.
    EXPECT_EQ(Keys(json["buildings"][0]), (std::vector<std::string>{"definitionId", "currentLevel", "isUpgrading",
                                                                    "upgradeStartTimestamp", "upgradeEndTimestamp"}));
    EXPECT_EQ(json["equipment"][0]["definition"], "Knife");
    SaveData back = RoundTrip(data);
    EXPECT_EQ(back.equipment[0]->definitionId, 3);
    EXPECT_FALSE(back.equipment[0]->definition);  // re-linked by id at load, never by this value
}

}  // namespace
