#include "game/Scenes/VehicleTemplates.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/Audio/AudioContent.h"
#include "game/Audio/SFXLibrary.h"
#include "game/Cargo/CargoTypesList.h"
#include "game/Contraband/BrokenCover.h"
#include "game/Contraband/ContrabandSurface.h"
#include "game/Contraband/ContrabandType.h"
#include "game/Documents/CountryDataList.h"
#include "game/Equipment/ItemDefinition.h"
#include "game/Scenes/CargoTemplates.h"
#include "game/Scenes/ContrabandModels.h"
#include "game/Scenes/DriverTemplates.h"
#include "game/Scenes/Shapes.h"
#include "game/Vehicles/CameraAnimatorTarget.h"
#include "game/Vehicles/Vehicle.h"
#include "game/Vehicles/VehicleSounds.h"
#include "game/Vehicles/VehicleSplineRider.h"
#include "game/Vehicles/VehicleStash.h"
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

// A vehicle seen from the side, front at +z: the engine bay under its bonnet, the cabin, and
// behind it the boot (cars) or the cargo bed (trucks). Heights are above the ground.
struct Model {
    const char* name;
    VehicleType type;
    int maxWeight;
    float width;
    float noseLength, cabinLength, rearLength;
    float floorHeight;  // top of the floor, the seats and the bed stand on it
    float noseHeight;   // the closed bonnet
    float beltHeight;   // top of the doors
    float roofHeight;
    float wheelSize;    // diameter
    std::vector<Color> colors;

    float Length() const { return noseLength + cabinLength + rearLength; }
    // A truck's root sits near its cab, as the roads expect: its long bed trails behind.
    float Front() const { return type == VehicleType::Truck ? noseLength + 1.0f : Length() * 0.5f; }
    float NoseBack() const { return Front() - noseLength; }  // the windscreen and the bonnet's hinge
    float CabinBack() const { return NoseBack() - cabinLength; }
    float Back() const { return Front() - Length(); }
    float Middle() const { return Front() - Length() * 0.5f; }
    float RearMiddle() const { return (CabinBack() + Back()) * 0.5f; }
};

std::vector<Model> Models() {
    const Color red{0.7f, 0.1f, 0.1f, 1}, blue{0.15f, 0.25f, 0.6f, 1}, white{0.92f, 0.92f, 0.9f, 1},
        black{0.08f, 0.08f, 0.09f, 1}, green{0.2f, 0.45f, 0.25f, 1}, yellow{0.9f, 0.75f, 0.15f, 1};
    return {
        {"Car_Sedan", VehicleType::Car, 1400, 1.8f, 1.2f, 2.1f, 1.1f, 0.45f, 0.95f, 1.0f, 1.55f, 0.7f, {red, blue, white, black}},
        {"Car_Hatchback", VehicleType::Car, 1100, 1.7f, 1.0f, 2.0f, 0.8f, 0.45f, 0.95f, 1.0f, 1.6f, 0.7f,
         {green, yellow, white, blue}},
        {"Truck_Box", VehicleType::Truck, 12000, 2.4f, 1.3f, 2.0f, 5.0f, 0.9f, 1.5f, 1.75f, 2.75f, 1.0f, {white, blue, red}},
        {"Truck_Flatbed", VehicleType::Truck, 9000, 2.3f, 1.2f, 1.9f, 4.4f, 0.85f, 1.45f, 1.7f, 2.65f, 1.0f,
         {yellow, green, white}},
    };
}

enum class Spot { BackSeat, Boot, DoorPanel, EngineBay };

// Where a placement sits and which camera mode finds it; a hidden one lies behind a cover named
// "Cover_<place>" and faces into its hiding place, the way the beam comes in.
struct Place {
    const char* name;
    Spot spot;
    CameraMode mode;
    Contraband::Visibility visibility;
    glm::quat facing;
};

const glm::quat Ahead{1, 0, 0, 0};
const glm::quat Down = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));     // +z to -y
const glm::quat Leftward = glm::angleAxis(-glm::half_pi<float>(), glm::vec3(0, 1, 0));  // +z to -x

const Place Places[] = {
    {"BackSeat", Spot::BackSeat, CameraMode::Inside, Contraband::Visibility::Visible, Ahead},
    {"Boot", Spot::Boot, CameraMode::Other, Contraband::Visibility::Visible, Ahead},
    {"DoorPanel", Spot::DoorPanel, CameraMode::Inside, Contraband::Visibility::Hidden, Leftward},
    {"EngineBay", Spot::EngineBay, CameraMode::Engine, Contraband::Visibility::Hidden, Down},
};

