#include "Scenes/MainScene.h"

#include <memory>
#include <string>
#include <vector>

#include "Audio/AudioSystem.h"
#include "Audio/MusicPlaylist.h"
#include "Audio/SFXLibrary.h"
#include "CameraController.h"
#include "GameState/GameState.h"
#include "InputSystem.h"
#include "MainGateAnimation.h"
#include "ProgressionHooks.h"
#include "Scenes/GameWideContent.h"
#include "Scenes/HudTemplate.h"
#include "Scenes/LeaderboardScreen.h"
#include "Scenes/NotificationsTemplate.h"
#include "Scenes/Primitives.h"
#include "Scenes/SettingsScreen.h"
#include "SerializationController.h"
#include "Social/GamesService.h"
#include "Social/GamesServicePump.h"
#include "Social/IGamesService.h"
#include "Social/LeaderboardOpener.h"
#include "UI/Notifications/InGameNotifications.h"
#include "VehicleQueueControler.h"
#include "Vehicles/VehicleObject.h"
#include "Vehicles/VehicleSplineRider.h"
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
#include "engine/Splines/SplineContainer.h"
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

// --- The checkpoint stand-in: roads, gates and box vehicles ---------------------------------

struct PlaceholderVehicle {
    const char* name;
    VehicleType type;
    glm::vec3 size;
    Color paint;
};

const PlaceholderVehicle PlaceholderVehicles[] = {
    {"Sedan", VehicleType::Car, {1.8f, 1.4f, 4.2f}, Color{0.7f, 0.15f, 0.12f, 1}},
    {"Van", VehicleType::Both, {2.0f, 2.2f, 5.0f}, Color{0.9f, 0.9f, 0.88f, 1}},
    {"Lorry", VehicleType::Truck, {2.5f, 3.0f, 8.0f}, Color{0.2f, 0.35f, 0.6f, 1}},
};

engine::Template VehicleTemplate(const PlaceholderVehicle& info) {
    return engine::Template(info.name, [info](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create(info.name, parent);
        Primitives::Box("Body", &root, {0, info.size.y / 2 + 0.3f, 0}, info.size, info.paint);
        auto& back = SceneObject::Create("BackAxis", &root);
        back.transform().localPosition = {0, 0, -info.size.z / 2};
        auto& rider = root.AddComponent<VehicleSplineRider>();
        rider.backAxis = &back.transform();
        rider.speed = 8.0f;
        rider.acceleration = 4.0f;
        root.AddComponent<VehicleObject>().splineRider = &rider;
        return root;
    });
}

// What the traveller generator reads of the vehicles, and the driver models it picks from.
void FillGeneratorLists(NPCDataGenerator& generator) {
    generator.vehicles.clear();
    for (const PlaceholderVehicle& info : PlaceholderVehicles) {
        VehicleTemplateInfo vehicle;
        vehicle.name = info.name;
        vehicle.type = info.type;
        vehicle.colorCount = 1;
        vehicle.maxWeight = info.type == VehicleType::Truck ? 12000 : 2500;
        generator.vehicles.push_back(std::move(vehicle));
    }
    generator.npcObjs = {"Driver"};
    generator.npcHairs.clear();
    generator.npcBeards.clear();
    generator.npcGlasses.clear();
}

engine::Spline Road(std::vector<glm::vec3> points) {
    std::vector<engine::BezierKnot> knots;
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec3 before = points[i > 0 ? i - 1 : i];
        glm::vec3 after = points[i + 1 < points.size() ? i + 1 : i];
        glm::vec3 handle = (after - before) / 6.0f;
        knots.push_back({points[i], -handle, handle});
    }
    return engine::Spline(std::move(knots));
}

