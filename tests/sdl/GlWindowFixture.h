#pragma once
// A small window with a GL renderer, for the tests that draw and read back pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Backends/Sdl/GlRenderer.h"
#include "engine/Backends/Sdl/SdlWindow.h"
#include "engine/Render/DrawList.h"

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
    // A frame of one pass, cleared to black, whose camera looks at the origin from 3 m along +z.
    DrawList FacingFrame() const {
        DrawList frame;
        const glm::ivec2 size = window->DrawableSize();
        frame.screenWidth = size.x;
        frame.screenHeight = size.y;
        CameraView camera;
        camera.clearColor = Color::Black();
        camera.view = glm::lookAt(glm::vec3(0, 0, 3), glm::vec3(0), glm::vec3(0, 1, 0));
        camera.projection = glm::perspective(glm::radians(60.0f), static_cast<float>(size.x) / size.y, 0.1f, 100.0f);
        frame.AddPass(camera);
        return frame;
    }
    // FacingFrame with a wall `distance` m from the eye, scaled to fill the view, lit from the
    // front against a blue backdrop that far surfaces fade into.
    DrawList WallFrame(const std::shared_ptr<Mesh>& wall, const std::shared_ptr<Material>& material, float distance) const {
        DrawList frame = FacingFrame();
        ScenePass& pass = frame.passes[0];
        pass.camera.clearColor = Color::Blue();
        pass.camera.projection = glm::perspective(glm::radians(60.0f), 4.0f / 3.0f, 0.1f, 1000.0f);
        pass.sun.direction = {0, 0, -1};
        const glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 3 - distance));
        pass.meshes.push_back({wall, glm::scale(at, glm::vec3(distance)), material, -1});
        return frame;
    }
    void TearDown() override {
        renderer.reset();  // GL objects go before the context
        window.reset();
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
};

}  // namespace engine
