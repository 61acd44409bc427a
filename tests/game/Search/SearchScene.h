#pragma once
// The smallest scene the contraband search works in: a main camera at the origin looking along
// +z, a camera controller with two virtual cameras, the toast canvas, a text table, one axe in
// the save, and a searcher with its flashlight, panels, indicator and tool-button templates.
// Placements are boxes on the contraband layer in front of the camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/CameraController.h"
#include "game/Contraband/Contraband.h"
#include "game/Contraband/ContrabandIndicator.h"
#include "game/Contraband/ContrabandSurface.h"
#include "game/Contraband/ContrabandTypesList.h"
#include "game/ContrabandSearcher.h"
#include "game/UI/Tools/EquipmentItem_UI.h"
#include "game/Equipment/Item.h"
#include "game/Equipment/ItemDefinition.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/InputSystem.h"
#include "game/Localization/LanguageController.h"
#include "game/ProgressionHooks.h"
#include "game/UI/Notifications/NotificationsTemplate.h"
#include "game/UI/Controls/MyLayout.h"
#include "game/UI/Notifications/InGameNotifications.h"
#include "game/UI/Notifications/NotificationPanel.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Core/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Platform/Screen.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/Light.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

class SearchScene : public testing::Test {
protected:
    // A layer index, not a mask: the searcher gets 1u << 8, which is 256. Fixtures that show
    // vehicle templates put the templates' own layer into the mask instead.
    static constexpr int ContrabandLayer = 8;
    static constexpr float Frame60 = 1.0f / 60.0f;

    void SetUp() override {
        config = std::make_shared<GameConfig>();
        config->baseStorageCapacity = 2;
        // Tied to Reveal, which holds the beam for 60 frames of 1/60 s, about one second. A longer
        // find time here needs more frames there.
        config->hiddenContrabandFindTime = 1.0f;
        // Registered before any scene object is created, so code that looks the config up while it
        // starts gets this one.
        engine::Resources::Add(config);
        engine::Screen::SetSize(800, 600);
        // The text table is loaded before the toasts and the searcher are made, so they have a
        // language from their first use.
        WriteTexts();

        camera = &engine::SceneObject::Create("Main Camera").AddComponent<engine::Camera>();
        vehicleCam = &engine::SceneObject::Create("Vehicle Cam").AddComponent<engine::VirtualCamera>();
        otherCam = &engine::SceneObject::Create("Other Cam").AddComponent<engine::VirtualCamera>();
        auto& controller = engine::SceneObject::Create("Cameras").AddComponent<CameraController>();
        controller.defaultCamera = vehicleCam;
        // Placements belong to vehicleCam unless a test names another camera, so they start out in
        // the active view. Passing otherCam to AddPlacement gives one that does not.
        CameraController::SetActiveCamera(vehicleCam);
        toasts = engine::Instantiate(NotificationsTemplate::Make()).GetComponent<InGameNotifications>();
        ProgressionHooks::Current().showMessage = InGameNotifications::ShowMessage;  // as the main scene wires it

        contrabands = std::make_shared<ContrabandTypesList>();
        // The text key must match the entry that WriteTexts puts into Lang.json, which gives it
        // the shown name "Drugs".
        contrabands->elements.push_back({ContrabandType::Drugs, "contraband_drugs", "", 100});
        axe = MakeTool("Axe", ItemType::Axe);
        knife = MakeTool("Knife", ItemType::Knife);
        surface = std::make_shared<ContrabandSurface>();
        // The axe is the one tool listed for this surface and also the one in the save. The knife
        // is defined but is in neither, so a test that needs it has to add it.
        surface->itemParams.push_back({axe, 2.0f, 3.0f, nullptr});
        GameState::saveData().equipment.push_back(MakeItem(axe));

        // Instantiating runs the template's builder at once, and the builder copies the
        // contrabands pointer, so the list has to exist by now.
        searcher = engine::Instantiate(SearcherTemplate()).GetComponent<ContrabandSearcher>();
        engine::World::RunPendingStarts();
        // The fixture and the searcher share this one object, so what the searcher records can be
        // read through inspection without asking the searcher.
        inspection = std::make_shared<InspectionResult>();
        searcher->inspectionResult = inspection;
    }

    void TearDown() override {
        // The language controller goes first, so it does not outlive the files it was set up from.
        LanguageController::Shutdown();
        std::filesystem::remove_all(textsRoot);
    }

    // --- Building ------------------------------------------------------------------------------

    static std::shared_ptr<ItemDefinition> MakeTool(const char* name, ItemType type) {
        auto definition = std::make_shared<ItemDefinition>();
        definition->name = name;
        definition->type = type;
        // Tools have a single level, so a test of upgrades has to push further levels onto the
        // definition itself.
        ItemDefinition::ItemLevel level;
        level.baseDamage = 25.0f;
        level.maxDurability = 10;
        definition->levels.push_back(level);
        return definition;
    }

