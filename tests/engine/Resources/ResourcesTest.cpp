/*
 * Writes small JSON files into a temporary folder, loads them with Resources::LoadFolder and
 * checks which assets can then be found. A file names its type and its asset, the remaining keys
 * fill the fields listed in Visit, and links between assets are written as names. Files that fail
 * are skipped and reported through the log, which the fixture captures in errors. Loaded assets
 * sit in the current Context, so the tests look them up with the static Load calls.
 */
#include "engine/Resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Resources/AssetRef.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// An asset that links to others of its own type, once directly and once in a list. Visit gives the
// key for each field and serves both loading and ToJson.
struct Widget : ScriptableObject {
    int size = 0;
    AssetRef<Widget> partner;
    std::vector<AssetRef<Widget>> parts;
    template <class V>
    void Visit(V& v) {
        v("size", size);
        v("partner", partner);
        v("parts", parts);
    }
};

// A second type, so that equal names under different types and links to the wrong type can be
// tried.
struct Gadget : ScriptableObject {
    int power = 0;
    int type = 0;  // a field of its own with the envelope's key
    template <class V>
    void Visit(V& v) {
        v("power", power);
        v("type", type);
    }
};

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture do not touch each other's
        // files.
        folder = fs::temp_directory_path() /
                 ("resources_test_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run may have stopped before TearDown, and its files would change the counts.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The string is what a file must give as its type to become this class.
        Resources::RegisterType<Widget>("Widget");
        Resources::RegisterType<Gadget>("Gadget");
        subscription = Log::OnMessage().Subscribe([this](LogType type, const std::string& text) {
            if (type == LogType::Error) errors.push_back(text);
        });
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const std::string& file, const std::string& text) {
        // Names such as "sub/b.json" need their folder first, because ofstream does not create
        // one.
        fs::create_directories((folder / file).parent_path());
        std::ofstream(folder / file) << text;
    }
    int Load() { return Resources::LoadFolder(folder.string()); }

    fs::path folder;
    std::vector<std::string> errors;
    // Declared after errors, so it is destroyed before the vector its handler writes to.
    Subscription subscription;
};

TEST_F(ResourcesTest, LoadsTypedAssetsByTypeAndName) {
    Write("a.json", R"({"type": "Widget", "name": "Small", "size": 2})");
    Write("sub/b.json", R"({"type": "Gadget", "name": "Small", "power": 9})");
    Write("notes.txt", "not an asset");
    // The folder is searched with its subfolders, and the text file is passed over without an
    // error. Both assets are called Small, which works because look-ups go by type and name
    // together.
    EXPECT_EQ(Load(), 2);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(Resources::LoadAll<Widget>().size(), 1u);
    EXPECT_EQ(Resources::Load<Widget>("Small")->size, 2);
    EXPECT_EQ(Resources::Load<Gadget>("Small")->power, 9);
    EXPECT_EQ(Resources::Load<Gadget>("Large"), nullptr);
}

TEST_F(ResourcesTest, BrokenFilesAreReportedWithFileAndFieldAndSkipped) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;  // part of the error line besides the file name
    };
    // Brackets nested 100000 deep must be turned down by the depth limit instead of exhausting the
    // stack. The string is a local of its own because the table below keeps just a pointer to its
    // characters.
    const std::string deep = R"({"type": "Widget", "name": "D", "parts": )" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";
    const Case cases[] = {
        {"badjson.json", R"({"type": "Widget", "name": )", "not valid JSON"},
        {"deep.json", deep.c_str(), "nesting deeper than 64 levels"},
        {"array.json", R"([1, 2])", "expected one JSON object"},
        {"notype.json", R"({"name": "X"})", "type:"},
        {"unknown.json", R"({"type": "Spaceship", "name": "X"})", "unknown asset type \"Spaceship\""},
        {"noname.json", R"({"type": "Widget"})", "name:"},
        {"numbertype.json", R"({"type": 3, "name": "X"})", "type: expected the asset's type name"},
        {"badassettype.json", R"({"assetType": 3, "type": "Widget", "name": "X"})", "assetType: expected"},
        {"wrongkind.json", R"({"type": "Widget", "name": "W", "size": "big"})", "size: expected an integer"},
        {"badlink.json", R"({"type": "Widget", "name": "L", "parts": ["Nobody"]})",
         "parts[0]: no asset named \"Nobody\" of type Widget"},
        {"othertype.json", R"({"type": "Widget", "name": "T", "partner": "Engine"})",
         "partner: no asset named \"Engine\" of type Widget"},
    };
    for (const auto& c : cases) Write(c.file, c.text);
    Write("good.json", R"({"type": "Widget", "name": "Good", "size": 1})");
    Write("engine.json", R"({"type": "Gadget", "name": "Engine"})");

    // The two files that load are good.json and engine.json. The latter also serves the
    // "othertype" case: Engine exists, but as a Gadget, so a Widget link to it fails.
    EXPECT_EQ(Load(), 2);
    // One error for every broken file, so a single fault must not set off further messages.
    ASSERT_EQ(errors.size(), std::size(cases));
    for (const auto& c : cases) {
        bool found = false;
        // No order of messages is assumed. The file name and the reason must stand in the same
        // message, so that a reader can tell which file to repair.
        for (const auto& error : errors)
            found |= error.find(c.file) != std::string::npos && error.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << c.file << " should report " << c.message;
    }
    EXPECT_NE(Resources::Load<Widget>("Good"), nullptr);
    // The bad value was in a field of a known type with a valid name; the half-read asset must
    // still not be registered.
    EXPECT_EQ(Resources::Load<Widget>("W"), nullptr);
}