constexpr float PieceSize = 0.1f;  // the room a piece takes in its row: high and deep
// How long a piece is: a hidden one fits behind its cover, a visible one reads from its camera.
constexpr float HiddenLength = 0.24f, VisibleLength = 0.34f;
constexpr float PieceGap = 0.13f;  // between the centres of the pieces of one place
constexpr float Wall = 0.06f;

const ContrabandType Types[] = {ContrabandType::Cash, ContrabandType::Alcohol, ContrabandType::Tobacco,
                                ContrabandType::Drugs};

struct Materials {
    std::shared_ptr<engine::Material> paint = nullptr;
    std::shared_ptr<engine::Material> trim = Shapes::Lit("Trim", Color{0.4f, 0.39f, 0.37f, 1});  // light enough to read in the cabin's shade
    std::shared_ptr<engine::Material> seat = Shapes::Lit("Seat", Color{0.62f, 0.5f, 0.36f, 1});
    std::shared_ptr<engine::Material> cushion = Shapes::Lit("Cushion", Color{0.3f, 0.32f, 0.4f, 1});  // fabric, darker than the frame
    std::shared_ptr<engine::Material> lining = Shapes::Lit("Lining", Color{0.82f, 0.78f, 0.7f, 1});
    std::shared_ptr<engine::Material> mat = Shapes::Lit("FloorMat", Color{0.12f, 0.12f, 0.13f, 1});
    std::shared_ptr<engine::Material> dial = Shapes::Lit("Dial", Color{0.95f, 0.95f, 0.92f, 1});
    std::shared_ptr<engine::Material> black = Shapes::Lit("Rubber", Color{0.07f, 0.07f, 0.08f, 1});
    std::shared_ptr<engine::Material> red = Shapes::Lit("RedMark", Color{0.85f, 0.12f, 0.08f, 1});
    std::shared_ptr<engine::Material> airBox = Shapes::Lit("AirBox", Color{0.16f, 0.17f, 0.19f, 1});
    std::shared_ptr<engine::Material> cover = Shapes::Lit("Cover", Color{0.45f, 0.45f, 0.48f, 1});
    std::shared_ptr<engine::Material> engine = Shapes::Lit("Engine", Color{0.36f, 0.38f, 0.42f, 1});
    std::shared_ptr<engine::Material> chrome = Shapes::Lit("Bumper", Color{0.55f, 0.56f, 0.58f, 1});
    std::shared_ptr<engine::Material> lamp = Shapes::Lit("Lamp", Color{1.0f, 0.95f, 0.75f, 1});
    std::shared_ptr<engine::Material> tailLamp = Shapes::Lit("TailLamp", Color{0.85f, 0.08f, 0.06f, 1});
    std::shared_ptr<engine::Material> rim = Shapes::Lit("Rim", Color{0.7f, 0.72f, 0.75f, 1});
    std::shared_ptr<engine::Material> glass = Shapes::Textured("Glass", Color{0.55f, 0.7f, 0.85f, 0.3f}, SurfaceTexture::Glass);
};

// The body's paint: the colour comes from the vehicle, the texture and the sun's glint from here.
std::shared_ptr<engine::Material> Paint(Color color) {
    auto paint = Shapes::Textured("Paint", color, SurfaceTexture::CarPaint);
    paint->SetFloat(Shapes::SpecularProperty, 0.35f);
    return paint;
}

struct Built {
    SceneObject& root;
    Vehicle& vehicle;
    VehicleCameras& cameras;
    const Model& m;
    Materials mat;
};

// Centre of each place's row of pieces, and the direction the row runs.
struct Row {
    glm::vec3 centre;
    glm::vec3 along;
};

Row RowOf(const Model& m, Spot spot) {
    const float halfWidth = m.width * 0.5f;
    switch (spot) {
        case Spot::BackSeat:  // on the back bench's cushion (trucks: the bunk)
            return {{-m.width * 0.12f, m.floorHeight + 0.3f + PieceSize * 0.5f, m.CabinBack() + 0.35f}, {1, 0, 0}};
        case Spot::Boot:  // on the boot floor, or at the tail of the bed behind the cargo
            return {{0.0f, m.floorHeight + PieceSize * 0.5f,
                     m.type == VehicleType::Truck ? m.Back() + 0.4f : m.RearMiddle()},
                    {1, 0, 0}};
        case Spot::DoorPanel:  // inside the left door, behind its trim
            return {{-halfWidth + 0.03f + PieceSize * 0.5f + 0.01f, m.floorHeight + 0.3f, m.CabinBack() + 0.65f}, {0, 0, 1}};
        case Spot::EngineBay:  // low in the bay behind the grille, under the shroud
        default: return {{0.0f, m.floorHeight + PieceSize * 0.5f, m.Front() - 0.45f}, {1, 0, 0}};
    }
}

float FrontSeatZ(const Model& m) { return m.CabinBack() + m.cabinLength * 0.62f; }

