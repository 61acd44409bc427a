#include "game/Scenes/CargoTemplates.h"

#include <glm/gtc/quaternion.hpp>

#include "game/Audio/AudioContent.h"
#include "game/Cargo/CargoInteraction.h"
#include "game/Cargo/CargoObject.h"
#include "game/Cargo/CargoStack.h"
#include "game/Cargo/CargoType.h"
#include "game/Contraband/BrokenCover.h"
#include "game/Contraband/Contraband.h"
#include "game/Contraband/ContrabandType.h"
#include "game/UI/Search/SearchTemplates.h"
#include "game/Scenes/ContrabandModels.h"
#include "game/Scenes/Shapes.h"
#include "game/UI/BaseView.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/UI/RectTransform.h"

using engine::Color;
using engine::SceneObject;
using engine::Template;

namespace {

struct Crate {
    const char* stack;
    Color color;
    glm::vec3 size;
};

// Small crates, five abreast and two deep, so a stack fits across a truck's bed.
const Crate Crates[] = {
    {"CargoStack_Apples", Color{0.75f, 0.2f, 0.15f, 1}, {0.4f, 0.32f, 0.45f}},
    {"CargoStack_Potatoes", Color{0.6f, 0.5f, 0.3f, 1}, {0.4f, 0.32f, 0.45f}},
    {"CargoStack_CannedFish", Color{0.5f, 0.6f, 0.7f, 1}, {0.4f, 0.28f, 0.4f}},
    {"CargoStack_Bricks", Color{0.65f, 0.3f, 0.2f, 1}, {0.4f, 0.32f, 0.45f}},
    {"CargoStack_Tires", Color{0.15f, 0.15f, 0.15f, 1}, {0.4f, 0.36f, 0.45f}},
    {"CargoStack_Textiles", Color{0.55f, 0.4f, 0.65f, 1}, {0.4f, 0.34f, 0.42f}},
};

struct Heap {
    const char* stack;
    Color color;
};

const Heap Heaps[] = {
    {"CargoStack_Grain", Color{0.85f, 0.72f, 0.35f, 1}},
    {"CargoStack_Timber", Color{0.55f, 0.38f, 0.2f, 1}},
    {"CargoStack_Machinery", Color{0.45f, 0.48f, 0.5f, 1}},
};

constexpr float CrateWall = 0.02f;
constexpr float PieceSize = 0.1f;
constexpr float Gap = 0.03f;  // between neighbouring crates
constexpr float PieceLength = 0.26f;  // across the crate's middle, clear of its walls

struct Hiding {
    ContrabandType type;
    Contraband::Visibility visibility;
    float x;  // across the crate, as a fraction of its width
};

// Cash and alcohol lie loose on the crate's false floor ("Cover_Floor"), just under the rim;
// tobacco and drugs sit right under it, found with the flashlight from above (their forward axis
// points down into the floor).
const Hiding Inside[] = {
    {ContrabandType::Cash, Contraband::Visibility::Visible, 0.0f},
    {ContrabandType::Alcohol, Contraband::Visibility::Visible, 0.0f},
    {ContrabandType::Tobacco, Contraband::Visibility::Hidden, 0.0f},
    {ContrabandType::Drugs, Contraband::Visibility::Hidden, 0.0f},
};

constexpr float PlankTile = 0.4f;  // four boards to a repeat: a crate side shows three

// Boards in the crate's colour, pale enough that the colour still tells the goods apart.
std::shared_ptr<engine::Material> Planks(const std::string& name, Color color) {
    const Color tint{0.45f + 0.55f * color.r, 0.45f + 0.55f * color.g, 0.45f + 0.55f * color.b, 1};
    return Shapes::Textured(name, tint, SurfaceTexture::WoodPlanks);
}

// Top of the false floor, from the crate's centre: a loose piece on it stays under the lid.
float FalseFloor(glm::vec3 size) { return size.y * 0.5f - PieceSize - 0.005f; }

Contraband& AddPlacement(SceneObject& crate, const Hiding& hiding, glm::vec3 size) {
    const bool hidden = hiding.visibility == Contraband::Visibility::Hidden;
    const float y = FalseFloor(size) + (hidden ? -0.015f - PieceSize * 0.5f : PieceSize * 0.5f);
    const glm::vec3 at{hiding.x * size.x, y, 0};
    auto& object = Shapes::Empty(TypeName(hiding.type), crate, at);
    object.SetLayer(CargoTemplates::ContrabandLayer);
    ContrabandModels::Build(object, hiding.type, PieceLength);
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.size = ContrabandModels::Extent(PieceLength);
    if (hidden) {
        const glm::quat down = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));  // +z to -y
        object.transform().localRotation = down;
        // The beam finds it over the whole false floor, from the piece's bottom to the floor's top.
        const float bottom = y - PieceSize * 0.5f, top = FalseFloor(size);
        const glm::vec3 centre{0, (bottom + top) * 0.5f, 0};
        const glm::vec3 span{size.x - 2 * CrateWall, top - bottom, size.z - 2 * CrateWall};
        collider.center = glm::inverse(down) * (centre - at);
        collider.size = glm::abs(glm::inverse(down) * span);
    }
    auto& placement = object.AddComponent<Contraband>();
    placement.type = hiding.type;
    placement.visibility = hiding.visibility;
    placement.placementName = hidden ? "place_crateFloor" : "place_crate";
    return placement;
}

