/*
 * Builds the driver figures and their hair, beards and glasses from coloured boxes, wrapped as
 * templates whose lambdas carry the data they build from. Model assembles a figure: body, face,
 * accessory holders, hands for the animator and a portrait camera. The accessory lists are created
 * anew for each figure and for the generator, and their fixed order is what keeps an index
 * pointing at the same piece on both sides. Boxes must be on NpcLayer to appear in the portrait.
 */
#include "game/Scenes/DriverTemplates.h"

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/NPC/NPCDataGenerator.h"
#include "game/NPCObject.h"
#include "game/PassportPhotoMaker.h"
#include "game/Scenes/Shapes.h"
#include "engine/Animation/Animator.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/Light.h"

using engine::Color;
using engine::SceneObject;
using engine::Template;

namespace {

struct Look {
    const char* name;
    Color skin;
    Color shirt;
    // Also sets where the head and hands go, so a taller torso lifts them with it.
    float height;  // torso height in metres
};

// The order here is the order of Models and of the names given to the generator; inserting a look
// in the middle shifts the indices after it.
const Look Looks[] = {
    {"Driver_Slim", Color{0.93f, 0.78f, 0.65f, 1}, Color{0.2f, 0.35f, 0.6f, 1}, 0.55f},
    {"Driver_Broad", Color{0.55f, 0.38f, 0.26f, 1}, Color{0.6f, 0.22f, 0.2f, 1}, 0.6f},
    {"Driver_Old", Color{0.85f, 0.7f, 0.6f, 1}, Color{0.35f, 0.4f, 0.3f, 1}, 0.5f},
};

struct Block {
    glm::vec3 size;
    glm::vec3 offset;  // from the holder
};

// An accessory: blocks of one colour around its holder on the head.
struct Piece {
    const char* name;
    Color color;
    std::vector<Block> blocks;
};

Template PieceTemplate(const Piece& piece) {
    // Captured by copy, blocks included: the piece lists passed in are temporaries, gone by the
    // time the template is used.
    return Template(piece.name, [piece](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create(piece.name, parent);
        const auto material = Shapes::Lit(piece.name, piece.color);
        for (size_t i = 0; i < piece.blocks.size(); ++i)
            Shapes::Box("Mesh" + std::to_string(i), root, piece.blocks[i].offset, piece.blocks[i].size, material)
                .SetLayer(DriverTemplates::NpcLayer);
        return root;
    });
}

std::vector<Template> PieceTemplates(const std::vector<Piece>& pieces) {
    std::vector<Template> out;
    for (const Piece& piece : pieces) out.push_back(PieceTemplate(piece));
    return out;
}

// A box the portrait camera can see. One made with Shapes::Box alone would need its layer set by
// hand or it would be missing from the photo.
SceneObject& NpcBox(const char* name, SceneObject& parent, glm::vec3 position, glm::vec3 size, Color color) {
    auto& box = Shapes::Box(name, parent, position, size, Shapes::Lit(name, color));
    box.SetLayer(DriverTemplates::NpcLayer);
    return box;
}

// The portrait camera in front of the face, filming the driver's layer only: head and
// shoulders, lit by its own lamp from the camera like a photo booth's flash.
void AddPortraitCamera(SceneObject& head, NPCObject& npc) {
    // The face's front is at z 0.11, so the camera stands 0.84 m from it; a 30 degree view covers
    // about 0.45 m there, against a face 0.26 m high.
    auto& photo = Shapes::Empty("PassportPhoto", head, {0, 0.02f, 0.95f});
    photo.transform().localRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));  // looks back at the face
    auto& camera = photo.AddComponent<engine::Camera>();
    camera.fieldOfView = 30.0f;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 3.0f;
    camera.cullingMask = 1u << DriverTemplates::NpcLayer;
    camera.backgroundColor = Color{0.62f, 0.74f, 0.88f, 1};  // light blue: grey hair stands out
    camera.SetEnabled(false);  // drawn once per photo, never every frame
    photo.AddComponent<engine::Light>().intensity = 0.7f;
    auto& maker = photo.AddComponent<PassportPhotoMaker>();
    maker.photoCamera = &camera;
    // The driver reaches the photo through this link, and the maker reaches the disabled camera
    // through photoCamera.
    npc.photoMaker = &maker;
}

