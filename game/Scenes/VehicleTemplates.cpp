#include "Scenes/VehicleTemplates.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Audio/AudioContent.h"
#include "Audio/SFXLibrary.h"
#include "Cargo/CargoTypesList.h"
#include "Contraband/ContrabandSurface.h"
#include "Documents/CountryDataList.h"
#include "Equipment/ItemDefinition.h"
#include "Scenes/CargoTemplates.h"
#include "Scenes/DriverTemplates.h"
#include "Scenes/Shapes.h"
#include "Vehicles/CameraAnimatorTarget.h"
#include "Vehicles/Vehicle.h"
#include "Vehicles/VehicleSounds.h"
#include "Vehicles/VehicleSplineRider.h"
#include "Vehicles/VehicleStash.h"
#include "engine/Animation/Animator.h"
#include "engine/Audio/Mixer.h"
#include "engine/Cameras/DollyTrack.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/RectTransform.h"

using engine::Color;
using engine::SceneObject;
using engine::Template;
using engine::VirtualCamera;

namespace {

struct Model {
    const char* name;
    VehicleType type;
    int maxWeight;
    glm::vec3 body;   // lower body box (trucks: the cab)
    float cabinHeight;
    float bedLength;  // trucks: length of the cargo bed behind the cab; 0 for cars
    std::vector<Color> colors;
};

std::vector<Model> Models() {
    const Color red{0.7f, 0.1f, 0.1f, 1}, blue{0.15f, 0.25f, 0.6f, 1}, white{0.92f, 0.92f, 0.9f, 1},
        black{0.08f, 0.08f, 0.09f, 1}, green{0.2f, 0.45f, 0.25f, 1}, yellow{0.9f, 0.75f, 0.15f, 1};
    return {
        {"Car_Sedan", VehicleType::Car, 1400, {1.8f, 0.7f, 4.4f}, 0.55f, 0.0f, {red, blue, white, black}},
        {"Car_Hatchback", VehicleType::Car, 1100, {1.7f, 0.7f, 3.8f}, 0.6f, 0.0f, {green, yellow, white, blue}},
        {"Truck_Box", VehicleType::Truck, 12000, {2.4f, 1.2f, 2.2f}, 1.0f, 6.0f, {white, blue, red}},
        {"Truck_Flatbed", VehicleType::Truck, 9000, {2.3f, 1.1f, 2.0f}, 0.9f, 5.0f, {yellow, green, white}},
    };
}

// Where a placement sits and which camera mode finds it.
struct Place {
    const char* name;
    CameraMode mode;
    Contraband::Visibility visibility;
    glm::vec3 position;  // as a fraction of the body box, from its centre
    glm::quat facing;    // forward axis into the hiding place
};

const glm::quat Ahead{1, 0, 0, 0};
const glm::quat Down = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));     // +z to -y
const glm::quat Leftward = glm::angleAxis(-glm::half_pi<float>(), glm::vec3(0, 1, 0));  // +z to -x

const Place Places[] = {
    {"BackSeat", CameraMode::Inside, Contraband::Visibility::Visible, {0.1f, 0.55f, -0.15f}, Ahead},
    {"Boot", CameraMode::Other, Contraband::Visibility::Visible, {0.0f, 0.3f, -0.42f}, Ahead},
    {"DoorPanel", CameraMode::Inside, Contraband::Visibility::Hidden, {-0.45f, 0.5f, 0.05f}, Leftward},
    {"EngineBay", CameraMode::Engine, Contraband::Visibility::Hidden, {0.0f, 0.2f, 0.38f}, Down},
};

const ContrabandType Types[] = {ContrabandType::Cash, ContrabandType::Alcohol, ContrabandType::Tobacco,
                                ContrabandType::Drugs};

const char* TypeName(ContrabandType type) {
    switch (type) {
        case ContrabandType::Cash: return "Cash";
        case ContrabandType::Alcohol: return "Alcohol";
        case ContrabandType::Tobacco: return "Tobacco";
        case ContrabandType::Drugs: return "Drugs";
        default: return "None";
    }
}

struct Built {
    SceneObject& root;
    Vehicle& vehicle;
    VehicleCameras& cameras;
    std::shared_ptr<engine::Material> paint;
};

VirtualCamera& AddCamera(SceneObject& root, const std::string& name, glm::vec3 position, glm::vec3 lookAt) {
    auto& object = Shapes::Empty(name, root, position);
    object.transform().LookAt(root.transform().TransformPoint(lookAt));
    auto& camera = object.AddComponent<VirtualCamera>();
    camera.priority = 0;  // below the overview camera until the controller picks it
    return camera;
}