// An open-topped crate: bottom, four walls, the goods, and the false floor over the hidden row.
void AddCrateBody(SceneObject& crate, const Crate& kind) {
    const glm::vec3 s = kind.size, h = s * 0.5f;
    const auto wood = Planks(kind.stack, kind.color);
    const auto inner = Shapes::Lit("Goods", kind.color * Color{0.7f, 0.7f, 0.7f, 1});
    Shapes::Box("Bottom", crate, {0, -h.y + CrateWall * 0.5f, 0}, {s.x, CrateWall, s.z}, wood);
    for (float side : {-1.0f, 1.0f}) {
        Shapes::TiledBox("Side", crate, {side * (h.x - CrateWall * 0.5f), 0, 0}, {CrateWall, s.y, s.z}, PlankTile, wood);
        Shapes::TiledBox("End", crate, {0, 0, side * (h.z - CrateWall * 0.5f)}, {s.x - 2 * CrateWall, s.y, CrateWall}, PlankTile, wood);
    }
    const glm::vec3 inside{s.x - 2 * CrateWall, 0, s.z - 2 * CrateWall};
    const float floor = FalseFloor(s), goods = floor - 0.02f - PieceSize;
    Shapes::Box("Cover_Floor", crate, {0, floor - 0.005f, 0}, {inside.x, 0.01f, inside.z}, inner);
    Shapes::Box("Goods", crate, {0, (goods - h.y + CrateWall) * 0.5f, 0}, {inside.x, goods + h.y - CrateWall, inside.z}, inner);
}

void AddCrate(SceneObject& stack, const Crate& crate, int index) {
    const float x = (static_cast<float>(index % 5) - 2.0f) * (crate.size.x + Gap);
    const float z = (index < 5 ? -0.5f : 0.5f) * (crate.size.z + Gap);
    auto& object = Shapes::Empty("Crate" + std::to_string(index), stack, {x, crate.size.y * 0.5f, z});
    AddCrateBody(object, crate);
    // The whole crate answers a tap, so the player opens it wherever he touches it.
    object.AddComponent<engine::BoxCollider>().size = crate.size;
    // The lid hinges on its back edge and swings up when the crate is opened.
    auto& hinge = Shapes::Empty("LidHinge", object, {0, crate.size.y * 0.5f, -crate.size.z * 0.5f});
    Shapes::TiledBox("Lid", hinge, {0, 0.015f, crate.size.z * 0.5f}, {crate.size.x, 0.03f, crate.size.z}, PlankTile,
                     Planks("Lid", crate.color * Color{0.8f, 0.8f, 0.8f, 1}));
    auto& cargo = object.AddComponent<CargoObject>();
    AnimationDef lid;
    lid.animationFlags = AnimationTarget::Rotation;
    lid.transform = &hinge.transform();
    lid.eulerFrom = {0, 0, 0};
    lid.eulerTo = {-100, 0, 0};
    cargo.tween.animations.push_back(lid);
    cargo.tween.duration = 0.4f;
    cargo.tween.easeFunction = Easings::Functions::QuadraticEaseOut;
    // Breaking the false floor takes it away and shows what lay under it.
    auto& cover = object.FindChild("Cover_Floor")->AddComponent<BrokenCover>();
    cover.keep = 0.0f;
    for (const Hiding& hiding : Inside) {
        Contraband& placement = AddPlacement(object, hiding, crate.size);
        if (placement.IsHidden()) cover.behind.emplace_back(&placement);
    }
}

