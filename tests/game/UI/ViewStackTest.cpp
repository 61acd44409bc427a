// The view stack, its tabs and the one-time hint panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameState/GameState.h"
#include "game/Tutorial/TutorialsList.h"
#include "game/UI/BaseView.h"
#include "game/UI/Tutorial/TutorialPanelView.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

using engine::SceneObject;
using engine::Template;

namespace {

// Counts how often the view is told that it is on top again. The count starts at zero and goes up
// by one per call, so a test can compare it with an exact number of returns.
class CountingView : public BaseView {
public:
    int backOnTop = 0;
    void BackOnTop() override { ++backOnTop; }
};

class CountingTab : public SubView {
public:
    // Must be set before the first Open or Close, since both write through it without a null
    // check. The fixture owns the vector.
    std::vector<std::string>* journal = nullptr;
    void Open() override {
        // The base call comes first, so the entry is written once the base has done its part. A
        // tab that is merely switched on again without Open leaves no entry, and the tests use
        // that to tell the two apart.
        SubView::Open();
        journal->push_back("Open " + name());
    }
    void Close() override {
        SubView::Close();
        journal->push_back("Close " + name());
    }
};

class ViewStack : public testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::Log::SetEchoToStderr(false);
        logSub = engine::Log::OnMessage().Subscribe([this](engine::LogType, const std::string& m) { log.push_back(m); });
    }

    // The HUD is created directly and not through a template, so its name stays plain while
    // instantiated views end in (Clone). Tests make it before their other views, which puts it at
    // the bottom of the stack.
    CountingView& MakeHud() {
        auto& hud = SceneObject::Create("HUD").AddComponent<CountingView>();
        return hud;
    }
    Template PlainView(const std::string& name, bool keepPrevious = false) {
        // Name and flag are captured by value because this function runs at instantiation, after
        // PlainView has returned.
        return Template(name, [name, keepPrevious](SceneObject* parent) -> SceneObject& {
            auto& root = SceneObject::Create(name, parent);
            root.AddComponent<CountingView>().keepPreviousView = keepPrevious;
            return root;
        });
    }
    // A view with three tabs; the first is the main one.
    Template TabbedView() {
        return Template("Tabs", [this](SceneObject* parent) -> SceneObject& {
            auto& root = SceneObject::Create("Tabs", parent);
            auto& view = root.AddComponent<CountingView>();
            for (const char* name : {"T1", "T2", "T3"}) {
                auto& tab = SceneObject::Create(name, &root).AddComponent<CountingTab>();
                tab.journal = &journal;
                if (!view.mainSubView) view.mainSubView = &tab;
            }
            return root;
        });
    }
    // The cast is unchecked. It holds for views built by TabbedView, whose tabs are CountingTab,
    // with i from 0 to 2. The order is that of creation, so 0 is T1.
    CountingTab* Tab(BaseView& view, size_t i) { return static_cast<CountingTab*>(view.SubViews()[i].get()); }
    // Carries out the pending destroys. Closing a view leaves its object in place until then, so a
    // test that expects the object to be gone has to call this first.
    void EndFrame() { engine::World::ProcessDestroys(); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        // A null entry becomes the text null, so a dead view on the stack shows up in the
        // comparison instead of being dereferenced.
        for (auto& v : GameState::activeViews()) names.push_back(v ? v->sceneObject().name() : "null");
        return names;
    }
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    std::vector<std::string> journal;
    std::vector<std::string> log;
    // Declared after log, so it is destroyed before the vector its handler writes to.
    engine::Subscription logSub;
};