VirtualCamera& AddCamera(SceneObject& root, const std::string& name, glm::vec3 position, glm::vec3 lookAt) {
    auto& object = Shapes::Empty(name, root, position);
    object.transform().LookAt(root.transform().TransformPoint(lookAt));
    auto& camera = object.AddComponent<VirtualCamera>();
    camera.priority = 0;  // below the overview camera until the controller picks it
    return camera;
}

// A part turning about a hinge along x; the panel lies at offset from the hinge when closed.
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

// A box between two corners, which reads better than centre and size for walls.
SceneObject& Slab(const std::string& name, SceneObject& parent, glm::vec3 a, glm::vec3 b,
                  std::shared_ptr<engine::Material> material) {
    return Shapes::Box(name, parent, (a + b) * 0.5f, glm::abs(b - a), std::move(material));
}

void AddCameras(Built& b) {
    const Model& m = b.m;
    auto& cams = b.cameras;
    const float halfLength = m.Length() * 0.5f;
    // The first outside camera rides a half circle around the vehicle, above the kerb beside it.
    auto& orbit = AddCamera(b.root, "Outside_Orbit", {m.width + 3.0f, m.roofHeight + 1.8f, m.Middle()}, {0, 0.8f, m.Middle()});
    auto& track = Shapes::Empty("OrbitTrack", b.root).AddComponent<engine::DollyTrack>();
    for (int i = 0; i <= 8; ++i) {
        const float a = glm::pi<float>() * static_cast<float>(i) / 8.0f;
        track.waypoints.emplace_back(std::cos(a) * (m.width + 3.0f), m.roofHeight + 1.8f, m.Middle() + std::sin(a) * (halfLength + 3.0f));
    }
    orbit.dollyTrack = &track;
    orbit.lookAt = &Shapes::Empty("OrbitTarget", b.root, {0, m.beltHeight * 0.6f, m.Middle()}).transform();
    cams.outsideCameras = {&orbit,
                           &AddCamera(b.root, "Outside_Front", {1.2f, m.roofHeight + 0.4f, m.Front() + 4.0f}, {0, m.beltHeight * 0.7f, m.Middle()}),
                           &AddCamera(b.root, "Outside_Back", {-1.2f, m.roofHeight + 0.4f, m.Back() - 4.5f}, {0, m.beltHeight * 0.7f, m.Middle()})};

    // Inside: behind the front seats towards the back bench and the left door, and between
    // them towards the dashboard and its glove box.
    const glm::vec3 bench = RowOf(m, Spot::BackSeat).centre, door = RowOf(m, Spot::DoorPanel).centre;
    const float seatZ = FrontSeatZ(m);
    // High by the right door, so the left door's trim with its armrest and handles, the bench and
    // the floor all show at once.
    auto& back = AddCamera(b.root, "Inside_Back", {m.width * 0.36f, m.roofHeight - 0.15f, seatZ - 0.5f},
                           (bench + door) * 0.5f + glm::vec3(0, -0.05f, 0));
    // Between the front seats, far enough back to take in the dashboard, its dials and the wheel.
    auto& front = AddCamera(b.root, "Inside_Front", {0, m.roofHeight - 0.22f, seatZ - 0.2f},
                            {-m.width * 0.06f, m.beltHeight - 0.3f, m.NoseBack() - 0.1f});
    cams.insideCameras = {&back, &front};

    // Engine: over the raised bonnet looking down and forward into the bay, the way one stands at
    // an open bonnet; the front plate faces away, so it never shows from behind its grille.
    auto& engineCam = AddCamera(b.root, "Engine_Bay", {0, m.noseHeight + 1.4f, m.NoseBack() + 0.35f},
                                {0, m.floorHeight, m.Front() - 0.3f});
    auto& bonnet = AddHingedPart(b.root, "Bonnet", {0, m.noseHeight, m.NoseBack()}, {m.width - 0.04f, 0.04f, m.noseLength},
                                 {0, 0.02f, m.noseLength * 0.5f}, -80.0f, b.mat.paint);
    engineCam.sceneObject().AddComponent<CameraAnimatorTarget>().target = &bonnet;
    cams.engineCameras = {&engineCam};

    if (m.type == VehicleType::Truck) {
        const glm::vec3 tail = RowOf(m, Spot::Boot).centre;
        cams.otherCameras = {&AddCamera(b.root, "Other_CargoBed", {m.width * 0.5f + 1.2f, m.roofHeight + 1.6f, m.Back() - 2.2f},
                                        {0, m.floorHeight, tail.z + 1.2f})};
    } else {
        auto& bootCam = AddCamera(b.root, "Other_Boot", {0, m.beltHeight + 1.6f, m.Back() - 0.9f},
                                  {0, m.floorHeight, m.RearMiddle()});
        auto& lid = AddHingedPart(b.root, "BootLid", {0, m.beltHeight, m.CabinBack()}, {m.width - 0.04f, 0.04f, m.rearLength},
                                  {0, 0.02f, -m.rearLength * 0.5f}, 80.0f, b.mat.paint);
        bootCam.sceneObject().AddComponent<CameraAnimatorTarget>().target = &lid;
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

// The box a hidden place's cover spans, from the piece behind it to the cover's face: every
// piece there answers the beam over the whole of it, not only over its own small body.
struct Surface {
    glm::vec3 centre, size;
};

float DoorTrimX(const Model& m) { return RowOf(m, Spot::DoorPanel).centre.x + PieceSize * 0.5f + 0.01f; }

// The engine's air box: a flat housing low in the bay that the pieces lie in.
Surface AirBox(const Model& m) {
    const Row row = RowOf(m, Spot::EngineBay);
    return {{0, m.floorHeight + 0.09f, row.centre.z}, {0.7f, 0.18f, 0.28f}};
}

std::optional<Surface> SurfaceOf(const Model& m, Spot spot) {
    switch (spot) {
        case Spot::DoorPanel: {
            const float inner = RowOf(m, spot).centre.x - PieceSize * 0.5f, outer = DoorTrimX(m) + 0.03f;
            const float back = m.CabinBack() + Wall, front = m.NoseBack() - Wall;
            return Surface{{(inner + outer) * 0.5f, (m.floorHeight + m.beltHeight) * 0.5f, (back + front) * 0.5f},
                           {outer - inner, m.beltHeight - m.floorHeight, front - back}};
        }
        case Spot::EngineBay: return AirBox(m);
        default: return std::nullopt;
    }
}

// The collider of a placement at `at` turned by `facing`: its own body, or the whole surface.
void AddReach(SceneObject& object, glm::vec3 at, glm::quat facing, const std::optional<Surface>& surface) {
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.size = ContrabandModels::Extent(VisibleLength);
    if (!surface) return;
    const glm::quat toLocal = glm::inverse(facing);
    collider.center = toLocal * (surface->centre - at);
    collider.size = glm::abs(toLocal * surface->size);
}

void AddPlacements(Built& b) {
    const auto surface = Panel();
    auto& holder = Shapes::Empty("Contraband", b.root);
    b.vehicle.contrabandHolder = &holder.transform();
    for (const Place& place : Places) {
        const Row row = RowOf(b.m, place.spot);
        const bool hidden = place.visibility == Contraband::Visibility::Hidden;
        const std::optional<Surface> reach = hidden ? SurfaceOf(b.m, place.spot) : std::nullopt;
        BrokenCover* cover = nullptr;
        if (SceneObject* coverObject = hidden ? b.root.FindChild(std::string("Cover_") + place.name) : nullptr) {
            cover = &coverObject->AddComponent<BrokenCover>();
            cover->brokenMaterial = Shapes::Textured("BrokenCover", Color{0.35f, 0.3f, 0.25f, 1}, SurfaceTexture::WoodPlanks);
            cover->keepTop = place.spot == Spot::DoorPanel;  // the trim hangs torn; the air box loses its lid
        }
        for (size_t t = 0; t < std::size(Types); ++t) {
            const glm::vec3 at = row.centre + row.along * ((static_cast<float>(t) - 1.5f) * PieceGap);
            auto& object = Shapes::Empty(std::string(place.name) + "_" + TypeName(Types[t]), holder, at);
            object.SetLayer(VehicleTemplates::ContrabandLayer);
            object.transform().localRotation = place.facing;
            ContrabandModels::Build(object, Types[t], hidden ? HiddenLength : VisibleLength);
            AddReach(object, at, place.facing, reach);
            auto& placement = object.AddComponent<Contraband>();
            placement.type = Types[t];
            placement.visibility = place.visibility;
            placement.visibleInCamera = CameraOf(b.cameras, place.mode);
            placement.placementName = std::string("place_") + place.name;
            if (hidden) placement.surface = surface;
            if (cover) cover->behind.emplace_back(&placement);
        }
    }
}

void AddStashes(Built& b) {
    const Model& m = b.m;
    const auto sfx = SFXLibrary::Shared();
    // The glove box hangs under the passenger's side of the dashboard and drops open.
    auto& glovebox = AddHingedPart(b.root, "GloveBox", {m.width * 0.22f, m.beltHeight - 0.32f, m.NoseBack() - 0.42f},
                                   {0.4f, 0.18f, 0.03f}, {0, 0.09f, 0}, -80.0f, b.mat.cover);
    auto& stash = glovebox.sceneObject().AddComponent<VehicleStash>();
    stash.visibleInCamera = b.cameras.insideCameras.back();
    stash.sfx = sfx;
    if (m.type == VehicleType::Truck) {
        // A tool box under the bed on the side the first outside camera starts from.
        auto& toolbox = AddHingedPart(b.root, "ToolBox", {m.width * 0.5f - 0.2f, m.floorHeight - 0.2f, m.CabinBack() - 1.0f},
                                      {0.4f, 0.4f, 0.9f}, {0, -0.2f, 0}, -90.0f, b.mat.trim);
        auto& second = toolbox.sceneObject().AddComponent<VehicleStash>();
        second.visibleInCamera = CameraOf(b.cameras, CameraMode::Outside);
        second.sfx = sfx;
        second.useSecondSFXVariant = true;
    }
}

void AddPlates(Built& b) {
    const Model& m = b.m;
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
    // On the bumpers, just proud of them.
    const float y = m.floorHeight - 0.1f;
    for (const auto& [name, z, out] : {std::tuple{"PlateFront", m.Front() + 0.13f, 1.0f}, std::tuple{"PlateBack", m.Back() - 0.13f, -1.0f}}) {
        auto& plateObject = Shapes::Empty(name, b.root, {0, y, z});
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

void AddChassis(Built& b, VehicleSplineRider& rider) {
    const Model& m = b.m;
    const float hw = m.width * 0.5f;
    Slab("Floor", b.root, {-hw, m.floorHeight - 0.15f, m.Back()}, {hw, m.floorHeight, m.Front()}, b.mat.trim);
    for (const auto& [name, z] : {std::pair{"BumperFront", m.Front() + 0.06f}, std::pair{"BumperBack", m.Back() - 0.06f}})
        Shapes::Box(name, b.root, {0, m.floorHeight - 0.1f, z}, {m.width + 0.06f, 0.22f, 0.12f}, b.mat.chrome);
    const auto tyre = Shapes::Lit("Tyre", Color{0.08f, 0.08f, 0.08f, 1});
    const float radius = m.wheelSize * 0.5f;
    const float front = m.Front() - m.noseLength * 0.55f;
    const float back = m.type == VehicleType::Truck ? m.Back() + 1.2f : m.Back() + m.rearLength * 0.6f;
    for (const auto& [name, x, z] : {std::tuple{"WheelFL", -1.0f, front}, std::tuple{"WheelFR", 1.0f, front},
                                     std::tuple{"WheelBL", -1.0f, back}, std::tuple{"WheelBR", 1.0f, back}}) {
        auto& wheel = Shapes::Part(name, b.root, {x * (hw - 0.1f), radius, z}, {0.25f, m.wheelSize, m.wheelSize},
                                   Shapes::CylinderMesh(), tyre);
        // The rim stands a little out of the tyre on both faces and turns with it.
        Shapes::Part("WheelRim", wheel, {0, 0, 0}, {1.08f, 0.62f, 0.62f}, Shapes::CylinderMesh(), b.mat.rim);
        (z == front ? rider.frontWheels : rider.backWheels).emplace_back(&wheel.transform());
    }
    rider.backAxis = &Shapes::Empty("BackAxis", b.root, {0, 0, back - front}).transform();
    rider.wheelRotationSpeed = 360.0f / (glm::pi<float>() * m.wheelSize);  // rolls without slipping
}

// The bay: fenders, grille with lamps, the firewall, the engine, and the shroud over the hidden row.
void AddEngineBay(Built& b) {
    const Model& m = b.m;
    const float hw = m.width * 0.5f, floor = m.floorHeight, top = m.noseHeight;
    for (float side : {-1.0f, 1.0f})
        Slab(side < 0 ? "FenderL" : "FenderR", b.root, {side * hw, floor, m.NoseBack()}, {side * (hw - Wall), top, m.Front()},
             b.mat.paint);
    Slab("Grille", b.root, {-hw, floor, m.Front() - Wall}, {hw, top, m.Front()}, b.mat.engine);
    for (float side : {-1.0f, 1.0f})
        Shapes::Box(side < 0 ? "HeadlightL" : "HeadlightR", b.root, {side * (hw - 0.25f), top - 0.15f, m.Front() + 0.01f},
                    {0.3f, 0.14f, 0.03f}, b.mat.lamp);
    Slab("Firewall", b.root, {-hw, floor, m.NoseBack()}, {hw, top, m.NoseBack() + Wall}, b.mat.trim);
    const glm::vec3 block{0, (floor + top) * 0.5f - 0.05f, m.NoseBack() + m.noseLength * 0.3f};
    const glm::vec3 blockSize{m.width * 0.5f, (top - floor) * 0.6f, m.noseLength * 0.35f};
    Shapes::Box("Engine", b.root, block, blockSize, b.mat.engine);
    const float blockTop = block.y + blockSize.y * 0.5f;
    Shapes::Box("CylinderHead", b.root, {0, blockTop + 0.03f, block.z}, {blockSize.x * 0.8f, 0.06f, blockSize.z * 0.8f}, b.mat.rim);
    Shapes::Part("OilCap", b.root, {blockSize.x * 0.2f, blockTop + 0.075f, block.z}, {0.03f, 0.07f, 0.07f}, Shapes::CylinderMesh(),
                 Shapes::Lit("OilCap", Color{0.95f, 0.75f, 0.1f, 1}))
        .transform().localRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1));
    // The battery beside the block: black, with a red and a black terminal on top.
    const glm::vec3 battery{hw - Wall - 0.2f, floor + 0.13f, m.NoseBack() + Wall + 0.2f};
    Shapes::Box("Battery", b.root, battery, {0.28f, 0.26f, 0.18f}, b.mat.black);
    Shapes::Box("BatteryLabel", b.root, battery + glm::vec3(0, 0.131f, 0), {0.2f, 0.004f, 0.1f}, b.mat.dial);
    for (float side : {-1.0f, 1.0f})
        Shapes::Part("Terminal", b.root, battery + glm::vec3(side * 0.09f, 0.15f, 0), {0.04f, 0.04f, 0.04f}, Shapes::CylinderMesh(),
                     side < 0 ? b.mat.red : b.mat.black)
            .transform().localRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1));
    // The air box lies low in front of the block; its hose runs up to the block and its intake
    // points sideways, out of the line from the camera to what is inside.
    const Surface airBox = AirBox(m);
    Shapes::Box("Cover_EngineBay", b.root, airBox.centre, airBox.size, b.mat.airBox);
    const float boxBack = airBox.centre.z - airBox.size.z * 0.5f, blockFront = block.z + blockSize.z * 0.5f;
    const float hoseY = airBox.centre.y + airBox.size.y * 0.25f;
    auto& hose = Shapes::Part("Hose", b.root, {0, hoseY, (boxBack + blockFront) * 0.5f},
                              {std::max(boxBack - blockFront, 0.02f) + 0.04f, 0.09f, 0.09f}, Shapes::CylinderMesh(), b.mat.black);
    hose.transform().localRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    Shapes::Part("Intake", b.root, {airBox.size.x * 0.5f + 0.06f, airBox.centre.y, airBox.centre.z}, {0.12f, 0.1f, 0.1f},
                 Shapes::CylinderMesh(), b.mat.black);
    for (float side : {-1.0f, 1.0f})  // coolant hoses from the block to the radiator behind the grille
        Shapes::Part("CoolantHose", b.root, {side * (hw - Wall - 0.12f), top - 0.18f, (blockFront + m.Front()) * 0.5f},
                     {m.Front() - blockFront - Wall, 0.05f, 0.05f}, Shapes::CylinderMesh(), b.mat.black)
            .transform().localRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
}

