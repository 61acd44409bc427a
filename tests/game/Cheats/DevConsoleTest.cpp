// The console: its command list, Help, the log ring, running commands with typed values, the
// panel's key and shake, and its absence outside development runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Cheats/DevConsole/ConsoleCommandTable.h"
#include "engine/Core/Time.h"
#include "game/Cheats/DevConsoleFixture.h"

namespace {

// A component whose command counts its runs, to watch the console find its targets.
class Counter : public engine::Component {
public:
    // The two fields record different things: runs counts calls across a whole test, while
    // lastValue keeps only the newest argument, so a test can tell whether a target was reached
    // and what it was given.
    int runs = 0;
    int lastValue = 0;
};

// Goes to Open as the source of commands in place of the game's own set, so the tests that use it
// depend only on Count, Pair and Explode.
std::vector<ConsoleCommandEntry> CounterCommands() {
    ConsoleCommandRegistry r;
    r.OnEach<Counter>("Counter", "Count", ConsoleCommandAttribute(), {ConsoleParameterDecl::Int("amount")},
                      [](Counter& c, const ConsoleArgs& a) {
                          ++c.runs;
                          c.lastValue = a.Int(0);
                      });
    // Pair folds both arguments into one number, the first plus the length of the second, so a
    // single check on lastValue proves that both arrived.
    r.OnEach<Counter>("Counter", "Pair", ConsoleCommandAttribute(),
                      {ConsoleParameterDecl::Int("first"), ConsoleParameterDecl::Text("second", "fallback")},
                      [](Counter& c, const ConsoleArgs& a) { c.lastValue = a.Int(0) + static_cast<int>(a.Text(1).size()); });
    // A static command needs no target in the scene, so the throw is reached even when no Counter
    // exists.
    r.Static("Counter", "Explode", ConsoleCommandAttribute(), {}, [](const ConsoleArgs&) { throw std::runtime_error("boom"); });
    return r.Entries();
}

using DevConsoleTest = DevConsoleFixture;

TEST_F(DevConsoleTest, ListsTheGameCommandsInDeclarationOrderAndHelpShowsThemAll) {
    DevConsole& console = Open();
    std::vector<std::string> names;
    for (const auto& c : console.Commands()) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"SetRegulation", "AddNpcToQueue", "RecordNPC", "RestoreNPC",
                                                "ListRecordedNPC", "AddMoney", "AddPremium", "AddExp", "AddEnergy",
                                                "ResetQueue", "TEST", "Help", "Debug", "time",
                                                "togglelogs"}));
    EXPECT_EQ(engine::World::FindObject("ConsoleCommand_AddMoney"), nullptr);  // the panel starts hidden
    console.ToggleConsole();
    EXPECT_NE(engine::World::FindObject("ConsoleCommand_AddMoney"), nullptr);
    EXPECT_EQ(console.Logs().front().rfind("Initialization time:", 0), 0u);

    console.ListCommands("");
    EXPECT_EQ(LastLine(console),
              "\n> SetRegulation[index]\n> AddNpcToQueue[carIndex]\n> RecordNPC[name]\n> RestoreNPC[name]"
              "\n> ListRecordedNPC\n> AddMoney[amount]\n> AddPremium[amount]\n> AddExp[amount]\n> AddEnergy[amount]"
              "\n> ResetQueue\n> TEST[a, b, c]\n> Help[commandName]\n> Debug\n> time[scale]\n> togglelogs");
}

TEST_F(DevConsoleTest, HelpOnOneCommand) {
    DevConsole& console = Open();
    struct Case {
        // An empty description still leaves the name, colon and line break, as AddMoney shows; an
        // unknown name gives an error line instead of an empty reply.
        std::string name, line;
    } cases[] = {{"time", "time:\nSet current time scale"},
                 {"AddMoney", "AddMoney:\n"},
                 {"nope", "[Error] There is no command with name: nope"}};
    for (const Case& c : cases) {
        console.ListCommands(c.name);
        EXPECT_EQ(LastLine(console), c.line) << c.name;
    }
}

TEST_F(DevConsoleTest, TheLogKeepsTheLastThirtyLines) {
    DevConsole& console = Open();
    for (int i = 1; i <= 31; ++i) console._Log("line " + std::to_string(i));
    ASSERT_EQ(console.Logs().size(), 30u);
    EXPECT_EQ(console.Logs().front(), "line 2");
    EXPECT_EQ(console.Logs().back(), "line 31");
    const std::string& shown = console.logsText->text();
    // Each line on the panel ends with a line break, the last one too, so 30 lines give 30 breaks
    // and not 29.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 30);
    EXPECT_EQ(shown.rfind("line 2\n", 0), 0u);
    // The two-argument form puts its first argument in brackets ahead of the message.
    console._Log("WARNING", "careful");
    EXPECT_EQ(LastLine(console), "[WARNING] careful");
}

