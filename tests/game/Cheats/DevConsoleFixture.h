#pragma once
// The console as the game builds it, in a development run, with frames driven by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Cheats/DevConsole/DevConsole.h"
#include "game/UI/Console/DevConsoleTemplate.h"
#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"
#include "support/FixedStepBackend.h"

class DevConsoleFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Application::SetDevelopmentBuild(true);
    }

    // The game's console, or one over the given commands.
    DevConsole& Open(std::function<std::vector<ConsoleCommandEntry>()> commands = nullptr) {
        engine::World::BuildScope build;
        auto& root = engine::Instantiate(DevConsoleTemplate::Make());
        auto* console = root.GetComponent<DevConsole>();
        if (commands) console->commandSource = std::move(commands);
        return *console;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    static void Type(DevConsole& console, int row, const std::string& text) {
        ConsoleParamUI* ui = console.ParamRow(row);
        ASSERT_NE(ui, nullptr);
        ui->value->SetText(text);
    }
    static void Select(DevConsole& console, const std::string& name) {
        for (size_t i = 0; i < console.Commands().size(); ++i)
            if (console.Commands()[i].name == name) {
                console.SelectCommand(static_cast<int>(i));
                return;
            }
        FAIL() << "no command " << name;
    }
    static const std::string& LastLine(const DevConsole& console) { return console.Logs().back(); }

    // Frames of 1/60 s whose input is whatever the test puts in `input`.
    struct InputBackend : FixedStepBackend {
        InputBackend() : FixedStepBackend(1.0f / 60.0f) {}
        void NewFrame(engine::FrameInput& frame) override {
            FixedStepBackend::NewFrame(frame);
            frame.input = input;
        }
        engine::InputRecord input;
    };
    InputBackend backend;
};
