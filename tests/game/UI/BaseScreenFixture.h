#pragma once
// The progression fixture with a headless frame loop, the player-level table handed to the
// screens, and a stand-in currency shop that counts its openings.
#include <memory>
#include <string>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Progression/ProgressionFixture.h"

class BaseScreenTest : public ProgressionTest {
protected:
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Frame::Run(backend);
    }

    engine::Template Shop() {
        return engine::Template("Shop", [this](engine::SceneObject* parent) -> engine::SceneObject& {
            ++shopsOpened;
            return engine::SceneObject::Create<engine::UI::RectTransform>("Shop", parent);
        });
    }

    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    static std::string TextOf(const engine::Ref<engine::UI::Text>& label) { return label ? label->text() : "<none>"; }

    std::shared_ptr<PlayerLevelData> levels = std::make_shared<PlayerLevelData>(LevelTable());
    int shopsOpened = 0;
    engine::HeadlessBackend backend;
};
