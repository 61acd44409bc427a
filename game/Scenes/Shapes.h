#pragma once
// Shapes: the building blocks of the authored vehicle and cargo templates, boxes and wheels
// made in code, drawn with lit materials (flat-coloured or textured) that several parts may share.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Render/Color.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene/SceneObject.h"
#include "game/Scenes/Textures/SceneTextures.h"

namespace Shapes {

// How strongly a lit material glints in the sun, 0 (matt, the default) to 1.
inline constexpr const char* SpecularProperty = "_Specular";

// Unit cube around the origin, uv 0..1 on every face: u runs across a face (x on the top and
// bottom), v up a side face (z on the top and bottom).
std::shared_ptr<engine::Mesh> BoxMesh();
// Meshes from here are shared by every part that uses them within a context: copy before changing one.
// The same cube for a box of `size` whose texture repeats every `tile` metres, whatever its scale.
std::shared_ptr<engine::Mesh> TiledBoxMesh(glm::vec3 size, float tile);
std::shared_ptr<engine::Mesh> ConeMesh();       // unit height up y from a unit-diameter base to a small flat top
std::shared_ptr<engine::Mesh> CylinderMesh();   // unit diameter and length along x (a wheel)
std::shared_ptr<engine::Mesh> QuadMesh();       // unit square in x and y facing -z, read from -z (u along +x, v up)
std::shared_ptr<engine::Material> Lit(const std::string& name, engine::Color color);
// A lit material showing a generated surface, tinted by color.
std::shared_ptr<engine::Material> Textured(const std::string& name, engine::Color color, SurfaceTexture surface);

// A child object at a local position, drawing mesh scaled by size with material.
engine::SceneObject& Part(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material);
engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                         std::shared_ptr<engine::Material> material);
// A box whose texture keeps its world scale: one repeat every `tile` metres.
engine::SceneObject& TiledBox(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                              float tile, std::shared_ptr<engine::Material> material);
engine::SceneObject& Empty(const std::string& name, engine::SceneObject& parent, glm::vec3 position = glm::vec3(0.0f));
// A slab a few centimetres thick lying on the ground (a road, a pad, a floor): what shadow it
// would cast falls under it, so it casts none, and the sun's map is spared its whole area.
// It still takes the shadows of what stands on it.
engine::SceneObject& LyingFlat(engine::SceneObject& slab);

}  // namespace Shapes