engine::Animator& AddHingedPart(SceneObject& parent, const std::string& name, glm::vec3 hingeAt, glm::vec3 size,
                                glm::vec3 offset, float openDegrees, std::shared_ptr<engine::Material> material) {
    auto& hinge = Shapes::Empty(name, parent, hingeAt);
    Shapes::Box(name + "Panel", hinge, offset, size, std::move(material));
    auto& animator = hinge.AddComponent<engine::Animator>();
    const glm::quat open = glm::angleAxis(glm::radians(openDegrees), glm::vec3(1, 0, 0));
    animator.AddMotion("Open", engine::AnimatorMotion{&hinge, open, std::nullopt, 0.5f});
    animator.AddMotion("Close", engine::AnimatorMotion{&hinge, glm::quat(1, 0, 0, 0), std::nullopt, 0.5f});
    return animator;
}

void AddCameras(Built& b, const Model& m) {
    const glm::vec3 size = m.body;
    const float length = size.z + m.bedLength;
    auto& cams = b.cameras;
    // The first outside camera rides a half circle around the vehicle.
    auto& orbit = AddCamera(b.root, "Outside_Orbit", {size.x * 2.0f, 2.0f, 0}, {0, 0.8f, 0});
    auto& track = Shapes::Empty("OrbitTrack", b.root).AddComponent<engine::DollyTrack>();
    for (int i = 0; i <= 8; ++i) {
        const float a = glm::pi<float>() * static_cast<float>(i) / 8.0f;
        track.waypoints.emplace_back(std::cos(a) * (size.x + 3.0f), 2.0f, std::sin(a) * (length * 0.5f + 3.0f));
    }
    orbit.dollyTrack = &track;
    orbit.lookAt = &b.root.transform();
    cams.outsideCameras = {&orbit, &AddCamera(b.root, "Outside_Front", {0, 1.8f, length * 0.5f + 4.0f}, {0, 0.6f, 0}),
                           &AddCamera(b.root, "Outside_Back", {0, 1.8f, -length * 0.5f - 4.0f}, {0, 0.6f, 0})};
    cams.insideCameras = {&AddCamera(b.root, "Inside_Cabin", {0.3f, size.y + 0.5f, 0.3f}, {-0.5f, size.y + 0.3f, -0.6f})};

    auto& engineCam = AddCamera(b.root, "Engine_Bay", {0, size.y + 1.6f, size.z * 0.5f + 0.8f}, {0, size.y, size.z * 0.35f});
    auto& hood = AddHingedPart(b.root, "Hood", {0, size.y + 0.02f, size.z * 0.15f}, {size.x * 0.95f, 0.05f, size.z * 0.35f},
                               {0, 0, size.z * 0.175f}, -60.0f, b.paint);
    engineCam.sceneObject().AddComponent<CameraAnimatorTarget>().target = &hood;
    cams.engineCameras = {&engineCam};

    if (m.type == VehicleType::Truck) {
        cams.otherCameras = {&AddCamera(b.root, "Other_CargoBed", {size.x + 1.5f, 3.5f, -size.z * 0.5f - m.bedLength * 0.5f},
                                        {0, 1.0f, -size.z * 0.5f - m.bedLength * 0.5f})};
    } else {
        auto& bootCam = AddCamera(b.root, "Other_Boot", {0, size.y + 1.4f, -size.z * 0.5f - 1.6f}, {0, size.y * 0.5f, -size.z * 0.4f});
        auto& boot = AddHingedPart(b.root, "BootLid", {0, size.y + 0.02f, -size.z * 0.3f}, {size.x * 0.95f, 0.05f, size.z * 0.2f},
                                   {0, 0, -size.z * 0.1f}, 70.0f, b.paint);
        bootCam.sceneObject().AddComponent<CameraAnimatorTarget>().target = &boot;
        cams.otherCameras = {&bootCam};
    }
    b.vehicle.cargoCamera = cams.otherCameras.front();
}

VirtualCamera* CameraOf(const VehicleCameras& cams, CameraMode mode) {
    const VehicleCameras::CameraList* list = mode == CameraMode::Inside   ? &cams.insideCameras
                                             : mode == CameraMode::Engine ? &cams.engineCameras
                                             : mode == CameraMode::Other  ? &cams.otherCameras
                                                                          : &cams.outsideCameras;
    return list->empty() ? nullptr : list->front().get();
}

