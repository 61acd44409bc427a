// The real program sells seized goods and a prisoner by transport, headless by script: the
// warehouse's fill button loads the goods, a drag carries the prisoner from the prison's half of
// the screen to the transport's, the transport leaves, arrives, and pays every slot. The screens
// are reached as a player reaches them: the base screen, its camera turned to the building.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Json/Json.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Options = "--seed 5 --time 2026-06-01T10:00:00Z";
constexpr int Cash = 1, Drugs = 4;               // ContrabandType
constexpr int Contraband = 1, Inmate = 2;        // SlotOccupation
constexpr int CashValue = 120, DrugsValue = 250;  // content/contraband
constexpr int PrisonerValue = 200;

class TransportRun : public ProgramRun {
protected:
    // The shipped content with a short trip, so the arrival comes within a few seconds of play.
    fs::path ShortTripContent() const {
        fs::path content = dir / "content";
        fs::copy(fs::path(CHECKPOINT_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
        const fs::path file = content / "config" / "GameConfig.json";
        engine::Json config = ReadJson(file);
        config["combinedTransportTime"] = 2;
        std::ofstream(file) << config.dump(2);
        return content;
    }
    // The base screen's cameras follow the shipped building list: the warehouse is the fifth
    // building, the prison the sixth.
    static std::string TurnBase(int steps) {
        std::string lines;
        for (int i = 0; i < steps; ++i) lines += "click NextCameraButton\nwait 2\n";
        return lines;
    }
    static std::string OpenWarehouse() { return "click BaseButton\nwait 30\n" + TurnBase(4) + "click WarehouseButton\nwait 5\n"; }
    static std::string OpenPrisonFromTheBase() { return TurnBase(1) + "click PrisonButton\nwait 5\n"; }
};

TEST_F(TransportRun, GoodsAndAPrisonerAreLoadedSentAndPaidOnArrival) {
    const std::string options = std::string(Options) + " --content-dir " + Quoted(ShortTripContent());
    std::string output;
    ASSERT_EQ(RunScript("wait 5\nquit\n", output, options), 0) << output;

    // What the inspections would have left: two pieces in the warehouse, one driver in the prison.
    const fs::path saveFile = dir / "data" / "save.dat";
    engine::Json save = ReadJson(saveFile);
    ASSERT_TRUE(save.is_object()) << output;
    save["contrabandStorage"] = engine::Json::array({{{"occupation", Contraband}, {"contrabandType", Cash}},
                                                     {{"occupation", Contraband}, {"contrabandType", Drugs}}});
    save["prisonStorage"] = engine::Json::array({{{"occupation", Inmate}, {"contrabandType", 0}}});
    const int money = save["money"].get<int>();
    std::ofstream(saveFile) << save.dump(2);

    // On the headless 1080x1920 screen the prison's first place is at (110, 1075); the drop is
    // right of the middle.
    const std::string script = "wait 10\n" + OpenWarehouse() +
                               "click LoadAllButton\nwait 5\n"
                               "click WarehouseCloseButton\nwait 5\n" +
                               OpenPrisonFromTheBase() +
                               "drag 110 1075 800 1075 20\nwait 5\n"
                               "dump " + D("loaded.json") + "\n"
                               "click SendTransportButton\nwait 10\n"
                               "dump " + D("sent.json") + "\n"
                               "wait 180\n"
                               "dump " + D("arrived.json") + "\n"
                               "quit\n";
    ASSERT_EQ(RunScript(script, output, options), 0) << output;

    const engine::Json loaded = ReadJson(dir / "loaded.json");
    ASSERT_TRUE(loaded.is_object()) << output;
    EXPECT_EQ(loaded["top"], "WarehouseView(Clone)") << output;
    const engine::Json& carried = loaded["save"]["transportStorage"];
    ASSERT_EQ(carried.size(), 3u) << carried.dump();
    EXPECT_EQ(carried[0]["contrabandType"], Cash);
    EXPECT_EQ(carried[1]["contrabandType"], Drugs);
    EXPECT_EQ(carried[2]["occupation"], Inmate);
    EXPECT_TRUE(loaded["save"]["contrabandStorage"].empty());
    EXPECT_TRUE(loaded["save"]["prisonStorage"].empty());

    const engine::Json sent = ReadJson(dir / "sent.json");
    ASSERT_TRUE(sent.is_object()) << output;
    EXPECT_TRUE(sent["save"]["storageInTransport"].get<bool>());
    EXPECT_EQ(sent["save"]["money"].get<int>(), money);

    const engine::Json arrived = ReadJson(dir / "arrived.json");
    ASSERT_TRUE(arrived.is_object()) << output;
    EXPECT_FALSE(arrived["save"]["storageInTransport"].get<bool>());
    EXPECT_TRUE(arrived["save"]["transportStorage"].empty());
    EXPECT_TRUE(arrived["save"]["contrabandStorage"].empty());
    EXPECT_TRUE(arrived["save"]["prisonStorage"].empty());
    EXPECT_EQ(arrived["save"]["money"].get<int>(), money + CashValue + DrugsValue + PrisonerValue);
}

}  // namespace
