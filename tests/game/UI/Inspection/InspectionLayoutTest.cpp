// The inspection screens fit phone-shaped and desktop windows: every visible button lies inside
// the window, is big enough to tap, and the buttons of one bar do not overlap; and every text key
// the screens use has a text in each shipped language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/UI/Inspection/InspectionTemplates.h"
#include "game/UI/Inspection/InspectionMainView.h"
#include "engine/Json/Json.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/RectTransform.h"
#include "game/UI/Inspection/InspectionViewFixture.h"

namespace {

// One window size in pixels; the TEST_P bodies read theirs through GetParam() and hand it to
// Screen::SetSize.
struct Window {
    int width, height;
};

class InspectionLayout : public InspectionViewFixture, public testing::WithParamInterface<Window> {
protected:
    // Rects of the buttons visible now under root, in window pixels.
    static std::vector<std::pair<std::string, engine::UI::Rect>> Buttons(const engine::SceneObject& root) {
        std::vector<std::pair<std::string, engine::UI::Rect>> out;
        // The false leaves inactive objects out, so the buttons of a closed panel are neither
        // measured nor compared with those on screen.
        for (auto* button : root.GetComponentsInChildren<engine::UI::Button>(false))
            out.emplace_back(button->name(), button->sceneObject().GetTransform<engine::UI::RectTransform>()->WorldRect());
        return out;
    }

    // Takes the buttons under root as they stand now, so the caller must have run the frames that
    // lay them out. The checks are EXPECT_ ones, so a single run names each button that is out of
    // place.
    void ExpectInsideAndTappable(const engine::SceneObject& root) {
        const Window w = GetParam();
        // The limit scales with the shorter side: 3.5% of 1080 is 37.8 pixels, of 600 it is 21.
        const float minSide = 0.035f * static_cast<float>(std::min(w.width, w.height));
        auto buttons = Buttons(root);
        // With no buttons both loops below would pass without checking anything.
        EXPECT_FALSE(buttons.empty());
        for (const auto& [name, r] : buttons) {
            // Half a pixel of slack on each edge keeps fractional layout positions from failing
            // the test.
            EXPECT_GE(r.x, -0.5f) << name;
            EXPECT_GE(r.y, -0.5f) << name;
            EXPECT_LE(r.xMax(), w.width + 0.5f) << name;
            EXPECT_LE(r.yMax(), w.height + 0.5f) << name;
            EXPECT_GE(r.height, minSide) << name;
        }
        // Starting j after i compares each pair once and never a button with itself.
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const auto& a = buttons[i].second;
                const auto& b = buttons[j].second;
                // Two rects overlap only if they do so on both axes. The half pixel lets
                // neighbours touch: with a ending at 100 and b starting at 100, b.x < 99.5 is
                // false.
                const bool overlap = a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f &&
                                     b.y < a.yMax() - 0.5f;
                EXPECT_FALSE(overlap) << buttons[i].first << " and " << buttons[j].first;
            }
    }
};

}  // namespace

TEST_P(InspectionLayout, ScreenAndDecisionPanelFitTheWindow) {
    // The size is set before the screen is built and before a frame runs, so the layout measured
    // below is the one for this window.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    AtInspection(Traveller({Field(DocumentFieldType::Name)}));
    auto* view = engine::Instantiate<InspectionMainView>(InspectionTemplates::InspectionScreen());
    view->leaderboard = &leaderboard;
    // The screen starts over two frames, so its buttons are measured only after both.
    Frames(2);
    ExpectInsideAndTappable(view->sceneObject());

    view->reportPanel->Show();
    Frames();
    // Showing the panel moves it along x, so its left and right edges are the ones compared with
    // the window.
    const auto panel = view->reportPanel->sceneObject().GetTransform<engine::UI::RectTransform>()->WorldRect();
    EXPECT_LE(panel.xMax(), GetParam().width + 0.5f);
    EXPECT_GE(panel.x, -0.5f);

    // The report panel goes back first. The check then starts from the decision panel and not from
    // the screen, because the buttons behind the panel may lie under its own without being a
    // layout error.
    view->reportPanel->Hide();
    view->ShowChoosingPanel();
    Frames();
    ExpectInsideAndTappable(*view->choosingSubview);
}

TEST_P(InspectionLayout, PopupsFitTheWindow) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    // Each popup is built from its template and checked from its own root, so the buttons of an
    // earlier popup do not enter the comparison.
    for (const engine::Template& popup : {InspectionTemplates::EnergyReplenish(), InspectionTemplates::AutoCheckResult()}) {
        auto& object = engine::Instantiate(popup);
        Frames();
        ExpectInsideAndTappable(object);
    }
}

// Both TEST_P bodies run once per window, twelve tests in all, from a wide 2340 by 1080 (about
// 2.17 to 1) to a nearly square 1280 by 1024 (1.25 to 1).
INSTANTIATE_TEST_SUITE_P(Windows, InspectionLayout,
                         testing::Values(Window{2340, 1080}, Window{1920, 1080}, Window{1280, 720},
                                         Window{1024, 768}, Window{1280, 1024}, Window{800, 600}));

TEST(InspectionScreenTexts, EveryKeyOfTheScreensIsTranslated) {
    std::vector<std::string> keys = {
        "ins_tab_documents", "ins_tab_vehicle", "ins_tab_cargo", "ins_journal", "ins_back", "ins_decide",
        "ins_decision_title", "ins_letIn", "ins_turnBack", "ins_arrest", "ins_cancel", "ins_report_title",
        "ins_report_cargo", "ins_report_show", "ins_report_hide", "ins_next_document", "ins_energy_title",
        "ins_autocheck", "ins_autocheck_done", "ins_autocheck_spent", "ins_energy_refill_title", "ins_energy_full_in",
        "ins_energy_free", "ins_energy_premium", "ins_close", "ins_ok"};
    for (int month = 1; month <= 12; ++month) keys.push_back("mon_" + std::to_string(month));
    // The document titles are read from the content list, so a document added there is checked
    // without a change here.
    std::ifstream documents(CHECKPOINT_SOURCE_DIR "/content/documents/DocumentsList.json");
    const engine::Json list = engine::Json::parse(documents);
    for (const auto& name : list["documents"]) {
        std::ifstream definition(CHECKPOINT_SOURCE_DIR "/content/documents/" + name.get<std::string>() + ".json");
        // The key is built from the document's uiPanelPrefab, not from its file name, so both the
        // definition and the language tables have to agree on that value.
        keys.push_back("doc_title_" + engine::Json::parse(definition)["uiPanelPrefab"].get<std::string>());
    }

    int locales = 0;
    for (const auto& locale : std::filesystem::directory_iterator(CHECKPOINT_SOURCE_DIR "/content/localization")) {
        // Only folders count as languages; loose files beside them are skipped.
        if (!locale.is_directory()) continue;
        ++locales;
        std::ifstream in(locale.path() / "Lang.json");
        const engine::Json table = engine::Json::parse(in);
        // contains comes first, so a missing key is reported with its language and never looked
        // up. A key with an empty text fails as well.
        for (const std::string& key : keys)
            EXPECT_TRUE(table.contains(key) && !table[key].get<std::string>().empty())
                << locale.path().filename() << " lacks " << key;
    }
    // Guards the loop above: with no language folders found, it would check nothing and still
    // pass.
    EXPECT_GE(locales, 2);
}
