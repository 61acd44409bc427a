// The lifecycle order, pinned with a component that records its callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Context.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"

using namespace engine;

namespace {

// The calls of every Recorder in the current test, kept in the test's engine context.
struct Journal {
    std::vector<std::string> calls;
};
// Returned by reference, because Note appends to the list and Take empties it in place.
std::vector<std::string>& JournalCalls() { return Context::Current().Get<Journal>().calls; }

// Writes "tag.Hook" to the journal for every callback it overrides, so a test can compare whole
// sequences. The counters serve tests that care about how often, not when. Subclasses that
// override a hook call the Recorder version too, or the call would be missing from the journal.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag, int order = 0) : tag(std::move(tag)), order(order) {}
    int ExecutionOrder() const override { return order; }
    std::string tag;
    int order;
    int starts = 0;
    int updates = 0;

protected:
    void Note(const std::string& what) { JournalCalls().push_back(tag + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        ++starts;
        Note("Start");
    }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause1" : "Pause0"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

class Lifecycle : public testing::Test {
protected:
    // The engine's class is written with its namespace because this method hides the name Frame
    // inside the fixture.
    void Frame() { engine::Frame::Run(backend); }
    // Hands over the journal and leaves it empty, so a check sees only the calls since the last
    // Take. Tests also call it just to discard the setup calls.
    std::vector<std::string> Take() { return std::exchange(JournalCalls(), {}); }

    HeadlessBackend backend;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(Lifecycle, RuntimeAddWakesAtOnceAndStartsBeforeFirstUpdate) {
    auto& o = SceneObject::Create("o");
    o.AddComponent<Recorder>("a");
    // Outside a scene builder or BuildScope a component wakes inside AddComponent, before the call
    // returns. Start waits for the next frame.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, EveryAwakeOfASceneRunsBeforeAnyStartAndFieldsSetByTheBuilderAreSeen) {
    std::string seenInAwake;
    class Reads : public Recorder {
    public:
        using Recorder::Recorder;
        std::string field = "unset";
        // Awake writes through this pointer, so the builder must set it before the scene wakes.
        std::string* out = nullptr;
        void Awake() override {
            Recorder::Awake();
            *out = field;
        }
    };
    SceneManager::RegisterScene("S", [&] {
        auto& root = SceneObject::Create("root");
        auto& r = root.AddComponent<Reads>("a");
        r.out = &seenInAwake;
        // AddComponent has already returned here, yet Awake must see this value, so waking has to
        // wait until the builder is done.
        r.field = "set by builder";
        auto& child = SceneObject::Create("child", &root);
        child.AddComponent<Recorder>("b");
    });
    SceneManager::LoadScene("S");
    Frame();  // activation happens at the end of this frame
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(seenInAwake, "set by builder");
    Frame();
    // Both Starts come before the first Update, and both Updates before the first LateUpdate.
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, ExecutionOrderSortsAwakeAndUpdateLowerFirst) {
    {
        // Holds back Awake until the scope closes, so the three can be sorted together. Without it
        // they would wake one by one as added: late, plain, early.
        World::BuildScope build;
        auto& o = SceneObject::Create("o");
        o.AddComponent<Recorder>("late", 100);
        o.AddComponent<Recorder>("plain", 0);
        o.AddComponent<Recorder>("early", -100);
    }
    // Awake and OnEnable run as a pair for one component before the next one wakes, not as two
    // passes over them.
    EXPECT_EQ(Take(), (Calls{"early.Awake", "early.OnEnable", "plain.Awake", "plain.OnEnable", "late.Awake",
                             "late.OnEnable"}));
    // The first frame also contains the Starts, so it is run and discarded.
    Frame();
    Take();
    Frame();
    EXPECT_EQ(Take(), (Calls{"early.Update", "plain.Update", "late.Update", "early.LateUpdate", "plain.LateUpdate",
                             "late.LateUpdate"}));
}

// The world keeps its update order between frames; every change that moves a component in that
// order must show in the next frame.
TEST_F(Lifecycle, UpdateOrderFollowsHierarchyChangesBetweenFrames) {
    auto& a = SceneObject::Create("a");
    auto& b = SceneObject::Create("b");
    auto& holder = SceneObject::Create("holder");
    a.AddComponent<Recorder>("a");
    b.AddComponent<Recorder>("b");
    Frame();
    Take();
    // Runs one frame and keeps its Update calls. The dot in ".Update" matters: without it
    // "a.LateUpdate" would match as well.
    auto updates = [&] {
        Frame();
        Calls out;
        for (auto& call : Take())
            if (call.ends_with(".Update")) out.push_back(call);
        return out;
    };
    EXPECT_EQ(updates(), (Calls{"a.Update", "b.Update"}));
    // The roots are now b, a, holder, and objects with equal execution order update in hierarchy
    // order.
    b.SetAsFirstSibling();
    EXPECT_EQ(updates(), (Calls{"b.Update", "a.Update"}));
    b.SetParent(&holder);  // now after a, the last root's child
    EXPECT_EQ(updates(), (Calls{"a.Update", "b.Update"}));
    // It sits on the last root, but its order of -1 puts it ahead of the components with 0.
    auto& early = holder.AddComponent<Recorder>("early", -1);
    Frame();  // its Start
    Take();
    EXPECT_EQ(updates(), (Calls{"early.Update", "a.Update", "b.Update"}));
    early.SetEnabled(false);
    a.SetActive(false);
    // Disabling a component and deactivating an object both take it out of the next frame, which
    // leaves b.
    EXPECT_EQ(updates(), (Calls{"b.Update"}));
    // Destroyed on the spot, so the reference b must not be used from here on.
    World::DestroyImmediate(&b);
    a.SetActive(true);
    EXPECT_EQ(updates(), (Calls{"a.Update"}));
}

TEST_F(Lifecycle, StartRunsOnceEvenAcrossDisableAndEnable) {
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>("a");
    Frame();
    r.SetEnabled(false);
    Frame();
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(r.starts, 1);
    // Three frames ran and the component was disabled in the second.
    EXPECT_EQ(r.updates, 2);
}

TEST_F(Lifecycle, ParentActivationDrivesChildrenEnableAndDisable) {
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent);
    child.AddComponent<Recorder>("c");
    Take();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag does not change when its parent is switched off; what changes is the
    // combined state up the tree, and that drives OnDisable and OnEnable. Awake is not repeated.
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenFirstActivated) {
    auto& parent = SceneObject::Create("parent");
    // Done before the child exists, so the component is added in an inactive branch and does not
    // wake.
    parent.SetActive(false);
    auto& child = SceneObject::Create("child", &parent);
    auto& r = child.AddComponent<Recorder>("c");
    Frame();
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    // Activating the parent wakes the component within the call, without waiting for a frame.
    // Start follows in the next one.
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    Frame();
    EXPECT_EQ(r.starts, 1);
}

TEST_F(Lifecycle, OnlyActiveEnabledComponentsUpdate) {
    auto& on = SceneObject::Create("on");
    auto& a = on.AddComponent<Recorder>("a");
    auto& disabled = on.AddComponent<Recorder>("b");
    // It has already woken in AddComponent, but Start is held back until a frame finds it enabled,
    // so starts stays 0.
    disabled.SetEnabled(false);
    auto& off = SceneObject::Create("off");
    auto& c = off.AddComponent<Recorder>("c");
    off.SetActive(false);
    Frame();
    Frame();
    EXPECT_EQ(a.updates, 2);
    EXPECT_EQ(disabled.updates, 0);
    EXPECT_EQ(c.updates, 0);
    EXPECT_EQ(disabled.starts, 0);
}

namespace {
// Keeps the base Update and LateUpdate: its kind leaves those phases after the first frame.
class Idle : public Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

// Starts a routine from its first Update, so it joins the routine phase late.
class LateRoutine : public Component {
public:
    int ticks = 0;

protected:
    void Update() override {
        if (started) return;
        started = true;
        StartCoroutine(Count());
    }
    Routine Count() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    bool started = false;
};
}  // namespace

// Only components with work in a phase are visited; the others still start, and the phase lists
// follow new components, routines started late and components going away.
TEST_F(Lifecycle, PhaseListsFollowWhatHasWorkInThem) {
    auto& idle = SceneObject::Create("idle").AddComponent<Idle>();
    auto& a = SceneObject::Create("a").AddComponent<Recorder>("a");
    auto& routine = SceneObject::Create("r").AddComponent<LateRoutine>();
    Frame();
    Frame();
    EXPECT_EQ(idle.starts, 1);
    EXPECT_EQ(a.updates, 2);
    const int ticks = routine.ticks;
    EXPECT_GE(ticks, 1);
    auto& later = SceneObject::Create("idle2").AddComponent<Idle>();
    SceneObject::Create("b").AddComponent<Recorder>("b");
    Take();
    Frame();
    EXPECT_EQ(later.starts, 1);
    EXPECT_EQ(Take(), (Calls{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    World::DestroyImmediate(&a.sceneObject());
    Take();
    Frame();
    EXPECT_EQ(Take(), (Calls{"b.Update", "b.LateUpdate"}));
    EXPECT_EQ(routine.ticks, ticks + 2);
}

// Destroys its own object in the middle of Update and then still uses it. This works because
// Destroy only marks the object, so its name and components stay readable for the rest of the
// frame.
TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    class SelfDestruct : public Recorder {
    public:
        using Recorder::Recorder;
        void Update() override {
            Recorder::Update();
            World::Destroy(&sceneObject());
            Note(sceneObject().name() + " still here");
        }
    };
    auto& o = SceneObject::Create("o");
    o.AddComponent<SelfDestruct>("a");
    auto& other = SceneObject::Create("other");
    other.AddComponent<Recorder>("b");
    // A Ref turns empty when its object is destroyed. The plain reference o would dangle after the
    // frame, so the last check goes through the Ref.
    Ref<SceneObject> ref(&o);
    Take();
    Frame();
    // After being marked, a still gets its LateUpdate in this frame; OnDisable and OnDestroy come
    // after every component's LateUpdate.
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "a.o still here", "b.Update", "a.LateUpdate",
                             "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyImmediateRunsHooksForTheWholeSubtreeAndSkipsUnwokenOnes) {
    auto& root = SceneObject::Create("root");
    root.AddComponent<Recorder>("r");
    auto& sleeping = SceneObject::Create("sleeping", &root);
    // Deactivated before the component is added, so "s" never wakes. Its destruction then runs no
    // hooks, as OnDisable and OnDestroy are paired with an earlier wake.
    sleeping.SetActive(false);
    sleeping.AddComponent<Recorder>("s");
    Take();
    World::DestroyImmediate(&root);
    EXPECT_EQ(Take(), (Calls{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_TRUE(World::Roots().empty());
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>("a");
    Ref<Recorder> ref(&r);
    // Given a component, Destroy removes just that one at the end of the frame; given an object,
    // as in the tests above, it removes the whole object.
    World::Destroy(&r);
    Take();
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(World::FindObject("o"), &o);
}

TEST_F(Lifecycle, PauseAndQuitReachEveryWokenComponent) {
    auto& o = SceneObject::Create("o");
    o.AddComponent<Recorder>("a");
    Take();
    engine::Frame::Scripted().QueuePause(true);
    Frame();
    EXPECT_EQ(Take().front(), "a.Pause1");
    engine::Frame::Shutdown();
    EXPECT_EQ(Take(), (Calls{"a.Quit", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, SceneChangeKeepsOnlyDontDestroyOnLoadRoots) {
    SceneManager::RegisterScene("A", [] {
        SceneObject::Create("a1");
        auto& kept = SceneObject::Create("kept");
        World::DontDestroyOnLoad(kept);
    });
    SceneManager::RegisterScene("B", [] { SceneObject::Create("b1"); });
    SceneManager::LoadScene("A");
    // LoadScene takes effect at the end of a frame, so each load needs one before the next step.
    Frame();
    SceneManager::LoadScene("B");
    Frame();
    std::vector<std::string> names;
    for (auto* r : World::Roots()) names.push_back(r->name());
    // The root a1 went with scene A. The kept root stays ahead of the one the new scene made.
    EXPECT_EQ(names, (Calls{"kept", "b1"}));
    EXPECT_EQ(SceneManager::activeSceneName(), "B");
}

TEST_F(Lifecycle, InstantiateInsideAwakeWakesTheNewTreeAtOnce) {
    // The template holds a function that builds the tree under a given parent; nothing exists
    // until Instantiate runs it.
    Template panel("Panel", [](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("Panel", parent);
        root.AddComponent<Recorder>("panel");
        return root;
    });
    class Opener : public Recorder {
    public:
        Opener(std::string tag, Template t) : Recorder(std::move(tag)), panel(std::move(t)) {}
        Template panel;
        void Awake() override {
            Recorder::Awake();
            // The new tree wakes before this returns, even though the caller is still in its own
            // Awake. Code after it can therefore rely on a panel that is awake and enabled.
            Instantiate(panel);
            Note("after instantiate");
        }
    };
    {
        World::BuildScope build;
        SceneObject::Create("view").AddComponent<Opener>("view", panel);
    }
    // The panel's calls fall between view.Awake and the note, while view's own OnEnable waits
    // until its Awake has returned.
    EXPECT_EQ(Take(), (Calls{"view.Awake", "panel.Awake", "panel.OnEnable", "view.after instantiate", "view.OnEnable"}));
}

TEST_F(Lifecycle, BootStyleLoadWaitsInARoutineUntilActivationIsAllowed) {
    struct Loader : Component {
        // Kept in a field so the test can allow activation from outside the routine.
        std::shared_ptr<AsyncOperation> op;
        std::vector<int>* percents = nullptr;
        Routine Load() {
            op = SceneManager::LoadSceneAsync("Main");
            // Set right after the load begins, before the routine gives up control, so the scene
            // cannot be switched in before the test allows it.
            op->allowSceneActivation = false;
            while (!op->isDone()) {
                // Progress stops at 0.9 while activation is held, so dividing by 0.9 turns that
                // into 100 percent; 0.45 would give 50.
                percents->push_back(static_cast<int>(op->progress() / 0.9f * 100.0f));
                // Gives control back until the next frame, so the loop takes one reading a frame
                // instead of blocking.
                co_await NextFrame{};
            }
        }
        void Start() override { StartCoroutine(Load()); }
    };
    std::vector<int> percents;
    // The Ref lets the test see that the component is gone after the scene change, where a plain
    // pointer would dangle.
    Ref<Loader> loader;
    SceneManager::RegisterScene("Boot", [&] {
        auto& l = SceneObject::Create("boot").AddComponent<Loader>();
        l.percents = &percents;
        loader = &l;
    });
    SceneManager::RegisterScene("Main", [] { SceneObject::Create("main"); });
    SceneManager::LoadScene("Boot");
    // Enough frames to activate Boot, start its routine and prepare Main; further ones just repeat
    // the held reading.
    for (int i = 0; i < 8; ++i) Frame();
    ASSERT_TRUE(loader);
    EXPECT_EQ(percents.back(), 100);  // prepared, held
    loader->op->allowSceneActivation = true;
    // The scenes are switched at the end of this frame, which destroys the loader and the routine
    // waiting in it.
    Frame();
    EXPECT_FALSE(loader);  // the boot scene went with its component and routine
    EXPECT_NE(World::FindObject("main"), nullptr);
    EXPECT_EQ(percents.front(), 0);
}
