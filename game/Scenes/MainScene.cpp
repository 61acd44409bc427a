#include "game/Scenes/MainScene.h"

#include <functional>
#include <memory>
#include <string>

#include "game/Audio/AudioSystem.h"
#include "game/Audio/MusicPlaylist.h"
#include "game/Audio/SFXLibrary.h"
#include "game/CameraController.h"
#include "game/GameState/GameState.h"
#include "game/InputSystem.h"
#include "game/ProgressionHooks.h"
#include "game/Scenes/BaseBuildings.h"
#include "game/Scenes/CheckpointScenery.h"
#include "game/Scenes/CheckpointTerrain.h"
#include "game/ADS/AdsController.h"
#include "game/ADS/AdsSettings.h"
#include "game/UI/Advert/AdsTemplate.h"
#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/GameWideContent.h"
#include "game/UI/Hud/HudTemplate.h"
#include "game/UI/Inspection/InspectionTemplates.h"
#include "game/UI/Level/LevelUpTemplate.h"
#include "game/UI/Quests/QuestBoardTemplate.h"
#include "game/Quests/CareerOrder.h"
#include "game/Quests/QuestsManager.h"
#include "game/UI/Journal/JournalTemplate.h"
#include "game/UI/Leaderboard/LeaderboardScreen.h"
#include "game/UI/Notifications/NotificationsTemplate.h"
#include "game/Scenes/Primitives.h"
#include "game/UI/Promotion/PromotionTemplate.h"
#include "game/UI/Search/SearchTemplates.h"
#include "game/UI/Settings/SettingsScreen.h"
#include "game/UI/Shop/ShopTemplate.h"
#include "game/Services/AttributionAnalytics.h"
#include "game/Services/AttributionSettings.h"
#include "game/Services/LocalAttributionSdk.h"
#include "game/UI/Tutorial/TutorialTemplate.h"
#include "game/SerializationController.h"
#include "game/Social/GamesService.h"
#include "game/Social/GamesServicePump.h"
#include "game/Social/IGamesService.h"
#include "game/UI/Leaderboard/LeaderboardOpener.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialTravellers.h"
#include "game/Tutorial/TutorialsList.h"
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

// The platform's games service as the save controller asks it for the sign-in.
class PlatformGamesService final : public IGamesService {
public:
    // Reduces the sign-in status to a yes or no: anything other than Success counts as failure.
    // The callback is moved into the lambda because the answer may come after this call has
    // returned, and an empty callback is skipped.
    void Authenticate(std::function<void(bool success)> done) override {
        GamesService::Authenticate([done = std::move(done)](SignInStatus status) {
            if (done) done(status == SignInStatus::Success);
        });
    }
    bool IsSignedIn() const override { return GamesService::IsSignedIn(); }
    void Update() override {}  // the pump delivers the answers
};

// A missing asset is logged and returned as null, and building goes on, so callers must be able to
// hold a null pointer. Optional content is loaded through Resources directly instead, which avoids
// the error line.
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
    controller.levelsData = Asset<PlayerLevelData>("PlayerLevelData");
    controller.gamesService = std::make_shared<PlatformGamesService>();
    controller.playNotificationSound = [] { AudioSystem::PlayClip(SFXLibrary::Shared()->genericNotification); };
}

// Scenery around the checkpoint's working parts (roads, gates, cargo place), and the queue wired
// to those parts and to the traveller generator.
void BuildCheckpoint(const std::shared_ptr<NPCDataGenerator>& generator, VehicleQueueControler& queue) {
    auto& site = SceneObject::Create("Checkpoint");
    CheckpointTerrain::Build(&site);
    CheckpointScenery::Build(site);

    // The parts must exist before the queue can be connected to them, and they are placed under
    // the same site object as the scenery.
    CheckpointWorld::Parts parts = CheckpointWorld::Build(&site);
    CheckpointWorld::ConnectQueue(parts, queue);
    queue.npcGenerator = generator;
    // The generator is null when its asset failed to load; the queue then holds null too, and the
    // filling is skipped.
    if (generator) CheckpointWorld::FillGenerator(*generator);  // before the save controller draws the roster
}

void BuildLightAndCameras() {
    auto& sun = SceneObject::Create("Directional Light");
    // From behind the overview camera, so the vehicles' fronts and the sides it sees are lit.
    sun.transform().SetLocalEulerAngles({50, 120, 0});
    auto& sunLight = sun.AddComponent<engine::Light>();
    sunLight.intensity = 1.1f;
    sunLight.shadows = engine::LightShadows::Soft;
    sunLight.ambient = Color{0.36f, 0.38f, 0.44f, 1};  // a bright day: shade and cabins stay readable

    auto& mainCamera = SceneObject::Create("Main Camera");
    mainCamera.AddComponent<engine::Camera>().backgroundColor = Color{0.56f, 0.7f, 0.86f, 1};  // a day sky, and the haze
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
    // From here to the target at {0, 0, -7} is about 21.4 along the ground and 9 down, a view
    // tilted roughly 23 degrees downward. Moving one of the two points alone changes the tilt and
    // the framing.
    overview.transform().localPosition = {-17, 9, 6};
    auto& overviewCamera = overview.AddComponent<engine::VirtualCamera>();
    overviewCamera.priority = 15;  // live before the first switch
    overviewCamera.lookAt = &queueTarget.transform();

    auto& gateView = SceneObject::Create("CM Gate");
    gateView.transform().localPosition = {3, 2.5f, -7};
    auto& gateCamera = gateView.AddComponent<engine::VirtualCamera>();
    // Lower than the overview's 15, so this camera stays in the background until the priorities
    // change.
    gateCamera.priority = 5;
    gateCamera.lookAt = &target.transform();

    auto& controller = SceneObject::Create("CameraController").AddComponent<CameraController>();
    // The default is the camera that already has the highest priority, so the controller and the
    // first picture agree.
    controller.defaultCamera = &overviewCamera;
}

