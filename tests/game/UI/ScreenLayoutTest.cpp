// Every screen of the game, laid out at landscape 16:9, 19.5:9 and 4:3 and in each shipped
// language, with long values in every field: nothing lies on anything it is not meant to, nothing
// is cut by the window, and every text fits its rect and its panel (LayoutCheck).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/ContrabandSearcher.h"
#include "game/Documents/DocumentDefinition.h"
#include "game/GameState/GameAssets.h"
#include "game/UI/Building/BuildingView.h"
#include "game/Buildings/BuildingsList.h"
#include "game/UI/Infrastructure/InfrastructureView.h"
#include "game/UI/Tools/ItemView.h"
#include "game/Equipment/ItemsList.h"
#include "game/UI/Building/BuildingTemplate.h"
#include "game/UI/Infrastructure/InfrastructureTemplate.h"
#include "game/UI/Tools/ItemTemplate.h"
#include "game/UI/Advert/AdvertView.h"
#include "game/UI/Promotion/InHouseAdPanel.h"
#include "game/UI/Advert/AdsTemplate.h"
#include "game/UI/Hud/HudTemplate.h"
#include "game/UI/Inspection/InspectionTemplates.h"
#include "game/UI/Journal/JournalTemplate.h"
#include "game/UI/Leaderboard/LeaderboardScreen.h"
#include "game/UI/Level/LevelUpTemplate.h"
#include "game/UI/Quests/QuestBoardTemplate.h"
#include "game/Buildings/BuildingsList.h"
#include "game/Equipment/ItemsList.h"
#include "game/PlayerLevelData.h"
#include "game/Quests/CareerOrder.h"
#include "game/Quests/QuestsList.h"
#include "game/Smugglers/SmugglersList.h"
#include "game/UI/Notifications/NotificationsTemplate.h"
#include "game/UI/Promotion/PromotionTemplate.h"
#include "game/UI/Result/ResultTemplates.h"
#include "game/UI/Search/SearchTemplates.h"
#include "game/UI/Tutorial/TutorialTemplate.h"
#include "game/UI/Settings/SettingsScreen.h"
#include "game/UI/Warehouse/WarehouseTemplate.h"
#include "game/UI/Shop/ShopTemplate.h"
#include "game/UI/Leaderboard/LeaderboardView.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialsList.h"
#include "game/UI/Documents/DocumentFieldUI.h"
#include "game/UI/Documents/DocumentsView.h"
#include "game/UI/Inspection/InspectionMainView.h"
#include "game/UI/Inspection/ReportPanel.h"
#include "game/UI/Journal/JournalView.h"
#include "game/UI/Notifications/InGameNotifications.h"
#include "game/UI/Hud/VehiclesQueueView.h"
#include "game/UI/Quests/DailysView.h"
#include "game/UI/Warehouse/WarehouseView.h"
#include "game/Utility/TimeUtility.h"
#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene/World.h"
#include "game/UI/Inspection/InspectionViewFixture.h"
#include "game/UI/LayoutCheck.h"

using engine::SceneObject;
using Type = DocumentFieldType;

namespace {

// One screen size in pixels, the first half of each test case; the second half is the language
// code.
struct Window {
    int width, height;
};

std::string LayoutCheckRect(const SceneObject& object) {
    const auto r = object.GetTransform<engine::UI::RectTransform>()->WorldRect();
    return "[" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height)) + "]";
}

// Puts every fault on its own indented line under the screen's name. The break comes before each
// line, so {"a", "b"} becomes "\n  a\n  b" and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

class ScreenLayout : public InspectionViewFixture, public testing::WithParamInterface<std::tuple<Window, const char*>> {
protected:
    void SetUp() override {
        InspectionViewFixture::SetUp();
        LoadGameContent(CHECKPOINT_SOURCE_DIR "/content");
        // The controller is shut down first so that Init starts again with this case's language
        // instead of keeping one chosen earlier. If Init fails, the fatal assert ends SetUp here
        // and gtest does not run the test body, so no screen is measured with missing texts.
        LanguageController::Shutdown();
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", std::get<1>(GetParam())));
        // The window size is set before any test body builds a screen, so every layout starts out
        // at the size of its case.
        engine::Screen::SetSize(std::get<0>(GetParam()).width, std::get<0>(GetParam()).height);
    }

    // The check covers the given root and what belongs to it, so a popup built as a separate
    // object needs a call of its own. It uses EXPECT, not ASSERT, so a faulty screen does not stop
    // the loops below and one run reports every state that fails, each under its label.
    void ExpectReadable(const SceneObject& root, const std::string& screen) {
        const auto faults = LayoutCheck::Faults(root);
        EXPECT_TRUE(faults.empty()) << screen << ":" << Join(faults);
    }

