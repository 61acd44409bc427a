// The contraband catalogue, keyed by type.
#include <gtest/gtest.h>

#include "Contraband/ContrabandTypesList.h"
#include "game/GameState/GameStateFixture.h"

TEST(ContrabandTypesList, GetFindsTheFirstOfAType) {
    ContrabandTypesList list;
    list.elements = {{ContrabandType::Cash, "cash", "icon", 120}, {ContrabandType::Cash, "again", "", 5},
                     {ContrabandType::Tobacco, "tobacco", "", 80}};
    EXPECT_EQ(list.Get(ContrabandType::Cash).name, "cash");
    EXPECT_EQ(list.Get(ContrabandType::Tobacco).value, 80);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2].name, "tobacco");
}

TEST(ContrabandTypesList, AMissingTypeWarnsAndIsWorthNothing) {
    ContrabandTypesList list;
    list.elements = {{ContrabandType::Cash, "cash", "icon", 120}};
    LogCapture log;
    const ContrabandDefinition missing = list.Get(ContrabandType::Drugs);
    EXPECT_EQ(missing.value, 0);
    EXPECT_TRUE(missing.name.empty());
    EXPECT_EQ(missing.type, ContrabandType::None);
    ASSERT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(log.lines[0].second, "Didn't find contraband type: Drugs");
}
