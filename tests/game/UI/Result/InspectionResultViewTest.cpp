// The result screen: verdict, rows and money from a decided record, the missed places, the
// arrest fade and the close that takes every view above the HUD with it.
#include "game/UI/Result/InspectionResultView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Cargo/CargoPlace.h"
#include "game/Contraband/Contraband.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Result/ResultTemplates.h"
#include "game/Vehicles/QueueEntry.h"
#include "game/Vehicles/Vehicle.h"
#include "engine/Platform/Backend.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/UI/Button.h"
#include "game/GameState/GameStateFixture.h"
#include "support/FixedStepBackend.h"

using engine::Ref;
using engine::SceneObject;

namespace {

// Frames of exactly a quarter second, so a one-second half of the fade is four frames.
struct QuarterSecondBackend : FixedStepBackend {
    QuarterSecondBackend() : FixedStepBackend(0.25f) {}
};

// A view with two stacked tabs: CloseView(false) would only pop a tab and leave it open.
class TabbedView : public BaseView {};

// A copy of what one row shows. The award's text and its visibility are kept apart because a
// hidden award may still hold text.
struct Row {
    std::string label, award;
    bool awardShown;
    engine::Color awardColor;
    bool greenMark;
};

// Opens the result screen over a hand-made record. SetUp provides what the screen reads besides
// the record: the loaded texts, the money per document check, a HUD view below it, and an
// inspected traveller with a vehicle. A test fills in result and places contraband first, then
// calls Open, because the screen is filled from the record at that point. The scene objects are
// held by Ref, which turns false once its object is destroyed; the fade and close tests rely on
// this.
class ResultView : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        engine::Screen::SetSize(1920, 1080);
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
        config->rewardPerDocumentCheck = 10;
        config->penaltyPerDocumentCheck = 5;
        // Opened before the result screen, so it is the view that must remain when everything
        // above it closes.
        hud = &SceneObject::Create("HUD").AddComponent<BaseView>();

        auto entry = std::make_shared<QueueEntry>();
        entry->isInit = true;
        entry->npcData = std::make_shared<NPCData>();
        entry->npcData->name = "Anna Berg";
        car = &SceneObject::Create("Car");
        auto& vehicle = car->AddComponent<Vehicle>();
        // A child of the car, so the placements made under it disappear together with the vehicle.
        holder = &SceneObject::Create("Contraband", car.get());
        vehicle.contrabandHolder = &holder->transform();
        entry->vehicleInstance = &vehicle;
        GameState::saveData().inspectedNpc = entry;
        result = std::make_shared<InspectionResult>();
        result->isInit = true;
        // A text key, not the text: the screen shows it as "Good". The unusual colour makes it
        // plain that the label took its colour from the record.
        result->rewardData.resultText = "res_Good";
        result->rewardData.resultTextColor = engine::Color{0.1f, 0.2f, 0.3f, 1};
    }
    void TearDown() override {
        LanguageController::Shutdown();
        GameStateFixture::TearDown();
    }

    InspectionResultView& Open() {
        SceneObject& root = engine::Instantiate(InspectionResultViewTemplate());
        view = root.GetComponent<InspectionResultView>();
        InitResultView(root, result);  // as the inspection screen fills it
        return *view;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    // The money is given, not worked out from the comparisons. A test that checks rows and total
    // together has to pass a sum that fits them.
    void Decide(InspectionDecision player, InspectionDecision correct, int money) {
        result->playerDecision = player;
        result->correctDecision = correct;
        result->moneyReward = money;
    }
    // isCorrect says whether the field itself is in order, playerCheck what the player marked. The
    // player judged the field rightly when the two are equal, so false with false is a good row.
    static std::shared_ptr<FieldComparison> Comp(const std::string& key, bool isCorrect, bool playerCheck) {
        auto comp = std::make_shared<FieldComparison>();
        comp->fieldName = key;
        comp->isCorrect = isCorrect;
        comp->playerCheck = playerCheck;
        return comp;
    }
    // A placement on the car (hidden ones included, as the vehicle keeps them) or at the cargo place.
    void Placement(const std::string& name, const std::string& placeKey, bool active = true,
                   SceneObject* parent = nullptr) {
        // Without a parent the piece goes on the car; the cargo place is passed in explicitly.
        SceneObject& object = SceneObject::Create(name, parent ? parent : holder.get());
        object.AddComponent<Contraband>().placementName = placeKey;
        object.SetActive(active);
    }
    // Reads the rows in child order, so an index here matches the order of the comparisons in the
    // record. The mark is recognised by its sprite, compared with the view's own green one.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (ResultViewField* f : view->fieldsHolder->GetComponentsInChildren<ResultViewField>())
            rows.push_back({f->label->text(), f->award->text(), f->award->sceneObject().activeSelf(),
                            f->award->color, f->checkImage->sprite == view->greenCheck});
        return rows;
    }
    static std::string Text(const Ref<engine::UI::Text>& t) { return t->text(); }

    QuarterSecondBackend backend;
    Ref<BaseView> hud;
    Ref<SceneObject> car;
    Ref<SceneObject> holder;
    std::shared_ptr<InspectionResult> result;
    Ref<InspectionResultView> view;
};