    // The longest values the generator makes, a little longer still.
    static DocumentField Value(Type type) {
        DocumentField field;
        field.type = type;
        switch (type) {
            case Type::Name: field.stringValue = "Aleksandra Kowalczyk"; break;
            case Type::Country: field.stringValue = "Ostravia"; break;
            case Type::PassportNumber: field.stringValue = "WMWM-WMWM"; break;
            case Type::RegistrationNumber: field.stringValue = "WMW  8888WM"; break;
            case Type::VehicleName: field.stringValue = "Refrigerated truck"; break;
            case Type::BirthDate:
            case Type::ExpirationDate:
            case Type::VaccinationDate: field.dateValue = Date(1988, 12, 27); break;
            case Type::EntryReason: field.stringValue = "Transit"; break;
            case Type::VaccinationType: field.stringValue = "vac_choloris"; break;
            case Type::Proffesion: field.stringValue = "electrician"; break;
            case Type::VehicleWeight: field.intValue = 38000; break;
            case Type::CargoList: field.cargoQuantities = {120, 85, 1000}; break;
            default: break;
        }
        return field;
    }
    static std::shared_ptr<DocumentData> Document(const std::string& definition) {
        auto def = engine::Resources::Load<DocumentDefinition>(definition);
        auto data = std::make_shared<DocumentData>();
        if (!def) return data;
        data->definitionId = def->id;
        for (const auto& field : def->fields) {
            data->fields.push_back(Value(field.type));
            data->fields.back().canBeMismatched = !field.alwaysTrue;  // a row of the report, as generated
        }
        return data;
    }
    // Passport, the given second and third documents, and a cargo list of three lines.
    void TravellerWith(const std::string& second, const std::string& third) {
        auto npc = std::make_shared<NPCData>();
        npc->name = "Aleksandra Kowalczyk";
        npc->countryId = 1;
        npc->documents.resize(NPCData::DocumentSlots);
        npc->documents[0] = Document("PassportDefinition");
        npc->documents[1] = Document(second);
        if (!third.empty()) npc->documents[2] = Document(third);
        npc->documents[3] = Document("CargoListDefinition");
        npc->cargoData = {Line(1, 120), Line(5, 85), Line(9, 1000)};
        AtInspection(npc);
    }

    // Needs a traveller at the inspection point, so tests call TravellerWith first. The
    // leaderboard is set before the first frame runs, and three frames pass before the caller gets
    // the view.
    InspectionMainView& OpenInspection() {
        auto* view = engine::Instantiate<InspectionMainView>(InspectionTemplates::InspectionScreen(SearchTemplates::Tabs()));
        view->leaderboard = &leaderboard;
        Frames(3);
        return *view;
    }

    // isCorrect and playerCheck are separate, so a row can show a player who agrees with the facts
    // or one who does not.
    static std::shared_ptr<FieldComparison> Row(const std::string& key, bool isCorrect, bool playerCheck) {
        auto comp = std::make_shared<FieldComparison>();
        comp->fieldName = key;
        comp->isCorrect = isCorrect;
        comp->playerCheck = playerCheck;
        return comp;
    }
    // Fills every part of the result at once: eight document rows, one regulation row and three
    // cargo rows, twelve in all. Both ways a row can turn out are present, so the layout is
    // measured with mixed rows and not only with uniform ones.
    std::shared_ptr<InspectionResult> Decided() {
        auto result = std::make_shared<InspectionResult>();
        result->isInit = true;
        for (const char* key : {"Ins_Name", "Ins_BirthDate", "Ins_Country", "Ins_ExpirationDate", "Ins_PassportNumber",
                                "Ins_RegistrationNumber", "Ins_VehicleName", "Ins_EntryReason"})
            result->documentComparison.push_back(Row(key, true, true));
        // Index 1 is the birth date: the field is correct but the player's check says otherwise,
        // the one document row where the two differ.
        result->documentComparison[1]->playerCheck = false;
        result->regulationComparison = Row("Ins_Regulation", false, false);
        for (const char* key : {"cargo_cannedfish", "cargo_bricks", "cargo_machinery"})
            result->cargoComparison.push_back(Row(key, true, true));
        result->playerDecision = InspectionDecision::TurnBack;
        result->correctDecision = InspectionDecision::TurnBack;
        result->incompliantWithRegulation = true;
        result->moneyReward = 12340;
        result->expReward = 30;
        result->rewardData.resultText = "res_Perfect";
        return result;
    }
};