    // The default durability equals the maximum of 10 that MakeTool sets, so an item made without
    // the second argument is unworn; passing 5 gives one at half.
    static std::shared_ptr<Item> MakeItem(const std::shared_ptr<ItemDefinition>& definition, float durability = 10.0f) {
        auto item = std::make_shared<Item>();
        item->definition = definition;
        item->durability = durability;
        return item;
    }

    // A box of 1 m on the contraband layer, z metres in front of the camera, facing away from it.
    Contraband& AddPlacement(const std::string& name, Contraband::Visibility visibility, glm::vec3 position = {0, 0, 5},
                             engine::VirtualCamera* from = nullptr) {
        auto& object = engine::SceneObject::Create(name);
        // The searcher's mask holds the bit of this layer alone, so a placement left on another
        // layer would fall outside it.
        object.SetLayer(ContrabandLayer);
        object.transform().localPosition = position;
        object.AddComponent<engine::BoxCollider>();
        auto& placement = object.AddComponent<Contraband>();
        placement.type = ContrabandType::Drugs;
        placement.visibility = visibility;
        placement.visibleInCamera = from ? from : vehicleCam;
        // Placements made here share one surface object. A tool added to its itemParams counts for
        // those already made as well as for later ones.
        placement.surface = surface;
        auto data = std::make_shared<ContrabandData>();
        data->name = name;
        // Init comes after type, visibility, camera and surface are set, so it never sees a
        // half-filled placement. The data carries the object's name, which is what tests look for
        // in foundContraband.
        placement.Init(data);
        return placement;
    }

    // The builder captures the fixture and reads its fields when it is instantiated, not when the
    // template is made. The template must therefore not be used after the fixture is gone.
    engine::Template SearcherTemplate() {
        return engine::Template("Searcher", [this](engine::SceneObject* parent) -> engine::SceneObject& {
            auto& root = engine::SceneObject::Create("Searcher", parent);
            auto& s = root.AddComponent<ContrabandSearcher>();
            auto& light = engine::SceneObject::Create("Flashlight", &root).AddComponent<engine::Light>();
            light.type = engine::LightType::Spot;
            light.intensity = 3.0f;
            s.flashlight = &light;

            auto& canvas = engine::SceneObject::Create<engine::UI::RectTransform>("Canvas", &root);
            canvas.AddComponent<engine::UI::Canvas>();
            s.indicatorsHolder = &engine::SceneObject::Create<engine::UI::RectTransform>("Indicators", &canvas);
            auto& tools = engine::SceneObject::Create<engine::UI::RectTransform>("ToolsPanel", &canvas);
            s.toolsPanel = &tools;
            s.toolsBGImage = &tools.AddComponent<engine::UI::Image>();
            s.itemsLayout = &engine::SceneObject::Create<engine::UI::RectTransform>("Items", &tools).AddComponent<MyLayout>();
            auto& collect = engine::SceneObject::Create<engine::UI::RectTransform>("CollectPanel", &canvas);
            s.collectPanel = &collect;
            s.storageStateText =
                &engine::SceneObject::Create<engine::UI::RectTransform>("State", &collect).AddComponent<engine::UI::Text>();
            s.contrabandText =
                &engine::SceneObject::Create<engine::UI::RectTransform>("Name", &collect).AddComponent<engine::UI::Text>();

            // Three sprites of different sizes, so a check can tell which one toolsBGImage shows.
            for (int size : {4, 8, 16}) s.toolsBGs.push_back(engine::UI::SpriteFactory::Solid(size));
            s.indicator = IndicatorTemplate();
            s.item = ToolButtonTemplate();
            s.itemViewPrefab = engine::Template("ItemView", [](engine::SceneObject* p) -> engine::SceneObject& {
                return engine::SceneObject::Create("ItemView", p);
            });
            // Asking for a tool screen just records the tool's type here; no screen is opened. The
            // order of entries is the order of requests.
            s.showItem = [this](engine::SceneObject&, ItemType type) { toolScreens.push_back(type); };
            s.sfx = nullptr;
            s.contrabands = contrabands;
            s.contrabandMask = engine::LayerMask{1u << ContrabandLayer};
            return root;
        });
    }

    engine::Template IndicatorTemplate() {
        return engine::Template("Indicator", [this](engine::SceneObject* parent) -> engine::SceneObject& {
            auto& root = engine::SceneObject::Create<engine::UI::RectTransform>("Indicator", parent);
            auto& marker = root.AddComponent<ContrabandIndicator>();
            root.AddComponent<engine::UI::Button>();
            marker.canvasGroup = &root.AddComponent<engine::UI::CanvasGroup>();
            marker.iconImage = &root.AddComponent<engine::UI::Image>();
            marker.damageImages.push_back(
                &engine::SceneObject::Create<engine::UI::RectTransform>("Damage", &root).AddComponent<engine::UI::Image>());
            // The icons are the fixture's own sprites, so a test can compare the marker's image
            // with normalIcon, damagedIcon or takenOutIcon by pointer.
            marker.normalIcon = normalIcon;
            marker.damagedIcon = damagedIcon;
            marker.takenOutIcon = takenOutIcon;
            return root;
        });
    }