// The inner face of the left doors: an armrest along both, a seam between them and a handle at
// the front of each, all above the pieces hidden behind the trim so they never hide them.
void AddDoorTrim(Built& b) {
    const Model& m = b.m;
    const float x = DoorTrimX(m) + 0.03f, belt = m.beltHeight, front = m.NoseBack(), back = m.CabinBack();
    const float middle = (front + back) * 0.5f;
    Slab("ArmrestL", b.root, {x, belt - 0.1f, back + 0.15f}, {x + 0.05f, belt - 0.06f, front - 0.15f}, b.mat.seat);
    Slab("DoorSeamL", b.root, {x, m.floorHeight + 0.05f, middle - 0.01f}, {x + 0.008f, belt - 0.02f, middle + 0.01f}, b.mat.black);
    for (float z : {front - 0.22f, middle - 0.18f})
        Shapes::Box("DoorHandleL", b.root, {x + 0.015f, belt - 0.03f, z}, {0.03f, 0.04f, 0.14f}, b.mat.chrome);
}

// The instrument cluster in front of the driver: two round dials with red needles on a dark face.
void AddDials(Built& b) {
    const Model& m = b.m;
    const float x = -m.width * 0.24f, z = m.NoseBack() - 0.405f, y = m.beltHeight - 0.08f;
    Shapes::Box("Cluster", b.root, {x, y, z}, {0.44f, 0.18f, 0.01f}, b.mat.black);
    for (float side : {-1.0f, 1.0f}) {
        auto& face = Shapes::Part("Dial", b.root, {x + side * 0.1f, y, z - 0.008f}, {0.01f, 0.14f, 0.14f}, Shapes::CylinderMesh(),
                                  b.mat.dial);
        face.transform().localRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
        auto& needle = Shapes::Box("Needle", b.root, {x + side * 0.1f + 0.02f, y + 0.02f, z - 0.016f}, {0.06f, 0.008f, 0.004f}, b.mat.red);
        needle.transform().localRotation = glm::angleAxis(glm::radians(35.0f * side), glm::vec3(0, 0, 1));
    }
    Shapes::Box("Radio", b.root, {m.width * 0.02f, y - 0.12f, z}, {0.2f, 0.07f, 0.01f}, b.mat.black);
}