// --- The checkpoint HUD and its popup ---------------------------------------------------------

TEST_P(ScreenLayout, HudAndSpeedUpPopup) {
    // A fixed clock keeps the countdown at the value set on the next line however long the frames
    // take. 3599 seconds is 59 minutes and 59 seconds, one second short of a full hour.
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 10));
    GameState::saveData().nextVehicleTimestamp = TimeUtility::AddSecondsToNow(3599.0f);  // the longest countdown
    HudScreens screens;
    screens.settings = SettingsScreenTemplate();
    screens.journal = JournalTemplate::View();
    screens.speedUp = HudTemplate::SpeedUpPopup();
    screens.shop = ShopTemplate::Shop();
    // Declared outside the block because the build scope has to end before the frames run, while
    // the HUD is still needed after it.
    VehiclesQueueView* hud = nullptr;
    {
        engine::World::BuildScope build;
        hud = &HudTemplate::Build(screens, nullptr);
    }
    Frames(2);
    ExpectReadable(hud->sceneObject(), "HUD");

    // The HUD was given only the template of this popup, so an instance is made here and checked
    // from its own root.
    SceneObject& popup = engine::Instantiate(HudTemplate::SpeedUpPopup());
    Frames(2);
    ExpectReadable(popup, "speed-up popup");
    // The fixed time is global, so it is given back before the next test. Only EXPECT checks stand
    // between the two clock calls, so a layout fault cannot skip this line.
    engine::Clock::UseSystemClock();
}

// --- The inspection screen ---------------------------------------------------------------------

TEST_P(ScreenLayout, DocumentsSideBySideWithEveryStackedDocumentInFront) {
    // Two travellers are enough to lay out the entry permit, work permit, citizen ID and
    // vaccination certificate, each time along with the passport and the cargo list.
    for (const auto& [second, third] : {std::pair{"EntryPermitDefinition", "WorkPermitDefinition"},
                                        std::pair{"CitizenIDDefinition", "VaccinationCertificateDefinition"}}) {
        TravellerWith(second, third);
        InspectionMainView& view = OpenInspection();
        // The check comes before the switch, so front 0 is the order the screen opens with and
        // fronts 1 and 2 follow one and two switches. The last switch is not measured.
        for (int press = 0; press < 3; ++press) {
            ExpectReadable(view.sceneObject(), std::string("documents of ") + second + ", front " + std::to_string(press));
            view.documentsView->SwitchDoc();
            Frames();
        }
        // The view is closed and given a frame before the next traveller arrives, so the second
        // round opens a new screen instead of adding to the old one.
        view.CloseView(true);
        Frames();
    }
}

// With the report shown, every value of the passport and of the stacked document in front stays
// clear of the panel and its buttons, whichever document is in front.
TEST_P(ScreenLayout, ReportBesideEveryDocumentsValues) {
    TravellerWith("EntryPermitDefinition", "WorkPermitDefinition");
    InspectionMainView& view = OpenInspection();
    view.reportPanel->Show();
    Frames();
    const engine::SceneObject& report = view.reportPanel->sceneObject();
    std::vector<const engine::SceneObject*> covers{&report, view.reportPanel->hideButton.get()};
    for (int press = 0; press < 3; ++press) {
        std::vector<const engine::SceneObject*> sheets{view.documentsView->passportHolder.get()};
        const SceneObject& stack = *view.documentsView->docsHolder;
        sheets.push_back(stack.GetChild(stack.childCount() - 1));
        int values = 0;
        for (const SceneObject* sheet : sheets)
            sheet->Walk(false, [&](const SceneObject& object) {
                auto* field = object.GetComponent<DocumentFieldUI>();
                if (!field || !field->text) return true;
                ++values;
                const auto value = object.GetTransform<engine::UI::RectTransform>()->WorldRect();
                for (const SceneObject* cover : covers) {
                    const auto r = cover->GetTransform<engine::UI::RectTransform>()->WorldRect();
                    const bool apart = value.xMax() <= r.x || r.xMax() <= value.x || value.yMax() <= r.y || r.yMax() <= value.y;
                    EXPECT_TRUE(apart) << "front " << press << ": " << object.parent()->name() << " of " << sheet->name()
                                       << " " << LayoutCheckRect(object) << " under " << cover->name() << " "
                                       << LayoutCheckRect(*cover);
                }
                return true;
            });
        EXPECT_GE(values, 6) << "front " << press;
        view.documentsView->SwitchDoc();
        Frames();
    }
}