    static engine::Template ToolButtonTemplate() {
        return engine::Template("ToolButton", [](engine::SceneObject* parent) -> engine::SceneObject& {
            auto& root = engine::SceneObject::Create<engine::UI::RectTransform>("ToolButton", parent);
            auto& button = root.AddComponent<EquipmentItem_UI>();
            root.AddComponent<engine::UI::Button>();
            button.durability =
                &engine::SceneObject::Create<engine::UI::RectTransform>("Bar", &root).AddComponent<engine::UI::Image>();
            button.brokenIndicator = &engine::SceneObject::Create<engine::UI::RectTransform>("Broken", &root);
            return root;
        });
    }

    void WriteTexts() {
        textsRoot = std::filesystem::temp_directory_path() /
                    ("checkpoint-search-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(textsRoot / "en");
        std::ofstream(textsRoot / "en" / "Lang.json")
            << R"({"notif_warehouseFull": "The warehouse is full", "contraband_drugs": "Drugs", "cargo_grain": "Grain",
                "search_cargoOnTruck": "{0} stays on the truck"})";
        std::ofstream(textsRoot / "en" / "Assets.json") << R"({"Font": "DejaVuSans.ttf"})";
        LanguageController::Init(textsRoot, "en");
    }

    // --- Gestures ------------------------------------------------------------------------------

    glm::vec2 ScreenPointOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

    // Raises the game's global input event, so its subscribers react before this returns. The two
    // UI flags are separate because a gesture can start on a panel and end beside it, or the other
    // way round.
    static void Send(InputEventType type, glm::vec2 screen, bool overUI = false, bool startedOverUI = false) {
        InputEventData data;
        data.type = type;
        data.screenPosition = screen;
        data.isOverUI = overUI;
        data.startedOverUI = startedOverUI;
        InputSystem::InputEvent().Raise(data);
    }
    void TapOn(const Contraband& placement, bool overUI = false, bool startedOverUI = false) const {
        Send(InputEventType::Tap, ScreenPointOf(placement.transform().position()), overUI, startedOverUI);
    }
    // One frame of the beam held on the placement.
    void BeamOn(const Contraband& placement, int frames = 1, float frameTime = Frame60) const {
        // Time moves forward before the event is raised, so the handler sees frameTime as the
        // length of the frame. Only the clock and the input advance; no whole engine frame is run.
        for (int i = 0; i < frames; ++i) {
            engine::Time::BeginFrame(frameTime);
            // The first frame presses and the later ones drag. No release is sent, so a second
            // call begins with another press; with zero frames nothing is sent.
            Send(i == 0 ? InputEventType::PointerDown : InputEventType::Drag,
                 ScreenPointOf(placement.transform().position()));
        }
    }
    void Reveal(Contraband& placement) {
        // The flashlight has only a toggle, so switching it without this check would turn a lit
        // one off. It stays on afterwards, and a test that goes on to tap may have to switch it
        // off.
        if (!searcher->FlashlightOn()) searcher->ToggleFlashlight();
        BeamOn(placement, 60);
    }
    EquipmentItem_UI* ToolButton(int index) const { return searcher->ToolButton(index); }
    std::string ShownToast() const { return toasts->panel->text->text(); }
    static std::vector<Contraband*> Placements(std::initializer_list<Contraband*> list) { return list; }

    std::shared_ptr<GameConfig> config;
    std::filesystem::path textsRoot;
    // These raw pointers do not own anything: the objects belong to the engine world and are valid
    // only as long as it keeps them.
    engine::Camera* camera = nullptr;
    engine::VirtualCamera* vehicleCam = nullptr;
    engine::VirtualCamera* otherCam = nullptr;
    InGameNotifications* toasts = nullptr;
    std::shared_ptr<ContrabandTypesList> contrabands;
    std::shared_ptr<ItemDefinition> axe, knife;
    std::shared_ptr<ContrabandSurface> surface;
    // The icons are set here rather than in SetUp, so they exist before any template reads them.
    std::shared_ptr<const engine::UI::Sprite> normalIcon = engine::UI::SpriteFactory::Circle(8);
    std::shared_ptr<const engine::UI::Sprite> damagedIcon = engine::UI::SpriteFactory::Cross(8);
    std::shared_ptr<const engine::UI::Sprite> takenOutIcon = engine::UI::SpriteFactory::CheckMark(8);
    ContrabandSearcher* searcher = nullptr;
    std::shared_ptr<InspectionResult> inspection;
    std::vector<ItemType> toolScreens;  // what the worn-out tool opened the tool screen on
};
