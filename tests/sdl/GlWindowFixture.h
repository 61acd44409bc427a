#pragma once
// A small window with a GL renderer, for the tests that draw and read back pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Backends/Sdl/GlRenderer.h"
#include "engine/Backends/Sdl/SdlWindow.h"

namespace engine {

class GlWindowFixture : public testing::Test {
protected:
    void Open(const char* title, int width, int height, bool allowGles = true) {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; run under Xvfb to draw";
        std::string error;
        SdlWindowSettings settings;
        settings.title = title;
        settings.width = width;
        settings.height = height;
        settings.resizable = false;
        settings.vsync = false;
        settings.allowGles = allowGles;
        window = SdlWindow::Create(settings, &error);
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<GlRenderer>(window->GlslHeader());
        ASSERT_TRUE(renderer->Init());
    }
    void TearDown() override {
        renderer.reset();  // GL objects go before the context
        window.reset();
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
};

}  // namespace engine