using D = InspectionDecision;

// --- Verdict -------------------------------------------------------------------------------------

struct VerdictCase {
    // What the player chose, then what would have been right. The flags below give the reasons,
    // and key is the text the pair must lead to.
    D player, correct;
    bool smuggler, contraband, docError, regulation;
    const char* key;
};

// The reasons are ranked: smuggler, contraband, document error, regulation. The second case sets
// the last three and gets the contraband text; the third sets document error and regulation and
// gets the document text. "Correct" in a key speaks of the traveller, not the player: turning back
// someone who should be let in gives res_TurnBack_Correct, since no reason applies.
TEST_F(ResultView, VerdictKeyFollowsTheDecisionAndTheFirstReasonThatApplies) {
    const VerdictCase cases[] = {
        {D::LetIn, D::LetIn, false, false, false, false, "res_LetIn_Correct"},
        {D::LetIn, D::Arrest, false, true, true, true, "res_LetIn_Contraband"},
        {D::LetIn, D::TurnBack, false, false, true, true, "res_LetIn_DocError"},
        {D::LetIn, D::TurnBack, false, false, false, true, "res_LetIn_Regulation"},
        {D::TurnBack, D::LetIn, false, false, false, false, "res_TurnBack_Correct"},
        {D::TurnBack, D::Arrest, false, true, false, false, "res_TurnBack_Contraband"},
        {D::TurnBack, D::TurnBack, false, false, true, false, "res_TurnBack_DocError"},
        {D::TurnBack, D::TurnBack, false, false, false, true, "res_TurnBack_Regulation"},
        {D::Arrest, D::Arrest, false, true, false, false, "res_Arrest_Contraband"},
        {D::Arrest, D::TurnBack, false, false, true, false, "res_Arrest_DocError"},
        {D::Arrest, D::TurnBack, false, false, false, true, "res_Arrest_Regulation"},
        {D::Arrest, D::LetIn, false, false, false, false, "res_Arrest_Correct"},
        {D::Arrest, D::Arrest, true, true, false, false, "res_SmugglerCorrect"},
        {D::LetIn, D::Arrest, true, true, false, false, "res_Smuggler_Wrong"},
    };
    // VerdictKey needs only the record, so no screen is opened. A key without a text comes back
    // from the controller in braces, which is how the second check notices a gap in the table.
    for (const VerdictCase& c : cases) {
        InspectionResult r;
        r.playerDecision = c.player;
        r.correctDecision = c.correct;
        r.isSmuggler = c.smuggler;
        r.hasContraband = c.contraband;
        r.hadDocumentErrors = c.docError;
        r.incompliantWithRegulation = c.regulation;
        EXPECT_EQ(InspectionResultView::VerdictKey(r), c.key);
        // Every verdict has a text in both tables.
        EXPECT_NE(LanguageController::GetString(c.key), std::string("{") + c.key + "}") << c.key;
    }
}

TEST_F(ResultView, VerdictNamesTheTravellerAndIsColouredByCorrectness) {
    Decide(D::TurnBack, D::TurnBack, 0);
    result->hadDocumentErrors = true;
    Open();
    EXPECT_EQ(Text(view->resultDescriptionText), LanguageController::GetStringFormat("res_TurnBack_DocError", "Anna Berg"));
    // The comparison above would also pass if the table's text had no place for the name, so the
    // name is looked for separately.
    EXPECT_NE(Text(view->resultDescriptionText).find("Anna Berg"), std::string::npos);
    EXPECT_EQ(view->resultDescriptionText->color, view->resultGreenColor);
}

