#pragma once
// BonusMultipliers: factors the game always applies to experience, energy and the spawn
// interval, and vehicles added to the daily limit. A plain value, copied.

struct BonusMultipliers {
    float expMultiplier = 1.0f;
    float energyMultiplier = 1.0f;
    float queueSpeedMultiplier = 1.0f;  // below 1 makes vehicles arrive faster
    int queueLimit = 0;

    template <class V>
    void Visit(V& v) {
        v("expMultiplier", expMultiplier);
        v("energyMultiplier", energyMultiplier);
        v("queueSpeedMultiplier", queueSpeedMultiplier);
        v("queueLimit", queueLimit);
    }
};
