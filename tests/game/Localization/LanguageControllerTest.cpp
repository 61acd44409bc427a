/*
 * Checks the text lookup of LanguageController against small localization folders written to a
 * temporary directory, then the locale choice of LocaleSelection and the tables shipped with the
 * game. The controller is reached through static calls and holds one set of tables at a time: Init
 * loads a locale, lookups return its text or a braced marker, and Shutdown must run before another
 * Init can succeed. The fixture therefore shuts it down after each test. Failures that lookups
 * hide from the caller are observed through the engine log.
 */
#include "game/Localization/LanguageController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/Localization/LocaleSelection.h"
#include "engine/Core/Log.h"

namespace {
// A localization root with an English and a German table.
class LanguageControllerTest : public testing::Test {
protected:
    // The folder carries the test's name, so tests running side by side do not share files, and it
    // is cleared first in case an earlier run left it behind. The German table lacks "pair" and
    // the other formats on purpose: tests use the gap to look up untranslated keys.
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("checkpoint-loc-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        Write("en/Lang.json", R"({"greeting": "Hello", "day": "Day {0}", "pair": "{0}/{1}",
                                  "escaped": "{{{0}}}", "broken": "{0} of {1}", "percent": "{0:0.#}%"})");
        Write("en/Assets.json", R"({"Font": "DejaVuSans.ttf"})");
        Write("de/Lang.json", R"({"greeting": "Hallo", "day": "Tag {0}"})");
        Write("de/Assets.json", R"({"Font": "DejaVuSansCondensed.ttf"})");
    }
    // The controller outlives the fixture object, so without Shutdown the next test's Init would
    // return false and keep these tables.
    void TearDown() override {
        LanguageController::Shutdown();
        std::filesystem::remove_all(root);
    }
    // Replaces a file that already exists, so a test can swap in its own table before Init. The
    // temporary stream closes at the end of the statement, which puts the text on disk before it
    // is read.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    std::filesystem::path root;
};

// Runs the action and returns the Error lines logged meanwhile; warnings are left out. The
// subscription is local, so it covers this call alone.
std::vector<std::string> ErrorsDuring(const std::function<void()>& action) {
    std::vector<std::string> errors;
    auto subscription = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Error) errors.push_back(line);
    });
    action();
    return errors;
}
}  // namespace

// The initialization check comes before the check for an empty key: "" gives "{NOT_INITIALIZED}"
// here but "{ID_EMPTY}" after Init.
TEST_F(LanguageControllerTest, BeforeInitEveryLookupIsNotInitialized) {
    for (const char* key : {"greeting", "", "missing"}) {
        EXPECT_EQ(LanguageController::GetString(key), "{NOT_INITIALIZED}") << key;
        EXPECT_EQ(LanguageController::GetStringFormat(key, 1, 2), "{NOT_INITIALIZED}") << key;
    }
    EXPECT_EQ(LanguageController::GetAsset("Font"), nullptr);
}

TEST_F(LanguageControllerTest, FailureFormsOnceInitialised) {
    ASSERT_TRUE(LanguageController::Init(root, "en"));
    EXPECT_EQ(LanguageController::GetString(""), "{ID_EMPTY}");
    EXPECT_EQ(LanguageController::GetStringFormat("", 3), "{ID_EMPTY}");
    EXPECT_EQ(LanguageController::GetString("missing_key"), "{missing_key}");
    EXPECT_EQ(LanguageController::GetStringFormat("missing_key", 3, "x"), "{missing_key}");
}

// Init succeeds even when the root folder does not exist. The controller then counts as
// initialized with nothing in it, so lookups give the key in braces.
TEST_F(LanguageControllerTest, EmptyKeyIsIdEmptyEvenWithoutTables) {
    ASSERT_TRUE(LanguageController::Init(root / "nowhere", "en"));
    EXPECT_EQ(LanguageController::GetString(""), "{ID_EMPTY}");
    EXPECT_EQ(LanguageController::GetString("greeting"), "{greeting}");
}

