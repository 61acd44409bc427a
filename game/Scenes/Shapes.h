#pragma once
// Shapes: the building blocks of the authored vehicle and cargo templates, boxes and wheels
// made in code, drawn with flat-coloured lit materials that several parts may share.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Render/Color.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene/SceneObject.h"

namespace Shapes {

std::shared_ptr<engine::Mesh> BoxMesh();        // unit cube around the origin
std::shared_ptr<engine::Mesh> CylinderMesh();   // unit diameter and length along x (a wheel)
std::shared_ptr<engine::Mesh> QuadMesh();       // unit square in x and y facing -z, read from -z (u along +x, v up)
std::shared_ptr<engine::Material> Lit(const std::string& name, engine::Color color);

// A child object at a local position, drawing mesh scaled by size with material.
engine::SceneObject& Part(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material);
engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                         std::shared_ptr<engine::Material> material);
engine::SceneObject& Empty(const std::string& name, engine::SceneObject& parent, glm::vec3 position = glm::vec3(0.0f));

}  // namespace Shapes
