/*
 * Gives a test a registered GameConfig that it can change through config, and a recorder for log
 * messages. LogCapture hears messages for as long as it lives, so it has to be created before the
 * code under test logs.
 */
#pragma once
// Shared by the game-state tests: fresh game statics, a configuration asset the test can tune,
// and the log lines written meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"

class LogCapture {
public:
    // The handler keeps this, so the object has to stay where it was built.
    LogCapture()
        : subscription(engine::Log::OnMessage().Subscribe(
              [this](engine::LogType type, const std::string& text) { lines.emplace_back(type, text); })) {}

    int Count(engine::LogType type) const {
        int count = 0;
        for (const auto& line : lines) count += line.first == type ? 1 : 0;
        return count;
    }
    bool Contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.second.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<engine::LogType, std::string>> lines;

private:
    // Declared after lines, so it is built last and ends first, and no message can reach a vector
    // that does not exist.
    engine::Subscription subscription;
};

class GameStateFixture : public testing::Test {
protected:
    void SetUp() override {
        config = std::make_shared<GameConfig>();
        engine::Resources::Add(config);
    }

    std::shared_ptr<GameConfig> config;
};