TEST_F(LanguageControllerTest, GetStringReturnsTheStoredTextUnformatted) {
    ASSERT_TRUE(LanguageController::Init(root, "en"));
    EXPECT_EQ(LanguageController::GetString("greeting"), "Hello");
    EXPECT_EQ(LanguageController::GetString("day"), "Day {0}");
    EXPECT_EQ(LanguageController::GetStringFormat("day", 4), "Day 4");
    EXPECT_EQ(LanguageController::GetStringFormat("pair", 3, 10), "3/10");
    EXPECT_EQ(LanguageController::GetStringFormat("escaped", "x"), "{x}");
    // The percent sign stands outside the item, so it is plain text and the value is not
    // multiplied by 100. 12.25 is an exact midpoint and rounds away from zero to 12.3.
    EXPECT_EQ(LanguageController::GetStringFormat("percent", 12.25f), "12.3%");
}

// The table's "broken" text wants two arguments and gets one. The player sees the raw text, and
// the single error names the key, so the faulty entry can be found.
TEST_F(LanguageControllerTest, AMissingArgumentIsLoggedAndShowsTheUnformattedText) {
    ASSERT_TRUE(LanguageController::Init(root, "en"));
    std::string text;
    const auto errors = ErrorsDuring([&] { text = LanguageController::GetStringFormat("broken", 1); });
    EXPECT_EQ(text, "{0} of {1}");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos) << errors[0];
}

// A requested name is reduced to its language before matching: "de_DE.UTF-8" selects "de".
// Whatever matches no available locale ends at "en", including the empty name and "../en".
TEST_F(LanguageControllerTest, LocaleTablesAndFont) {
    struct Case {
        const char* requested;
        const char* locale;
        const char* greeting;
        const char* font;
    } cases[] = {
        {"de", "de", "Hallo", "DejaVuSansCondensed.ttf"},
        {"de_DE.UTF-8", "de", "Hallo", "DejaVuSansCondensed.ttf"},
        {"en_GB", "en", "Hello", "DejaVuSans.ttf"},
        {"fr_FR", "en", "Hello", "DejaVuSans.ttf"},  // no French tables: English
        {"", "en", "Hello", "DejaVuSans.ttf"},
        {"../en", "en", "Hello", "DejaVuSans.ttf"},  // never a path of its own
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LanguageController::Init(root, c.requested)) << c.requested;
        EXPECT_EQ(LanguageController::CurrentLocale(), c.locale) << c.requested;
        EXPECT_EQ(LanguageController::GetString("greeting"), c.greeting) << c.requested;
        ASSERT_NE(LanguageController::GetAsset("Font"), nullptr) << c.requested;
        EXPECT_EQ(*LanguageController::GetAsset("Font"), c.font) << c.requested;
        // Init refuses while a controller exists, so each round has to end with Shutdown or the
        // next ASSERT_TRUE fails.
        LanguageController::Shutdown();
    }
}

// English has "pair", but there is no fallback for single keys: once German is loaded, a text it
// lacks shows as its key.
TEST_F(LanguageControllerTest, AMissingTranslationShowsTheKey) {
    ASSERT_TRUE(LanguageController::Init(root, "de"));
    EXPECT_EQ(LanguageController::GetStringFormat("pair", 1, 2), "{pair}");
}

TEST_F(LanguageControllerTest, TheFirstControllerStays) {
    ASSERT_TRUE(LanguageController::Init(root, "de"));
    EXPECT_FALSE(LanguageController::Init(root, "en"));
    EXPECT_EQ(LanguageController::CurrentLocale(), "de");
    LanguageController::Shutdown();
    EXPECT_FALSE(LanguageController::IsInitialized());
    EXPECT_EQ(LanguageController::GetString("greeting"), "{NOT_INITIALIZED}");
}

