#include "engine/Scene/Component.h"

#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name(); }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    World::Sync(*this);
}

void Component::StartCoroutine(Routine routine) {
    if (!owner || !owner->activeInHierarchy() || !isEnabled) {
        Log::Warning("ROUTINE: StartCoroutine on an inactive or disabled component of '" + name() +
                     "' is ignored; activate it first");
        return;
    }
    if (!hostsRoutines) {
        hostsRoutines = true;
        World::OrderChanged();
    }
    auto keep = routines;
    keep->Start(std::move(routine));
}

void Component::Update() { World::NoPhaseWork(*this, World::Phase::Update); }

void Component::LateUpdate() { World::NoPhaseWork(*this, World::Phase::LateUpdate); }

void Component::StopAllCoroutines() { routines->StopAll(); }

}  // namespace engine