// A face the photo can be told by: eyes, nose, mouth, ears and neck around the skin box.
void AddFace(SceneObject& head, Color skin) {
    NpcBox("Face", head, {0, 0, 0}, {0.2f, 0.26f, 0.22f}, skin);
    // Green and blue drop further than red, which keeps the shadow tone warm: red 0.93 becomes
    // 0.744, green 0.78 becomes 0.585.
    const Color shade{skin.r * 0.8f, skin.g * 0.75f, skin.b * 0.75f, 1};
    for (float side : {-1.0f, 1.0f}) {
        // Depths are layered so nothing is buried: the face ends at z 0.11, the eye at 0.117 and
        // the pupil at 0.122. Moving the face's front means moving these too.
        NpcBox(side < 0 ? "EyeL" : "EyeR", head, {0.05f * side, 0.03f, 0.112f}, {0.045f, 0.025f, 0.01f}, Color{0.95f, 0.95f, 0.95f, 1});
        NpcBox(side < 0 ? "PupilL" : "PupilR", head, {0.05f * side, 0.03f, 0.117f}, {0.018f, 0.02f, 0.01f}, Color{0.1f, 0.08f, 0.06f, 1});
        NpcBox(side < 0 ? "EarL" : "EarR", head, {0.11f * side, 0.01f, 0}, {0.03f, 0.06f, 0.05f}, shade);
    }
    NpcBox("Nose", head, {0, -0.015f, 0.12f}, {0.03f, 0.06f, 0.03f}, shade);
    NpcBox("Mouth", head, {0, -0.075f, 0.112f}, {0.07f, 0.015f, 0.01f}, Color{0.55f, 0.2f, 0.2f, 1});
    // Bridges the 0.01 m gap between the face's bottom, 0.13 below the head's centre, and the
    // torso's top, 0.14 below it, and overlaps both.
    NpcBox("Neck", head, {0, -0.155f, 0}, {0.09f, 0.06f, 0.09f}, shade);
}