// The JSON stops inside a string. Init still returns true, but the locale as a whole changes to
// "en", unlike a single missing key, which leaves the locale alone.
TEST_F(LanguageControllerTest, ABrokenTableIsReportedAndFallsBackToEnglish) {
    Write("de/Lang.json", R"({"greeting": "Hal)");
    std::vector<std::string> errors = ErrorsDuring([&] { ASSERT_TRUE(LanguageController::Init(root, "de")); });
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(LanguageController::CurrentLocale(), "en");
    EXPECT_EQ(LanguageController::GetString("greeting"), "Hello");
}

TEST_F(LanguageControllerTest, NonTextEntriesAreSkipped) {
    Write("en/Lang.json", R"({"number": 5, "greeting": "Hello"})");
    ASSERT_TRUE(LanguageController::Init(root, "en"));
    EXPECT_EQ(LanguageController::GetString("number"), "{number}");
    EXPECT_EQ(LanguageController::GetString("greeting"), "Hello");
}

TEST_F(LanguageControllerTest, SystemLanguageComesFromTheEnvironment) {
    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // Copies are needed because the pointers from getenv may no longer be valid once the
    // environment changes. Afterwards saved is only tested for null, to tell an unset variable
    // from an empty one.
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_AT.UTF-8", 1);
    EXPECT_EQ(LocaleSelection::SystemLanguage(), "de");
    ASSERT_TRUE(LanguageController::Init(root));
    EXPECT_EQ(LanguageController::CurrentLocale(), "de");
    // LANG still says German, yet the result is empty: LC_ALL takes precedence, and "C" names no
    // language.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(LocaleSelection::SystemLanguage(), "");
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) setenv(names[i], keep[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

// The language is the part before "-" or "_", in lower case. Choose returns "en" when the wanted
// language is not available.
TEST(LocaleSelection, LanguageOfAndChoose) {
    EXPECT_EQ(LocaleSelection::LanguageOf("pt-BR"), "pt");
    EXPECT_EQ(LocaleSelection::LanguageOf("DE_de@euro"), "de");
    const std::vector<std::string> available{"de", "en"};
    EXPECT_EQ(LocaleSelection::Choose("de", available), "de");
    EXPECT_EQ(LocaleSelection::Choose("es", available), "en");
}

// Reads the real content folder of the source tree. Adding a locale means extending the expected
// list, whose order is compared too, and supplying both tables with a "Font" entry that starts
// with "DejaVu".
TEST(ShippedLocalization, EveryLocaleHasBothTablesAndADejaVuFont) {
    const std::filesystem::path root = std::filesystem::path(CHECKPOINT_SOURCE_DIR) / "content/localization";
    const auto locales = LocaleSelection::AvailableLocales(root);
    EXPECT_EQ(locales, (std::vector<std::string>{"de", "en"}));
    for (const auto& locale : locales) {
        StringTable lang;
        StringTable assets;
        EXPECT_TRUE(lang.Load(root / locale / "Lang.json")) << locale;
        ASSERT_TRUE(assets.Load(root / locale / "Assets.json")) << locale;
        const std::string* font = assets.Find("Font");
        ASSERT_NE(font, nullptr) << locale;
        EXPECT_EQ(font->rfind("DejaVu", 0), 0u) << *font;
    }
}

// A missing text shows as "{key}" on screen; the log names it once, so a run's log lists every
// key a locale lacks.
TEST_F(LanguageControllerTest, AMissingKeyIsLoggedOncePerRun) {
    ASSERT_TRUE(LanguageController::Init(root, "de"));
    std::vector<std::string> warnings;
    // Subscribed after Init, so only warnings from the lookups are counted. Three rounds make six
    // failed lookups but two warnings, one for each key in the order first asked for, whether
    // through GetString or GetStringFormat.
    auto subscription = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Warning) warnings.push_back(line);
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LanguageController::GetString("place_Boot"), "{place_Boot}");
        EXPECT_EQ(LanguageController::GetStringFormat("res_title", 4), "{res_title}");
        EXPECT_EQ(LanguageController::GetString("greeting"), "Hallo");
    }
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"place_Boot\" in locale \"de\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"res_title\""), std::string::npos) << warnings[1];
}