TEST_F(ResultView, AWrongDecisionIsShownInTheRedColour) {
    // The same reason as in the test before, but the player let the traveller in. Both the wording
    // and the colour must follow the player's decision.
    Decide(D::LetIn, D::TurnBack, -200);
    result->hadDocumentErrors = true;
    Open();
    EXPECT_EQ(Text(view->resultDescriptionText), LanguageController::GetStringFormat("res_LetIn_DocError", "Anna Berg"));
    EXPECT_EQ(view->resultDescriptionText->color, view->resultRedColor);
}

// --- Rows and money ------------------------------------------------------------------------------

TEST_F(ResultView, CorrectLetInShowsEachRowsMoneyAndTheTotal) {
    // The total fits the rows: three fields judged rightly at 10 each, less 5 for the stamp, is
    // 25.
    Decide(D::LetIn, D::LetIn, 25);
    result->documentComparison = {Comp("Ins_Name", true, true), Comp("Ins_Country", true, true),
                                  Comp("Ins_Photo", false, false), Comp("Ins_Stamp", false, true)};
    Open();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].label, "Name");
    // The photo row is among these three. It was faulty and left unmarked, so it earns the reward
    // as well.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].award, "+$10");
        EXPECT_EQ(rows[i].awardColor, view->greenColor);
        EXPECT_TRUE(rows[i].awardShown);
    }
    // The stamp was faulty but marked as fine, so this row costs the penalty.
    EXPECT_EQ(rows[3].award, "-$5");
    EXPECT_EQ(rows[3].awardColor, view->redColor);
    // The mark is the player's, not the truth.
    EXPECT_TRUE(rows[0].greenMark);
    // The photo row pays although it carries the red cross: award and mark answer different
    // questions.
    EXPECT_FALSE(rows[2].greenMark);
    EXPECT_TRUE(rows[3].greenMark);
    EXPECT_EQ(Text(view->rewardText), "+$25");
    EXPECT_EQ(view->rewardText->color, view->greenColor);
    EXPECT_TRUE(view->documentsPanel->activeSelf());
    EXPECT_FALSE(view->contrabandPanel->activeSelf());
}

TEST_F(ResultView, AWrongDecisionShowsNoRowMoneyAndTheFlatPenalty) {
    // The name row was judged rightly and would earn money after a correct decision. After a wrong
    // one the awards stay hidden, and only the record's own sum is shown.
    Decide(D::TurnBack, D::LetIn, -200);
    result->documentComparison = {Comp("Ins_Name", true, true), Comp("Ins_Photo", true, false)};
    Open();
    for (const Row& row : Rows()) EXPECT_FALSE(row.awardShown);
    EXPECT_EQ(Text(view->rewardText), "-$200");
    EXPECT_EQ(view->rewardText->color, view->redColor);
}

// Zero takes the plus sign and the green colour; red begins below zero.
TEST_F(ResultView, AZeroPayoutIsPositiveAndGreen) {
    Decide(D::LetIn, D::LetIn, 0);
    Open();
    EXPECT_EQ(Text(view->rewardText), "+$0");
    EXPECT_EQ(view->rewardText->color, view->greenColor);
}

TEST_F(ResultView, CargoRowsFollowTheHeaderAfterTheDocumentAndRegulationRows) {
    Decide(D::LetIn, D::LetIn, 0);
    result->documentComparison = {Comp("Ins_Name", true, true)};
    result->regulationComparison = Comp("Ins_Regulation", true, true);
    result->cargoComparison = {Comp("cargo_a", true, true), Comp("cargo_b", false, true)};
    Open();
    std::vector<std::string> order;
    // Walks the direct children instead of using Rows(), because the header has no ResultViewField
    // and would be left out. It is recorded by its object name, and hidden children are skipped as
    // they take no place on screen.
    for (size_t i = 0; i < view->fieldsHolder->childCount(); ++i) {
        const SceneObject* child = view->fieldsHolder->GetChild(i);
        if (!child->activeSelf()) continue;
        const auto* row = child->GetComponent<ResultViewField>();
        order.push_back(row ? row->label->text() : child->name());
    }
    // The cargo keys have no entry in the table, so they appear in braces. That is enough to check
    // their position.
    EXPECT_EQ(order, (std::vector<std::string>{"Name", "Regulation of the day", "CargoHeader", "{cargo_a}", "{cargo_b}"}));
}

