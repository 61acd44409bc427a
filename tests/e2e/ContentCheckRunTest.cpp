// The program refuses content it cannot play: it names the file and the field and exits with 2.
#include <filesystem>
#include <functional>
#include <string>

#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// Starts the program headless on content that was broken in one way per case, and on the shipped
// content as a control. Each case gets a fresh copy of the content folder, damages it and hands it
// over with --content-dir; the run must then end with status 2, print the expected message and
// leave no save. The control run passes no --content-dir and must end with status 0 without
// printing a CONTENT: line.
class ContentCheckRun : public ProgramRun {
protected:
    // A copy of the shipped content, changed by damage.
    fs::path Content(const std::function<void(const fs::path&)>& damage) const {
        fs::path content = dir / "content";
        // The cases share one test folder, so the previous copy has to go first: its damage would
        // carry over, and a recursive copy without an overwrite option fails on files that already
        // exist.
        fs::remove_all(content);
        fs::copy(fs::path(CHECKPOINT_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
        damage(content);
        return content;
    }
    // Sets one field of a content file to raw JSON text.
    static void SetField(const fs::path& file, const std::string& key, const std::string& value) {
        engine::Json json = ReadJson(file);
        // The value is parsed, so "[]" stores an empty array and "1" a number, not strings. A key
        // the file lacks would be added.
        json[key] = engine::ParseJson(value);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program reads it.
        std::ofstream(file) << json.dump(2);
    }
};

}  // namespace

TEST_F(ContentCheckRun, BrokenAssetStopsTheStartAndNamesFileAndField) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        std::string message;
    };
    const Case cases[] = {
        {"configuration missing", [](const fs::path& c) { fs::remove(c / "config/GameConfig.json"); },
         "config/: GameConfig: no such asset"},
        {"no spawn intervals", [](const fs::path& c) { SetField(c / "config/GameConfig.json", "spawnIntervals", "[]"); },
         "config/GameConfig.json: spawnIntervals: must not be empty"},
        {"empty country list",
         [](const fs::path& c) { SetField(c / "countries/CountryDataList.json", "elements", "[]"); },
         "countries/CountryDataList.json: elements: must not be empty"},
        {"country without first names",
         [](const fs::path& c) { SetField(c / "countries/Dunmark.json", "firstNames", "[]"); },
         "countries/Dunmark.json: firstNames: must not be empty"},
        {"generator without vaccinations",
         [](const fs::path& c) { SetField(c / "npc/NPCDataGenerator.json", "vaccinations", "[]"); },
         "npc/NPCDataGenerator.json: vaccinations: must not be empty"},
        {"two buildings with one id", [](const fs::path& c) { SetField(c / "buildings/Garage.json", "id", "1"); },
         "buildings/BuildingsList.json: elements[6]: id 1 of Garage is also that of Canteen"},
        {"an inspection reward beyond any sane amount",
         [](const fs::path& c) {
             engine::Json json = ReadJson(c / "config/GameConfig.json");
             json["inspectionRewards"][0]["exp"] = -2147483648LL;
             std::ofstream(c / "config/GameConfig.json") << json.dump(2);
         },
         "config/GameConfig.json: inspectionRewards[0].exp: -2147483648 is outside 0..100000000"},
        {"generator that is no JSON",
         [](const fs::path& c) { std::ofstream(c / "npc/NPCDataGenerator.json") << "{\"type\": "; },
         "npc/NPCDataGenerator.json: not valid JSON"},
        {"no assets at all",
         [](const fs::path& c) {
             fs::remove_all(c);
             fs::create_directories(c);
         },
         "config/: GameConfig: no such asset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path content = Content(c.damage);
        RunResult r = Run("--headless --frames 5 " + DataDir() + " --content-dir " + Quoted(content));
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("could not be loaded"), std::string::npos);
        EXPECT_FALSE(fs::exists(dir / "data" / "save.dat"));
    }
}

TEST_F(ContentCheckRun, ShippedContentStarts) {
    RunResult r = Run("--headless --frames 5 " + DataDir());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("CONTENT:"), std::string::npos) << r.output;
}
