// Localized labels follow the language only while enabled, with one handler at most.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/Localization/LanguageController.h"
#include "game/UI/LocalizedTMP.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"

namespace {

// Runs a localized label against a real language table that SetUp writes to a temporary folder and
// loads into the controller. Label builds an object whose text component and label wake together,
// after the key is set. The tests then switch the label off and on, or raise the language event,
// and read the result from the text component beside it. The handler count belongs to one static
// event, so it covers whatever labels are enabled at that moment.
class LocalizedLabel : public testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests in parallel processes don't write to each other's
        // tables.
        root = std::filesystem::temp_directory_path() /
               ("loc-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "en");
        std::ofstream(root / "en" / "Lang.json") << R"({"greeting": "Hello", "typed": "Typed key"})";
        std::ofstream(root / "en" / "Assets.json") << "{}";
        LanguageController::Shutdown();
        LanguageController::Init(root, "en");
    }
    void TearDown() override {
        LanguageController::Shutdown();
        std::filesystem::remove_all(root);
    }
    // Built inactive, as a layout would be, so the key is set before the label wakes.
    LocalizedTMP& Label(const std::string& key) {
        auto& object = engine::SceneObject::Create<engine::UI::RectTransform>(std::string("Label"));
        object.SetActive(false);
        object.AddComponent<engine::UI::Text>();
        auto& label = object.AddComponent<LocalizedTMP>();
        label.stringID = key;
        object.SetActive(true);
        return label;
    }
    std::string TextOf(LocalizedTMP& label) { return label.GetComponent<engine::UI::Text>()->text(); }

    std::filesystem::path root;
};

TEST_F(LocalizedLabel, TakesItsTextWhenEnabled) {
    auto& label = Label("greeting");
    EXPECT_EQ(TextOf(label), "Hello");
}

TEST_F(LocalizedLabel, AnEmptyKeyUsesTheTypedText) {
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    holder.SetActive(false);
    // Label() would set a key, so this label is built by hand. The inactive parent holds back its
    // waking until "typed" is in the text component, from where it becomes the key.
    auto& object = engine::SceneObject::Create<engine::UI::RectTransform>(std::string("Label"), &holder);
    object.AddComponent<engine::UI::Text>().SetText("typed");
    auto& label = object.AddComponent<LocalizedTMP>();
    holder.SetActive(true);
    EXPECT_EQ(label.stringID, "typed");
    EXPECT_EQ(TextOf(label), "Typed key");
}

TEST_F(LocalizedLabel, EnablingAgainAndAgainKeepsOneHandlerAndDisabledLabelsStayPut) {
    auto& label = Label("greeting");
    for (int i = 0; i < 3; ++i) {
        // The label already has one handler here. If disabling failed to remove it, three rounds
        // would leave 4 instead of 1.
        label.SetEnabled(false);
        label.SetEnabled(true);
    }
    EXPECT_EQ(LocalizedTMP::LanguageChanged().HandlerCount(), 1u);
    label.SetEnabled(false);
    EXPECT_EQ(LocalizedTMP::LanguageChanged().HandlerCount(), 0u);
    // The text is set by hand on a disabled label. A handler still registered would turn it back
    // to "Hello" on the next notification; only enabling may do that.
    label.UpdateString("stale");
    LocalizedTMP::NotifyLanguageChanged();
    EXPECT_EQ(TextOf(label), "stale");
    label.SetEnabled(true);
    EXPECT_EQ(TextOf(label), "Hello");
}

}  // namespace