TEST_F(ViewStack, AViewOverTheHudHidesItAndClosingBringsItBackOnce) {
    auto& hud = MakeHud();
    std::vector<BaseView*> activated, closed;
    // Subscribed after the HUD exists, so the HUD's first activation is not in the list. What
    // remains is the popup when it opens and the HUD when it returns.
    auto a = BaseView::OnViewActivated().Subscribe([&](BaseView* v) { activated.push_back(v); });
    auto c = BaseView::OnViewClosed().Subscribe([&](BaseView* v) { closed.push_back(v); });

    auto* popup = engine::Instantiate<CountingView>(PlainView("Popup"));
    EXPECT_FALSE(hud.sceneObject().activeSelf());
    EXPECT_EQ(BaseView::Top(), popup);
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD", "Popup(Clone)"}));
    EXPECT_TRUE(BaseView::ViewAlreadyOnStack(&hud));

    // False closes one step: a tab while more than one is stacked, otherwise the view itself. The
    // popup has no tabs, so it leaves the stack with this call.
    popup->CloseView(false);
    EXPECT_TRUE(hud.sceneObject().activeSelf());
    EXPECT_EQ(hud.backOnTop, 1);
    EXPECT_EQ(BaseView::Top(), &hud);
    EXPECT_EQ(activated, (std::vector<BaseView*>{popup, &hud}));
    EXPECT_EQ(closed, (std::vector<BaseView*>{popup}));
    EXPECT_TRUE(Logged("Closing view: Popup(Clone)"));
    EndFrame();
    EXPECT_EQ(engine::World::FindObject("Popup(Clone)"), nullptr);
}

TEST_F(ViewStack, KeepPreviousViewLeavesTheViewBelowVisible) {
    auto& hud = MakeHud();
    engine::Instantiate(PlainView("Overlay", true));
    EXPECT_TRUE(hud.sceneObject().activeSelf());
}

TEST_F(ViewStack, ClosingTheLowerOfTwoViewsLeavesTheTopAlone) {
    auto& hud = MakeHud();
    auto* lower = engine::Instantiate<CountingView>(PlainView("Lower"));
    auto* upper = engine::Instantiate<CountingView>(PlainView("Upper"));
    std::vector<BaseView*> activated;
    auto a = BaseView::OnViewActivated().Subscribe([&](BaseView* v) { activated.push_back(v); });

    lower->CloseView(false);
    EXPECT_EQ(BaseView::Top(), upper);
    EXPECT_TRUE(upper->sceneObject().activeSelf());
    EXPECT_FALSE(hud.sceneObject().activeSelf());
    // Neither counter can go down, so a sum of zero means that neither view was told it came back
    // on top.
    EXPECT_EQ(hud.backOnTop + upper->backOnTop, 0);
    EXPECT_TRUE(activated.empty());
    EndFrame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD", "Upper(Clone)"}));
}

TEST_F(ViewStack, ClosingTheLastViewAnnouncesAnEmptyStack) {
    auto& hud = MakeHud();
    std::vector<BaseView*> activated;
    auto a = BaseView::OnViewActivated().Subscribe([&](BaseView* v) { activated.push_back(v); });
    hud.CloseView(false);
    // With nothing left to activate, the event is still raised once and carries null, so
    // subscribers have to accept a null view.
    EXPECT_EQ(activated, (std::vector<BaseView*>{nullptr}));
    EXPECT_EQ(BaseView::Top(), nullptr);
}

TEST_F(ViewStack, ClosingTwiceInOneFrameDoesNotDisturbTheRest) {
    auto& hud = MakeHud();
    auto* popup = engine::Instantiate<CountingView>(PlainView("Popup"));
    auto* second = engine::Instantiate<CountingView>(PlainView("Second"));
    second->CloseView(false);
    // The object still exists, because its destroy waits for the end of the frame. If this second
    // call popped the stack again, popup would close as well and the HUD would count a return.
    second->CloseView(false);
    EXPECT_EQ(BaseView::Top(), popup);
    EXPECT_EQ(popup->backOnTop, 1);
    EXPECT_EQ(hud.backOnTop, 0);
}

