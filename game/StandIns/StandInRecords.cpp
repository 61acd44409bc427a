/*
 * Keeps config, save data and daily limit in one object held by the engine context, and draws
 * contraband types by weight.
 */
#include "StandIns/StandInRecords.h"

#include "engine/Core/Clock.h"
#include "engine/Core/Context.h"

using engine::Random;

namespace {
struct StandInState {
    GameConfig config;
    SaveData save;
    int dailyLimit = 3;
};
StandInState& State() { return engine::Context::Current().Get<StandInState>(); }
}  // namespace

GameConfig& GameConfig::Instance() { return State().config; }
ContrabandType GameConfig::GetRandomContrabandType() const {
    int sum = 0;
    for (const auto& c : contrabandTypeChances) sum += c.chance;
    // With chances 30 and 70 and a Value of 0.5, v starts at 50, drops to 20, then to -50, so the
    // second type is returned.
    float v = Random::Value() * static_cast<float>(sum);
    for (const auto& c : contrabandTypeChances) {
        v -= static_cast<float>(c.chance);
        if (v < 0) return c.type;
    }
    return ContrabandType::None;
}

SaveData& GameState::saveData() { return State().save; }
int GameState::QueueDailyLimit() { return State().dailyLimit; }
int& GameState::queueDailyLimitForTests() { return State().dailyLimit; }