TEST_P(ScreenLayout, ReportPanelDecisionAndPopups) {
    TravellerWith("EntryPermitDefinition", "WorkPermitDefinition");
    InspectionMainView& view = OpenInspection();
    view.reportPanel->Show();
    Frames();
    ExpectReadable(view.sceneObject(), "report panel shown");
    // The report panel is put away before the decision panel opens, so the two are measured one at
    // a time.
    view.reportPanel->Hide();
    view.ShowChoosingPanel();
    Frames();
    // Only the decision panel's own subtree is measured here, not the inspection screen it opens
    // over.
    ExpectReadable(*view.choosingSubview, "decision panel");
    view.CloseChoosingPanel();

    // Each popup is measured from its own root, so the inspection screen still open behind it does
    // not count. The fault message takes the object's name, which tells the two apart without a
    // label for each.
    for (const engine::Template& popup : {InspectionTemplates::EnergyReplenish(), InspectionTemplates::AutoCheckResult()}) {
        SceneObject& object = engine::Instantiate(popup);
        Frames(2);
        ExpectReadable(object, object.name());
    }
}

TEST_P(ScreenLayout, VehicleAndCargoTabsWithTheirPopups) {
    // The empty third name leaves one document out; this test is about the other two tabs.
    TravellerWith("EntryPermitDefinition", "");
    InspectionMainView& view = OpenInspection();
    view.ShowCarView();
    Frames();
    ExpectReadable(view.sceneObject(), "vehicle tab");

    // A found piece offered for the warehouse.
    view.searcher->collectPanel->SetActive(true);
    view.searcher->contrabandText->SetText(LanguageController::GetString("contraband_tobacco"));
    view.searcher->storageStateText->SetText("10/10");
    Frames();
    ExpectReadable(view.sceneObject(), "found piece");
    view.searcher->collectPanel->SetActive(false);

    SceneObject& heap = engine::Instantiate(SearchTemplates::CargoInteractionPopup());
    Frames();
    ExpectReadable(heap, "heap popup");
    // The heap popup is removed at once, not at the end of a frame, so it is gone before the cargo
    // tab opens. The reference must not be used after this line.
    engine::World::DestroyImmediate(&heap);

    view.ShowCargoView();
    Frames();
    ExpectReadable(view.sceneObject(), "cargo tab");
}

// --- After the decision, and the screens of the HUD ---------------------------------------------

TEST_P(ScreenLayout, ResultScreen) {
    TravellerWith("EntryPermitDefinition", "");
    SceneObject& screen = engine::Instantiate(InspectionResultViewTemplate());
    InitResultView(screen, Decided());
    Frames(2);
    ExpectReadable(screen, "result with rows");

    // A quest finished by this inspection announces itself while the result is open.
    SceneObject& toasts = engine::Instantiate(NotificationsTemplate::Make());
    Frames();
    InGameNotifications::ShowMessage(LanguageController::GetString("res_TurnBack_Contraband"), true);
    Frames(60);
    const auto toast = toasts.FindChild("NotificationPanel")->GetTransform<engine::UI::RectTransform>()->WorldRect();
    const SceneObject* title = screen.FindChild("Panel")->FindChild("Title");
    const auto r = title->GetTransform<engine::UI::RectTransform>()->WorldRect();
    EXPECT_TRUE(toast.yMax() <= r.y || r.yMax() <= toast.y) << "toast " << LayoutCheckRect(*toasts.FindChild("NotificationPanel"))
                                                            << " over the title " << LayoutCheckRect(*title);
}

TEST_P(ScreenLayout, SettingsLeaderboardAndToast) {
    SceneObject& settings = engine::Instantiate(SettingsScreenTemplate());
    Frames();
    ExpectReadable(settings, "settings");

    SceneObject& board = engine::Instantiate(LeaderboardScreenTemplate());
    Frames();
    std::string list;
    for (int rank = 1; rank <= 10; ++rank) list += std::to_string(rank) + ". Aleksandra Kowalczyk   123456\n";
    // The text is set after the board has had a frame, replacing whatever it showed by then. Ten
    // lines with the same long name and a six-digit score fill the list, and the line of rank 10
    // is the widest, with one more digit than the others.
    board.GetComponent<LeaderboardView>()->list->SetText(list);
    Frames();
    ExpectReadable(board, "leaderboard");

    SceneObject& toasts = engine::Instantiate(NotificationsTemplate::Make());
    Frames();
    // The message goes through a static call that takes no target, so the toast object has to
    // exist first. Sixty frames then pass, far more than elsewhere, so the check sees the toast
    // well after it was posted.
    InGameNotifications::ShowMessage(LanguageController::GetString("res_TurnBack_Contraband"), true);
    Frames(60);
    ExpectReadable(toasts, "toast");
}