TEST_F(ResourcesTest, AssetTypeNamesTheTypeOfAssetsWithATypeField) {
    // With "assetType" naming the class, "type" is free to be the Gadget's own number. On its own,
    // "type" would be read as the class name, and 4 would be refused.
    Write("a.json", R"({"assetType": "Gadget", "name": "Drill", "type": 4, "power": 2})");
    EXPECT_EQ(Load(), 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Resources::Load<Gadget>("Drill")->type, 4);
}

TEST_F(ResourcesTest, LinksResolveByNameWhateverTheFileOrder) {
    Write("a_list.json", R"({"type": "Widget", "name": "List", "parts": ["Zed", "Amy"], "partner": ""})");
    Write("b.json", R"({"type": "Widget", "name": "Amy", "partner": "Zed"})");
    // With a cycle neither file can be completed first, so links can be resolved only once both
    // assets exist.
    Write("c.json", R"({"type": "Widget", "name": "Zed", "partner": "Amy"})");  // the two name each other
    EXPECT_EQ(Load(), 3);
    EXPECT_TRUE(errors.empty());
    auto list = Resources::Load<Widget>("List");
    ASSERT_EQ(list->parts.size(), 2u);
    EXPECT_EQ(list->parts[0].get(), Resources::Load<Widget>("Zed").get());
    EXPECT_EQ(list->parts[1].get(), Resources::Load<Widget>("Amy").get());
    EXPECT_FALSE(list->partner);
    EXPECT_EQ(Resources::Load<Widget>("Amy")->partner->name, "Zed");
    // Links are written back as names, in the same form and order as in the file.
    EXPECT_EQ(engine::ToJson(*list)["parts"], Json::parse(R"(["Zed", "Amy"])"));
}

TEST_F(ResourcesTest, AnAssetLinkingToASkippedOneIsSkippedToo) {
    Write("a.json", R"({"type": "Widget", "name": "Top", "partner": "Middle"})");
    Write("b.json", R"({"type": "Widget", "name": "Middle", "partner": "Missing"})");
    // Middle fails because Missing does not exist, and that takes away the target of Top, so the
    // failure travels up the chain: two errors and nothing loaded.
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(Resources::LoadAll<Widget>().empty());
}

TEST_F(ResourcesTest, LinksReachAssetsOfEarlierLoads) {
    Write("first/a.json", R"({"type": "Widget", "name": "Old"})");
    EXPECT_EQ(Resources::LoadFolder((folder / "first").string()), 1);
    Write("second/b.json", R"({"type": "Widget", "name": "New", "partner": "Old"})");
    // The count covers this folder alone; Old was loaded before but can still be linked to.
    EXPECT_EQ(Resources::LoadFolder((folder / "second").string()), 1);
    EXPECT_EQ(Resources::Load<Widget>("New")->partner.get(), Resources::Load<Widget>("Old").get());
}

TEST_F(ResourcesTest, AMissingFolderIsAnError) {
    // The failure shows as a count of 0 and one logged error that names the path, not as an
    // exception.
    EXPECT_EQ(Resources::LoadFolder((folder / "nothing").string()), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nothing"), std::string::npos);
}

TEST_F(ResourcesTest, AssetsBelongToTheContext) {
    auto widget = std::make_shared<Widget>();
    widget->name = "Made";
    Resources::Add(widget);
    // The very object that was added comes back, not a copy.
    EXPECT_EQ(Resources::Load<Widget>("Made"), widget);
    {
        // While it lives, this context is the current one; when it goes, the outer one and its
        // assets are current again.
        Context inner;  // a fresh context has none
        EXPECT_TRUE(Resources::All().empty());
    }
    EXPECT_EQ(Resources::Load<Widget>("Made"), widget);
    Resources::UnloadAll();
    EXPECT_TRUE(Resources::All().empty());
}

}  // namespace
