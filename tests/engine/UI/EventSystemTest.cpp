/*
 * Feeds pointer frames to an EventSystem and checks which objects get which events, and in what
 * order. Box places an image, which makes an object hittable, and a Recorder, which handles the
 * events and appends them to the log shared by the fixture. Press, Hold and Release each pass one
 * frame to Process, and the tests then compare the log. The event system remembers the press
 * between frames, so the calls must follow the order of a real gesture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/UiBuilder.h"

namespace engine::UI {
namespace {

// Writes every pointer event it receives into a shared log as "<object>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The log is borrowed, not owned, and must outlive the recorder.
    explicit Recorder(std::vector<std::string>* log) : log(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    void Write(const char* what) { log->push_back(name() + ":" + what); }
    std::vector<std::string>* log;
};

class EventSystemTest : public testing::Test {
protected:
    void SetUp() override {
        // A fixed screen size keeps the pixel positions in the tests independent of what ran
        // before.
        Screen::SetSize(800, 600);
        events = UiBuilder::EventSystem().GetComponent<EventSystem>();
        canvas = std::make_unique<UiBuilder>(UiBuilder::Canvas("Canvas"));
    }

    // A 100 x 100 image with its bottom-left corner at (x, y) on the canvas, recording events.
    SceneObject& Box(const std::string& name, float x, float y, const UiBuilder& parent) {
        UiBuilder box = parent.Child(name);
        box.At({0, 0}, {x, y}, {100, 100}).Image(nullptr);
        box.Add<Recorder>(&log);
        return box.object();
    }
    SceneObject& Box(const std::string& name, float x, float y) { return Box(name, x, y, *canvas); }

    void Tap(glm::vec2 p) {
        // The three flags are pressed in this frame, held, and released in this frame. A tap is
        // therefore two frames at one position.
        events->Process({p, true, true, false});
        events->Process({p, false, false, true});
    }
    void Press(glm::vec2 p) { events->Process({p, true, true, false}); }
    void Hold(glm::vec2 p) { events->Process({p, false, true, false}); }
    void Release(glm::vec2 p) { events->Process({p, false, false, true}); }

    EventSystem* events = nullptr;
    std::unique_ptr<UiBuilder> canvas;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, PressAndReleaseOnOneElementClicksIt) {
    Box("A", 0, 0);
    Tap({50, 50});
    EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, TopmostRaycastTargetTakesThePointer) {
    struct Case {
        const char* what;
        // Changes one thing about the overlapping boxes before the press. The box on top comes
        // first.
        void (*change)(SceneObject& top, SceneObject& under);
        const char* expected;
    };
    const Case cases[] = {
        {"later in the hierarchy is on top", [](SceneObject&, SceneObject&) {}, "B:down"},
        {"raycastTarget off passes through",
         [](SceneObject& top, SceneObject&) { top.GetComponent<Image>()->raycastTarget = false; }, "A:down"},
        {"inactive object is ignored", [](SceneObject& top, SceneObject&) { top.SetActive(false); }, "A:down"},
        {"disabled graphic is ignored",
         [](SceneObject& top, SceneObject&) { top.GetComponent<Image>()->SetEnabled(false); }, "A:down"},
        {"group that does not block raycasts",
         [](SceneObject& top, SceneObject&) { top.AddComponent<CanvasGroup>().blocksRaycasts = false; }, "A:down"},
        {"group that blocks with alpha 0 still blocks",
         [](SceneObject& top, SceneObject&) { top.AddComponent<CanvasGroup>().alpha = 0.0f; }, "B:down"},
    };
    for (const Case& c : cases) {
        log.clear();
        UiBuilder root = canvas->Child(c.what);
        root.Stretch();
        SceneObject& a = Box("A", 0, 0, root);
        // A covers 0 to 100 and B covers 50 to 150 on both axes, so the pointer at (75, 75) lies
        // over both.
        SceneObject& b = Box("B", 50, 50, root);
        c.change(b, a);
        Press({75, 75});
        Release({75, 75});
        ASSERT_FALSE(log.empty()) << c.what;
        // The first entry names the box that took the press.
        EXPECT_EQ(log.front(), c.expected) << c.what;
        // Hides this case's boxes, which would otherwise still lie under the pointer in the next
        // case.
        root.object().SetActive(false);
    }
}

TEST_F(EventSystemTest, HigherSortingOrderWinsOverHierarchyOrder) {
    // The canvas with order 5 is drawn in front, so its box wins although the other one was
    // created later.
    UiBuilder front = UiBuilder::Canvas("Front", 5);
    Box("A", 0, 0, front);
    Box("B", 0, 0);  // on the first canvas (order 0), later in the hierarchy
    Press({50, 50});
    EXPECT_EQ(log, (Log{"A:down"}));
}

TEST_F(EventSystemTest, ReleaseOverAnotherElementGivesNoClick) {
    Box("A", 0, 0);
    Box("B", 200, 0);
    // A drag threshold larger than the move keeps this a plain press.
    events->dragThreshold = 1000.0f;
    Press({50, 50});
    Hold({250, 50});
    Release({250, 50});
    // The release goes to A, which took the press, and not to B under the pointer. A click needs
    // both on the same element.
    EXPECT_EQ(log, (Log{"A:down", "A:up"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlingAncestor) {
    SceneObject& a = Box("A", 0, 0);
    // The label fills the box and is hit first, but it has no handlers, so its parent gets all
    // three events.
    UiBuilder label(SceneObject::Create<RectTransform>("Label", &a));
    label.Stretch().Image(nullptr);
    Tap({50, 50});
    EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    Box("A", 0, 0);
    events->dragThreshold = 10.0f;
    Press({20, 20});
    Hold({25, 20});  // 5 px: still a press
    EXPECT_EQ(log, (Log{"A:down"}));
    // The distance counts from the press at x = 20, not from the last frame, which was only 7 px
    // away. Beginning and first move arrive in the same frame.
    Hold({32, 20});  // 12 px: the drag begins and moves
    Hold({40, 20});
    Release({40, 20});
    // The click still comes, because the object being dragged is also the one that was pressed.
    // The end of the drag follows it.
    EXPECT_EQ(log, (Log{"A:down", "A:begin", "A:drag", "A:drag", "A:up", "A:click", "A:end"}));
}

TEST_F(EventSystemTest, DraggingAnotherObjectCancelsThePress) {
    // The panel handles drags; the button on it only presses and clicks.
    UiBuilder panel = canvas->Child("Panel");
    panel.At({0, 0}, {0, 0}, {400, 400}).Image(nullptr);
    panel.Add<Recorder>(&log);
    UiBuilder button = panel.Child("Button");
    button.At({0, 0}, {0, 0}, {100, 100}).Image(nullptr).Button();
    int clicks = 0;
    button.Get<Button>().AddListener([&] { ++clicks; });
    // Only the panel records; drag events reach it through the button's ancestors.
    Press({50, 50});
    // The button cannot be dragged, so the drag goes to the panel. Handing it to another object
    // than the pressed one cancels the press, and the release gives no click although it is still
    // over the button.
    Hold({80, 50});
    Release({80, 50});
    EXPECT_EQ(clicks, 0);
    // There is no "down" from the panel, since the button handled the press itself.
    EXPECT_EQ(log, (Log{"Panel:begin", "Panel:drag", "Panel:end"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    UiBuilder button = canvas->Child("Button");
    int clicks = 0;
    button.At({0, 0}, {0, 0}, {100, 100}).Image(nullptr).Button([&] { ++clicks; });
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);

    button.Get<Button>().SetInteractable(false);
    Tap({50, 50});
    // Press refuses as well, so code that calls it directly cannot get round a disabled button.
    button.Get<Button>().Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Get<Button>().CanPress());

    button.Get<Button>().SetInteractable(true);
    // The button itself is enabled again, so the group on the canvas alone is what stops the
    // click.
    canvas->Group(1.0f, false, true);  // a group above forbids interaction
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Get<Button>().CanPress());
}

TEST_F(EventSystemTest, PointerOverUiFollowsTheEnginePointer) {
    Box("A", 0, 0);
    InputRecord record;
    record.mousePosition = {50, 50};
    Input::SetFrame(record);
    // The answer comes from the Input frame, so no call to Process is needed first.
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    record.mousePosition = {500, 500};
    Input::SetFrame(record);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // The pointer goes back over the box first, so that the false result can only come from the
    // disabled event system.
    record.mousePosition = {50, 50};
    Input::SetFrame(record);
    events->SetEnabled(false);  // no event system, no UI hits
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

}  // namespace
}  // namespace engine::UI