// What covers a hidden placement: each of the three tools breaks it in a few strokes.
std::shared_ptr<const ContrabandSurface> Panel() {
    auto surface = std::make_shared<ContrabandSurface>();
    surface->name = "Panel";
    const std::pair<const char*, float> tools[] = {{"Knife", 25.0f}, {"Axe", 40.0f}, {"Blunt", 30.0f}};
    for (const auto& [tool, multiplier] : tools) {
        ContrabandSurface::ItemParams params;
        params.item = engine::Resources::Load<ItemDefinition>(tool);
        params.damageMultiplier = multiplier;
        params.durabilityCost = 1.0f;
        surface->itemParams.push_back(params);
    }
    return surface;
}

void AddPlacements(Built& b, const Model& m) {
    const auto surface = Panel();
    auto& holder = Shapes::Empty("Contraband", b.root);
    b.vehicle.contrabandHolder = &holder.transform();
    const auto goods = Shapes::Lit("Contraband", Color{0.9f, 0.85f, 0.2f, 1});
    for (const Place& place : Places) {
        for (size_t t = 0; t < std::size(Types); ++t) {
            const glm::vec3 spread{(static_cast<float>(t) - 1.5f) * 0.12f, 0, 0};
            auto& object = Shapes::Box(std::string(place.name) + "_" + TypeName(Types[t]), holder,
                                       place.position * m.body + spread + glm::vec3(0, 0.35f, 0), glm::vec3(0.1f), goods);
            object.SetLayer(VehicleTemplates::ContrabandLayer);
            object.transform().localRotation = place.facing;
            object.AddComponent<engine::BoxCollider>();
            auto& placement = object.AddComponent<Contraband>();
            placement.type = Types[t];
            placement.visibility = place.visibility;
            placement.visibleInCamera = CameraOf(b.cameras, place.mode);
            placement.placementName = std::string("place_") + place.name;
            if (place.visibility == Contraband::Visibility::Hidden) placement.surface = surface;
        }
    }
}

void AddStashes(Built& b, const Model& m) {
    const auto sfx = SFXLibrary::Shared();
    const auto dash = Shapes::Lit("Dashboard", Color{0.2f, 0.2f, 0.22f, 1});
    auto& glovebox = AddHingedPart(b.root, "GloveBox", {0.45f, m.body.y + 0.25f, m.body.z * 0.2f}, {0.4f, 0.2f, 0.04f},
                                   {0, -0.1f, 0}, -80.0f, dash);
    auto& stash = glovebox.sceneObject().AddComponent<VehicleStash>();
    stash.visibleInCamera = CameraOf(b.cameras, CameraMode::Inside);
    stash.sfx = sfx;
    if (m.type == VehicleType::Truck) {
        auto& toolbox = AddHingedPart(b.root, "ToolBox", {-m.body.x * 0.5f - 0.1f, 0.6f, -m.body.z * 0.5f - 0.5f},
                                      {0.1f, 0.4f, 0.8f}, {0, -0.2f, 0}, -90.0f, dash);
        auto& second = toolbox.sceneObject().AddComponent<VehicleStash>();
        second.visibleInCamera = CameraOf(b.cameras, CameraMode::Outside);
        second.sfx = sfx;
        second.useSecondSFXVariant = true;
    }
}

void AddPlates(Built& b, const Model& m) {
    const auto countries = engine::Resources::Load<CountryDataList>("CountryDataList");
    std::map<std::string, std::shared_ptr<engine::Material>> materials;
    if (countries) {
        int i = 0;
        for (const auto& ref : countries->elements) {
            const auto country = ref.Lock();
            if (!country) continue;
            const float hue = 0.2f + 0.15f * static_cast<float>(i++);
            materials[country->licencePlateMatFrame] = Shapes::Lit(country->licencePlateMatFrame, Color{hue, 0.2f, 0.5f - hue * 0.3f, 1});
            materials[country->licencePlateMatBg] = Shapes::Lit(country->licencePlateMatBg, Color{0.95f, 0.95f, 0.9f - hue * 0.2f, 1});
        }
    }
    const float halfLength = (m.body.z + m.bedLength) * 0.5f;
    const float frontZ = m.type == VehicleType::Truck ? m.body.z * 0.5f : halfLength;
    const float backZ = m.type == VehicleType::Truck ? -m.body.z * 0.5f - m.bedLength : -halfLength;
    for (const auto& [name, z, out] : {std::tuple{"PlateFront", frontZ + 0.02f, 1.0f}, std::tuple{"PlateBack", backZ - 0.02f, -1.0f}}) {
        auto& plateObject = Shapes::Empty(name, b.root, {0, 0.45f, z});
        auto& plate = plateObject.AddComponent<LicencePlate>();
        plate.countries = countries;
        plate.materials = materials;
        plate.frameRenderer = Shapes::Box("Frame", plateObject, {0, 0, 0}, {0.86f, 0.22f, 0.02f}, nullptr).GetComponent<engine::MeshRenderer>();
        plate.backgroundRenderer = Shapes::Box("Background", plateObject, {0, 0, 0.005f}, {0.8f, 0.18f, 0.02f}, nullptr)
                                       .GetComponent<engine::MeshRenderer>();
        auto& label = SceneObject::Create<engine::UI::RectTransform>("Registration", &plateObject);
        plate.text = &label.AddComponent<engine::UI::Text>();
        // The registration is drawn on a quad just outside the plate's outer face; plates are
        // oversized so the number reads from the outside cameras.
        auto& number = Shapes::Part("Number", plateObject, {0, 0, 0.017f * out}, {0.77f, 0.16f, 1}, Shapes::QuadMesh(), nullptr);
        if (out > 0) number.transform().localRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
        plate.textRenderer = number.GetComponent<engine::MeshRenderer>();
        b.vehicle.plates.emplace_back(&plate);
    }
}

