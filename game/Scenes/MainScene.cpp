#include "game/Scenes/MainScene.h"

#include <functional>
#include <memory>
#include <string>

#include "game/Audio/AudioSystem.h"
#include "game/Cheats/DeveloperTools.h"
#include "game/Audio/MusicPlaylist.h"
#include "game/Audio/SFXLibrary.h"
#include "game/CameraController.h"
#include "game/GameState/GameState.h"
#include "game/InputSystem.h"
#include "game/ProgressionHooks.h"
#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/GameWideContent.h"
#include "game/Scenes/HudTemplate.h"
#include "game/Scenes/InspectionTemplates.h"
#include "game/Scenes/LeaderboardScreen.h"
#include "game/Scenes/NotificationsTemplate.h"
#include "game/Scenes/Primitives.h"
#include "game/Scenes/SearchTemplates.h"
#include "game/Scenes/SettingsScreen.h"
#include "game/SerializationController.h"
#include "game/Social/GamesService.h"
#include "game/Social/GamesServicePump.h"
#include "game/Social/IGamesService.h"
#include "game/Social/LeaderboardOpener.h"
#include "game/UI/Notifications/InGameNotifications.h"
#include "game/VehicleQueueControler.h"
#include "engine/Audio/Mixer.h"
#include "engine/AudioComponents/AudioListener.h"
#include "engine/Cameras/CameraBrain.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"
#include "engine/Resources/Resources.h"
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
const Color BoothWall{0.82f, 0.78f, 0.62f, 1};

// The platform's games service as the save controller asks it for the sign-in.
class PlatformGamesService final : public IGamesService {
public:
    void Authenticate(std::function<void(bool success)> done) override {
        GamesService::Authenticate([done = std::move(done)](SignInStatus status) {
            if (done) done(status == SignInStatus::Success);
        });
    }
    bool IsSignedIn() const override { return GamesService::IsSignedIn(); }
    void Update() override {}  // the pump delivers the answers
};

template <class T>
std::shared_ptr<T> Asset(const std::string& name) {
    auto asset = engine::Resources::Load<T>(name);
    if (!asset) engine::Log::Error("MAIN: no " + name + " in the content");
    return asset;
}

// The first component of the scene: every other one reads the record it loads.
void BuildSaveController(const std::shared_ptr<NPCDataGenerator>& generator) {
    auto& controller = SceneObject::Create("SerializationController").AddComponent<SerializationController>();
    controller.itemsList = Asset<ItemsList>("ItemsList");
    controller.buildingsList = Asset<BuildingsList>("BuildingsList");
    controller.contrabands = Asset<ContrabandTypesList>("ContrabandTypesList");
    controller.smugglers = Asset<SmugglersList>("SmugglersList");
    controller.npcGenerator = generator;
    controller.shopCatalog = Asset<ShopCatalog>("ShopCatalog");
    controller.gamesService = std::make_shared<PlatformGamesService>();
    controller.playNotificationSound = [] { AudioSystem::PlayClip(SFXLibrary::Shared()->genericNotification); };
}

// Scenery around the checkpoint's working parts (roads, gates, cargo place), and the queue wired
// to those parts and to the traveller generator.
void BuildCheckpoint(const std::shared_ptr<NPCDataGenerator>& generator, VehicleQueueControler& queue) {
    auto& site = SceneObject::Create("Checkpoint");
    // The ground and the road lie under everything: they take shadows but cast none (a whole map to fill).
    for (SceneObject* flat : {&Primitives::Box("Ground", &site, {0, -0.1f, 0}, {80, 0.2f, 80}, Grass),
                              &Primitives::Box("Road", &site, {0, 0.01f, 0}, {7, 0.04f, 80}, Asphalt)})
        flat->GetComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
    auto& booth = SceneObject::Create("Booth", &site);
    booth.transform().localPosition = {6.5f, 0, 1.5f};
    Primitives::Box("BoothBody", &booth, {0, 1.4f, 0}, {3, 2.8f, 3}, BoothWall);
    Primitives::Box("BoothRoof", &booth, {0, 2.95f, 0}, {3.6f, 0.3f, 3.6f}, Concrete);
    Primitives::Box("BoothWindow", &booth, {-1.51f, 1.7f, 0}, {0.04f, 1, 2}, Color{0.5f, 0.7f, 0.85f, 1});

    CheckpointWorld::Parts parts = CheckpointWorld::Build(&site);
    CheckpointWorld::ConnectQueue(parts, queue);
    queue.npcGenerator = generator;
    if (generator) CheckpointWorld::FillGenerator(*generator);  // before the save controller draws the roster
}

void BuildLightAndCameras() {
    auto& sun = SceneObject::Create("Directional Light");
    // From behind the overview camera, so the vehicles' fronts and the sides it sees are lit.
    sun.transform().SetLocalEulerAngles({50, 120, 0});
    auto& sunLight = sun.AddComponent<engine::Light>();
    sunLight.intensity = 1.1f;
    sunLight.shadows = engine::LightShadows::Soft;

    auto& mainCamera = SceneObject::Create("Main Camera");
    mainCamera.AddComponent<engine::Camera>();
    mainCamera.AddComponent<engine::CameraBrain>();
    mainCamera.AddComponent<engine::AudioListener>();

    auto& target = SceneObject::Create("GateLookAt");
    target.transform().localPosition = {0, 1, 0};

    // From beside the inspection point, looking back up the road: the inspection point, the
    // entry gate across the road and the head waiting behind it, wide enough for 4:3 and clear
    // of the HUD's top bar and bottom button.
    auto& queueTarget = SceneObject::Create("QueueLookAt");
    queueTarget.transform().localPosition = {0, 0, -7};
    auto& overview = SceneObject::Create("CM Overview");
    overview.transform().localPosition = {-17, 9, 6};
    auto& overviewCamera = overview.AddComponent<engine::VirtualCamera>();
    overviewCamera.priority = 15;  // live before the first switch
    overviewCamera.lookAt = &queueTarget.transform();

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

void BuildHud(VehicleQueueControler& queue) {
    UiBuilder::EventSystem();
    HudScreens screens;
    screens.settings = SettingsScreenTemplate();
    screens.speedUp = HudTemplate::SpeedUpPopup();
    screens.inspection = InspectionTemplates::InspectionScreen(SearchTemplates::Tabs());
    HudTemplate::Build(screens, &queue);
}

// Toasts sit on their own canvas at the scene root, above every view.
void BuildNotifications() {
    engine::Instantiate(NotificationsTemplate::Make());
    ProgressionHooks::Current().showMessage = [](const std::string& text, bool showIcon) {
        InGameNotifications::ShowMessage(text, showIcon);
    };
}

}  // namespace

void BuildMainScene() {
    EnsureGameWideContent();
    auto generator = Asset<NPCDataGenerator>("NPCDataGenerator");
    BuildSaveController(generator);
    auto& queue = SceneObject::Create("VehicleQueueControler").AddComponent<VehicleQueueControler>();
    BuildCheckpoint(generator, queue);
    BuildLightAndCameras();
    BuildServices();
    BuildNotifications();
    BuildHud(queue);
    AddDeveloperTools();
    // There is no tutorial in the game yet: without its manager the game plays as after it.
    if (!GameState::tutorialManager()) GameState::tutorialFinished() = true;
}