// A cleared mark can be the right one: the row's background, not the mark, tells right from wrong.
TEST_F(ResultView, RowsShowByTheirBackgroundWhetherTheMarkWasRight) {
    Decide(D::TurnBack, D::TurnBack, 10);
    result->documentComparison = {Comp("Ins_Name", false, false), Comp("Ins_Country", false, true)};
    Open();
    const auto rows = view->fieldsHolder->GetComponentsInChildren<ResultViewField>();
    ASSERT_EQ(rows.size(), 2u);
    // One pixel of each background is enough. Comparing green with red inside it, instead of with
    // a fixed colour, lets the shades change without breaking the test.
    const engine::Color right = rows[0]->background->sprite->texture->GetPixel(0, 0);
    const engine::Color wrong = rows[1]->background->sprite->texture->GetPixel(0, 0);
    EXPECT_EQ(rows[0]->checkImage->sprite, view->redCheck);  // the player's cross, rightly
    EXPECT_GT(right.g, right.r);
    EXPECT_GT(wrong.r, wrong.g);
}

TEST_F(ResultView, WithoutCargoTheCargoHeaderIsHidden) {
    Decide(D::LetIn, D::LetIn, 0);
    result->documentComparison = {Comp("Ins_Name", true, true)};
    Open();
    EXPECT_FALSE(view->cargoHeader->sceneObject().activeSelf());
}

TEST_F(ResultView, TierExperienceAndTitleComeFromTheRecordAndTheSave) {
    // The title shows the saved count as it stands, with nothing added: 7 gives "Inspection #7".
    GameState::saveData().finishedInspectionsCount = 7;
    Decide(D::LetIn, D::LetIn, 0);
    result->expReward = 12;
    Open();
    EXPECT_EQ(Text(view->label), "Inspection #7");
    EXPECT_EQ(Text(view->resultText), "Good");
    EXPECT_EQ(view->resultText->color, result->rewardData.resultTextColor);
    EXPECT_EQ(Text(view->expText), "+12 XP");
}

// --- Contraband ----------------------------------------------------------------------------------

TEST_F(ResultView, PartlyFoundContrabandListsTheMissedPlacesOnTheBigBackground) {
    // The crate lies under a separate cargo place and not on the car, so the list is only complete
    // if both are searched.
    SceneObject& unloading = SceneObject::Create("CargoPlace");
    unloading.AddComponent<CargoPlace>();
    Placement("Glovebox", "place_glovebox");
    Placement("Tyre", "place_tyre");
    Placement("Crate", "place_crate", true, &unloading);
    Placement("Boot", "place_boot");
    Decide(D::Arrest, D::Arrest, 100);
    // "Gone" is nowhere any more and is left out of the list.
    result->allContraband = {"Glovebox", "Tyre", "Gone", "Crate", "Boot"};
    // Three of the five are missed: Tyre, Gone and Crate. Gone has no placement in the scene, so
    // two places are listed, in the order of allContraband. It still counts in the total, which is
    // why the text reads 2/5.
    result->foundContraband = {"Glovebox", "Boot"};
    result->hasContraband = true;
    Open();
    EXPECT_FALSE(view->documentsPanel->activeSelf());
    EXPECT_TRUE(view->contrabandPanel->activeSelf());
    EXPECT_EQ(Text(view->contrabandText), "2/5");
    EXPECT_TRUE(view->contrabandPlaceText->sceneObject().activeSelf());
    // One heading line, then a line for each place. The tyre's key has no text and shows in
    // braces, while the crate's place is looked up in the table.
    EXPECT_EQ(Text(view->contrabandPlaceText),
              LanguageController::GetString("cmn_contrabandPlaces") + "\n{place_tyre}\n" +
                  LanguageController::GetString("place_crate") + "\n");
    // The list of places needs the larger panel; the test below expects the small one when nothing
    // was missed.
    EXPECT_EQ(view->panelBG->sprite, view->bigBG);
    EXPECT_EQ(view->contrabandIcon->sprite, view->redCheck);
}

TEST_F(ResultView, AllContrabandFoundHidesThePlacesOnTheSmallBackground) {
    Placement("Glovebox", "place_glovebox", false);  // a collected visible piece is hidden
    Decide(D::Arrest, D::Arrest, 100);
    // Found equals all, so no place is left to list and the icon turns green.
    result->allContraband = {"Glovebox"};
    result->foundContraband = {"Glovebox"};
    Open();
    EXPECT_EQ(Text(view->contrabandText), "1/1");
    EXPECT_EQ(view->contrabandIcon->sprite, view->greenCheck);  // not a cross beside a full count
    EXPECT_FALSE(view->contrabandPlaceText->sceneObject().activeSelf());
    EXPECT_EQ(view->panelBG->sprite, view->smallBG);
}

// --- Arrest fade ---------------------------------------------------------------------------------