// Every panel of the shipped tutorial script, over the screen it is shown on.
TEST_P(ScreenLayout, TutorialPanels) {
    // One folder per size and locale: the cases run side by side.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
        ("screen-layout-tutorial-" + std::to_string(::getpid()) + "-" +
         std::to_string(std::get<0>(GetParam()).width) + "x" + std::to_string(std::get<0>(GetParam()).height) + "-" +
         std::get<1>(GetParam()));
    // The name holds the process id, size and language, for example
    // "screen-layout-tutorial-4711-800x600-de". Without them, cases running at the same time would
    // write into, and at the end delete, each other's folder.
    std::filesystem::create_directories(folder);
    // This has to come before the tutorial is built, or the save would go to the path set earlier.
    engine::Application::SetPersistentDataPath(folder.string());  // the sequence start saves
    auto script = engine::Resources::Load<TutorialsList>("TutorialsList");
    ASSERT_TRUE(script);
    TutorialManager* manager = nullptr;
    {
        engine::World::BuildScope build;
        manager = &TutorialTemplate::Build(script, {}, nullptr);
    }
    Frames();
    for (const auto& sequence : script->sequences)
        for (const TutorialStep& step : sequence->steps) {
            // Steps of other types put up no panel to measure, so they are passed over without
            // being started.
            if (step.type != TutorialStepType::ShowPanel && step.type != TutorialStepType::ShowInfoPanel) continue;
            // The test drives the steps itself instead of waiting for the player actions that
            // would normally move the script on. The order matters: if the new step started first,
            // NextStep would act on the panel about to be measured.
            manager->NextStep();  // hides what the last step showed
            manager->StartStep(step);
            Frames();
            ExpectReadable(manager->sceneObject(), "tutorial " + step.strValue);
        }
    // Removed at the end, so that the temporary directory does not gather a folder for every size,
    // language and run.
    std::filesystem::remove_all(folder);
}

// Every arrow of the shipped script whose control the inspection screen shows: followed from its
// tip, the first control it meets is the one its step names (not the row beside it).
TEST_P(ScreenLayout, TutorialArrowsPointAtTheirControls) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
        ("screen-layout-arrows-" + std::to_string(::getpid()) + "-" + std::to_string(std::get<0>(GetParam()).width) +
         "x" + std::to_string(std::get<0>(GetParam()).height) + "-" + std::get<1>(GetParam()));
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    TravellerWith("EntryPermitDefinition", "");
    InspectionMainView& view = OpenInspection();
    auto script = engine::Resources::Load<TutorialsList>("TutorialsList");
    ASSERT_TRUE(script);
    TutorialManager* manager = nullptr;
    {
        engine::World::BuildScope build;
        manager = &TutorialTemplate::Build(script, {}, nullptr);
    }
    Frames();

    std::set<std::string> checked;
    auto checkArrows = [&](const std::string& state) {
        for (int s = 0; s < static_cast<int>(script->sequences.size()); ++s)
            for (int i = 0; i < static_cast<int>(script->sequences[s]->steps.size()); ++i) {
                const TutorialStep& step = script->sequences[s]->steps[i];
                if (step.type != TutorialStepType::PushButton) continue;
                const engine::SceneObject* target = nullptr;
                for (const auto& marker : TutorialButton::activeButtons())
                    if (marker && marker->btnName == step.strValue) target = &marker->sceneObject();
                if (!target) continue;
                const auto shown = target->GetTransform<engine::UI::RectTransform>()->WorldRect();
                if (shown.x < 0 || shown.y < 0 || shown.xMax() > float(engine::Screen::width()) ||
                    shown.yMax() > float(engine::Screen::height()))
                    continue;  // the panel it is on is slid away in this state
                manager->NextStep();
                manager->SetCurrentSequenceIndex(s);
                manager->currentStepIndex = i;
                manager->StartStep(step);
                Frames(2);
                SCOPED_TRACE(state + ", arrow at " + step.strValue);
                ASSERT_TRUE(manager->arrow && manager->arrow->sceneObject().activeInHierarchy());
                const glm::vec2 tip = glm::vec2(manager->arrow->position());
                const glm::vec2 pointing = -glm::vec2(manager->arrow->up());
                std::string first;
                for (float d = 0; d < 400 && first.empty(); d += 1)
                    for (const auto& marker : TutorialButton::activeButtons()) {
                        if (!marker) continue;
                        auto* rect = marker->sceneObject().GetTransform<engine::UI::RectTransform>();
                        const glm::vec2 p = tip + pointing * d;
                        const auto r = rect ? rect->WorldRect() : engine::UI::Rect{};
                        if (rect && p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax()) {
                            first = marker->btnName;
                            break;
                        }
                    }
                // Straight at the middle of one side: a tip on a corner lies as near the next row.
                const auto r = target->GetTransform<engine::UI::RectTransform>()->WorldRect();
                const bool sideways = std::abs(pointing.x) > std::abs(pointing.y);
                const float across = sideways ? std::abs(tip.y - r.center().y) / r.height
                                              : std::abs(tip.x - r.center().x) / r.width;
                EXPECT_LE(across, 0.25f) << "tip " << tip.x << "," << tip.y << " at " << LayoutCheckRect(*target);
                EXPECT_EQ(first, step.strValue) << "tip " << tip.x << "," << tip.y << " pointing " << pointing.x << ","
                                                << pointing.y << " at " << LayoutCheckRect(*target);
                checked.insert(step.strValue);
            }
    };
    checkArrows("documents");
    view.reportPanel->Show();
    Frames();
    checkArrows("report shown");
    view.reportPanel->Hide();
    view.ShowCarView();
    Frames();
    checkArrows("vehicle tab");
    view.ShowDocuments();
    view.ShowChoosingPanel();
    Frames();
    checkArrows("decision");
    for (const char* name : {"ReportShowButton", "Ins_Name", "ReportHideButton", "VehicleTabButton", "DecideButton",
                             "ArrestButton"})
        EXPECT_TRUE(checked.count(name)) << name << " was never pointed at";
    std::filesystem::remove_all(folder);
}

