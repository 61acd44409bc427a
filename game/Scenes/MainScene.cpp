#include "Scenes/MainScene.h"

#include "Audio/AudioSystem.h"
#include "Audio/MusicPlaylist.h"
#include "CameraController.h"
#include "InputSystem.h"
#include "Scenes/GameWideContent.h"
#include "Scenes/LeaderboardScreen.h"
#include "Scenes/Primitives.h"
#include "Scenes/ScreenStyle.h"
#include "Scenes/SettingsScreen.h"
#include "Social/GamesServicePump.h"
#include "Social/LeaderboardOpener.h"
#include "UI/BaseView.h"
#include "UI/ButtonShowView.h"
#include "engine/Audio/Mixer.h"
#include "engine/AudioComponents/AudioListener.h"
#include "engine/Cameras/CameraBrain.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/Light.h"
#include "engine/UI/UiBuilder.h"

using engine::Color;
using engine::SceneObject;
using engine::UI::UiBuilder;

namespace {

const Color Grass{0.35f, 0.5f, 0.3f, 1};
const Color Asphalt{0.22f, 0.22f, 0.24f, 1};
const Color Concrete{0.7f, 0.7f, 0.68f, 1};
const Color Stripe{0.85f, 0.15f, 0.12f, 1};
const Color BoothWall{0.82f, 0.78f, 0.62f, 1};

void BuildCheckpoint() {
    auto& site = SceneObject::Create("Checkpoint");
    Primitives::Box("Ground", &site, {0, -0.1f, 0}, {80, 0.2f, 80}, Grass);
    Primitives::Box("Road", &site, {0, 0.01f, 0}, {7, 0.04f, 80}, Asphalt);
    auto& gate = SceneObject::Create("Gate", &site);
    Primitives::Box("GatePostLeft", &gate, {-4, 1.2f, 0}, {0.4f, 2.4f, 0.4f}, Concrete);
    Primitives::Box("GatePostRight", &gate, {4, 1.2f, 0}, {0.4f, 2.4f, 0.4f}, Concrete);
    Primitives::Box("GateBarrier", &gate, {0, 1.1f, 0}, {7.6f, 0.15f, 0.15f}, Stripe);
    auto& booth = SceneObject::Create("Booth", &site);
    booth.transform().localPosition = {6.5f, 0, 1.5f};
    Primitives::Box("BoothBody", &booth, {0, 1.4f, 0}, {3, 2.8f, 3}, BoothWall);
    Primitives::Box("BoothRoof", &booth, {0, 2.95f, 0}, {3.6f, 0.3f, 3.6f}, Concrete);
    Primitives::Box("BoothWindow", &booth, {-1.51f, 1.7f, 0}, {0.04f, 1, 2}, Color{0.5f, 0.7f, 0.85f, 1});
}

void BuildLightAndCameras() {
    auto& sun = SceneObject::Create("Directional Light");
    sun.transform().SetLocalEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>().intensity = 1.1f;

    auto& mainCamera = SceneObject::Create("Main Camera");
    mainCamera.AddComponent<engine::Camera>();
    mainCamera.AddComponent<engine::CameraBrain>();
    mainCamera.AddComponent<engine::AudioListener>();

    auto& target = SceneObject::Create("GateLookAt");
    target.transform().localPosition = {0, 1, 0};

    auto& overview = SceneObject::Create("CM Overview");
    overview.transform().localPosition = {10, 11, -16};
    auto& overviewCamera = overview.AddComponent<engine::VirtualCamera>();
    overviewCamera.priority = 15;  // live before the first switch
    overviewCamera.lookAt = &target.transform();

    auto& gateView = SceneObject::Create("CM Gate");
    gateView.transform().localPosition = {3, 2.5f, -7};
    auto& gateCamera = gateView.AddComponent<engine::VirtualCamera>();
    gateCamera.priority = 5;
    gateCamera.lookAt = &target.transform();

    auto& controller = SceneObject::Create("CameraController").AddComponent<CameraController>();
    controller.defaultCamera = &overviewCamera;
}

void BuildServices() {
    if (!engine::World::FindObjectOfType<GamesServicePump>()) SceneObject::Create("GamesService").AddComponent<GamesServicePump>();
    SceneObject::Create("InputSystem").AddComponent<InputSystem>();
    SceneObject::Create("LeaderboardOpener").AddComponent<LeaderboardOpener>().screen = LeaderboardScreenTemplate();

    auto& mixer = engine::Mixer::Current().Groups();
    AudioSystem::ConfigureMixer(mixer);
    auto& audio = SceneObject::Create("AudioSystem");
    auto& music = SceneObject::Create("Music", &audio).AddComponent<engine::AudioSourceComponent>();
    music.source().outputGroup = AudioSystem::MusicGroup;
    auto& effects = SceneObject::Create("Sound", &audio).AddComponent<engine::AudioSourceComponent>();
    effects.source().outputGroup = AudioSystem::SoundsGroup;
    auto& service = audio.AddComponent<AudioSystem>();
    service.mixer = &mixer;
    service.musicSource = &music;
    service.basicSoundSource = &effects;
    service.musicClips = MusicPlaylist::Load(engine::Application::contentPath() + "/audio/music.json")->musicClips;
}

// Stands in for the checkpoint screen until it exists: the bottom of the view stack.
void BuildHud() {
    UiBuilder::EventSystem();
    UiBuilder hud = ScreenStyle::ViewCanvas("CheckpointHUD", 0, nullptr);
    UiBuilder settings = ScreenStyle::Button(hud, "SettingsButton", "hud_settings", {1, 1}, {-170, -70}, {300, 96});
    settings.Add<ButtonShowView>().view = SettingsScreenTemplate();
    hud.Add<BaseView>().viewName = "CheckpointHUD";
}

}  // namespace

void BuildMainScene() {
    EnsureGameWideContent();
    BuildCheckpoint();
    BuildLightAndCameras();
    BuildServices();
    BuildHud();
}