TEST_F(DevConsoleTest, RunsOnEveryLiveTargetAndCountsThem) {
    DevConsole& console = Open(CounterCommands);
    Select(console, "Count");
    Type(console, 0, "7");
    console.ExecuteSelectedCommand();
    // No Counter has been created yet, so a valid command with a valid argument still reports that
    // it found no target.
    EXPECT_EQ(LastLine(console), "[LOG] There is no objects on the scene that command can be executed on!");

    auto& one = engine::SceneObject::Create("A").AddComponent<Counter>();
    // The selection and the typed 7 outlast a run, so the command can be executed again without
    // entering them anew.
    console.ExecuteSelectedCommand();
    EXPECT_EQ(LastLine(console), "[LOG] Command executed on 1 object");
    auto& two = engine::SceneObject::Create("B").AddComponent<Counter>();
    console.ExecuteSelectedCommand();
    EXPECT_EQ(LastLine(console), "[LOG] Command executed on 2 objects");
    // The first Counter was there for the second and third executions and the other only for the
    // third, hence 2 runs against 1. Targets are looked up at each execution, not once at
    // selection.
    EXPECT_EQ(one.runs, 2);
    EXPECT_EQ(two.runs, 1);
    EXPECT_EQ(two.lastValue, 7);
}

TEST_F(DevConsoleTest, TextThatDoesNotConvertRunsNothing) {
    DevConsole& console = Open(CounterCommands);
    auto& counter = engine::SceneObject::Create("A").AddComponent<Counter>();
    Select(console, "Count");
    Type(console, 0, "abc");
    console.ExecuteSelectedCommand();
    EXPECT_EQ(LastLine(console), "[ERROR] Can't convert 'abc' to amount");
    // A live target exists here, so zero runs means that the failed conversion stopped the command
    // before it reached any object.
    EXPECT_EQ(counter.runs, 0);
}

TEST_F(DevConsoleTest, EmptyFieldsTakeTheDeclaredDefaultElseTheTypeDefault) {
    DevConsole& console = Open(CounterCommands);
    auto& counter = engine::SceneObject::Create("A").AddComponent<Counter>();
    Select(console, "Pair");
    console.ExecuteSelectedCommand();
    // "fallback" has 8 characters, and Pair adds that length to the first argument.
    EXPECT_EQ(counter.lastValue, 0 + 8);  // first: int default 0; second: "fallback"
}

TEST_F(DevConsoleTest, FewerParametersHideTheExtraRowsAndKeepTheTypedText) {
    DevConsole& console = Open(CounterCommands);
    Select(console, "Pair");
    Type(console, 0, "5");
    Type(console, 1, "x");
    // Going from two parameters to one leaves row 0 in use under a new label and hides row 1.
    // Typed text belongs to the row and not to the parameter, so the 5 entered for "first" now
    // stands for "amount".
    Select(console, "Count");
    EXPECT_TRUE(console.ParamRow(0)->sceneObject().activeSelf());
    EXPECT_FALSE(console.ParamRow(1)->sceneObject().activeSelf());
    EXPECT_EQ(console.ParamRow(0)->value->text(), "5");
    EXPECT_EQ(console.ParamRow(0)->paramName->text(), "amount");
}

TEST_F(DevConsoleTest, AFailingCommandIsLoggedAsAnError) {
    DevConsole& console = Open(CounterCommands);
    Select(console, "Explode");
    console.ExecuteSelectedCommand();
    // The console catches what the command throws and logs the command name with the exception's
    // message, so the exception does not reach the caller.
    EXPECT_EQ(LastLine(console), "[ERROR] Explode failed: boom");
}