// --- The quest board and the level-up screen ----------------------------------------------------

TEST_P(ScreenLayout, QuestBoardWithPostersCareerAndDailies) {
    SaveData& save = GameState::saveData();
    auto smugglers = engine::Resources::Load<SmugglersList>("SmugglersList");
    ASSERT_TRUE(smugglers);
    // Reads the list at indexes 0 to 2, so the shipped content must have at least three smugglers.
    // The id and type are taken from the same entry, which keeps each record in line with its
    // definition.
    for (int i = 0; i < 3; ++i) {  // the most posters a day draws, each with its longest clue
        SmugglerData smuggler;
        smuggler.definitionId = (*smugglers)[i]->id;
        smuggler.type = (*smugglers)[i]->type;
        smuggler.number = 1234 + i;
        smuggler.npcData = std::make_shared<NPCData>();
        smuggler.npcData->name = "Aleksandra Kowalczyk";
        smuggler.npcData->birthDate = Date(1988, 12, 27);
        save.smugglers.push_back(smuggler);
    }
    // The longest career, and dailies in each of the three states.
    auto quests = engine::Resources::Load<QuestsList>("QuestsList");
    auto careers = CareerOrder::Load();
    ASSERT_TRUE(quests && !careers.empty());
    const CareerQuests* longest = careers.front().get();
    // Starts from the first career and replaces it only by a strictly longer one, so with 5, 7 and
    // 7 quests the second is chosen. The pointer borrows from careers, which has to live as long
    // as it is used.
    for (const auto& career : careers)
        if (career->quests.size() > longest->quests.size()) longest = career.get();
    for (const auto& quest : longest->quests) {
        auto record = std::make_shared<QuestData>();
        record->id = quest->id;
        record->isCareerQuest = true;
        record->progress = 10000;
        save.questData.push_back(record);
    }
    // Indexes 1 and 2 need a longest career of at least three quests. Afterwards one quest has no
    // progress, one has its reward collected and the rest stand at 10000, so the career part shows
    // different states together.
    save.questData[1]->progress = 0;
    save.questData[2]->rewardCollected = true;
    for (const char* name : {"QuestSellContraband5", "QuestRemoveHidden2", "QuestFindHidden2", "QuestPerfect3"}) {
        auto quest = engine::Resources::Load<Quest>(name);
        ASSERT_TRUE(quest) << name;
        auto record = std::make_shared<QuestData>();
        record->id = quest->id;
        record->progress = 999;
        record->isFinished = true;
        save.questData.push_back(record);
    }
    // The last record is the one for QuestPerfect3, because the dailies were appended after the
    // career quests. It alone among the dailies starts with its reward already collected.
    save.questData.back()->rewardCollected = true;
    // The clock is fixed only after the last ASSERT of this test. A failed assert returns at once,
    // and had the clock been fixed earlier, the tests after it would run with the time standing
    // still.
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 0));  // the longest countdown

    SceneObject& board = engine::Instantiate(QuestBoardTemplate::Board());
    Frames(2);
    ExpectReadable(board, "quest board");
    // Both actions are called on the board already open, so the second check covers a layout that
    // changed after it was first built, not a new one.
    board.GetComponent<DailysView>()->SwitchSmugglers();
    board.GetComponent<DailysView>()->CollectDailyReward();
    Frames();
    ExpectReadable(board, "quest board, next poster, reward collected");

    // The save is emptied before another board is built, so that one starts with no posters and no
    // quests. The first board still exists, but the check looks only under the new root.
    save.smugglers.clear();
    save.questData.clear();
    SceneObject& empty = engine::Instantiate(QuestBoardTemplate::Board());
    Frames(2);
    ExpectReadable(empty, "empty quest board");
    engine::Clock::UseSystemClock();
}

