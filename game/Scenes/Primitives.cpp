/*
 * Makes coloured boxes as scene objects, each a cube mesh stretched by the object's scale.
 */
#include "game/Scenes/Primitives.h"

#include "game/Scenes/Shapes.h"
#include "engine/Render/Material.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"

std::shared_ptr<engine::Mesh> Primitives::Cube() { return Shapes::BoxMesh(); }

engine::SceneObject& Primitives::Box(const std::string& name, engine::SceneObject* parent, glm::vec3 position,
                                     glm::vec3 size, engine::Color color) {
    auto& object = engine::SceneObject::Create(name, parent);
    object.transform().localPosition = position;
    // The cube has unit sides, so the scale is the size itself: {2, 1, 4} gives a box 2 by 1 by 4.
    object.transform().localScale = size;
    object.AddComponent<engine::MeshFilter>().mesh = Cube();
    // Each box gets its own material, so its colour is independent of the others.
    auto material = std::make_shared<engine::Material>();
    material->SetMainColor(color);
    object.AddComponent<engine::MeshRenderer>().SetMaterial(material);
    return object;
}
