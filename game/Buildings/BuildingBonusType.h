#pragma once
// What a building's bonus acts on; Count is the number of kinds.

enum class BuildingBonusType : int {
    None = 0,
    EnergyRecharge = 1,
    DailyQueueLimit = 2,
    QueueCapacity = 3,
    Reward = 4,
    StorageSlot = 5,
    PrisonSlot = 6,
    TransportTime = 7,
    Count = 8,
};