TEST_F(DevConsoleTest, ADuplicatedNameKeepsTheFirstCommand) {
    DevConsole& console = Open([] {
        ConsoleCommandRegistry r;
        // Type and method names differ, but both attributes say "go", and that is the name the
        // console compares.
        r.Static("First", "Go", ConsoleCommandAttribute("go"), {}, [](const ConsoleArgs&) {});
        r.Static("Second", "Run", ConsoleCommandAttribute("go"), {}, [](const ConsoleArgs&) {});
        return r.Entries();
    });
    ASSERT_EQ(console.Commands().size(), 1u);
    EXPECT_EQ(console.Commands()[0].methodInfo.typeName, "First");
    // The warning is the front line of the log, so duplicates are dealt with before anything else
    // is logged.
    EXPECT_EQ(console.Logs().front(),
              "[WARNING] Duplicated cammand! First decalred on method First::Go, then on Second::Run. SKIPPED!");
    // Passing true includes inactive objects, which is needed because the panel is still hidden.
    // One button means that the skipped command left nothing in the panel either.
    EXPECT_EQ(engine::World::FindObjectsOfType<ConsoleCommandButton>(true).size(), 1u);
}

TEST_F(DevConsoleTest, TimeSetsTheScaleAndRefusesNegativeOrNaN) {
    DevConsole& console = Open();
    DevConsole::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // Every ordered comparison with NaN is false, so a lone "below zero" test would let it
    // through; infinity is not negative either. Each needs its own case.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        DevConsole::SetTimeScale(bad);
        // The scale set before the loop must survive each refusal, which is why 0.5 is expected
        // every time.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << bad;
        EXPECT_EQ(LastLine(console).rfind("[ERROR] time:", 0), 0u);
    }
}

TEST_F(DevConsoleTest, TogglelogsMirrorsTheEngineLogWhileOn) {
    DevConsole& console = Open();
    console.StartCollectingLogs();
    engine::Log::Warning("disk low");
    EXPECT_EQ(LastLine(console), "[Warning] disk low");
    // The same call turns mirroring on and off again, so the last line stays the earlier warning.
    console.StartCollectingLogs();
    engine::Log::Info("not mirrored");
    EXPECT_EQ(LastLine(console), "[Warning] disk low");
}

TEST_F(DevConsoleTest, BackquoteFlipsThePanel) {
    DevConsole& console = Open();
    // Runs the console with the key up first, so that the next frames see a change from released
    // to held.
    Frames();
    ASSERT_FALSE(console.panel->activeSelf());
    backend.input.keysHeld = {"`"};
    Frames();
    EXPECT_TRUE(console.panel->activeSelf());
    Frames();  // still held: no second flip
    EXPECT_TRUE(console.panel->activeSelf());
    backend.input.keysHeld.clear();
    // The release has to be seen by a frame of its own; without it the next hold would look like
    // the same press and not flip the panel.
    Frames();
    backend.input.keysHeld = {"`"};
    Frames();
    EXPECT_FALSE(console.panel->activeSelf());
}

TEST_F(DevConsoleTest, AShakeTogglesOnceThenIsIgnoredForASecond) {
    DevConsole& console = Open();
    Frames();
    backend.input.acceleration = {0, 6, 0};  // 36 g^2, past the threshold
    // The strong reading lasts for all ten frames, yet the panel ends up open: a toggle per frame
    // would have flipped it ten times and left it closed.
    Frames(10);
    EXPECT_TRUE(console.panel->activeSelf());
    backend.input.acceleration = {0, 1, 0};
    Frames(5);
    backend.input.acceleration = {0, 6, 0};  // a second shake within the second
    Frames(5);
    EXPECT_TRUE(console.panel->activeSelf());
    backend.input.acceleration = {0, 1, 0};
    // Sixty quiet frames carry the console past the ignored second, so the next strong reading
    // counts as a new shake and closes the panel.
    Frames(60);
    backend.input.acceleration = {0, 6, 0};
    Frames(3);
    EXPECT_FALSE(console.panel->activeSelf());
}

TEST_F(DevConsoleTest, OneConsolePerRunAndNoneOutsideDevelopment) {
    DevConsole& first = Open();
    Open();
    EXPECT_EQ(engine::World::FindObjectsOfType<DevConsole>(true).size(), 1u);
    // The second Open must leave the first console in charge, not replace it.
    EXPECT_EQ(DevConsole::instance().get(), &first);
    // Destroying the console also clears the static instance, so no stale reference is left for
    // the static calls.
    engine::World::DestroyImmediate(&first.sceneObject());
    EXPECT_FALSE(DevConsole::instance());

    engine::Application::SetDevelopmentBuild(false);
    Open();
    EXPECT_TRUE(engine::World::FindObjectsOfType<DevConsole>(true).empty());
    DevConsole::Log("nobody hears this");  // does nothing, and does not crash
    EXPECT_FALSE(DevConsole::DebugMode());
}

}  // namespace
