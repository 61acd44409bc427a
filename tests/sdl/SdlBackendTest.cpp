// The window back end end to end: a scene built here, drawn into a real window on a virtual
// display, read back, and clicked through SDL's own event queue.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Backends/Sdl/SdlBackend.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Application.h"
#include "engine/Image/Bitmap.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/UiBuilder.h"
#include "support/VirtualDisplay.h"

namespace engine {
namespace {

// Sets an environment variable for the test's lifetime, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value.c_str(), 1);
    }
    ScopedEnv(const ScopedEnv&) = delete;  // a copy would put the old value back when it goes
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

class SdlBackendTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error = display.Start();
        ASSERT_TRUE(error.empty()) << error;
        env.emplace_back("DISPLAY", display.Name());
        env.emplace_back("LIBGL_ALWAYS_SOFTWARE", "1");
        env.emplace_back("SDL_AUDIODRIVER", "dummy");
        SdlWindowSettings settings;
        settings.width = 320;
        settings.height = 240;
        settings.vsync = false;
        backend = std::make_unique<SdlBackend>(settings);
        ASSERT_TRUE(backend->Init());
    }
    void TearDown() override {
        if (backend) backend->Shutdown();
        backend.reset();
        env.clear();
        display.Stop();
    }

    Bitmap Shot() {
        std::filesystem::path png = std::filesystem::temp_directory_path() /
                                    ("sdl-backend-" + std::to_string(::getpid()) + ".png");
        Bitmap image;
        EXPECT_TRUE(backend->Screenshot(png.string()));
        EXPECT_TRUE(ReadPng(png.string(), image));
        std::filesystem::remove(png);
        return image;
    }
    static Color Pixel(const Bitmap& image, int x, int topY) {
        size_t i = (static_cast<size_t>(topY) * image.width + x) * 4;
        return Color::FromBytes(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]);
    }
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    testsupport::VirtualDisplay display;
    std::deque<ScopedEnv> env;  // never moves its elements
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, DrawsTheSceneAndItsUiIntoTheWindow) {
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 240);
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.backgroundColor = Color::Blue();
    auto canvas = UI::UiBuilder::Canvas("Canvas");
    canvas.Child("Red").At({0, 0}, {0, 0}, {100, 50}).Image(nullptr, Color::Red());
    Frame::Run(*backend);
    Bitmap image = Shot();
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 240);
    EXPECT_EQ(Pixel(image, 50, 240 - 25), Color::Red());     // the UI rect, bottom-left
    EXPECT_EQ(Pixel(image, 200, 100), Color::Blue());        // the camera's clear colour
}

TEST_F(SdlBackendTest, MouseClickReachesAButton) {
    auto canvas = UI::UiBuilder::Canvas("Canvas");
    UI::UiBuilder::EventSystem();
    int clicks = 0;
    canvas.Child("Button").At({0, 0}, {0, 0}, {100, 50}).Image(nullptr).Button([&] { ++clicks; });
    Frame::Run(*backend);
    PushMouse(SDL_MOUSEBUTTONDOWN, 50, 240 - 25);  // window coordinates, top-left origin
    PushMouse(SDL_MOUSEBUTTONUP, 50, 240 - 25);
    for (int i = 0; i < 3; ++i) Frame::Run(*backend);
    EXPECT_EQ(clicks, 1);
}

// The window can be sized: the next frame's screen, canvas and drawing take the new size.
TEST_F(SdlBackendTest, AResizedWindowIsDrawnAtItsNewSize) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.backgroundColor = Color::Blue();
    auto canvas = UI::UiBuilder::Canvas("Canvas");
    canvas.Child("Red").At({1, 1}, {0, 0}, {100, 50}).Image(nullptr, Color::Red());  // top right corner
    Frame::Run(*backend);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 400, 300);
    for (int i = 0; i < 3; ++i) Frame::Run(*backend);
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 300);
    Bitmap image = Shot();
    ASSERT_EQ(image.width, 400);
    ASSERT_EQ(image.height, 300);
    EXPECT_EQ(Pixel(image, 400 - 50, 25), Color::Red());
    EXPECT_EQ(Pixel(image, 100, 200), Color::Blue());
}

// Scripted runs count frames: each one is the fixed step, however long it really took.
TEST_F(SdlBackendTest, AFixedStepIsTheFramesDeltaWhateverTheClockSays) {
    backend->UseFixedStep(1.0f / 60.0f);
    for (int i = 0; i < 5; ++i) {
        if (i == 2) SDL_Delay(100);  // a slow frame
        Frame::Run(*backend);
        EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f) << "frame " << i;
    }
}

// Frames come no faster than the target rate, with or without vsync.
TEST_F(SdlBackendTest, FramesArePacedToTheTargetRate) {
    Application::SetTargetFrameRate(20);
    Frame::Run(*backend);
    const Uint64 start = SDL_GetTicks64();
    for (int i = 0; i < 4; ++i) Frame::Run(*backend);
    EXPECT_GE(SDL_GetTicks64() - start, 190u);  // four periods of 50 ms, a little slack for rounding
    Application::SetTargetFrameRate(-1);
}

}  // namespace
}  // namespace engine