TEST_P(ScreenLayout, LevelUpWithItsLongestListOfLines) {
    auto levels = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    auto items = engine::Resources::Load<ItemsList>("ItemsList");
    auto buildings = engine::Resources::Load<BuildingsList>("BuildingsList");
    ASSERT_TRUE(levels && items && buildings);
    int best = 0;
    size_t most = 0;
    // Reward index r belongs to level r + 2, since nothing is unlocked by reaching level 1. With a
    // highest level of 5, r runs from 0 to 3 and covers levels 2 to 5. Only a strictly larger
    // count replaces the best, so the lowest level wins a tie.
    for (int r = 0; r + 1 < levels->MaxLevel(); ++r) {
        const size_t lines = items->GetItemsUnlockedAtLevel(r + 2).size() + buildings->GetBuildingsUnlockedAtLevel(r + 2).size();
        if (lines > most) most = lines, best = r;
    }
    GameState::saveData().nextLevelRewardIndex = best;
    // Exactly the experience this level asks for, so the save agrees with the reward index set
    // above.
    GameState::saveData().experience = levels->levelData[static_cast<size_t>(best)].expNeeded;
    SceneObject& screen = engine::Instantiate(LevelUpTemplate::Screen());
    Frames(2);
    ExpectReadable(screen, "level-up screen");
}

// --- The base, its building screen and the tool screen ------------------------------------------

TEST_P(ScreenLayout, BaseBuildingAndToolScreens) {
    auto buildings = engine::Resources::Load<BuildingsList>("BuildingsList");
    auto tools = engine::Resources::Load<ItemsList>("ItemsList");
    ASSERT_TRUE(buildings && tools);
    for (int i = 0; i < buildings->Count(); ++i) {
        auto building = std::make_shared<Building>();
        building->definition = engine::AssetRef<BuildingDefinition>((*buildings)[i]);
        GameState::saveData().buildings.push_back(building);
    }
    tools->FillEquipment();
    GameState::saveData().money = 123456;
    GameState::saveData().premiumMoney = 9999;

    auto* base = engine::Instantiate<InfrastructureView>(InfrastructureTemplate::Screen(buildings));
    base->warehouseViewPrefab = engine::Template("Warehouse", [](SceneObject* parent) -> SceneObject& {
        return SceneObject::Create<engine::UI::RectTransform>("Warehouse", parent);
    });
    Frames(2);
    for (int camera = 0; camera < buildings->Count(); ++camera) {
        ExpectReadable(base->sceneObject(), "base, camera " + std::to_string(camera));
        base->NextCamera();
        Frames();
    }

    // The longest requirement (player level and building), a running upgrade, the last level.
    auto office = GameState::GetBuilding(engine::Resources::Load<BuildingDefinition>("Office").get());
    ASSERT_TRUE(office);
    for (int state = 0; state < 3; ++state) {
        office->currentLevel = state == 2 ? 4 : 3;
        office->isUpgrading = state == 1;
        office->upgradeStartTimestamp = TimeUtility::Now();
        office->upgradeEndTimestamp = TimeUtility::AddSecondsToNow(43199.0f);
        auto* screen = engine::Instantiate<BuildingView>(BuildingTemplate::Screen());
        screen->Init(office);
        Frames(2);
        ExpectReadable(screen->sceneObject(), "building screen, state " + std::to_string(state));
        screen->CloseView(false);
        Frames();
    }

    auto axe = GameState::GetItem(ItemType::Axe);
    ASSERT_TRUE(axe);
    for (int state = 0; state < 3; ++state) {
        axe->level = state == 2 ? 4 : 3;
        axe->durability = 12.5f;
        axe->isRepairing = state == 1;
        axe->repairStartTimestamp = TimeUtility::Now();
        axe->repairEndTimestamp = TimeUtility::AddSecondsToNow(3599.0f);
        auto* screen = engine::Instantiate<ItemView>(ItemTemplate::Screen());
        Frames(2);
        ExpectReadable(screen->sceneObject(), "tool screen, state " + std::to_string(state));
        screen->CloseView(false);
        Frames();
    }
}

