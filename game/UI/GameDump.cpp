#include "game/UI/GameDump.h"

#include "game/GameState/GameState.h"
#include "game/UI/BaseView.h"
#include "engine/Scene3D/SceneRenderer.h"

engine::Json GameDump() {
    engine::Json dump = engine::Json::object();
    dump["views"] = engine::Json::array();
    for (const auto& view : GameState::activeViews())
        if (view) dump["views"].push_back(view->sceneObject().name());
    BaseView* top = BaseView::Top();
    dump["top"] = top ? engine::Json(top->sceneObject().name()) : engine::Json(nullptr);
    dump["save"] = engine::ToJson(GameState::saveData());
    // What the last drawn frame cost; a headless frame draws nothing.
    const engine::RenderStats& stats = engine::SceneRenderer::LastStats();
    dump["render"] = {{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}};
    return dump;
}