Template CrateStack(const Crate& crate) {
    return Template(crate.stack, [crate](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create(crate.stack, parent);
        root.AddComponent<CargoStack>();
        for (int i = 0; i < CargoTemplates::CratesPerStack; ++i) AddCrate(root, crate, i);
        return root;
    });
}

// A low mound whose blend shape 0 ("Swept") pushes every raised vertex down to the floor.
std::shared_ptr<engine::Mesh> HeapMesh() {
    auto mesh = std::make_shared<engine::Mesh>(*Shapes::BoxMesh());  // its own copy: the cube is shared
    std::vector<glm::vec3> positions = mesh->Vertices();
    std::vector<glm::vec3> swept(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].y > 0.0f) {  // a mound, narrow on top
            positions[i].x *= 0.6f;
            positions[i].z *= 0.6f;
        }
        swept[i] = positions[i].y > 0.0f ? glm::vec3(0, -0.95f, 0) : glm::vec3(0.0f);
    }
    mesh->SetVertices(std::move(positions));
    mesh->AddBlendShapeFrame("Swept", 100.0f, std::move(swept));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<const engine::AudioClip> SweepClip() {
    engine::Json recipe = {{"name", "sweep"},
                           {"duration", 0.6},
                           {"layers", {{{"wave", "noise"}, {"volume", 0.3}, {"attack", 0.05}, {"release", 0.3}}}}};
    return AudioContent::SynthesizeRecipe(recipe, "sweep");
}

Template HeapStack(const Heap& heap) {
    return Template(heap.stack, [heap](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create(heap.stack, parent);
        root.AddComponent<CargoStack>();
        // Sized to lie within the narrower bed, clear of the loose goods at its tail.
        auto& mound = Shapes::Empty("Heap", root, {0, CargoTemplates::HeapSize.y * 0.5f, 0});
        mound.transform().localScale = CargoTemplates::HeapSize;
        mound.AddComponent<engine::MeshFilter>().mesh = HeapMesh();
        auto& renderer = mound.AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetMaterial(Shapes::Lit(heap.stack, heap.color));
        auto& interaction = mound.AddComponent<CargoInteraction>();
        interaction.renderer = &renderer;
        interaction.interactionView = SearchTemplates::CargoInteractionPopup();
        auto& audio = mound.AddComponent<engine::AudioSourceComponent>();
        audio.SetClip(SweepClip());
        interaction.sweepAudio = &audio;
        auto& dust = Shapes::Empty("Dust", mound, {0, 0.5f, 0}).AddComponent<engine::ParticleSystem>();
        dust.duration = 0.5f;
        dust.startColor = heap.color;
        interaction.particles = &dust;
        return root;
    });
}

}  // namespace

std::map<std::string, Template> CargoTemplates::Stacks() {
    std::map<std::string, Template> stacks;
    for (const Crate& crate : Crates) stacks.emplace(crate.stack, CrateStack(crate));
    for (const Heap& heap : Heaps) stacks.emplace(heap.stack, HeapStack(heap));
    return stacks;
}

int CargoTemplates::CountCargoObjects(const CargoType& type) { return type.bigCargo ? 1 : CratesPerStack; }

Template CargoTemplates::HeapView() {
    return Template("CargoInteractionView", [](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create<engine::UI::RectTransform>("CargoInteractionView", parent);
        root.AddComponent<BaseView>();
        auto& bar = SceneObject::Create<engine::UI::RectTransform>("Progress", &root);
        auto& fill = bar.AddComponent<engine::UI::Image>();
        fill.type = engine::UI::ImageType::Filled;
        fill.fillAmount = 0.0f;
        return root;
    });
}