// The cabin: doors (the left one hollow behind its trim), pillars and roof, dashboard, steering
// wheel, front seats and the back bench (trucks: a bunk), leaving the middle free to look around.
void AddCabin(Built& b) {
    const Model& m = b.m;
    const float hw = m.width * 0.5f, floor = m.floorHeight, belt = m.beltHeight, roof = m.roofHeight;
    const float front = m.NoseBack(), back = m.CabinBack();
    Slab("DoorSkinL", b.root, {-hw, floor, back}, {-hw + 0.03f, belt, front}, b.mat.paint);
    const float trimX = DoorTrimX(m);
    Slab("Cover_DoorPanel", b.root, {trimX, floor, back + Wall}, {trimX + 0.03f, belt, front - Wall}, b.mat.trim);
    Slab("DoorR", b.root, {hw - Wall, floor, back}, {hw, belt, front}, b.mat.paint);
    Slab("BackWall", b.root, {-hw, floor, back}, {hw, belt, back + Wall}, b.mat.paint);
    for (float x : {-1.0f, 1.0f})
        for (float z : {front - 0.04f, back + 0.04f})
            Shapes::Box("Pillar", b.root, {x * (hw - 0.04f), (belt + roof) * 0.5f, z}, {0.08f, roof - belt, 0.08f}, b.mat.paint);
    Slab("Roof", b.root, {-hw, roof, back}, {hw, roof + 0.05f, front}, b.mat.paint);
    for (float side : {-1.0f, 1.0f})  // mirrors out from the doors' front corners
        Shapes::Box(side < 0 ? "MirrorL" : "MirrorR", b.root, {side * (hw + 0.1f), belt + 0.12f, front - 0.15f},
                    {0.2f, 0.14f, 0.06f}, b.mat.trim);

    Slab("Dashboard", b.root, {-hw + Wall, belt - 0.3f, front - 0.4f}, {hw - Wall, belt + 0.05f, front}, b.mat.trim);
    AddDials(b);
    for (float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "SeatL" : "SeatR";
        const float x = side * m.width * 0.24f, z = FrontSeatZ(m);
        Shapes::Box(name, b.root, {x, floor + 0.2f, z}, {0.5f, 0.12f, 0.5f}, b.mat.seat);
        Shapes::Box(name + "Cushion", b.root, {x, floor + 0.275f, z + 0.02f}, {0.42f, 0.03f, 0.42f}, b.mat.cushion);
        Shapes::Box(name + "Back", b.root, {x, floor + 0.55f, z - 0.3f}, {0.5f, 0.6f, 0.1f}, b.mat.seat);
        Shapes::Box(name + "BackCushion", b.root, {x, floor + 0.53f, z - 0.24f}, {0.42f, 0.46f, 0.03f}, b.mat.cushion);
        Shapes::Box(name + "Headrest", b.root, {x, floor + 0.96f, z - 0.3f}, {0.26f, 0.16f, 0.09f}, b.mat.seat);
        Shapes::Box(name + "Mat", b.root, {x, floor + 0.005f, z + 0.5f}, {0.44f, 0.01f, 0.4f}, b.mat.mat);
    }
    Slab("BackBench", b.root, {trimX + 0.04f, floor, back + Wall}, {hw - Wall, floor + 0.3f, back + 0.65f}, b.mat.seat);
    Slab("BackBenchCushion", b.root, {trimX + 0.08f, floor + 0.3f, back + 0.2f}, {hw - Wall - 0.04f, floor + 0.33f, back + 0.62f},
         b.mat.cushion);
    Slab("BackBenchRest", b.root, {trimX + 0.04f, floor + 0.3f, back + Wall}, {hw - Wall, belt + 0.1f, back + 0.16f}, b.mat.seat);
    Slab("BackBenchRestCushion", b.root, {trimX + 0.08f, floor + 0.36f, back + 0.16f}, {hw - Wall - 0.04f, belt + 0.04f, back + 0.19f},
         b.mat.cushion);
    Slab("BackMat", b.root, {trimX + 0.1f, floor, back + 0.7f}, {hw - 0.15f, floor + 0.01f, back + 1.05f}, b.mat.mat);
    Slab("RoofLining", b.root, {-hw + 0.02f, roof - 0.02f, back + 0.02f}, {hw - 0.02f, roof, front - 0.02f}, b.mat.lining);
    AddDoorTrim(b);
}