void AddBodyAndWheels(Built& b, const Model& m, VehicleSplineRider& rider) {
    const glm::vec3 size = m.body;
    const auto glass = Shapes::Lit("Glass", Color{0.5f, 0.65f, 0.8f, 1});
    const auto tyre = Shapes::Lit("Tyre", Color{0.08f, 0.08f, 0.08f, 1});
    const float cabZ = m.type == VehicleType::Truck ? 0.0f : -size.z * 0.1f;
    Shapes::Box("Body", b.root, {0, 0.35f + size.y * 0.5f, 0}, size, b.paint);
    Shapes::Box("Cabin", b.root, {0, 0.35f + size.y + m.cabinHeight * 0.5f, cabZ},
                {size.x * 0.9f, m.cabinHeight, size.z * (m.type == VehicleType::Truck ? 0.9f : 0.5f)}, glass);
    if (m.type == VehicleType::Truck)
        Shapes::Box("CargoBed", b.root, {0, 0.6f, -size.z * 0.5f - m.bedLength * 0.5f}, {size.x, 0.2f, m.bedLength},
                    Shapes::Lit("Bed", Color{0.3f, 0.3f, 0.32f, 1}));
    const float front = size.z * 0.35f;
    const float back = m.type == VehicleType::Truck ? -size.z * 0.5f - m.bedLength * 0.7f : -size.z * 0.35f;
    for (const auto& [name, x, z] : {std::tuple{"WheelFL", -1.0f, front}, std::tuple{"WheelFR", 1.0f, front},
                                     std::tuple{"WheelBL", -1.0f, back}, std::tuple{"WheelBR", 1.0f, back}}) {
        auto& wheel = Shapes::Part(name, b.root, {x * size.x * 0.5f, 0.35f, z}, {0.25f, 0.7f, 0.7f}, Shapes::CylinderMesh(), tyre);
        (z == front ? rider.frontWheels : rider.backWheels).emplace_back(&wheel.transform());
    }
    rider.backAxis = &Shapes::Empty("BackAxis", b.root, {0, 0, back - front}).transform();
}

void AddDriverSeat(Built& b, const Model& m) {
    const float seatZ = 0.1f;
    auto& seat = Shapes::Empty("DriverSeat", b.root, {-m.body.x * 0.22f, 0.35f + m.body.y * 0.6f, seatZ});
    b.vehicle.characterHolder = &seat.transform();
    auto& wheel = Shapes::Box("SteeringWheel", b.root, {-m.body.x * 0.22f, 0.35f + m.body.y + 0.15f, seatZ + 0.45f},
                              {0.36f, 0.36f, 0.04f}, Shapes::Lit("Wheel", Color{0.1f, 0.1f, 0.1f, 1}));
    b.vehicle.leftArmTarget = &Shapes::Empty("LeftArmTarget", wheel, {-0.45f, 0.1f, 0}).transform();
    b.vehicle.rightArmTarget = &Shapes::Empty("RightArmTarget", wheel, {0.45f, 0.1f, 0}).transform();
}