TEST_F(ResultView, ArrestFadesToBlackRemovesTheVehicleAndFadesBack) {
    Decide(D::Arrest, D::Arrest, 100);
    // "x" has no placement in the scene. As it was found, its place is not needed.
    result->allContraband = {"x"};
    result->foundContraband = {"x"};
    Open();
    // The fade is already under way when the screen has been filled, before a single frame has
    // run.
    EXPECT_TRUE(view->fadeInProgress);
    std::vector<float> alphas;
    bool carGoneAtHalf = false;
    for (int i = 0; i < 9; ++i) {
        Frames(1);
        alphas.push_back(view->fadeImage->color.a);
        // The fourth frame is the one where the image is fully black, so the car must vanish there
        // and not be seen going.
        if (i == 3) carGoneAtHalf = !car;
    }
    // At 0.25 s a frame, a one-second half moves alpha by 0.25 each time: four frames up, four
    // down. The ninth shows that it stays at 0. Quarters are exact as floats, so comparing for
    // equality works.
    EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f}));
    EXPECT_TRUE(carGoneAtHalf);
    EXPECT_FALSE(view->fadeInProgress);
}

TEST_F(ResultView, TheFadeDarkensTheWorldBehindThePanelNotThePanel) {
    Open();
    const SceneObject& fade = view->fadeImage->sceneObject();
    const SceneObject& panel = view->panelBG->sceneObject();
    // Sibling indices can only be compared under the same parent, so this is checked first. The
    // lower index is drawn earlier and therefore lies behind.
    ASSERT_EQ(fade.parent(), panel.parent());
    EXPECT_LT(fade.GetSiblingIndex(), panel.GetSiblingIndex());
}

TEST_F(ResultView, OtherDecisionsDoNotFadeOrTouchTheVehicle) {
    Decide(D::LetIn, D::LetIn, 0);
    Open();
    EXPECT_FALSE(view->fadeInProgress);
    // Longer than the eight frames a whole fade takes, so a fade started by mistake would have
    // removed the car by now.
    Frames(10);
    EXPECT_TRUE(car);
    EXPECT_EQ(view->fadeImage->color.a, 0.0f);
}

TEST_F(ResultView, ClosingDuringTheFadeRemovesTheVehicleAtOnce) {
    Decide(D::Arrest, D::Arrest, 100);
    Open();
    // One frame in, the image is at a quarter and the car still stands. Closing must not leave it
    // there because the black moment was never reached.
    Frames(1);
    ASSERT_TRUE(car);
    view->CloseView(false);
    // After one more frame both references are empty: the vehicle and the screen are gone
    // together.
    Frames(1);
    EXPECT_FALSE(car);
    EXPECT_FALSE(view);
}

// --- Close ---------------------------------------------------------------------------------------

TEST_F(ResultView, ClosingLeavesOnlyTheHudAndClosesTheInspectionScreensTabs) {
    // Stands in for the inspection screen: a view with Car as its main tab and Cargo as the
    // second.
    engine::Template inspection("Inspection", [](SceneObject* parent) -> SceneObject& {
        SceneObject& root = SceneObject::Create("Inspection", parent);
        auto& screen = root.AddComponent<TabbedView>();
        screen.mainSubView = &SceneObject::Create("Car", &root).AddComponent<SubView>();
        SceneObject::Create("Cargo", &root).AddComponent<SubView>();
        return root;
    });
    auto* screen = engine::Instantiate(inspection).GetComponent<TabbedView>();
    // Opening the second tab puts it on top of the first. The stack then holds two, so a close
    // that only pops one tab would leave this view open.
    screen->ShowSubView(screen->SubViews()[1].get());
    ASSERT_EQ(screen->SubViewStackSize(), 2u);
    Decide(D::LetIn, D::LetIn, 0);
    Open();
    // The HUD, the inspection screen and the result screen.
    ASSERT_EQ(GameState::activeViews().size(), 3u);

    // Pressed through the button and not by calling the view, so the test also covers what the
    // template connected to it.
    for (auto* button : view->GetComponentsInChildren<engine::UI::Button>())
        if (button->name() == "ResultCloseButton") button->Press();
    // The single view left must be the HUD, and active, so the player is back at the game with no
    // screen over it.
    ASSERT_EQ(GameState::activeViews().size(), 1u);
    EXPECT_EQ(GameState::activeViews()[0].get(), hud.get());
    EXPECT_TRUE(hud->sceneObject().activeSelf());
}

}  // namespace