Template Model(const Look& look) {
    // The figure's origin is at the bottom of the torso, and heights are measured up from there.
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
        // For Driver_Slim, height 0.55 puts the torso's centre at 0.275, the head's at 0.69 and
        // the hands at 0.33.
        auto& head = Shapes::Empty("Head", root, {0, look.height + 0.14f, 0});
        AddFace(head, look.skin);
        // 0.13 is half the face's height of 0.26. The accessory blocks are offset from these
        // holders, so resizing the face means moving the holders as well.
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

// The holders sit on the top of the head (hair), the chin (beard) and the eyes (glasses).
std::vector<Template> DriverTemplates::Hairs() {
    // Shared by the short and long hair. From the holder it reaches z 0.115, just in front of the
    // face at 0.11, and its lower edge stays above the eyes.
    const Block fringe{{0.2f, 0.035f, 0.03f}, {0, -0.015f, 0.1f}};
    return PieceTemplates({
        {"Hair_Short", Color{0.2f, 0.13f, 0.07f, 1},
         {{{0.22f, 0.05f, 0.24f}, {0, 0.02f, 0}}, {{0.22f, 0.12f, 0.04f}, {0, -0.05f, -0.115f}}, fringe}},
        {"Hair_Long", Color{0.55f, 0.4f, 0.18f, 1},
         {{{0.23f, 0.06f, 0.25f}, {0, 0.02f, -0.01f}},
          {{0.23f, 0.32f, 0.05f}, {0, -0.14f, -0.12f}},
          {{0.03f, 0.24f, 0.2f}, {-0.115f, -0.1f, -0.02f}},
          {{0.03f, 0.24f, 0.2f}, {0.115f, -0.1f, -0.02f}},
          fringe}},
        {"Hair_Grey", Color{0.72f, 0.72f, 0.72f, 1},
         {{{0.21f, 0.03f, 0.18f}, {0, 0.01f, -0.02f}},
          {{0.03f, 0.08f, 0.14f}, {-0.11f, -0.06f, -0.03f}},
          {{0.03f, 0.08f, 0.14f}, {0.11f, -0.06f, -0.03f}}}},
    });
}

std::vector<Template> DriverTemplates::Beards() {
    // The last block of each beard is the moustache: 0.043 above the holder is 0.057 below the
    // head's centre, between the nose and the mouth.
    return PieceTemplates({
        {"Beard_Full", Color{0.2f, 0.13f, 0.07f, 1},
         {{{0.2f, 0.08f, 0.04f}, {0, -0.01f, 0.025f}},
          {{0.17f, 0.05f, 0.12f}, {0, -0.05f, -0.03f}},
          {{0.1f, 0.022f, 0.025f}, {0, 0.043f, 0.035f}}}},
        {"Beard_Goatee", Color{0.3f, 0.2f, 0.1f, 1},
         {{{0.06f, 0.07f, 0.035f}, {0, -0.02f, 0.025f}}, {{0.08f, 0.02f, 0.02f}, {0, 0.043f, 0.035f}}}},
    });
}

std::vector<Template> DriverTemplates::Glasses() {
    // Both pairs have a bridge and temples; reading glasses are open rims, sunglasses solid lenses.
    const auto pair = [](glm::vec2 lens, bool rimsOnly) {
        // The temples run back from the lenses to about the head's centre, where the ears are,
        // flush with the face's sides at x 0.1.
        std::vector<Block> blocks{{{0.03f, 0.01f, 0.01f}, {0, 0.01f, 0.006f}},
                                  {{0.01f, 0.01f, 0.13f}, {-0.1f, 0, -0.06f}},
                                  {{0.01f, 0.01f, 0.13f}, {0.1f, 0, -0.06f}}};
        constexpr float rim = 0.01f;
        // The same x as the eyes, so each lens sits in front of one.
        for (float x : {-0.05f, 0.05f}) {
            if (!rimsOnly) {
                blocks.push_back({{lens.x, lens.y, 0.012f}, {x, 0, 0.006f}});
                continue;
            }
            // Bars are pulled in by half their thickness so the frame's outer size equals lens.
            // For a height of 0.055 they sit at 0.0225 above and below the centre, and their outer
            // edges reach 0.0275.
            for (float y : {-0.5f, 0.5f}) blocks.push_back({{lens.x, rim, 0.01f}, {x, y * (lens.y - rim), 0.006f}});
            for (float side : {-0.5f, 0.5f}) blocks.push_back({{rim, lens.y, 0.01f}, {x + side * (lens.x - rim), 0, 0.006f}});
        }
        return blocks;
    };
    return PieceTemplates({{"Glasses_Round", Color{0.1f, 0.1f, 0.1f, 1}, pair({0.07f, 0.055f}, true)},
                           {"Glasses_Sun", Color{0.03f, 0.03f, 0.08f, 1}, pair({0.085f, 0.055f}, false)}});
}

// Reads the names off the templates without building a figure, and keeps their order.
std::vector<std::string> DriverTemplates::Names(const std::vector<Template>& templates) {
    std::vector<std::string> names;
    for (const Template& t : templates) names.push_back(t.name());
    return names;
}

void DriverTemplates::FillGenerator(NPCDataGenerator& generator) {
    // Assignment replaces earlier lists, so a second call does not double the entries.
    generator.npcObjs = Names(Models());
    generator.npcHairs = Names(Hairs());
    generator.npcBeards = Names(Beards());
    generator.npcGlasses = Names(Glasses());
}