// The rewarded-ad object survives scene changes: a reload keeps the first one.
void BuildAdsAndAttribution() {
    // One settings file serves both the ads and the attribution key.
    const std::string services = engine::Application::contentPath() + "/services.json";
    if (!AdsController::instance()) AdsTemplate::Build(AdsSettings::Load(services));
    // Created on every build, unlike the ad object above, so it belongs to the scene being built.
    auto& attribution = SceneObject::Create("AttributionAnalytics").AddComponent<AttributionAnalytics>();
    attribution.apiKey = AttributionSettings::Load(services).apiKey;
    attribution.sdk = std::make_shared<LocalAttributionSdk>();
}

void BuildServices() {
    // A pump that is already in the world is kept. A second one would be added on each rebuild
    // without this check.
    if (!engine::World::FindObjectOfType<GamesServicePump>()) SceneObject::Create("GamesService").AddComponent<GamesServicePump>();
    BuildAdsAndAttribution();
    SceneObject::Create("InputSystem").AddComponent<InputSystem>();
    SceneObject::Create("LeaderboardOpener").AddComponent<LeaderboardOpener>().screen = LeaderboardScreenTemplate();

    auto& mixer = engine::Mixer::Current().Groups();
    // The groups are configured before any source is routed to them. Music and effects go to
    // separate groups so that each can be controlled without touching the other.
    AudioSystem::ConfigureMixer(mixer);
    auto& audio = SceneObject::Create("AudioSystem");
    auto& music = SceneObject::Create("Music", &audio).AddComponent<engine::AudioSourceComponent>();
    music.source().outputGroup = AudioSystem::MusicGroup;
    auto& effects = SceneObject::Create("Sound", &audio).AddComponent<engine::AudioSourceComponent>();
    effects.source().outputGroup = AudioSystem::SoundsGroup;
    // The sources are made first, as children of the audio object, because the service only points
    // at them and does not create its own here.
    auto& service = audio.AddComponent<AudioSystem>();
    service.mixer = &mixer;
    service.musicSource = &music;
    service.basicSoundSource = &effects;
    service.musicClips = MusicPlaylist::Load(engine::Application::contentPath() + "/audio/music.json")->musicClips;
}

void BuildQuests() {
    auto& manager = SceneObject::Create("QuestsManager").AddComponent<QuestsManager>();
    manager.questsList = Asset<QuestsList>("QuestsList");
    // The career order is loaded apart from the quest list, so the two pieces of content have to
    // be kept consistent with each other.
    manager.careerQuests = CareerOrder::Load();
    manager.sfx = SFXLibrary::Shared();
    manager.levelsData = Asset<PlayerLevelData>("PlayerLevelData");
}

void BuildHud(VehicleQueueControler& queue) {
    UiBuilder::EventSystem();
    HudScreens screens;
    screens.settings = SettingsScreenTemplate();
    screens.speedUp = HudTemplate::SpeedUpPopup();
    screens.inspection = InspectionTemplates::InspectionScreen(SearchTemplates::Tabs());
    screens.dailys = QuestBoardTemplate::Board();
    screens.levelUp = LevelUpTemplate::Screen();
    screens.infrastructure = BaseBuildings::Build();
    screens.journal = JournalTemplate::View();
    screens.shop = ShopTemplate::Shop();
    screens.inHouseAdPanel = PromotionTemplate::Panel();
    HudTemplate::Build(screens, &queue);
}

// Toasts sit on their own canvas at the scene root, above every view.
void BuildNotifications() {
    engine::Instantiate(NotificationsTemplate::Make());
    // Progression code reaches the toasts through this hook. The lambda captures nothing, so it
    // holds no pointer into the scene, and a rebuild simply replaces it.
    ProgressionHooks::Current().showMessage = [](const std::string& text, bool showIcon) {
        InGameNotifications::ShowMessage(text, showIcon);
    };
}

// The tutorial runs over everything else; without its script the game plays as after it.
void BuildTutorial(VehicleQueueControler& queue) {
    auto script = engine::Resources::Load<TutorialsList>("TutorialsList");
    if (!script) {
        // The flag is set here because no tutorial manager is built on this path that could set
        // it.
        GameState::tutorialFinished() = true;
        return;
    }
    auto travellers = engine::Resources::Load<TutorialTravellers>("TutorialTravellers");
    // Missing travellers do not stop the tutorial: it is built with an empty list. Only a missing
    // script does.
    auto& manager = TutorialTemplate::Build(script, travellers ? travellers->npcs : std::vector<NPCData>{}, &queue);
    manager.skip = TutorialManager::SkipRequested();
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
    BuildQuests();
    BuildHud(queue);
    BuildTutorial(queue);
}
