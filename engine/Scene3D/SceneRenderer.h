#pragma once
// SceneRenderer: the bridge from the scene to the renderer. Once per frame (the frame loop's
// render phase) it walks the active scene and fills the DrawList the back end draws:
//   1. one-off renders requested with Camera::Render, then enabled cameras with a target texture;
//   2. the screen cameras in depth order (the main camera among them);
//   3. the UI of every root canvas in drawing order, then the immediate GUI's panels (ImmediateGui).
// Each camera pass holds the active, enabled mesh renderers its cull mask and distances allow
// and whose bounds touch its view volume and would cover a pixel or more, in hierarchy order, lit by the first active directional light and spot light; a directional
// light on a camera's own object lights that camera's passes instead of the sun. A sun with
// shadows gives each pass it lights a shadow frustum fitted to the pass's camera and the list of
// casters touching it (renderers whose casting mode is not Off, shadow-only ones included). The frame's
// debug lines go into the main camera's pass in development builds and are dropped otherwise.
#include "engine/Render/DrawList.h"
#include "engine/Render/RenderStats.h"

namespace engine {

class Camera;

class SceneRenderer {
public:
    static void BuildFrame();            // the frame loop's render phase: fills Frame()
    // The render phase of a back end that draws nothing: no list is built, the frame's one-off
    // renders, debug lines and immediate panels are dropped, and Frame() is left empty.
    static void SkipFrame();
    static const DrawList& Frame();      // the list built last; the back end draws it
    static const RenderStats& LastStats();  // what Frame() costs to draw; zero when skipped
    static void Build(DrawList& out);    // the same walk into any list

    static void AddUi(DrawList& out);
    static void RequestRender(Camera& camera);  // Camera::Render: a pass in the next built frame
    static ShadowFitSettings& ShadowSettings();  // how far the sun's shadows reach; per context
};

}  // namespace engine