// Glass last, so what lies behind it has been drawn when its half-clear panes are.
void AddWindows(Built& b) {
    const Model& m = b.m;
    const float hw = m.width * 0.5f, belt = m.beltHeight, roof = m.roofHeight;
    Slab("Windscreen", b.root, {-hw, belt, m.NoseBack()}, {hw, roof, m.NoseBack() + 0.02f}, b.mat.glass);
    Slab("RearWindow", b.root, {-hw, belt, m.CabinBack()}, {hw, roof, m.CabinBack() + 0.02f}, b.mat.glass);
    for (float side : {-1.0f, 1.0f})
        Slab(side < 0 ? "WindowL" : "WindowR", b.root, {side * hw, belt, m.CabinBack()}, {side * (hw - 0.02f), roof, m.NoseBack()},
             b.mat.glass);
}

// Behind the cabin: a car's boot with its walls (the lid is the boot camera's), a truck's bed
// with low sides and a tailgate, and the places its cargo stands on.
void AddRear(Built& b) {
    const Model& m = b.m;
    const float hw = m.width * 0.5f, floor = m.floorHeight;
    const float top = m.type == VehicleType::Truck ? floor + 0.3f : m.beltHeight;
    for (float side : {-1.0f, 1.0f})
        Shapes::Box(side < 0 ? "TaillightL" : "TaillightR", b.root, {side * (hw - 0.2f), top - 0.12f, m.Back() - 0.01f},
                    {0.26f, 0.12f, 0.03f}, b.mat.tailLamp);
    for (float side : {-1.0f, 1.0f})
        Slab(side < 0 ? "RearSideL" : "RearSideR", b.root, {side * hw, floor, m.Back()}, {side * (hw - Wall), top, m.CabinBack()},
             b.mat.paint);
    Slab(m.type == VehicleType::Truck ? "Tailgate" : "BootBack", b.root, {-hw, floor, m.Back()}, {hw, top, m.Back() + Wall},
         b.mat.paint);
    if (m.type != VehicleType::Truck) return;
    // Three stacks one behind the other, the last clear of the tail where loose goods lie.
    const float first = m.CabinBack() - 0.7f, last = m.Back() + 1.3f;
    for (int i = 0; i < 3; ++i)
        b.vehicle.cargoSpawnPoints.emplace_back(
            &Shapes::Empty("CargoPoint" + std::to_string(i), b.root, {0, floor, first + (last - first) * static_cast<float>(i) / 2.0f})
                 .transform());
    b.vehicle.bigCargoSpawnPoint = &Shapes::Empty("BigCargoPoint", b.root, {0, floor, (first + last) * 0.5f}).transform();
}