TEST_F(ViewStack, CloseViewPopsTabsUntilOneIsLeftThenClosesWithoutClosingIt) {
    MakeHud();
    auto* view = engine::Instantiate<CountingView>(TabbedView());
    view->ShowSubView(Tab(*view, 1));
    view->ShowSubView(Tab(*view, 2));
    // T1 is opened as the main tab during instantiation, before the two explicit calls, hence
    // three entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"Open T1", "Open T2", "Open T3"}));
    EXPECT_EQ(view->SubViewStackSize(), 3u);
    journal.clear();

    view->CloseView(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Close T3"}));
    EXPECT_TRUE(Tab(*view, 1)->sceneObject().activeSelf());  // reactivated without Open
    EXPECT_TRUE(Logged("Closing sub view: T3"));
    // One tab goes per call while more than one is stacked: three become two, then one. The tab
    // beneath is switched on without Open, so the journal gains a Close entry and nothing else.
    view->CloseView(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Close T3", "Close T2"}));
    EXPECT_TRUE(Tab(*view, 0)->sceneObject().activeSelf());
    EXPECT_EQ(BaseView::Top(), view);

    // T1 is the last tab, so this call closes the view itself. T1 gets no Close, and the journal
    // stays at two entries.
    view->CloseView(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Close T3", "Close T2"}));
    EXPECT_NE(BaseView::Top(), view);
}

TEST_F(ViewStack, CloseAllClosesEveryStackedTabLastFirst) {
    MakeHud();
    auto* view = engine::Instantiate<CountingView>(TabbedView());
    // Tabs are shown out of index order, giving the stack T1, T3, T2. The closing order T2, T3, T1
    // can therefore come from the stack but not from the list of tabs.
    view->ShowSubView(Tab(*view, 2));
    view->ShowSubView(Tab(*view, 1));
    journal.clear();
    view->CloseView(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Close T2", "Close T3", "Close T1"}));
    EXPECT_FALSE(BaseView::ViewAlreadyOnStack(view));
}

TEST_F(ViewStack, ShowSubViewHidesTheOthersAndWarnsAboutAStranger) {
    MakeHud();
    auto* view = engine::Instantiate<CountingView>(TabbedView());
    EXPECT_TRUE(Tab(*view, 0)->sceneObject().activeSelf());
    EXPECT_FALSE(Tab(*view, 1)->sceneObject().activeSelf());
    EXPECT_EQ(Tab(*view, 2)->baseView.get(), view);

    auto& stranger = SceneObject::Create("Stranger").AddComponent<CountingTab>();
    stranger.journal = &journal;
    view->ShowSubView(&stranger);
    EXPECT_TRUE(Logged("There is no subview Stranger in Tabs(Clone)"));
    // The unknown tab hides the three known ones, T1 included, yet is not pushed: the stack still
    // holds the single entry from the opening.
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Tab(*view, i)->sceneObject().activeSelf());
    EXPECT_EQ(view->SubViewStackSize(), 1u);
}

TEST_F(ViewStack, AViewWithoutAMainTabHasNoTabStack) {
    MakeHud();
    auto* view = engine::Instantiate<CountingView>(PlainView("Plain"));
    EXPECT_FALSE(view->HasSubViewStack());
}

struct AspectCase {
    int width, height;
    float expectedMatch;
};

class ViewAspect : public ViewStack, public testing::WithParamInterface<AspectCase> {};

TEST_P(ViewAspect, NarrowScreensScaleByWidth) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    Template scaled("Scaled", [](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("Scaled", parent);
        // Starts at 0.5, so a case that expects 0.5 shows the value left alone and one that
        // expects 0 shows it changed.
        root.AddComponent<engine::UI::CanvasScaler>().matchWidthOrHeight = 0.5f;
        root.AddComponent<CountingView>();
        return root;
    });
    auto& object = engine::Instantiate(scaled);
    EXPECT_FLOAT_EQ(object.GetComponent<engine::UI::CanvasScaler>()->matchWidthOrHeight, GetParam().expectedMatch);
}

// The limit is 1920 to 1080, about 1.778. 1024 by 768 is 1.333 and gets 0, and 1919 by 1080 is
// 1.7769, one pixel short, and gets 0 too. The exact ratio and the wider 2340 by 1080 keep 0.5.
INSTANTIATE_TEST_SUITE_P(Screens, ViewAspect,
                         testing::Values(AspectCase{1024, 768, 0.0f}, AspectCase{1920, 1080, 0.5f},
                                         AspectCase{2340, 1080, 0.5f}, AspectCase{1919, 1080, 0.0f}));

// ---- The one-time hint panel ----

class HintPanel : public ViewStack {
protected:
    void SetUp() override {
        // gtest runs just the most derived SetUp, so without this call the log would not be
        // captured and the screen size would not be set.
        ViewStack::SetUp();
        tutorial = std::make_shared<TutorialsList>();
        // Three sequences make 0 to 2 the running tutorial and 3 the first index past its end. The
        // tests set tutorialSequenceIndex on either side of that limit.
        tutorial->sequences.resize(3);
    }
    Template Panel() {
        return Template("Hint", [](SceneObject* parent) -> SceneObject& {
            using engine::UI::RectTransform;
            auto& root = SceneObject::Create<RectTransform>(std::string("Hint"), parent);
            auto& panel = root.AddComponent<TutorialPanelView>();
            auto& header = SceneObject::Create<RectTransform>("Header", &root);
            auto& headerLabel = SceneObject::Create<RectTransform>("HeaderLabel", &header);
            headerLabel.GetTransform<RectTransform>()->sizeDelta = {400, 40};
            auto& body = SceneObject::Create<RectTransform>("Body", &root);
            body.GetTransform<RectTransform>()->sizeDelta = {400, 100};
            // Neither value is zero, so the layout tests can tell that x stays 7 while y is
            // replaced.
            body.GetTransform<RectTransform>()->anchoredPosition = {7, 55};
            auto& button = SceneObject::Create<RectTransform>("Close", &root);
            button.GetTransform<RectTransform>()->sizeDelta = {200, 60};
            panel.keepPreviousView = true;
            panel.panelHeader = &header;
            panel.headerText = &headerLabel.AddComponent<engine::UI::Text>();
            panel.contentText = &body.AddComponent<engine::UI::Text>();
            panel.panelRect = root.GetTransform<RectTransform>();
            panel.buttonRect = button.GetTransform<RectTransform>();
            return root;
        });
    }
    Template HintedView() {
        return Template("Shop", [this](SceneObject* parent) -> SceneObject& {
            auto& root = SceneObject::Create("Shop", parent);
            auto& view = root.AddComponent<CountingView>();
            // Read from the fixture when the template is instantiated, so a test has to change
            // tutorial or headerKey before that point.
            view.tutorialsList = tutorial;
            view.tutorialView = Panel();
            view.tutorialHeaderText = headerKey;
            view.tutorialContentText = "hint_shop";
            return root;
        });
    }
    std::shared_ptr<TutorialsList> tutorial;
    std::string headerKey = "hint_shop_header";
};

TEST_F(HintPanel, FirstOpeningAfterTheTutorialShowsTheHintOnceAndRecordsTheName) {
    MakeHud();
    GameState::saveData().tutorialSequenceIndex = 3;
    auto* shop = engine::Instantiate<CountingView>(HintedView());
    ASSERT_NE(dynamic_cast<TutorialPanelView*>(BaseView::Top()), nullptr);
    EXPECT_TRUE(shop->sceneObject().activeSelf());  // the panel keeps the view below visible
    // The name is recorded with its (Clone) suffix. A later instance of the same template gets the
    // same name, which is how the second opening is recognised.
    EXPECT_EQ(GameState::saveData().showedTutorialViews, (std::vector<std::string>{"Shop(Clone)"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD", "Shop(Clone)", "Hint(Clone)"}));

    BaseView::Top()->CloseView(false);
    shop->CloseView(false);
    EndFrame();
    engine::Instantiate(HintedView());
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD", "Shop(Clone)"}));
    EXPECT_EQ(GameState::saveData().showedTutorialViews.size(), 1u);
}

TEST_F(HintPanel, DuringTheTutorialNoHintIsShownOrRecorded) {
    MakeHud();
    // 2 is the last of the three sequences, so the tutorial still counts as running. Nothing is
    // recorded either, which leaves the hint available for a later opening.
    GameState::saveData().tutorialSequenceIndex = 2;
    engine::Instantiate(HintedView());
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD", "Shop(Clone)"}));
    EXPECT_TRUE(GameState::saveData().showedTutorialViews.empty());
}

TEST_F(HintPanel, WithoutATutorialListThereIsNoHint) {
    MakeHud();
    // 99 lies past the end of the three sequences, so the missing list is the one reason left for
    // showing no hint.
    GameState::saveData().tutorialSequenceIndex = 99;
    tutorial.reset();
    engine::Instantiate(HintedView());
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(HintPanel, HeaderShownPushesTheBodyDownAndAddsToTheHeight) {
    MakeHud();
    GameState::saveData().tutorialSequenceIndex = 3;
    engine::Instantiate(HintedView());
    auto* panel = dynamic_cast<TutorialPanelView*>(BaseView::Top());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->panelHeader->activeSelf());
    // This fixture loads no localization, so the label is expected to hold this placeholder and
    // not a translated text.
    EXPECT_EQ(panel->headerText->text(), "{NOT_INITIALIZED}");
    auto* body = panel->contentText->sceneObject().GetTransform<engine::UI::RectTransform>();
    // The body moves down by the label's height of 40, and down is negative. The old 55 is
    // replaced, not added to.
    EXPECT_FLOAT_EQ(body->anchoredPosition.y, -40);
    EXPECT_FLOAT_EQ(body->anchoredPosition.x, 7);
    // The text's preferred height at the body's width of 400, plus 60 for the button and 40 for
    // the header label. The body's own height of 100 does not enter the sum.
    float expected = panel->contentText->PreferredHeightAt(400) + 60 + 40;
    EXPECT_FLOAT_EQ(panel->panelRect->size().y, expected);
}

TEST_F(HintPanel, EmptyHeaderKeyHidesTheHeaderAndPutsTheBodyAtTheTop) {
    MakeHud();
    GameState::saveData().tutorialSequenceIndex = 3;
    headerKey = "";
    engine::Instantiate(HintedView());
    auto* panel = dynamic_cast<TutorialPanelView*>(BaseView::Top());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->panelHeader->activeSelf());
    auto* body = panel->contentText->sceneObject().GetTransform<engine::UI::RectTransform>();
    // With the header hidden its 40 drops out twice: the body starts at 0, and the panel is as
    // high as the text plus the button's 60.
    EXPECT_FLOAT_EQ(body->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(panel->panelRect->size().y, panel->contentText->PreferredHeightAt(400) + 60);
}

}  // namespace

#include "game/UI/ButtonShowView.h"
#include "engine/UI/Button.h"

namespace {

TEST_F(ViewStack, AShowViewButtonOpensItsViewAtTheSceneRoot) {
    MakeHud();
    engine::Template hud("Bar", [this](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("Bar", parent);
        auto& button = SceneObject::Create("Open", &root);
        button.AddComponent<engine::UI::Button>();
        // The button holds the template itself, so no shop exists until Press instantiates it.
        button.AddComponent<ButtonShowView>().view = PlainView("Shop");
        return root;
    });
    auto& bar = engine::Instantiate(hud);
    bar.FindChild("Open")->GetComponent<engine::UI::Button>()->Press();
    BaseView* top = BaseView::Top();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->sceneObject().name(), "Shop(Clone)");
    // A null parent shows that the new view was not placed under the button or the bar, where it
    // would share their active state.
    EXPECT_EQ(top->sceneObject().parent(), nullptr);
}

}  // namespace