void AddCargoPoints(Built& b, const Model& m) {
    if (m.type != VehicleType::Truck) return;
    const float bedCentre = -m.body.z * 0.5f - m.bedLength * 0.5f;
    for (int i = 0; i < 3; ++i)
        b.vehicle.cargoSpawnPoints.emplace_back(
            &Shapes::Empty("CargoPoint" + std::to_string(i), b.root, {0, 0.7f, bedCentre + (1.0f - static_cast<float>(i)) * m.bedLength / 3.0f})
                 .transform());
    b.vehicle.bigCargoSpawnPoint = &Shapes::Empty("BigCargoPoint", b.root, {0, 0.7f, bedCentre}).transform();
}

std::shared_ptr<const engine::AudioClip> EngineClip(VehicleType type) {
    const double base = type == VehicleType::Truck ? 42.0 : 65.0;
    engine::Json recipe = {{"name", "engine"},
                           {"duration", 1.0},
                           {"layers",
                            {{{"wave", "saw"}, {"frequency", base}, {"volume", 0.35}, {"attack", 0.0}, {"release", 0.0}},
                             {{"wave", "square"}, {"frequency", base * 2}, {"volume", 0.1}, {"attack", 0.0}, {"release", 0.0}},
                             {{"wave", "noise"}, {"volume", 0.08}, {"attack", 0.0}, {"release", 0.0}}}}};
    return AudioContent::SynthesizeRecipe(recipe, "engine");
}

void AddSounds(Built& b, const Model& m, VehicleSplineRider& rider) {
    auto& sounds = b.root.AddComponent<VehicleSounds>();
    auto& source = b.root.AddComponent<engine::AudioSourceComponent>();
    source.SetClip(EngineClip(m.type));
    source.source().loop = true;
    source.source().outputGroup = "Sounds";
    source.Play();
    sounds.audioSource = &source;
    sounds.distortion = &b.root.AddComponent<engine::AudioDistortionFilter>();
    sounds.rider = &rider;
}

Template Build(const Model& m) {
    return Template(m.name, [m](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create(m.name, parent);
        auto& vehicle = root.AddComponent<Vehicle>();
        auto& rider = root.AddComponent<VehicleSplineRider>();
        rider.speed = m.type == VehicleType::Truck ? 6.0f : 8.0f;
        rider.acceleration = m.type == VehicleType::Truck ? 2.5f : 4.0f;
        rider.wheelRotationSpeed = 360.0f / (glm::pi<float>() * 0.7f);  // a 0.7 m wheel rolls without slipping
        vehicle.splineRider = &rider;
        vehicle.cameras = &root.AddComponent<VehicleCameras>();
        // The cabin dims the game's sound only where the mixer exposes the parameter.
        engine::AudioMixer& groups = engine::Mixer::Current().Groups();
        if (float db = 0.0f; groups.GetFloat(VehicleCameras::AttenuationParameter, db)) vehicle.cameras->mixer = &groups;
        vehicle.type = m.type;
        vehicle.maxWeight = m.maxWeight;
        vehicle.colors = m.colors;
        vehicle.npcObjs = DriverTemplates::Models();
        vehicle.cargoList = engine::Resources::Load<CargoTypesList>("CargoTypesList");
        vehicle.stackTemplates = CargoTemplates::Stacks();
        Built b{root, vehicle, *vehicle.cameras, Shapes::Lit("Paint", m.colors.front())};
        vehicle.bodyMaterials = {b.paint};

        AddBodyAndWheels(b, m, rider);
        AddCameras(b, m);
        AddPlacements(b, m);
        AddStashes(b, m);
        AddPlates(b, m);
        AddDriverSeat(b, m);
        AddCargoPoints(b, m);
        AddSounds(b, m, rider);
        return root;
    });
}

}  // namespace

std::vector<Template> VehicleTemplates::All() {
    std::vector<Template> out;
    for (const Model& m : Models()) out.push_back(Build(m));
    return out;
}

VehicleTemplateInfo VehicleTemplates::Describe(const Template& vehicleTemplate) {
    VehicleTemplateInfo info;
    info.name = vehicleTemplate.name();
    auto* vehicle = vehicleTemplate.InspectComponent<Vehicle>();
    if (!vehicle) return info;
    info.colorCount = static_cast<int>(vehicle->colors.size());
    info.type = vehicle->type;
    info.maxWeight = vehicle->maxWeight;
    for (const auto& placement : vehicle->GetCachedContrabandsList())
        if (placement) info.placements.push_back({placement->type, placement->name()});
    return info;
}

std::vector<VehicleTemplateInfo> VehicleTemplates::DescribeAll() {
    std::vector<VehicleTemplateInfo> out;
    for (const Template& t : All()) out.push_back(Describe(t));
    return out;
}
