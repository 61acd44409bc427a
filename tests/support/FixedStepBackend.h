#pragma once
// A back end for scene tests: no window, no input, every frame exactly `step` seconds long, so
// schedules in the tests have no rounding in them.
#include <string>

#include "engine/Platform/Backend.h"

class FixedStepBackend : public engine::Backend {
public:
    explicit FixedStepBackend(float step) : step(step) {}

    bool Init() override { return true; }
    void Shutdown() override {}
    void NewFrame(engine::FrameInput& frame) override { frame.deltaSeconds = step; }
    void Render(const engine::DrawList&) override {}
    void Present() override {}
    bool Screenshot(const std::string&) override { return false; }
    const char* Name() const override { return "fixed-step"; }

    float step;
};
