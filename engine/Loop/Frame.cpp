#include "engine/Loop/Frame.h"

#include <cmath>

#include "engine/Core/Clock.h"
#include "engine/Core/Context.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/SceneRenderer.h"
#include "engine/UI/ImmediateGui.h"

namespace engine {

namespace {
struct LoopState {
    double clockCarry = 0.0;  // fractions of a tick not yet given to a fixed clock
    ScriptedInput scripted;
};
}  // namespace

ScriptedInput& Frame::Scripted() { return Context::Current().Get<LoopState>().scripted; }

bool Frame::Run(Backend& backend) {
    Application::SetPlaying(true);

    // Time: the platform's frame delta; a fixed wall clock moves with game time. Scripted input
    // plays over the platform's, so automation works the same in every back end.
    FrameInput in;
    backend.NewFrame(in);
    Scripted().PlayNext(in);
    Time::BeginFrame(in.deltaSeconds);
    ImmediateGui::SetDrawing(backend.WantsDrawList());  // a frame nobody draws lays out no debug panels
    if (Clock::IsFixed()) {
        LoopState& s = Context::Current().Get<LoopState>();
        s.clockCarry += static_cast<double>(in.deltaSeconds) * static_cast<double>(Clock::TicksPerSecond);
        double whole = std::floor(s.clockCarry);
        s.clockCarry -= whole;
        Clock::Advance(static_cast<int64_t>(whole));
    }

    // Input and platform events: pause and focus reach every component before the frame's work.
    Input::SetFrame(in.input);
    if (in.paused) Application::SetPaused(*in.paused);
    if (in.focused) Application::SetFocused(*in.focused);
    if (in.quit || Application::QuitSignalled()) Application::Quit();

    // Pending Starts: components that became active and enabled since the last frame.
    World::RunPendingStarts();

    // Update.
    World::RunUpdate();

    // Routines: resumed once per frame after Update.
    World::RunRoutines();

    // LateUpdate.
    World::RunLateUpdate();

    // Render: the scene walk fills the frame's draw list; the back end draws it. A back end that
    // draws nothing gets none, so headless frames do no drawing work.
    if (backend.WantsDrawList()) {
        SceneRenderer::BuildFrame();
        backend.Render(SceneRenderer::Frame());
    } else {
        SceneRenderer::SkipFrame();
    }
    backend.Present();

    // Deferred destroys: objects are removed after the frame's work, never during it.
    World::ProcessDestroys();

    // Scene activation: loads advance; a ready one replaces the scene.
    SceneManager::ProcessLoads();

    return !Application::QuitRequested();
}

void Frame::Shutdown() {
    World::SendApplicationQuit();
    World::Clear();
    Application::SetPlaying(false);
}

}  // namespace engine
