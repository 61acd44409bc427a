/*
 * Configures the games service when the pump wakes, then passes each frame's Update on to it.
 */
#include "game/Social/GamesServicePump.h"

#include "game/Social/GamesService.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

void GamesServicePump::Awake() {
    // The search counts this pump as well, so a duplicate leaves before Configure can replace the
    // running service's settings.
    if (engine::World::FindObjectsOfType<GamesServicePump>().size() > 1) {
        engine::World::Destroy(this);
        return;
    }
    auto settings = GamesServiceSettings::Load(engine::Application::contentPath() + "/services.json");
    GamesService::Configure(settings, engine::Application::persistentDataPath());
}

void GamesServicePump::Update() { GamesService::Pump(); }