void AddDriverSeat(Built& b) {
    const Model& m = b.m;
    const float x = -m.width * 0.24f, z = FrontSeatZ(m);
    auto& seat = Shapes::Empty("DriverSeat", b.root, {x, m.floorHeight + 0.26f, z});
    b.vehicle.characterHolder = &seat.transform();
    // The column holds the hand targets unscaled; the rim is a flat cylinder facing the driver.
    auto& column = Shapes::Empty("SteeringWheel", b.root, {x, m.beltHeight + 0.05f, m.NoseBack() - 0.5f});
    column.transform().localRotation = glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0));
    auto& rim = Shapes::Part("Rim", column, {0, 0, 0}, {0.04f, 0.36f, 0.36f}, Shapes::CylinderMesh(),
                             Shapes::Lit("Wheel", Color{0.1f, 0.1f, 0.1f, 1}));
    rim.transform().localRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    b.vehicle.leftArmTarget = &Shapes::Empty("LeftArmTarget", column, {-0.16f, 0.04f, 0}).transform();
    b.vehicle.rightArmTarget = &Shapes::Empty("RightArmTarget", column, {0.16f, 0.04f, 0}).transform();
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

void AddSounds(Built& b, VehicleSplineRider& rider) {
    auto& sounds = b.root.AddComponent<VehicleSounds>();
    auto& source = b.root.AddComponent<engine::AudioSourceComponent>();
    source.SetClip(EngineClip(b.m.type));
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
        Built b{root, vehicle, *vehicle.cameras, m, Materials{}};
        b.mat.paint = Paint(m.colors.front());
        vehicle.bodyMaterials = {b.mat.paint};

        AddChassis(b, rider);
        AddEngineBay(b);
        AddCabin(b);
        AddRear(b);
        AddCameras(b);
        AddPlacements(b);
        AddStashes(b);
        AddPlates(b);
        AddDriverSeat(b);
        AddSounds(b, rider);
        AddWindows(b);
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
