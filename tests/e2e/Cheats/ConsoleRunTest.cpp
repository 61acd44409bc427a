// The real program, headless, in a development build: the console opens on the backquote key,
// and its commands, typed into by the script, change the saved game.
#include <gtest/gtest.h>

#include <string>

#include "engine/Json/Json.h"
#include "support/ProgramRun.h"

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class ConsoleRun : public ProgramRun {};

// Compares dumps from before and after the commands, then the save file against the later dump.
TEST_F(ConsoleRun, AddsMoneyAndATravellerThatTheSaveHolds) {
    std::string output;
    // Each command is selected before its parameter is typed, because the commands share the field
    // name ConsoleParam0. The last AddMoney gets text that is no number.
    int status = RunScript("wait 120\n"
                           "dump " + D("before.json") + "\n"
                           "key `\n"
                           "wait 2\n"
                           "click ConsoleCommand_AddMoney\n"
                           "type ConsoleParam0 500\n"
                           "click ConsoleRunButton\n"
                           "click ConsoleCommand_AddNpcToQueue\n"
                           "type ConsoleParam0 -1\n"
                           "click ConsoleRunButton\n"
                           "click ConsoleCommand_AddMoney\n"
                           "type ConsoleParam0 lots\n"  // refused: the money stays
                           "click ConsoleRunButton\n"
                           "wait 2\n"
                           "pause 1\n"
                           "dump " + D("after.json") + "\n"
                           "quit\n",
                           output, "--seed 3 --time 2026-12-26T10:00:00Z");
    ASSERT_EQ(status, 0) << output;
    engine::Json before = ReadJson(dir / "before.json");
    engine::Json after = ReadJson(dir / "after.json");
    ASSERT_TRUE(before.is_object() && after.is_object()) << output;
    // A difference of exactly 500 shows both that the valid amount was added once and that the
    // refused one changed nothing.
    EXPECT_EQ(after["save"]["money"].get<int>(), before["save"]["money"].get<int>() + 500);
    // Fatal, because the next check reads the last entry, which must be the new traveller.
    ASSERT_EQ(after["save"]["npcQueue"].size(), before["save"]["npcQueue"].size() + 1);
    EXPECT_TRUE(after["save"]["npcQueue"].back()["isInit"].get<bool>());

    // Read after the program has ended, so this is what the run left on disk and not just its
    // state in memory.
    engine::Json saved = ReadJson(dir / "data" / "save.dat");
    ASSERT_TRUE(saved.is_object()) << output;
    EXPECT_EQ(saved["money"], after["save"]["money"]);
    EXPECT_EQ(saved["npcQueue"].size(), after["save"]["npcQueue"].size());
}

// The script has no quit: the failing second line has to end the program by itself, with status 2
// and a message naming the field.
TEST_F(ConsoleRun, TypingIntoAMissingFieldStopsTheScript) {
    std::string output;
    int status = RunScript("wait 30\ntype NoSuchField 5\n", output);
    EXPECT_EQ(status, 2);
    EXPECT_NE(output.find("no active text field named 'NoSuchField'"), std::string::npos) << output;
}

}  // namespace
