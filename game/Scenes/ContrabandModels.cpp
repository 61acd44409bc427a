#include "game/Scenes/ContrabandModels.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/Scenes/Shapes.h"

using engine::Color;
using engine::SceneObject;

namespace {

// A bottle lying along x: dark green glass, a neck and a gold cap, a pale label round its body.
void Bottle(SceneObject& parent, float l) {
    const float body = l * 0.62f, thick = l * 0.27f, neck = l * 0.24f;
    const float left = -l * 0.5f;
    Shapes::Part("Bottle", parent, {left + body * 0.5f, 0, 0}, {body, thick, thick}, Shapes::CylinderMesh(),
                 Shapes::Lit("BottleGlass", Color{0.12f, 0.42f, 0.18f, 1}));
    Shapes::Part("Label", parent, {left + body * 0.5f, 0, 0}, {body * 0.5f, thick * 1.04f, thick * 1.04f}, Shapes::CylinderMesh(),
                 Shapes::Lit("BottleLabel", Color{0.95f, 0.9f, 0.75f, 1}));
    Shapes::Part("Neck", parent, {left + body + neck * 0.5f, 0, 0}, {neck, thick * 0.4f, thick * 0.4f}, Shapes::CylinderMesh(),
                 Shapes::Lit("BottleGlass", Color{0.12f, 0.42f, 0.18f, 1}));
    Shapes::Part("Cap", parent, {left + body + neck + l * 0.05f, 0, 0}, {l * 0.1f, thick * 0.45f, thick * 0.45f},
                 Shapes::CylinderMesh(), Shapes::Lit("BottleCap", Color{0.85f, 0.7f, 0.2f, 1}));
}

// A cigarette carton: a long white box with red ends and a red band.
void Carton(SceneObject& parent, float l) {
    const glm::vec3 size{l, l * 0.22f, l * 0.36f};
    Shapes::Box("Carton", parent, {0, 0, 0}, size, Shapes::Lit("CartonWhite", Color{0.95f, 0.95f, 0.93f, 1}));
    const auto red = Shapes::Lit("CartonRed", Color{0.8f, 0.1f, 0.1f, 1});
    for (float side : {-1.0f, 1.0f})
        Shapes::Box("CartonEnd", parent, {side * l * 0.42f, 0, 0}, {l * 0.17f, size.y * 1.04f, size.z * 1.04f}, red);
    Shapes::Box("CartonBand", parent, {0, size.y * 0.5f, 0}, {l * 0.2f, 0.004f, size.z * 1.02f}, red);
}

// Bundles of banknotes, two side by side and one on top, each held by a paper band.
void Cash(SceneObject& parent, float l) {
    const glm::vec3 bundle{l * 0.48f, l * 0.13f, l * 0.36f};
    const auto notes = Shapes::Lit("Banknotes", Color{0.45f, 0.7f, 0.4f, 1});
    const auto band = Shapes::Lit("CashBand", Color{0.95f, 0.9f, 0.7f, 1});
    const glm::vec3 at[] = {{-l * 0.25f, -bundle.y * 0.5f, 0}, {l * 0.25f, -bundle.y * 0.5f, 0}, {0, bundle.y * 0.5f, 0}};
    for (const glm::vec3& p : at) {
        Shapes::Box("Bundle", parent, p, bundle * 0.98f, notes);
        Shapes::Box("BundleBand", parent, p, {bundle.x * 0.18f, bundle.y, bundle.z * 1.01f}, band);
    }
}

// Two packets of white powder wrapped in brown tape.
void Packets(SceneObject& parent, float l) {
    const glm::vec3 packet{l * 0.47f, l * 0.26f, l * 0.36f};
    const auto wrap = Shapes::Lit("PacketWrap", Color{0.93f, 0.93f, 0.9f, 1});
    const auto tape = Shapes::Lit("PacketTape", Color{0.6f, 0.42f, 0.2f, 1});
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 p{side * l * 0.26f, 0, 0};
        Shapes::Box("Packet", parent, p, packet, wrap);
        Shapes::Box("PacketTape", parent, p, {packet.x * 1.02f, packet.y * 1.02f, packet.z * 0.2f}, tape);
        Shapes::Box("PacketTape", parent, p, {packet.x * 0.2f, packet.y * 1.02f, packet.z * 1.02f}, tape);
    }
}

}  // namespace

glm::vec3 ContrabandModels::Extent(float length) { return {length, length * 0.3f, length * 0.38f}; }

void ContrabandModels::Build(SceneObject& parent, ContrabandType type, float length) {
    switch (type) {
        case ContrabandType::Alcohol: Bottle(parent, length); break;
        case ContrabandType::Tobacco: Carton(parent, length); break;
        case ContrabandType::Cash: Cash(parent, length); break;
        case ContrabandType::Drugs: Packets(parent, length); break;
        default: Shapes::Box("Piece", parent, {0, 0, 0}, Extent(length), Shapes::Lit("Contraband", Color{0.9f, 0.85f, 0.2f, 1}));
    }
}
