#include "game/UI/Notifications/InGameNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/UI/Notifications/NotificationsTemplate.h"
#include "game/UI/Notifications/NotificationPanel.h"
#include "engine/Platform/Backend.h"
#include "engine/Core/Time.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UiBuilder.h"
#include "support/FixedStepBackend.h"

using namespace engine;

namespace {

// Frames of exactly a quarter second, so toast timings land on whole frames.
struct QuarterSecondBackend : FixedStepBackend {
    QuarterSecondBackend() : FixedStepBackend(0.25f) {}
};

// The toast canvas as the main scene has it, with timings that fit the quarter-second frames:
// open 0.5 s; close after 0.5 s, 0.5 s. A toast shown in frame F opens until F+2, waits until
// F+4 and is gone in F+6, the frame the next toast starts.
class Toasts : public testing::Test {
protected:
    static constexpr int FramesPerToast = 6;

    Toasts() {
        root = &Instantiate(NotificationsTemplate::Make());
        service = root->GetComponent<InGameNotifications>();
        panel = service->panel.get();
        panel->openTween.duration = 0.5f;
        panel->closeTween.delay = 0.5f;
        panel->closeTween.duration = 0.5f;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(backend);
    }
    std::string Shown() const { return panel->text->text(); }
    bool IconShown() const { return panel->moneyIcon->sceneObject().activeSelf(); }
    float PanelY() const { return panel->sceneObject().GetTransform<UI::RectTransform>()->anchoredPosition.y; }
    // The text on the panel at the end of each of the next n frames.
    std::vector<std::string> ShownPerFrame(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            out.push_back(Shown());
        }
        return out;
    }

    QuarterSecondBackend backend;
    SceneObject* root = nullptr;
    InGameNotifications* service = nullptr;
    NotificationPanel* panel = nullptr;
};

std::vector<std::string> Repeat(std::vector<std::pair<std::string, int>> runs) {
    std::vector<std::string> out;
    for (auto& [text, count] : runs) out.insert(out.end(), count, text);
    return out;
}

}  // namespace

TEST_F(Toasts, MessagesRaisedTogetherShowOneAtATimeInOrder) {
    InGameNotifications::ShowMessage("first", false);
    InGameNotifications::ShowMessage("second", false);
    InGameNotifications::ShowMessage("third", false);
    EXPECT_EQ(Shown(), "first");  // an idle service shows at once
    // The second starts in the frame the first one's close tween ends, and so on.
    // The third keeps its text on the hidden panel once its close tween is over.
    EXPECT_EQ(ShownPerFrame(3 * FramesPerToast),
              Repeat({{"first", FramesPerToast - 1}, {"second", FramesPerToast}, {"third", FramesPerToast + 1}}));
    EXPECT_FALSE(panel->closeTween.animInProgress());
    EXPECT_EQ(PanelY(), NotificationsTemplate::HiddenY);
}

TEST_F(Toasts, MessageRaisedWhileTheCloseTweenRunsWaitsForItsEnd) {
    InGameNotifications::ShowMessage("first", false);
    Frames(4);
    ASSERT_TRUE(panel->closeTween.animInProgress());
    InGameNotifications::ShowMessage("late", false);
    EXPECT_EQ(Shown(), "first");
    EXPECT_EQ(ShownPerFrame(2), (std::vector<std::string>{"first", "late"}));
}

TEST_F(Toasts, TheMoneyIconFollowsEachMessage) {
    InGameNotifications::ShowMessage("paid", true);
    EXPECT_TRUE(IconShown());
    InGameNotifications::ShowMessage("plain", false);
    Frames(FramesPerToast);
    EXPECT_EQ(Shown(), "plain");
    EXPECT_FALSE(IconShown());
}

TEST_F(Toasts, PanelComesIntoViewAndLeavesAgain) {
    InGameNotifications::ShowMessage("hello", false);
    Frames(2);  // open tween done
    EXPECT_EQ(PanelY(), NotificationsTemplate::ShownY);
    EXPECT_EQ(panel->canvasGroup->alpha, 1.0f);
    Frames(FramesPerToast - 2);
    EXPECT_EQ(PanelY(), NotificationsTemplate::HiddenY);
    EXPECT_EQ(panel->canvasGroup->alpha, 0.0f);
}

TEST_F(Toasts, OpeningAViewOverTheScreenDoesNotCutTheToast) {
    // A view opening deactivates the one below it; the toast canvas belongs to no view.
    SceneObject& hud = UI::UiBuilder::Canvas("HUD", 0).object();
    InGameNotifications::ShowMessage("first", false);
    InGameNotifications::ShowMessage("second", false);
    Frames(1);
    hud.SetActive(false);
    SceneObject& view = UI::UiBuilder::Canvas("ShopView", 10).object();
    Frames(FramesPerToast - 1);
    EXPECT_EQ(Shown(), "second");
    World::Destroy(&view);
    hud.SetActive(true);
    Frames(FramesPerToast);
    EXPECT_FALSE(panel->closeTween.animInProgress());
    EXPECT_EQ(PanelY(), NotificationsTemplate::HiddenY);
}

TEST_F(Toasts, TheToastCanvasIsARootDrawnAboveTheViews) {
    EXPECT_EQ(root->parent(), nullptr);
    auto* canvas = root->GetComponent<UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, NotificationsTemplate::SortingOrder);
    EXPECT_EQ(PanelY(), NotificationsTemplate::HiddenY);
    EXPECT_EQ(panel->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(panel->canvasGroup->blocksRaycasts);  // never takes a tap meant for the screen
}

TEST_F(Toasts, ASecondServiceRemovesItselfAndTheFirstKeepsServing) {
    SceneObject& second = Instantiate(NotificationsTemplate::Make());
    Ref<SceneObject> secondRef = &second;
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(InGameNotifications::Instance(), service);
    InGameNotifications::ShowMessage("still here", false);
    EXPECT_EQ(Shown(), "still here");
}

TEST(ToastsWithoutService, MessagesAreDroppedSilently) {
    InGameNotifications::ShowMessage("nobody listens", true);
    EXPECT_EQ(InGameNotifications::Instance(), nullptr);
    EXPECT_TRUE(World::Roots().empty());

    // A service gone with its scene counts as absent, not as a dangling registration.
    World::DestroyImmediate(&Instantiate(NotificationsTemplate::Make()));
    EXPECT_EQ(InGameNotifications::Instance(), nullptr);
    InGameNotifications::ShowMessage("after the scene", false);
    EXPECT_TRUE(World::Roots().empty());

    // The next scene's service registers in its place.
    SceneObject& next = Instantiate(NotificationsTemplate::Make());
    EXPECT_EQ(InGameNotifications::Instance(), next.GetComponent<InGameNotifications>());
}
