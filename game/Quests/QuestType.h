/*
 * Names what a quest can count; the explicit numbers keep each value fixed when entries are
 * reordered.
 */
#pragma once

enum class QuestType : int {
    None = 0,
    PerfectInspections = 1,
    GoodInspections = 2,
    AnyInspection = 3,
    FindHiddenContraband = 4,
    RemoveHiddenContraband = 5,
    OpenCargo = 6,
    ArrestDriver = 7,
    TurnBackDriver = 8,
    LetInDriver = 9,
    SellContraband = 10,
    SendPrisoners = 11,
    UpgradeBuilding = 12,
    UpgradeTool = 13,
    FinishDailyMissions = 14,
    LevelUp = 15,
};
