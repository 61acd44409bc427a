/*
 * Checks that Get returns the first of two Cash entries, 50 and not 70, without logging, and that
 * a type absent from the list gives a definition with value 0, an empty name and exactly one
 * warning.
 */
#include "game/Contraband/ContrabandTypesList.h"

#include <gtest/gtest.h>

#include "game/GameState/GameStateFixture.h"

TEST(ContrabandTypesList, GetFindsTheFirstOfATypeAndWarnsWhenMissing) {
    ContrabandTypesList list;
    list.elements = {{ContrabandType::Cash, "cmn_cash", "", 50}, {ContrabandType::Cash, "other", "", 70},
                     {ContrabandType::Alcohol, "cmn_alcohol", "", 20}};
    LogCapture log;
    EXPECT_EQ(list.Get(ContrabandType::Cash).value, 50);
    EXPECT_TRUE(log.lines.empty());
    ContrabandDefinition missing = list.Get(ContrabandType::Drugs);
    EXPECT_EQ(missing.value, 0);
    EXPECT_EQ(missing.name, "");
    EXPECT_TRUE(log.Contains("Didn't find contraband type: Drugs"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    // Count is the number of entries, so both Cash entries are included.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2].type, ContrabandType::Alcohol);
}
