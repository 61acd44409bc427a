// A label's font and an image's sprite follow the language while enabled, keep theirs where the
// language has no value, and never take a path from the tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/Localization/LanguageController.h"
#include "game/UI/Documents/DocumentSprites.h"
#include "game/UI/LocalizedFont.h"
#include "game/UI/LocalizedImage.h"
#include "game/UI/LocalizedTMP.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"

namespace {

class LocalizedAssetsBinding : public testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder, so tests of this fixture don't share
        // files.
        root = std::filesystem::temp_directory_path() /
               ("loc-assets-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left behind.
        std::filesystem::remove_all(root);
        Locale("en", R"({"Font": "DejaVuSans.ttf", "Flag": "stamp_en"})");
        Locale("de", R"({"Font": "DejaVuSansMono.ttf", "Flag": "stamp_de"})");
        Locale("fr", R"({})");  // no values at all
        // A font value that is a path and an empty sprite value: the tests expect both to change
        // nothing, just like the missing entries of "fr".
        Locale("xx", R"({"Font": "../../../etc/passwd", "Flag": ""})");
        Switch("en");
    }
    void TearDown() override {
        LanguageController::Shutdown();
        std::filesystem::remove_all(root);
    }
    // Each language gets a text table and an asset table. The streams are temporaries that close
    // at the end of their statement, so the files are complete before Init reads them.
    void Locale(const std::string& name, const std::string& assets) {
        std::filesystem::create_directories(root / name);
        std::ofstream(root / name / "Lang.json") << R"({"greeting": "Hi"})";
        std::ofstream(root / name / "Assets.json") << assets;
    }
    // A switch is a full restart of the controller, so bound components have to keep following
    // across Shutdown and Init. A failed assertion here leaves only this helper; the calling test
    // goes on.
    void Switch(const std::string& locale) {
        LanguageController::Shutdown();
        ASSERT_TRUE(LanguageController::Init(root, locale));
        ASSERT_EQ(LanguageController::CurrentLocale(), locale);
    }
    // Built inactive, as a layout would be, so the reference is set before the component wakes.
    template <class T, class Target>
    T& Bound(const std::function<void(T&)>& set = {}) {
        auto& object = engine::SceneObject::Create<engine::UI::RectTransform>(std::string("Bound"));
        object.SetActive(false);
        // The target is added before T and before set runs, so set can already reach it, as the
        // placeholder test does with its Image.
        object.AddComponent<Target>();
        auto& component = object.AddComponent<T>();
        if (set) set(component);
        object.SetActive(true);
        return component;
    }
    // A missing font gives an empty name, which fails the search in the test instead of
    // dereferencing null.
    static std::string FontOf(const engine::Component& c) {
        const auto& font = c.GetComponent<engine::UI::Text>()->font;
        return font ? font->Name() : "";
    }
    // Sprites are compared by address, which relies on DocumentSprites::Get returning the same
    // object for the same name.
    static const engine::UI::Sprite* SpriteOf(const engine::Component& c) {
        return c.GetComponent<engine::UI::Image>()->sprite.get();
    }

    std::filesystem::path root;
};

TEST_F(LocalizedAssetsBinding, LabelsTakeTheLanguagesFontAndKeepTheirsWhereItHasNone) {
    auto& font = Bound<LocalizedFont, engine::UI::Text>();
    auto& tmp = Bound<LocalizedTMP, engine::UI::Text>([](LocalizedTMP& l) { l.stringID = "greeting"; });
    int changes = 0;
    // Subscribing after Bound keeps the font taken on waking out of the count. The subscription is
    // held in a local so that it lasts through all the steps.
    auto counted = font.fontChanges.Subscribe([&] { ++changes; });

    struct Step {
        const char* locale;
        const char* font;  // what both labels show afterwards
        int changes;       // fontChanges raised so far
    };
    const Step steps[] = {
        {"de", "DejaVuSansMono.ttf", 1},
        {"fr", "DejaVuSansMono.ttf", 1},  // no font in the table: unchanged, nothing raised
        {"xx", "DejaVuSansMono.ttf", 1},  // a path is refused
        {"en", "DejaVuSans.ttf", 2},
    };
    // The order of the steps matters: each starts from the font the last one left, and changes is
    // a running total. "fr" and "xx" prove something only because "de" set a different font before
    // them.
    for (const Step& step : steps) {
        Switch(step.locale);
        EXPECT_NE(FontOf(font).find(step.font), std::string::npos) << step.locale << ": " << FontOf(font);
        EXPECT_NE(FontOf(tmp).find(step.font), std::string::npos) << step.locale << ": " << FontOf(tmp);
        EXPECT_EQ(changes, step.changes) << step.locale;
    }
    // Each language has the same greeting, so the text must still be there after all the font
    // switches.
    EXPECT_EQ(tmp.GetComponent<engine::UI::Text>()->text(), "Hi");
}

TEST_F(LocalizedAssetsBinding, ImagesTakeTheLanguagesSpriteWhileEnabled) {
    // Only the entry is named; the table stays at its default, unlike in the last test.
    auto& image = Bound<LocalizedImage, engine::UI::Image>([](LocalizedImage& i) { i.sprite.entry = "Flag"; });
    // No switch has happened since the image was bound, so waking alone must have fetched the
    // sprite.
    EXPECT_EQ(SpriteOf(image), DocumentSprites::Get("stamp_en").get());

    Switch("de");
    EXPECT_EQ(SpriteOf(image), DocumentSprites::Get("stamp_de").get());
    for (const char* keeps : {"fr", "xx"}) {  // no entry, an empty value
        Switch(keeps);
        EXPECT_EQ(SpriteOf(image), DocumentSprites::Get("stamp_de").get()) << keeps;
    }

    // Disabled, it stays put and holds no handler; enabled again, it catches up once.
    Switch("de");
    // Counted while the image is enabled, so the drop by one below is its own handler.
    const size_t handlers = LanguageController::LocaleChanged().HandlerCount();
    image.SetEnabled(false);
    EXPECT_EQ(LanguageController::LocaleChanged().HandlerCount(), handlers - 1);
    Switch("en");
    // The switch to "en" went by while the image was disabled, so the German stamp stays until it
    // is enabled.
    EXPECT_EQ(SpriteOf(image), DocumentSprites::Get("stamp_de").get());
    // Going on, off and on again must end at the old count: a handler added twice or left behind
    // would raise it.
    image.SetEnabled(true);
    image.SetEnabled(false);
    image.SetEnabled(true);
    EXPECT_EQ(LanguageController::LocaleChanged().HandlerCount(), handlers);
    EXPECT_EQ(SpriteOf(image), DocumentSprites::Get("stamp_en").get());
}

TEST_F(LocalizedAssetsBinding, AReferenceToAnotherTableDeliversNothing) {
    auto placeholder = engine::UI::SpriteFactory::Solid();
    auto& image = Bound<LocalizedImage, engine::UI::Image>([&](LocalizedImage& i) {
        // The "Lang" table does hold "greeting", so a lookup there would find "Hi". The
        // placeholder staying in place shows that such a value isn't used for a sprite.
        i.sprite = {"Lang", "greeting"};
        i.GetComponent<engine::UI::Image>()->sprite = placeholder;
    });
    EXPECT_EQ(SpriteOf(image), placeholder.get());
}

}  // namespace