// --- The warehouse, prison and transport screen, and the journal -------------------------------------

TEST_P(ScreenLayout, WarehousePrisonAndTransportLoadingAndUnderWay) {
    SaveData& save = GameState::saveData();
    save.contrabandStorage = {{SlotOccupation::Contraband, ContrabandType::Cash}, {SlotOccupation::Contraband, ContrabandType::Drugs}};
    save.prisonStorage = {{SlotOccupation::Inmate, ContrabandType::None}};
    save.transportStorage = {{SlotOccupation::Contraband, ContrabandType::Alcohol}, {SlotOccupation::Inmate, ContrabandType::None}};
    for (bool prison : {false, true}) {
        // The pass before ended with a transport started, so the flag is cleared to let the prison
        // begin with loading too.
        save.storageInTransport = false;
        auto* view = engine::Instantiate<WarehouseView>(WarehouseTemplate::View());
        // Set before the first frame, so the view comes up on the side under test.
        view->showPrison = prison;
        Frames(2);
        // slots() returns a pointer, hence the spelled-out operator. Slot 0 is filled in both
        // storages set up above, so the loading state is measured with a slot that has something
        // in it selected.
        view->SelectSlot(view->slots()->operator[](0));
        Frames();
        ExpectReadable(view->sceneObject(), prison ? "prison, loading" : "warehouse, loading");
        view->StartTransport();
        Frames();
        ExpectReadable(view->sceneObject(), prison ? "prison, under way" : "warehouse, under way");
        view->CloseView(false);
        Frames();
    }
}

TEST_P(ScreenLayout, JournalRegulationAndCountryPages) {
    auto* journal = engine::Instantiate<JournalView>(JournalTemplate::View());
    Frames(2);
    // The page count comes from the journal itself, so a page added later is checked as well.
    for (size_t page = 0; page < journal->pages.size(); ++page) {
        journal->OpenPage(static_cast<int>(page));
        Frames();
        ExpectReadable(journal->sceneObject(), "journal page " + std::to_string(page));
    }
}

TEST_P(ScreenLayout, ShopAdvertAndPromotion) {
    SceneObject& shop = engine::Instantiate(ShopTemplate::Shop());
    Frames();
    ExpectReadable(shop, "shop, free gems ready");
    // The shop stays open while the time changes, so this also covers the switch from ready to
    // waiting. 35999 seconds is 9:59:59.
    GameState::saveData().nextCurrencyAdTimestamp = TimeUtility::AddSecondsToNow(35999.0f);
    Frames();
    ExpectReadable(shop, "shop, free gems cooling down");

    SceneObject& advert = engine::Instantiate(AdsTemplate::Advert());
    Frames();
    ExpectReadable(advert, "advert counting down");
    engine::World::DestroyImmediate(&advert);
    auto* finished = engine::Instantiate<AdvertView>(AdsTemplate::Advert());
    // Set before the first frame, so the advert is finished from the start and the test need not
    // wait for it. The advert still counting down was destroyed above, so only one exists at a
    // time.
    finished->advertSeconds = 0;
    Frames();
    ExpectReadable(finished->sceneObject(), "advert finished");

    auto* promotion = engine::Instantiate<InHouseAdPanel>(PromotionTemplate::Panel());
    promotion->Init({"x", PosterRecipe{0.7f, "Stripes", "Night Train Inspector"}, "https://example.org"});
    Frames();
    ExpectReadable(promotion->sceneObject(), "promotion");
}

// Gives names such as "800x600_de". gtest accepts only letters, digits and underscores here and
// wants each name unique, so a language code with a hyphen would have to be rewritten first.
std::string Name(const testing::TestParamInfo<std::tuple<Window, const char*>>& info) {
    const Window w = std::get<0>(info.param);
    return std::to_string(w.width) + "x" + std::to_string(w.height) + "_" + std::get<1>(info.param);
}

// Four windows times two languages make eight cases of every test above. 1920 by 1080 and 1280 by
// 720 are both 16:9, 2340 by 1080 is 19.5:9 and 800 by 600 is 4:3, the narrowest shape and the
// smallest size.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         testing::Combine(testing::Values(Window{1920, 1080}, Window{1280, 720}, Window{2340, 1080},
                                                          Window{800, 600}),
                                          testing::Values("en", "de")),
                         Name);

}  // namespace
