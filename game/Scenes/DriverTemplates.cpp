#include "Scenes/DriverTemplates.h"

#include <glm/gtc/quaternion.hpp>

#include "NPC/NPCDataGenerator.h"
#include "NPCObject.h"
#include "PassportPhotoMaker.h"
#include "Scenes/Shapes.h"
#include "engine/Animation/Animator.h"
#include "engine/Scene3D/Camera.h"

using engine::Color;
using engine::SceneObject;
using engine::Template;

namespace {

struct Look {
    const char* name;
    Color skin;
    Color shirt;
    float height;  // torso height in metres
};

const Look Looks[] = {
    {"Driver_Slim", Color{0.93f, 0.78f, 0.65f, 1}, Color{0.2f, 0.35f, 0.6f, 1}, 0.55f},
    {"Driver_Broad", Color{0.55f, 0.38f, 0.26f, 1}, Color{0.6f, 0.22f, 0.2f, 1}, 0.6f},
    {"Driver_Old", Color{0.85f, 0.7f, 0.6f, 1}, Color{0.35f, 0.4f, 0.3f, 1}, 0.5f},
};

struct Piece {
    const char* name;
    glm::vec3 size;
    glm::vec3 offset;
    Color color;
};

Template PieceTemplate(const Piece& piece) {
    return Template(piece.name, [piece](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create(piece.name, parent);
        Shapes::Box("Mesh", root, piece.offset, piece.size, Shapes::Lit(piece.name, piece.color)).SetLayer(DriverTemplates::NpcLayer);
        return root;
    });
}

std::vector<Template> PieceTemplates(std::initializer_list<Piece> pieces) {
    std::vector<Template> out;
    for (const Piece& piece : pieces) out.push_back(PieceTemplate(piece));
    return out;
}

SceneObject& NpcBox(const char* name, SceneObject& parent, glm::vec3 position, glm::vec3 size, Color color) {
    auto& box = Shapes::Box(name, parent, position, size, Shapes::Lit(name, color));
    box.SetLayer(DriverTemplates::NpcLayer);
    return box;
}

// The portrait camera in front of the face, filming the driver's layer only.
void AddPortraitCamera(SceneObject& head, NPCObject& npc) {
    auto& photo = Shapes::Empty("PassportPhoto", head, {0, 0.02f, 0.7f});
    photo.transform().localRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));  // looks back at the face
    auto& camera = photo.AddComponent<engine::Camera>();
    camera.fieldOfView = 28.0f;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 3.0f;
    camera.cullingMask = 1u << DriverTemplates::NpcLayer;
    camera.backgroundColor = Color{0.78f, 0.82f, 0.86f, 1};
    camera.SetEnabled(false);  // drawn once per photo, never every frame
    auto& maker = photo.AddComponent<PassportPhotoMaker>();
    maker.photoCamera = &camera;
    npc.photoMaker = &maker;
}

Template Model(const Look& look) {
    return Template(look.name, [look](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create(look.name, parent);
        root.SetLayer(DriverTemplates::NpcLayer);
        auto& npc = root.AddComponent<NPCObject>();
        auto& animator = root.AddComponent<engine::Animator>();
        npc.animator = &animator;
        npc.npcHairs = DriverTemplates::Hairs();
        npc.npcBeards = DriverTemplates::Beards();
        npc.npcGlasses = DriverTemplates::Glasses();

        NpcBox("Torso", root, {0, look.height * 0.5f, 0}, {0.42f, look.height, 0.25f}, look.shirt);
        auto& head = Shapes::Empty("Head", root, {0, look.height + 0.14f, 0});
        NpcBox("Face", head, {0, 0, 0}, {0.2f, 0.26f, 0.22f}, look.skin);
        npc.hairHolder = &Shapes::Empty("HairHolder", head, {0, 0.13f, 0}).transform();
        npc.beardHolder = &Shapes::Empty("BeardHolder", head, {0, -0.1f, 0.09f}).transform();
        npc.glassesHolder = &Shapes::Empty("GlassesHolder", head, {0, 0.03f, 0.115f}).transform();
        AddPortraitCamera(head, npc);

        // Hands rest beside the torso; the animator steers them to the wheel.
        auto& left = NpcBox("LeftHand", root, {-0.28f, look.height * 0.6f, 0.15f}, {0.08f, 0.08f, 0.12f}, look.skin);
        auto& right = NpcBox("RightHand", root, {0.28f, look.height * 0.6f, 0.15f}, {0.08f, 0.08f, 0.12f}, look.skin);
        animator.SetHand(engine::AvatarIKGoal::LeftHand, &left);
        animator.SetHand(engine::AvatarIKGoal::RightHand, &right);
        return root;
    });
}

}  // namespace

std::vector<Template> DriverTemplates::Models() {
    std::vector<Template> out;
    for (const Look& look : Looks) out.push_back(Model(look));
    return out;
}

std::vector<Template> DriverTemplates::Hairs() {
    return PieceTemplates({{"Hair_Short", {0.21f, 0.05f, 0.23f}, {0, 0.0f, 0}, Color{0.2f, 0.13f, 0.07f, 1}},
                           {"Hair_Long", {0.23f, 0.1f, 0.25f}, {0, -0.02f, -0.02f}, Color{0.55f, 0.4f, 0.18f, 1}},
                           {"Hair_Grey", {0.21f, 0.04f, 0.23f}, {0, 0.0f, 0}, Color{0.7f, 0.7f, 0.7f, 1}}});
}

std::vector<Template> DriverTemplates::Beards() {
    return PieceTemplates({{"Beard_Full", {0.2f, 0.1f, 0.05f}, {0, 0, 0}, Color{0.2f, 0.13f, 0.07f, 1}},
                           {"Beard_Goatee", {0.06f, 0.06f, 0.04f}, {0, -0.02f, 0}, Color{0.3f, 0.2f, 0.1f, 1}}});
}

std::vector<Template> DriverTemplates::Glasses() {
    return PieceTemplates({{"Glasses_Round", {0.2f, 0.05f, 0.02f}, {0, 0, 0}, Color{0.1f, 0.1f, 0.1f, 1}},
                           {"Glasses_Sun", {0.21f, 0.06f, 0.02f}, {0, 0, 0}, Color{0.05f, 0.05f, 0.15f, 1}}});
}

std::vector<std::string> DriverTemplates::Names(const std::vector<Template>& templates) {
    std::vector<std::string> names;
    for (const Template& t : templates) names.push_back(t.name());
    return names;
}

void DriverTemplates::FillGenerator(NPCDataGenerator& generator) {
    generator.npcObjs = Names(Models());
    generator.npcHairs = Names(Hairs());
    generator.npcBeards = Names(Beards());
    generator.npcGlasses = Names(Glasses());
}
