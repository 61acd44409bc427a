#include "Scenes/CargoTemplates.h"

#include <glm/gtc/quaternion.hpp>

#include "Audio/AudioContent.h"
#include "Cargo/CargoInteraction.h"
#include "Cargo/CargoObject.h"
#include "Cargo/CargoStack.h"
#include "Cargo/CargoType.h"
#include "Contraband/Contraband.h"
#include "Scenes/SearchTemplates.h"
#include "Scenes/Shapes.h"
#include "UI/BaseView.h"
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

const Crate Crates[] = {
    {"CargoStack_Apples", Color{0.75f, 0.2f, 0.15f, 1}, {0.6f, 0.45f, 0.4f}},
    {"CargoStack_Potatoes", Color{0.6f, 0.5f, 0.3f, 1}, {0.6f, 0.45f, 0.4f}},
    {"CargoStack_CannedFish", Color{0.5f, 0.6f, 0.7f, 1}, {0.5f, 0.35f, 0.4f}},
    {"CargoStack_Bricks", Color{0.65f, 0.3f, 0.2f, 1}, {0.7f, 0.4f, 0.45f}},
    {"CargoStack_Tires", Color{0.15f, 0.15f, 0.15f, 1}, {0.7f, 0.5f, 0.7f}},
    {"CargoStack_Textiles", Color{0.55f, 0.4f, 0.65f, 1}, {0.6f, 0.5f, 0.45f}},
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

struct Hiding {
    ContrabandType type;
    Contraband::Visibility visibility;
    glm::vec3 position;  // inside the crate, as a fraction of its size
};

// Cash and alcohol lie loose on top; tobacco and drugs sit in the crate's double floor, found
// with the flashlight from above (their forward axis points down into the floor).
const Hiding Inside[] = {
    {ContrabandType::Cash, Contraband::Visibility::Visible, {-0.2f, 0.1f, 0.0f}},
    {ContrabandType::Alcohol, Contraband::Visibility::Visible, {0.2f, 0.1f, 0.0f}},
    {ContrabandType::Tobacco, Contraband::Visibility::Hidden, {-0.2f, -0.4f, 0.0f}},
    {ContrabandType::Drugs, Contraband::Visibility::Hidden, {0.2f, -0.4f, 0.0f}},
};

const char* TypeName(ContrabandType type) {
    switch (type) {
        case ContrabandType::Cash: return "Cash";
        case ContrabandType::Alcohol: return "Alcohol";
        case ContrabandType::Tobacco: return "Tobacco";
        case ContrabandType::Drugs: return "Drugs";
        default: return "None";
    }
}

void AddPlacement(SceneObject& crate, const Hiding& hiding, glm::vec3 crateSize) {
    auto& object = Shapes::Box(TypeName(hiding.type), crate, hiding.position * crateSize, glm::vec3(0.12f),
                               Shapes::Lit("Contraband", Color{0.9f, 0.85f, 0.2f, 1}));
    object.SetLayer(CargoTemplates::ContrabandLayer);
    if (hiding.visibility == Contraband::Visibility::Hidden)
        object.transform().localRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));  // +z to -y
    object.AddComponent<engine::BoxCollider>();
    auto& placement = object.AddComponent<Contraband>();
    placement.type = hiding.type;
    placement.visibility = hiding.visibility;
    placement.placementName = hiding.visibility == Contraband::Visibility::Hidden ? "place_crateFloor" : "place_crate";
}

void AddCrate(SceneObject& stack, const Crate& crate, int index) {
    const float x = (static_cast<float>(index % 5) - 2.0f) * (crate.size.x + 0.1f);
    const float z = (index < 5 ? -0.5f : 0.5f) * (crate.size.z + 0.1f);
    auto& object = Shapes::Empty("Crate" + std::to_string(index), stack, {x, crate.size.y * 0.5f, z});
    Shapes::Box("Body", object, {0, 0, 0}, crate.size, Shapes::Lit(crate.stack, crate.color));
    // The lid hinges on its back edge and swings up when the crate is opened.
    auto& hinge = Shapes::Empty("LidHinge", object, {0, crate.size.y * 0.5f, -crate.size.z * 0.5f});
    Shapes::Box("Lid", hinge, {0, 0.02f, crate.size.z * 0.5f}, {crate.size.x, 0.04f, crate.size.z},
                Shapes::Lit("Lid", crate.color * Color{0.8f, 0.8f, 0.8f, 1}));
    auto& cargo = object.AddComponent<CargoObject>();
    AnimationDef lid;
    lid.animationFlags = AnimationTarget::Rotation;
    lid.transform = &hinge.transform();
    lid.eulerFrom = {0, 0, 0};
    lid.eulerTo = {-100, 0, 0};
    cargo.tween.animations.push_back(lid);
    cargo.tween.duration = 0.4f;
    cargo.tween.easeFunction = Easings::Functions::QuadraticEaseOut;
    for (const Hiding& hiding : Inside) AddPlacement(object, hiding, crate.size);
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
    auto mesh = Shapes::BoxMesh();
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
        auto& mound = Shapes::Empty("Heap", root, {0, 0.5f, 0});
        mound.transform().localScale = {2.2f, 1.0f, 3.5f};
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