MainGateAnimation& GateAt(SceneObject& site, const std::string& name, glm::vec3 position, float width) {
    auto& gate = SceneObject::Create(name, &site);
    gate.transform().localPosition = position;
    Primitives::Box("PostLeft", &gate, {-width / 2 - 0.3f, 1.2f, 0}, {0.4f, 2.4f, 0.4f}, Concrete);
    Primitives::Box("PostRight", &gate, {width / 2 + 0.3f, 1.2f, 0}, {0.4f, 2.4f, 0.4f}, Concrete);
    // The barrier lifts about its own X axis, so the arm runs along its Z axis across the road.
    auto& pivot = SceneObject::Create("Barrier", &gate);
    pivot.transform().localPosition = {-width / 2, 1.1f, 0};
    pivot.transform().SetLocalEulerAngles({0, 90, 0});
    Primitives::Box("Arm", &pivot, {0, 0, width / 2}, {0.15f, 0.15f, width}, Stripe);
    auto& animation = gate.AddComponent<MainGateAnimation>();
    animation.gateTransforms = {&pivot.transform()};
    animation.openTween.duration = 1.0f;
    animation.closeTween.delay = 2.0f;
    animation.closeTween.duration = 1.0f;
    return animation;
}

void BuildQueue(SceneObject& site, const std::shared_ptr<NPCDataGenerator>& generator, VehicleQueueControler& queue) {
    auto& roads = SceneObject::Create("Roads", &site);
    auto& container = roads.AddComponent<engine::SplineContainer>();
    container.AddSpline(Road({{1.8f, 0, -40}, {1.8f, 0, -20}, {1.8f, 0, -5}}));                      // Start
    container.AddSpline(Road({{1.8f, 0, -5}, {1.8f, 0, 2}, {1.8f, 0, 8}}));                          // Driveway
    container.AddSpline(Road({{1.8f, 0, 8}, {1.8f, 0, 20}, {1.8f, 0, 40}}));                         // LetIn
    container.AddSpline(Road({{1.8f, 0, 8}, {0, 0, 13}, {-1.8f, 0, 8}, {-1.8f, 0, -10}, {-1.8f, 0, -40}}));  // TurnAway

    auto& spawn = SceneObject::Create("SpawnPoint", &site);
    spawn.transform().localPosition = {1.8f, 0, -40};
    auto& inspection = SceneObject::Create("InspectionPoint", &site);
    inspection.transform().localPosition = {1.8f, 0, 8};

    queue.npcGenerator = generator;
    queue.spawnPoint = &spawn.transform();
    queue.inspectionPoint = &inspection.transform();
    queue.spline = &container;
    queue.enterAnimations = &GateAt(site, "EntryGate", {1.8f, 0, -3}, 3.2f);
    queue.exitAnimations = &GateAt(site, "ExitGate", {1.8f, 0, 14}, 3.2f);
    queue.turnAroundAnimations = &GateAt(site, "TurnGate", {-1.8f, 0, 2}, 3.2f);
    for (const PlaceholderVehicle& info : PlaceholderVehicles) queue.vehicles.push_back(VehicleTemplate(info));
}

void BuildCheckpoint(const std::shared_ptr<NPCDataGenerator>& generator, VehicleQueueControler& queue) {
    auto& site = SceneObject::Create("Checkpoint");
    Primitives::Box("Ground", &site, {0, -0.1f, 0}, {80, 0.2f, 80}, Grass);
    Primitives::Box("Road", &site, {0, 0.01f, 0}, {7, 0.04f, 80}, Asphalt);
    auto& booth = SceneObject::Create("Booth", &site);
    booth.transform().localPosition = {6.5f, 0, 1.5f};
    Primitives::Box("BoothBody", &booth, {0, 1.4f, 0}, {3, 2.8f, 3}, BoothWall);
    Primitives::Box("BoothRoof", &booth, {0, 2.95f, 0}, {3.6f, 0.3f, 3.6f}, Concrete);
    Primitives::Box("BoothWindow", &booth, {-1.51f, 1.7f, 0}, {0.04f, 1, 2}, Color{0.5f, 0.7f, 0.85f, 1});
    if (generator) FillGeneratorLists(*generator);
    BuildQueue(site, generator, queue);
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

void BuildHud(VehicleQueueControler& queue) {
    UiBuilder::EventSystem();
    HudScreens screens;
    screens.settings = SettingsScreenTemplate();
    screens.speedUp = HudTemplate::SpeedUpPopup();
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
    // There is no tutorial in the game yet: without its manager the game plays as after it.
    if (!GameState::tutorialManager) GameState::tutorialFinished = true;
}
